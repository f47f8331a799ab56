/*
 * Holds the grid activities' decisions, kept apart from drawing: grid positions 1..100 become
 * nodes and design-unit points, the fill-in table's cell and caret move and its fixed-width cell
 * texts are edited, then the cells are checked and graded. Editing functions leave the caret one
 * place behind, and apresimpression after each reprint moves it on. For the point figure,
 * conditiontenue reads a line with lirecondition and rewrites each side's point letters as numbers
 * with reecrirecote. The evaluator works out each side through the shared etat.termes and
 * etat.chaines, and relationtenue compares the results. figurecarres turns position pairs into
 * unit squares and half squares.
 */
#include "activities/grillelogique.h"

#include "core/etat.h"
#include "engine/correction.h"
#include "engine/evaluateur.h"
#include "platform/texte.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <numbers>

namespace {
// Only trailing blanks go; an empty or all-blank text gives the empty string.
std::string droitesansblancs(const std::string& s) {
    size_t p = s.find_last_not_of(' ');
    return p == std::string::npos ? std::string() : s.substr(0, p + 1);
}
// Position 0, negative values and values above 100 are off the grid; nombrepoints and
// appliquersolution rely on this test.
bool danslagrille(int position) {
    return position >= 1 && position <= 100;
}
// A cell of the grid whose top-left node is (rangee, colonne).
bool caseinterieure(int rangee, int colonne) {
    // Nodes run 0..9 each way, but a cell also needs the node right of and below its top-left
    // node, so only 0..8 qualify.
    return rangee >= 0 && rangee <= 8 && colonne >= 0 && colonne <= 8;
}
// Fields of a text joined by "-", one leading "-" dropped.
std::vector<std::string> champs(std::string s) {
    // Example: "-12-34-" loses its first dash, then splits into "12", "34" and a last empty field.
    // An empty text gives one empty field.
    s = sansblancs(s);
    if (!s.empty() && s[0] == '-') s.erase(0, 1);
    std::vector<std::string> v;
    size_t debut = 0;
    for (;;) {
        size_t p = s.find('-', debut);
        v.push_back(sansblancs(s.substr(debut, p - debut)));
        if (p == std::string::npos) break;
        debut = p + 1;
    }
    return v;
}
} // namespace

// Position 1 gives (0,0), 10 gives (0,9), 11 gives (1,0) and 100 gives (9,9); C++ division
// truncates, so position 0 gives (0,-1).
Noeud noeud(int position) {
    return {(position - 1) / 10, (position - 1) % 10};
}
int xnoeud(const Noeud& n) {
    // Example: column 3 is at 5600 + 3 x 340 = 6620.
    return grillex + pascolonne * n.colonne;
}
int ynoeud(const Noeud& n) {
    return grilley + pasrangee * n.rangee;
}

// ------------------------------------------------------------ fill-in table

int rangeestableau(const std::array<std::string, 4>& legendes) {
    // Scans from the fourth caption back; the first non-blank one at index k means k+1 rows.
    for (int k = 3; k >= 0; --k)
        if (!sansblancs(legendes[static_cast<size_t>(k)]).empty()) return k + 1;
    return 4;
}

// Fields past the third are dropped; when there are fewer fields, the remaining values stay empty.
std::array<std::string, 3> valeursrangee(const std::string& operation) {
    std::array<std::string, 3> r;
    std::vector<std::string> v = champs(operation);
    for (size_t k = 0; k < 3 && k < v.size(); ++k)
        r[k] = v[k];
    return r;
}

std::string entetetableau(int type) {
    return type == 1 ? "Carreaux" : " Figures";
}

// A cell past the end, as when apresimpression leaves cell 12 of a four-row table, wraps to cell 1
// with caret 1. The caret is then clamped, so caret 3 in a number cell becomes 2.
void borner(Tableau& t) {
    if (t.cellule > t.cellules()) {
        t.cellule = 1;
        t.curseur = 1;
    }
    t.cellule = std::max(1, t.cellule);
    t.curseur = std::clamp(t.curseur, 1, t.largeur());
}

