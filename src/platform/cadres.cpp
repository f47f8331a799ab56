/*
 * Frames, shape controls and picture boxes. A frame's group box is itself the inside that its
 * children are put in. A shape is a small widget that paints its kind, border and fill from fields
 * its setters change, each setter asking for a repaint. A picture box is at once a control and a
 * drawing surface on a Toile; its mouse handlers are wired straight to that Toile.
 */
#include "platform/cadres.h"

#include "platform/qt.h"
#include "platform/toile.h"

#include <QGroupBox>
#include <QPainter>

Cadre::Cadre(Conteneur& c, const std::string& t)
    : Controle(c.interieur(), c.fenetre(), new QGroupBox) {
    texte(t);
}
void Cadre::texte(const std::string& t) {
    static_cast<QGroupBox*>(w)->setTitle(qtexte(t));
}
QWidget* Cadre::interieur() const {
    return w;
}

namespace {
class WidgetForme : public QWidget {
  public:
    GenreForme genre = GenreForme::rectangle;
    Couleur bord = 0x000000;
    int epaisseur = 1;
    bool rempli = false;
    Couleur fond = 0xFFFFFF;

  protected:
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        // Only the rounded rectangle and the disc are smoothed, so a rectangle keeps crisp pixel
        // edges.
        p.setRenderHint(QPainter::Antialiasing, genre != GenreForme::rectangle);
        if (epaisseur > 0) {
            QPen stylo(qcouleur(bord));
            stylo.setWidth(epaisseur);
            stylo.setJoinStyle(Qt::MiterJoin);
            p.setPen(stylo);
        } else {
            p.setPen(Qt::NoPen);
        }
        p.setBrush(rempli ? QBrush(qcouleur(fond)) : QBrush(Qt::NoBrush));
        // The shape is inset by half the pen so a thick border stays whole inside the widget. For
        // example, width 4 insets by 2.
        double m = epaisseur / 2.0;
        QRectF r = QRectF(rect()).adjusted(m, m, -m, -m);
        switch (genre) {
        case GenreForme::rectangle:
            p.drawRect(r);
            break;
        case GenreForme::rectanglearrondi: {
            // The corner radius is a tenth of the shorter side.
            double rayon = std::min(r.width(), r.height()) / 10;
            p.drawRoundedRect(r, rayon, rayon);
            break;
        }
        case GenreForme::disque: {
            // A round disc: its diameter is the shorter side, centred in the box.
            double d = std::min(r.width(), r.height());
            p.drawEllipse(QRectF(r.center().x() - d / 2, r.center().y() - d / 2, d, d));
            break;
        }
        }
    }
};
} // namespace

Forme::Forme(Conteneur& c, GenreForme g) : Controle(c.interieur(), c.fenetre(), new WidgetForme) {
    // Clicks go through the shape to whatever lies under it.
    w->setAttribute(Qt::WA_TransparentForMouseEvents);
    genre(g);
}
void Forme::genre(GenreForme g) {
    static_cast<WidgetForme*>(w)->genre = g;
    w->update();
}
void Forme::bordure(Couleur c, int e) {
    auto* f = static_cast<WidgetForme*>(w);
    f->bord = c;
    f->epaisseur = e;
    w->update();
}
void Forme::remplissage(Couleur c) {
    auto* f = static_cast<WidgetForme*>(w);
    f->rempli = true;
    f->fond = c;
    w->update();
}
void Forme::sansremplissage() {
    static_cast<WidgetForme*>(w)->rempli = false;
    w->update();
}

namespace {
Toile* nouvelletoile() {
    // Created without a parent; the Controle constructor parents it.
    return new Toile(nullptr);
}
} // namespace

Dessin::Dessin(Conteneur& c)
    : Controle(c.interieur(), c.fenetre(), nouvelletoile()), Surface(static_cast<Toile*>(w)) {
    auto* t = static_cast<Toile*>(w);
    // Mouse events of a picture box come through its surface, not the filter.
    t->sourisbas = &onsourisbas;
    t->sourisdeplacee = &onsourisdeplacee;
    t->sourishaut = &onsourishaut;
    t->clic = &onclic;
    t->setFocusPolicy(Qt::ClickFocus);
}
void Dessin::bordure(bool oui) {
    auto* t = static_cast<Toile*>(w);
    // A 1-pixel margin on each side when bordered. The flag is stored on the widget and a repaint
    // is asked for.
    t->setContentsMargins(oui ? 1 : 0, oui ? 1 : 0, oui ? 1 : 0, oui ? 1 : 0);
    t->setProperty("bordure", oui);
    t->update();
}
void Dessin::peinture(std::function<void()> dessiner) {
    auto* t = static_cast<Toile*>(w);
    t->peindre = std::move(dessiner);
    // Any kept image is dropped once a painting function takes over.
    t->image = QImage();
    t->update();
}
QWidget* Dessin::interieur() const {
    return w;
}
// Controle::placer calls this after each new geometry, so the drawing follows the new size.
void Dessin::redimensionner() {
    static_cast<Toile*>(w)->ajusterimage();
}
