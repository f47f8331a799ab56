/*
 * The widgets behind labels, command buttons and option buttons. Each constructor creates its
 * widget and hands it to Controle, which parents it, filters its events and gives it the default
 * font; the constructor then sets the text through the program's text conversion. Button and
 * option clicks reach onclic through relayer. The command button refits its font to its size on
 * every resize, text change and outside font change, and can draw a loudspeaker icon sized to its
 * height.
 */
#include "platform/boutons.h"

#include "platform/controleqt.h"
#include "platform/qt.h"

#include <QEvent>
#include <QFontMetricsF>
#include <QLabel>
#include <QPainter>
#include <QPainterPath>
#include <QPushButton>
#include <QRadioButton>
#include <QResizeEvent>

#include <algorithm>

namespace {
// A command button whose text keeps a margin at each end: a text that would
// run into its edges is drawn a little smaller, never cut.
class BoutonQt : public QPushButton {
  public:
    // voulue is the font asked for. Each fit starts again from it, so repeated fits never shrink
    // the text further and further.
    BoutonQt() : voulue(font()) {}
    void ajuster() {
        // setFont raises a font change. The flag stops changeEvent from taking the shrunk font as
        // the wanted one and fitting again.
        if (ajustement) return;
        ajustement = true;
        QFont f = voulue;
        QString t = text();
        // The access-key marker is not drawn, so it is not measured.
        t.remove(QLatin1Char('&'));
        // The margin is 30 % of the height, at least 4 pixels. For example, height 30 and width
        // 120 give a margin of 9 and 102 pixels for the text.
        const double marge = std::max(4.0, height() * 0.3);
        double dispo = width() - 2 * marge;
        if (hautparleur) {
            dessinerhautparleur();
            // With the loudspeaker, the icon's width and one more margin come out of the room
            // left.
            dispo -= iconSize().width() + marge;
        }
        // A text on two lines ("\n") is measured by its longer line and its
        // height.
        const QFontMetricsF m(voulue);
        double largeur = 0;
        const QStringList lignes = t.split(QLatin1Char('\n'));
        for (const QString& l : lignes)
            largeur = std::max(largeur, m.horizontalAdvance(l));
        const double hauteur = static_cast<double>(lignes.size()) * m.lineSpacing();
        // The smaller of the width ratio and, for several lines, the height ratio. For example, a
        // 150-pixel text in 102 pixels gives 0.68, so 10 points become 6.8. An empty text gives an
        // infinite width ratio and is not shrunk. When the ratio is 1 or more, or there is no room
        // at all, the wanted font is put back unchanged.
        const double r = std::min(dispo > 0 ? dispo / largeur : 1.0,
                                  lignes.size() > 1 ? (height() - 4.0) / hauteur : 1.0);
        if (r < 1 && dispo > 0) {
            if (voulue.pointSizeF() > 0)
                f.setPointSizeF(std::max(5.0, voulue.pointSizeF() * r));
            else if (voulue.pixelSize() > 0)
                f.setPixelSize(std::max(6, static_cast<int>(voulue.pixelSize() * r)));
        }
        setFont(f);
        ajustement = false;
    }

    bool hautparleur = false;

  protected:
    void resizeEvent(QResizeEvent* e) override {
        QPushButton::resizeEvent(e);
        ajuster();
    }
    void changeEvent(QEvent* e) override {
        QPushButton::changeEvent(e);
        // Enabling or disabling redraws the loudspeaker in blue or grey.
        if (e->type() == QEvent::EnabledChange && hautparleur) ajuster();
        // A font set from outside becomes the new wanted font; a font set by ajuster itself is
        // ignored.
        if (e->type() == QEvent::FontChange && !ajustement) {
            voulue = font();
            ajuster();
        }
    }

  private:
    QFont voulue;
    bool ajustement = false;

    // The loudspeaker: a box, its cone and two waves, 60 % of the button's height.
    void dessinerhautparleur() {
        const double ratio = devicePixelRatioF();
        const int cote = std::max(10, static_cast<int>(height() * 0.6));
        // The pixmap is drawn at the screen's pixel ratio so the icon stays sharp on dense
        // screens. Its side is at least 10.
        QPixmap p(static_cast<int>(cote * ratio), static_cast<int>(cote * ratio));
        p.setDevicePixelRatio(ratio);
        p.fill(Qt::transparent);
        QPainter g(&p);
        g.setRenderHint(QPainter::Antialiasing);
        const double c = cote;
        const QColor encre = isEnabled() ? QColor(0, 0, 192) : QColor(128, 128, 128);
        g.setPen(Qt::NoPen);
        g.setBrush(encre);
        QPainterPath corps;
        corps.moveTo(0.05 * c, 0.35 * c);
        corps.lineTo(0.25 * c, 0.35 * c);
        corps.lineTo(0.50 * c, 0.12 * c);
        corps.lineTo(0.50 * c, 0.88 * c);
        corps.lineTo(0.25 * c, 0.65 * c);
        corps.lineTo(0.05 * c, 0.65 * c);
        corps.closeSubpath();
        g.drawPath(corps);
        QPen trait(encre, std::max(1.0, c * 0.07), Qt::SolidLine, Qt::RoundCap);
        g.setPen(trait);
        g.setBrush(Qt::NoBrush);
        // Angles are in sixteenths of a degree: each wave runs from -50 to +50 degrees, open to
        // the right.
        g.drawArc(QRectF(0.38 * c, 0.30 * c, 0.30 * c, 0.40 * c), -50 * 16, 100 * 16);
        g.drawArc(QRectF(0.36 * c, 0.14 * c, 0.56 * c, 0.72 * c), -50 * 16, 100 * 16);
        g.end();
        setIcon(QIcon(p));
        setIconSize(QSize(cote, cote));
    }
};
} // namespace