// Left and Right clear the selection, so typing after them inserts at the caret rather than
// replacing the cell.
void touchetableau(Tableau& t, int code) {
    const int n = t.cellules();
    // A cell reached from another is selected: what is typed replaces it.
    t.selection = code == 38 || code == 40 || code == 13;
    switch (code) {
    case 38: // up: the bottom of the previous column from the top row
        if (t.cellule != 1) {
            // Three cells per row, so minus 3 is the cell above. From the top row of a 12-cell
            // table, cell 3 goes to 12 + 3 - 4 = 11, the bottom of column 2. Cell 1 stays.
            int c = t.cellule - 3;
            if (c < 1) c = n + t.cellule - 4;
            t.cellule = c;
        }
        t.curseur = 1;
        break;
    case 40: // down: the top of the next column from the bottom row
        if (t.cellule == n) {
            t.cellule = 1;
        } else {
            // Example with 12 cells: cell 10 gives 13, which wraps to 13 - 12 + 1 = 2, the top of
            // the next column.
            int c = t.cellule + 3;
            if (c > n) c = c - n + 1;
            t.cellule = c;
            t.curseur = 1;
        }
        break;
    case 13: // Enter: the next cell along the row, as typing goes
        t.cellule = t.cellule >= n ? 1 : t.cellule + 1;
        t.curseur = 1;
        break;
    case 37:
        // At the start of a cell the caret goes to the first position of the previous cell, from
        // cell 1 to the last cell.
        if (t.curseur <= 1) {
            t.cellule = t.cellule <= 1 ? n : t.cellule - 1;
            t.curseur = 1;
        } else {
            --t.curseur;
        }
        break;
    case 39:
        // Past the last character the caret goes to the next cell's first position, from the last
        // cell to cell 1.
        if (t.curseur < t.largeur()) {
            ++t.curseur;
        } else {
            t.curseur = 1;
            t.cellule = t.cellule >= n ? 1 : t.cellule + 1;
        }
        break;
    default:
        break;
    }
}

namespace {
void completer(std::string& cellule, int largeur) {
    // Pads to the width plus five blanks, so inserting or erasing at any caret from 1 to the width
    // stays inside the string; a number cell keeps at least 7 characters.
    if (static_cast<int>(cellule.size()) < largeur + 5) cellule.resize(largeur + 5, ' ');
}
// A selected cell emptied; the caret goes back to its start once the cell is
// reprinted.
void vidercellule(Tableau& t, std::string& cellule) {
    cellule = "     ";
    // Caret 0 becomes 1 when apresimpression adds one after the reprint.
    t.curseur = 0;
    t.selection = false;
}
} // namespace

bool tapercellule(Tableau& t, std::string& cellule, char c) {
    // Upper case is folded so that 'O' and 'N' also answer a yes/no cell, which stores '1' or '0'.
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    char v;
    if (t.ouinon) {
        if (c != 'o' && c != 'n') return false;
        v = c == 'o' ? '1' : '0';
    } else {
        if (c != ' ' && (c < '0' || c > '9')) return false;
        v = c;
    }
    if (t.selection) {
        cellule = "     ";
        t.curseur = 1;
        t.selection = false;
    }
    completer(cellule, t.largeur());
    // The character goes in before the caret's character, and the cell is then cut back to its
    // width. Typing '3' at caret 2 in "12" gives "132", cut to "13".
    const size_t p = static_cast<size_t>(std::clamp(t.curseur, 1, t.largeur()) - 1);
    cellule.insert(p, 1, v);
    cellule = cellule.substr(0, static_cast<size_t>(t.largeur())) + "     ";
    // A leading blank before text is dropped and the caret steps back. Typing a blank at caret 1
    // in "4" gives " 4", then "4" with caret 0, and apresimpression brings the caret back to 1.
    if (t.largeur() > 1 && cellule[0] == ' ' && !sansblancs(cellule).empty()) {
        cellule.erase(0, 1);
        --t.curseur;
    }
    return true;
}

bool effacercellule(Tableau& t, std::string& cellule) {
    if (t.selection) {
        vidercellule(t, cellule);
        return true;
    }
    if (t.curseur <= 1) return false;
    completer(cellule, t.largeur());
    // Erases the character left of the caret (index caret-2). The caret drops by 2 so that
    // apresimpression leaves it one place left. Example: caret 3 in "45" gives "4" and a final
    // caret of 2.
    cellule.erase(static_cast<size_t>(t.curseur - 2), 1);
    completer(cellule, t.largeur());
    t.curseur -= 2;
    return true;
}

