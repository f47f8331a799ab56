/*
 * Maps toolkit keys and typed characters to the program's key codes and Windows-1252 characters,
 * and builds each control, window, timer and menu over a Qt widget. Every control is created
 * through Controle's constructor, which parents its widget, installs a FiltreControle and
 * registers that filter in its window's Impl so key preview settings reach it. Positions and sizes
 * are kept in design units and turned into pixels from the window's scale and twips per pixel each
 * time they are applied. Key events pass through the window's preview handlers first, then the
 * control's, and only then reach the toolkit. Close boxes of windows never close anything
 * themselves: they call the program's onfermeture handler.
 */
#include "platform/controles.h"

#include "platform/ecran.h"
#include "platform/qt.h"
#include "platform/toile.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QComboBox>
#include <QFontMetrics>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMainWindow>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QTextEdit>
#include <QTimer>
#include <cmath>

// Qt codes for A–Z and 0–9 equal their ASCII letters and digits, so they pass through unchanged;
// F1–F12 are contiguous, so F5 becomes touchef1 + 4.
int codetouche(int k) {
    if (k >= Qt::Key_A && k <= Qt::Key_Z) return k;
    if (k >= Qt::Key_0 && k <= Qt::Key_9) return k;
    if (k >= Qt::Key_F1 && k <= Qt::Key_F12) return touchef1 + (k - Qt::Key_F1);
    switch (k) {
    case Qt::Key_Backspace:
        return toucheretourarriere;
    case Qt::Key_Tab:
    case Qt::Key_Backtab:
        return touchetab;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        return toucheentree;
    case Qt::Key_Escape:
        return toucheechap;
    case Qt::Key_Space:
        return toucheespace;
    case Qt::Key_PageUp:
        return touchepageprec;
    case Qt::Key_PageDown:
        return touchepagesuiv;
    case Qt::Key_End:
        return touchefin;
    case Qt::Key_Home:
        return toucheorigine;
    case Qt::Key_Left:
        return touchegauche;
    case Qt::Key_Up:
        return touchehaut;
    case Qt::Key_Right:
        return touchedroite;
    case Qt::Key_Down:
        return touchebas;
    case Qt::Key_Insert:
        return toucheinser;
    case Qt::Key_Delete:
        return touchesuppr;
    // Shift, Control and Alt get fixed codes of their own rather than the low byte of their Qt
    // codes.
    case Qt::Key_Shift:
        return 16;
    case Qt::Key_Control:
        return 17;
    case Qt::Key_Alt:
        return 18;
    default:
        // Any other key keeps only its low byte: 0x2C stays 0x2C, while a code of 0x01000021
        // becomes 0x21.
        return k & 0xFF;
    }
}

namespace {
// Example: a design length of 1200 at scale 1.5 with 15 twips per pixel gives lround(1200 × 1.5 /
// 15) = 120 pixels.
int pixelsde(double design, double echelle, double twips) {
    return static_cast<int>(std::lround(design * echelle / twips));
}

QFont policecontrole(const Police& p, double echelle, double twips) {
    // Points × 20 gives twips, and dividing by twips per pixel gives pixels at the scale: 8.25
    // points at scale 1.5 with 15 twips per pixel gives 8.25 × 1.5 × 20 / 15 = 16.5.
    return qpolice(p, p.taille * echelle * 20.0 / twips);
}

// The character a key press types, in Windows-1252; 0 when none.
int caracteretape(QKeyEvent* e) {
    // Enter, Backspace and Escape yield their control characters whatever text the toolkit
    // attaches, and Tab yields none, so Tab never reaches the character handlers.
    switch (e->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
        return 13;
    case Qt::Key_Backspace:
        return 8;
    case Qt::Key_Escape:
        return 27;
    case Qt::Key_Tab:
        return 0;
    default:
        break;
    }
    if (e->text().isEmpty()) return 0;
    // The text must convert to exactly one byte; composed or multi-character input yields 0.
    std::string s = texteprogramme(e->text());
    if (s.size() != 1) return 0;
    auto c = static_cast<unsigned char>(s[0]);
    // Control bytes other than 8 are dropped, so Ctrl+A, whose text is byte 1, types nothing.
    return c >= 32 || c == 8 ? c : 0;
}
} // namespace

// Routes key, focus and mouse events of a control through the window's key
// preview and the control's own handlers.
class FiltreControle : public QObject {
  public:
    FiltreControle(Controle* c, Fenetre* f) : QObject(c->widget()), controle(c), fenetre(f) {}
    bool eventFilter(QObject* o, QEvent* e) override;
    Controle* controle;
    Fenetre* fenetre;
    bool apercu = false;
};

