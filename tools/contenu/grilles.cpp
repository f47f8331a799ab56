// The checks of the items handed to the grids and the cube stacks, in the
// forms those activities read: tables, point figures on the 10 x 10 dotted
// grid with their conditions, squares figures and their areas, stacked cubes.
#include "interne.h"

#include "engine/figurejuste.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <sstream>

namespace contenu {

namespace {

// Fields joined by "-", one leading "-" dropped, as the grids read them.
std::vector<std::string> champstirets(std::string s) {
    // " -12-34-56" gives "12", "34", "56". An empty string gives no field, and "12--34" gives an
    // empty middle field, which the callers' digit checks refuse.
    s = rogner(s);
    if (!s.empty() && s[0] == '-') s.erase(0, 1);
    std::vector<std::string> v;
    std::istringstream f(s);
    for (std::string c; std::getline(f, c, '-');)
        v.push_back(rogner(c));
    return v;
}

// Empty is refused, and so are signs and spaces.
bool chiffres(const std::string& s) {
    return !s.empty() &&
           std::all_of(s.begin(), s.end(), [](char ch) { return ch >= '0' && ch <= '9'; });
}

// A node of the 10 x 10 dotted grid: position 1..100, row and column from 0.
struct Noeud {
    int rangee, colonne;
};
Noeud noeud(int p) {
    // Position 1 gives row 0, column 0; 10 gives (0, 9); 11 gives (1, 0); 100 gives (9, 9).
    return {(p - 1) / 10, (p - 1) % 10};
}

// Whether a side of a condition only names points of the figure, and names
// them by two (a length), three (an angle) or as "X-Y" (a difference of rows):
// a letter that names no point, or one standing alone, is a slip.
bool cotelisible(const std::string& cote, int nombre) {
    // The points are named A onward, one letter each: with 4 points, A to D. Letters are taken
    // greedily, three before two, so "ABCD" reads ABC and then a lone D, which is refused. "AE"
    // with 4 points is refused because E names no point. Characters that are not capital letters
    // are skipped.
    auto estpoint = [&](size_t i) {
        return i < cote.size() && cote[i] >= 'A' && cote[i] < 'A' + nombre;
    };
    for (size_t i = 0; i < cote.size();) {
        if (cote[i] >= 'A' && cote[i] <= 'Z' && !estpoint(i)) return false;
        if (!estpoint(i)) {
            ++i;
            continue;
        }
        if (estpoint(i + 1) && estpoint(i + 2))
            i += 3;
        else if (estpoint(i + 1))
            i += 2;
        else if (i + 1 < cote.size() && cote[i + 1] == '-' && estpoint(i + 2))
            i += 3;
        else
            return false;
    }
    return true;
}

// Twice the area of a closed figure of grid nodes, in grid squares.
double aire2grille(const std::vector<int>& points) {
    // The shoelace sum, with column as x and row as y; the points must follow the outline in
    // order. Square 1, 3, 23, 21 spans nodes (0,0), (0,2), (2,2), (2,0), and the terms 0 + 4 + 4 +
    // 0 give 8, twice its area of 4.
    double s = 0;
    for (size_t i = 0; i < points.size(); ++i) {
        Noeud p = noeud(points[i]), q = noeud(points[(i + 1) % points.size()]);
        s += p.colonne * q.rangee - q.colonne * p.rangee;
    }
    return std::fabs(s);
}

// Units of the squares figures, by code.
bool codeunitegrille(int u) {
    return u == 0 || u == 1 || u == 2 || u == 3 || u == 4 || u == 8 || u == 9;
}

} // namespace

// Returns -1 when unreadable, 1 when held and 0 otherwise. Only the first & splits the line, so at
// most two relations are checked here. Each relation splits at its first =, d, P or r, and both
// sides must name points properly before the engine's Conditions judges the whole line.
int conditiontenue(const std::string& ligne, const std::vector<int>& points) {
    const int nombre = static_cast<int>(points.size());
    std::vector<std::string> relations;
    size_t et = ligne.find('&');
    relations.push_back(ligne.substr(0, et));
    if (et != std::string::npos) relations.push_back(ligne.substr(et + 1));
    for (const std::string& r : relations) {
        const size_t p = r.find_first_of("=dPr");
        if (p == std::string::npos || !cotelisible(rogner(r.substr(0, p)), nombre) ||
            !cotelisible(rogner(r.substr(p + 1)), nombre))
            return -1;
    }
    // Read as the player reads it.
    return Conditions({ligne}, nombre).tenues(points) ? 1 : 0;
}

void verifieractivite(const ItemLecon& it, int g, const Contenu& c, const std::string& ou,
                      std::vector<std::string>& e) {
    const std::string& d1 = it.demarches[1];
    auto op = [&](int m) { return rogner(it.operations[static_cast<size_t>(m)]); };
    auto dem = [&](int m) { return rogner(it.demarches[static_cast<size_t>(m)]); };
    // Kind 5 is a table, 6 and 8 are figures, and any other kind is checked as a cube stack.
    if (g == 5) {
        for (int s = 6; s <= 7; ++s)
            if (!it.enonce[static_cast<size_t>(s)].empty())
                e.push_back(ou + ": tableau: l'énoncé a 5 lignes au plus (la grille suit)");
        // An image number of 0 or below names no picture and is not looked up.
        if (!d1.empty() && d1[0] == '/') {
            auto images = nombresbarres(d1);
            if (images.size() != 3) e.push_back(ou + ": tableau: « /a/b/c » attendu");
            for (int n : images)
                if (n > 0 && !c.figures.count(n))
                    e.push_back(ou + ": image " + std::to_string(n) + " absente");
        }
        if (!chiffres(op(1))) e.push_back(ou + ": tableau: type (opération 1) attendu");
        // Type 2 is a yes/no table, whose cells are 0 or 1.
        const bool ouinon = op(1) == "2";
        int rangees = 0;
        // The row count comes from the last filled step among 5 down to 2. Steps 2 to that one
        // must all be filled, so an empty step 2 under a filled step 3 is reported as an empty
        // legend.
        for (int k = 5; k >= 2 && rangees == 0; --k)
            if (!dem(k).empty()) rangees = k - 1;
        if (rangees == 0) e.push_back(ou + ": tableau sans rangée");
        for (int k = 2; k <= rangees + 1; ++k) {
            std::string legende = dem(k);
            // At most one & gives a legend of two lines, each at most 22 characters: "Prix&en
            // euros" gives lines of 4 and 8.
            size_t et = legende.find('&');
            if (legende.empty() ||
                legende.find('&', et == std::string::npos ? et : et + 1) != std::string::npos)
                e.push_back(ou + ": tableau: légende de rangée vide ou de plus de 2 lignes");
            if (std::max(et == std::string::npos ? legende.size() : et,
                         et == std::string::npos ? 0 : legende.size() - et - 1) > 22)
                e.push_back(ou + ": tableau: ligne de légende de plus de 22 caractères");
            auto v = champstirets(op(k));
            bool bon = v.size() == 3;
            for (const std::string& x : v)
                bon = bon && chiffres(x) && (ouinon ? x == "0" || x == "1" : x.size() <= 2);
            if (!bon)
                e.push_back(ou + ": tableau: rangée " + std::to_string(k - 1) +
                            (ouinon ? ": trois 0 ou 1" : ": trois nombres de 2 chiffres") +
                            " séparés par « - » attendus");
        }
        return;
    }
    if (g == 6 || g == 8) {
        auto positions = nombresbarres(d1);
        if (d1.empty() || d1[0] != '/') e.push_back(ou + ": positions « /p/q/... » attendues");
        if (!chiffres(op(1))) e.push_back(ou + ": opération 1 : un code attendu");
        const int code = std::atoi(op(1).c_str());
        if (dem(2).empty()) e.push_back(ou + ": la légende du carré (étape 2) manque");
        if (g == 6) {
            for (int p : positions)
                if (p < 1 || p > 100) e.push_back(ou + ": position hors de la grille");
            if (positions.size() < 4 || positions.size() > 9)
                e.push_back(ou + ": figure: 4 à 9 points attendus");
            // A code above 2 asks for an area, with unit code code − 3. The answer is compared to
            // the area only for codes 4 and 7, and twice the answer is compared to aire2grille to
            // avoid halves. The return skips the solution and condition checks.
            if (code > 2) {
                if (!codeunitegrille(code - 3)) e.push_back(ou + ": code d'unité inconnu");
                double v;
                if (!valeur(op(2), v))
                    e.push_back(ou + ": la réponse (opération 2) ne se calcule pas");
                else if ((code == 4 || code == 7) &&
                         std::fabs(2 * v - aire2grille(positions)) > 1e-9)
                    e.push_back(ou + ": la réponse " + utf8(op(2)) +
                                " n'est pas l'aire de la figure");
                return;
            }
            auto solution = champstirets(op(2));
            // The solution replaces the first positions in order: positions /12/15/45/42 with
            // solution "-13" give the figure 13, 15, 45, 42.
            std::vector<int> resolue = positions;
            if (solution.empty() || solution.size() > 4)
                e.push_back(ou + ": figure: solution de 1 à 4 positions attendue");
            for (size_t k = 0; k < solution.size() && k < resolue.size(); ++k) {
                resolue[k] = std::atoi(solution[k].c_str());
                if (!chiffres(solution[k]) || resolue[k] < 1 || resolue[k] > 100)
                    e.push_back(ou + ": figure: position de la solution hors de la grille");
            }
            int conditions = 0;
            bool depart = true;
            // Conditions are operations 3 to 10, up to the first empty one, and each needs the
            // step text of the same index.
            for (int m = 3; m <= 10 && !op(m).empty(); ++m) {
                ++conditions;
                if (dem(m).empty())
                    e.push_back(ou + ": condition " + std::to_string(m) + " sans explication");
                int r = conditiontenue(op(m), resolue);
                if (r < 0)
                    e.push_back(ou + ": condition illisible: " + utf8(op(m)));
                else if (r == 0)
                    e.push_back(ou + ": la solution ne remplit pas " + utf8(op(m)));
                // The start must fail at least one condition; one it cannot read there counts as
                // not held.
                depart = depart && conditiontenue(op(m), positions) == 1;
            }
            if (conditions == 0) e.push_back(ou + ": figure sans condition");
            if (conditions > 0 && depart)
                e.push_back(ou + ": la figure de départ remplit déjà les conditions");
            return;
        }
        // Squares figure: runs of unit squares, a half square at an end
        // marked by the hundreds of its position.
        if (!codeunitegrille(code)) e.push_back(ou + ": code d'unité inconnu");
        double aire = 0;
        // Pairs stop at the first position 0. 23 to 26 is 4 squares, and 123 to 26 adds a half,
        // giving 4.5. Both ends must be on one row of ten, with the end not before the start.
        for (size_t k = 0; k + 1 < positions.size() && positions[k] != 0; k += 2) {
            int p = positions[k], q = positions[k + 1];
            int a = p % 100, b = q % 100;
            if (a < 1 || b < 1 || p > 300 || q > 300 || (a - 1) / 10 != (b - 1) / 10 || b < a) {
                e.push_back(ou + ": carrés: rangée de " + std::to_string(p) + " à " +
                            std::to_string(q) + " impossible");
                continue;
            }
            aire += b - a + 1 + (p >= 101 ? 0.5 : 0) + (q >= 102 ? 0.5 : 0);
        }
        if (positions.size() % 2 != 0) e.push_back(ou + ": carrés: positions par paires attendues");
        double v;
        if (!valeur(op(2), v))
            e.push_back(ou + ": la réponse (opération 2) ne se calcule pas");
        else if (code >= 1 && code <= 4 && std::fabs(v - aire) > 1e-9)
            e.push_back(ou + ": la réponse " + utf8(op(2)) + " n'est pas l'aire de la figure");
        return;
    }
    // Cube stack: 125 cells, five layers of five rows of five, bottom layer
    // first, back row first; a cube rests on the floor or on another cube.
    std::string pile;
    // The & only joins written lines and is dropped. A short stack is padded with empty cells up
    // to 125.
    for (char ch : d1)
        if (ch != '&') pile += ch;
    int cubes = 0;
    if (pile.size() > 125 || pile.find_first_not_of("01") != std::string::npos)
        e.push_back(ou + ": cubes: 125 chiffres 0 ou 1 au plus attendus");
    pile.resize(125, '0');
    for (size_t n = 0; n < 125; ++n) {
        if (pile[n] == '0') continue;
        ++cubes;
        // The cell below cell n is n − 25: cell 30 in the second layer rests on cell 5.
        if (n >= 25 && pile[n - 25] == '0')
            e.push_back(ou + ": cubes: un cube flotte au-dessus d'une case vide");
    }
    if (cubes == 0) e.push_back(ou + ": cubes: empilement vide");
    double v;
    // Checked only when operation 1 is filled.
    if (!op(1).empty() && (!valeur(derniereoperation(it), v) || std::fabs(v - cubes) > 1e-9))
        e.push_back(ou + ": cubes: la dernière opération ne donne pas les " +
                    std::to_string(cubes) + " cubes");
    // The unit is the text after "]10 ", limited to 20 bytes.
    size_t blanc = it.reponse.find("]10 ");
    if (blanc != std::string::npos && it.reponse.size() - blanc - 4 > 20)
        e.push_back(ou + ": cubes: unité de plus de 20 caractères");
}

} // namespace contenu
