// The player as the pupil sees it at scale 1 and 2.5, on lesson 1 of our
// scenario lesson file: what "Continuer" waiting lets through, and what is
// left on the screen where the pad's buttons were erased.
#include "core/MDI1.h"
#include "core/etat.h"
#include "core/registre.h"
#include "engine/feuille4.h"
#include "engine/joueur.h"
#include "engine/lecons.h"
#include "outils.h"
#include "platform/ecran.h"
#include "platform/evenements.h"
#include "platform/fichiers.h"
#include "platform/hasard.h"
#include "platform/temps.h"
#include "platform/texte.h"

#include <QApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QWidget>
#include <gtest/gtest.h>
#include <vector>

namespace {
class Figurant : public Ecran {};

struct ParcoursJoueur : ::testing::TestWithParam<double> {
    DossierTemporaire dossier;
    MessagesEnregistres messages;

    void SetUp() override {
        // 640 x 480 gives scale 1, 1600 x 1200 scale 2.5.
        const double e = GetParam();
        simulerecran({static_cast<int>(640 * e), static_cast<int>(480 * e), 15});
        pausesinstantanees(true);
        fixerhasard(3);
        etat = Etat{};
        creerfenetreprincipale();
        initialiseretat();
        viderregistre();
        enregistrerecran("Feuille4", [] { return std::make_unique<Feuille4>(); });
        enregistrerecran("Feuille1", [] { return std::make_unique<Figurant>(); });
        dossier.ecrire("F1-8.qdr", donneestest(std::string("scenarios") + separateur + "F1-8.qdr"));
    }
    void TearDown() override { nettoyerprogramme(); }

