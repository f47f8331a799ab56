// Stacks of cubes on the player at scale 1 and 2.5: the stack drawn through its
// mask over any ground with only the ground's and the cube's colours, the back
// cubes hidden by the front ones, the expected answer and unit, and the help
// layer by layer when the pupil answers wrongly. Judged by the player's state,
// the help's texts and pixels of the screen.
#include "activities/volume.h"
#include "activities/volumelogique.h"
#include "core/MDI1.h"
#include "core/etat.h"
#include "core/registre.h"
#include "engine/activites.h"
#include "engine/feuille4.h"
#include "engine/joueur.h"
#include "joueur4.h"
#include "outils.h"
#include "platform/ecran.h"
#include "platform/fichiers.h"
#include "platform/hasard.h"
#include "platform/temps.h"
#include "platform/texte.h"

#include <QApplication>
#include <QKeyEvent>
#include <QWidget>
#include <gtest/gtest.h>

#include <set>

namespace {

// The colours of picture 1007 (&H00BBGGRR).
const std::set<Couleur> couleurscube = {0x000000, 0x8CE3FF, 0x1874B8, 0x30A8F0};
constexpr Couleur raie1 = 0x00FF00, raie2 = 0xFF00FF;

// 14 cubes: a bottom layer of 9 (a 3 x 3 square), 4 above at the back, 1 on top.
const std::string pile14 = "11100&11100&11100&0000000000"
                           "11000&11000&000000000000000"
                           "1";

struct Volume4 : Joueur4 {
    void SetUp() override {
        Joueur4::SetUp();
        etat.dossierlogiciel = std::string(QUADRIVEL_DATA) + separateur;
    }

