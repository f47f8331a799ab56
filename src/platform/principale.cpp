/*
 * Builds the main window on Qt. A QMainWindow frame wrapped in FermetureDemandee has a central
 * QMdiArea that holds the screens, and its menu bar carries the titles and items. Those are
 * QActions kept as void* in Menu and ElementMenu and cast back at each call. A title is a plain
 * action on the bar until its first item is added, when a drop-down QMenu is made for it. The
 * window owns its Menus and each Menu its items through vectors of unique_ptr, so the references
 * that ajoutermenu and ajouter return stay valid as more are added.
 */
#include "platform/principale.h"

#include "platform/controleqt.h"
#include "platform/ecran.h"
#include "platform/qt.h"

#include <QAction>
#include <QApplication>
#include <QFontMetrics>
#include <QLabel>
#include <QMainWindow>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QProxyStyle>
#include <QStyle>
#include <QScreen>

#include <algorithm>
#include <cmath>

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
    // The drop-down is made at the first item. Its parent is the title action's parent when that
    // is a widget; otherwise qobject_cast gives null and the menu has none.
    if (!titre->menu()) {
        auto* m = new QMenu(titre->text(), qobject_cast<QWidget*>(titre->parent()));
        titre->setMenu(m);
    }
    auto e = std::make_unique<ElementMenu>();
    QMenu* m = titre->menu();
    // A "-" gives a separator, which is still connected and stored, so indexes into elements count
    // separators too.
    QAction* a = texte == "-" ? m->addSeparator() : m->addAction(qtexte(texte));
    if (texte != "-") {
        // The toolkit sizes a menu of large text too narrowly and cuts its
        // longest item short: leave room for the text and the margins.
        QFontMetrics fm(QApplication::font("QMenu"));
        // The '&' that marks a shortcut letter is not drawn, so it is removed before measuring.
        // The width only grows, so the widest item added so far sets it, with four line heights
        // for the margins.
        QString nu = qtexte(texte).remove('&');
        m->setMinimumWidth(std::max(m->minimumWidth(), fm.horizontalAdvance(nu) + 4 * fm.height()));
    }
    // Taken before the unique_ptr moves into elements; the object itself does not move, so p and
    // the connection to its onclic stay valid.
    ElementMenu* p = e.get();
    QObject::connect(a, &QAction::triggered, relayer(p->onclic));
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
    if (a->menu()) a->menu()->setTitle(qtexte(t));
}
std::string Menu::titre() const {
    return texteprogramme(static_cast<QAction*>(menu)->text());
}

// ---------------------------------------------------------------- main window

using Cadreprincipal = FermetureDemandee<QMainWindow>;

struct FenetrePrincipale::Impl {
    Cadreprincipal* cadre = nullptr;
    QMdiArea* zone = nullptr;
};

FenetrePrincipale::FenetrePrincipale() : impl(std::make_unique<Impl>()) {
    // The frame keeps a pointer to this object's onfermeture; the frame is deleted in the
    // destructor's body, before that member goes.
    impl->cadre = new Cadreprincipal;
    impl->cadre->fermeture = &onfermeture;
    impl->zone = new QMdiArea;
    // With both scroll bars off, a screen larger than the area is cut rather than scrolled.
    impl->zone->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    impl->zone->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    impl->cadre->setCentralWidget(impl->zone);
    couleurfond(noir);
}

FenetrePrincipale::~FenetrePrincipale() {
    // Hidden first, then deleted with all its children, the area and the menu bar among them.
    impl->cadre->hide();
    delete impl->cadre;
}

