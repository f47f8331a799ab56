/*
 * Turns a lesson code into one of the measurement problems, draws every random size the problems
 * use, and derives from those sizes the design-unit places the drawings need and the texts of
 * operations and hints. Every draw goes through tirage with the Hasard passed in, so the same
 * sequence of numbers gives the same item. Redraw loops reject a size equal to one of the one or
 * two earlier values the caller passes in. No function here keeps state between calls.
 */
#include "activities/mesurerlogique.h"

#include "engine/correction.h"
#include "platform/texte.h"

#include <cmath>

// Codes 302 to 314 each pick their own problem; 301 and every code below 302 or above 314 give the
// roads.
Problememesure problememesure(int codelecon) {
    switch (codelecon - 300) {
    case 2:
        return Problememesure::tourpiscine;
    case 3:
        return Problememesure::perimetrepiscine;
    case 4:
        return Problememesure::jardin;
    case 5:
        return Problememesure::jardincarre;
    case 6:
        return Problememesure::piscinecarree;
    case 7:
        return Problememesure::largeurjardin;
    case 8:
        return Problememesure::longueurjardin;
    case 9:
        return Problememesure::roue;
    case 10:
        return Problememesure::rapportroue;
    case 11:
        return Problememesure::rapportbref;
    case 12:
        return Problememesure::trombones;
    case 13:
        return Problememesure::centimetres;
    case 14:
        return Problememesure::millimetres;
    default:
        return Problememesure::routes;
    }
}

// With hasard in [0, 1), the result runs from b to b + n - 1: tirage(h, 4, 5) gives 5 to 8.
int tirage(const Hasard& hasard, int n, int b) {
    return static_cast<int>(std::floor(hasard() * n)) + b;
}

namespace {
// A number with its leading blank, as messages write it.
std::string avecblanc(int n) {
    return str(static_cast<long>(n));
}

// 360 twips per kilometre across, 256 down.
constexpr int kmhorizontal = 360, kmvertical = 256;
constexpr int bordgauche = 585, borddroit = 4065;

// A horizontal road k km long from (gauche, haut), 96 high. Its label is centred 225 left of the
// middle, and placed 64 under the bar or 288 above it.
Route horizontale(int gauche, int haut, int km, bool etiquettedessous) {
    Route r{gauche, haut, gauche + kmhorizontal * km, haut + 96, km, 0, 0};
    r.xetiquette = (r.x1 + r.x2) / 2 - 225;
    r.yetiquette = etiquettedessous ? r.y2 + 64 : r.y1 - 288;
    return r;
}
// A road going down k km from (gauche, haut), 90 wide. Its label is halfway down, 60 right of the
// bar or 540 left of it.
Route verticale(int gauche, int haut, int km, bool etiquetteadroite) {
    Route r{gauche, haut, gauche + 90, haut + kmvertical * km, km, 0, 0};
    r.xetiquette = etiquetteadroite ? r.x2 + 60 : r.x1 - 540;
    r.yetiquette = (r.y1 + r.y2) / 2 - 160;
    return r;
}
// Draws 5 to 8 km until a road from x, going right (sens > 0) or left, ends strictly between
// bordgauche and borddroit. From the start x of 1125 going right, even 8 km ends at 4005, so any
// draw fits.
int kmhorizontaux(const Hasard& hasard, int x, int sens) {
    int k = 0;
    do {
        k = tirage(hasard, 4, 5);
    } while (sens > 0 ? x + kmhorizontal * k >= borddroit : x - kmhorizontal * k <= bordgauche);
    return k;
}
} // namespace