    // The player on a lesson whose four items are this stack.
    Feuille4& ouvrir(const std::string& description, const std::string& reponse,
                     const std::string& operation = "14") {
        for (size_t i = 1; i <= 4; ++i) {
            etat.enonce[1][i] = cp1252("Combien de cubes a-t-on empilés ?");
            etat.demarches[1][i] = description;
            etat.operations[1][i] = operation;
            etat.reponses[i] = reponse;
        }
        etat.leconcourante = 1;
        etat.filelecons = "001";
        ouvrirdansprincipale("Feuille4");
        return *static_cast<Feuille4*>(ecran("Feuille4"));
    }
    static void taper(Feuille4& f, const std::string& texte) {
        for (char c : texte) {
            const int cle = c == '\r' ? Qt::Key_Return : Qt::Key_0 + (c - '0');
            QKeyEvent k(QEvent::KeyPress, cle, Qt::NoModifier, QString(QChar(c)));
            QApplication::sendEvent(f.fenetre.interieur(), &k);
        }
    }
    // The stack's area in pixels: the cubes' places at scale 1 and a cube beyond.
    QRect zone(Feuille4& f) const {
        const double k = 15 * e / f.fenetre.twips();
        return QRect(static_cast<int>(380 * k), static_cast<int>(0 * k), static_cast<int>(260 * k),
                     static_cast<int>(300 * k));
    }
    // Vertical stripes of two colours, 3 pixels wide, over the stack's area.
    void rayer(Feuille4& f) {
        const QRect z = zone(f);
        const double t = f.fenetre.twips();
        for (int x = z.left(); x <= z.right(); x += 3)
            f.fenetre.boitepleine(x * t, z.top() * t, (x + 2) * t, z.bottom() * t,
                                  (x / 3) % 2 ? raie1 : raie2);
    }
    // The stack of this description drawn again over the stripes.
    void redessiner(Feuille4& f, const std::string& description) {
        rayer(f);
        etat.demarches[1][static_cast<size_t>(etat.itemcourant)] = description;
        activitevolume();
    }
};

TEST_P(Volume4, ReponseUniteEtDescriptionNormalisee) {
    ouvrir(pile14, "50]10 cm\xB3", "99");
    Joueur& j = joueur();
    EXPECT_EQ(etat.etatactivite, 7);
    // The count of drawn cubes, whatever the operations say.
    EXPECT_EQ(j.reponseattendue, "14");
    EXPECT_EQ(j.unite, "cm\xB3");
    const std::string& d = etat.demarches[1][static_cast<size_t>(etat.itemcourant)];
    EXPECT_EQ(d, normaliservolume(pile14));
    EXPECT_EQ(d.size(), 125u);
    EXPECT_EQ(couchevolume(), 0);
}

TEST_P(Volume4, CellulesAutresQueZeroDessineesEtComptees) {
    Feuille4& f = ouvrir("1x2", "50]10");
    EXPECT_EQ(joueur().reponseattendue, "3");
    const std::string d = etat.demarches[1][static_cast<size_t>(etat.itemcourant)];
    redessiner(f, d);
    EXPECT_EQ(joueur().reponseattendue, "3");
    // The third cube (c 2) stands where the ground was: its front face is orange.
    const double k = 15 * e / f.fenetre.twips();
    EXPECT_EQ(
        f.fenetre.pixel(static_cast<int>((410 + 96 + 16) * k), static_cast<int>((170 + 30) * k)),
        0x30A8F0u);
}

TEST_P(Volume4, SeulementLesCouleursDuFondEtDuCube) {
    Feuille4& f = ouvrir(pile14, "50]10");
    redessiner(f, normaliservolume(pile14));
    const QRect z = zone(f);
    std::set<Couleur> vues;
    int etrangers = 0;
    for (int y = z.top(); y < z.bottom(); ++y)
        for (int x = z.left(); x < z.right(); ++x) {
            const Couleur c = f.fenetre.pixel(x, y);
            if (c == raie1 || c == raie2) continue;
            vues.insert(c);
            if (!couleurscube.count(c)) ++etrangers;
        }
    EXPECT_EQ(etrangers, 0);
    EXPECT_EQ(vues, couleurscube);
}

// Dice are drawn with their dots; crates and cubes are plain cubes. The
// front cube's face (c 0, r 1) holds black dots only when they are dice.
TEST_P(Volume4, LesDesOntLeursPoints) {
    for (const char* reponse : {"50]10 dés", "50]10 caisses"}) {
        SCOPED_TRACE(reponse);
        Feuille4& f = ouvrir("00000&10000", cp1252(reponse));
        const double k = 15 * e / f.fenetre.twips();
        const int x = static_cast<int>((410 - 14 + 32) * k), y = static_cast<int>((170 + 11) * k);
        int points = 0;
        for (int py = y + static_cast<int>(14 * k); py < y + static_cast<int>(44 * k); ++py)
            for (int px = x + static_cast<int>(3 * k); px < x + static_cast<int>(29 * k); ++px)
                points += f.fenetre.pixel(px, py) == noir;
        if (std::string(reponse).find("caisses") != std::string::npos)
            EXPECT_EQ(points, 0);
        else
            EXPECT_GT(points, static_cast<int>(3 * 9 * k * k));
        fermerecran("Feuille4");
    }
}

TEST_P(Volume4, LesCubesDuFondCachesParCeuxDeDevant) {
    Feuille4& f = ouvrir("1", "50]10");
    const QRect z = zone(f);
    auto image = [&] {
        std::vector<Couleur> v;
        for (int y = z.top(); y < z.bottom(); ++y)
            for (int x = z.left(); x < z.right(); ++x)
                v.push_back(f.fenetre.pixel(x, y));
        return v;
    };
    // The front cube alone, then behind it a cube of the row behind and one to its left.
    redessiner(f, normaliservolume("00000&01000"));
    const std::vector<Couleur> seul = image();
    redessiner(f, normaliservolume("01000&11000"));
    const std::vector<Couleur> pile = image();
    size_t cube = 0, changes = 0;
    for (size_t i = 0; i < seul.size(); ++i) {
        const bool fond = seul[i] == raie1 || seul[i] == raie2;
        if (!fond) {
            ++cube;
            EXPECT_EQ(pile[i], seul[i]) << i;
        } else if (pile[i] != seul[i]) {
            ++changes;
        }
    }
    EXPECT_GT(cube, 0u);
    EXPECT_GT(changes, 0u); // the cubes behind show around the front one
}

TEST_P(Volume4, AideCoucheParCoucheApresLesReponsesFausses) {
    // 9 below, 5 above (one written "2": drawn and counted, not in the help).
    Feuille4& f = ouvrir("111001110011100&0000000000&12000111", "50]10 cm\xB3", "99");
    Joueur& j = joueur();
    EXPECT_EQ(j.reponseattendue, "14");
    const double t = f.fenetre.twips();
    auto rouges = [&](int k) {
        int n = 0;
        const int y = static_cast<int>((4020 - 540 * k) * e / t);
        const int h = static_cast<int>(400 * e / t);
        for (int py = y; py < y + h; ++py)
            for (int px = static_cast<int>(5000 * e / t); px < static_cast<int>(5760 * e / t); ++px)
                n += f.fenetre.pixel(px, py) == rouge;
        return n;
    };
    EXPECT_EQ(rouges(1), 0);
    taper(f, "3\r");
    EXPECT_EQ(j.textesetapes[1], cp1252("La[première]couche&contient 9 cm³."));
    EXPECT_EQ(etat.chaines[5], cp1252("contient 9 cm³."));
    // The help window at the left, clear of the stack.
    EXPECT_EQ(etat.aideaffichee, 2);
    auto* aide = dynamic_cast<Dessin*>(j.aide);
    ASSERT_NE(aide, nullptr);
    EXPECT_TRUE(aide->visible());
    EXPECT_EQ(aide->gauche(), 70);
    EXPECT_EQ(aide->haut(), 3120);
    EXPECT_EQ(couchevolume(), 1);
    EXPECT_GT(rouges(1), 0);
    taper(f, "3\r");
    EXPECT_EQ(j.textesetapes[1], cp1252("La[deuxième]couche&contient 4 cm³."));
    EXPECT_GT(rouges(2), 0);
    taper(f, "3\r");
    EXPECT_EQ(j.textesetapes[1], cp1252("Additionne les cubes&de[toutes]les couches."));
    EXPECT_TRUE(j.textesetapes[2].empty());
    EXPECT_EQ(rouges(3), 0);
    // The right answer: the item is done and the next one starts with its counter at 0.
    const size_t item = static_cast<size_t>(etat.itemcourant);
    taper(f, "14\r");
    EXPECT_GT(etat.resultatsitems[item], 0);
    EXPECT_NE(static_cast<size_t>(etat.itemcourant), item);
    EXPECT_EQ(couchevolume(), 0);
}

TEST_P(Volume4, DeuxiemeCoucheVideDemandeDAdditionner) {
    // Two cubes below, none on the second layer, one on the third.
    Feuille4& f = ouvrir("11&&&" + std::string(48, '0') + "1", "50]10");
    Joueur& j = joueur();
    EXPECT_EQ(j.reponseattendue, "3");
    taper(f, "9\r");
    EXPECT_EQ(j.textesetapes[1], cp1252("La[première]couche&contient 2 cubes."));
    taper(f, "9\r");
    EXPECT_EQ(j.textesetapes[1], cp1252("Additionne les cubes&de[toutes]les couches."));
}

INSTANTIATE_TEST_SUITE_P(Echelles, Volume4, ::testing::Values(1.0, 2.5));
} // namespace
