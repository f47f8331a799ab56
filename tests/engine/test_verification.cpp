// The answer check's decisions, without the player: written answers with
// letters, units and "=", numbers with their tolerance, the worth lost, the
// mark, the status character, the history, the appreciation, the thermometer's
// move, the next item and the operation written in the help window.
#include "core/etat.h"
#include "engine/correction.h"
#include "platform/texte.h"

#include <gtest/gtest.h>

namespace {
const std::string pq(30, '?');

struct CasEcrit {
    const char* haut;
    const char* bas;
    const char* attendu;
    bool correspond;
    bool unite = false; // the expected number with a unit the line does not ask for
};

TEST(Verification, ReponsesEcritesAvecLettresUnitesEtEgal) {
    etat.pointsinterrogation = pq;
    const CasEcrit cas[] = {
        {"AB", "", "ba", true},      // a segment named either way
        {"BA", "", "AB", true},      //
        {"Ab", "", "AB", true},      // b stands for B when there is no B
        {"aA", "", "AA", false},     // a lower-case letter beside its capital stays itself
        {"3 cm", "", "3cm", true},   // blanks do not count
        {"3 cm", "", "3 mm", false}, // units do
        {"3cm", "", "3 m", false},   //
        {"AB = 5 cm", "", "AB=5cm", true},
        {"5 cm = AB", "", "AB = 5 cm", true}, // members crosswise
        {"AB = 6 cm", "", "AB = 5 cm", false},
        {"24???????", "??????", "24", true}, // the rows end at their first "?"
        {"24,0", "", "24", true},
        {"3", "4", "3&4", true},             // a fraction on two rows
        {"6", "8", "3&4", true},             // by its value
        {"3", "", "3&4", false},             //
        {"14", "", "2*(3+4)", false},        // a "(" is asked for
        {"2(3+4)", "", "2*(3+4)", true},     //
        {"12+5", "", "17", true},            // a step: the calculation's value
        {"12+6", "", "17", false},           //
        {"ABCDEFGH", "", "ABCDEFGH", true},  // too large to work out: compared as written
        {"ABCDEFGH", "", "ABCDEFGI", false}, //
        {"5", "", "1/0", false},             // an expected text that cannot be worked out
        {"(((", "", "2", false},             // nor a typed one
        {"", "", "", true},                  // two empty answers are worth 0
        {"9 cm", "", "9", false, true},      // the right number and a unit: said, not wrong
        {"9cm\xB2", "", "9", false, true},   //
        {"9,0 m", "", "9", false, true},     //
        {"9 cm", "", "9 cm", true},          // the unit asked for
        {"8 cm", "", "9", false},            // a wrong number stays wrong
        {"9 cm 2", "", "9", false},          // not a unit
        {"9 cm", "4", "9&4", false},         // not a plain number
        {"AB = 9", "", "9", false},          //
        {"9", "", "9", true},
    };
    for (const CasEcrit& c : cas) {
        EXPECT_EQ(reponsescorrespondent(c.haut, c.bas, c.attendu), c.correspond)
            << c.haut << " / " << c.bas << " : " << c.attendu;
        EXPECT_EQ(uniteentrop(c.haut, c.bas, c.attendu), c.unite)
            << c.haut << " / " << c.bas << " : " << c.attendu;
    }
    // The left member may count as nothing: AB = 7 then matches 7.
    EXPECT_TRUE(reponsescorrespondent("AB = 7", "", "7", true));
    EXPECT_FALSE(reponsescorrespondent("AB = 7", "", "7", false));
}

TEST(Verification, LaComparaisonLaisseLesChainesDeTravailDesAppelants) {
    etat.chaines[3] = "trois";
    etat.chaines[4] = "quatre";
    etat.termes[1] = "un";
    reponsescorrespondent("AB", "", "BA");
    EXPECT_EQ(etat.chaines[3], "trois");
    EXPECT_EQ(etat.chaines[4], "quatre");
    EXPECT_EQ(etat.termes[1], "un");
}

TEST(Verification, NombresJustesProchesOuFaux) {
    struct Cas {
        const char* attendu;
        const char* tape;
        bool serree;
        Jugement j;
    };
    const Cas cas[] = {
        {"24", "24,05", false, Jugement::juste},      {"24", "24,5", false, Jugement::presque},
        {"24", "24,1", false, Jugement::presque}, // 0.1 taken in single precision
        {"24", "24,99", false, Jugement::presque},    {"24", "25", false, Jugement::faux},
        {"15", "15,5", false, Jugement::faux}, // near misses only from 20 on
        {"24", "24,05", true, Jugement::faux}, // "-2[": only the exact value
        {"24", "24", true, Jugement::juste},          {"12 500", "12500", false, Jugement::juste},
        {"3.5", "3,5??????", false, Jugement::juste}, {"24", "", false, Jugement::faux},
    };
    for (const Cas& c : cas)
        EXPECT_EQ(jugernumerique(c.attendu, c.tape, c.serree), c.j) << c.attendu << " " << c.tape;
    EXPECT_TRUE(dansletolerance("24", "24,4", 0.5f));
    EXPECT_FALSE(dansletolerance("24", "24,6", 0.5f));
    EXPECT_TRUE(dansletolerance("7,5", "7.5", 0.01f));
}

TEST(Verification, LireUnNombre) {
    EXPECT_EQ(valeurtexte("24.5???"), 24.5);
    EXPECT_EQ(valeurtexte(" 12 500.25 cm"), 12500.25);
    EXPECT_EQ(valeurtexte("-3"), -3);
    EXPECT_EQ(valeurtexte("AB"), 0);
    EXPECT_EQ(valeurtexte(""), 0);
}

// An answer that cannot be read is told why instead of being counted wrong.
TEST(Verification, UneReponseIllisibleDitPourquoi) {
    const struct {
        const char* haut;
        const char* bas;
        const char* raison; // empty: it can be read
    } cas[] = {
        {"6,9???", "???", ""},
        {"AB = 5 cm???", "???", ""},
        {"3/4???", "???", ""},
        {"(2+3)*4???", "???", ""},
        {"10 000???", "???", ""},
        {"6,,9???", "???", "Un nombre ne peut pas avoir deux virgules."},
        {"1,2,3???", "???", "Un nombre ne peut pas avoir deux virgules."},
        {",???", "???", "Il manque les chiffres autour de la virgule."},
        {",5???", "???", "Il manque un chiffre avant la virgule."},
        {"6,???", "???", "Il manque un chiffre après la virgule."},
        {"(2+3*4???", "???", "Il manque une parenthèse."},
        {"12+???", "???", "Il manque un nombre après le signe."},
        {"3???", "4,,5???", "Un nombre ne peut pas avoir deux virgules."},
    };
    for (const auto& c : cas)
        EXPECT_EQ(raisonillisible(c.haut, c.bas), cp1252(c.raison)) << c.haut << " / " << c.bas;
}

// A number alone on the pad is the answer written in the wrong place.
TEST(Verification, UnNombreSeulSurLaCalculatrice) {
    const struct {
        const char* haut;
        const char* bas;
        bool seul;
    } cas[] = {
        {"6???", "???", true},    {"6,9???", "???", true}, {" 28 ???", "???", true},
        {"7*4???", "???", false}, {"6???", "2???", false}, {"???", "???", false},
        {"AB???", "???", false},  {",???", "???", false},  {"-6???", "???", false},
    };
    for (const auto& c : cas)
        EXPECT_EQ(nombreseul(c.haut, c.bas), c.seul) << c.haut << " / " << c.bas;
}

TEST(Verification, ArrondiAuPairLePlusProche) {
    EXPECT_EQ(arrondipair(92.5), 92);
    EXPECT_EQ(arrondipair(93.5), 94);
    EXPECT_EQ(arrondipair(-2.5), -2);
    EXPECT_EQ(arrondipair(12.51), 13);
}

TEST(Verification, LaValeurPerdueAChaqueErreur) {
    // Wrong answer bringing a hint, and a near miss: 2 more when already low.
    EXPECT_EQ(apreserreur(50), 25);
    EXPECT_EQ(apreserreur(25), 0);
    EXPECT_EQ(apreserreur(23), -4);
    EXPECT_EQ(apresapeupres(50), 40);
    EXPECT_EQ(apresapeupres(9), -1);
    EXPECT_EQ(apresapeupres(8), -4);
    // A wrong step: a share per step, at most 0.8, not below -35.
    EXPECT_EQ(apresetapefausse(50, 50, 2), 25);
    EXPECT_EQ(apresetapefausse(45, 50, 4), 32); // 32.5 to even
    EXPECT_EQ(apresetapefausse(50, 50, 1), 10);
    EXPECT_EQ(apresetapefausse(50, 50, 0), 10);
    EXPECT_EQ(apresetapefausse(-20, 50, 1), -35);
    // A wrong count of cubes (7) or squares (8, two steps less).
    EXPECT_EQ(apreserreurcomptage(40, 40, 3, false), 20);
    EXPECT_EQ(apreserreurcomptage(40, 40, 1, false), 8);
    EXPECT_EQ(apreserreurcomptage(40, 40, 4, true), 10);
    EXPECT_EQ(apreserreurcomptage(5, 40, 1, false), -10);
    EXPECT_EQ(apreserreurcomptage(0, 40, 3, false), -2);
}

TEST(Verification, ValeurDUnItemEtBorneDuBadge) {
    std::array<int16_t, 5> r{};
    EXPECT_EQ(valeuritem(1, r), 50);
    EXPECT_EQ(valeuritem(2, r), 40); // item 1 not done well
    r = {0, 2, 0, 1, 0};
    EXPECT_EQ(valeuritem(2, r), 50);
    EXPECT_EQ(valeuritem(3, r), 40); // done before
    EXPECT_EQ(valeuritem(4, r), 40);
    EXPECT_EQ(valeuritem(9, r), 50);
    EXPECT_EQ(borneperte(-30, 20), -20);
    EXPECT_EQ(borneperte(-30, 60), -25);
    EXPECT_EQ(borneperte(-10, 5), -5);
    EXPECT_EQ(borneperte(10, 0), 10);
    EXPECT_EQ(resultatitem(26, 50), 2);
    EXPECT_EQ(resultatitem(25, 50), 1);
    EXPECT_EQ(resultatitem(13, 0), 2); // a worth of 0 counts as 25
}

TEST(Verification, LaNoteDeLaLeconApresChaqueItem) {
    struct Cas {
        int16_t note;
        float penalite;
        int16_t points, max;
        int16_t note2;
        float penalite2;
    };
    const Cas cas[] = {
        {100, 0.25f, 25, 50, 92, 0.30f},  // round(92.5) = 92
        {100, 0.25f, 50, 50, 100, 0.25f}, // nothing lost
        {100, 0.25f, 0, 50, 82, 0.35f},   // all lost: 82.5 gives 82
        {100, 0.25f, -20, 50, 82, 0.35f}, // a negative worth loses all, no more
        {92, 0.30f, 30, 40, 89, 0.30f},   // a quarter lost: no rise
        {100, 0.55f, 0, 50, 70, 0.60f},   // only the large loss still raises it
        {100, 0.10f, 40, 40, 100, 0.25f}, // never below 0.25
        {10, 0.60f, 0, 50, 5, 0.60f},     // the mark stays at 5 or more
        {100, 0.25f, 0, 0, 91, 0.35f},    // a worth of 0 counts as 25: no division by 0
    };
    for (const Cas& c : cas) {
        const Notation n = noteapresitem(c.note, c.penalite, c.points, c.max);
        EXPECT_EQ(n.note, c.note2) << c.note << " " << c.points << "/" << c.max;
        EXPECT_NEAR(n.penalite, c.penalite2, 1e-6);
    }
}

TEST(Verification, LeMotSousLaValeurDeLaPastille) {
    const std::pair<int16_t, const char*> cas[] = {{1, "degré"},    {-1, "degré"}, {0, "degrés"},
                                                   {-25, "degrés"}, {2, "degrés"}, {50, "degrés"}};
    for (auto [n, mot] : cas)
        EXPECT_EQ(motdegre(n), cp1252(mot)) << n;
}

// The badge never shows a negative number, and beside an angle it counts
// points, not degrés.
TEST(Verification, CeQueMontreLaPastille) {
    const struct {
        int16_t points;
        bool angles;
        const char* nombre;
        const char* mot;
    } cas[] = {
        // Numbers are written as the program writes them, a blank before.
        {50, false, " 50", "degrés"}, {1, false, " 1", "degré"}, {-25, false, " 0", "degrés"},
        {50, true, " 50", "points"},  {1, true, " 1", "point"},  {-10, true, " 0", "points"},
        {0, true, " 0", "points"},
    };
    for (const auto& c : cas) {
        const TextePastille t = textepastille(c.points, c.angles);
        EXPECT_EQ(t.nombre, c.nombre) << c.points << " " << c.angles;
        EXPECT_EQ(t.mot, cp1252(c.mot)) << c.points << " " << c.angles;
    }
}

TEST(Verification, CaractereDEtatHistoriqueEtAppreciation) {
    EXPECT_EQ(static_cast<unsigned char>(caractereetat(85)), 133);
    EXPECT_EQ(static_cast<unsigned char>(caractereetat(100)), 148);
    const char c = caractereetat(85);
    EXPECT_EQ(historique("", 12, c), std::string("012") + c);
    EXPECT_EQ(historique("012x013y", 12, 'z'), "013y012z");
    // A status digit followed by a lesson's digits is not a record of it.
    EXPECT_EQ(historique("0125", 125, 'Z'), "0125125Z");
    std::string plein;
    for (int n = 100; n < 232; ++n)
        plein += std::to_string(n) + "x";
    ASSERT_EQ(plein.size(), 528u);
    const std::string h = historique(plein, 300, 'a');
    EXPECT_EQ(h.size(), 528u);
    EXPECT_EQ(h.substr(0, 4), "101x");
    EXPECT_EQ(h.substr(524), "300a");
    EXPECT_EQ(historique(plein, 150, 'a').substr(0, 4), "100x"); // moved, nothing dropped

    struct Cas {
        int16_t note;
        const char* w;
    };
    const Cas cas[] = {{100, "très facilement"},   {92, "très facilement"},
                       {91, "facilement"},         {80, "facilement"},
                       {79, "assez facilement"},   {60, "assez facilement"},
                       {59, "difficilement"},      {40, "difficilement"},
                       {39, "très difficilement"}, {5, "très difficilement"}};
    for (const Cas& a : cas)
        EXPECT_EQ(appreciation(a.note), cp1252(a.w)) << a.note;
}

TEST(Verification, LeMouvementDuThermometre) {
    Mouvement m = mouvementthermometre(60, 50);
    EXPECT_EQ(m.progression, 100);
    EXPECT_EQ(m.haut, 4200 - 34 * 60 + 34);
    EXPECT_EQ(m.cible, 800);
    EXPECT_NEAR(m.delai, 40.8 / (m.haut - 800), 1e-9);
    m = mouvementthermometre(20, -20);
    EXPECT_EQ(m.progression, 0);
    EXPECT_EQ(m.cible, 4200);
    EXPECT_EQ(m.haut, 4200 - 680);
    m = mouvementthermometre(50, 1);
    EXPECT_EQ(m.delai, 0.15); // short moves are not too slow
    m = mouvementthermometre(50, 0);
    EXPECT_EQ(m.progression, 50);
}

TEST(Verification, LOrdreDesItems) {
    // Results 2, 2, 1, 1 with item 3 just shown: item 3 comes up, is marked
    // done well, and item 4 is shown.
    std::array<int16_t, 5> r{0, 2, 2, 1, 1};
    int16_t courant = 3, precedent = 3, avant = 2;
    EXPECT_EQ(choisiritem(courant, precedent, avant, r), 4);
    EXPECT_EQ(r, (std::array<int16_t, 5>{0, 2, 2, 2, 1}));
    EXPECT_EQ(precedent, 4);
    EXPECT_EQ(avant, 3);
    // A lesson starts with item 1 and forgets old results.
    r = {0, 2, 1, 2, 1};
    courant = 0;
    precedent = avant = 0;
    EXPECT_EQ(choisiritem(courant, precedent, avant, r), 1);
    EXPECT_EQ(r, (std::array<int16_t, 5>{}));
    // All done well: everything starts again from the next one.
    r = {0, 2, 2, 2, 2};
    courant = 4, precedent = 4, avant = 3;
    EXPECT_EQ(choisiritem(courant, precedent, avant, r), 1);
    EXPECT_EQ(r, (std::array<int16_t, 5>{}));
    // Four right answers in a row: 1, 2, 3, 4.
    courant = precedent = avant = 0;
    std::vector<int16_t> vus;
    for (int k = 0; k < 4; ++k) {
        vus.push_back(choisiritem(courant, precedent, avant, r));
        r[static_cast<size_t>(courant)] = 2;
    }
    EXPECT_EQ(vus, (std::vector<int16_t>{1, 2, 3, 4}));
    // A saved state out of range does not lead astray.
    r = {0, 7, -3, 9, 2};
    courant = 12, precedent = 40, avant = -5;
    const int16_t k = choisiritem(courant, precedent, avant, r);
    EXPECT_GE(k, 1);
    EXPECT_LE(k, 4);
}

TEST(Verification, LOperationEcriteDansLaFenetreDAide) {
    EXPECT_EQ(espacer("3*-2"), "3 * -2");
    EXPECT_EQ(espacer("-3+4"), "-3 + 4");
    EXPECT_EQ(espacer(" 12 +5= "), "12 + 5 = ");
    std::string h = "3*4 =", b = " =";
    preparerecriture(h, b);
    EXPECT_EQ(h, "3 * 4 =");
    EXPECT_EQ(b, "");
    h = "2.5+1.25+3.75+4.5+10 =";
    b = "4?? =";
    preparerecriture(h, b);
    EXPECT_EQ(h, "2,5+1,25+3,75+4,5+10="); // long: without blanks
    EXPECT_EQ(b, "4");
}
} // namespace