Etiquette::Etiquette(Conteneur& c, const std::string& t)
    : Controle(c.interieur(), c.fenetre(), new QLabel) {
    auto* l = static_cast<QLabel*>(w);
    l->setWordWrap(true);
    l->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    // Plain text, so a label's text is never read as markup.
    l->setTextFormat(Qt::PlainText);
    texte(t);
}
void Etiquette::texte(const std::string& t) {
    QString q = qtexte(t);
    // The program's texts end lines with "\r\n", the label's with "\n"; the getter converts back.
    q.replace("\r\n", "\n");
    static_cast<QLabel*>(w)->setText(q);
}
std::string Etiquette::texte() const {
    QString q = static_cast<QLabel*>(w)->text();
    q.replace("\n", "\r\n");
    return texteprogramme(q);
}
void Etiquette::alignement(Alignement a) {
    Qt::Alignment h = a == Alignement::gauche   ? Qt::AlignLeft
                      : a == Alignement::droite ? Qt::AlignRight
                                                : Qt::AlignHCenter;
    auto* l = static_cast<QLabel*>(w);
    // Only the horizontal part changes. The vertical part is kept, or becomes top when none is
    // set.
    l->setAlignment(h | (l->alignment() & Qt::AlignVertical_Mask
                             ? l->alignment() & Qt::AlignVertical_Mask
                             : Qt::AlignTop));
}
void Etiquette::milieu(bool oui) {
    auto* l = static_cast<QLabel*>(w);
    l->setAlignment((l->alignment() & Qt::AlignHorizontal_Mask) |
                    (oui ? Qt::AlignVCenter : Qt::AlignTop));
}
void Etiquette::transparent(bool oui) {
    // Without its own background fill, what lies behind the label shows through.
    w->setAutoFillBackground(!oui);
}
void Etiquette::bordure(bool oui) {
    static_cast<QLabel*>(w)->setFrameStyle(oui ? (QFrame::Box | QFrame::Plain) : QFrame::NoFrame);
}

Bouton::Bouton(Conteneur& c, const std::string& t)
    : Controle(c.interieur(), c.fenetre(), new BoutonQt) {
    auto* b = static_cast<QPushButton*>(w);
    // Not auto-default, so a button that merely has the focus does not take Enter; only pardefaut
    // gives it that.
    b->setAutoDefault(false);
    QObject::connect(b, &QPushButton::clicked, relayer(onclic));
    texte(t);
}
void Bouton::texte(const std::string& t) {
    static_cast<QPushButton*>(w)->setText(qtexte(t));
    // The text changed, so the font is fitted again.
    static_cast<BoutonQt*>(w)->ajuster();
}
std::string Bouton::texte() const {
    return texteprogramme(static_cast<QPushButton*>(w)->text());
}
// Turning it off clears the window's default only when this button is the default, so another
// default button is kept.
void Bouton::pardefaut(bool oui) {
    static_cast<QPushButton*>(w)->setDefault(oui);
    if (oui)
        fenetre.boutonpardefaut(this);
    else if (fenetre.impl->pardefaut == this)
        fenetre.boutonpardefaut(nullptr);
}

void Bouton::hautparleur(bool oui) {
    auto* b = static_cast<BoutonQt*>(w);
    b->hautparleur = oui;
    // No focus, so a click leaves the keyboard with the control the pupil is typing in. Turning
    // the loudspeaker off removes the icon.
    b->setFocusPolicy(oui ? Qt::NoFocus : Qt::StrongFocus);
    if (!oui) b->setIcon(QIcon());
    b->ajuster();
}
void Bouton::bulle(const std::string& t) {
    w->setToolTip(qtexte(t));
}

Option::Option(Conteneur& c, const std::string& t)
    : Controle(c.interieur(), c.fenetre(), new QRadioButton) {
    // The round indicator grows with the screen like the text beside it.
    int cote = std::max(13, static_cast<int>(std::lround(13 * c.fenetre().echelle())));
    w->setStyleSheet(QString("QRadioButton::indicator { width: %1px; height: %1px; }").arg(cote));
    QObject::connect(static_cast<QRadioButton*>(w), &QRadioButton::clicked, relayer(onclic));
    texte(t);
}
void Option::texte(const std::string& t) {
    static_cast<QRadioButton*>(w)->setText(qtexte(t));
}
void Option::valeur(bool oui) {
    static_cast<QRadioButton*>(w)->setChecked(oui);
}
bool Option::valeur() const {
    return static_cast<QRadioButton*>(w)->isChecked();
}