struct Fenetre::Impl {
    FenetrePrincipale* principale = nullptr;
    QMdiSubWindow* sous = nullptr;
    Toile* toile = nullptr;
    QWidget* racine = nullptr; // the window itself (sub-window or top-level)
    Bouton* pardefaut = nullptr;
    bool apercu = false;
    std::vector<FiltreControle*> filtres;
    double largeur = 0, hauteur = 0;
};

// The same filter object may be installed on more than one widget, so o is the widget that got the
// event, not necessarily controle's own widget.
bool FiltreControle::eventFilter(QObject* o, QEvent* e) {
    switch (e->type()) {
    case QEvent::KeyPress: {
        auto* k = static_cast<QKeyEvent*>(e);
        // The preview handler runs before the control's; after either handler, a code of 0 ends
        // processing and the event is eaten, so neither the control nor the toolkit sees the key.
        int code = codetouche(k->key());
        int maj = etatmaj(k->modifiers());
        if (apercu && fenetre->ontouchebas) {
            fenetre->ontouchebas(code, maj);
            if (code == 0) return true;
        }
        if (controle->ontouchebas) {
            controle->ontouchebas(code, maj);
            if (code == 0) return true;
        }
        // Enter presses the focused button, else the window's default button;
        // a field whose own handler takes Enter (to move on) keeps it.
        if (code == toucheentree) {
            auto* b = qobject_cast<QPushButton*>(o);
            // Auto-repeat is ignored so that holding Enter does not click a button over and over.
            if (b && b->isEnabled() && b->isVisible() && !k->isAutoRepeat()) {
                b->click();
                return true;
            }
            // When no visible, enabled default button exists, presserdefaut returns false and
            // Enter goes on as an ordinary character.
            if (fenetre->presserdefaut()) return true;
        }
        int car = caracteretape(k);
        // Keys that type nothing are left to the toolkit untouched.
        if (car == 0) return false;
        int avant = car;
        if (apercu && fenetre->ontouche) fenetre->ontouche(car);
        // The control's handler sees the character as the preview handler left it and is skipped
        // when the preview already set it to 0.
        if (car != 0 && controle->ontouche) controle->ontouche(car);
        if (car == 0) return true;
        // For a line edit the replacement is typed here and the original event is eaten; for other
        // controls the toolkit receives the original event.
        if (car != avant) {
            // The handler changed the character: type the new one instead.
            if (auto* l = qobject_cast<QLineEdit*>(o)) {
                if (car == 8)
                    l->backspace();
                else if (l->maxLength() > l->text().size() || l->hasSelectedText())
                    l->insert(qtexte(std::string(1, static_cast<char>(car))));
                return true;
            }
        }
        return false;
    }
    case QEvent::FocusIn:
        if (controle->onfocus) controle->onfocus();
        return false;
    case QEvent::FocusOut:
        if (controle->onperdfocus) controle->onperdfocus();
        return false;
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseMove: {
        // A picture box hands its mouse events to its handlers through its
        // surface: once is enough.
        if (qobject_cast<Toile*>(o)) return false;
        auto* m = static_cast<QMouseEvent*>(e);
        // Pixel positions become design twips by multiplying by twips per pixel: x = 40 with 15
        // twips per pixel gives 600.
        double t = fenetre->twips();
        double mx = m->position().x() * t, my = m->position().y() * t;
        int maj = etatmaj(m->modifiers());
        if (e->type() == QEvent::MouseButtonPress && controle->onsourisbas)
            controle->onsourisbas(boutonsouris(m->button()), maj, mx, my);
        if (e->type() == QEvent::MouseMove && controle->onsourisdeplacee)
            controle->onsourisdeplacee(boutonsouris(m->buttons()), maj, mx, my);
        if (e->type() == QEvent::MouseButtonRelease) {
            if (controle->onsourishaut)
                controle->onsourishaut(boutonsouris(m->button()), maj, mx, my);
            // Labels, shapes and picture boxes have no click of their own.
            bool clicpropre = qobject_cast<QPushButton*>(o) || qobject_cast<QRadioButton*>(o);
            // A click is reported only when the release falls inside the widget, so pressing,
            // dragging out and releasing outside gives onsourishaut but no onclic.
            if (!clicpropre && controle->onclic &&
                static_cast<QWidget*>(o)->rect().contains(m->position().toPoint()))
                controle->onclic();
        }
        return false;
    }
    default:
        return false;
    }
}

// ---------------------------------------------------------------- Controle