Routes tirerroutes(const Hasard& hasard) {
    Routes r;
    int x = 1125, y = 1120;
    // Road 1 right; road 2 down at the left of its end, joining the bar from
    // its top; road 3 left from under road 2; road 4 down; road 5 right.
    int k = kmhorizontaux(hasard, x, 1);
    r.routes[0] = horizontale(x, y, k, false);
    x += kmhorizontal * k;
    y += 96;
    k = tirage(hasard, 2, 4);
    // Road 2 starts 90 left of road 1's end and at road 1's top, so the two bars share the corner.
    // Road 3 then ends at road 2's right edge, under it.
    r.routes[1] = verticale(x - 90, y - 96, k, true);
    y = r.routes[1].y2;
    // Going left from road 1's end: with road 1 at 6 km, x is 3285, so only 5 to 7 km keep the
    // left end above 585.
    k = kmhorizontaux(hasard, x, -1);
    r.routes[2] = horizontale(x - kmhorizontal * k, y, k, false);
    x -= kmhorizontal * k;
    y += 96;
    k = tirage(hasard, 2, 4);
    r.routes[3] = verticale(x, y - 96, k, false);
    y = r.routes[3].y2;
    k = kmhorizontaux(hasard, x, 1);
    r.routes[4] = horizontale(x, y, k, true);
    r.xfin = r.routes[4].x2;
    r.yfin = r.routes[4].y2;
    for (const Route& route : r.routes)
        r.total += route.km;
    return r;
}

std::string sommeroutes(const Routes& r) {
    std::string s;
    for (size_t i = 0; i < r.routes.size(); ++i)
        s += (i ? " + " : "") + std::to_string(r.routes[i].km);
    return s + " = ";
}

// The whole pair is redrawn until l differs from precedente. The rectangle is centred on (2400,
// 2560), at 360 per metre across and 320 down: a 9 x 7 pool is 3240 x 2240 from (780, 1440).
Piscine tirerpiscine(bool carree, int precedente, const Hasard& hasard) {
    Piscine p;
    do {
        p.w = tirage(hasard, 3, 7);
        p.l = tirage(hasard, 3, 7);
    } while (p.l == precedente);
    if (carree) p.w = p.l;
    p.gauche = 2400 - 180 * p.w;
    p.haut = 2560 - 160 * p.l;
    p.largeur = 360 * p.w;
    p.hauteur = 320 * p.l;
    return p;
}

// Ball 0 gets x from 2400 to 2985 (steps of 15) and y from 2400 to 3008 (steps of 32). Ball 1 gets
// x from 1665 to 2400 and y from 1792 to 2400, so the two can only meet at (2400, 2400).
std::array<std::array<int, 2>, 2> tirerballons(const Hasard& hasard) {
    std::array<std::array<int, 2>, 2> b{};
    b[0][0] = 15 * (160 + tirage(hasard, 40, 0));
    b[0][1] = 32 * (75 + tirage(hasard, 20, 0));
    b[1][0] = 15 * (160 - tirage(hasard, 50, 0));
    b[1][1] = 32 * (75 - tirage(hasard, 20, 0));
    return b;
}

std::vector<std::array<int, 2>> cheminballon(const Piscine& p) {
    std::vector<std::array<int, 2>> chemin;
    // From (x, y) to the end of a side, one place every 90, the end included.
    auto cote = [&chemin](int x, int y, int dx, int dy, int fin, bool premier) {
        int v = dx ? x : y;
        const int sens = (dx ? dx : dy) > 0 ? 1 : -1;
        if (premier) chemin.push_back({x, y});
        while (sens * (fin - v) > 90) {
            v += sens * 90;
            chemin.push_back(dx ? std::array<int, 2>{v, y} : std::array<int, 2>{x, v});
        }
        chemin.push_back(dx ? std::array<int, 2>{fin, y} : std::array<int, 2>{x, fin});
    };
    const int gauche = p.gauche, haut = p.haut, droite = p.gauche + p.largeur,
              bas = p.haut + p.hauteur;
    // Only the first side adds its start. Each later side starts exactly where the previous one
    // ended, so no place appears twice.
    cote(gauche - 165, haut - 330, 1, 0, droite, true);
    cote(droite, haut - 330, 0, 1, bas, false);
    cote(droite, bas, -1, 0, gauche - 360, false);
    cote(gauche - 360, bas, 0, -1, haut - 150, false);
    return chemin;
}

