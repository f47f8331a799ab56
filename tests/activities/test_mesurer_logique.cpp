// The rules of the guided measurement items over many seeds: sizes in their
// ranges, no length twice in a row, the shapes each problem asks for, the
// roads inside their band and joined end to end, the ball's path round the
// pool, the flowers inside the garden, and the texts of the operations.
#include "activities/mesurerlogique.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <memory>
#include <random>
#include <set>

namespace {
// A seeded generator giving numbers in [0, 1), as the program's does.
struct Generateur {
    // Seeding one Mersenne Twister per test seed makes every run replay the same draws, so a
    // failure reported with its seed can be reproduced.
    std::mt19937 m;
    explicit Generateur(unsigned graine) : m(graine) {}
    // The returned callable captures this, so the Generateur must outlive every use of it; each
    // test keeps g alive for the whole loop body that draws from it.
    Hasard hasard() {
        // Each call advances m and yields one double in [0, 1), the range the drawing functions
        // take as input.
        return [this] { return std::uniform_real_distribution<double>(0, 1)(m); };
    }
};

// Each extreme of [0, 1) in turn, then anything: the draws that hit the bounds.
Hasard bornes(std::vector<double> valeurs) {
    // The values and the index live in shared_ptrs so that every copy of the returned callable
    // shares one position in the cycle.
    auto v = std::make_shared<std::vector<double>>(std::move(valeurs));
    auto i = std::make_shared<size_t>(0);
    // The index wraps modulo the size: bornes({a, b}) gives a, b, a, b and so on, and a single
    // value repeats forever.
    return [v, i] { return (*v)[(*i)++ % v->size()]; };
}

// Codes 301 to 314 each map to their own problem; 315, 399, 400 and 700 are outside that run and
// all expect the roads problem.
TEST(MesurerLogique, ChaqueCodeDonneSonProbleme) {
    struct Cas {
        int code;
        Problememesure p;
    } cas[] = {{301, Problememesure::routes},
               {302, Problememesure::tourpiscine},
               {303, Problememesure::perimetrepiscine},
               {304, Problememesure::jardin},
               {305, Problememesure::jardincarre},
               {306, Problememesure::piscinecarree},
               {307, Problememesure::largeurjardin},
               {308, Problememesure::longueurjardin},
               {309, Problememesure::roue},
               {310, Problememesure::rapportroue},
               {311, Problememesure::rapportbref},
               {312, Problememesure::trombones},
               {313, Problememesure::centimetres},
               {314, Problememesure::millimetres},
               {315, Problememesure::routes},
               {399, Problememesure::routes},
               {400, Problememesure::routes},
               {700, Problememesure::routes}};
    // Streaming the code names the failing row, since the table is checked in one loop.
    for (const Cas& c : cas)
        EXPECT_EQ(problememesure(c.code), c.p) << c.code;
}

TEST(MesurerLogique, LesRoutesRestentDansLeurBandeEtSeSuivent) {
    // Collects every km seen over all seeds, so the end of the test can check that each length
    // from 4 to 8 is actually reachable.
    std::set<int> kmvus;
    for (unsigned graine = 1; graine <= 400; ++graine) {
        Generateur g(graine);
        const Routes r = tirerroutes(g.hasard());
        int total = 0;
        for (size_t i = 0; i < 5; ++i) {
            const Route& route = r.routes[i];
            total += route.km;
            kmvus.insert(route.km);
            // Even indices are the horizontal roads (1, 3, 5): 360 twips per km long and 96 thick.
            // Odd ones are vertical: 256 per km tall and 90 wide.
            if (i % 2 == 0) {
                EXPECT_GE(route.km, 5);
                EXPECT_LE(route.km, 8);
                EXPECT_EQ(route.x2 - route.x1, 360 * route.km);
                EXPECT_EQ(route.y2 - route.y1, 96);
                // The horizontal band is 585 to 4065. For example, road 1 starts at 1125, so an 8
                // km road 1 ends at 1125 + 2880 = 4005, still inside the band.
                EXPECT_GT(route.x1, 585) << graine;
                EXPECT_LT(route.x2, 4065) << graine;
            } else {
                EXPECT_GE(route.km, 4);
                EXPECT_LE(route.km, 5);
                EXPECT_EQ(route.y2 - route.y1, 256 * route.km);
                EXPECT_EQ(route.x2 - route.x1, 90);
            }
        }
        // The stored total must equal the sum of the five drawn lengths, since it becomes the
        // expected answer.
        EXPECT_EQ(r.total, total);
        // End to end: road 2 hangs from road 1's right end, road 3 leaves from
        // road 2's bottom to the left, road 4 from road 3's left end, road 5
        // from road 4's bottom to the right.
        const auto& t = r.routes;
        // The chain always starts at the same corner, (1125, 1120), whatever the seed.
        EXPECT_EQ(t[0].x1, 1125);
        EXPECT_EQ(t[0].y1, 1120);
        // Horizontal roads keep x1 < x2 even when they run left, so a join at a right end compares
        // x2 and a join at a left end compares x1.
        EXPECT_EQ(t[1].x2, t[0].x2);
        EXPECT_EQ(t[1].y1, t[0].y1);
        EXPECT_EQ(t[2].x2, t[1].x2);
        EXPECT_EQ(t[2].y1, t[1].y2);
        EXPECT_EQ(t[3].x1, t[2].x1);
        EXPECT_EQ(t[3].y1, t[2].y1);
        EXPECT_EQ(t[4].x1, t[3].x1);
        EXPECT_EQ(t[4].y1, t[3].y2);
        // The end point recorded for the chain is road 5's bottom-right corner.
        EXPECT_EQ(r.xfin, t[4].x2);
        EXPECT_EQ(r.yfin, t[4].y2);
        // Labels: above the horizontal roads (road 5 below), road 2's at its
        // right, road 4's at its left.
        EXPECT_EQ(t[0].yetiquette, t[0].y1 - 288);
        // Road 5's label sits 64 below its bottom edge rather than above it like roads 1 and 3.
        EXPECT_EQ(t[4].yetiquette, t[4].y2 + 64);
        EXPECT_EQ(t[1].xetiquette, t[1].x2 + 60);
        // Road 4's label is placed 540 to the left of its left edge, while road 2's sits only 60
        // right of its right edge.
        EXPECT_EQ(t[3].xetiquette, t[3].x1 - 540);
    }
    // Horizontal roads give 5 to 8 and vertical ones 4 to 5, so only together over 400 seeds do
    // they cover 4 to 8.
    EXPECT_EQ(kmvus, (std::set<int>{4, 5, 6, 7, 8}));
}

TEST(MesurerLogique, LaSommeDesRoutesSEcritAvecSesSignes) {
    // Only km is set; the sum text depends on nothing else.
    Routes r;
    const int km[] = {5, 4, 7, 5, 6};
    for (size_t i = 0; i < 5; ++i)
        r.routes[i].km = km[i];
    // The text keeps road order, joins with " + " and ends in "= " with a trailing space.
    EXPECT_EQ(sommeroutes(r), "5 + 4 + 7 + 5 + 6 = ");
    // The sides come in the order w, l, w, l.
    EXPECT_EQ(sommecotes(9, 7), "9 + 7 + 9 + 7 = ");
}

TEST(MesurerLogique, DeuxPiscinesDeSuiteNOntJamaisLaMemeLongueur) {
    for (bool carree : {false, true}) {
        std::set<int> vues;
        for (unsigned graine = 1; graine <= 300; ++graine) {
            Generateur g(graine);
            // 0 is below the 7 to 9 range, so it excludes nothing for the first item.
            int precedente = 0;
            for (int item = 0; item < 6; ++item) {
                const Piscine p = tirerpiscine(carree, precedente, g.hasard());
                EXPECT_NE(p.l, precedente) << graine;
                EXPECT_GE(p.l, 7);
                EXPECT_LE(p.l, 9);
                EXPECT_GE(p.w, 7);
                EXPECT_LE(p.w, 9);
                if (carree) {
                    EXPECT_EQ(p.w, p.l);
                }
                // The pool is centred on (2400, 2560): gauche + largeur / 2 = 2400 - 180w + 180w.
                // With w = 8: gauche 960, largeur 2880, right edge 3840.
                EXPECT_EQ(p.gauche, 2400 - 180 * p.w);
                EXPECT_EQ(p.haut, 2560 - 160 * p.l);
                EXPECT_EQ(p.largeur, 360 * p.w);
                EXPECT_EQ(p.hauteur, 320 * p.l);
                // Encodes the (w, l) pair. Rectangles must reach all 3 x 3 = 9 pairs, squares
                // being allowed among them; square pools only 3.
                vues.insert(p.w * 10 + p.l);
                precedente = p.l;
            }
        }
        EXPECT_EQ(vues.size(), carree ? 3u : 9u);
    }
}

TEST(MesurerLogique, LesBallonsSontPresDeLaPiscine) {
    // The bounds of each draw: 0 and just under 1.
    const Hasard bas = bornes({0.0}), haut = bornes({0.999999});
    const auto a = tirerballons(bas), b = tirerballons(haut);
    EXPECT_EQ(a[0], (std::array<int, 2>{2400, 2400}));
    EXPECT_EQ(a[1], (std::array<int, 2>{2400, 2400}));
    EXPECT_EQ(b[0], (std::array<int, 2>{15 * 199, 32 * 94}));
    EXPECT_EQ(b[1], (std::array<int, 2>{15 * 111, 32 * 56}));
}

TEST(MesurerLogique, LeBallonFaitLeTourDeLaPiscineParPasDe90) {
    for (int w = 7; w <= 9; ++w) {
        Piscine p;
        p.w = w;
        p.l = 8;
        p.gauche = 2400 - 180 * w;
        // With l = 8: haut = 1280, hauteur = 2560, so bas = 3840 for every w.
        p.haut = 2560 - 160 * 8;
        p.largeur = 360 * w;
        p.hauteur = 320 * 8;
        const auto c = cheminballon(p);
        ASSERT_GT(c.size(), 40u);
        const int droite = p.gauche + p.largeur, bas = p.haut + p.hauteur;
        // The path starts 165 left of and 330 above the pool's top-left corner, and ends 360 left
        // of it and 150 below its top.
        EXPECT_EQ(c.front(), (std::array<int, 2>{p.gauche - 165, p.haut - 330}));
        EXPECT_EQ(c.back(), (std::array<int, 2>{p.gauche - 360, p.haut - 150}));
        // Each corner is a place of its own: the ball stops at each side's end.
        for (const auto& coin :
             {std::array<int, 2>{droite, p.haut - 330}, std::array<int, 2>{droite, bas},
              std::array<int, 2>{p.gauche - 360, bas}})
            EXPECT_NE(std::find(c.begin(), c.end(), coin), c.end());
        // Consecutive positions move along exactly one axis by 1 to 90, so the ball never jumps or
        // stands still.
        for (size_t i = 1; i < c.size(); ++i) {
            const int dx = std::abs(c[i][0] - c[i - 1][0]), dy = std::abs(c[i][1] - c[i - 1][1]);
            EXPECT_TRUE((dx == 0) != (dy == 0)) << i; // one direction at a time, never still
            EXPECT_LE(dx + dy, 90);
            // Outside the pool: never over its rectangle.
            const bool dedans = c[i][0] + 330 > p.gauche && c[i][0] < droite &&
                                c[i][1] + 330 > p.haut && c[i][1] < bas;
            EXPECT_FALSE(dedans) << c[i][0] << "," << c[i][1];
        }
    }
}

TEST(MesurerLogique, LesJardinsOntLaFormeQueDemandeLeProbleme) {
    for (Problememesure pb : {Problememesure::jardin, Problememesure::jardincarre,
                              Problememesure::largeurjardin, Problememesure::longueurjardin}) {
        // For the width and length problems, the sizes used in the calculation differ from the
        // drawn sizes.
        const bool donne =
            pb == Problememesure::largeurjardin || pb == Problememesure::longueurjardin;
        std::set<int> grands;
        for (unsigned graine = 1; graine <= 300; ++graine) {
            Generateur g(graine);
            // 0 lies below the 5 to 9 range, so the first garden is unrestricted.
            int precedente = 0;
            for (int item = 0; item < 6; ++item) {
                const Jardin j = tirerjardin(pb, precedente, g.hasard());
                EXPECT_NE(j.l, precedente);
                precedente = j.l;
                EXPECT_GE(j.l, 5);
                EXPECT_LE(j.l, 9);
                EXPECT_GE(j.w, 5);
                EXPECT_LE(j.w, 9);
                if (pb == Problememesure::jardin) {
                    EXPECT_NE(j.l, j.w) << "never square";
                }
                if (pb == Problememesure::jardincarre) {
                    EXPECT_EQ(j.l, j.w);
                }
                if (donne) {
                    // Here the calculated width stays below 10, at least 3, and under the
                    // calculated length.
                    EXPECT_LT(j.l, j.w);
                    EXPECT_LT(j.lcalcul, j.wcalcul) << graine;
                    EXPECT_LT(j.lcalcul, 10);
                    EXPECT_GE(j.lcalcul, 3);
                    grands.insert(j.wcalcul);
                } else {
                    // In the other problems, the calculation uses exactly the drawn sizes.
                    EXPECT_EQ(j.wcalcul, j.w);
                    EXPECT_EQ(j.lcalcul, j.l);
                }
                EXPECT_EQ(j.droite - j.gauche, 360 * j.w);
                EXPECT_EQ(j.bas - j.haut, 320 * j.l);
                // The garden is centred at x = 2325: gauche + 180w = 2325 for every w.
                EXPECT_EQ(j.gauche, 2325 - 180 * j.w);
            }
        }
        // The sizes asked about go beyond those drawn.
        if (donne) {
            // At least one calculated length exceeds 9, the largest drawn size.
            EXPECT_GT(*grands.rbegin(), 9);
        }
    }
}

TEST(MesurerLogique, LesFleursSontDansLeJardin) {
    // All 25 combinations of w and l from 5 to 9.
    for (int w = 5; w <= 9; ++w)
        for (int l = 5; l <= 9; ++l) {
            Jardin j;
            j.w = w;
            j.l = l;
            j.gauche = 2325 - 180 * w;
            j.haut = 2560 - 160 * l;
            j.droite = j.gauche + 360 * w;
            j.bas = j.haut + 320 * l;
            const auto f = fleurs(j);
            ASSERT_FALSE(f.empty());
            std::set<int> colonnes, rangees;
            for (const auto& p : f) {
                // A flower spans 90 on each side of its centre, and all of that span must lie
                // within the garden's edges.
                EXPECT_GE(p[0] - 90, j.gauche) << w << " " << l;
                EXPECT_LE(p[0] + 90, j.droite) << w << " " << l;
                EXPECT_GE(p[1] - 90, j.haut);
                EXPECT_LE(p[1] + 90, j.bas);
                colonnes.insert(p[0]);
                rangees.insert(p[1]);
            }
            // The count equals columns times rows only if the flowers fill a full grid with no
            // point repeated.
            EXPECT_EQ(colonnes.size() * rangees.size(), f.size());
            // The screen test finds label positions from premierecolonne, so its relation to the
            // first flower column is fixed here.
            EXPECT_EQ(*colonnes.begin(), premierecolonne(j) + 150);
        }
}

TEST(MesurerLogique, LesEtapesDuJardinDonnentLeCoteInconnu) {
    Jardin j;
    j.wcalcul = 12;
    j.lcalcul = 7;
    // The perimeter is 2 x (12 + 7) = 38. For the width: 12 + 12 = 24, 38 - 24 = 14, 14 / 2 = 7.
    // The strings are compared exactly, spacing included.
    const EtapesJardin l = etapesjardin(Problememesure::largeurjardin, j);
    EXPECT_EQ(l.operations[0], " 12+  12");
    EXPECT_EQ(l.operations[1], " 38-  24");
    EXPECT_EQ(l.operations[2], " 14/ 2");
    EXPECT_EQ(l.reponse, 7);
    EXPECT_EQ(l.textes[0], "Additionne d'abord les DEUX longueurs.");
    EXPECT_EQ(l.textes[1], "Trouve combien mesurent les DEUX largeurs ensemble.");
    EXPECT_EQ(l.textes[2], "Trouve la mesure d'UNE largeur.");
    const EtapesJardin L = etapesjardin(Problememesure::longueurjardin, j);
    // The same perimeter with the roles swapped: 7 + 7 = 14, 38 - 14 = 24, 24 / 2 = 12.
    EXPECT_EQ(L.operations[0], " 7+  7");
    EXPECT_EQ(L.operations[1], " 38-  14");
    EXPECT_EQ(L.operations[2], " 24/ 2");
    EXPECT_EQ(L.reponse, 12);
    EXPECT_EQ(L.textes[2], "Trouve la mesure d'UNE longueur.");
}

TEST(MesurerLogique, LaRoueAUnDiametreDe1A2Virgule4ParPasDe0Virgule2) {
    // The diameter is k / 15 metres, so 15 gives 1,0 and each step of 3 adds 0,2, up to 36 giving
    // 2,4.
    const std::set<int> permis = {15, 18, 21, 24, 27, 30, 33, 36};
    std::set<int> vus;
    for (unsigned graine = 1; graine <= 300; ++graine) {
        Generateur g(graine);
        int precedente = 0, avant = 0;
        for (int item = 0; item < 6; ++item) {
            // k may repeat neither of the last two values; a 0 in either slot excludes nothing.
            const int k = tirerroue(precedente, avant, g.hasard());
            EXPECT_TRUE(permis.count(k)) << k;
            EXPECT_NE(k, precedente);
            EXPECT_NE(k, avant);
            vus.insert(k);
            avant = precedente;
            precedente = k;
        }
    }
    EXPECT_EQ(vus, permis);
}

// Tenths of d x 3.14, rounded. For k = 21: 10 x 1.4 x 3.14 = 43.96, rounded to 44, written "4,4"
// with a decimal comma.
TEST(MesurerLogique, LaCirconferenceArrondieAuDixieme) {
    struct Cas {
        int k;
        const char *diametre, *circonference;
    } cas[] = {{15, "1,0", "3,1"}, {18, "1,2", "3,8"}, {21, "1,4", "4,4"}, {24, "1,6", "5,0"},
               {27, "1,8", "5,7"}, {30, "2,0", "6,3"}, {33, "2,2", "6,9"}, {36, "2,4", "7,5"}};
    for (const Cas& c : cas) {
        EXPECT_EQ(diametre(c.k), c.diametre);
        EXPECT_EQ(dixiemes(circonferencedixiemes(c.k)), c.circonference) << c.k;
        // Against the rounding written out in floating point.
        const double d = c.k / 15.0;
        // floor(x + 0.5) rounds halves upward; for k = 27, 56.52 becomes 57.
        EXPECT_EQ(circonferencedixiemes(c.k), static_cast<int>(std::floor(10 * d * 3.14 + 0.5)));
    }
}

// The width is 120s + 105, so s = 6 gives 825. Six of them would make 4950, so with s = 6 the
// count is at most 5 (5 x 825 = 4125).
TEST(MesurerLogique, LeCartonDesTrombonesNeDepassePas4500) {
    std::set<int> comptes;
    for (unsigned graine = 1; graine <= 300; ++graine) {
        Generateur g(graine);
        int precedent = 0, avant = 0;
        for (int item = 0; item < 6; ++item) {
            const Trombones t = tirertrombones(precedent, avant, g.hasard());
            EXPECT_LE(t.carton, 4500);
            EXPECT_GE(t.s, 3);
            EXPECT_LE(t.s, 6);
            EXPECT_GE(t.n, 3);
            EXPECT_LE(t.n, 6);
            EXPECT_NE(t.s, precedent);
            EXPECT_NE(t.s, avant);
            EXPECT_EQ(t.largeur, 120 * t.s + 105);
            EXPECT_EQ(t.carton, t.n * t.largeur);
            comptes.insert(t.n);
            avant = precedent;
            precedent = t.n; // the counts are remembered
        }
    }
    // Every count from 3 to 6 must appear across the seeds.
    EXPECT_EQ(comptes, (std::set<int>{3, 4, 5, 6}));
}

TEST(MesurerLogique, LesSegmentsEnCentimetresNeSeRepetentPas) {
    std::set<int> vus;
    for (unsigned graine = 1; graine <= 300; ++graine) {
        Generateur g(graine);
        int precedent = 0, avant = 0;
        for (int item = 0; item < 6; ++item) {
            const int c = tirercentimetres(precedent, avant, g.hasard());
            EXPECT_GE(c, 3);
            EXPECT_LE(c, 10);
            EXPECT_NE(c, precedent);
            EXPECT_NE(c, avant);
            vus.insert(c);
            avant = precedent;
            precedent = c;
        }
    }
    // 3 to 10 holds exactly 8 values, and all must appear.
    EXPECT_EQ(vus.size(), 8u);
}

TEST(MesurerLogique, UnSegmentRondEnMillimetresJamaisApresUnAutre) {
    // Counts lengths that are multiples of 10, which may not follow a round one among the last two
    // items.
    int ronds = 0;
    for (unsigned graine = 1; graine <= 400; ++graine) {
        Generateur g(graine);
        int precedent = 0, avant = 0;
        for (int item = 0; item < 8; ++item) {
            const int m = tirermillimetres(precedent, avant, g.hasard());
            EXPECT_GE(m, 21);
            EXPECT_LE(m, 80);
            EXPECT_NE(m, precedent);
            EXPECT_NE(m, avant);
            if (m % 10 == 0) {
                ++ronds;
                // 0: no item before.
                EXPECT_TRUE(precedent == 0 || precedent % 10 != 0) << graine;
                EXPECT_TRUE(avant == 0 || avant % 10 != 0) << graine;
            }
            avant = precedent;
            precedent = m;
        }
    }
    EXPECT_GT(ronds, 50); // multiples of 10 do come, in their turn
    // 40 mm after 35 mm: refused when the one before was 30, taken after 33.
    const double quarante = 19.5 / 60, quaranteetun = 20.5 / 60;
    // The second draw is used only once the first is refused, so 41 shows a refusal and 40 an
    // acceptance.
    EXPECT_EQ(tirermillimetres(35, 30, bornes({quarante, quaranteetun})), 41);
    EXPECT_EQ(tirermillimetres(35, 33, bornes({quarante, quaranteetun})), 40);
    // The first item has nothing before it: 40 is allowed.
    EXPECT_EQ(tirermillimetres(0, 0, bornes({quarante})), 40);
}
} // namespace
