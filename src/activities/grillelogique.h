#pragma once
// What the grid activities decide without drawing: the fill-in table's
// navigation, cell editing and check; the point figure's nodes, moves, lines,
// conditions and solution; the squares figure's runs and half squares.
//
// Units: grid positions 1..100 (row (p - 1) div 10 from the top, column
// (p - 1) mod 10 from the left); design units (twips of the player) for what
// is drawn; cells and carets of the table 1-based. Texts are Windows-1252.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

// ------------------------------------------------------------ the dotted grid

inline constexpr int grillex = 5600, grilley = 1000; // node of row 0, column 0
inline constexpr int pascolonne = 340, pasrangee = 330;

struct Noeud {
    int rangee = 0, colonne = 0;
    bool operator==(const Noeud&) const = default;
};
// The node of a position (1..100); positions outside give row and column as
// the formula gives them.
Noeud noeud(int position);
int xnoeud(const Noeud& n); // design units
int ynoeud(const Noeud& n);

// ------------------------------------------------------------ fill-in table

// The table's cells and caret. Cells are numbered 1 to 3 x rangees, row by row.
struct Tableau {
    int rangees = 4;     // 1..4
    bool ouinon = false; // yes/no cells (type 2), else number cells
    int cellule = 1;     // current cell
    int curseur = 1;     // caret in the cell
    // The current cell's text is selected (the cell was reached by Up, Down,
    // Enter or a click, or is the first wrong one after a check): a character
    // typed replaces it, Backspace and Delete empty it.
    bool selection = false;
    int largeur() const { return ouinon ? 1 : 2; } // characters of a cell
    int cellules() const { return 3 * rangees; }
};

// Rows of a table from its row captions (démarches 2 to 5): the last
// non-empty one, 4 when all are empty.
int rangeestableau(const std::array<std::string, 4>& legendes);
// The three expected values of a row (opération line): one leading "-"
// dropped, split at "-"; missing values are empty.
std::array<std::string, 3> valeursrangee(const std::string& operation);
// Header of the table: "Carreaux" for type 1, " Figures" otherwise.
std::string entetetableau(int type);

// The cell and caret brought back into the table before the caret is placed.
void borner(Tableau& t);
// An arrow key (37 left, 38 up, 39 right, 40 down) or Enter (13, the next
// cell along the row). Up, Down and Enter select the cell reached; Left and
// Right move the caret through the text.
void touchetableau(Tableau& t, int code);

// A cell's text is its characters followed by blanks (five blanks when empty).
// Typing c in the current cell: true when the cell changed and is to be
// reprinted (then call apresimpression). Characters other than those the cell
// takes change nothing.
bool tapercellule(Tableau& t, std::string& cellule, char c);
// Backspace: removes the character left of the caret (nothing at caret 1).
bool effacercellule(Tableau& t, std::string& cellule);
// Delete: removes the character at the caret; a yes/no cell becomes empty.
void supprimercellule(Tableau& t, std::string& cellule);
// After a cell is reprinted: the caret moves one right, past the cell into the
// next cell (the last cell to the first).
void apresimpression(Tableau& t);
// What a cell shows: "Oui" or "Non" for a yes/no cell holding 1 or 0, else
// its text right-trimmed.
std::string textecellule(const std::string& cellule, bool ouinon);

// The check of the table: cells 1..n (index 0 unused). A cell without an
// expected value asks nothing and is always right.
struct ControleTableau {
    std::array<bool, 13> faux{};
    int nombrefaux = 0;
    int premierfaux = 0; // 0 when all are right
};
ControleTableau controlertableau(const std::array<std::string, 14>& cellules,
                                 const std::array<std::string, 17>& attendues, int n, bool ouinon);
// The worth left after a failed check: 0.2 of the full worth for a number
// table, 0.4 per wrong cell for a yes/no table, rounded, never below 0.
int16_t pertetableau(int16_t pointsitem, int16_t pointsmax, bool ouinon, int nombrefaux);
// The message of a failed check (Windows-1252).
std::string messagetableau(bool ouinon, int nombrefaux, int16_t pointsitem,
                           const std::string& attendupremierfaux);

