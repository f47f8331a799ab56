#pragma once
// The rules of the guided measurement items (codes 301 to 700), without
// drawing: which problem a code gives, the random sizes with their rules, the
// places the drawings derive from them and the texts of the operations.
// Positions are design units of the player (twips of 9570 x 6900); sizes are
// whole metres, kilometres, centimetres or millimetres as each problem says.
// A remembered value of 0 means none (a lesson's first item).
#include <array>
#include <functional>
#include <string>
#include <vector>

enum class Problememesure {
    routes,           // five roads between two houses (every code not listed)
    tourpiscine,      // 302: a ball rolls round a rectangular pool
    perimetrepiscine, // 303: the pool's perimeter, with its definition
    jardin,           // 304: a rectangular garden's perimeter
    jardincarre,      // 305: a square garden's perimeter
    piscinecarree,    // 306: a square pool of given perimeter, its side
    largeurjardin,    // 307: a garden of given perimeter, its width
    longueurjardin,   // 308: a garden of given perimeter, its length
    roue,             // 309: the wheel's circumference
    rapportroue,      // 310: circumference / diameter, the method explained
    rapportbref,      // 311: the same ratio, shorter instructions
    trombones,        // 312: paper clips on a card
    centimetres,      // 313: a segment on a centimetre ruler
    millimetres,      // 314: a segment on a millimetre ruler
};
Problememesure problememesure(int codelecon);

// A number in [0, 1), as the program's random generator gives them.
using Hasard = std::function<double()>;
// Integer part of (random x n) + b.
int tirage(const Hasard& hasard, int n, int b);

// Five roads. Each is a bar from (x1, y1) to (x2, y2), x1 < x2 and y1 < y2;
// roads 1, 3, 5 are horizontal (96 high), 2 and 4 go down (90 wide). The
// label "k km" stands at (xetiquette, yetiquette).
struct Route {
    int x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    int km = 0;
    int xetiquette = 0, yetiquette = 0;
};
struct Routes {
    std::array<Route, 5> routes{};
    int xfin = 0, yfin = 0; // the end of road 5: its right end, its bottom
    int total = 0;
};
// Starts at (1125, 1120); a horizontal road's end stays between x 585 and 4065.
Routes tirerroutes(const Hasard& hasard);
// "5 + 4 + 7 + 5 + 6 = ".
std::string sommeroutes(const Routes& r);

// A rectangular pool of width w and length l, 7 to 9 metres, l never the
// previous length; a square pool has l = w. Its rectangle on the screen.
struct Piscine {
    int w = 0, l = 0;
    int gauche = 0, haut = 0, largeur = 0, hauteur = 0;
};
Piscine tirerpiscine(bool carree, int precedente, const Hasard& hasard);
// The centres of the two beach balls, light green then yellow.
std::array<std::array<int, 2>, 2> tirerballons(const Hasard& hasard);
// The ball's places round the pool, clockwise just outside it, one every 90
// (the top-left corner of its 330 x 330 picture); the last place of each side
// is its end.
std::vector<std::array<int, 2>> cheminballon(const Piscine& p);

// A garden: w across and l down, 5 to 9 metres as drawn (l never the previous
// length; problem 304 never square, 305 square, 307 and 308 with l below w).
// 307 and 308 then ask about larger sizes wcalcul and lcalcul (lcalcul below
// wcalcul and below 10); the drawing keeps the drawn sizes.
struct Jardin {
    int w = 0, l = 0;
    int gauche = 0, haut = 0, droite = 0, bas = 0;
    int wcalcul = 0, lcalcul = 0;
};
Jardin tirerjardin(Problememesure p, int precedente, const Hasard& hasard);
// The flowers' centres, row by row; the first column's x (less 150) is
// premierecolonne.
int premierecolonne(const Jardin& j);
std::vector<std::array<int, 2>> fleurs(const Jardin& j);

// "w + l + w + l = " (numbers without blanks).
std::string sommecotes(int w, int l);

// The three steps of a garden of given perimeter (307: the width, 308: the
// length): their texts and operations (numbers with a leading blank), and the
// answer.
struct EtapesJardin {
    std::array<std::string, 3> textes, operations; // UTF-8 texts
    int reponse = 0;
};
EtapesJardin etapesjardin(Problememesure p, const Jardin& j);

// A wheel: k = 15 + 3 x (0..7), never one of the last two values; its
// diameter d = k / 15 cm (1.0 to 2.4 by 0.2), radius 15 k twips.
int tirerroue(int precedente, int avantderniere, const Hasard& hasard);
// The circumference in tenths of a centimetre: integer part of (10 d 3.14 + 0.5).
int circonferencedixiemes(int k);
// Tenths as text with a decimal comma, "5,0"; a diameter k / 15 as "1,6".
std::string dixiemes(int n);
std::string diametre(int k);
// The hint after a first wrong circumference (typed, expected "6,9"), a step
// text of up to three lines split by "&" (UTF-8): the forgotten comma when
// the typed number is ten times the circumference, else how to read the ruler.
std::string conseilroue(const std::string& tape, const std::string& attendu);

// Paper clips: the clip's size s (3 to 6, never equal to one of the last two
// remembered values, which are the counts of the previous items), their count
// n (3 to 6), the clip's width 120 s + 105 and the card's length n times it,
// at most 4500.
struct Trombones {
    int s = 0, n = 0, largeur = 0, carton = 0;
};
Trombones tirertrombones(int precedente, int avantderniere, const Hasard& hasard);
// What the pupil is told when the clips are not the width (design units) of
// the previous item's (0: none before in this lesson), UTF-8; empty when
// there is nothing to say.
std::string phrasetrombones(int avant, int largeur);

// The ticks of a millimetre ruler whose zero is at x0, one every 45 (a
// millimetre), longer every 5th and 10th, up to the last whole centimetre
// that fits before fin: the ruler ends on a numbered tick, never on ticks
// without their number.
struct Graduation {
    int x = 0, longueur = 0; // design units; 80, 110 or 160 down from the ruler's edge
    int centimetres = -1;    // the number under a 10th tick, else -1
};
std::vector<Graduation> graduations(int x0, int fin);

// A segment of 3 to 10 cm, never one of the last two values.
int tirercentimetres(int precedente, int avantderniere, const Hasard& hasard);
// A segment of 21 to 80 mm, never one of the last two values, and a multiple
// of 10 only when neither of them is one.
int tirermillimetres(int precedente, int avantderniere, const Hasard& hasard);