void supprimercellule(Tableau& t, std::string& cellule) {
    if (t.selection) return vidercellule(t, cellule);
    completer(cellule, t.largeur());
    if (t.ouinon) {
        cellule = "     ";
    } else {
        // Erases the character under the caret and appends a blank to keep the length; the caret
        // decrement is undone by apresimpression, so the caret stays put.
        cellule.erase(static_cast<size_t>(std::max(1, t.curseur) - 1), 1);
        cellule += ' ';
    }
    --t.curseur;
}

void apresimpression(Tableau& t) {
    // Example for a number cell: caret 2 becomes 3, which passes the width, so caret 1 of the next
    // cell; borner wraps a cell past the end to cell 1.
    if (++t.curseur > t.largeur()) {
        t.curseur = 1;
        ++t.cellule;
    }
    borner(t);
}

std::string textecellule(const std::string& cellule, bool ouinon) {
    const std::string s = droitesansblancs(cellule);
    if (ouinon) {
        // The yes/no value is compared trimmed on both sides; anything else in the cell falls
        // through to the plain text.
        const std::string v = sansblancs(cellule);
        if (v == "1") return "Oui";
        if (v == "0") return "Non";
    }
    return s;
}

ControleTableau controlertableau(const std::array<std::string, 14>& cellules,
                                 const std::array<std::string, 17>& attendues, int n, bool ouinon) {
    ControleTableau r;
    // n is clamped to 12 because faux holds indexes 0..12 and the cells are read from 1.
    n = std::clamp(n, 0, 12);
    for (size_t i = 1; i <= static_cast<size_t>(n); ++i) {
        const std::string attendu = sansblancs(attendues[i]);
        if (attendu.empty()) continue;
        std::string texte = cellules[i];
        // An empty yes/no cell is compared as -1, which differs from the 1 and 0 a yes/no cell
        // holds.
        if (ouinon && sansblancs(texte).empty()) texte = "-1";
        if (valeurtexte(texte) != valeurtexte(attendu)) {
            r.faux[i] = true;
            ++r.nombrefaux;
            // premierfaux keeps the lowest wrong index, since later wrong cells only raise
            // nombrefaux.
            if (r.premierfaux == 0) r.premierfaux = static_cast<int>(i);
        }
    }
    return r;
}

int16_t pertetableau(int16_t pointsitem, int16_t pointsmax, bool ouinon, int nombrefaux) {
    // Example with 10 points of 10: a number table keeps 10 - 2 = 8. A yes/no table with two wrong
    // cells keeps 10 - 8 = 2. With three wrong cells it gets 10 - 12, which is raised to 0.
    const double f = ouinon ? 0.4 * nombrefaux : 0.2;
    return std::max<int16_t>(0, arrondipair(pointsitem - pointsmax * f));
}

std::string messagetableau(bool ouinon, int nombrefaux, int16_t pointsitem,
                           const std::string& attendupremierfaux) {
    if (ouinon || pointsitem > 0) {
        // With more than one wrong cell the "s" goes on the article, the noun and the participle
        // alike.
        const std::string s = nombrefaux > 1 ? "s" : "";
        return "Corrige le" + s + (ouinon ? " mot" : " nombre") + s + cp1252(" souligné") + s + ".";
    }
    // A number table with no points left gets the expected value of the first wrong cell.
    return cp1252("Écris « ") + sansblancs(attendupremierfaux) +
           cp1252(" » à la place du nombre souligné.");
}

// ------------------------------------------------------------ point figure

int nombrepoints(const std::array<int16_t, 21>& positions) {
    // Scans entries 9 down to 1, so an off-grid entry before the last valid one does not lower the
    // count.
    for (int i = 9; i >= 1; --i)
        if (danslagrille(positions[static_cast<size_t>(i)])) return i;
    return 0;
}

