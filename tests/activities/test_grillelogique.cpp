// What the grid activities decide without drawing: the table's caret and
// cells, its check and losses, the point figure's lengths, angles and
// conditions, its solution, and the squares figure's runs.
#include "activities/grillelogique.h"
#include "core/etat.h"
#include "platform/texte.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

namespace {

// ------------------------------------------------------------ table caret

struct CasTouche {
    int rangees;
    bool ouinon;
    int cellule, curseur, code;
    int cellulefin, curseurfin;
};

TEST(GrilleTableau, LesFlechesEtEntreeDeplacentLaCaseEtLeCurseur) {
    const CasTouche cas[] = {
        // One row: Up from cell 2 goes to cell 1 (cells + 2 - 4).
        {1, false, 2, 2, 38, 1, 1},
        {1, false, 3, 1, 38, 2, 1},
        // Up from cell 1 only puts the caret at 1.
        {4, false, 1, 2, 38, 1, 1},
        // Up from the top row: the bottom of the previous column.
        {4, false, 2, 1, 38, 10, 1},
        {4, false, 8, 2, 38, 5, 1},
        // Down from the last cell: cell 1, the caret unchanged.
        {4, false, 12, 2, 40, 1, 2},
        {2, true, 6, 1, 40, 1, 1},
        // Down from the bottom row: the top of the next column.
        {4, false, 11, 2, 40, 3, 1},
        {4, false, 1, 2, 40, 4, 1},
        // Enter goes along the row, as typing does (the last cell checks the
        // table before it comes here).
        {3, false, 9, 1, 13, 1, 1},
        {3, false, 2, 2, 13, 3, 1},
        {3, false, 3, 1, 13, 4, 1},
        // Left: from caret 1 to the previous cell (cell 1 to the last one).
        {4, false, 1, 1, 37, 12, 1},
        {4, false, 5, 1, 37, 4, 1},
        {4, false, 5, 2, 37, 5, 1},
        // Right: to the end of the cell, then the next cell (the last to 1).
        {4, false, 5, 1, 39, 5, 2},
        {4, false, 5, 2, 39, 6, 1},
        {4, false, 12, 2, 39, 1, 1},
        {1, true, 2, 1, 39, 3, 1},
    };
    for (const CasTouche& c : cas) {
        Tableau t;
        t.rangees = c.rangees;
        t.ouinon = c.ouinon;
        t.cellule = c.cellule;
        t.curseur = c.curseur;
        touchetableau(t, c.code);
        EXPECT_EQ(t.cellule, c.cellulefin)
            << c.rangees << " rows, cell " << c.cellule << " key " << c.code;
        EXPECT_EQ(t.curseur, c.curseurfin)
            << c.rangees << " rows, cell " << c.cellule << " key " << c.code;
    }
}

TEST(GrilleTableau, LaCaseEtLeCurseurSontRamenesDansLeTableau) {
    Tableau t;
    t.rangees = 2;
    t.cellule = 7;
    t.curseur = 2;
    borner(t);
    EXPECT_EQ(t.cellule, 1);
    EXPECT_EQ(t.curseur, 1);
    t.ouinon = true;
    t.cellule = 3;
    t.curseur = 2;
    borner(t);
    EXPECT_EQ(t.curseur, 1); // a yes/no cell is one character wide
    t.ouinon = false;
    t.curseur = 0;
    borner(t);
    EXPECT_EQ(t.curseur, 1);
}

// ------------------------------------------------------------ cells

TEST(GrilleTableau, UneCaseDeNombresPrendDeuxChiffresPuisPasseALaSuivante) {
    Tableau t;
    std::string c = "     ";
    EXPECT_TRUE(tapercellule(t, c, '1'));
    apresimpression(t);
    EXPECT_EQ(textecellule(c, false), "1");
    EXPECT_EQ(t.cellule, 1);
    EXPECT_EQ(t.curseur, 2);
    EXPECT_TRUE(tapercellule(t, c, '2'));
    apresimpression(t);
    EXPECT_EQ(textecellule(c, false), "12");
    EXPECT_EQ(c, "12     ");
    EXPECT_EQ(t.cellule, 2);
    EXPECT_EQ(t.curseur, 1);
    // Letters and signs change nothing.
    std::string d = "     ";
    for (char k : {'a', 'o', '+', ',', '\x01'})
        EXPECT_FALSE(tapercellule(t, d, k)) << k;
    EXPECT_EQ(d, "     ");
}

TEST(GrilleTableau, UnBlancEnTeteDeNombreEstRetire) {
    Tableau t;
    std::string c = "     ";
    tapercellule(t, c, ' ');
    apresimpression(t);
    EXPECT_EQ(t.curseur, 2);
    EXPECT_EQ(textecellule(c, false), "");
    tapercellule(t, c, '7');
    EXPECT_EQ(t.curseur, 1); // moved back with the blank
    apresimpression(t);
    EXPECT_EQ(textecellule(c, false), "7");
    EXPECT_EQ(t.curseur, 2);
    EXPECT_EQ(t.cellule, 1);
}

TEST(GrilleTableau, UnChiffreTapeDevantUnNombreLePousseEtGardeDeuxChiffres) {
    Tableau t;
    std::string c = "12     ";
    tapercellule(t, c, '3');
    EXPECT_EQ(textecellule(c, false), "31");
}

// A selected cell (reached by Up, Down, Enter or a click, or the first wrong
// one after a check) is replaced by what is typed, and emptied by Backspace
// or Delete; Left and Right leave the selection for the caret.
TEST(GrilleTableau, UneCaseSelectionneeEstRemplaceeParCeQuiEstTape) {
    const struct {
        const char* avant;
        bool ouinon;
        char touche; // a character, '\b' Backspace, 'D' Delete
        const char* apres;
    } cas[] = {
        {"6      ", false, '5', "5"}, {"15     ", false, '1', "1"},  {"12     ", false, '\b', ""},
        {"12     ", false, 'D', ""},  {"1      ", true, 'n', "Non"}, {"0      ", true, 'D', ""},
    };
    for (const auto& c : cas) {
        Tableau t;
        t.ouinon = c.ouinon;
        t.selection = true;
        std::string cellule = c.avant;
        if (c.touche == 'D')
            supprimercellule(t, cellule);
        else if (c.touche == '\b')
            EXPECT_TRUE(effacercellule(t, cellule));
        else
            EXPECT_TRUE(tapercellule(t, cellule, c.touche));
        apresimpression(t);
        EXPECT_EQ(textecellule(cellule, c.ouinon), c.apres) << c.avant << " " << c.touche;
        EXPECT_FALSE(t.selection);
        EXPECT_EQ(t.curseur, c.apres[0] && !c.ouinon && c.touche != '\b' ? 2 : 1) << c.avant;
    }
    // Reaching a cell selects it; moving through its text does not.
    Tableau t;
    for (int code : {40, 38, 13}) {
        t.selection = false;
        touchetableau(t, code);
        EXPECT_TRUE(t.selection) << code;
    }
    for (int code : {37, 39}) {
        t.selection = true;
        touchetableau(t, code);
        EXPECT_FALSE(t.selection) << code;
    }
}

TEST(GrilleTableau, OEtNEcriventOuiEtNon) {
    Tableau t;
    t.ouinon = true;
    std::string c = "     ";
    EXPECT_TRUE(tapercellule(t, c, 'O'));
    EXPECT_EQ(sansblancs(c), "1");
    EXPECT_EQ(textecellule(c, true), "Oui");
    apresimpression(t);
    EXPECT_EQ(t.cellule, 2);
    std::string d = "     ";
    t.curseur = 1;
    EXPECT_TRUE(tapercellule(t, d, 'n'));
    EXPECT_EQ(textecellule(d, true), "Non");
    // Retyping replaces the answer; digits are not answers.
    t.curseur = 1;
    tapercellule(t, d, 'o');
    EXPECT_EQ(textecellule(d, true), "Oui");
    EXPECT_FALSE(tapercellule(t, d, '1'));
    EXPECT_EQ(textecellule("     ", true), "");
}

TEST(GrilleTableau, RetourArriereEtSuppr) {
    Tableau t;
    std::string c = "12     ";
    // Backspace at caret 1 does nothing.
    t.curseur = 1;
    EXPECT_FALSE(effacercellule(t, c));
    // At caret 2 it removes the 1; after the reprint the caret is at 1.
    t.curseur = 2;
    EXPECT_TRUE(effacercellule(t, c));
    apresimpression(t);
    EXPECT_EQ(textecellule(c, false), "2");
    EXPECT_EQ(t.curseur, 1);
    EXPECT_EQ(t.cellule, 1);
    // Delete removes the character at the caret; the caret stays.
    std::string d = "34     ";
    t.curseur = 2;
    supprimercellule(t, d);
    apresimpression(t);
    EXPECT_EQ(textecellule(d, false), "3");
    EXPECT_EQ(t.curseur, 2);
    EXPECT_GE(d.size(), 7u);
    // Delete empties a yes/no cell.
    Tableau o;
    o.ouinon = true;
    std::string e = "1     ";
    supprimercellule(o, e);
    apresimpression(o);
    EXPECT_EQ(e, "     ");
    EXPECT_EQ(o.cellule, 1);
    EXPECT_EQ(o.curseur, 1);
}

// ------------------------------------------------------------ table layout

TEST(GrilleTableau, RangeesValeursEtEntete) {
    EXPECT_EQ(rangeestableau({"Côtés", "", "", ""}), 1);
    EXPECT_EQ(rangeestableau({"a", "b", "", ""}), 2);
    EXPECT_EQ(rangeestableau({"a", "", "c", "  "}), 3);
    EXPECT_EQ(rangeestableau({"a", "b", "c", "d"}), 4);
    EXPECT_EQ(rangeestableau({"", "", "", ""}), 4);
    EXPECT_EQ(valeursrangee("1-0-1"), (std::array<std::string, 3>{"1", "0", "1"}));
    EXPECT_EQ(valeursrangee("-12-4-5"), (std::array<std::string, 3>{"12", "4", "5"}));
    EXPECT_EQ(valeursrangee(" 3 - 4 "), (std::array<std::string, 3>{"3", "4", ""}));
    EXPECT_EQ(valeursrangee(""), (std::array<std::string, 3>{"", "", ""}));
    EXPECT_EQ(entetetableau(1), "Carreaux");
    EXPECT_EQ(entetetableau(0), " Figures");
    EXPECT_EQ(entetetableau(2), " Figures");
}

// ------------------------------------------------------------ table check

struct Grille {
    std::array<std::string, 14> cellules;
    std::array<std::string, 17> attendues;
    Grille(std::initializer_list<const char*> tapees, std::initializer_list<const char*> justes) {
        cellules.fill("     ");
        size_t k = 1;
        for (const char* s : tapees)
            cellules[k++] = s;
        k = 1;
        for (const char* s : justes)
            attendues[k++] = s;
    }
};

TEST(GrilleTableau, LeControleCompteLesCasesFaussesEtRetientLaPremiere) {
    // An unanswered yes/no cell is wrong even when 0 (Non) is expected.
    Grille ouinon({"1     ", "     ", "0     "}, {"1", "0", "1"});
    ControleTableau r = controlertableau(ouinon.cellules, ouinon.attendues, 3, true);
    EXPECT_EQ(r.nombrefaux, 2);
    EXPECT_EQ(r.premierfaux, 2);
    EXPECT_FALSE(r.faux[1]);
    EXPECT_TRUE(r.faux[2]);
    EXPECT_TRUE(r.faux[3]);
    // An empty number cell counts as 0, right when 0 is expected.
    Grille nombres({"12     ", "     ", "4      ", "5 "}, {"12", "0", "5", "5"});
    r = controlertableau(nombres.cellules, nombres.attendues, 4, false);
    EXPECT_EQ(r.nombrefaux, 1);
    EXPECT_EQ(r.premierfaux, 3);
    // A cell without an expected value asks nothing.
    Grille courte({"7     ", "     ", "9     "}, {"7", "", ""});
    r = controlertableau(courte.cellules, courte.attendues, 3, false);
    EXPECT_EQ(r.nombrefaux, 0);
    Grille courteouinon({"     ", "     ", "     "}, {"", "", ""});
    EXPECT_EQ(controlertableau(courteouinon.cellules, courteouinon.attendues, 3, true).nombrefaux,
              0);
}

TEST(GrilleTableau, LesPertesDUnControleManque) {
    struct Cas {
        int16_t points, max;
        bool ouinon;
        int faux;
        int16_t reste;
    } cas[] = {
        {50, 50, true, 2, 10},  // two wrong yes/no cells cost 0.8 at once
        {50, 50, true, 1, 30},  // one costs 0.4
        {50, 50, true, 3, 0},   // never below 0
        {50, 50, false, 5, 40}, // a number table loses 0.2 whatever the count
        {40, 50, false, 1, 30}, {5, 50, false, 1, 0},
        {25, 25, false, 1, 20}, {13, 25, false, 2, 8}, // 13 - 5 = 8
        {30, 45, false, 1, 21},                        // 30 - 9 = 21
        {32, 45, true, 1, 14},                         // 32 - 18 = 14
        {20, 35, false, 1, 13},                        // 20 - 7 = 13
        {10, 25, false, 1, 5},
    };
    for (const Cas& c : cas)
        EXPECT_EQ(pertetableau(c.points, c.max, c.ouinon, c.faux), c.reste)
            << c.points << " " << c.max << " " << c.ouinon << " " << c.faux;
}

TEST(GrilleTableau, LeMessagePasseAEcrisQuandLesPointsSontEpuises) {
    EXPECT_EQ(messagetableau(false, 1, 40, "12"), cp1252("Corrige le nombre souligné."));
    EXPECT_EQ(messagetableau(false, 2, 40, "12"), cp1252("Corrige les nombres soulignés."));
    EXPECT_EQ(messagetableau(true, 1, 0, "1"), cp1252("Corrige le mot souligné."));
    EXPECT_EQ(messagetableau(true, 3, 0, "1"), cp1252("Corrige les mots soulignés."));
    EXPECT_EQ(messagetableau(false, 2, 0, " 12 "),
              cp1252("Écris « 12 » à la place du nombre souligné."));
}

// ------------------------------------------------------------ point figure

std::array<int16_t, 21> figure(std::initializer_list<int> p) {
    std::array<int16_t, 21> a{};
    size_t k = 1;
    for (int v : p)
        a[k++] = static_cast<int16_t>(v);
    return a;
}

TEST(GrilleFigure, NoeudsNombreDePointsEtDeplacements) {
    EXPECT_EQ(noeud(1), (Noeud{0, 0}));
    EXPECT_EQ(noeud(10), (Noeud{0, 9}));
    EXPECT_EQ(noeud(34), (Noeud{3, 3}));
    EXPECT_EQ(noeud(100), (Noeud{9, 9}));
    EXPECT_EQ(xnoeud(noeud(34)), 5600 + 3 * 340);
    EXPECT_EQ(ynoeud(noeud(34)), 1000 + 3 * 330);
    EXPECT_EQ(nombrepoints(figure({23, 26, 56, 58})), 4);
    EXPECT_EQ(nombrepoints(figure({23, 26, 56})), 3); // a triangle, no point off the grid
    EXPECT_EQ(nombrepoints(figure({1, 2, 3, 4, 5, 6, 7, 8, 9, 10})), 9);
    EXPECT_EQ(nombrepoints(figure({})), 0);
    struct {
        int p, code, fin;
    } cas[] = {{34, 38, 24}, {34, 40, 44},   {34, 37, 33}, {34, 39, 35},
               {4, 38, 4},   {94, 40, 94},   {31, 37, 31}, {40, 39, 40},
               {1, 38, 1},   {100, 39, 100}, {91, 40, 91}, {34, 46, 34}};
    for (auto c : cas)
        EXPECT_EQ(deplacerpoint(c.p, c.code), c.fin) << c.p << " " << c.code;
}

TEST(GrilleFigure, LesTraitsEtLesLettresSelonLeMode) {
    using T = std::vector<std::pair<int, int>>;
    EXPECT_EQ(traitsfigure(4, 0), (T{{1, 2}, {2, 3}, {3, 4}, {4, 1}}));
    EXPECT_EQ(traitsfigure(4, 7), (T{{1, 2}, {2, 3}, {3, 4}, {4, 1}}));
    EXPECT_EQ(traitsfigure(4, 1), (T{{1, 2}, {3, 4}}));
    EXPECT_EQ(traitsfigure(5, 1), (T{{1, 2}, {3, 4}, {4, 5}}));
    EXPECT_EQ(traitsfigure(4, 2), (T{{1, 2}, {2, 3}, {4, 2}}));
    EXPECT_EQ(traitsfigure(3, 0), (T{{1, 2}, {2, 3}, {3, 1}}));
    // Letters: above, except after the second point (modes 0, 2), C in mode 1.
    EXPECT_FALSE(lettreendessous(1, 4, 0));
    EXPECT_FALSE(lettreendessous(2, 4, 0));
    EXPECT_TRUE(lettreendessous(3, 4, 0));
    EXPECT_TRUE(lettreendessous(2, 3, 0));
    EXPECT_TRUE(lettreendessous(2, 3, 2));
    EXPECT_TRUE(lettreendessous(3, 4, 1));
    EXPECT_FALSE(lettreendessous(4, 4, 1));
}

TEST(GrilleFigure, AnglesEnDegresEntiers) {
    struct {
        int x, y, z, angle;
    } cas[] = {
        {23, 26, 56, 90},                     // B's right angle in a rectangle, rays along the grid
        {12, 23, 14, 90},                     // a square on its corner
        {23, 25, 28, 180},                    // one row, whatever the order
        {28, 25, 23, 180}, {23, 25, 23, 180}, // X = Z
        {13, 53, 33, 180},                    // one column
        {11, 33, 31, 44},                     // 45 degrees: each ray rounded up to half a degree
        {13, 33, 11, 46},  {11, 22, 33, 180}, // aligned on a diagonal: exactly flat
        {11, 22, 13, 90},
    };
    for (auto c : cas)
        EXPECT_EQ(anglegrille(noeud(c.x), noeud(c.y), noeud(c.z)), c.angle)
            << c.x << " " << c.y << " " << c.z;
}

TEST(GrilleFigure, UnAngleEstAUnDegrePresDeLAngleExact) {
    const Noeud y{4, 4};
    for (int a = 0; a < 100; ++a)
        for (int b = 0; b < 100; ++b) {
            const Noeud x = noeud(a + 1), z = noeud(b + 1);
            if (x == y || z == y) continue;
            const int lu = anglegrille(x, y, z);
            ASSERT_GE(lu, 0);
            ASSERT_LE(lu, 180);
            if ((x.rangee == y.rangee && z.rangee == y.rangee) ||
                (x.colonne == y.colonne && z.colonne == y.colonne)) {
                ASSERT_EQ(lu, 180);
                continue;
            }
            const double u = std::atan2(x.rangee - y.rangee, x.colonne - y.colonne);
            const double v = std::atan2(z.rangee - y.rangee, z.colonne - y.colonne);
            double d = std::fabs(u - v) * 180 / std::numbers::pi;
            if (d > 180) d = 360 - d;
            ASSERT_LE(std::fabs(lu - d), 1.0 + 1e-9) << a + 1 << " " << b + 1;
        }
}

TEST(GrilleFigure, LesCotesReecrits) {
    const auto p = figure({23, 26, 56, 53});
    bool angle = false;
    EXPECT_EQ(reecrirecote("AB", p, 4, angle), "3.000000");
    EXPECT_FALSE(angle);
    EXPECT_EQ(reecrirecote("AB+BC", p, 4, angle), "3.000000+3.000000");
    EXPECT_EQ(reecrirecote("2AB", p, 4, angle), "2*3.000000");
    EXPECT_EQ(reecrirecote("AB2", p, 4, angle), "3.000000*2");
    EXPECT_EQ(reecrirecote("A-C", p, 4, angle), "3");
    EXPECT_EQ(reecrirecote("A - C", p, 4, angle), "3");
    EXPECT_EQ(reecrirecote("C", p, 4, angle), "5");   // a point alone: its row
    EXPECT_EQ(reecrirecote("AE", p, 4, angle), "2E"); // E is no point of this figure
    EXPECT_FALSE(angle);
    EXPECT_EQ(reecrirecote("ABC", p, 4, angle), "90");
    EXPECT_TRUE(angle);
}

TEST(GrilleFigure, LesRelationsEtLeursMarges) {
    struct {
        char signe;
        double l, r;
        bool angle, tenue;
    } cas[] = {
        {'=', 2.0, 4, false, false}, {'=', 2.001, 4, false, true}, {'=', 5.999, 4, false, true},
        {'=', 6.0, 4, false, false}, {'=', 87, 90, true, false},   {'=', 88, 90, true, true},
        {'=', 92, 90, true, true},   {'=', 93, 90, true, false},   {'d', 4, 5, false, true},
        {'d', 4, 4.9, false, false}, {'d', 88, 90, true, true},    {'d', 89, 90, true, false},
        {'P', 3, 4, false, true},    {'P', 4, 4, false, false},    {'r', 5, 4, false, true},
        {'r', 4, 4, false, false},   {0, 1, 9, false, true},
    };
    for (auto c : cas)
        EXPECT_EQ(relationtenue(c.signe, c.l, c.r, c.angle), c.tenue)
            << c.signe << " " << c.l << " " << c.r;
}

TEST(GrilleFigure, LireUneCondition) {
    Condition c = lirecondition("AB=4");
    EXPECT_EQ(c.signe, '=');
    EXPECT_EQ(c.gauchehaut, "AB");
    EXPECT_EQ(c.droitehaut, "4");
    EXPECT_TRUE(c.gauchebas.empty());
    c = lirecondition("ABdCD");
    EXPECT_EQ(c.signe, 'd');
    c = lirecondition("AB=2&BC=1");
    EXPECT_EQ(c.signe, '=');
    EXPECT_EQ(c.gauchebas, "BC");
    EXPECT_EQ(c.droitebas, "1");
    // "=" comes first even after a "P".
    c = lirecondition("ABPCD=3");
    EXPECT_EQ(c.signe, '=');
    EXPECT_EQ(c.gauchehaut, "ABPCD");
    EXPECT_EQ(lirecondition("AB").signe, 0);
}

TEST(GrilleFigure, AB4TientDeJusteAuDessusDe2AJusteEnDessousDe6) {
    etat = Etat{};
    struct {
        int b;
        bool tenue;
    } cas[] = {
        {3, false},                                    // 2 steps
        {13, true},                                    // root 5 = 2.24
        {4, true},   {5, true}, {6, true}, {36, true}, // root 34 = 5.83
        {17, false},                                   // root 37 = 6.08
        {7, false},                                    // 6 steps
    };
    for (auto c : cas)
        EXPECT_EQ(conditiontenue("AB=4", figure({1, c.b, 90, 91}), 4), c.tenue) << c.b;
}

TEST(GrilleFigure, ConditionsDUnRectangle) {
    etat = Etat{};
    const auto depart = figure({32, 39, 66, 72});
    const auto rectangle = figure({32, 39, 79, 72});
    struct {
        const char* ligne;
        bool depart, rectangle;
    } cas[] = {
        {"ABC=90", false, true},
        {"BCD=90", false, true},
        {"AB=CD", false, true},
        {"AB=7", true, true},
        {"B-C=5", false, true}, // rows 3 and 7: 4 is within 2 of 5, 3 is not
        {"C=8", false, true},   // C on row 7 (6 at the start)
        {"ABdBC", true, true},  // 7 and 4 differ by at least 1
        {"ABPBC", false, false},
        {"ABrBC", true, true},
        {"AB=1&BC=1", true, true}, // AB / BC is 1.75 and 1.65: within 2 of 1
        {"AB+BC+CD+DA=22", false, true},
        {"AB", true, true}, // no relation character: nothing asked
    };
    for (auto c : cas) {
        EXPECT_EQ(conditiontenue(cp1252(c.ligne), depart, 4), c.depart) << c.ligne;
        EXPECT_EQ(conditiontenue(cp1252(c.ligne), rectangle, 4), c.rectangle) << c.ligne;
    }
}

TEST(GrilleFigure, LaSolutionRemplaceLesPositions) {
    auto p = figure({23, 26, 56, 58});
    appliquersolution(p, 4, "23-26-56-53");
    EXPECT_EQ(p, figure({23, 26, 56, 53}));
    p = figure({23, 26, 56, 58});
    appliquersolution(p, 4, "-24-x-0-55-99");
    EXPECT_EQ(p, figure({24, 26, 56, 55})); // the fifth has no point
    // A larger figure takes its whole solution.
    p = figure({1, 2, 3, 4, 5, 6});
    appliquersolution(p, 6, "11-12-13-14-15-16-17");
    EXPECT_EQ(p, figure({11, 12, 13, 14, 15, 16}));
}

// ------------------------------------------------------------ squares figure

TEST(GrilleCarres, LesRangeesDeCarresEtLesDemiCarres) {
    // 2 x 4 squares: rows 2 and 3, columns 2 to 5.
    FigureCarres f = figurecarres(figure({23, 26, 33, 36, 0, 45}));
    ASSERT_EQ(f.carres.size(), 8u);
    EXPECT_EQ(f.carres.front(), (Noeud{2, 2}));
    EXPECT_EQ(f.carres.back(), (Noeud{3, 5}));
    EXPECT_TRUE(f.demis.empty());
    // Half squares: 233 on the left with its corner at the top, 147 on the right
    // with its corner at the bottom, 101-200 left at the bottom, 201+ right at the top.
    f = figurecarres(figure({233, 35, 43, 147, 155, 255}));
    EXPECT_EQ(f.carres.size(), 3u + 5u + 1u);
    ASSERT_EQ(f.demis.size(), 4u);
    const int x33 = 5600 + 2 * 340, y3 = 1000 + 3 * 330;
    EXPECT_EQ(f.demis[0].x, x33);
    EXPECT_EQ(f.demis[0].haut, y3);
    EXPECT_EQ(f.demis[0].bas, y3 + 330);
    EXPECT_EQ(f.demis[0].x3, x33 - 340);
    EXPECT_EQ(f.demis[0].y3, y3);
    EXPECT_EQ(f.demis[1].x, 5600 + 7 * 340); // right edge of the cell of 47
    EXPECT_EQ(f.demis[1].x3, 5600 + 8 * 340);
    EXPECT_EQ(f.demis[1].y3, 1000 + 5 * 330);
    EXPECT_EQ(f.demis[2].x3, 5600 + 3 * 340);
    EXPECT_EQ(f.demis[2].y3, 1000 + 6 * 330); // 155: corner at the bottom
    EXPECT_EQ(f.demis[3].y3, 1000 + 5 * 330); // 255: corner at the top
}

TEST(GrilleCarres, UneRangeeQuiDepasseLaGrilleEstCoupee) {
    // Cells 7 to 10 of row 0: the cell of column 9 lies outside the grid, and so
    // does a half square beyond it; a half square left of column 0 too.
    FigureCarres f = figurecarres(figure({7, 210, 131, 33}));
    ASSERT_EQ(f.carres.size(), 3u + 3u);
    for (const Noeud& n : f.carres) {
        EXPECT_LE(n.colonne, 8);
        EXPECT_LE(n.rangee, 8);
    }
    EXPECT_TRUE(f.demis.empty());
    // Row 9 has no cells below it; a run ends at the first 0.
    EXPECT_TRUE(figurecarres(figure({91, 95})).carres.empty());
    EXPECT_EQ(figurecarres(figure({11, 12, 0, 0, 21, 22})).carres.size(), 2u);
}

TEST(GrilleCarres, LesUnites) {
    EXPECT_EQ(unitecarres(0), "cm");
    EXPECT_EQ(unitecarres(1), std::string("cm") + '\xB2');
    EXPECT_EQ(unitecarres(2), cp1252("carrés-unités"));
    EXPECT_EQ(unitecarres(3), cp1252("carrés de 1 cm"));
    EXPECT_EQ(unitecarres(4), cp1252("cm carrés"));
    EXPECT_EQ(unitecarres(5), "cm");
    EXPECT_EQ(unitecarres(8), "colonnes");
    EXPECT_EQ(unitecarres(9), cp1252("rangées"));
}

} // namespace