Controle::Controle(QWidget* conteneur, Fenetre& f, QWidget* widget) : w(widget), fenetre(f) {
    // The filter is parented to the widget, so deleting w also deletes it; the window's filtres
    // list holds only a plain pointer to it.
    w->setParent(conteneur);
    auto* filtre = new FiltreControle(this, &f);
    // A control created after apercutouches copies the window's current preview flag here, and
    // registering the filter lets later calls to apercutouches reach it.
    filtre->apercu = f.impl->apercu;
    f.impl->filtres.push_back(filtre);
    w->installEventFilter(filtre);
    this->filtre = filtre;
    // Every control starts in 8.25-point Arial, scaled through policecontrole like any font set
    // later.
    police(Police{"Arial", 8.25, true, false});
    // A control is placed by the screen; shown without a size, the toolkit would
    // first measure its text for nothing.
    w->setGeometry(0, 0, 0, 0);
    w->show();
}

// The filter entry is removed before w is deleted, so apercutouches never walks a filter that died
// with the widget.
Controle::~Controle() {
    auto& v = fenetre.impl->filtres;
    std::erase_if(v, [this](FiltreControle* f) { return f->controle == this; });
    // A window whose default button was this control forgets it, so a later Enter does not click a
    // deleted button.
    if (fenetre.impl->pardefaut == static_cast<void*>(this)) fenetre.impl->pardefaut = nullptr;
    delete w;
}

double Controle::echelle() const {
    return fenetre.echelle();
}

// The design values are kept unrounded, so moving or resizing later starts from exact values
// rather than from rounded pixels.
void Controle::placer(double gauche, double haut, double largeur, double hauteur) {
    g = gauche;
    h = haut;
    l = largeur;
    ht = hauteur;
    double e = fenetre.echelle(), t = fenetre.twips();
    int x = pixelsde(g, e, t), y = pixelsde(h, e, t);
    // Width and height come from the rounded far edge minus the rounded near edge, so controls
    // that touch in design units also touch in pixels. With scale 1 and 15 twips per pixel, left
    // 100 and width 100 give x = 7 and right edge 13, a width of 6 pixels.
    w->setGeometry(x, y, std::max(0, pixelsde(g + l, e, t) - x),
                   std::max(0, pixelsde(h + ht, e, t) - y));
    // A picture box resizes its image to the new geometry.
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
    // isHidden reports the control's own flag, so a control inside a hidden window still answers
    // true.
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
    // The value 0xFFFFFFFF marks a colour as unset, leaving the widget's own palette roles alone.
    // Background and text each set three roles, so the same colour covers labels, editable fields
    // and buttons.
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
    // Without auto-fill the Window role is not painted behind the widget, so the background colour
    // would not show.
    w->setAutoFillBackground(true);
    appliquerstyle();
}

void Controle::couleurtexte(Couleur c) {
    texte_ = c;
    appliquerstyle();
}

// ---------------------------------------------------------------- controls

Etiquette::Etiquette(Conteneur& c, const std::string& t)
    : Controle(c.interieur(), c.fenetre(), new QLabel) {
    auto* l = static_cast<QLabel*>(w);
    l->setWordWrap(true);
    l->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    l->setTextFormat(Qt::PlainText);
    texte(t);
}
void Etiquette::texte(const std::string& t) {
    QString q = qtexte(t);
    // The program's line breaks are CRLF and the toolkit's are LF; texte() turns LF back into
    // CRLF, so text survives a set followed by a get.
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
    // The vertical alignment is kept and falls back to top when none is set; milieu keeps the
    // horizontal one in the same way.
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
    // With auto-fill off, the label paints only its text over whatever lies behind it.
    w->setAutoFillBackground(!oui);
}
void Etiquette::bordure(bool oui) {
    static_cast<QLabel*>(w)->setFrameStyle(oui ? (QFrame::Box | QFrame::Plain) : QFrame::NoFrame);
}

Bouton::Bouton(Conteneur& c, const std::string& t)
    : Controle(c.interieur(), c.fenetre(), new QPushButton) {
    auto* b = static_cast<QPushButton*>(w);
    // Auto-default is turned off so that a button does not become the default merely because it
    // has focus; only pardefaut chooses the default.
    b->setAutoDefault(false);
    QObject::connect(b, &QPushButton::clicked, [this] {
        if (onclic) onclic();
    });
    texte(t);
}
void Bouton::texte(const std::string& t) {
    static_cast<QPushButton*>(w)->setText(qtexte(t));
}
std::string Bouton::texte() const {
    return texteprogramme(static_cast<QPushButton*>(w)->text());
}
void Bouton::pardefaut(bool oui) {
    static_cast<QPushButton*>(w)->setDefault(oui);
    // Clearing the flag tells the window only when this button is the current default, so another
    // button that holds the role keeps it.
    if (oui)
        fenetre.boutonpardefaut(this);
    else if (fenetre.impl->pardefaut == this)
        fenetre.boutonpardefaut(nullptr);
}