int deplacerpoint(int position, int code) {
    const Noeud n = noeud(position);
    switch (code) {
    case 38:
        // Rows and columns run 0..9. At an edge the position comes back unchanged; position 10,
        // right, stays 10.
        return n.rangee > 0 ? position - 10 : position;
    case 40:
        return n.rangee < 9 ? position + 10 : position;
    case 37:
        return n.colonne > 0 ? position - 1 : position;
    case 39:
        return n.colonne < 9 ? position + 1 : position;
    default:
        return position;
    }
}

std::vector<std::pair<int, int>> traitsfigure(int nombre, int mode) {
    if (mode < 0 || mode > 2) mode = 0;
    std::vector<std::pair<int, int>> t;
    // Example with 4 points: mode 0 gives (1,2),(2,3),(3,4),(4,1); mode 1 skips (2,3), giving
    // (1,2),(3,4); mode 2 skips (3,4) and adds (4,2). Fewer than two points give no line.
    for (int i = 2; i <= nombre; ++i) {
        if ((i == 3 && mode == 1) || (i == 4 && mode == 2)) continue;
        t.emplace_back(i - 1, i);
    }
    if (nombre > 2 && mode == 0) t.emplace_back(nombre, 1);
    if (nombre > 2 && mode == 2) t.emplace_back(nombre, 2);
    return t;
}

bool lettreendessous(int i, int nombre, int mode) {
    if (mode < 0 || mode > 2) mode = 0;
    // In mode 1 only C is under its node; otherwise C onward are under, and B too when the figure
    // has three points.
    if (mode == 1) return i == 3;
    return i > 2 || (i == 2 && nombre == 3);
}

std::vector<std::array<int, 2>> placeslettres(const std::vector<std::array<int, 2>>& voulues,
                                              int largeur, int hauteur) {
    std::vector<std::array<int, 2>> places;
    // Earlier letters keep their places; a later one jumps right of each box it overlaps, 20
    // apart, until it overlaps none. It only moves right, so the loop ends. Boxes that only touch
    // do not overlap.
    for (std::array<int, 2> p : voulues) {
        for (bool deplace = true; deplace;) {
            deplace = false;
            for (const auto& q : places)
                if (p[0] < q[0] + largeur && q[0] < p[0] + largeur && p[1] < q[1] + hauteur &&
                    q[1] < p[1] + hauteur) {
                    p[0] = q[0] + largeur + 20;
                    deplace = true;
                }
        }
        places.push_back(p);
    }
    return places;
}

double longueurgrille(const Noeud& x, const Noeud& y) {
    // Example: nodes (0,0) and (3,4) are 5 steps apart.
    return std::hypot(x.colonne - y.colonne, x.rangee - y.rangee);
}

namespace {
// The direction of the ray from y to z, in whole degrees from the downward
// vertical towards the right, 0 to 359.
int direction(const Noeud& y, const Noeud& z) {
    const int dr = z.rangee - y.rangee, dc = z.colonne - y.colonne;
    // With no row change the ray is horizontal: 90, and the dc test below turns a leftward ray
    // into 270.
    const double t =
        dr == 0 ? 90.0 : std::atan(static_cast<double>(dc) / dr) * 180 / std::numbers::pi;
    // nearbyint rounds half to even in the default mode. A ray one row down and one column right
    // gives 45, then 45.5, then 46. Straight down gives 0.5, rounded to 0.
    int d = static_cast<int>(std::nearbyint(t + 0.5));
    // Upward rays, and leftward horizontal ones, are turned half a circle. Up gives 0 + 180 = 180.
    // The modulo then folds negatives: down-left gives -44, which becomes 316.
    if (dr < 0 || (dr == 0 && dc < 0)) d += 180;
    return ((d % 360) + 360) % 360;
}
} // namespace

int anglegrille(const Noeud& x, const Noeud& y, const Noeud& z) {
    // Three points sharing a row or a column give 180 before any direction is worked out.
    if ((x.rangee == y.rangee && y.rangee == z.rangee) ||
        (x.colonne == y.colonne && y.colonne == z.colonne))
        return 180;
    // Example at y = (0,0): x = (1,0) has direction 0 and z = (0,1) has 90, so the angle is 90. A
    // difference above 180 is taken the other way round.
    int d = std::abs(direction(y, x) - direction(y, z)) % 360;
    return d > 180 ? 360 - d : d;
}