Jardin tirerjardin(Problememesure p, int precedente, const Hasard& hasard) {
    const bool donne = p == Problememesure::largeurjardin || p == Problememesure::longueurjardin;
    Jardin j;
    // Each of w and l is 5 to 9, and the pair is redrawn together on any rejection.
    do {
        j.w = tirage(hasard, 5, 5);
        j.l = tirage(hasard, 5, 5);
    } while (j.l == precedente || (p == Problememesure::jardin && j.l == j.w) ||
             (donne && j.l >= j.w));
    if (p == Problememesure::jardincarre) j.w = j.l;
    // Centred on (2325, 2560), at 360 per metre across and 320 down.
    j.gauche = 2325 - 180 * j.w;
    j.haut = 2560 - 160 * j.l;
    j.droite = j.gauche + 360 * j.w;
    j.bas = j.haut + 320 * j.l;
    j.wcalcul = j.w;
    j.lcalcul = j.l;
    if (donne) {
        // The asked sizes share one shift k of 0 to 4, and each adds its own 0 to 2 less 2. So
        // each lies between its drawn size less 2 and its drawn size plus 4, and the pair is
        // redrawn until lcalcul is below wcalcul and below 10.
        do {
            const int k = tirage(hasard, 5, 0);
            j.wcalcul = j.w + k + tirage(hasard, 3, 0) - 2;
            j.lcalcul = j.l + k + tirage(hasard, 3, 0) - 2;
        } while (!(j.lcalcul < j.wcalcul && j.lcalcul < 10));
    }
    return j;
}

// For w = 5: 24 x 5 = 120, (120 % 17) / 2 = 0, so the result is 15 x (155 - 60 - 1) = 1410, just
// left of gauche at 1425.
int premierecolonne(const Jardin& j) {
    return 15 * (155 - 12 * j.w + ((24 * j.w) % 17) / 2 - 1);
}

std::vector<std::array<int, 2>> fleurs(const Jardin& j) {
    std::vector<std::array<int, 2>> f;
    // Rows every 384 start 160 to 480 below haut; columns every 255 start at premierecolonne. For
    // a 5 x 5 garden the rows are at haut + 192, 576, 960 and 1344, and the columns run from 1410
    // to 2940: 28 flowers.
    for (int y = j.haut + 32 * (((10 * j.l) % 12) / 2) + 160; y <= j.bas - 192; y += 384)
        for (int x = premierecolonne(j); x <= j.droite - 255; x += 255)
            f.push_back({x + 150, y});
    return f;
}

std::string sommecotes(int w, int l) {
    const std::string a = std::to_string(w), b = std::to_string(l);
    return a + " + " + b + " + " + a + " + " + b + " = ";
}

EtapesJardin etapesjardin(Problememesure p, const Jardin& j) {
    EtapesJardin e;
    const bool largeur = p == Problememesure::largeurjardin;
    const int connu = largeur ? j.wcalcul : j.lcalcul;
    const int inconnu = largeur ? j.lcalcul : j.wcalcul;
    // The perimeter uses the asked sizes, never the drawn ones. For 307 with wcalcul 8 and lcalcul
    // 6, the operations read 8 + 8, 28 - 16 and 12 / 2, and the answer is 6.
    const int perimetre = 2 * (j.wcalcul + j.lcalcul);
    if (largeur)
        e.textes = {"Additionne d'abord les DEUX longueurs.",
                    "Trouve combien mesurent les DEUX largeurs ensemble.",
                    "Trouve la mesure d'UNE largeur."};
    else
        e.textes = {"Additionne d'abord les DEUX largeurs.",
                    "Trouve combien mesurent les DEUX longueurs ensemble.",
                    "Trouve la mesure d'UNE longueur."};
    e.operations = {avecblanc(connu) + "+ " + avecblanc(connu),
                    avecblanc(perimetre) + "- " + avecblanc(2 * connu),
                    avecblanc(2 * inconnu) + "/ 2"};
    e.reponse = inconnu;
    return e;
}

int tirerroue(int precedente, int avantderniere, const Hasard& hasard) {
    int k = 0;
    do {
        // k runs from 15 to 36 in steps of 3, so 2k / 3 is always a whole number of tenths.
        k = 15 + 3 * tirage(hasard, 8, 0);
    } while (k > 36 || k == precedente || k == avantderniere);
    return k;
}