ZoneTexte::ZoneTexte(Conteneur& c, bool multiligne)
    : Controle(c.interieur(), c.fenetre(),
               multiligne ? static_cast<QWidget*>(new QTextEdit) : new QLineEdit) {
    if (auto* l = qobject_cast<QLineEdit*>(w)) {
        QObject::connect(l, &QLineEdit::textChanged, [this] {
            if (onchange) onchange();
        });
    } else {
        auto* te = static_cast<QTextEdit*>(w);
        // Pasted text stays plain, so texte() returns exactly what the user sees.
        te->setAcceptRichText(false);
        QObject::connect(te, &QTextEdit::textChanged, [this] {
            if (onchange) onchange();
        });
    }
}
void ZoneTexte::texte(const std::string& t) {
    QString q = qtexte(t);
    if (auto* l = qobject_cast<QLineEdit*>(w))
        l->setText(q);
    else
        static_cast<QTextEdit*>(w)->setPlainText(q.replace("\r\n", "\n"));
}
std::string ZoneTexte::texte() const {
    if (auto* l = qobject_cast<QLineEdit*>(w)) return texteprogramme(l->text());
    return texteprogramme(static_cast<QTextEdit*>(w)->toPlainText().replace("\n", "\r\n"));
}
void ZoneTexte::longueurmax(int n) {
    // A length of 0 or less means no program limit and is stored as 32767.
    if (auto* l = qobject_cast<QLineEdit*>(w)) l->setMaxLength(n > 0 ? n : 32767);
}
void ZoneTexte::caracteremotpasse(char c) {
    if (auto* l = qobject_cast<QLineEdit*>(w))
        l->setEchoMode(c ? QLineEdit::Password : QLineEdit::Normal);
}
void ZoneTexte::bordure(bool oui) {
    if (auto* l = qobject_cast<QLineEdit*>(w)) l->setFrame(oui);
}
void ZoneTexte::selectionner(int debut, int longueur) {
    if (auto* l = qobject_cast<QLineEdit*>(w)) l->setSelection(debut, longueur);
}

Liste::Liste(Conteneur& c, bool triee, bool multiple, int colonnes)
    : Controle(c.interieur(), c.fenetre(), new QListWidget) {
    auto* l = static_cast<QListWidget*>(w);
    l->setSortingEnabled(triee);
    l->setSelectionMode(multiple ? QAbstractItemView::MultiSelection
                                 : QAbstractItemView::SingleSelection);
    // Only whether colonnes exceeds 1 matters: items then flow top to bottom and wrap into as many
    // columns as the width allows.
    if (colonnes > 1) {
        l->setFlow(QListView::TopToBottom);
        l->setWrapping(true);
        l->setResizeMode(QListView::Adjust);
    }
    QObject::connect(l, &QListWidget::itemSelectionChanged, [this] {
        if (onchange) onchange();
    });
    QObject::connect(l, &QListWidget::itemDoubleClicked, [this] {
        if (ondoubleclic) ondoubleclic();
    });
}
void Liste::ajouter(const std::string& t) {
    static_cast<QListWidget*>(w)->addItem(qtexte(t));
}
void Liste::vider() {
    static_cast<QListWidget*>(w)->clear();
}
int Liste::nombre() const {
    return static_cast<QListWidget*>(w)->count();
}
std::string Liste::element(int i) const {
    auto* it = static_cast<QListWidget*>(w)->item(i);
    // An index out of range yields an empty string rather than failing.
    return it ? texteprogramme(it->text()) : std::string();
}
int Liste::indexliste() const {
    // Gives -1 when no row is current.
    return static_cast<QListWidget*>(w)->currentRow();
}
void Liste::indexliste(int i) {
    static_cast<QListWidget*>(w)->setCurrentRow(i);
}
bool Liste::choisi(int i) const {
    auto* it = static_cast<QListWidget*>(w)->item(i);
    return it && it->isSelected();
}
void Liste::choisir(int i, bool oui) {
    if (auto* it = static_cast<QListWidget*>(w)->item(i)) it->setSelected(oui);
}

