/*
 * Puts up the program's message boxes. message() hands each request first to a handler installed
 * by remplacermessages; else, while messagessansreponse(true) holds, it answers with the style's
 * default button through reponsepardefaut; else boitemessage builds a BoiteMessage. The style
 * carries three fields: bits 0x70 choose the icon, the low three bits the button set, and
 * boutondefaut2 or boutondefaut3 the default button. The box lays out an icon, the text and a row
 * of buttons, runs modally, and returns the answer of the button clicked, or the last button's
 * answer when it is closed another way.
 */
#include "platform/messages.h"

#include "platform/qt.h"

#include <QApplication>
#include <QDialog>
#include <QFontMetrics>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QStyle>
#include <QVBoxLayout>

#include <algorithm>
#include <vector>

namespace {
// A function-local static, so the handler exists at its first use whatever the order of static
// initialisation; it stays empty until remplacermessages sets one.
GestionnaireMessages& gestionnaire() {
    static GestionnaireMessages g;
    return g;
}

// The program's message box: its text is laid out in the box's own font (which
// grows with the scale), each line kept whole as long as it fits on the screen,
// so a large font never breaks a short line in two. Enter presses the focused
// button, Escape the last one, and the underlined letter of a button presses
// it without Alt, as pupils expect.
class BoiteMessage : public QDialog {
  public:
    // Each button with its answer, in the order shown; keyPressEvent searches them in this order
    // for a shortcut letter.
    std::vector<std::pair<QPushButton*, int>> boutons;
    // The button Escape presses. It stays null for a single button, and Escape then falls through
    // to QDialog, whose reject leaves the answer at that button's.
    QPushButton* echap = nullptr;