// ------------------------------------------------------------ point figure

// Number of points of a figure from its position list (entries 1..9): the
// last one in the grid; 0 when there is none.
int nombrepoints(const std::array<int16_t, 21>& positions);
// A point moved by an arrow key (37 left, 38 up, 39 right, 40 down), staying
// in the grid.
int deplacerpoint(int position, int code);

// The red lines of a figure: pairs of point numbers (1-based). Modes above 2
// draw as mode 0 (closed polygon); mode 1 is segment AB and the path from C
// on; mode 2 the path A B C and the line from B to the last point.
std::vector<std::pair<int, int>> traitsfigure(int nombre, int mode);
// The letter of point i is written under its node rather than above it.
bool lettreendessous(int i, int nombre, int mode);
// Where the letters of a figure's points are written (top-left corners,
// design units): each at its wanted place, unless a letter written before it
// is there (two points on one node, or a letter under a node next to a letter
// above the node below it); then it goes right of that letter, so that every
// letter stays seen. largeur and hauteur are a letter's box.
std::vector<std::array<int, 2>> placeslettres(const std::vector<std::array<int, 2>>& voulues,
                                              int largeur, int hauteur);

// The length XY in grid steps.
double longueurgrille(const Noeud& x, const Noeud& y);
// The angle XYZ at Y in whole degrees, 0 to 180: each ray's direction from
// the vertical as arctan(column difference / row difference) (90 when the row
// difference is 0), taken as (degrees + 0.5) rounded half to even; three
// points on one row or one column make 180.
int anglegrille(const Noeud& x, const Noeud& y, const Noeud& z);

// One side of a condition with its point letters ("A" to the last point's
// letter) replaced by values: XYZ an angle, XY a length, X-Y the difference
// of the rows, X alone its row (0 at the top). angle is set when an angle
// was met.
std::string reecrirecote(const std::string& cote, const std::array<int16_t, 21>& positions,
                         int nombre, bool& angle);

// A condition line read: one relation, or two joined by "&" (numerator and
// denominator of each side). signe 0: no relation character.
struct Condition {
    char signe = 0; // '=', 'd', 'P', 'r'
    std::string gauchehaut, gauchebas, droitehaut, droitebas;
};
Condition lirecondition(const std::string& ligne);
// Whether a relation holds between the absolute values L and R.
bool relationtenue(char signe, double gauche, double droite, bool angle);
// Whether the figure meets the condition line. The sides are worked out by
// the evaluator (termes 1 and 2 in, chaines 4 out). A line without a
// relation character asks nothing: it holds.
bool conditiontenue(const std::string& ligne, const std::array<int16_t, 21>& positions, int nombre);

// The figure's positions after its solution (opération line 2): positions
// joined by "-", one leading "-" ignored, replacing points A, B, C, ... up to
// the figure's last point; a value outside the grid leaves its point.
void appliquersolution(std::array<int16_t, 21>& positions, int nombre, const std::string& solution);

// ------------------------------------------------------------ squares figure

// One unit square (top-left node) and one half square: a vertical side from
// (x, haut) to (x, bas) and a third corner (x3, y3), design units.
struct DemiCarre {
    int x, haut, bas, x3, y3;
};
struct FigureCarres {
    std::vector<Noeud> carres;
    std::vector<DemiCarre> demis;
};
// The runs of a position list: pairs (p, q) from entries 1-2 to 19-20,
// stopping at the first p that is 0; cells p mod 100 to q mod 100 in the row
// of p; p above 100 adds a half square at the left end (201 and more: its
// corner at the top), q from 102 a half square at the right end. Squares and
// halves outside the grid are left out.
FigureCarres figurecarres(const std::array<int16_t, 21>& positions);
// The unit of a squares answer by its code (Windows-1252).
std::string unitecarres(int code);