ListeDeroulante::ListeDeroulante(Conteneur& c)
    : Controle(c.interieur(), c.fenetre(), new QComboBox) {
    auto* b = static_cast<QComboBox*>(w);
    b->setEditable(true);
    // Text typed into the edit line is never added to the items.
    b->setInsertPolicy(QComboBox::NoInsert);
    QObject::connect(b, &QComboBox::currentTextChanged, [this] {
        if (onchange) onchange();
    });
    // Keys typed in the edit line go through the same handlers as the box's.
    if (b->lineEdit()) b->lineEdit()->installEventFilter(filtre);
}
void ListeDeroulante::ajouter(const std::string& t) {
    static_cast<QComboBox*>(w)->addItem(qtexte(t));
}
void ListeDeroulante::vider() {
    static_cast<QComboBox*>(w)->clear();
}
int ListeDeroulante::nombre() const {
    return static_cast<QComboBox*>(w)->count();
}
std::string ListeDeroulante::element(int i) const {
    return texteprogramme(static_cast<QComboBox*>(w)->itemText(i));
}
int ListeDeroulante::indexliste() const {
    return static_cast<QComboBox*>(w)->currentIndex();
}
void ListeDeroulante::indexliste(int i) {
    static_cast<QComboBox*>(w)->setCurrentIndex(i);
}
void ListeDeroulante::texte(const std::string& t) {
    static_cast<QComboBox*>(w)->setEditText(qtexte(t));
}
std::string ListeDeroulante::texte() const {
    return texteprogramme(static_cast<QComboBox*>(w)->currentText());
}
void ListeDeroulante::longueurmax(int n) {
    if (auto* l = static_cast<QComboBox*>(w)->lineEdit()) l->setMaxLength(n > 0 ? n : 32767);
}

Option::Option(Conteneur& c, const std::string& t)
    : Controle(c.interieur(), c.fenetre(), new QRadioButton) {
    // The round indicator grows with the screen like the text beside it.
    int cote = std::max(13, static_cast<int>(std::lround(13 * c.fenetre().echelle())));
    w->setStyleSheet(QString("QRadioButton::indicator { width: %1px; height: %1px; }").arg(cote));
    QObject::connect(static_cast<QRadioButton*>(w), &QRadioButton::clicked, [this] {
        if (onclic) onclic();
    });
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

Cadre::Cadre(Conteneur& c, const std::string& t)
    : Controle(c.interieur(), c.fenetre(), new QGroupBox) {
    texte(t);
}
void Cadre::texte(const std::string& t) {
    static_cast<QGroupBox*>(w)->setTitle(qtexte(t));
}
QWidget* Cadre::interieur() const {
    // Controls created inside the frame take the group box as their parent, so they move and hide
    // with it.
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
        // Antialiasing is on only for rounded shapes, so straight rectangle edges stay sharp.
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
        // The outline is inset by half its width so that the whole stroke stays inside the widget:
        // a width of 4 insets every side by 2.
        double m = epaisseur / 2.0;
        QRectF r = QRectF(rect()).adjusted(m, m, -m, -m);
        switch (genre) {
        case GenreForme::rectangle:
            p.drawRect(r);
            break;
        case GenreForme::rectanglearrondi: {
            // The corner radius is a tenth of the shorter side: 200 × 100 gives 10.
            double rayon = std::min(r.width(), r.height()) / 10;
            p.drawRoundedRect(r, rayon, rayon);
            break;
        }
        case GenreForme::disque: {
            // A disk is the largest circle centred in the inset rectangle, so a wide shape still
            // draws a circle rather than an ellipse.
            double d = std::min(r.width(), r.height());
            p.drawEllipse(QRectF(r.center().x() - d / 2, r.center().y() - d / 2, d, d));
            break;
        }
        }
    }
};
} // namespace

Forme::Forme(Conteneur& c, GenreForme g) : Controle(c.interieur(), c.fenetre(), new WidgetForme) {
    // Mouse events pass through a shape to whatever lies beneath it, so its filter sees no mouse
    // events.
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
    // Setting a colour also turns filling on; sansremplissage turns it off but keeps the colour.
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
    // The surface starts without a parent; Controle's constructor places it in its container.
    return new Toile(nullptr);
}
} // namespace

Dessin::Dessin(Conteneur& c)
    : Controle(c.interieur(), c.fenetre(), nouvelletoile()), Surface(static_cast<Toile*>(w)) {
    auto* t = static_cast<Toile*>(w);
    // The surface holds pointers to the handler members rather than copies, so handlers assigned
    // after construction are the ones called.
    t->sourisbas = &onsourisbas;
    t->sourisdeplacee = &onsourisdeplacee;
    t->sourishaut = &onsourishaut;
    t->clic = &onclic;
    // A picture box takes focus only when clicked, not through Tab.
    t->setFocusPolicy(Qt::ClickFocus);
}
// Mouse events of a picture box come through its surface, not the filter.
void Dessin::bordure(bool oui) {
    auto* t = static_cast<Toile*>(w);
    // A border takes one pixel on every side; the flag is also stored as the widget's bordure
    // property before repainting.
    t->setContentsMargins(oui ? 1 : 0, oui ? 1 : 0, oui ? 1 : 0, oui ? 1 : 0);
    t->setProperty("bordure", oui);
    t->update();
}
QWidget* Dessin::interieur() const {
    return w;
}
void Dessin::redimensionner() {
    static_cast<Toile*>(w)->ajusterimage();
}

// ---------------------------------------------------------------- Minuterie