    Feuille4& lecon1() {
        EXPECT_FLOAT_EQ(etat.echelle, static_cast<float>(GetParam()));
        etat.filelecons = "001";
        etat.positionfile = 0;
        etat.leconcourante = 1;
        EXPECT_TRUE(lirelecon(1));
        ouvrirdansprincipale("Feuille4");
        return *static_cast<Feuille4*>(ecran("Feuille4"));
    }
    static void taper(Feuille4& f, int touche, const QString& texte = {}) {
        QKeyEvent k(QEvent::KeyPress, touche, Qt::NoModifier, texte);
        QApplication::sendEvent(f.fenetre.interieur(), &k);
    }
    static void touches(Feuille4& f, const std::string& texte) {
        for (char c : texte)
            taper(f, c == '\r' ? Qt::Key_Return : Qt::Key_A + (c >= 'a' && c <= 'z' ? c - 'a' : 0),
                  QString(QChar(c)));
    }
    static void cliquer(Feuille4& f, double x, double y) {
        const double e = etat.echelle / f.fenetre.twips();
        QPointF p(x * e, y * e);
        QMouseEvent m(QEvent::MouseButtonPress, p, p, Qt::LeftButton, Qt::LeftButton,
                      Qt::NoModifier);
        QApplication::sendEvent(f.fenetre.interieur(), &m);
    }
    static std::vector<Couleur> image(Feuille4& f) {
        std::vector<Couleur> v;
        for (int y = 0; y < f.fenetre.hauteurpixels(); ++y)
            for (int x = 0; x < f.fenetre.largeurpixels(); ++x)
                v.push_back(f.fenetre.pixel(x, y));
        return v;
    }
    // Pixels other than c in a box of the player (design units, the box's
    // edges excluded).
    static int autres(Feuille4& f, double x1, double y1, double x2, double y2, Couleur c) {
        const double e = etat.echelle / f.fenetre.twips();
        int n = 0;
        for (int y = static_cast<int>(y1 * e) + 1; y < static_cast<int>(y2 * e); ++y)
            for (int x = static_cast<int>(x1 * e) + 1; x < static_cast<int>(x2 * e); ++x)
                n += f.fenetre.pixel(x, y) != c;
        return n;
    }
};

// The answer shown after the worked solution: the pupil's keys, arrows and
// clicks on the pad change nothing and bring no cursor back; Enter goes on.
TEST_P(ParcoursJoueur, QuandContinuerAttendLesTouchesNeChangentRien) {
    Feuille4& f = lecon1();
    Joueur& j = joueur();
    cliquer(f, 7190, 4420); // "Fin de tous les calculs"
    ASSERT_EQ(j.phase, 9);
    touches(f, "30\r");
    ASSERT_EQ(j.etape, 99);
    touches(f, "6*4\r");
    ASSERT_EQ(j.etape, -99);
    ASSERT_TRUE(f.Commande1.visible());
    EXPECT_FALSE(f.Shape2.visible());
    const std::vector<Couleur> avant = image(f);
    const std::string haut = etat.lignestexte[0], bas = etat.lignestexte[1];

    touches(f, "5+7=");
    taper(f, Qt::Key_Backspace, "\b");
    for (int k : {Qt::Key_Left, Qt::Key_Down, Qt::Key_Right, Qt::Key_Up, Qt::Key_Delete})
        taper(f, k);
    cliquer(f, 6200, 6090); // where "Vérifier ma réponse" stood
    cliquer(f, 7190, 4060); // "Fin de cette opération"
    cliquer(f, 7190, 4420); // "Fin de tous les calculs"
    cliquer(f, 8900, 4900); // the keypad
    traiterevenements();

    EXPECT_EQ(etat.lignestexte[0], haut);
    EXPECT_EQ(etat.lignestexte[1], bas);
    EXPECT_FALSE(f.Shape2.visible());
    EXPECT_FALSE(f.Timer1.actif());
    EXPECT_TRUE(image(f) == avant) << "the screen changed";
    EXPECT_EQ(etat.itemcourant, 1);
    EXPECT_TRUE(f.Commande1.visible());
    EXPECT_TRUE(messages.vus.empty());

    // Enter presses "Continuer": item 2, its pad and its cursor.
    touches(f, "\r");
    EXPECT_EQ(etat.itemcourant, 2);
    EXPECT_FALSE(f.Commande1.visible());
    EXPECT_TRUE(f.Shape2.visible());
    touches(f, "8");
    EXPECT_EQ(etat.lignestexte[0].substr(0, 1), "8");
}

// "Fin de tous les calculs" erases the pad's two buttons: nothing of them, not
// even a line of their light edge, is left under the pad.
TEST_P(ParcoursJoueur, LesBoutonsDuCahierSEffacentSansLaisserDeTrait) {
    Feuille4& f = lecon1();
    // Both buttons are drawn, their light edges as thick as the player's
    // lines and within the button.
    EXPECT_GT(autres(f, 5900, 3870, 8450, 4600, grisclair), 1000);
    const int x = f.fenetre.pixels(6500), y = f.fenetre.pixels(3910), trait = epaisseurjoueur();
    EXPECT_EQ(trait, GetParam() > 1 ? 2 : 1);
    EXPECT_EQ(f.fenetre.pixel(x, y - 1), grisclair);
    for (int k = 0; k < trait; ++k)
        EXPECT_EQ(f.fenetre.pixel(x, y + k), blanc) << k;
    EXPECT_EQ(f.fenetre.pixel(x, y + trait), grisbouton);
    const int g = f.fenetre.pixels(5950), h = f.fenetre.pixels(4000);
    EXPECT_EQ(f.fenetre.pixel(g - 1, h), grisclair);
    for (int k = 0; k < trait; ++k)
        EXPECT_EQ(f.fenetre.pixel(g + k, h), blanc) << k;
    EXPECT_EQ(f.fenetre.pixel(g + trait, h), grisbouton);
    cliquer(f, 7190, 4420);
    ASSERT_EQ(joueur().phase, 9);
    // From under the pad's frame down to the rule above the messages.
    EXPECT_EQ(autres(f, 5900, 3870, 8450, 4600, grisclair), 0);
    // The frame itself is whole.
    EXPECT_EQ(f.fenetre.pixel(f.fenetre.pixels(7000), f.fenetre.pixels(3850)), bleufonce);
}

INSTANTIATE_TEST_SUITE_P(Echelles, ParcoursJoueur, ::testing::Values(1.0, 2.5));
} // namespace