Menu& FenetrePrincipale::ajoutermenu(const std::string& t) {
    auto m = std::make_unique<Menu>();
    // A plain action on the bar: clicking it calls the Menu's onclic until ajouter gives it a
    // drop-down.
    QAction* a = impl->cadre->menuBar()->addAction(qtexte(t));
    Menu* p = m.get();
    QObject::connect(a, &QAction::triggered, relayer(p->onclic));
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

namespace {
// The desktop's style with its scroll bars as wide as the screens are large:
// they keep their width of a 1024 x 768 screen (scale 1.6) and grow beyond it.
class StyleEchelle : public QProxyStyle {
  public:
    // The multiplier for the scroll bar sizes, set by echellemenus.
    double facteur = 1;
    int pixelMetric(PixelMetric m, const QStyleOption* o, const QWidget* w) const override {
        const int v = QProxyStyle::pixelMetric(m, o, w);
        // Only the scroll bar's thickness and its handle's least length are scaled. A style value
        // of 16 with facteur 2 gives 32 pixels.
        if (m == PM_ScrollBarExtent || m == PM_ScrollBarSliderMin)
            return static_cast<int>(std::lround(v * facteur));
        return v;
    }
};
} // namespace

void FenetrePrincipale::echellemenus(double echelle) {
    // Made once and handed to QApplication; later calls only change its factor.
    static StyleEchelle* style = nullptr;
    if (!style) {
        style = new StyleEchelle;
        QApplication::setStyle(style); // the application owns it
    }
    // Never below 1, so scales up to 1.6 keep the style's own sizes; scale 3.2 gives 2.
    style->facteur = std::max(1.0, echelle / 1.6);
    // Menus and message boxes follow the 640 x 480 design like the screens:
    // their text grows with the scale.
    // In the program's own font, so that no second family is looked up at start.
    QFont f = qpolice(Police{"Arial", 9, false, false}, std::max(12.0, std::round(12 * echelle)));
    QApplication::setFont(f, "QMenuBar");
    QApplication::setFont(f, "QMenu");
    QApplication::setFont(f, "QMessageBox");
    impl->cadre->menuBar()->setFont(f);
}
void FenetrePrincipale::avertissement(const std::string& texte) {
    QMenuBar* barre = impl->cadre->menuBar();
    // The label is made on the first call and found again afterwards as the bar's top-right corner
    // widget.
    auto* l = qobject_cast<QLabel*>(barre->cornerWidget(Qt::TopRightCorner));
    if (!l) {
        l = new QLabel;
        l->setTextFormat(Qt::PlainText);
        l->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        l->setStyleSheet("QLabel { color: rgb(200, 0, 0); padding: 0 8px; }");
        barre->setCornerWidget(l, Qt::TopRightCorner);
    }
    QFont f = barre->font();
    // 85% of the bar's font, by point size when it has one, else by pixel size. Fonts from qpolice
    // carry a pixel size, so their point size reads -1 and the next line applies: 19 pixels gives
    // 16.
    f.setPointSizeF(f.pointSizeF() > 0 ? f.pointSizeF() * 0.85 : f.pointSizeF());
    if (f.pointSizeF() <= 0 && f.pixelSize() > 0) f.setPixelSize(f.pixelSize() * 85 / 100);
    l->setFont(f);
    l->setText(qtexte(texte));
    l->setVisible(!texte.empty());
    barre->adjustSize();
}

std::string FenetrePrincipale::avertissement() const {
    auto* l = qobject_cast<QLabel*>(impl->cadre->menuBar()->cornerWidget(Qt::TopRightCorner));
    // A hidden label reads as empty, like an empty text that was set; isVisible is also false
    // while the frame itself is hidden.
    return l && l->isVisible() ? texteprogramme(l->text()) : std::string();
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
        if (!s->isVisible()) continue;
        // Only visible subwindows move. One wider than the area goes to x 0 rather than to a
        // negative x.
        s->move(std::max(0, (impl->zone->width() - s->width()) / 2), 0);
    }
}

int FenetrePrincipale::largeurzone() const {
    int l = impl->zone->width();
    // Before the frame is shown, or while its area has no width, the width comes from
    // mesuresecran() instead.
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