Minuterie::Minuterie() : t(new QTimer) {
    QObject::connect(t, &QTimer::timeout, [this] {
        if (ontick) ontick();
    });
}
Minuterie::~Minuterie() {
    delete t;
}
void Minuterie::intervalle(int ms) {
    // A negative interval is stored as 0.
    t->setInterval(std::max(0, ms));
    // An interval of 0 or less always stops the timer; a positive one restarts it only if the
    // program has switched it on.
    if (ms <= 0)
        t->stop();
    else if (marche)
        t->start();
}
int Minuterie::intervalle() const {
    return t->interval();
}
void Minuterie::actif(bool oui) {
    // The wish to run is kept apart from the interval, so a timer switched on while its interval
    // is 0 starts when it is later given a positive interval.
    marche = oui;
    if (oui && t->interval() > 0)
        t->start();
    else
        t->stop();
}
bool Minuterie::actif() const {
    return marche;
}

// ---------------------------------------------------------------- Fenetre

namespace {
class SousFenetre : public QMdiSubWindow {
  public:
    std::function<void()>* fermeture = nullptr;

  protected:
    // Closing is refused and handed to the program's handler, which decides whether the window
    // goes.
    void closeEvent(QCloseEvent* e) override {
        e->ignore();
        if (fermeture && *fermeture) (*fermeture)();
    }
};

class FiltreFenetre : public QObject {
  public:
    explicit FiltreFenetre(Fenetre* f) : QObject(f->interieur()), fenetre(f) {}
    // Installed on the window's own surface, so it sees key presses that reach the window itself
    // rather than a control.
    bool eventFilter(QObject*, QEvent* e) override {
        if (e->type() == QEvent::KeyPress) {
            auto* k = static_cast<QKeyEvent*>(e);
            int code = codetouche(k->key());
            if (code == toucheentree && fenetre->presserdefaut()) return true;
            if (fenetre->ontouchebas) fenetre->ontouchebas(code, etatmaj(k->modifiers()));
            int car = caracteretape(k);
            if (car && fenetre->ontouche) fenetre->ontouche(car);
            // Every key press that reaches the surface is eaten after the handlers run, even when
            // no handler is set.
            return true;
        }
        // A close event is refused only when the program has a close handler; otherwise the
        // toolkit handles it.
        if (e->type() == QEvent::Close && fenetre->onfermeture) {
            e->ignore();
            fenetre->onfermeture();
            return true;
        }
        return false;
    }
    Fenetre* fenetre;
};
} // namespace

Fenetre::Fenetre(FenetrePrincipale* principale, double largeur, double hauteur, double echelle)
    : Surface(new Toile(nullptr)), impl(std::make_unique<Impl>()), ech(echelle) {
    impl->principale = principale;
    // The surface is both the drawing surface and the parent of the window's controls, which is
    // why interieur returns it.
    impl->toile = toile;
    toile->sourisbas = &onsourisbas;
    toile->sourisdeplacee = &onsourisdeplacee;
    toile->sourishaut = &onsourishaut;
    toile->clic = &onclic;
    // Strong focus lets the window itself receive keys when none of its controls has focus.
    toile->setFocusPolicy(Qt::StrongFocus);
    toile->installEventFilter(new FiltreFenetre(this));
    if (principale) {
        auto* s = new SousFenetre;
        s->fermeture = &onfermeture;
        s->setWidget(toile);
        s->setWindowFlags(Qt::FramelessWindowHint);
        // The sub-window is not deleted on close, because the Fenetre object owns it and deletes
        // it in its destructor.
        s->setAttribute(Qt::WA_DeleteOnClose, false);
        static_cast<QMdiArea*>(principale->zone())->addSubWindow(s);
        impl->sous = s;
        impl->racine = s;
    } else {
        // Without a main window the surface is a frameless top-level window.
        toile->setWindowFlags(Qt::SplashScreen | Qt::FramelessWindowHint);
        impl->racine = toile;
    }
    dimensionner(largeur, hauteur);
}

Fenetre::~Fenetre() {
    // Controls are destroyed by their owners before the window; what is left
    // belongs to the toolkit.
    QWidget* r = impl->racine;
    // The window is hidden and taken out of the MDI area before deletion; deleting the root also
    // deletes the surface inside it.
    r->hide();
    if (impl->sous && impl->principale)
        static_cast<QMdiArea*>(impl->principale->zone())->removeSubWindow(impl->sous);
    delete r;
}

int Fenetre::pixels(double design) const {
    return pixelsde(design, ech, toile->twips);
}

void Fenetre::dimensionner(double largeur, double hauteur) {
    impl->largeur = largeur;
    impl->hauteur = hauteur;
    QSize s(pixels(largeur), pixels(hauteur));
    // The size is fixed so that the user cannot resize it, and the frameless sub-window takes the
    // same size as its content.
    toile->setFixedSize(s);
    if (impl->sous) impl->sous->setFixedSize(s);
    toile->ajusterimage();
}