  protected:
    void keyPressEvent(QKeyEvent* e) override {
        // Only a key with text and no Alt, Ctrl or Meta (Shift is allowed) can press a button by
        // its letter. Both sides are compared in upper case, and the first match wins: typing n in
        // a Yes/No box matches "&Non" and clicks it.
        if (!(e->modifiers() & (Qt::AltModifier | Qt::ControlModifier | Qt::MetaModifier)) &&
            !e->text().isEmpty()) {
            const QChar lettre = e->text().at(0).toUpper();
            for (auto& [b, r] : boutons) {
                const QString t = b->text();
                // Only the first '&' counts; a text without one, such as "OK" or "Annuler", has no
                // letter shortcut.
                const qsizetype i = t.indexOf('&');
                if (i >= 0 && i + 1 < t.size() && t.at(i + 1).toUpper() == lettre) {
                    b->click();
                    return;
                }
            }
        }
        if (e->key() == Qt::Key_Escape && echap) {
            echap->click();
            return;
        }
        // Every other key, Enter included, goes to QDialog, which presses the default or focused
        // auto-default button.
        QDialog::keyPressEvent(e);
    }
};

// The box lives on the stack. The layouts and widgets made with new become its children and go
// with it when the function returns.
int boitemessage(const std::string& texte, const std::string& titre, int style) {
    QWidget* parent = QApplication::activeWindow();
    BoiteMessage boite;
    // Keeps the Dialog flag, so the box stays a top-level window over the active one; with no
    // active window it has no parent.
    if (parent) boite.setParent(parent, Qt::Dialog);
    boite.setWindowTitle(qtexte(titre));
    const QFont police = QApplication::font("QMessageBox");
    boite.setFont(police);
    const QFontMetrics m(police);

    QStyle::StandardPixmap icone = QStyle::SP_CustomBase;
    // Bits 0x70 hold the icon. Any other value leaves SP_CustomBase, and no icon label is added
    // below.
    switch (style & 0x70) {
    case iconecritique:
        icone = QStyle::SP_MessageBoxCritical;
        break;
    case iconequestion:
        icone = QStyle::SP_MessageBoxQuestion;
        break;
    case iconeattention:
        icone = QStyle::SP_MessageBoxWarning;
        break;
    case iconeinformation:
        icone = QStyle::SP_MessageBoxInformation;
        break;
    default:
        break;
    }

    auto* lignes = new QVBoxLayout(&boite);
    // All margins and spacing follow the font's line height, so the whole box grows with the
    // QMessageBox font that echellemenus sets.
    const int marge = m.height();
    lignes->setContentsMargins(marge, marge, marge, marge);
    lignes->setSpacing(marge);
    auto* haut = new QHBoxLayout;
    haut->setSpacing(marge);
    if (icone != QStyle::SP_CustomBase) {
        auto* image = new QLabel;
        const int cote = m.height() * 2;
        image->setPixmap(boite.style()->standardIcon(icone).pixmap(cote, cote));
        image->setAlignment(Qt::AlignTop);
        haut->addWidget(image);
    }
    QString t = qtexte(texte);
    // The program writes CR LF. Each pair becomes a single LF, so the lines measured below and
    // those the label shows split on LF alone.
    t.replace("\r\n", "\n");
    auto* etiquette = new QLabel(t);
    etiquette->setTextFormat(Qt::PlainText);
    etiquette->setWordWrap(true);
    const QRect ecran =
        (parent ? parent->screen() : QGuiApplication::primaryScreen())->availableGeometry();
    int large = 0;
    // The label is at least as wide as its longest line plus 2 pixels, so no line wraps unless it
    // is wider than three quarters of the screen, the cap on both widths. On a 1920-pixel screen,
    // a 2000-pixel line is held to 1440 pixels and wraps.
    for (const QString& l : t.split('\n'))
        large = std::max(large, m.horizontalAdvance(l) + 2);
    etiquette->setMinimumWidth(std::min(large, ecran.width() * 3 / 4));
    etiquette->setMaximumWidth(ecran.width() * 3 / 4);
    haut->addWidget(etiquette, 1);
    lignes->addLayout(haut);

    struct Bouton {
        const char* texte;
        int reponse;
    };
    std::vector<Bouton> liste;
    // The low three bits pick the set. A value not listed, 0 or 2 included, gives OK alone.
    switch (style & 7) {
    case boutonsokannuler:
        liste = {{"OK", reponseok}, {"Annuler", reponseannuler}};
        break;
    case boutonsouinon:
        liste = {{"&Oui", reponseoui}, {"&Non", reponsenon}};
        break;
    case boutonsouinonannuler:
        liste = {{"&Oui", reponseoui}, {"&Non", reponsenon}, {"Annuler", reponseannuler}};
        break;
    case boutonsreessayerannuler:
        liste = {{"&Réessayer", reponsereessayer}, {"Annuler", reponseannuler}};
        break;
    default:
        liste = {{"OK", reponseok}};
    }
    auto* bas = new QHBoxLayout;
    bas->addStretch();
    // Starts as the last button's answer, so closing the box without pressing a button returns it.
    int reponse = liste.back().reponse;
    for (const Bouton& b : liste) {
        auto* bouton = new QPushButton(QString::fromUtf8(b.texte));
        // Every button gets the width of "Réessayer", the widest label of the sets, plus two
        // margins, so the buttons of a row match.
        bouton->setMinimumWidth(m.horizontalAdvance(QStringLiteral("Réessayer")) + marge * 2);
        bouton->setAutoDefault(true);
        // Captures reponse and boite by reference; the lambda can only run while exec() runs,
        // inside this function.
        QObject::connect(bouton, &QPushButton::clicked, &boite, [&boite, &reponse, r = b.reponse] {
            reponse = r;
            boite.accept();
        });
        bas->addWidget(bouton);
        boite.boutons.emplace_back(bouton, b.reponse);
    }
    bas->addStretch();
    lignes->addLayout(bas);
    // A default rank beyond the buttons present falls back. On a Yes/No box, boutondefaut3 alone
    // gives the first button, and boutondefaut3 with boutondefaut2 gives the second.
    const size_t defaut = (style & boutondefaut3) && boite.boutons.size() > 2   ? 2
                          : (style & boutondefaut2) && boite.boutons.size() > 1 ? 1
                                                                                 : 0;
    boite.boutons[defaut].first->setDefault(true);
    boite.boutons[defaut].first->setFocus();
    // With two or more buttons, Escape presses the last one.
    if (boite.boutons.size() > 1) boite.echap = boite.boutons.back().first;
    // The box is fixed at its layout's size hint and cannot be resized.
    boite.layout()->setSizeConstraint(QLayout::SetFixedSize);
    // The window that had the keyboard gets it back when the box closes: without
    // a window manager nobody else gives it back.
    QPointer<QWidget> avant = QApplication::activeWindow();
    boite.show();
    boite.activateWindow();
    boite.exec();
    // QPointer reads as null if that window was destroyed while the box was open, and it is then
    // skipped.
    if (avant) avant->activateWindow();
    return reponse;
}

// The silent mode set by messagessansreponse; false until it is called.
bool& silence() {
    static bool s = false;
    return s;
}
} // namespace

int reponsepardefaut(int style) {
    // Rows are the button set codes 0 to 5, columns the default rank 0 to 2. Row 2, and codes 6
    // and 7 through the check below, answer OK, as the real box shows OK alone for them.
    static const int reponses[6][3] = {
        {reponseok, reponseok, reponseok},
        {reponseok, reponseannuler, reponseannuler},
        {reponseok, reponseok, reponseok},
        {reponseoui, reponsenon, reponseannuler},
        {reponseoui, reponsenon, reponsenon},
        {reponsereessayer, reponseannuler, reponseannuler},
    };
    const int jeu = style & 7;
    // boutondefaut3 is checked first, so with both bits the rank is 2. For example, boutonsouinon
    // | boutondefaut2 = 260 gives set 4, rank 1, and answers reponsenon.
    const int rang = (style & boutondefaut3) ? 2 : (style & boutondefaut2) ? 1 : 0;
    return jeu < 6 ? reponses[jeu][rang] : reponseok;
}

void messagessansreponse(bool oui) {
    silence() = oui;
}

int message(const std::string& texte, const std::string& titre, int style) {
    // An installed handler takes precedence over the silent mode, so tests still receive every box
    // while silence is set.
    if (gestionnaire()) return gestionnaire()(texte, titre, style);
    if (silence()) return reponsepardefaut(style);
    return boitemessage(texte, titre, style);
}

void remplacermessages(GestionnaireMessages g) {
    gestionnaire() = std::move(g);
}