std::string reecrirecote(const std::string& cote, const std::array<int16_t, 21>& positions,
                         int nombre, bool& angle) {
    std::string s;
    for (char c : cote)
        if (c != ' ') s += c;
    auto point = [&](size_t i) {
        // Only capitals from A to the letter of point min(nombre, 20) are points; other capitals
        // are copied as they stand.
        return i < s.size() && s[i] >= 'A' && s[i] < 'A' + std::min(nombre, 20);
    };
    auto n = [&](size_t i) { return noeud(positions[static_cast<size_t>(s[i] - 'A' + 1)]); };
    // When the result ends in a number or a closing bracket, a value after it needs a product
    // sign; "2AB" becomes "2*" followed by the length.
    auto nombreavant = [](const std::string& r) {
        return !r.empty() && ((r.back() >= '0' && r.back() <= '9') || r.back() == ')' ||
                              r.back() == '.' || r.back() == ',');
    };
    std::string r;
    for (size_t i = 0; i < s.size();) {
        if (!point(i)) {
            // A number against a value multiplies it rather than joining it.
            if (i > 0 && point(i - 1) && ((s[i] >= '0' && s[i] <= '9') || s[i] == '(')) r += '*';
            r += s[i++];
            continue;
        }
        char b[32];
        // Longest reading first. "A-BC" is not a row difference, because C follows B; it reads as
        // A's row, "-", then length BC.
        if (point(i + 1) && point(i + 2)) {
            std::snprintf(b, sizeof b, "%d", anglegrille(n(i), n(i + 1), n(i + 2)));
            // angle is never cleared here, so across conditiontenue's four sides one angle sets it
            // for the whole relation.
            angle = true;
            i += 3;
        } else if (point(i + 1)) {
            std::snprintf(b, sizeof b, "%.6f", longueurgrille(n(i), n(i + 1)));
            i += 2;
        } else if (i + 2 < s.size() && s[i + 1] == '-' && point(i + 2) && !point(i + 3)) {
            std::snprintf(b, sizeof b, "%d", std::abs(n(i).rangee - n(i + 2).rangee));
            i += 3;
        } else {
            std::snprintf(b, sizeof b, "%d", n(i).rangee);
            i += 1;
        }
        if (nombreavant(r)) r += '*';
        r += b;
    }
    return r;
}

Condition lirecondition(const std::string& ligne) {
    Condition c;
    const size_t et = ligne.find('&');
    auto lire = [](const std::string& relation, char& signe, std::string& gauche,
                   std::string& droite) {
        // The sign is the first of '=', 'd', 'P', 'r' in this order that the text contains, not
        // the first one in the text. A part with none keeps signe unchanged and is all left side.
        for (char s : {'=', 'd', 'P', 'r'}) {
            const size_t p = relation.find(s);
            if (p == std::string::npos) continue;
            signe = s;
            gauche = relation.substr(0, p);
            droite = relation.substr(p + 1);
            return;
        }
        gauche = relation;
    };
    lire(ligne.substr(0, et), c.signe, c.gauchehaut, c.droitehaut);
    if (et != std::string::npos) {
        char autre = 0;
        // The second part's sign goes into autre and is dropped; only the first part's sign
        // counts.
        lire(ligne.substr(et + 1), autre, c.gauchebas, c.droitebas);
    }
    return c;
}

bool relationtenue(char signe, double gauche, double droite, bool angle) {
    const double a = angle ? 1 : 0;
    switch (signe) {
    case '=':
        // Example: lengths 5 and 6.5 differ by 1.5, so '=' holds (under 2), and 'd' holds as well
        // (at least 1). Angles widen both bounds by one degree.
        return std::fabs(droite - gauche) < 2 + a;
    case 'd':
        return std::fabs(droite - gauche) >= 1 + a;
    case 'P':
        return droite > gauche;
    case 'r':
        return gauche > droite;
    default:
        return true;
    }
}

namespace {
// numerateur over denominateur by the evaluator; 0 when it cannot say.
double valeurcote(const std::string& numerateur, const std::string& denominateur) {
    // Overwrites the shared termes 1 and 2 and reads chaines 4, so anything held there before is
    // lost.
    etat.termes[1] = numerateur;
    etat.termes[2] = denominateur;
    int16_t code = 0;
    evaluer(code);
    if (code != 0) return 0;
    std::string v;
    for (char c : etat.chaines[4])
        if (c != ' ') v += c;
    return valeurtexte(v);
}
} // namespace