void Fenetre::deplacerpixels(int x, int y) {
    impl->racine->move(x, y);
}

void Fenetre::centrerhorizontalement() {
    int zone = impl->principale ? impl->principale->largeurzone() : mesuresecran().largeur;
    // Centres within the MDI area, or within the screen when there is none; with an area 1024 wide
    // and a window 640 wide, x becomes 192, and a window wider than the area goes to x = 0. The
    // vertical position is kept.
    impl->racine->move(std::max(0, (zone - impl->racine->width()) / 2), impl->racine->y());
}

int Fenetre::gauchepixels() const {
    return impl->racine->x();
}
int Fenetre::largeurpixels() const {
    return impl->racine->width();
}

void Fenetre::afficher() {
    impl->racine->show();
    impl->racine->raise();
    if (impl->sous) impl->sous->setFocus();
    // The keyboard comes to the window the program shows, also where no window
    // manager gives it (a kiosk session): until then focus changes inside it
    // would not reach its controls.
    impl->racine->window()->activateWindow();
}
void Fenetre::cacher() {
    impl->racine->hide();
}
bool Fenetre::visible() const {
    return impl->racine->isVisible();
}
void Fenetre::titre(const std::string& t) {
    impl->racine->setWindowTitle(qtexte(t));
}

void Fenetre::apercutouches(bool oui) {
    impl->apercu = oui;
    // Filters of existing controls are updated here; controls created later copy the flag in their
    // constructor.
    for (auto* f : impl->filtres)
        f->apercu = oui;
}

void Fenetre::suivresouris(bool oui) {
    // With tracking on, moves without a button held reach onsourisdeplacee.
    toile->setMouseTracking(oui);
}

QWidget* Fenetre::interieur() const {
    return toile;
}

void Fenetre::boutonpardefaut(Bouton* b) {
    // Only one button keeps the toolkit's default flag: the previous one loses it when another is
    // chosen.
    if (impl->pardefaut && impl->pardefaut != b)
        static_cast<QPushButton*>(impl->pardefaut->widget())->setDefault(false);
    impl->pardefaut = b;
}

bool Fenetre::presserdefaut() {
    Bouton* b = impl->pardefaut;
    // Returns false when there is nothing to press, so the caller can let Enter go on as an
    // ordinary key.
    if (!b || !b->widget()->isVisible() || !b->widget()->isEnabled()) return false;
    static_cast<QPushButton*>(b->widget())->click();
    return true;
}

// ---------------------------------------------------------------- menus

void ElementMenu::actif(bool oui) {
    static_cast<QAction*>(action)->setEnabled(oui);
}
bool ElementMenu::actif() const {
    return static_cast<QAction*>(action)->isEnabled();
}
void ElementMenu::visible(bool oui) {
    static_cast<QAction*>(action)->setVisible(oui);
}
void ElementMenu::titre(const std::string& t) {
    static_cast<QAction*>(action)->setText(qtexte(t));
}
std::string ElementMenu::titre() const {
    return texteprogramme(static_cast<QAction*>(action)->text());
}

ElementMenu& Menu::ajouter(const std::string& texte) {
    auto* titre = static_cast<QAction*>(menu);
    // A title in the menu bar starts as a bare action; its drop-down is created with the first
    // item, parented to the action's parent widget.
    if (!titre->menu()) {
        auto* m = new QMenu(titre->text(), qobject_cast<QWidget*>(titre->parent()));
        titre->setMenu(m);
    }
    auto e = std::make_unique<ElementMenu>();
    QMenu* m = titre->menu();
    // A text of exactly "-" adds a separator, which gets no width adjustment.
    QAction* a = texte == "-" ? m->addSeparator() : m->addAction(qtexte(texte));
    if (texte != "-") {
        // The toolkit sizes a menu of large text too narrowly and cuts its
        // longest item short: leave room for the text and the margins.
        QFontMetrics fm(QApplication::font("QMenu"));
        QString nu = qtexte(texte).remove('&');
        // The width is measured without mnemonic ampersands, and four line heights cover the
        // margins: a text 120 pixels wide with 20-pixel lines needs at least 200 pixels. The
        // minimum only grows.
        m->setMinimumWidth(std::max(m->minimumWidth(), fm.horizontalAdvance(nu) + 4 * fm.height()));
    }
    ElementMenu* p = e.get();
    // The element lives on the heap and is owned by elements, so the captured pointer stays valid
    // while the menu exists.
    QObject::connect(a, &QAction::triggered, [p] {
        if (p->onclic) p->onclic();
    });
    e->action = a;
    elements.push_back(std::move(e));
    return *p;
}
void Menu::actif(bool oui) {
    static_cast<QAction*>(menu)->setEnabled(oui);
}
bool Menu::actif() const {
    return static_cast<QAction*>(menu)->isEnabled();
}
void Menu::visible(bool oui) {
    static_cast<QAction*>(menu)->setVisible(oui);
}
bool Menu::visible() const {
    return static_cast<QAction*>(menu)->isVisible();
}
void Menu::titre(const std::string& t) {
    auto* a = static_cast<QAction*>(menu);
    a->setText(qtexte(t));
    // The drop-down's title is kept in step with the action's text.
    if (a->menu()) a->menu()->setTitle(qtexte(t));
}
std::string Menu::titre() const {
    return texteprogramme(static_cast<QAction*>(menu)->text());
}

