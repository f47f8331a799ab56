#include "platform/fenetre.h"

#include "platform/boutons.h"
#include "platform/controleqt.h"
#include "platform/ecran.h"
#include "platform/principale.h"
#include "platform/qt.h"
#include "platform/saisies.h"
#include "platform/toile.h"

#include <QAbstractButton>
#include <QKeyEvent>
#include <QKeySequence>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMouseEvent>
#include <QPushButton>
#include <QRadioButton>

// ---------------------------------------------------------------- keys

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
    case Qt::Key_Shift:
        return 16;
    case Qt::Key_Control:
        return 17;
    case Qt::Key_Alt:
        return 18;
    default:
        return k & 0xFF;
    }
}

namespace {
// The character a key press types, in Windows-1252; 0 when none.
int caracteretape(QKeyEvent* e) {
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
    std::string s = texteprogramme(e->text());
    if (s.size() != 1) return 0;
    auto c = static_cast<unsigned char>(s[0]);
    return c >= 32 || c == 8 ? c : 0;
}

// The window's own button (or option button) whose access key is this Alt +
// letter, when it is shown and enabled. In the window that has the keyboard its
// buttons' access keys come before the main window's menus: "&Annuler" of a
// window over the identification screen is not "&Aide".
QAbstractButton* boutonacces(QWidget* interieur, const QKeyEvent* k) {
    if ((k->modifiers() & ~Qt::KeypadModifier) != Qt::AltModifier) return nullptr;
    if (k->key() < Qt::Key_0 || k->key() > Qt::Key_Z) return nullptr;
    const QKeySequence touche(QKeyCombination(Qt::AltModifier, static_cast<Qt::Key>(k->key())));
    for (QAbstractButton* b : interieur->findChildren<QAbstractButton*>())
        if (b->isVisible() && b->isEnabled() && QKeySequence::mnemonic(b->text()) == touche)
            return b;
    return nullptr;
}

// An access key of the window: takes it before the toolkit's shortcuts (the
// override) and, on the key itself, presses the button as a click does.
bool toucheacces(QWidget* interieur, QEvent* e) {
    if (e->type() != QEvent::ShortcutOverride && e->type() != QEvent::KeyPress) return false;
    QAbstractButton* b = boutonacces(interieur, static_cast<QKeyEvent*>(e));
    if (!b) return false;
    e->accept();
    if (e->type() == QEvent::KeyPress) {
        if (b->isCheckable()) b->setFocus(Qt::ShortcutFocusReason);
        b->click();
    }
    return true;
}
} // namespace

// ---------------------------------------------------------------- a control's events

bool FiltreControle::eventFilter(QObject* o, QEvent* e) {
    if (toucheacces(fenetre->interieur(), e)) return true;
    switch (e->type()) {
    case QEvent::KeyPress: {
        auto* k = static_cast<QKeyEvent*>(e);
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
            if (b && b->isEnabled() && b->isVisible() && !k->isAutoRepeat()) {
                b->click();
                return true;
            }
            if (fenetre->presserdefaut()) return true;
        }
        int car = caracteretape(k);
        if (car == 0) return false;
        int avant = car;
        if (apercu && fenetre->ontouche) fenetre->ontouche(car);
        if (car != 0 && controle->ontouche) controle->ontouche(car);
        if (car == 0) return true;
        if (car >= 32) {
            // A box already full refuses the character: it is said, not lost in silence.
            auto* l = qobject_cast<QLineEdit*>(o);
            auto* z = dynamic_cast<ZoneTexte*>(controle);
            if (l && z && z->onplein && !l->hasSelectedText() &&
                l->text().size() >= l->maxLength()) {
                z->onplein();
                return true;
            }
        }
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

// ---------------------------------------------------------------- Fenetre

namespace {
using SousFenetre = FermetureDemandee<QMdiSubWindow>;

// The window's own events: keys that reach it, where no control has the focus,
// stop at its handlers (Enter presses its default button where it has one);
// closing a window of its own asks the program.
class FiltreFenetre : public QObject {
  public:
    explicit FiltreFenetre(Fenetre* f) : QObject(f->interieur()), fenetre(f) {}
    bool eventFilter(QObject*, QEvent* e) override {
        if (toucheacces(fenetre->interieur(), e)) return true;
        if (e->type() == QEvent::KeyPress) {
            auto* k = static_cast<QKeyEvent*>(e);
            int code = codetouche(k->key());
            if (code == toucheentree && fenetre->presserdefaut()) return true;
            if (fenetre->ontouchebas) fenetre->ontouchebas(code, etatmaj(k->modifiers()));
            int car = caracteretape(k);
            if (car && fenetre->ontouche) fenetre->ontouche(car);
            return true;
        }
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
    impl->toile = toile;
    toile->sourisbas = &onsourisbas;
    toile->sourisdeplacee = &onsourisdeplacee;
    toile->sourishaut = &onsourishaut;
    toile->clic = &onclic;
    toile->setFocusPolicy(Qt::StrongFocus);
    toile->installEventFilter(new FiltreFenetre(this));
    if (principale) {
        auto* s = new SousFenetre;
        s->fermeture = &onfermeture;
        s->setWidget(toile);
        s->setWindowFlags(Qt::FramelessWindowHint);
        s->setAttribute(Qt::WA_DeleteOnClose, false);
        static_cast<QMdiArea*>(principale->zone())->addSubWindow(s);
        impl->sous = s;
        impl->racine = s;
    } else {
        toile->setWindowFlags(Qt::SplashScreen | Qt::FramelessWindowHint);
        impl->racine = toile;
    }
    dimensionner(largeur, hauteur);
}

Fenetre::~Fenetre() {
    // Controls are destroyed by their owners before the window; what is left
    // belongs to the toolkit.
    QWidget* r = impl->racine;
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
    toile->setFixedSize(s);
    if (impl->sous) impl->sous->setFixedSize(s);
    toile->ajusterimage();
}

void Fenetre::deplacerpixels(int x, int y) {
    impl->racine->move(x, y);
}

void Fenetre::centrerhorizontalement() {
    int zone = impl->principale ? impl->principale->largeurzone() : mesuresecran().largeur;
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
    for (auto* f : impl->filtres)
        f->apercu = oui;
}

void Fenetre::suivresouris(bool oui) {
    toile->setMouseTracking(oui);
}

QWidget* Fenetre::interieur() const {
    return toile;
}

void Fenetre::boutonpardefaut(Bouton* b) {
    if (impl->pardefaut && impl->pardefaut != b)
        static_cast<QPushButton*>(impl->pardefaut->widget())->setDefault(false);
    impl->pardefaut = b;
}

bool Fenetre::presserdefaut() {
    Bouton* b = impl->pardefaut;
    if (!b || !b->widget()->isVisible() || !b->widget()->isEnabled()) return false;
    static_cast<QPushButton*>(b->widget())->click();
    return true;
}
