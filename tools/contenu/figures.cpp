// The pictures of the library drawn from their sources: a few commands in
// design units (twips), y downwards, one command a line, written out as SVG.
// See content/LISEZMOI.txt.
#include "interne.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <sstream>

namespace contenu {

namespace {

// Only &, < and > are replaced, because the text goes between tags (a text command or the title)
// and never into an attribute value.
std::string echapper(const std::string& t) {
    std::string r;
    for (char ch : t) {
        if (ch == '&')
            r += "&amp;";
        else if (ch == '<')
            r += "&lt;";
        else if (ch == '>')
            r += "&gt;";
        else
            r += ch;
    }
    return r;
}

// The ends of an arc of centre (v[0], v[1]) and radius v[2] from angle v[3] to
// v[4] in degrees, counter-clockwise as on a protractor (0 to the right, 90
// upwards), and whether it is the larger arc of its circle.
struct Arc {
    double x1, y1, x2, y2;
    int grand;
};
// The y of each end subtracts r·sin because y grows downwards: centre (1000, 1000), radius 500,
// from 0 to 90 gives (1500, 1000) then (1000, 500).
Arc arc(const std::vector<double>& v) {
    double a1 = v[3] * pi / 180, a2 = v[4] * pi / 180;
    double x1 = v[0] + v[2] * std::cos(a1), y1 = v[1] - v[2] * std::sin(a1);
    double x2 = v[0] + v[2] * std::cos(a2), y2 = v[1] - v[2] * std::sin(a2);
    // Adding 720 keeps the fmod argument non-negative when a2 is below a1. From 350 to 10 gives
    // fmod(380, 360) = 20, the small arc (0). From 0 to 270 gives 270, the large arc (1).
    int grand = std::fmod(v[4] - v[3] + 720, 360) > 180 ? 1 : 0;
    return {x1, y1, x2, y2, grand};
}

} // namespace

// Rounds to one decimal with printf, then drops a trailing ".0": 12.0 gives "12", 12.34 gives
// "12.3". The size check keeps at least one digit, so 0 gives "0".
std::string nombre(double v) {
    char b[32];
    std::snprintf(b, sizeof b, "%.1f", v);
    std::string s = b;
    if (s.size() > 2 && s.substr(s.size() - 2) == ".0") s.erase(s.size() - 2);
    return s;
}

// The picture number is the filename's leading digits, read by atoi: "12-carre.txt" gives 12, and
// a name without leading digits gives 0, which fails the range check below. Drawing state (ink,
// fill, text ink, thickness, font size, dashes) is set by commands and used by every later shape,
// so the order of the lines matters. An unreadable file adds nothing to c.figures.
void lirefigure(const fs::path& chemin, Contenu& c) {
    std::string texte;
    const std::string nom = chemin.filename().string();
    if (!liresource(chemin, texte, c.erreurs)) return;
    Figure f;
    f.numero = std::atoi(nom.c_str());
    // Each command that draws takes these colours, the thickness and the font size as they stand
    // when its line is read.
    std::string encre = "#0000c0", fond = "none", encretexte = "#000000", transparent = "none";
    double epaisseur = 30, taillepolice = 200;
    bool tirets = false;
    std::string corps;
    // Lines, polylines, arcs and the cylinder's hidden edge pass false, so an open shape never
    // takes the fill colour. The dash pattern is fixed at 90 units drawn, 70 skipped.
    auto style = [&](bool plein = true) {
        std::string s = " stroke=\"" + encre + "\" stroke-width=\"" + nombre(epaisseur) +
                        "\" fill=\"" + (plein ? fond : std::string("none")) + "\"";
        if (tirets) s += " stroke-dasharray=\"90 70\"";
        return s;
    };
    // Takes numbers two by two from debut; an odd last number would be dropped, but attendu only
    // lets even counts through.
    auto points = [](const std::vector<double>& v, size_t debut) {
        std::string s;
        for (size_t i = debut; i + 1 < v.size(); i += 2)
            s += (s.empty() ? "" : " ") + nombre(v[i]) + "," + nombre(v[i + 1]);
        return s;
    };
    auto ligne_ = [&](double x1, double y1, double x2, double y2) {
        corps += "<line x1=\"" + nombre(x1) + "\" y1=\"" + nombre(y1) + "\" x2=\"" + nombre(x2) +
                 "\" y2=\"" + nombre(y2) + "\"" + style(false) + "/>\n";
    };
    auto polygone = [&](const std::vector<double>& v) {
        corps += "<polygon points=\"" + points(v, 0) + "\"" + style() + "/>\n";
    };
    auto rectangle = [&](double x, double y, double l, double h) {
        corps += "<rect x=\"" + nombre(x) + "\" y=\"" + nombre(y) + "\" width=\"" + nombre(l) +
                 "\" height=\"" + nombre(h) + "\"" + style() + "/>\n";
    };
    auto ellipse = [&](double cx, double cy, double rx, double ry) {
        corps += "<ellipse cx=\"" + nombre(cx) + "\" cy=\"" + nombre(cy) + "\" rx=\"" + nombre(rx) +
                 "\" ry=\"" + nombre(ry) + "\"" + style() + "/>\n";
    };
    auto lignes_ = lignes(texte);
    for (size_t n = 0; n < lignes_.size(); ++n) {
        // Errors are placed as "name:line", counting lines from 1.
        const std::string ou = nom + ":" + std::to_string(n + 1);
        const std::string l = rogner(lignes_[n]);
        // Blank lines and lines starting with # are comments.
        if (l.empty() || l[0] == '#') continue;
        std::string mot, reste;
        couper(l, mot, reste);
        if (mot == "titre") {
            f.titre = rogner(reste);
            continue;
        }
        // The x and y come first, and the rest of the line is the text. If x or y cannot be read,
        // the stream fails and the text comes out empty. The text is also kept in f.textes, apart
        // from the SVG.
        if (mot == "texte" || mot == "textec" || mot == "texted") {
            std::istringstream s(reste);
            double x = 0, y = 0;
            s >> x >> y;
            std::string t;
            std::getline(s, t);
            t = rogner(t);
            f.textes.push_back(t);
            const char* ancre = mot == "texte" ? "start" : mot == "textec" ? "middle" : "end";
            corps += "<text x=\"" + nombre(x) + "\" y=\"" + nombre(y) + "\" text-anchor=\"" +
                     ancre + "\" fill=\"" + encretexte + "\" stroke=\"none\" font-size=\"" +
                     nombre(taillepolice) + "\">" + echapper(t) + "</text>\n";
            continue;
        }
        // The conditional picks which of the three variables receives the value; "aucun" becomes
        // SVG "none".
        if (mot == "encre" || mot == "fond" || mot == "encretexte") {
            std::string v = rogner(reste);
            if (v == "aucun") v = "none";
            (mot == "encre" ? encre : mot == "fond" ? fond : encretexte) = v;
            continue;
        }
        if (mot == "tirets") {
            // Only "oui" turns dashes on; any other word turns them off.
            tirets = rogner(reste) == "oui";
            continue;
        }
        // The pixels of a pixel picture, its palette, the colour of its
        // transparent pixels, or the mask of another one.
        if (l[0] == ':') {
            // The row is kept trimmed and only drawn once the file ends, by svgtrame.
            f.trame.push_back(rogner(l.substr(1)));
            continue;
        }
        if (mot == "couleur") {
            std::istringstream s(reste);
            std::string car, valeur;
            s >> car >> valeur;
            // The key must be one character other than ".", and the value must be seven characters
            // starting with #.
            if (car.size() != 1 || car == "." || valeur.size() != 7 || valeur[0] != '#')
                c.erreurs.push_back(ou + ": « couleur lettre #rrggbb » attendu");
            else
                f.palette[car[0]] = valeur;
            continue;
        }
        if (mot == "transparent") {
            transparent = rogner(reste) == "aucun" ? "none" : rogner(reste);
            continue;
        }
        if (mot == "masque") {
            // The source must already be in c.figures, so the picture it names has to have been
            // read before this file.
            auto source = c.figures.find(std::atoi(reste.c_str()));
            if (source == c.figures.end() || !masque(source->second, f, transparent))
                c.erreurs.push_back(ou + ": masque d'une image au pixel absente");
            continue;
        }
        // Reading stops at the first word that is not a number, so a stray word cuts the list
        // short and trips the count check below.
        std::vector<double> v;
        std::istringstream s(reste);
        for (double x; s >> x;)
            v.push_back(x);
        // With pair set, it needs at least k numbers and an even count: ligne takes 4 numbers for
        // one segment and 6 for two; poly needs at least three vertices.
        auto attendu = [&](size_t k, bool pair = false) {
            bool ok = pair ? v.size() >= k && v.size() % 2 == 0 : v.size() == k;
            if (!ok) c.erreurs.push_back(ou + ": nombres attendus après « " + mot + " »");
            return ok;
        };
        if (mot == "taille") {
            if (attendu(2)) f.largeur = v[0], f.hauteur = v[1];
        } else if (mot == "epaisseur") {
            if (attendu(1)) epaisseur = v[0];
        } else if (mot == "police") {
            if (attendu(1)) taillepolice = v[0];
        } else if (mot == "ligne") {
            if (attendu(4, true))
                corps += "<polyline points=\"" + points(v, 0) + "\"" + style(false) + "/>\n";
        } else if (mot == "poly") {
            if (attendu(6, true)) polygone(v);
        } else if (mot == "rect") {
            if (attendu(4)) rectangle(v[0], v[1], v[2], v[3]);
        } else if (mot == "secteur") {
            // Pie of centre, radius, from angle a1 to a2 in degrees, counter-
            // clockwise (0 to the right, 90 upwards), filled with the fill.
            if (attendu(5)) {
                const Arc a = arc(v);
                // The path goes from the centre to the start of the arc, along the arc, and Z
                // closes it back to the centre. Sweep flag 0 with y downwards turns
                // counter-clockwise on screen, matching the protractor angles of arc().
                corps += "<path d=\"M " + nombre(v[0]) + " " + nombre(v[1]) + " L " + nombre(a.x1) +
                         " " + nombre(a.y1) + " A " + nombre(v[2]) + " " + nombre(v[2]) + " 0 " +
                         std::to_string(a.grand) + " 0 " + nombre(a.x2) + " " + nombre(a.y2) +
                         " Z\"" + style() + "/>\n";
            }
        } else if (mot == "cercle") {
            if (attendu(3))
                corps += "<circle cx=\"" + nombre(v[0]) + "\" cy=\"" + nombre(v[1]) + "\" r=\"" +
                         nombre(v[2]) + "\"" + style() + "/>\n";
        } else if (mot == "ellipse") {
            if (attendu(4)) ellipse(v[0], v[1], v[2], v[3]);
        } else if (mot == "point") {
            // A dot of fixed radius 40, filled with the ink, ignoring thickness, fill and dashes.
            if (attendu(2))
                corps += "<circle cx=\"" + nombre(v[0]) + "\" cy=\"" + nombre(v[1]) +
                         "\" r=\"40\" fill=\"" + encre + "\" stroke=\"none\"/>\n";
        } else if (mot == "droit") {
            // Right-angle mark at a vertex, along the directions of its two sides.
            if (attendu(6)) {
                // v[0], v[1] is the vertex, and v[2..3] and v[4..5] are the two side directions,
                // each scaled to 160 units. Vertex (0, 0) with directions (1, 0) and (0, -1) gives
                // the corner (160, 0), (160, -160), (0, -160). A zero direction would divide by
                // zero, so the line is refused.
                double nu = std::hypot(v[2], v[3]), nv = std::hypot(v[4], v[5]);
                if (nu == 0 || nv == 0) {
                    c.erreurs.push_back(ou + ": direction nulle");
                    continue;
                }
                double ux = v[2] / nu * 160, uy = v[3] / nu * 160;
                double vx = v[4] / nv * 160, vy = v[5] / nv * 160;
                std::vector<double> p{v[0] + ux,      v[1] + uy, v[0] + ux + vx,
                                      v[1] + uy + vy, v[0] + vx, v[1] + vy};
                // Fixed stroke width 20 and no dashes, whatever the current settings.
                corps += "<polyline points=\"" + points(p, 0) + "\" stroke=\"" + encre +
                         "\" stroke-width=\"20\" fill=\"none\"/>\n";
            }
        } else if (mot == "arc") {
            // Arc of centre, radius, from angle a1 to a2 in degrees.
            if (attendu(5)) {
                const Arc a = arc(v);
                corps += "<path d=\"M " + nombre(a.x1) + " " + nombre(a.y1) + " A " + nombre(v[2]) +
                         " " + nombre(v[2]) + " 0 " + std::to_string(a.grand) + " 0 " +
                         nombre(a.x2) + " " + nombre(a.y2) + "\"" + style(false) + "/>\n";
            }
        } else if (mot == "pave") {
            // Cuboid in oblique view: front face (x, y, length, height), depth p
            // drawn up and to the right; the hidden edges dashed.
            if (attendu(5)) {
                // The depth is drawn as 0.6·p to the right and 0.45·p upwards: p = 1000 gives dx
                // 600, dy -450. The top and right faces are drawn before the front rectangle, so
                // the front covers their edges.
                double x = v[0], y = v[1], lo = v[2], h = v[3], dx = v[4] * 0.6, dy = -v[4] * 0.45;
                polygone({x, y, x + lo, y, x + lo + dx, y + dy, x + dx, y + dy});
                polygone({x + lo, y, x + lo + dx, y + dy, x + lo + dx, y + h + dy, x + lo, y + h});
                rectangle(x, y, lo, h);
                // Dashes are forced for the three hidden edges that meet at the back lower left
                // corner, then the user's setting is restored for later lines.
                bool t = tirets;
                tirets = true;
                ligne_(x + dx, y + dy, x + dx, y + h + dy);
                ligne_(x + dx, y + h + dy, x, y + h);
                ligne_(x + dx, y + h + dy, x + lo + dx, y + h + dy);
                tirets = t;
            }
        } else if (mot == "cylindre") {
            // Upright cylinder: centre of the top, radii of its ellipse, height.
            if (attendu(5)) {
                double cx = v[0], cy = v[1], rx = v[2], ry = v[3], h = v[4];
                // The body runs down the left side, along the front half of the bottom ellipse
                // (sweep 0, through larger y), and up the right side. It is left open, so the top
                // ellipse drawn next supplies its top edge.
                corps += "<path d=\"M " + nombre(cx - rx) + " " + nombre(cy) + " L " +
                         nombre(cx - rx) + " " + nombre(cy + h) + " A " + nombre(rx) + " " +
                         nombre(ry) + " 0 0 0 " + nombre(cx + rx) + " " + nombre(cy + h) + " L " +
                         nombre(cx + rx) + " " + nombre(cy) + "\"" + style() + "/>\n";
                ellipse(cx, cy, rx, ry);
                bool t = tirets;
                tirets = true;
                // The back half of the bottom ellipse goes with sweep 1 and is dashed, as a hidden
                // edge.
                corps += "<path d=\"M " + nombre(cx - rx) + " " + nombre(cy + h) + " A " +
                         nombre(rx) + " " + nombre(ry) + " 0 0 1 " + nombre(cx + rx) + " " +
                         nombre(cy + h) + "\"" + style(false) + "/>\n";
                tirets = t;
            }
        } else if (mot == "quadrillage") {
            // Squared paper: left, top, columns, rows, side of a square.
            if (attendu(5)) {
                std::string e = encre;
                double ep = epaisseur;
                encre = "#a0a0c8";
                epaisseur = 10;
                for (int i = 0; i <= static_cast<int>(v[2]); ++i)
                    ligne_(v[0] + i * v[4], v[1], v[0] + i * v[4], v[1] + v[3] * v[4]);
                for (int j = 0; j <= static_cast<int>(v[3]); ++j)
                    ligne_(v[0], v[1] + j * v[4], v[0] + v[2] * v[4], v[1] + j * v[4]);
                encre = e;
                epaisseur = ep;
            }
        } else {
            c.erreurs.push_back(ou + ": commande inconnue « " + mot + " »");
        }
    }
    // The pixels come after every drawn shape, so SVG paints them on top.
    if (!f.trame.empty()) corps += svgtrame(f, transparent, nom, c.erreurs);
    // A picture outside the allowed numbers is still stored; only an error is added.
    if (f.numero < 1 || (f.numero > 998 && (f.numero < 1001 || f.numero > 1008)))
        c.erreurs.push_back(nom + ": numéro d'image hors de 1 à 998 et 1001 à 1008");
    if (f.titre.empty()) c.erreurs.push_back(nom + ": sans titre");
    // The viewBox equals the size, so design units are SVG user units; font and line joins are set
    // once on the enclosing group.
    f.svg = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
            "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"" +
            nombre(f.largeur) + "\" height=\"" + nombre(f.hauteur) + "\" viewBox=\"0 0 " +
            nombre(f.largeur) + " " + nombre(f.hauteur) + "\">\n<title>" + echapper(f.titre) +
            "</title>\n<g font-family=\"Arial, Liberation Sans, sans-serif\" font-weight=\"bold\" "
            "stroke-linejoin=\"round\" stroke-linecap=\"round\">\n" +
            corps + "</g>\n</svg>\n";
    // A later file with the same number replaces the earlier one.
    c.figures[f.numero] = f;
}

} // namespace contenu