// For k = 24: (7536 + 75) / 150 = 50, that is 5,0 cm for a diameter of 1,6 cm.
int circonferencedixiemes(int k) {
    // 10 x (k / 15) x 3.14 + 0.5, in whole numbers: (314 k + 75) / 150.
    return (314 * k + 75) / 150;
}

// 50 gives "5,0" and 7 gives "0,7".
std::string dixiemes(int n) {
    return std::to_string(n / 10) + "," + std::to_string(n % 10);
}

// k = 24 gives 16 tenths, "1,6".
std::string diametre(int k) {
    return dixiemes(2 * k / 3);
}

// The size is redrawn alone against the remembered values, then the whole pair is redrawn while
// the card exceeds 4500. s = 6 gives a clip 825 wide: n = 6 (4950) is rejected, n = 5 (4125) is
// kept.
Trombones tirertrombones(int precedente, int avantderniere, const Hasard& hasard) {
    Trombones t;
    do {
        do {
            t.s = tirage(hasard, 4, 3);
        } while (t.s == precedente || t.s == avantderniere);
        t.n = tirage(hasard, 4, 3);
        t.largeur = 120 * t.s + 105;
        t.carton = t.largeur * t.n;
    } while (t.carton > 4500);
    return t;
}

int tirercentimetres(int precedente, int avantderniere, const Hasard& hasard) {
    int c = 0;
    do {
        c = tirage(hasard, 8, 3);
    } while (c > 10 || c == precedente || c == avantderniere);
    return c;
}

int tirermillimetres(int precedente, int avantderniere, const Hasard& hasard) {
    // Only a non-zero multiple of 10 counts, so a remembered 0 never blocks them. While 40 is one
    // of the two values passed, none of 30 to 80 can be drawn.
    auto dizaine = [](int v) { return v != 0 && v % 10 == 0; };
    const bool dizainerecente = dizaine(precedente) || dizaine(avantderniere);
    int m = 0;
    do {
        m = tirage(hasard, 60, 21);
    } while (m > 80 || m == precedente || m == avantderniere || (dizaine(m) && dizainerecente));
    return m;
}

std::string conseilroue(const std::string& tape, const std::string& attendu) {
    auto nombre = [](std::string t) {
        for (char& c : t)
            if (c == ',') c = '.';
        return valeurtexte(t);
    };
    const double t = nombre(tape), a = nombre(attendu);
    // Commas become points before converting. With "5,0" expected, a typed 50 or 51 is within 1.5
    // of 50, so the forgotten-comma hint is chosen.
    if (a > 0 && std::abs(t - 10 * a) < 1.5)
        return "Tu as oublié la virgule ?&Écris les centimètres, une virgule,&puis les "
               "millimètres : 6,9 par exemple.";
    return "Regarde où la marque rouge est&arrivée : les grands nombres de la&règle sont "
           "les centimètres.";
}

std::vector<Graduation> graduations(int x0, int fin) {
    std::vector<Graduation> g;
    // Whole centimetres that fit, counted in millimetres. From x0 1000 to fin 3000, 2000 / 450 =
    // 4, so 41 ticks end on the one numbered 4, at 2800. Less than 450 past x0 gives only the 0
    // tick.
    const int millimetres = std::max(0, (fin - x0) / 450) * 10;
    for (int n = 0; n <= millimetres; ++n)
        g.push_back({x0 + 45 * n,
                     n % 10 == 0  ? 160
                     : n % 5 == 0 ? 110
                                  : 80,
                     n % 10 == 0 ? n / 10 : -1});
    return g;
}

std::string phrasetrombones(int avant, int largeur) {
    // avant is the previous clip width. A value of 0 or below, or the same width, leaves nothing
    // to say.
    if (avant <= 0 || avant == largeur) return {};
    return std::string("Attention : ces trombones sont plus ") +
           (largeur > avant ? "grands." : "petits.");
}
