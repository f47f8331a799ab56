// Guided perimeter items on the player at scale 1 and 2.5, from the shipped
// lessons: the roads, the pools with their rolling ball, definition and
// square, the gardens with their sliding labels and guided steps. Played with
// real keys and clicks, pauses instant, judged by the player's variables, the
// thermometer and pixels of the screen.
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
#include "platform/temps.h"
#include "platform/texte.h"

#include <QApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QWidget>
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <sstream>
#include <string>
#include <vector>

namespace {
TEST_P(Mesurer4, LesCinqRoutesEntreLesDeuxMaisons) {
    Feuille4& f = ouvrir(135);
    Joueur& j = joueur();
    EXPECT_EQ(j.codelecon, 301);
    EXPECT_EQ(j.etape, 1);
    EXPECT_EQ(j.unite, "km");
    const std::vector<int> km = nombres(j.operationsetapes[1]);
    ASSERT_EQ(km.size(), 5u);
    int total = 0;
    for (int k : km)
        total += k;
    EXPECT_EQ(j.reponseattendue, " " + std::to_string(total));
    EXPECT_EQ(j.operationsetapes[0], j.operationsetapes[1]);
    EXPECT_EQ(etat.operations[1][0], j.operationsetapes[1]);
    // Road 1 is a black bar from (1125, 1120), its length 360 per km.
    const int y = 1120 + 48;
    EXPECT_GT(compter(f, 1140, y, 1125 + 360 * km[0] - 15, y + 15, noir), 0);
    EXPECT_EQ(compter(f, 1125 + 360 * km[0] + 120, y, 1125 + 360 * km[0] + 200, y + 15, noir), 0);
    // The calculation pad is open; a right answer brings the item's worth.
    EXPECT_EQ(j.phase, 0);
    lignereponse(f);
    taper(f, std::to_string(total) + "\r");
    EXPECT_EQ(etat.progression, 50);
}

TEST_P(Mesurer4, UnePiscineOuRouleUnBallonRepondueJuste) {
    Feuille4& f = ouvrir(175);
    Joueur& j = joueur();
    EXPECT_EQ(j.codelecon, 302);
    const std::vector<int> c = nombres(j.operationsetapes[1]);
    ASSERT_EQ(c.size(), 4u);
    const int w = c[0], l = c[1];
    EXPECT_EQ(c[2], w);
    EXPECT_EQ(c[3], l);
    EXPECT_EQ(j.reponseattendue, " " + std::to_string(2 * (w + l)));
    EXPECT_EQ(j.unite, cp1252("mètres"));
    EXPECT_EQ(j.angle, l) << "the length is remembered";
    // The ball rests at the end of its round, by the pool's left side.
    const int gauche = 2400 - 180 * w, haut = 2560 - 160 * l;
    EXPECT_GT(autres(f, gauche - 360, haut - 150, gauche - 30, haut + 180), 100);
    // Nothing of the ball is left at its start, above the pool's left corner.
    EXPECT_EQ(autres(f, gauche - 20, haut - 330, gauche + 150, haut - 20), 0);
    // The pool's border and the questions.
    EXPECT_GT(compter(f, gauche, haut, gauche + 100, haut + 100, 0x404080), 0);
    EXPECT_GT(compter(f, 120, 50, 3000, 560, noir), 100);
    lignereponse(f);
    taper(f, attendu() + "\r");
    EXPECT_EQ(etat.progression, 50);
    // The next item: another length.
    EXPECT_EQ(j.etape, 1);
    EXPECT_NE(nombres(j.operationsetapes[1])[1], l);
    EXPECT_EQ(j.angleprecedent, l);
}

// While the ball rolls round the pool, the side labels it passes stay
// written over it: every pixel of their letters stays black at every frame.
TEST_P(Mesurer4, LeBallonQuiRouleLaisseLesMesuresLisibles) {
    struct Boite {
        int x, y;
    };
    std::vector<std::vector<std::pair<int, int>>> lettres; // black pixels of each label
    int images = 0, cachees = 0;
    temoinpause([&] {
        Joueur& j = joueur();
        if (!j.feuille || j.codelecon != 302) return;
        const std::vector<int> c = nombres(j.operationsetapes[1]);
        if (c.size() != 4) return;
        const int w = c[0], l = c[1];
        const int gauche = 2400 - 180 * w, haut = 2560 - 160 * l;
        const Boite boites[] = {{gauche - 420, 2400},
                                {gauche + 360 * w + 50, 2400},
                                {2175, haut - 256},
                                {2175, haut + 320 * l}};
        Surface& f = *j.feuille;
        const double t = f.twips();
        auto p = [&](double d) { return static_cast<int>(std::lround(d * e / t)); };
        if (lettres.empty()) {
            // The first pause comes before the ball's first frame.
            for (const Boite& b : boites) {
                lettres.emplace_back();
                for (int y = p(b.y); y < p(b.y + 250); ++y)
                    for (int x = p(b.x); x < p(b.x + 450); ++x)
                        if (f.pixel(x, y) == noir) lettres.back().emplace_back(x, y);
            }
            return;
        }
        ++images;
        for (const auto& l : lettres)
            for (const auto& [x, y] : l)
                cachees += f.pixel(x, y) != noir;
    });
    ouvrir(175);
    temoinpause({});
    EXPECT_EQ(joueur().codelecon, 302);
    ASSERT_EQ(lettres.size(), 4u);
    for (const auto& l : lettres)
        EXPECT_GT(l.size(), 10u);
    EXPECT_GT(images, 50);
    EXPECT_EQ(cachees, 0);
}

TEST_P(Mesurer4, LaDefinitionDuPerimetreAttendContinuer) {
    Feuille4& f = ouvrir(176);
    Joueur& j = joueur();
    EXPECT_EQ(j.codelecon, 303);
    EXPECT_TRUE(f.Commande1.visible());
    EXPECT_EQ(etat.typeactivite, 4);
    // Two red lines of definition in the message zone; the pad is not open yet.
    EXPECT_GT(compter(f, 1200, 4650, 8000, 4900, rouge), 100);
    EXPECT_GT(compter(f, 1200, 4920, 8000, 5170, rouge), 100);
    EXPECT_EQ(compter(f, 120, 100, 4000, 340, noir), 0);
    f.Commande1_clic();
    EXPECT_FALSE(f.Commande1.visible());
    EXPECT_GT(compter(f, 120, 100, 4000, 340, noir), 100); // "Trouve le périmètre de la piscine."
    EXPECT_EQ(j.phase, 0);
    EXPECT_EQ(j.pointsmax, 50);
    lignereponse(f);
    taper(f, attendu() + "\r");
    EXPECT_EQ(etat.progression, 50);
}

TEST_P(Mesurer4, LaPiscineCarreeDemandeLeCote) {
    Feuille4& f = ouvrir(179);
    Joueur& j = joueur();
    EXPECT_EQ(j.codelecon, 306);
    const int l = j.angle;
    EXPECT_EQ(j.reponseattendue, " " + std::to_string(l));
    const std::string p = std::to_string(4 * l);
    EXPECT_EQ(j.textesetapes[1], " " + p + " \xF7 4 =");
    EXPECT_EQ(j.operationsetapes[1], " " + p + " / 4 =");
    EXPECT_EQ(j.operationsetapes[0], j.operationsetapes[1]);
    EXPECT_EQ(j.typecalcul, 2);
    // No side is labelled.
    EXPECT_EQ(compter(f, 2175, 2560 - 160 * l - 256, 2700, 2560 - 160 * l - 20, noir), 0);
    // A wrong answer: the reminder and the division, whose result is the side.
    lignereponse(f);
    taper(f, p + "\r");
    EXPECT_EQ(j.etape, 99);
    EXPECT_EQ(j.textesetapes[1],
              cp1252("Les quatre côtés d'un carré sont congrus.&") + " " + p + " \xF7 4 =");
    EXPECT_EQ(j.resultatetape, std::to_string(l));
    EXPECT_EQ(j.phase, 0);
    taper(f, p + "/4\r");
    EXPECT_EQ(j.etape, -99);
    EXPECT_EQ(etat.progression, 25);
}

TEST_P(Mesurer4, LeJardinRectangleFaitGlisserSesEtiquettes) {
    Feuille4& f = ouvrir(177);
    Joueur& j = joueur();
    EXPECT_EQ(j.codelecon, 304);
    const std::vector<int> c = nombres(j.operationsetapes[1]);
    ASSERT_EQ(c.size(), 4u);
    const int w = c[0], l = c[1];
    EXPECT_NE(w, l);
    const int gauche = 2325 - 180 * w, haut = 2560 - 160 * l;
    const int droite = gauche + 360 * w, bas = haut + 320 * l;
    // Brown soil in a black edge, not a black hole: black only on its edge.
    EXPECT_GT(compter(f, gauche + 15, haut + 15, gauche + 150, haut + 150, 0x3C6996), 20);
    EXPECT_EQ(compter(f, gauche + 30, haut + 30, droite - 30, bas - 30, noir), 0);
    // Before the slides nothing stands at the right side or below.
    EXPECT_EQ(compter(f, droite + 90, 2400, droite + 540, 2700, rouge), 0);
    EXPECT_EQ(compter(f, 2100, bas + 64, 2550, bas + 364, rouge), 0);
    lignereponse(f);
    taper(f, "1\r");
    EXPECT_EQ(j.etape, 2);
    EXPECT_GT(compter(f, droite + 90, 2400, droite + 540, 2700, rouge), 10);
    EXPECT_GT(compter(f, 2100, bas + 64, 2550, bas + 364, rouge), 10);
    // The sprite leaves nothing on its way: between the garden and the
    // copy below, only the ground.
    EXPECT_EQ(compter(f, 2100, bas + 10, 2550, bas + 60, rouge), 0);
    // The originals stay.
    EXPECT_GT(compter(f, 2100, haut - 256, 2550, haut - 20, rouge), 10);
    // Another wrong answer: the guidance, step 2 as step 1.
    lignereponse(f);
    taper(f, "2\r");
    EXPECT_EQ(j.etape, 99);
    EXPECT_EQ(j.textesetapes[1], cp1252("Additionne la mesure des quatre côtés."));
    EXPECT_EQ(j.textesetapes[2], j.textesetapes[1]);
    EXPECT_EQ(j.operationsetapes[2], j.operationsetapes[1]);
}

TEST_P(Mesurer4, LaLargeurDuJardinFaussepuisSesTroisEtapes) {
    Feuille4& f = ouvrir(180);
    Joueur& j = joueur();
    EXPECT_EQ(j.codelecon, 307);
    EXPECT_EQ(etat.operationcourante, 1);
    EXPECT_EQ(j.nombreetapes, 3);
    const std::vector<int> c = nombres(j.operationsetapes[0]);
    ASSERT_EQ(c.size(), 4u);
    const int w = c[0], l = c[1];
    EXPECT_LT(l, w);
    EXPECT_LT(l, 10);
    EXPECT_EQ(j.reponseattendue, " " + std::to_string(l));
    EXPECT_EQ(j.textesetapes[2], cp1252("Trouve combien mesurent les DEUX largeurs ensemble."));
    // A wrong answer: step 1 and the top label slides down.
    lignereponse(f);
    taper(f, "1\r");
    EXPECT_EQ(j.etape, 2);
    EXPECT_GT(compter(f, 1160, 4810, 5000, 5060, rouge), 100); // step 1 in red
    EXPECT_EQ(j.resultatetape, std::to_string(2 * w));
    taper(f, std::to_string(w) + "+" + std::to_string(w) + "\r");
    EXPECT_EQ(j.etape, 3);
    EXPECT_EQ(j.resultatetape, std::to_string(2 * l));
    taper(f, std::to_string(2 * (w + l)) + "-" + std::to_string(2 * w) + "\r");
    EXPECT_EQ(j.etape, 99);
    EXPECT_EQ(j.resultatetape, std::to_string(l));
    const int16_t avant = j.pointsitem;
    // The unknown side and its copy on the right still say "? m".
    // (The garden is drawn at its first sizes: its edges are found on the screen.)
    int gauche = -1, droite = -1;
    for (int x = 0; x < 4800; x += 5)
        if (compter(f, x, 2300, x + 5, 2320, 0x3C6996) > 0) {
            if (gauche < 0) gauche = x;
            droite = x;
        }
    ASSERT_GT(gauche, 600);
    const int wdessin = static_cast<int>(std::lround((droite - gauche) / 360.0));
    const int xg = premierecolonne(Jardin{.w = wdessin}) - 500;
    droite = gauche + 360 * wdessin + 90;
    // Red ink, pure or blended into the grey at the letters' edges.
    auto rougeatre = [](Couleur c) {
        return static_cast<int>(c & 0xFF) - static_cast<int>((c >> 8) & 0xFF) > 60;
    };
    // Pixels of a label's box (480 x 250 from (x, 2400)) inked where the same
    // box from (xg, 6300) is not, or the reverse, at the best of a few pixels'
    // shift (the copy's place is known only to the garden's edge found).
    auto ecarts = [&](int x) {
        int meilleur = 1 << 30;
        for (int decale = -8; decale <= 8; ++decale) {
            int n = 0;
            for (int dy = 0; dy < px(f, 250); ++dy)
                for (int dx = 0; dx < px(f, 480); ++dx)
                    n += rougeatre(f.fenetre.pixel(px(f, x) + decale + dx, px(f, 2400) + dy)) !=
                         rougeatre(f.fenetre.pixel(px(f, xg) + dx, px(f, 6300) + dy));
            meilleur = std::min(meilleur, n);
        }
        return meilleur;
    };
    auto reference = [&](const std::string& texte) {
        f.fenetre.boitepleine(0, 6300 * e, 4000 * e, 6600 * e, grisclair);
        f.fenetre.encre(rouge);
        f.fenetre.x = xg * e;
        f.fenetre.y = 6300 * e;
        f.fenetre.imprimer(texte);
    };
    // Each label reads as the text it is closer to, by far (marge times).
    auto lit = [&](int x, const std::string& texte, const std::string& autre, int marge = 3) {
        reference(texte);
        const int proche = ecarts(x);
        reference(autre);
        const int loin = ecarts(x);
        EXPECT_LT(marge * proche, loin) << x << ": " << texte << " rather than " << autre;
    };
    const std::string question = "? m", mesure = std::to_string(l) + " m";
    lit(xg, question, mesure);
    EXPECT_GT(compter(f, droite, 2400, droite + 650, 2650, rouge), 10) << "the slid copy";
    taper(f, std::to_string(2 * l) + "/2\r");
    EXPECT_EQ(j.etape, -99);
    EXPECT_EQ(etat.progression, avant);
    EXPECT_TRUE(f.Commande1.visible());
    // Found, the width is written in place of both "? m".
    lit(xg, mesure, question);
    lit(droite, mesure, question, 1); // found only to a few pixels
}

INSTANTIATE_TEST_SUITE_P(Echelles, Mesurer4, ::testing::Values(1.0, 2.5));
} // namespace