bool conditiontenue(const std::string& ligne, const std::array<int16_t, 21>& positions,
                    int nombre) {
    const Condition c = lirecondition(ligne);
    // Without a sign nothing is evaluated.
    if (c.signe == 0) return true;
    bool angle = false;
    const std::string gh = reecrirecote(c.gauchehaut, positions, nombre, angle);
    const std::string gb = reecrirecote(c.gauchebas, positions, nombre, angle);
    const std::string dh = reecrirecote(c.droitehaut, positions, nombre, angle);
    const std::string db = reecrirecote(c.droitebas, positions, nombre, angle);
    // Absolute values are taken, so a side's sign never matters, and a side the evaluator rejects
    // counts as 0.
    const double l = std::fabs(valeurcote(gh, gb));
    const double r = std::fabs(valeurcote(dh, db));
    return relationtenue(c.signe, l, r, angle);
}

void appliquersolution(std::array<int16_t, 21>& positions, int nombre,
                       const std::string& solution) {
    const std::vector<std::string> v = champs(solution);
    // Field k sets point k+1, for at most min(nombre, 9) points. Example with 3 points: "-23-45-x"
    // puts A on 23 and B on 45, and the non-digit field leaves C.
    for (size_t k = 0; k < v.size() && static_cast<int>(k) < std::min(nombre, 9); ++k) {
        const std::string& t = v[k];
        // Only 1 to 3 digits pass, so std::stoi always gets a plain number.
        if (t.empty() || t.size() > 3 || t.find_first_not_of("0123456789") != std::string::npos)
            continue;
        const int p = std::stoi(t);
        if (danslagrille(p)) positions[k + 1] = static_cast<int16_t>(p);
    }
}

// ------------------------------------------------------------ squares figure

FigureCarres figurecarres(const std::array<int16_t, 21>& positions) {
    FigureCarres f;
    auto cellule = [](int p) {
        const int a = p % 100;
        // Position 215 gives cell 15, node (1,4); 200 gives 100, node (9,9), whose cell lies
        // outside.
        return noeud(a == 0 ? 100 : a);
    };
    for (size_t k = 1; k + 1 <= 20; k += 2) {
        const int p = positions[k], q = positions[k + 1];
        // A p of 0 ends the list; a pair with a negative value is only skipped.
        if (p == 0) break;
        if (p < 0 || q < 0) continue;
        const Noeud a = cellule(p), b = cellule(q);
        // The row comes from p alone; the columns span p's and q's in either order.
        const int rangee = a.rangee;
        const int debut = std::min(a.colonne, b.colonne), fin = std::max(a.colonne, b.colonne);
        for (int c = debut; c <= fin; ++c)
            if (caseinterieure(rangee, c)) f.carres.push_back({rangee, c});
        const int haut = ynoeud({rangee, 0}), bas = haut + pasrangee;
        // Example with p = 112, q = 114: squares (1,1) to (1,3). A left half has its side at x
        // 5940 from y 1330 to 1660 and its corner at (5600, 1660). A right half has its side at
        // 6960 and its corner at (7300, 1660).
        if (p >= 101 && caseinterieure(rangee, debut - 1)) {
            const int x = xnoeud({rangee, debut});
            f.demis.push_back({x, haut, bas, x - pascolonne, p >= 201 ? haut : bas});
        }
        if (q >= 102 && caseinterieure(rangee, fin + 1)) {
            const int x = xnoeud({rangee, fin + 1});
            f.demis.push_back({x, haut, bas, x + pascolonne, q >= 201 ? haut : bas});
        }
    }
    return f;
}

std::string unitecarres(int code) {
    switch (code) {
    case 1:
        return std::string("cm") + '\xB2';
    case 2:
        return cp1252("carrés-unités");
    case 3:
        return cp1252("carrés de 1 cm");
    case 4:
        return cp1252("cm carrés");
    case 8:
        return "colonnes";
    case 9:
        return cp1252("rangées");
    default:
        // Codes without a case give "cm".
        return "cm";
    }
}
