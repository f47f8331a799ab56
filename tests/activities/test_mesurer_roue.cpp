// The wheel, the paper clips and the rulers on the player at scale 1 and 2.5,
// from the shipped lessons: the wheel rolled one turn along its ruler (the
// distance read on the drawn pixels), the circumference and ratio questions
// with their tolerances, a ratio lesson played to its end, the clips and the
// segments with their help. Pauses instant, keys typed, pixels probed.
#include "activities/mesurer.h"
#include "activities/mesurerlogique.h"
#include "core/MDI1.h"
#include "core/etat.h"
#include "core/registre.h"
#include "engine/balisage.h"
#include "engine/feuille4.h"
#include "engine/joueur.h"
#include "engine/lecons.h"
#include "mesurer4.h"
#include "platform/fichiers.h"
#include "platform/texte.h"

#include <QApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QWidget>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

namespace {
constexpr Couleur turquoise = 0xC0C000;

struct Roue4 : Mesurer4 {
    // The first pixel from the left of a row that is not the screen's grey.
    int premier(Feuille4& f, double y) const {
        for (int x = 0; x < px(f, 4500); ++x)
            if (f.fenetre.pixel(x, px(f, y)) != grisclair) return x;
        return -1;
    }
    // The last such pixel left of 4500.
    int dernier(Feuille4& f, double y) const {
        for (int x = px(f, 4500) - 1; x >= 0; --x)
            if (f.fenetre.pixel(x, px(f, y)) != grisclair) return x;
        return -1;
    }
};

TEST_P(Roue4, LaRoueFaitUnTourEtAvanceDeSaCirconference) {
    Feuille4& f = ouvrir(182);
    Joueur& j = joueur();
    EXPECT_EQ(j.codelecon, 309);
    const int k = j.angle;
    const int c = circonferencedixiemes(k);
    EXPECT_EQ(j.reponseattendue, " " + dixiemes(c));
    EXPECT_TRUE(f.Commande1.visible());
    EXPECT_EQ(etat.typeactivite, 5);
    // The wheel's left edge, on the row of its centre, before and after: its
    // centre starts over the ruler's zero at 660, its bottom on the ruler.
    // (Its right edge, where the pictures keep all of its outline.)
    const int y = 1756 - 15 * k, gauche = 660 - 15 * k;
    EXPECT_NEAR(premier(f, y), px(f, gauche), 3);
    const int avant = dernier(f, y);
    EXPECT_NEAR(avant, px(f, 660 + 15 * k), 3);
    f.Commande1_clic();
    const int apres = dernier(f, y);
    EXPECT_NEAR(apres - avant, px(f, gauche + 45.0 * c) - px(f, gauche), 1)
        << "one circumference at 450 twips a centimetre";
    // The strips used for the two pictures are back to their size.
    EXPECT_DOUBLE_EQ(f.Bande1[11]->largeur(), 4500);
    EXPECT_DOUBLE_EQ(f.Bande2[11]->hauteur(), 300);
    // The question, with its definition on a first lesson: the answer line.
    EXPECT_EQ(etat.etatactivite, 9);
    EXPECT_EQ(j.phase, 9);
    EXPECT_EQ(j.pointsitem, 35);
    EXPECT_EQ(j.pointsmax, 35);
    EXPECT_FLOAT_EQ(j.tolerance, 0.19999f);
    EXPECT_EQ(j.unite, "cm");
    EXPECT_GT(compter(f, 700, 3000, 4000, 3500, rouge), 100);
    // Within 0,19 of the circumference is right.
    taper(f, dixiemes(c + 1) + "\r");
    EXPECT_EQ(etat.progression, 35);
}

// A first wrong circumference (69 for 6,9) brings a hint on the comma, at the
// cost of a hint; only a second one shows the answer to copy.
TEST_P(Roue4, UnePremiereCirconferenceFausseAmeneUnConseil) {
    Feuille4& f = ouvrir(182);
    Joueur& j = joueur();
    const int c = circonferencedixiemes(j.angle);
    f.Commande1_clic();
    ASSERT_EQ(j.phase, 9);
    taper(f, std::to_string(c) + "\r"); // the comma forgotten
    EXPECT_EQ(j.pointsitem, 10);
    EXPECT_EQ(etat.typeaide, 1); // a hint, not the answer
    EXPECT_NE(j.textesetapes[1].find("virgule"), std::string::npos);
    EXPECT_EQ(etat.progression, 0);
    EXPECT_EQ(j.phase, 9);
    EXPECT_TRUE(rangeevide(etat.lignestexte[0]));
    taper(f, std::to_string(c) + "\r");
    EXPECT_EQ(etat.typeaide, 2); // "Écris : ..."
    EXPECT_EQ(etat.chaines[1], dixiemes(c));
    taper(f, dixiemes(c) + "\r");
    EXPECT_FALSE(j.attendumontre); // the next item
}

TEST(Roue, LeConseilRepondACeQuiEstTape) {
    const struct {
        const char* tape;
        const char* attendu;
        bool virgule;
    } cas[] = {{"69", "6,9", true},
               {"70", "6,9", true},
               {"50", "5,0", true},
               {"12", "6,9", false},
               {"6,2", "6,9", false}};
    for (const auto& k : cas)
        EXPECT_EQ(conseilroue(k.tape, k.attendu).find("virgule") != std::string::npos, k.virgule)
            << k.tape;
}

TEST_P(Roue4, UneLeconDuRapportJusquACentPuisPi) {
    Feuille4& f = ouvrir(183);
    Joueur& j = joueur();
    EXPECT_EQ(j.codelecon, 310);
    for (int item = 0; item < 3; ++item) {
        ASSERT_TRUE(f.Commande1.visible()) << item;
        f.Commande1_clic();
        const std::string c = dixiemes(circonferencedixiemes(j.angle));
        const std::string d = diametre(j.angle);
        EXPECT_EQ(j.operationsetapes[1], c + "/" + d + "=");
        EXPECT_EQ(j.textesetapes[1], cp1252("Divise la mesure de la circonférence ( " + c +
                                            " )&par la mesure du diamètre ( " + d + " )."));
        EXPECT_EQ(j.typecalcul, 3);
        EXPECT_FLOAT_EQ(j.tolerance, 0.029f);
        EXPECT_EQ(j.phase, 0) << "the calculation pad";
        const double q = std::stod(c.substr(0, c.find(',')) + "." + c.substr(c.find(',') + 1)) /
                         std::stod(d.substr(0, 1) + "." + d.substr(2));
        EXPECT_NEAR(std::stod(attendu().replace(attendu().find(','), 1, ".")), q, 0.0005);
        cliquer(f, 7190, 4420);
        ASSERT_EQ(j.phase, 9);
        taper(f, attendu() + "\r");
    }
    EXPECT_EQ(etat.progression, 100);
    EXPECT_EQ(etat.typeactivite, 6);
    EXPECT_TRUE(f.Commande1.visible());
    // The last right answer drew the closing texts, then pi in the gap and
    // "pi ~ 3,14" below.
    EXPECT_GT(compter(f, 1200, 4650, 8000, 4880, rouge), 200);
    EXPECT_GT(compter(f, 1200, 4900, 8000, 5150, rouge), 200);
    EXPECT_GT(compter(f, 4300, 5315, 4500, 5560, rouge) + compter(f, 4300, 5315, 4500, 5560, noir),
              0);
    f.Commande1_clic();
    EXPECT_EQ(etat.leconsterminees, 1);
    EXPECT_EQ(etat.typeactivite, 0);
}

TEST_P(Roue4, LeRapportEnBrefResteEnGrosCaracteresJusquALItemSuivant) {
    Feuille4& f = ouvrir(184);
    Joueur& j = joueur();
    EXPECT_EQ(j.codelecon, 311);
    f.Commande1_clic();
    EXPECT_DOUBLE_EQ(f.fenetre.police().taille, 13 * e);
    EXPECT_FLOAT_EQ(j.tolerance, 0.19f);
    cliquer(f, 7190, 4420);
    EXPECT_DOUBLE_EQ(f.fenetre.police().taille, 13 * e);
    taper(f, attendu() + "\r");
    EXPECT_EQ(etat.progression, 35);
    EXPECT_DOUBLE_EQ(f.fenetre.police().taille, 10 * e);
}

TEST_P(Roue4, LesTrombonesSurLeCarton) {
    Feuille4& f = ouvrir(136);
    Joueur& j = joueur();
    EXPECT_EQ(j.codelecon, 312);
    const int n = j.angle;
    EXPECT_EQ(j.reponseattendue, std::to_string(n));
    EXPECT_EQ(j.unite, "trombones");
    EXPECT_EQ(etat.etatactivite, 7);
    EXPECT_EQ(j.pointsitem, 20);
    EXPECT_EQ(j.phase, 9);
    // The card, no longer than 4500, empty.
    int fin = 120;
    while (fin < 4700 && f.fenetre.pixel(px(f, fin + 15), px(f, 1600)) == turquoise)
        fin += 15;
    EXPECT_LE(fin, 4620);
    EXPECT_GT(fin, 120 + 3 * 465 - 30);
    const int vide = compter(f, 130, 1600, fin - 15, 1980, turquoise);
    // A wrong count: the clips are laid along the card.
    taper(f, std::to_string(n == 3 ? 4 : 3) + "\r");
    EXPECT_EQ(j.etape, 99);
    EXPECT_LT(compter(f, 130, 1600, fin - 15, 1980, turquoise), vide * 8 / 10);
    EXPECT_EQ(etat.chaines[5], cp1252("placés sur le carton."));
    taper(f, std::to_string(n) + "\r");
    EXPECT_GT(etat.progression, 0);
}

// The ruler ends on a numbered centimetre: no ticks past the last number.
TEST(Roue, LaRegleFinitSurUnCentimetreNumerote) {
    struct Cas {
        int x0, fin;
        size_t traits;
        int dernier;
    };
    for (const Cas& c : {Cas{660, 4275, 81, 8}, Cas{450, 4275, 81, 8}, Cas{120, 4275, 91, 9},
                         Cas{660, 1100, 1, 0}}) {
        const std::vector<Graduation> g = graduations(c.x0, c.fin);
        ASSERT_EQ(g.size(), c.traits) << c.x0;
        EXPECT_EQ(g.front().x, c.x0);
        EXPECT_EQ(g.back().centimetres, c.dernier) << c.x0;
        EXPECT_EQ(g.back().longueur, 160);
        EXPECT_LE(g.back().x, c.fin);
        for (size_t n = 0; n < g.size(); ++n) {
            EXPECT_EQ(g[n].x, c.x0 + 45 * static_cast<int>(n));
            EXPECT_EQ(g[n].longueur, n % 10 == 0 ? 160 : n % 5 == 0 ? 110 : 80);
            EXPECT_EQ(g[n].centimetres, n % 10 == 0 ? static_cast<int>(n) / 10 : -1);
        }
    }
}

// From one wheel to the next the ruler stays put: its top edge at 1772 and
// its zero at 660, under the centre of every wheel standing on it.
TEST_P(Roue4, ChaqueRoueSurLaMemeRegle) {
    std::vector<int> tailles;
    for (unsigned graine : {3u, 4u, 5u, 6u, 7u, 8u}) {
        Feuille4& f = ouvrir(182, graine);
        const int k = joueur().angle;
        tailles.push_back(k);
        int haut = -1;
        for (int y = 1000; y < 2500 && haut < 0; y += 5)
            if (f.fenetre.pixel(px(f, 3020), px(f, y)) == bleufonce) haut = y; // between ticks
        EXPECT_NEAR(haut, 1772, 10) << k;
        // The zero's tick, white down from the edge, under the wheel's centre.
        EXPECT_EQ(f.fenetre.pixel(px(f, 660), px(f, 1772 + 100)), blanc) << k;
        EXPECT_NE(f.fenetre.pixel(px(f, 660), px(f, 1756 - 30)), grisclair) << k;
        fermerecran("Feuille4");
    }
    std::sort(tailles.begin(), tailles.end());
    EXPECT_GT(std::unique(tailles.begin(), tailles.end()) - tailles.begin(), 1);
}

// Clips of another size than the item before are said, in red above the
// question; the first item and clips of the same size say nothing.
TEST_P(Roue4, DesTrombonesDUneAutreTailleSontAnnonces) {
    Feuille4& f = ouvrir(136);
    Joueur& j = joueur();
    int avant = 0, annonces = 0;
    for (int item = 1; item <= 4 && etat.progression < 100; ++item) {
        SCOPED_TRACE(item);
        ASSERT_EQ(j.codelecon, 312);
        int fin = 120;
        while (fin < 4700 && f.fenetre.pixel(px(f, fin + 15), px(f, 1600)) == turquoise)
            fin += 15;
        const int largeur = (fin + 15 - 120) / j.angle;
        const int rouges = compter(f, 120, 500, 4500, 800, rouge);
        if (avant == 0 || std::abs(largeur - avant) < 30) {
            EXPECT_EQ(rouges, 0) << largeur << " after " << avant;
        } else {
            EXPECT_GT(rouges, 50) << largeur << " after " << avant;
            // On one line, clear of the thermometer's tube.
            EXPECT_EQ(compter(f, 4650, 450, 4800, 800, rouge), 0);
            ++annonces;
        }
        avant = largeur;
        taper(f, std::to_string(j.angle) + "\r");
        if (f.Commande1.visible()) f.Commande1_clic();
    }
    EXPECT_GT(annonces, 0);
}

TEST_P(Roue4, LeSegmentEnCentimetresPoseSurLaRegle) {
    Feuille4& f = ouvrir(137);
    Joueur& j = joueur();
    EXPECT_EQ(j.codelecon, 313);
    const int c = j.angle;
    EXPECT_EQ(j.reponseattendue, std::to_string(c));
    EXPECT_EQ(j.unite, "cm");
    // 350 a centimetre, centred on 2300, at y 3700.
    EXPECT_GT(compter(f, 2300 - 175 * c + 30, 3700, 2300 + 175 * c - 30, 3715, rouge),
              px(f, 350 * c - 60) - 2);
    EXPECT_EQ(compter(f, 2300 + 175 * c + 30, 3690, 2300 + 175 * c + 300, 3720, rouge), 0);
    EXPECT_EQ(compter(f, 600, 930, 600 + 350 * c, 945, rouge), 0);
    taper(f, std::to_string(c + 1) + "\r");
    EXPECT_EQ(j.etape, 99);
    // The help lays it on the ruler, from its zero.
    EXPECT_GT(compter(f, 630, 930, 600 + 350 * c - 30, 945, rouge), px(f, 350 * c - 60) - 2);
}

TEST_P(Roue4, LeSegmentEnMillimetres) {
    Feuille4& f = ouvrir(138);
    Joueur& j = joueur();
    EXPECT_EQ(j.codelecon, 314);
    const int m = j.angle;
    EXPECT_GE(m, 21);
    EXPECT_LE(m, 80);
    EXPECT_EQ(j.unite, "mm");
    // 45 a millimetre from the ruler's zero at 450; white ticks below it.
    EXPECT_GT(compter(f, 480, 1120, 450 + 45 * m - 30, 1135, rouge), px(f, 45 * m - 60) - 2);
    EXPECT_EQ(compter(f, 450 + 45 * m + 30, 1110, 450 + 45 * m + 300, 1135, rouge), 0);
    EXPECT_GT(compter(f, 450, 1201, 4275, 1281, blanc), 60);
    taper(f, std::to_string(m) + "\r");
    EXPECT_EQ(etat.progression, 20);
}

INSTANTIATE_TEST_SUITE_P(Echelles, Roue4, ::testing::Values(1.0, 2.5));
} // namespace
