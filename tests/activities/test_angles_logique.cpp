// The rules of the angle items without the screen: exercises by code, target
// angles, the three measures of the letter exercises, the arrow keys and the
// cost of a wrong drawn angle, with scripted and seeded random numbers.
#include "activities/angleslogique.h"

#include <gtest/gtest.h>

#include <cmath>
#include <deque>
#include <map>
#include <memory>
#include <random>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

namespace {
// Random numbers given in advance; running out is a fault of the test.
struct Suite {
    std::deque<double> nombres;
    Hasard hasard() {
        return [this] {
            if (nombres.empty()) throw std::logic_error("no random number left");
            double n = nombres.front();
            nombres.pop_front();
            return n;
        };
    }
};

Hasard graine(unsigned g) {
    auto m = std::make_shared<std::mt19937>(g);
    return [m] { return std::uniform_real_distribution<double>(0.0, 1.0)(*m); };
}

TEST(AnglesLogique, ChaqueCodeDonneSonExerciceEtSonTirage) {
    using E = Exerciceangle;
    struct Cas {
        int code;
        E exercice;
        int n, b, pas;
        bool rapporteur;
    } cas[] = {
        {702, E::mesure, 8, 1, 20, false},        {704, E::lettre, 8, 1, 20, false},
        {706, E::mesure, 17, 2, 10, false},       {708, E::lettre, 17, 2, 10, false},
        {710, E::mesure, 32, 4, 5, false},        {712, E::lettre, 32, 4, 5, false},
        {703, E::trace, 8, 1, 20, true},          {705, E::trace, 8, 1, 20, false},
        {707, E::trace, 17, 2, 10, true},         {709, E::trace, 17, 2, 10, false},
        {711, E::trace, 32, 3, 5, true},          {713, E::trace, 32, 3, 5, false},
        {701, E::introduction, 12, 2, 10, false}, {714, E::introduction, 12, 2, 10, false},
        {799, E::introduction, 12, 2, 10, false},
    };
    for (const Cas& c : cas) {
        const Regleangle r = regleangle(c.code);
        EXPECT_EQ(r.exercice, c.exercice) << c.code;
        EXPECT_EQ(r.n, c.n) << c.code;
        EXPECT_EQ(r.b, c.b) << c.code;
        EXPECT_EQ(r.pas, c.pas) << c.code;
        EXPECT_EQ(r.rapporteurdabord, c.rapporteur) << c.code;
    }
}

// Over many seeded draws every code gives exactly the angles of its range:
// never 180, 15 only when drawing with step 5, never below 20 when measuring.
TEST(AnglesLogique, LesCiblesCouvrentLeurPlageSansJamaisAtteindre180) {
    struct Cas {
        int code, premier, dernier, pas;
    } cas[] = {{702, 20, 160, 20}, {704, 20, 160, 20}, {703, 20, 160, 20}, {705, 20, 160, 20},
               {706, 20, 170, 10}, {708, 20, 170, 10}, {707, 20, 170, 10}, {709, 20, 170, 10},
               {710, 20, 175, 5},  {712, 20, 175, 5},  {711, 15, 170, 5},  {713, 15, 170, 5},
               {701, 20, 130, 10}};
    for (const Cas& c : cas) {
        const Hasard h = graine(static_cast<unsigned>(c.code));
        std::set<int> vus;
        int precedent = 0, avantdernier = 0;
        for (int i = 0; i < 3000; ++i) {
            const int a = tirerangle(regleangle(c.code), precedent, avantdernier, h);
            ASSERT_NE(a, precedent) << c.code;
            ASSERT_NE(a, avantdernier) << c.code;
            avantdernier = precedent;
            precedent = a;
            vus.insert(a);
        }
        std::set<int> attendus;
        for (int a = c.premier; a <= c.dernier; a += c.pas)
            attendus.insert(a);
        EXPECT_EQ(vus, attendus) << c.code;
    }
}

TEST(AnglesLogique, UnTirageEgalAuxDeuxDerniersOuA180EstRefait) {
    struct Cas {
        int code, precedent, avantdernier;
        std::deque<double> nombres;
        int attendu;
    } cas[] = {
        // 20 is the previous target, 40 the one before, then 80.
        {702, 20, 40, {0.0, 0.01, 0.2, 0.4}, 80},
        // k = 16 + 2 gives 180: drawn again.
        {706, 0, 0, {0.99, 0.0}, 20},
        {710, 0, 0, {0.999}, 175},
        // 15 is the smallest drawing target with step 5.
        {711, 0, 0, {0.0}, 15},
        {701, 0, 0, {0.999}, 130},
    };
    for (auto& c : cas) {
        Suite s{c.nombres};
        EXPECT_EQ(tirerangle(regleangle(c.code), c.precedent, c.avantdernier, s.hasard()),
                  c.attendu)
            << c.code;
        EXPECT_TRUE(s.nombres.empty()) << c.code;
    }
}

TEST(AnglesLogique, LesTroisMesuresDesExercicesALettres) {
    struct Cas {
        const char* quoi;
        int cible, pas;
        std::deque<double> nombres; // P, Q (drawn again while P), R (while P or Q), u, v
        std::array<int, 3> valeurs;
        int bonne;
    } cas[] = {
        {"T - d below 5: Q gets T + 2d", 20, 20, {0.1, 0.1, 0.5, 0.9, 0.5}, {20, 60, 40}, 0},
        {"u above 0.4: nothing changes", 80, 10, {0.5, 0.0, 0.1, 0.9, 0.41}, {70, 80, 90}, 1},
        {"u 0.4, v below 0.2, Q below T: T + 2d",
         80,
         10,
         {0.9, 0.0, 0.5, 0.4, 0.1},
         {100, 90, 80},
         2},
        {"u low, v not below 0.2: T - 2d", 80, 10, {0.9, 0.5, 0.0, 0.2, 0.2}, {90, 60, 80}, 2},
        {"u low, v low but Q above T: Q stays 60",
         20,
         20,
         {0.0, 0.5, 0.9, 0.1, 0.1},
         {20, 60, 40},
         0},
        {"T - 2d not above 9: Q stays", 15, 5, {0.4, 0.0, 0.7, 0.0, 0.5}, {10, 15, 20}, 1},
        {"T = 20, d = 20, u low, v high: Q stays 60",
         20,
         20,
         {0.7, 0.0, 0.4, 0.1, 0.9},
         {60, 40, 20},
         2},
    };
    for (auto& c : cas) {
        Suite s{c.nombres};
        const Choixangles r = choisirangles(c.cible, c.pas, s.hasard());
        EXPECT_EQ(r.valeurs, c.valeurs) << c.quoi;
        EXPECT_EQ(r.bonne, c.bonne) << c.quoi;
        EXPECT_TRUE(s.nombres.empty()) << c.quoi;
    }
}

// Whatever the random numbers, the three measures differ, the right one is at
// its letter and the measure one step above is offered.
TEST(AnglesLogique, LesTroisMesuresSontDistinctesEtLaBonneEstALaPlaceDite) {
    const Hasard h = graine(7);
    std::map<int, int> places;
    for (int pas : {20, 10, 5})
        for (int cible = 15; cible < 180; cible += pas)
            for (int i = 0; i < 50; ++i) {
                const Choixangles c = choisirangles(cible, pas, h);
                ASSERT_GE(c.bonne, 0);
                ASSERT_LE(c.bonne, 2);
                ++places[c.bonne];
                EXPECT_EQ(c.valeurs[static_cast<size_t>(c.bonne)], cible);
                EXPECT_NE(c.valeurs[0], c.valeurs[1]);
                EXPECT_NE(c.valeurs[1], c.valeurs[2]);
                EXPECT_NE(c.valeurs[0], c.valeurs[2]);
                int dessus = 0;
                for (int v : c.valeurs) {
                    dessus += v == cible + pas;
                    EXPECT_GE(v, 5);
                }
                EXPECT_EQ(dessus, 1);
            }
    EXPECT_EQ(places.size(), 3u); // A, B and C all come up
}

TEST(AnglesLogique, LesFlechesOuvrentEtFermentLAngleEntreLePasEt180) {
    struct Cas {
        int trace, pas, touche, attendu;
    } cas[] = {
        {20, 20, 39, 20},  {20, 20, 40, 20},   {20, 20, 37, 40},   {20, 20, 38, 40},
        {40, 20, 39, 20},  {160, 20, 38, 180}, {180, 20, 37, 180}, {20, 10, 40, 10},
        {10, 10, 39, 10},  {20, 5, 40, 15},    {10, 5, 39, 5},     {5, 5, 40, 5},
        {175, 5, 37, 180}, {180, 5, 38, 180},  {60, 20, 13, 60},   {60, 20, 46, 60},
    };
    for (const Cas& c : cas)
        EXPECT_EQ(ajusterangle(c.trace, c.pas, c.touche), c.attendu)
            << c.trace << " " << c.pas << " " << c.touche;
}

// 25, then 10, -5 and -20: the third mistake ends the item; a loss the
// thermometer cannot hold ends it at once with minus what it holds.
TEST(AnglesLogique, UneErreurDeTraceCouteQuinzeDegres) {
    struct Cas {
        int16_t points, progression, attendu;
        bool fini;
    } cas[] = {
        {25, 50, 10, false}, {10, 50, -5, false}, {-5, 50, -20, true}, {25, 0, 10, false},
        {10, 0, 0, true},    {10, 3, -3, true},   {10, 10, -5, false}, {-5, 10, -10, true},
        {10, 5, -5, true},   {10, 6, -5, false},
    };
    for (const Cas& c : cas) {
        const Erreurtrace e = erreurtrace(c.points, c.progression);
        EXPECT_EQ(e.pointsitem, c.attendu) << c.points << " " << c.progression;
        EXPECT_EQ(e.fini, c.fini) << c.points << " " << c.progression;
    }
}
// The drawing never starts on its target: from 20, or two steps above 20
// when 20 is asked; the start is reachable from the target by the step.
TEST(AnglesLogique, LeDessinNeCommencePasSurSaCible) {
    for (int pas : {20, 10, 5})
        for (int cible = pas; cible < 180; cible += pas) {
            const int depart = angledepart(cible, pas);
            EXPECT_NE(depart, cible) << pas << " " << cible;
            EXPECT_EQ((depart - cible) % pas, 0) << pas << " " << cible;
            EXPECT_EQ(depart, cible == 20 ? 20 + 2 * pas : 20);
        }
}

// The measuring protractor (its corner 2055 up-left of its centre) moved by
// the pupil towards the vertex (2355, 2070): held in the figure zone, snapped
// onto the vertex within 120 on both axes, moved 150 by an arrow.
TEST(AnglesLogique, LeRapporteurSeDeplaceDansLaFigureEtSeCaleSurLeSommet) {
    const int sx = 2355, sy = 2070;
    const Placerapporteur pose{sx - 2055, sy - 2055};
    struct Cas {
        Placerapporteur voulu, attendu;
    } cas[] = {
        {{300, 2340}, {300, 2340}},   // where it waits, below the angle
        {{300, 15}, pose},            // exactly on the vertex
        {{420, 135}, pose},           // 120 off on both axes: snapped
        {{180, -105}, pose},          // from the other side
        {{421, 135}, {421, 135}},     // one more: not snapped
        {{300, 136}, {300, 136}},
        {{-500, 900}, {15, 900}},     // kept left of nothing, right of the edge
        {{2000, 900}, {520, 900}},    // kept left of the thermometer
        {{400, -900}, {400, 15}},     // under the top
        {{400, 9000}, {400, 2370}},   // above the message zone
    };
    for (const Cas& c : cas)
        EXPECT_EQ(placerrapporteur(c.voulu, sx, sy), c.attendu) << c.voulu.x << " " << c.voulu.y;

    // Up from where it waits: fifteen arrows bring it within 120 of the
    // vertex, where it snaps; one more takes it off again.
    Placerapporteur p{300, 2340};
    int fleches = 0;
    while (!(p == pose) && fleches < 40) {
        p = flecherapporteur(p, 38, sx, sy);
        ++fleches;
    }
    EXPECT_EQ(fleches, 15);
    EXPECT_EQ(flecherapporteur(p, 38, sx, sy), (Placerapporteur{300, 15}));
    EXPECT_EQ(flecherapporteur(p, 40, sx, sy), (Placerapporteur{300, 165}));
    EXPECT_EQ(flecherapporteur(p, 39, sx, sy), (Placerapporteur{450, 15}));
    EXPECT_EQ(flecherapporteur({450, 900}, 37, sx, sy), (Placerapporteur{300, 900}));
    EXPECT_EQ(flecherapporteur({450, 900}, 13, sx, sy), (Placerapporteur{450, 900}));
}

// The protractor's numbers, as wide and high as they are printed at size 8
// (about 110 a digit, 190 high): each lies wholly inside the long ticks
// (radius 1740), clear of its neighbours, and none reaches the base line.
TEST(AnglesLogique, LesNombresDuRapporteurNeTouchentNiGraduationNiLigneDeBase) {
    struct Boite {
        double x1, y1, x2, y2;
    };
    std::vector<Boite> boites;
    for (int v = 0; v <= 180; v += 20) {
        const double l = 110.0 * static_cast<double>(std::to_string(v).size()), h = 190;
        const Coinetiquette c = etiquetterapporteur(v, l, h);
        const Boite b{c.dx, c.dy, c.dx + l, c.dy + h};
        for (double x : {b.x1, b.x2})
            for (double y : {b.y1, b.y2})
                EXPECT_LT(std::hypot(x, y), 1700) << v;
        EXPECT_LT(b.y2, -30) << v;
        // Centred on its own direction.
        const double a = std::atan2(-(b.y1 + b.y2) / 2, (b.x1 + b.x2) / 2) * 180 / 3.14159265;
        if (v != 0 && v != 180) {
            EXPECT_NEAR(a, v, 0.5) << v;
        }
        for (const Boite& o : boites)
            EXPECT_TRUE(b.x2 < o.x1 || o.x2 < b.x1 || b.y2 < o.y1 || o.y2 < b.y1) << v;
        boites.push_back(b);
    }
    EXPECT_GT(boites.front().x1, 1000); // 0 at the right end
    EXPECT_LT(boites.back().x2, -1000); // 180 at the left
}
} // namespace