// ---------------------------------------------------------------- main window

namespace {
class Cadreprincipal : public QMainWindow {
  public:
    std::function<void()>* fermeture = nullptr;

  protected:
    // The main frame's close box only asks the program through onfermeture.
    void closeEvent(QCloseEvent* e) override {
        e->ignore();
        if (fermeture && *fermeture) (*fermeture)();
    }
};
} // namespace

struct FenetrePrincipale::Impl {
    Cadreprincipal* cadre = nullptr;
    QMdiArea* zone = nullptr;
};

FenetrePrincipale::FenetrePrincipale() : impl(std::make_unique<Impl>()) {
    impl->cadre = new Cadreprincipal;
    impl->cadre->fermeture = &onfermeture;
    impl->zone = new QMdiArea;
    // Scroll bars are off, so sub-windows larger than the area are cut off rather than scrolled.
    impl->zone->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    impl->zone->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    impl->cadre->setCentralWidget(impl->zone);
    couleurfond(noir);
}

FenetrePrincipale::~FenetrePrincipale() {
    impl->cadre->hide();
    // Deleting the frame also deletes the MDI area it owns.
    delete impl->cadre;
}

Menu& FenetrePrincipale::ajoutermenu(const std::string& t) {
    auto m = std::make_unique<Menu>();
    QAction* a = impl->cadre->menuBar()->addAction(qtexte(t));
    Menu* p = m.get();
    // A menu title's triggered signal calls onclic.
    QObject::connect(a, &QAction::triggered, [p] {
        if (p->onclic) p->onclic();
    });
    m->menu = a;
    menus.push_back(std::move(m));
    return *p;
}

void FenetrePrincipale::titre(const std::string& t) {
    impl->cadre->setWindowTitle(qtexte(t));
}
std::string FenetrePrincipale::titre() const {
    return texteprogramme(impl->cadre->windowTitle());
}
void FenetrePrincipale::couleurfond(Couleur c) {
    impl->zone->setBackground(QBrush(qcouleur(c)));
}

void FenetrePrincipale::echellemenus(double echelle) {
    // Menus and message boxes follow the 640 x 480 design like the screens:
    // their text grows with the scale.
    // In the program's own font, so that no second family is looked up at start.
    QFont f = qpolice(Police{"Arial", 9, false, false}, std::max(12.0, std::round(12 * echelle)));
    QApplication::setFont(f, "QMenuBar");
    QApplication::setFont(f, "QMenu");
    QApplication::setFont(f, "QMessageBox");
    // The existing menu bar is also given the font directly.
    impl->cadre->menuBar()->setFont(f);
}
void FenetrePrincipale::afficher() {
    // Without a window manager a maximised window keeps its size: give it the
    // screen ourselves.
    if (QScreen* e = QGuiApplication::primaryScreen())
        impl->cadre->setGeometry(e->availableGeometry());
    impl->cadre->showMaximized();
    impl->cadre->activateWindow();
}
void FenetrePrincipale::cacher() {
    impl->cadre->hide();
}

void FenetrePrincipale::arranger() {
    for (QMdiSubWindow* s : impl->zone->subWindowList()) {
        // Hidden sub-windows are skipped; visible ones are centred horizontally and placed at the
        // top of the area.
        if (!s->isVisible()) continue;
        s->move(std::max(0, (impl->zone->width() - s->width()) / 2), 0);
    }
}

int FenetrePrincipale::largeurzone() const {
    int l = impl->zone->width();
    // Before the frame is shown or laid out, the area's width may be 0, so the screen's measures
    // are used instead; hauteurzone works the same way.
    return impl->cadre->isVisible() && l > 0 ? l : mesuresecran().largeur;
}
int FenetrePrincipale::hauteurzone() const {
    int h = impl->zone->height();
    return impl->cadre->isVisible() && h > 0 ? h : mesuresecran().hauteur;
}
QWidget* FenetrePrincipale::zone() const {
    return impl->zone;
}
QWidget* FenetrePrincipale::cadre() const {
    return impl->cadre;
}
