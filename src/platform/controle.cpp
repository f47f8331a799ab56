/*
 * What every control shares. The constructor parents the widget, gives it an event filter
 * registered with its window, the default bold 8.25-point Arial, an empty geometry, and shows it.
 * The destructor unregisters the filter and default button before deleting the widget. Positions
 * and fonts are kept in design units and turned into pixels with the window's scale and twips per
 * pixel. Colours go into the widget's palette.
 */
#include "platform/controle.h"

#include "platform/cadres.h"
#include "platform/controleqt.h"
#include "platform/fenetre.h"
#include "platform/qt.h"

#include <QWidget>
#include <algorithm>

namespace {
QFont policecontrole(const Police& p, double echelle, double twips) {
    // Points times the scale, times 20 twips a point, over twips per pixel. For example, 8.25
    // points at scale 1 and 15 twips per pixel gives 11.
    return qpolice(p, p.taille * echelle * 20.0 / twips);
}
} // namespace

Controle::Controle(QWidget* conteneur, Fenetre& f, QWidget* widget) : w(widget), fenetre(f) {
    w->setParent(conteneur);
    auto* filtre = new FiltreControle(this, &f);
    // The new filter copies the window's apercu setting and joins the window's list, so the window
    // can reach every control's filter.
    filtre->apercu = f.impl->apercu;
    f.impl->filtres.push_back(filtre);
    w->installEventFilter(filtre);
    this->filtre = filtre;
    police(Police{"Arial", 8.25, true, false});
    // A control is placed by the screen; shown without a size, the toolkit would
    // first measure its text for nothing.
    w->setGeometry(0, 0, 0, 0);
    w->show();
}

Controle::~Controle() {
    auto& v = fenetre.impl->filtres;
    std::erase_if(v, [this](FiltreControle* f) { return f->controle == this; });
    // A window whose default button is going away is left with none.
    if (fenetre.impl->pardefaut == static_cast<void*>(this)) fenetre.impl->pardefaut = nullptr;
    delete w;
}

double Controle::echelle() const {
    return fenetre.echelle();
}

void Controle::placer(double gauche, double haut, double largeur, double hauteur) {
    g = gauche;
    h = haut;
    l = largeur;
    ht = hauteur;
    double e = fenetre.echelle(), t = fenetre.twips();
    // Each edge is converted on its own and the size is their difference. Controls that touch in
    // design units therefore touch in pixels too, with no gap from rounding. A size below 0
    // becomes 0.
    int x = pixelsde(g, e, t), y = pixelsde(h, e, t);
    w->setGeometry(x, y, std::max(0, pixelsde(g + l, e, t) - x),
                   std::max(0, pixelsde(h + ht, e, t) - y));
    if (auto* d = dynamic_cast<Dessin*>(this)) d->redimensionner();
}
void Controle::deplacer(double gauche, double haut) {
    placer(gauche, haut, l, ht);
}
void Controle::dimensionner(double largeur, double hauteur) {
    placer(g, h, largeur, hauteur);
}
double Controle::gauche() const {
    return g;
}
double Controle::haut() const {
    return h;
}
double Controle::largeur() const {
    return l;
}
double Controle::hauteur() const {
    return ht;
}
void Controle::visible(bool oui) {
    w->setVisible(oui);
}
bool Controle::visible() const {
    // The control's own setting: true even while its container is hidden.
    return !w->isHidden();
}
void Controle::actif(bool oui) {
    w->setEnabled(oui);
}
bool Controle::actif() const {
    return w->isEnabled();
}
void Controle::focus() {
    w->setFocus(Qt::OtherFocusReason);
}
bool Controle::afocus() const {
    return w->hasFocus();
}

void Controle::police(const Police& p) {
    w->setFont(policecontrole(p, fenetre.echelle(), fenetre.twips()));
}

void Controle::appliquerstyle() {
    QPalette pal = w->palette();
    // 0xFFFFFFFF leaves the toolkit's own colour in place.
    if (fond != 0xFFFFFFFF) {
        pal.setColor(QPalette::Window, qcouleur(fond));
        pal.setColor(QPalette::Base, qcouleur(fond));
        pal.setColor(QPalette::Button, qcouleur(fond));
    }
    if (texte_ != 0xFFFFFFFF) {
        pal.setColor(QPalette::WindowText, qcouleur(texte_));
        pal.setColor(QPalette::Text, qcouleur(texte_));
        pal.setColor(QPalette::ButtonText, qcouleur(texte_));
    }
    w->setPalette(pal);
}

void Controle::couleurfond(Couleur c) {
    fond = c;
    // Without the background fill, the palette's window colour would not be painted.
    w->setAutoFillBackground(true);
    appliquerstyle();
}

void Controle::couleurtexte(Couleur c) {
    texte_ = c;
    appliquerstyle();
}