// Letters of a figure never hide one another: one wanted where another is
// already written goes right of it; the others stay where they were wanted.
TEST(GrilleLogique, LesLettresDesPointsNeSeCachentPas) {
    struct Cas {
        const char* quoi;
        std::vector<std::array<int, 2>> voulues, places;
    };
    const std::vector<Cas> cas = {
        {"quatre points distincts",
         {{5600, 730}, {6620, 730}, {6620, 2370}, {5600, 2370}},
         {{5600, 730}, {6620, 730}, {6620, 2370}, {5600, 2370}}},
        {"deux points sur un nœud",
         {{5600, 730}, {6620, 730}, {5600, 730}},
         {{5600, 730}, {6620, 730}, {5770, 730}}},
        {"trois points sur un nœud",
         {{5600, 730}, {5600, 730}, {5600, 730}},
         {{5600, 730}, {5770, 730}, {5940, 730}}},
        {"une lettre sous un nœud, l'autre au-dessus du nœud d'en dessous",
         {{5600, 1380}, {5600, 1390}},
         {{5600, 1380}, {5770, 1390}}},
        {"la place libérée à droite est prise: encore à droite",
         {{5600, 730}, {5770, 730}, {5600, 730}},
         {{5600, 730}, {5770, 730}, {5940, 730}}},
    };
    for (const Cas& c : cas)
        EXPECT_EQ(placeslettres(c.voulues, 150, 230), c.places) << c.quoi;
}
