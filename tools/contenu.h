/*
 * Reads the content sources into a Contenu, turns it into the bytes of every data file, and checks
 * both the sources and the files it produces. lirecontenu fills the lessons, pictures, menus,
 * sequences and guide, and records each problem in erreurs instead of stopping; compiler maps each
 * data path to its bytes; verifier returns those reading errors plus the problems of each lesson
 * and sequence and of the menu and sequence files as the player would read them. fichiermenu,
 * verifierlistes and valeur write into the program's global etat, and the lesson writer and the
 * checks hand items to it through itemversetat, so each call replaces what the one before left
 * there; the tool calls initialiseretat before any of it. Whether a lesson plays, judged against
 * activitesjouees, decides what the menu and the sequences may hold.
 */
#pragma once
// The content compiler: turns the readable sources of content/ (UTF-8) into the
// installation data of data/ (Windows-1252, CR LF), through the program's own
// writers, and checks what it produced the way the player will use it.
//
// Used by the tool compilercontenu (which writes data/) and by the tests (which
// compare data/ with what the sources give). Header only: the tools folder
// builds one program per .cpp file.
//
// Sources:
//   content/lecons/NNN.txt   one lesson (see content/LISEZMOI.txt for the form)
//   content/figures/NNNN.txt one picture of the library, drawn in design units
//   content/menu.txt         the menus by school level and their themes
//   content/sequences.txt    the sequences a teacher assigns
//   content/guide.txt        the guide quadrive.txt
#include "core/etat.h"
#include "engine/evaluateur.h"
#include "engine/lecons.h"
#include "platform/texte.h"
#include "students/menulecons.h"
#include "students/sequences.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace contenu {

namespace fs = std::filesystem;

// The themes of the learning report and their lesson ranges; a lesson's number
// puts it in its theme.
struct Theme {
    const char* cle;   // as written in the sources
    const char* titre; // UTF-8, as the report and the annex name it
    int premiere, derniere;
};
// The seven ranges run end to end from 1 to 400; numbers 401 to 500 lie in no theme, so
// indicetheme gives -1 for them and lirelecon reports any lesson that carries one.
inline constexpr std::array<Theme, 7> themes{{
    {"polygones", "Les polygones", 1, 68},
    {"angles", "Les angles", 69, 120},
    {"longueurs", "Les mesures de longueur", 121, 160},
    {"périmètres", "Les périmètres", 161, 209},
    {"aires", "Les aires", 210, 305},
    {"solides", "Les solides", 306, 340},
    {"volumes", "Les volumes", 341, 400},
}};

// School levels, youngest first, with the pupils' ages.
struct Niveau {
    // cle is what lesson sources write after niveau and menu sources after their bar; indiceniveau
    // matches it exactly, case included.
    const char* cle;
    const char* nom; // UTF-8
};
inline constexpr std::array<Niveau, 5> niveaux{{
    {"CE2", "CE2 (8-9 ans)"},
    {"CM1", "CM1 (9-10 ans)"},
    {"CM2", "CM2 (10-11 ans)"},
    {"6e", "6e (11-12 ans)"},
    {"5e", "5e (12-13 ans)"},
}};

// Linear scan of the inclusive ranges: 121 gives 2 (lengths), while 0 or 401 give -1.
inline int indicetheme(int lecon) {
    for (size_t t = 0; t < themes.size(); ++t)
        if (lecon >= themes[t].premiere && lecon <= themes[t].derniere) return static_cast<int>(t);
    return -1;
}
// Exact match on a level key; -1 for an unknown or empty key, such as that of a menu line written
// without its bar.
inline int indiceniveau(const std::string& cle) {
    for (size_t n = 0; n < niveaux.size(); ++n)
        if (cle == niveaux[n].cle) return static_cast<int>(n);
    return -1;
}

struct Lecon {
    // Taken with atoi from the leading digits of the file name, so 012.txt gives 12, and a name
    // without digits gives 0, which the 1 to 400 check then reports.
    int numero = 0;
    std::string titre;              // UTF-8
    std::string niveau;             // a key of niveaux
    std::array<ItemLecon, 4> items; // Windows-1252, indices as in the file
    std::string source;             // file name, for messages
};

struct Figure {
    int numero = 0;
    std::string titre; // UTF-8
    // Size in design units, 4335 by 2055 unless a taille command sets it; a pixel picture's raster
    // must be exactly one fifteenth of it each way.
    double largeur = 4335, hauteur = 2055;
    std::string svg; // UTF-8
    // A picture drawn pixel by pixel (the cube and its mask): one string per
    // row of 15 design units, one character per pixel, "." where it is
    // transparent; the palette gives the other characters their colour.
    std::vector<std::string> trame;
    // Maps a raster character to its #rrggbb colour; '.' is never a key, because the couleur
    // command refuses it and a mask uses 'k' alone.
    std::map<char, std::string> palette;
};

struct Sequence {
    std::string titre; // UTF-8
    std::string liste; // UTF-8
};

struct MenuSource {
    std::string titre;  // UTF-8
    std::string niveau; // a key of niveaux
};

struct Contenu {
    // Keyed by number, so every loop over lessons or pictures runs in ascending order; a second
    // source with the same number replaces the first.
    std::map<int, Lecon> lecons;
    std::map<int, Figure> figures;
    std::vector<MenuSource> menus;
    std::vector<Sequence> sequences;
    std::string guide; // UTF-8
    // Problems found while reading; verifier starts its own list from these.
    std::vector<std::string> erreurs;
};

// ---------------------------------------------------------------- reading

inline bool lire(const fs::path& chemin, std::string& texte) {
    // Reads the whole file in binary, CR bytes included; it returns false only when the file
    // cannot be opened.
    std::ifstream f(chemin, std::ios::binary);
    if (!f) return false;
    std::ostringstream o;
    o << f.rdbuf();
    texte = o.str();
    return true;
}

// Splits at LF and drops every CR wherever it stands; a last piece without LF is kept unless
// empty, so "a\n\nb\n" gives "a", "" and "b", and an empty text gives no line at all.
inline std::vector<std::string> lignes(const std::string& texte) {
    std::vector<std::string> r;
    std::string l;
    for (char c : texte) {
        if (c == '\n') {
            r.push_back(l);
            l.clear();
        } else if (c != '\r') {
            l += c;
        }
    }
    if (!l.empty()) r.push_back(l);
    return r;
}

// Trims spaces and tabs at both ends; an all-blank string becomes empty, since find_last_not_of
// then gives npos and npos + 1 wraps to 0.
inline std::string rogner(std::string s) {
    s.erase(0, std::min(s.find_first_not_of(" \t"), s.size()));
    s.erase(s.find_last_not_of(" \t") + 1);
    return s;
}

// "mot reste" or "mot: reste" -> mot and reste.
inline void couper(const std::string& l, std::string& mot, std::string& reste) {
    // Cuts at the first blank or colon; only a colon right after the word is dropped, then the
    // leading blanks: "titre: Les carrés" gives "titre" and "Les carrés", and "item" gives "item"
    // with an empty rest.
    size_t i = std::min(l.find_first_of(" :"), l.size());
    mot = l.substr(0, i);
    reste = l.substr(i);
    if (!reste.empty() && reste[0] == ':') reste.erase(0, 1);
    reste.erase(0, std::min(reste.find_first_not_of(' '), reste.size()));
}

// Windows-1252, refusing what the code page lacks: a "?" that was not in the
// source is an error.
inline std::string en1252(const std::string& s, const std::string& ou,
                          std::vector<std::string>& erreurs) {
    // The count of '?' must not grow in conversion; the converted text is returned even when the
    // error is recorded, so reading goes on and further problems are still found.
    std::string r = cp1252(s);
    if (std::count(r.begin(), r.end(), '?') != std::count(s.begin(), s.end(), '?'))
        erreurs.push_back(ou + ": caractère absent de la page de code Windows-1252");
    return r;
}

// Label rows written "ligne colonne texte" become the label line: one "#" per
// row, a row with text as "#" + blanks + "!" + text + "!". Several labels on
// the same row are joined with blanks.
inline std::string ligneetiquettes(const std::map<int, std::map<int, std::string>>& rangees) {
    // Row k gets one '#'; a row holding labels then gets its first label's column as digits, '!',
    // the labels placed from that column, and a closing '!'. Labels "A" at row 1 column 3 and "B"
    // at row 1 column 10 give "##3!A      B!". A label longer than the gap to the next is not cut:
    // the next one follows it directly.
    if (rangees.empty()) return "";
    std::string r;
    int derniere = rangees.rbegin()->first;
    for (int k = 0; k <= derniere; ++k) {
        r += '#';
        auto it = rangees.find(k);
        if (it == rangees.end()) continue;
        int debut = it->second.begin()->first;
        std::string texte;
        for (const auto& [col, t] : it->second) {
            if (static_cast<int>(texte.size()) < col - debut)
                texte.resize(static_cast<size_t>(col - debut), ' ');
            texte += t;
        }
        r += std::to_string(debut) + "!" + texte + "!";
    }
    return r;
}

// item counts the items opened so far (1 to 4), enonce and etape count the statement and step
// lines of the current item, and rangees gathers its étiquette rows until finitem turns them into
// that item's label line, which happens when the next item opens and once more after the last
// line.
inline void lirelecon(const fs::path& chemin, Contenu& c) {
    std::string texte;
    const std::string nom = chemin.filename().string();
    if (!lire(chemin, texte)) {
        c.erreurs.push_back(nom + ": illisible");
        return;
    }
    Lecon l;
    l.source = nom;
    l.numero = std::atoi(nom.c_str());
    std::string theme;
    int item = 0, enonce = 0, etape = 0;
    std::map<int, std::map<int, std::string>> rangees;
    auto finitem = [&] {
        if (item > 0)
            l.items[static_cast<size_t>(item - 1)].etiquettesfigure =
                cp1252(ligneetiquettes(rangees));
        rangees.clear();
    };
    auto lignes_ = lignes(texte);
    for (size_t n = 0; n < lignes_.size(); ++n) {
        const std::string ou = nom + ":" + std::to_string(n + 1);
        std::string ligne = lignes_[n];
        // Blank lines and lines with '#' in the first column are skipped; the markers '|', '>' and
        // '=' likewise count only in the first column.
        if (rogner(ligne).empty() || ligne[0] == '#') continue;
        ItemLecon* it = item > 0 ? &l.items[static_cast<size_t>(item - 1)] : nullptr;
        if (ligne[0] == '|' || ligne[0] == '>' || ligne[0] == '=') {
            // One blank after the marker is dropped and the rest kept as written: "| 3 m" and "|3
            // m" both give "3 m".
            std::string t = ligne.size() > 1 && ligne[1] == ' ' ? ligne.substr(2) : ligne.substr(1);
            if (!it) {
                c.erreurs.push_back(ou + ": texte hors d'un item");
                continue;
            }
            if (ligne[0] == '|') {
                // Statement lines fill enonce[1] to enonce[7] in order; an eighth is reported and
                // not stored.
                if (++enonce > 7)
                    c.erreurs.push_back(ou + ": plus de 7 lignes d'énoncé");
                else
                    it->enonce[static_cast<size_t>(enonce)] = en1252(t, ou, c.erreurs);
            } else if (ligne[0] == '>') {
                if (++etape > 10)
                    c.erreurs.push_back(ou + ": plus de 10 étapes");
                else
                    it->demarches[static_cast<size_t>(etape)] = en1252(t, ou, c.erreurs);
            } else {
                // An operation belongs to the latest step, or to step 1 before any step line; a
                // second one for the same step is reported and still replaces the first. Past step
                // 10 it is dropped, the step line having been reported already.
                if (etape == 0) etape = 1;
                if (etape <= 10) {
                    if (!it->operations[static_cast<size_t>(etape)].empty())
                        c.erreurs.push_back(ou + ": deux opérations pour une étape");
                    it->operations[static_cast<size_t>(etape)] = en1252(t, ou, c.erreurs);
                }
            }
            continue;
        }
        std::string mot, reste;
        couper(ligne, mot, reste);
        // titre, thème and niveau apply to the whole lesson wherever they stand, even inside an
        // item.
        if (mot == "titre")
            l.titre = rogner(reste);
        else if (mot == "thème")
            theme = rogner(reste);
        else if (mot == "niveau")
            l.niveau = rogner(reste);
        else if (mot == "item") {
            finitem();
            // A fifth item ends the reading at once: the lesson is never added to c.lecons, so the
            // later checks do not see it.
            if (++item > 4) {
                c.erreurs.push_back(ou + ": plus de 4 items");
                return;
            }
            // Statement and step numbering restart with each item.
            enonce = etape = 0;
        } else if (!it) {
            c.erreurs.push_back(ou + ": « " + mot + " » hors d'un item");
        } else if (mot == "figure") {
            // atoi gives 0 for a missing or non-numeric number, and 0 means no figure to verifier.
            it->numerofigure = static_cast<int16_t>(std::atoi(reste.c_str()));
        } else if (mot == "étiquette") {
            std::istringstream s(reste);
            int k = -1, col = -1;
            s >> k >> col;
            std::string t;
            std::getline(s, t);
            t = rogner(t);
            // Rows 0 to 12 and columns 0 to 70, the 13 rows of 71 characters that verifier and the
            // picture annex allow; the text is whatever follows the two numbers, trimmed.
            if (k < 0 || k > 12 || col < 0 || col > 70 || t.empty())
                c.erreurs.push_back(ou + ": étiquette « rangée colonne texte » attendue");
            else if (rangees[k].count(col))
                c.erreurs.push_back(ou + ": deux étiquettes au même endroit");
            else
                rangees[k][col] = en1252(t, ou, c.erreurs);
        } else if (mot == "étiquettes") {
            it->etiquettesfigure = en1252(rogner(reste), ou, c.erreurs);
        } else if (mot == "réponse") {
            it->reponse = en1252(rogner(reste), ou, c.erreurs);
        } else {
            c.erreurs.push_back(ou + ": mot inconnu « " + mot + " »");
        }
    }
    // Writes the labels of the last item, which no following item line closes.
    finitem();
    // These checks run after the whole file, so one lesson can report several problems; it is
    // stored even then, and a duplicate number replaces the lesson read before it.
    if (l.numero < 1 || l.numero > 400) c.erreurs.push_back(nom + ": numéro hors de 1 à 400");
    int t = indicetheme(l.numero);
    if (t < 0 || theme != themes[static_cast<size_t>(t)].cle)
        c.erreurs.push_back(nom + ": le thème « " + theme + " » ne va pas avec le numéro");
    if (indiceniveau(l.niveau) < 0) c.erreurs.push_back(nom + ": niveau inconnu");
    if (l.titre.empty()) c.erreurs.push_back(nom + ": sans titre");
    if (item != 4) c.erreurs.push_back(nom + ": il faut 4 items");
    if (c.lecons.count(l.numero)) c.erreurs.push_back(nom + ": numéro en double");
    c.lecons[l.numero] = l;
}

// ---------------------------------------------------------------- pictures

inline std::string nombre(double v) {
    // One decimal, with a trailing ".0" dropped: 30 gives "30" and 7.5 gives "7.5".
    char b[32];
    std::snprintf(b, sizeof b, "%.1f", v);
    std::string s = b;
    if (s.size() > 2 && s.substr(s.size() - 2) == ".0") s.erase(s.size() - 2);
    return s;
}

// Escapes the three characters that would break SVG element text; it is applied to text content
// and to the title.
inline std::string echapper(const std::string& t) {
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

// A picture drawn from its source: a few commands in design units (twips),
// y downwards, one command a line. See content/LISEZMOI.txt.
inline void lirefigure(const fs::path& chemin, Contenu& c) {
    std::string texte;
    const std::string nom = chemin.filename().string();
    if (!lire(chemin, texte)) {
        c.erreurs.push_back(nom + ": illisible");
        return;
    }
    Figure f;
    f.numero = std::atoi(nom.c_str());
    // The style commands set values that hold for every later shape, so their order in the file
    // matters; each shape line appends one SVG element to corps, and a raster, if any, is drawn
    // after all of them.
    std::string encre = "#0000c0", fond = "none", encretexte = "#000000", transparent = "none";
    double epaisseur = 30, taillepolice = 200;
    bool tirets = false;
    std::string corps;
    // plein false leaves the shape unfilled, as for lines and arcs; tirets adds the same dash
    // pattern to any stroke drawn while it is on.
    auto style = [&](bool plein = true) {
        std::string s = " stroke=\"" + encre + "\" stroke-width=\"" + nombre(epaisseur) +
                        "\" fill=\"" + (plein ? fond : std::string("none")) + "\"";
        if (tirets) s += " stroke-dasharray=\"90 70\"";
        return s;
    };
    // Pairs the numbers from debut into "x,y" points; an odd last number is left out.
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
    auto lignes_ = lignes(texte);
    for (size_t n = 0; n < lignes_.size(); ++n) {
        const std::string ou = nom + ":" + std::to_string(n + 1);
        // Unlike lesson files, the whole line is trimmed first, so commands may be indented.
        const std::string l = rogner(lignes_[n]);
        if (l.empty() || l[0] == '#') continue;
        std::string mot, reste;
        couper(l, mot, reste);
        if (mot == "titre") {
            f.titre = rogner(reste);
            continue;
        }
        // x and y come first, then the text; texte, textec and texted anchor it at its start,
        // middle and end. The text stays UTF-8, as the SVG declares.
        if (mot == "texte" || mot == "textec" || mot == "texted") {
            std::istringstream s(reste);
            double x = 0, y = 0;
            s >> x >> y;
            std::string t;
            std::getline(s, t);
            t = rogner(t);
            const char* ancre = mot == "texte" ? "start" : mot == "textec" ? "middle" : "end";
            corps += "<text x=\"" + nombre(x) + "\" y=\"" + nombre(y) + "\" text-anchor=\"" +
                     ancre + "\" fill=\"" + encretexte + "\" stroke=\"none\" font-size=\"" +
                     nombre(taillepolice) + "\">" + echapper(t) + "</text>\n";
            continue;
        }
        // The value is taken as given, "aucun" meaning none; encre also colours points and
        // right-angle marks.
        if (mot == "encre" || mot == "fond" || mot == "encretexte") {
            std::string v = rogner(reste);
            if (v == "aucun") v = "none";
            (mot == "encre" ? encre : mot == "fond" ? fond : encretexte) = v;
            continue;
        }
        if (mot == "tirets") {
            tirets = rogner(reste) == "oui";
            continue;
        }
        // A raster row starts with ':'; rows join the raster in file order, the first at the top.
        if (l[0] == ':') {
            f.trame.push_back(rogner(l.substr(1)));
            continue;
        }
        if (mot == "couleur") {
            std::istringstream s(reste);
            std::string car, valeur;
            s >> car >> valeur;
            if (car.size() != 1 || car == "." || valeur.size() != 7 || valeur[0] != '#')
                c.erreurs.push_back(ou + ": « couleur lettre #rrggbb » attendu");
            else
                f.palette[car[0]] = valeur;
            continue;
        }
        if (mot == "transparent") {
            // The colour drawn behind the whole raster; none leaves its '.' pixels see-through.
            transparent = rogner(reste) == "aucun" ? "none" : rogner(reste);
            continue;
        }
        if (mot == "masque") {
            // The mask of a pixel picture: white where it is transparent, black
            // under it, so that AND with the mask then XOR with the picture
            // (transparent drawn black) leaves the background around it.
            auto source = c.figures.find(std::atoi(reste.c_str()));
            // c.figures holds only the pictures already read, in sorted file-name order, so a
            // mask's source must sort before the mask's own file.
            if (source == c.figures.end() || source->second.trame.empty()) {
                c.erreurs.push_back(ou + ": masque d'une image au pixel absente");
                continue;
            }
            // Every coloured pixel becomes 'k', black; '.' stays as it is and is filled white
            // beneath.
            f.trame = source->second.trame;
            for (std::string& rangee : f.trame)
                for (char& ch : rangee)
                    ch = ch == '.' ? '.' : 'k';
            f.palette = {{'k', "#000000"}};
            transparent = "#ffffff";
            continue;
        }
        // Every other command takes numbers; reading stops at the first word that is not one.
        std::vector<double> v;
        std::istringstream s(reste);
        for (double x; s >> x;)
            v.push_back(x);
        // attendu(k) wants exactly k numbers; with pair it wants at least k and an even count, so
        // ligne needs two points or more and poly three or more.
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
            if (attendu(6, true))
                corps += "<polygon points=\"" + points(v, 0) + "\"" + style() + "/>\n";
        } else if (mot == "rect") {
            if (attendu(4))
                corps += "<rect x=\"" + nombre(v[0]) + "\" y=\"" + nombre(v[1]) + "\" width=\"" +
                         nombre(v[2]) + "\" height=\"" + nombre(v[3]) + "\"" + style() + "/>\n";
        } else if (mot == "secteur") {
            // Pie of centre, radius, from angle a1 to a2 in degrees, counter-
            // clockwise (0 to the right, 90 upwards), filled with the fill.
            if (attendu(5)) {
                const double pi = 3.14159265358979;
                // Degrees become radians; y is subtracted because SVG y runs downwards while these
                // angles turn upwards.
                double a1 = v[3] * pi / 180, a2 = v[4] * pi / 180;
                double x1 = v[0] + v[2] * std::cos(a1), y1 = v[1] - v[2] * std::sin(a1);
                double x2 = v[0] + v[2] * std::cos(a2), y2 = v[1] - v[2] * std::sin(a2);
                // Large-arc flag when the sweep exceeds 180 degrees: from 0 to 270 gives fmod(990,
                // 360) = 270, flag 1; from 350 to 10 gives fmod(380, 360) = 20, flag 0. Adding 720
                // keeps fmod's argument positive for spans down to -720.
                int grand = std::fmod(v[4] - v[3] + 720, 360) > 180 ? 1 : 0;
                // Sweep flag 0 draws the arc counter-clockwise on screen, from the a1 end to the
                // a2 end, and Z closes the outline back to the centre.
                corps += "<path d=\"M " + nombre(v[0]) + " " + nombre(v[1]) + " L " + nombre(x1) +
                         " " + nombre(y1) + " A " + nombre(v[2]) + " " + nombre(v[2]) + " 0 " +
                         std::to_string(grand) + " 0 " + nombre(x2) + " " + nombre(y2) + " Z\"" +
                         style() + "/>\n";
            }
        } else if (mot == "cercle") {
            if (attendu(3))
                corps += "<circle cx=\"" + nombre(v[0]) + "\" cy=\"" + nombre(v[1]) + "\" r=\"" +
                         nombre(v[2]) + "\"" + style() + "/>\n";
        } else if (mot == "ellipse") {
            if (attendu(4))
                corps += "<ellipse cx=\"" + nombre(v[0]) + "\" cy=\"" + nombre(v[1]) + "\" rx=\"" +
                         nombre(v[2]) + "\" ry=\"" + nombre(v[3]) + "\"" + style() + "/>\n";
        } else if (mot == "point") {
            if (attendu(2))
                corps += "<circle cx=\"" + nombre(v[0]) + "\" cy=\"" + nombre(v[1]) +
                         "\" r=\"40\" fill=\"" + encre + "\" stroke=\"none\"/>\n";
        } else if (mot == "droit") {
            // Right-angle mark at a vertex, along the directions of its two sides.
            if (attendu(6)) {
                // v holds the vertex, then the two side directions; each direction is scaled to
                // 160 units and the mark joins vertex + u, vertex + u + v and vertex + v.
                double nu = std::hypot(v[2], v[3]), nv = std::hypot(v[4], v[5]);
                if (nu == 0 || nv == 0) {
                    c.erreurs.push_back(ou + ": direction nulle");
                    continue;
                }
                double ux = v[2] / nu * 160, uy = v[3] / nu * 160;
                double vx = v[4] / nv * 160, vy = v[5] / nv * 160;
                std::vector<double> p{v[0] + ux,      v[1] + uy, v[0] + ux + vx,
                                      v[1] + uy + vy, v[0] + vx, v[1] + vy};
                // Drawn in the ink at width 20, never dashed or filled, whatever the current
                // style.
                corps += "<polyline points=\"" + points(p, 0) + "\" stroke=\"" + encre +
                         "\" stroke-width=\"20\" fill=\"none\"/>\n";
            }
        } else if (mot == "arc") {
            // Arc of centre, radius, from angle a1 to a2 in degrees, counter-clockwise
            // as on a protractor (0 to the right, 90 upwards).
            if (attendu(5)) {
                const double pi = 3.14159265358979;
                double a1 = v[3] * pi / 180, a2 = v[4] * pi / 180;
                double x1 = v[0] + v[2] * std::cos(a1), y1 = v[1] - v[2] * std::sin(a1);
                double x2 = v[0] + v[2] * std::cos(a2), y2 = v[1] - v[2] * std::sin(a2);
                int grand = std::fmod(v[4] - v[3] + 720, 360) > 180 ? 1 : 0;
                // As secteur without the two radii: the arc alone, unfilled.
                corps += "<path d=\"M " + nombre(x1) + " " + nombre(y1) + " A " + nombre(v[2]) +
                         " " + nombre(v[2]) + " 0 " + std::to_string(grand) + " 0 " + nombre(x2) +
                         " " + nombre(y2) + "\"" + style(false) + "/>\n";
            }
        } else if (mot == "pave") {
            // Cuboid in oblique view: front face (x, y, length, height), depth p
            // drawn up and to the right; the hidden edges dashed.
            if (attendu(5)) {
                // Depth p shows as 0.6 p to the right and 0.45 p upwards: p = 1000 moves the back
                // face by 600 and -450.
                double x = v[0], y = v[1], lo = v[2], h = v[3], dx = v[4] * 0.6, dy = -v[4] * 0.45;
                // Top face, then right face, then the front rectangle last, so that it lies over
                // their edges where they meet.
                corps += "<polygon points=\"" +
                         points({x, y, x + lo, y, x + lo + dx, y + dy, x + dx, y + dy}, 0) + "\"" +
                         style() + "/>\n";
                corps +=
                    "<polygon points=\"" +
                    points({x + lo, y, x + lo + dx, y + dy, x + lo + dx, y + h + dy, x + lo, y + h},
                           0) +
                    "\"" + style() + "/>\n";
                corps += "<rect x=\"" + nombre(x) + "\" y=\"" + nombre(y) + "\" width=\"" +
                         nombre(lo) + "\" height=\"" + nombre(h) + "\"" + style() + "/>\n";
                // The three edges that meet at the hidden back-bottom-left corner are dashed
                // whatever tirets says, and the setting is restored afterwards.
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
                // The two side walls and the front half of the bottom ellipse form one filled
                // outline; the whole top ellipse is then drawn over it.
                corps += "<path d=\"M " + nombre(cx - rx) + " " + nombre(cy) + " L " +
                         nombre(cx - rx) + " " + nombre(cy + h) + " A " + nombre(rx) + " " +
                         nombre(ry) + " 0 0 0 " + nombre(cx + rx) + " " + nombre(cy + h) + " L " +
                         nombre(cx + rx) + " " + nombre(cy) + "\"" + style() + "/>\n";
                corps += "<ellipse cx=\"" + nombre(cx) + "\" cy=\"" + nombre(cy) + "\" rx=\"" +
                         nombre(rx) + "\" ry=\"" + nombre(ry) + "\"" + style() + "/>\n";
                // The back half of the bottom ellipse, sweep 1 and unfilled, is dashed as hidden;
                // the setting is restored afterwards.
                bool t = tirets;
                tirets = true;
                corps += "<path d=\"M " + nombre(cx - rx) + " " + nombre(cy + h) + " A " +
                         nombre(rx) + " " + nombre(ry) + " 0 0 1 " + nombre(cx + rx) + " " +
                         nombre(cy + h) + "\"" + style(false) + "/>\n";
                tirets = t;
            }
        } else if (mot == "quadrillage") {
            // Squared paper: left, top, columns, rows, side of a square.
            if (attendu(5)) {
                // Ink and width are swapped for the grid's own and restored after, while tirets
                // applies as set. Columns and rows are cut to whole numbers for the count of
                // lines, columns + 1 vertical and rows + 1 horizontal, each spanning the whole
                // grid.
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
    if (!f.trame.empty()) {
        // Whole pixels of 15 design units, each run of one colour a rectangle
        // on pixel edges, so that at scale 1 every pixel is exactly its colour.
        const size_t largeur = f.trame[0].size();
        // Width comes from the first row: a raster 20 characters wide needs a picture 300 units
        // wide; rows of another width are reported one by one below.
        if (largeur * 15 != f.largeur || f.trame.size() * 15 != f.hauteur)
            c.erreurs.push_back(nom + ": la trame ne fait pas la taille de l'image en pixels");
        // crispEdges keeps the pixel edges sharp, with no stroke around the rectangles.
        corps += "<g shape-rendering=\"crispEdges\" stroke=\"none\">\n";
        if (transparent != "none")
            corps += "<rect x=\"0\" y=\"0\" width=\"" + nombre(f.largeur) + "\" height=\"" +
                     nombre(f.hauteur) + "\" fill=\"" + transparent + "\"/>\n";
        for (size_t y = 0; y < f.trame.size(); ++y) {
            const std::string& rangee = f.trame[y];
            if (rangee.size() != largeur)
                c.erreurs.push_back(nom + ": rangée " + std::to_string(y + 1) +
                                    " de la trame d'une autre largeur");
            // Each run of one character becomes one rectangle: a row "..aab" gives a 30-wide
            // rectangle at x 30 in a's colour and a 15-wide one at x 60 in b's; runs of '.' draw
            // nothing.
            for (size_t x = 0; x < rangee.size();) {
                size_t fin = x;
                while (fin < rangee.size() && rangee[fin] == rangee[x])
                    ++fin;
                if (rangee[x] != '.') {
                    auto couleur = f.palette.find(rangee[x]);
                    // A character missing from the palette is reported once for each run it
                    // starts.
                    if (couleur == f.palette.end())
                        c.erreurs.push_back(nom + ": « " + rangee[x] + " » hors de la palette");
                    else
                        corps += "<rect x=\"" + nombre(15.0 * x) + "\" y=\"" + nombre(15.0 * y) +
                                 "\" width=\"" + nombre(15.0 * (fin - x)) +
                                 "\" height=\"15\" fill=\"" + couleur->second + "\"/>\n";
                }
                x = fin;
            }
        }
        corps += "</g>\n";
    }
    // 1 to 998 are library pictures and 1001 to 1008 the activities' own; 0, 999, 1000 and
    // anything above 1008 are refused.
    if (f.numero < 1 || (f.numero > 998 && (f.numero < 1001 || f.numero > 1008)))
        c.erreurs.push_back(nom + ": numéro d'image hors de 1 à 998 et 1001 à 1008");
    if (f.titre.empty()) c.erreurs.push_back(nom + ": sans titre");
    // The drawing sits in one group that sets the bold font and the round joins and caps for all
    // its elements; width, height and viewBox share the design units, so one unit is one SVG user
    // unit.
    f.svg = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
            "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"" +
            nombre(f.largeur) + "\" height=\"" + nombre(f.hauteur) + "\" viewBox=\"0 0 " +
            nombre(f.largeur) + " " + nombre(f.hauteur) + "\">\n<title>" + echapper(f.titre) +
            "</title>\n<g font-family=\"Arial, Liberation Sans, sans-serif\" font-weight=\"bold\" "
            "stroke-linejoin=\"round\" stroke-linecap=\"round\">\n" +
            corps + "</g>\n</svg>\n";
    // Stored even when errors were reported; unlike lessons, a second picture with the same number
    // replaces the first without a message.
    c.figures[f.numero] = f;
}

// ---------------------------------------------------------------- menu, sequences

inline void liremenus(const fs::path& chemin, Contenu& c) {
    std::string texte;
    if (!lire(chemin, texte)) {
        c.erreurs.push_back("menu.txt: illisible");
        return;
    }
    // Each line reads "title | level"; a line without the bar keeps its whole text as title and an
    // empty level, which is reported as unknown.
    for (const std::string& l : lignes(texte)) {
        if (rogner(l).empty() || l[0] == '#') continue;
        size_t barre = l.find('|');
        MenuSource m{rogner(l.substr(0, barre)),
                     barre == std::string::npos ? "" : rogner(l.substr(barre + 1))};
        if (indiceniveau(m.niveau) < 0) c.erreurs.push_back("menu.txt: niveau inconnu " + l);
        c.menus.push_back(m);
    }
    // fichiermenu lays out at most 9 menus of 10 slots each.
    if (c.menus.empty() || c.menus.size() > 9)
        c.erreurs.push_back("menu.txt: il faut de 1 à 9 menus");
}

// Each line is "title | list"; a line without a bar is reported and left out, so the sequences
// after it move up one number.
inline void liresequences(const fs::path& chemin, Contenu& c) {
    std::string texte;
    if (!lire(chemin, texte)) {
        c.erreurs.push_back("sequences.txt: illisible");
        return;
    }
    for (const std::string& l : lignes(texte)) {
        if (rogner(l).empty() || l[0] == '#') continue;
        size_t barre = l.find('|');
        if (barre == std::string::npos) {
            c.erreurs.push_back("sequences.txt: « titre | liste » attendu: " + l);
            continue;
        }
        c.sequences.push_back({rogner(l.substr(0, barre)), rogner(l.substr(barre + 1))});
    }
    // Having more sequences than the file has records is reported; fichiersequences writes only
    // the first nombresequences of them.
    if (c.sequences.size() > static_cast<size_t>(nombresequences))
        c.erreurs.push_back("sequences.txt: plus de 32 séquences");
}

inline Contenu lirecontenu(const fs::path& racine) {
    Contenu c;
    std::vector<fs::path> fichiers;
    // A missing folder gives no files and no error, through the error_code; only .txt names are
    // kept, sorted so that the reading order is the same on every run.
    auto lister = [&fichiers](const fs::path& d) {
        fichiers.clear();
        std::error_code e;
        for (const auto& f : fs::directory_iterator(d, e))
            if (f.path().extension() == ".txt") fichiers.push_back(f.path());
        std::sort(fichiers.begin(), fichiers.end());
    };
    // Pictures are read after lessons and the rest after pictures; a mask needs its source picture
    // read before it.
    lister(racine / "lecons");
    for (const auto& f : fichiers)
        lirelecon(f, c);
    lister(racine / "figures");
    for (const auto& f : fichiers)
        lirefigure(f, c);
    liremenus(racine / "menu.txt", c);
    liresequences(racine / "sequences.txt", c);
    // The guide is kept as read, in UTF-8; compiler converts it.
    if (!lire(racine / "guide.txt", c.guide)) c.erreurs.push_back("guide.txt: illisible");
    return c;
}

// ---------------------------------------------------------------- activities the player runs

// The activities an item is handed to, by the player's entry point: text
// problems (probleme), grids (grille: tables, point figures, squares figures),
// guided measurement problems (mesurer), the protractor (angles) and cube
// stacks (volume1).
enum class Activite { probleme, grille, mesurer, angles, volume1 };

// Names used in the messages of activitesattendues; every value not listed falls to volume1.
inline const char* nomactivite(Activite a) {
    switch (a) {
    case Activite::probleme:
        return "probleme";
    case Activite::grille:
        return "grille";
    case Activite::mesurer:
        return "mesurer";
    case Activite::angles:
        return "angles";
    default:
        return "volume1";
    }
}

// The activities the player runs today. A lesson that needs another one stays
// in its lesson file and in the annex (marked as coming) but is kept out of the
// menu and the sequences; connecting an activity adds its line here.
inline const std::set<Activite> activitesjouees = {
    Activite::probleme,
};

// The activities the items of a lesson are handed to, as the player routes
// them: the lesson's code first (301..700 guided problems, 701..799 angles),
// else the code of each item's answer line (5, 6, 8 grids, 10 cubes).
inline std::set<Activite> activitesrequises(const Lecon& l) {
    // A guided lesson shows as "/" alone on its first item's first statement line; only then is
    // its answer header read as a code. A "/" lesson whose code lies outside both ranges falls
    // through to the item-by-item routing below.
    const ItemLecon& premier = l.items[0];
    if (rogner(premier.enonce[1]) == "/") {
        const long code = valeurentete(premier.reponse);
        if (code >= 301 && code <= 700) return {Activite::mesurer};
        if (code >= 701 && code <= 799) return {Activite::angles};
    }
    std::set<Activite> r;
    for (const ItemLecon& it : l.items) {
        const int g = lirereponse(it.reponse).etatactivite;
        // Kinds 5, 6 and 8 go to grids, 10 to the cube stack, and every other kind to text
        // problems; one lesson can need several activities.
        r.insert(g == 5 || g == 6 || g == 8 ? Activite::grille
                 : g == 10                  ? Activite::volume1
                                            : Activite::probleme);
    }
    return r;
}

// Whether the player can play the lesson through to its mark today.
inline bool jouable(const Lecon& l) {
    // A lesson plays when each activity it needs is in activitesjouees.
    for (Activite a : activitesrequises(l))
        if (!activitesjouees.count(a)) return false;
    return true;
}

// The activities a lesson waits for, joined by ", "; empty when it plays.
inline std::string activitesattendues(const Lecon& l) {
    // Listed in the set's order, which is the enum's: a lesson needing grids and cubes gives
    // "grille, volume1".
    std::string r;
    for (Activite a : activitesrequises(l))
        if (!activitesjouees.count(a)) r += (r.empty() ? "" : ", ") + std::string(nomactivite(a));
    return r;
}

// ---------------------------------------------------------------- writing

// A text of the data folder: Windows-1252, every line ended by CR LF.
inline std::string textedonnees(const std::string& utf8texte) {
    // Each line is converted on its own and ends in CR LF; a final line break adds no empty line,
    // since lignes drops the empty last piece.
    std::string r;
    for (const std::string& l : lignes(utf8texte))
        r += cp1252(l) + "\r\n";
    return r;
}

// The lessons of a level in one theme, as a lesson list ("1 à 4, 9").
inline std::string listelecons(const std::vector<int>& nums) {
    // Runs of consecutive numbers, in the order given: three or more become "a à b", two become
    // "a, b", one stays alone. {1, 2, 3, 4, 9, 11, 12} gives "1 à 4, 9, 11, 12", with à as the
    // single byte the player's lists use.
    std::string r;
    for (size_t i = 0; i < nums.size();) {
        size_t j = i;
        while (j + 1 < nums.size() && nums[j + 1] == nums[j] + 1)
            ++j;
        if (!r.empty()) r += ", ";
        r += std::to_string(nums[i]);
        if (j > i + 1)
            r += " \xE0 " + std::to_string(nums[j]);
        else if (j == i + 1)
            r += ", " + std::to_string(nums[j]);
        i = j + 1;
    }
    return r;
}

inline std::string fichiermenu(const Contenu& c) {
    // Every menu title and list is cleared first, so nothing of an earlier call or of the
    // program's state remains; lists are filled with NUL to their fixed length.
    for (auto& t : etat.titresmenu)
        t.clear();
    for (auto& l : etat.listesmenu)
        l.assign(longueurlistemenu, '\0');
    for (size_t m = 0; m < c.menus.size() && m < 9; ++m) {
        // Menu m owns slots 10 m to 10 m + 9: its title at 10 m, then one slot per theme holding a
        // playable lesson of the menu's level, in theme order, empty themes skipped. The second
        // menu thus has its title at 10 and its first theme at 11.
        const size_t i = 10 * m;
        etat.titresmenu[i] = cp1252(c.menus[m].titre);
        size_t t = 1;
        for (size_t th = 0; th < themes.size(); ++th) {
            std::vector<int> nums;
            for (const auto& [n, l] : c.lecons)
                if (l.niveau == c.menus[m].niveau && indicetheme(n) == static_cast<int>(th) &&
                    jouable(l))
                    nums.push_back(n);
            if (nums.empty()) continue;
            etat.titresmenu[i + t] = cp1252(themes[th].titre);
            std::string liste = listelecons(nums);
            // A list longer than its field is cut here and left without a NUL, which
            // verifierlistes reports as too long.
            liste.resize(longueurlistemenu, '\0');
            etat.listesmenu[i + t] = liste;
            ++t;
        }
    }
    return textemenu();
}

// A sequence's list as written in the sources, without the lessons that are
// absent or do not play yet, in its order (Windows-1252).
inline std::string listejouable(const Contenu& c, const std::string& liste) {
    // The list is expanded to its queue, so invalid numbers are gone, then rebuilt from the
    // lessons that exist and play, keeping order and duplicates: "9, 3 à 5" stays as it is when
    // all four play, and becomes "9, 3, 5" when lesson 4 does not.
    const std::string file = fileliste(cp1252(liste));
    std::vector<int> nums;
    for (size_t p = 0; p + 3 <= file.size(); p += 3) {
        const int n = std::atoi(file.substr(p, 3).c_str());
        auto l = c.lecons.find(n);
        if (l != c.lecons.end() && jouable(l->second)) nums.push_back(n);
    }
    return listelecons(nums);
}

inline std::string fichiersequences(const Contenu& c) {
    // The layout liresequence reads: all the titles, 200 blank bytes, then one record per
    // sequence.
    std::string titres(static_cast<size_t>(nombresequences * longueurtitresequence), ' ');
    std::string r = titres + std::string(200, ' ');
    for (int s = 1; s <= nombresequences; ++s) {
        std::string enr(longueurlistesequence, ' ');
        if (static_cast<size_t>(s) <= c.sequences.size()) {
            const Sequence& q = c.sequences[static_cast<size_t>(s - 1)];
            // The converted title is cut to the title width; verifier reports a longer one.
            std::string t = cp1252(q.titre).substr(0, longueurtitresequence);
            r.replace(static_cast<size_t>((s - 1) * longueurtitresequence), t.size(), t);
            // Only playable lessons are written, as their normal form fitted to one record;
            // records for sequence numbers past those of the sources stay blank.
            enr = enregistrementsequence(nombrelecon(listejouable(c, q.liste)).normale);
        }
        r += enr;
    }
    return r;
}

inline std::string fichierlecons(const Contenu& c, int premiere) {
    for (int e = 1; e <= itemsparfichier; ++e) {
        // Item e of the file is item (e − 1) mod itemsparlecon of lesson premiere + (e − 1) /
        // itemsparlecon; a lesson absent from the sources gives empty items in its place.
        const int n = premiere + (e - 1) / itemsparlecon;
        auto it = c.lecons.find(n);
        itemversetat(it == c.lecons.end()
                         ? ItemLecon{}
                         : it->second.items[static_cast<size_t>((e - 1) % itemsparlecon)],
                     e);
    }
    return textefichierlecons();
}

// The text is built in UTF-8 and converted by textedonnees at the end.
inline std::string annexe2(const Contenu& c) {
    std::string t = "ANNEXE 2\n\nLES LEÇONS LIVRÉES AVEC QUADRIVEL\n\n"
                    "Les leçons sont rangées par thème, dans l'ordre de leur numéro. Pour chacune\n"
                    "sont donnés son numéro, la classe à laquelle elle convient et son titre.\n"
                    "Les leçons 401 à 500 sont réservées aux leçons écrites par les enseignants.\n"
                    "Une leçon marquée « à venir » fait appel à une activité que le logiciel ne\n"
                    "propose pas encore : elle n'apparaît ni dans le menu ni dans les séquences.\n";
    for (const Theme& th : themes) {
        int compte = 0, avenir = 0;
        for (const auto& [n, l] : c.lecons)
            if (n >= th.premiere && n <= th.derniere) {
                ++compte;
                // Counts the lessons of the theme that do not play yet, for the "à venir" note of
                // its heading.
                avenir += !jouable(l);
            }
        t += "\n\n" + std::string(th.titre) + " (leçons " + std::to_string(th.premiere) + " à " +
             std::to_string(th.derniere) + ") : " + std::to_string(compte) +
             (compte > 1 ? " leçons" : " leçon") +
             (avenir > 0 ? ", dont " + std::to_string(avenir) + " à venir" : "") + "\n\n";
        for (const auto& [n, l] : c.lecons) {
            if (n < th.premiere || n > th.derniere) continue;
            char num[8];
            // Number right-aligned on three columns and level padded to five, so titles line up:
            // lesson 12 of CM1 gives "   12   CM1  " before its title.
            std::snprintf(num, sizeof num, "%3d", n);
            std::string niv = l.niveau;
            niv.resize(5, ' ');
            t += "  " + std::string(num) + "   " + niv + l.titre +
                 (jouable(l) ? "" : " (à venir)") + "\n";
        }
    }
    return textedonnees(t);
}

inline std::string annexe3(const Contenu& c) {
    std::string t = "ANNEXE 3\n\nCATALOGUE DES IMAGES\n\n"
                    "Chaque image de la bibliothèque porte un numéro. Pour l'utiliser dans un\n"
                    "item, écrire ce numéro dans la case « Figure » de l'éditeur d'items. Une\n"
                    "figure occupe au plus 4335 sur 2055 (en vingtièmes de point) ; les images\n"
                    "de choix (A, B, C) occupent au plus 3470 sur 1620. Les étiquettes placées\n"
                    "sur une figure (jusqu'à 13 rangées de 71 caractères) permettent d'y écrire\n"
                    "des lettres ou des mesures propres à l'item.\n\n"
                    "Les images 1001 à 1008 appartiennent aux activités du logiciel (rapporteur,\n"
                    "trombone, maison, eau, ballon, cube et son masque) ; elles ne servent pas\n"
                    "de figures.\n\n"
                    "Numéro  Taille        Contenu et leçons qui l'utilisent\n\n";
    for (const auto& [n, f] : c.figures) {
        // Number on 8 columns, size on 14, then the title.
        std::string ligne = std::to_string(n);
        ligne.resize(8, ' ');
        std::string taille = nombre(f.largeur) + " x " + nombre(f.hauteur);
        taille.resize(14, ' ');
        ligne += taille + f.titre;
        std::set<int> utilisee;
        for (const auto& [ln, l] : c.lecons)
            for (const ItemLecon& it : l.items) {
                if (it.numerofigure == n) utilisee.insert(ln);
                // Besides the figure box, a first step starting with '/' names pictures after each
                // '/', as choice and table items do; those lessons count as users too.
                if (!it.demarches[1].empty() && it.demarches[1][0] == '/') {
                    std::string d = it.demarches[1];
                    for (size_t p = d.find('/'); p != std::string::npos; p = d.find('/', p + 1))
                        if (std::atoi(d.c_str() + p + 1) == n) utilisee.insert(ln);
                }
            }
        t += ligne + "\n";
        if (!utilisee.empty()) {
            // listelecons gives Windows-1252, so its list is turned back to UTF-8 before
            // textedonnees converts the whole text.
            std::vector<int> v(utilisee.begin(), utilisee.end());
            t += "                      leçons " + utf8(listelecons(v)) + "\n";
        }
    }
    return textedonnees(t);
}

// Every file of data/ that the sources give, by its path relative to data/.
inline std::map<std::string, std::string> compiler(const Contenu& c) {
    std::map<std::string, std::string> r;
    // One lesson file per block of 8 numbers, named by its first: lesson 12 goes in the file of 9,
    // since (12 − 1) / 8 × 8 + 1 = 9.
    std::set<int> fichiers;
    for (const auto& [n, l] : c.lecons)
        fichiers.insert((n - 1) / 8 * 8 + 1);
    for (int f : fichiers)
        r[nomfichierlecons(f)] = fichierlecons(c, f);
    for (const auto& [n, f] : c.figures) {
        char nom[32];
        // Four-digit names: picture 7 becomes images/0007.svg and picture 1001 images/1001.svg.
        std::snprintf(nom, sizeof nom, "images/%04d.svg", n);
        r[nom] = f.svg;
    }
    // fichiermenu rewrites the menu part of etat as it builds the file.
    r["menu.tou"] = fichiermenu(c);
    r["sequence.qdr"] = fichiersequences(c);
    r["quadrive.txt"] = textedonnees(c.guide);
    r["annexe2.txt"] = annexe2(c);
    r["annexe3.txt"] = annexe3(c);
    return r;
}

// The files of data/ that the compiler owns (so that a stale one is noticed):
// lesson files, pictures, menu, sequences, guide and annexes.
inline bool fichiergenere(const std::string& relatif) {
    // Names under images/ ending in .svg, names starting with 'F' and ending in .qdr, and the five
    // fixed files count; the tool deletes those of them that compiler no longer produces, so this
    // must accept every name compiler gives.
    if (relatif.rfind("images/", 0) == 0)
        return relatif.size() > 4 && relatif.substr(relatif.size() - 4) == ".svg";
    if (relatif.size() > 4 && relatif[0] == 'F' && relatif.substr(relatif.size() - 4) == ".qdr")
        return true;
    for (const char* n : {"menu.tou", "sequence.qdr", "quadrive.txt", "annexe2.txt", "annexe3.txt"})
        if (relatif == n) return true;
    return false;
}

// ---------------------------------------------------------------- checks

// The value of an operation (split at "&" into its two rows) as the player
// computes it; false when it cannot be computed or holds a letter.
inline bool valeur(const std::string& operation, double& v, std::string* affichage = nullptr) {
    // Splits at the first '&' into the two rows evaluer reads from etat.termes[1] and [2],
    // overwriting them; a non-zero code or an empty result string means no value. Blanks are
    // removed before strtod, so a result written "1 250" reads as 1250; affichage receives the
    // display string.
    size_t et = operation.find('&');
    etat.termes[1] = operation.substr(0, et);
    etat.termes[2] = et == std::string::npos ? "" : operation.substr(et + 1);
    int16_t code = 0;
    evaluer(code);
    if (code != 0 || etat.chaines[4].empty()) return false;
    std::string s;
    for (char ch : etat.chaines[4])
        if (ch != ' ') s += ch;
    v = std::strtod(s.c_str(), nullptr);
    if (affichage) *affichage = etat.chaines[3];
    return true;
}

inline bool contientlettre(const std::string& s) {
    // Any byte from 'A' to 'z' counts, the six signs between 'Z' and 'a' included; verifier does
    // not evaluate an operation holding one.
    return std::any_of(s.begin(), s.end(), [](char ch) { return ch >= 'A' && ch <= 'z'; });
}

inline std::string derniereoperation(const ItemLecon& it) {
    // Scans operations 10 down to 1 for the last non-blank one and returns it untrimmed; empty
    // when every one is blank.
    for (int m = 10; m >= 1; --m)
        if (!rogner(it.operations[static_cast<size_t>(m)]).empty())
            return it.operations[static_cast<size_t>(m)];
    return "";
}

// The kind of an item as the player reads its answer line: 0 plain numeric
// answer (also a negative code with "["), else the code after "]".
inline int genre(const ItemLecon& it) {
    LigneReponse r = lirereponse(it.reponse);
    return r.etatactivite;
}

// Label rows as the player fills them: one row per "#", a row holding its
// leading blanks and the text between the next two "!".
inline void mesureretiquettes(const std::string& ligne, int& rangees, size_t& longueur) {
    // rangees is the count of '#'; each non-empty piece between them must hold two distinct '!',
    // and its length is its start column (the leading digits) plus the text between them. "##3!A
    // B!" gives 2 rows and length 3 + 8 = 11; a malformed piece sets 999, so the 71 limit fails.
    rangees = static_cast<int>(std::count(ligne.begin(), ligne.end(), '#'));
    longueur = 0;
    std::istringstream s(ligne);
    std::string rangee;
    while (std::getline(s, rangee, '#')) {
        if (rangee.empty()) continue;
        size_t a = rangee.find('!'), b = rangee.rfind('!');
        if (a == std::string::npos || b == a) {
            longueur = 999;
            return;
        }
        longueur = std::max(longueur, static_cast<size_t>(std::atoi(rangee.c_str())) + (b - a - 1));
    }
}

// ---------------------------------------------------------------- grid and cube items

// The numbers written after each "/" of a step text, in order.
inline std::vector<int> nombresbarres(const std::string& d) {
    // "/12/0/7" gives 12, 0 and 7; a '/' not followed by digits gives 0.
    std::vector<int> v;
    for (size_t p = d.find('/'); p != std::string::npos; p = d.find('/', p + 1))
        v.push_back(std::atoi(d.c_str() + p + 1));
    return v;
}

// Fields joined by "-", one leading "-" dropped, as the grids read them.
inline std::vector<std::string> champstirets(std::string s) {
    // " -1-2-3" gives "1", "2" and "3"; an empty text gives no field, and "1--3" gives an empty
    // middle field.
    s = rogner(s);
    if (!s.empty() && s[0] == '-') s.erase(0, 1);
    std::vector<std::string> v;
    std::istringstream f(s);
    for (std::string c; std::getline(f, c, '-');)
        v.push_back(rogner(c));
    return v;
}

// Non-empty and digits only, so a sign or a blank fails.
inline bool chiffres(const std::string& s) {
    return !s.empty() &&
           std::all_of(s.begin(), s.end(), [](char ch) { return ch >= '0' && ch <= '9'; });
}

// A node of the 10 x 10 dotted grid: position 1..100, row and column from 0.
struct Noeud {
    int rangee, colonne;
};
// Position 1 is row 0 column 0, 10 is row 0 column 9, 11 is row 1 column 0 and 100 is row 9 column
// 9.
inline Noeud noeud(int p) {
    return {(p - 1) / 10, (p - 1) % 10};
}

// The angle XYZ at Y in degrees, 0 to 180, as the figure check reads it: three
// points on one row or one column count as a flat angle.
inline double anglegrille(Noeud x, Noeud y, Noeud z) {
    // Three points sharing a row or a column give 180 whatever their order along it.
    if ((x.rangee == y.rangee && y.rangee == z.rangee) ||
        (x.colonne == y.colonne && y.colonne == z.colonne))
        return 180;
    const double pi = 3.14159265358979;
    // Otherwise the difference of the two directions from Y, folded into 0 to 180 and rounded: X
    // at 1, Y at 11 and Z at 12 give directions -90 and 0 degrees, so 90.
    double a = std::atan2(x.rangee - y.rangee, x.colonne - y.colonne);
    double b = std::atan2(z.rangee - y.rangee, z.colonne - y.colonne);
    double d = std::fabs(a - b) * 180 / pi;
    if (d > 180) d = 360 - d;
    return std::round(d);
}

// One side of a figure condition with its point letters replaced by lengths,
// angles and row differences; false when a letter names no point or stands alone.
inline bool cotecondition(const std::string& cote, const std::vector<int>& points,
                          std::string& calcul, bool& angle) {
    // Point letters count from 'A' for points[0], as many as there are points; any other capital
    // fails. Three point letters in a row become the angle at the middle one, two the distance in
    // grid steps with six decimals, and "A-B" the row difference; other characters pass through.
    // With points at 1, 4 and 34, "AB" gives "3,000000" and "ABC" gives "90".
    auto estpoint = [&](size_t i) {
        return i < cote.size() && cote[i] >= 'A' && cote[i] < 'A' + static_cast<int>(points.size());
    };
    auto n = [&](size_t i) { return noeud(points[static_cast<size_t>(cote[i] - 'A')]); };
    calcul.clear();
    for (size_t i = 0; i < cote.size();) {
        if (cote[i] >= 'A' && cote[i] <= 'Z' && !estpoint(i)) return false;
        if (!estpoint(i)) {
            calcul += cote[i++];
            continue;
        }
        char b[40];
        if (estpoint(i + 1) && estpoint(i + 2)) {
            std::snprintf(b, sizeof b, "%.0f", anglegrille(n(i), n(i + 1), n(i + 2)));
            angle = true;
            i += 3;
        } else if (estpoint(i + 1)) {
            Noeud p = n(i), q = n(i + 1);
            std::snprintf(b, sizeof b, "%.6f",
                          std::hypot(p.rangee - q.rangee, p.colonne - q.colonne));
            i += 2;
        } else if (i + 1 < cote.size() && cote[i + 1] == '-' && estpoint(i + 2)) {
            std::snprintf(b, sizeof b, "%d", std::abs(n(i).rangee - n(i + 2).rangee));
            i += 3;
        } else {
            return false;
        }
        calcul += b;
    }
    // Every decimal point of the result, those of the formatted lengths included, becomes a comma.
    for (char& ch : calcul)
        if (ch == '.') ch = ',';
    return true;
}

// Whether a figure condition ("AB=4", "ABC=90", "AB=2&CD=1", ...) holds for
// the points at these positions; -1 when it cannot be read.
inline int conditiontenue(const std::string& ligne, const std::vector<int>& points) {
    // Up to two relations, split at the first '&'; in each, the relation is the first of '=', 'd',
    // 'P', 'r' found in that search order, and the first relation's sign decides for both. The two
    // left sides then go to valeur together as one two-row operation, and so do the two right
    // sides.
    std::vector<std::string> relations;
    size_t et = ligne.find('&');
    relations.push_back(ligne.substr(0, et));
    if (et != std::string::npos) relations.push_back(ligne.substr(et + 1));
    char relation = 0;
    bool angle = false;
    std::array<std::string, 2> gauche, droite;
    for (size_t k = 0; k < relations.size(); ++k) {
        size_t r = std::string::npos;
        for (char ch : {'=', 'd', 'P', 'r'})
            if ((r = relations[k].find(ch)) != std::string::npos) {
                if (relation == 0) relation = ch;
                break;
            }
        if (r == std::string::npos) return -1;
        if (!cotecondition(rogner(relations[k].substr(0, r)), points, gauche[k], angle) ||
            !cotecondition(rogner(relations[k].substr(r + 1)), points, droite[k], angle))
            return -1;
    }
    double l, d;
    if (!valeur(gauche[0] + (relations.size() > 1 ? "&" + gauche[1] : ""), l) ||
        !valeur(droite[0] + (relations.size() > 1 ? "&" + droite[1] : ""), d))
        return -1;
    l = std::fabs(l);
    d = std::fabs(d);
    // An angle among the sides widens each margin by one: '=' holds when the two values differ by
    // less than 2 (3 with an angle), 'd' when they differ by at least 1 (2), 'P' when the right
    // one is larger and 'r' when the left one is. Sides worth 3 and 4 thus satisfy '='.
    const double a = angle ? 1 : 0;
    switch (relation) {
    case '=':
        return std::fabs(d - l) < 2 + a;
    case 'd':
        return std::fabs(d - l) >= 1 + a;
    case 'P':
        return d > l;
    default:
        return l > d;
    }
}

// Twice the area of a closed figure of grid nodes, in grid squares.
inline double aire2grille(const std::vector<int>& points) {
    // Shoelace sum over the closed outline, the last point joined back to the first: nodes at 1,
    // 3, 23 and 21 give 8, a square of area 4. Fewer than three points give 0.
    double s = 0;
    for (size_t i = 0; i < points.size(); ++i) {
        Noeud p = noeud(points[i]), q = noeud(points[(i + 1) % points.size()]);
        s += p.colonne * q.rangee - q.colonne * p.rangee;
    }
    return std::fabs(s);
}

// Units of the squares figures, by code.
inline bool codeunitegrille(int u) {
    // Accepted unit codes: 0 to 4, 8 and 9.
    return u == 0 || u == 1 || u == 2 || u == 3 || u == 4 || u == 8 || u == 9;
}

// Checks of a fill-in table (kind 5), a point figure (6), a squares figure (8)
// or a cube stack (10), in the forms the activities read.
inline void verifieractivite(const ItemLecon& it, int g, const Contenu& c, const std::string& ou,
                             std::vector<std::string>& e) {
    const std::string& d1 = it.demarches[1];
    auto op = [&](int m) { return rogner(it.operations[static_cast<size_t>(m)]); };
    auto dem = [&](int m) { return rogner(it.demarches[static_cast<size_t>(m)]); };
    // Table: a statement of at most 5 lines, an optional "/a/b/c" of pictures in step 1 where 0
    // means none, the table type in operation 1, where 2 means yes/no cells, and one row per step
    // from step 2.
    if (g == 5) {
        for (int s = 6; s <= 7; ++s)
            if (!it.enonce[static_cast<size_t>(s)].empty())
                e.push_back(ou + ": tableau: l'énoncé a 5 lignes au plus (la grille suit)");
        if (!d1.empty() && d1[0] == '/') {
            auto images = nombresbarres(d1);
            if (images.size() != 3) e.push_back(ou + ": tableau: « /a/b/c » attendu");
            for (int n : images)
                if (n > 0 && !c.figures.count(n))
                    e.push_back(ou + ": image " + std::to_string(n) + " absente");
        }
        if (!chiffres(op(1))) e.push_back(ou + ": tableau: type (opération 1) attendu");
        const bool ouinon = op(1) == "2";
        int rangees = 0;
        // The row count comes from the last filled step among 2 to 5: steps 2 to 4 filled give 3
        // rows; a blank step before it then shows as an empty legend.
        for (int k = 5; k >= 2 && rangees == 0; --k)
            if (!dem(k).empty()) rangees = k - 1;
        if (rangees == 0) e.push_back(ou + ": tableau sans rangée");
        for (int k = 2; k <= rangees + 1; ++k) {
            std::string legende = dem(k);
            size_t et = legende.find('&');
            // A legend holds at most one '&', so two lines, and each line may take 22 characters.
            if (legende.empty() ||
                legende.find('&', et == std::string::npos ? et : et + 1) != std::string::npos)
                e.push_back(ou + ": tableau: légende de rangée vide ou de plus de 2 lignes");
            if (std::max(et == std::string::npos ? legende.size() : et,
                         et == std::string::npos ? 0 : legende.size() - et - 1) > 22)
                e.push_back(ou + ": tableau: ligne de légende de plus de 22 caractères");
            // Cells are three fields joined by '-': "-12-3-45" reads as 12, 3 and 45; a yes/no
            // table wants 0 or 1 in each.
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
        // Point figure (6) or squares figure (8): positions in step 1 as "/p/q/...", a code in
        // operation 1 and the square's legend in step 2.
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
            // Codes above 2 ask for a measure: code − 3 is the unit, operation 2 the answer, and
            // codes 4 and 7 must give the figure's area, half of aire2grille.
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
            // Otherwise operation 2 gives 1 to 4 positions that replace the first points in order:
            // "-2" moves point A to position 2 and leaves the others.
            auto solution = champstirets(op(2));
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
            // Conditions run from operation 3 up to the first empty one; each must have its
            // explanation in the step of the same number, be readable, and hold for the moved
            // points.
            for (int m = 3; m <= 10 && !op(m).empty(); ++m) {
                ++conditions;
                if (dem(m).empty())
                    e.push_back(ou + ": condition " + std::to_string(m) + " sans explication");
                int r = conditiontenue(op(m), resolue);
                if (r < 0)
                    e.push_back(ou + ": condition illisible: " + utf8(op(m)));
                else if (r == 0)
                    e.push_back(ou + ": la solution ne remplit pas " + utf8(op(m)));
                // depart stays true only while every condition also holds for the starting points,
                // which would leave the pupil nothing to do.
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
        // Pairs run until a position 0; each pair is one row of squares from a to b, the positions
        // modulo 100 on the same grid row. A start of 101 or more adds a half square, as does an
        // end of 102 or more: 112 and 15 give squares 12 to 15, that is 4, plus a half, 4.5.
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
        // An odd count is reported as well; its last position takes no part in the area.
        if (positions.size() % 2 != 0) e.push_back(ou + ": carrés: positions par paires attendues");
        double v;
        // For units 1 to 4 the answer must equal the summed area.
        if (!valeur(op(2), v))
            e.push_back(ou + ": la réponse (opération 2) ne se calcule pas");
        else if (code >= 1 && code <= 4 && std::fabs(v - aire) > 1e-9)
            e.push_back(ou + ": la réponse " + utf8(op(2)) + " n'est pas l'aire de la figure");
        return;
    }
    // Cube stack: 125 cells, five layers of five rows of five, bottom layer
    // first, back row first; a cube rests on the floor or on another cube.
    std::string pile;
    // Cube stack: '&' line breaks are removed from step 1 and the digits padded with 0 to 125;
    // cell n rests on cell n − 25, so a cube above the first layer needs a cube there.
    for (char ch : d1)
        if (ch != '&') pile += ch;
    int cubes = 0;
    if (pile.size() > 125 || pile.find_first_not_of("01") != std::string::npos)
        e.push_back(ou + ": cubes: 125 chiffres 0 ou 1 au plus attendus");
    pile.resize(125, '0');
    for (size_t n = 0; n < 125; ++n) {
        if (pile[n] == '0') continue;
        ++cubes;
        if (n >= 25 && pile[n - 25] == '0')
            e.push_back(ou + ": cubes: un cube flotte au-dessus d'une case vide");
    }
    if (cubes == 0) e.push_back(ou + ": cubes: empilement vide");
    double v;
    // When operation 1 is set, the last operation must give the number of cubes counted here.
    if (!op(1).empty() && (!valeur(derniereoperation(it), v) || std::fabs(v - cubes) > 1e-9))
        e.push_back(ou + ": cubes: la dernière opération ne donne pas les " +
                    std::to_string(cubes) + " cubes");
    // The unit follows "]10 " in the answer line and may take up to 20 characters.
    size_t blanc = it.reponse.find("]10 ");
    if (blanc != std::string::npos && it.reponse.size() - blanc - 4 > 20)
        e.push_back(ou + ": cubes: unité de plus de 20 caractères");
}

// The lists of a menu file and a sequence file, read as the program reads
// them: none is empty, and each names lessons that exist and that the player
// can play today; a menu list fits its 160 characters.
inline std::vector<std::string> verifierlistes(const Contenu& c, const std::string& menu,
                                               const std::string& sequences) {
    std::vector<std::string> e;
    // Expands a list and reports it when empty, or each lesson in it that is absent or does not
    // play yet.
    auto jouables = [&](const std::string& liste, const std::string& ou) {
        const std::string file = fileliste(liste);
        if (file.empty()) e.push_back(ou + ": liste vide");
        for (size_t p = 0; p + 3 <= file.size(); p += 3) {
            const int n = std::atoi(file.substr(p, 3).c_str());
            auto l = c.lecons.find(n);
            if (l == c.lecons.end())
                e.push_back(ou + ": leçon " + std::to_string(n) + " absente");
            else if (!jouable(l->second))
                e.push_back(ou + ": leçon " + std::to_string(n) + " pas encore jouable (" +
                            activitesattendues(l->second) + " à venir)");
        }
    };
    // The menu bytes are parsed back into etat, replacing what fichiermenu put there; slots 0, 10,
    // 20 and so on hold titles and are skipped, and each theme list runs to its first NUL.
    analysermenu(menu);
    for (int i = 0; i < 90; ++i) {
        if (i % 10 == 0) continue;
        const std::string& l = etat.listesmenu[static_cast<size_t>(i)];
        std::string liste = l.substr(0, l.find('\0'));
        if (liste.empty()) continue;
        jouables(liste, "menu, thème " + std::to_string(i));
        // No NUL left means the list filled its whole field.
        if (l.find('\0') == std::string::npos)
            e.push_back("menu, thème " + std::to_string(i) + ": liste de plus de 160 caractères");
    }
    for (int s = 1; s <= nombresequences; ++s) {
        // Sequence fields at their fixed offsets, trimmed; a field starting past the end of the
        // bytes reads as empty, and a sequence with neither title nor list is skipped.
        auto champ = [&](size_t debut, size_t longueur) {
            return debut < sequences.size() ? rogner(sequences.substr(debut, longueur)) : "";
        };
        const std::string titre =
            champ(static_cast<size_t>((s - 1) * longueurtitresequence), longueurtitresequence);
        const std::string liste =
            champ(static_cast<size_t>(positionsequence(s) - 1), longueurlistesequence);
        // A title whose list is blank is reported as an empty list.
        if (!titre.empty() || !liste.empty()) jouables(liste, "séquence " + std::to_string(s));
    }
    return e;
}

// Width of a statement line in the player's font, in twips; the check skips
// widths when none is given.
using Largeur = std::function<double(const std::string&)>;
// Statement lines start at x 120; the thermometer's tube starts at 4750.
inline constexpr double largeurenonce = 4750 - 120 - 80;

// The theme that teaches each activity of a guided lesson: the roads, the paper
// clips and the rulers measure lengths, the pools, gardens and the wheel are
// perimeters, the protractor is angles; -1 for a code no activity answers.
inline int themeactivite(int code) {
    // The results are theme indexes: 301 and 312 to 314 give 2 (lengths), 302 to 311 give 3
    // (perimeters), 701 to 713 give 1 (angles).
    if (code == 301 || (code >= 312 && code <= 314)) return 2;
    if (code >= 302 && code <= 311) return 3;
    if (code >= 701 && code <= 713) return 1;
    return -1;
}

// A guided lesson: its items are drawn by the activity, so each only needs to
// be complete, marked "/" and carry the lesson's code.
inline void verifierleconcodee(const Lecon& l, int code, std::vector<std::string>& e) {
    // The code must belong to the lesson's own theme, and each of the four items must start with
    // "/" and carry the code as its answer.
    const int t = themeactivite(code);
    if (t < 0)
        e.push_back(l.source + ": code d'activité " + std::to_string(code) + " inconnu");
    else if (t != indicetheme(l.numero))
        e.push_back(l.source + ": le code " + std::to_string(code) + " n'est pas de ce thème");
    for (size_t k = 0; k < 4; ++k) {
        const ItemLecon& it = l.items[k];
        if (rogner(it.enonce[1]) != "/" || std::atoi(it.reponse.c_str()) != code)
            e.push_back(l.source + " item " + std::to_string(k + 1) + ": « / » et le code " +
                        std::to_string(code) + " attendus");
    }
}

// Starts from the reading errors, then checks each lesson through the player's own functions, each
// sequence as written in the sources, and last the menu and sequence files that compiler would
// write.
inline std::vector<std::string> verifier(const Contenu& c, const Largeur& largeur = nullptr) {
    std::vector<std::string> e = c.erreurs;
    for (const auto& [n, l] : c.lecons) {
        // The four items go to item slots 1 to 4 so that leconcomplete and codelecon read this
        // lesson.
        for (int k = 1; k <= 4; ++k)
            itemversetat(l.items[static_cast<size_t>(k - 1)], k);
        if (!leconcomplete()) e.push_back(l.source + ": leçon incomplète");
        // A code other than 1 marks a guided lesson, whose items the activity draws; only its code
        // and "/" markers are checked, and nothing below applies.
        if (const int code = codelecon(); code != 1) {
            verifierleconcodee(l, code, e);
            continue;
        }
        for (int k = 1; k <= 4; ++k) {
            const ItemLecon& it = l.items[static_cast<size_t>(k - 1)];
            const std::string ou = l.source + " item " + std::to_string(k);
            for (int m = 1; m <= 10; ++m) {
                const std::string& op = it.operations[static_cast<size_t>(m)];
                double v;
                // Operations holding a letter are not evaluated; every other non-blank one must
                // compute.
                if (!rogner(op).empty() && !contientlettre(op) && !valeur(op, v))
                    e.push_back(ou + ": l'opération " + utf8(op) + " ne se calcule pas");
            }
            if (it.numerofigure != 0 && !c.figures.count(it.numerofigure))
                e.push_back(ou + ": figure " + std::to_string(it.numerofigure) + " absente");
            int rangees;
            size_t longueur;
            mesureretiquettes(it.etiquettesfigure, rangees, longueur);
            // The same limits as the étiquette command: 13 rows of 71 characters.
            if (rangees > 13 || longueur > 71)
                e.push_back(ou + ": étiquettes hors de 13 rangées de 71 caractères");
            // Widths are measured only when a measuring function is given; a line wider than 4550
            // units, the room before the thermometer less 80, is reported.
            if (largeur)
                for (int s = 1; s <= 7; ++s) {
                    const std::string& t = it.enonce[static_cast<size_t>(s)];
                    if (!t.empty() && largeur(t) > largeurenonce)
                        e.push_back(ou + ": ligne d'énoncé trop longue: " + utf8(t));
                }
            const int g = genre(it);
            const std::string derniere = derniereoperation(it);
            int etapes = 0;
            for (int m = 1; m <= 10 && !rogner(it.demarches[static_cast<size_t>(m)]).empty(); ++m)
                ++etapes;
            // Kinds 0, 2 and 9 need a worked solution: steps counted up to the first blank one,
            // each with its operation, and a last operation that computes.
            if (g == 0 || g == 2 || g == 9) {
                // A worked solution: every step explained and computed.
                if (etapes == 0) e.push_back(ou + ": pas de solution détaillée");
                for (int m = 1; m <= etapes; ++m)
                    if (rogner(it.operations[static_cast<size_t>(m)]).empty())
                        e.push_back(ou + ": étape " + std::to_string(m) + " sans opération");
                double attendu;
                if (!valeur(derniere, attendu))
                    e.push_back(ou + ": la dernière opération ne donne pas de valeur");
                else if (g == 0) {
                    // For kind 0 the answer number, blanks removed and comma turned into a point,
                    // must parse whole and match the last operation: "1 250,5" reads as 1250.5.
                    LigneReponse r = lirereponse(it.reponse);
                    std::string s;
                    for (char ch : r.nombre)
                        if (ch != ' ') s += ch == ',' ? '.' : ch;
                    char* fin = nullptr;
                    double donne = std::strtod(s.c_str(), &fin);
                    if (s.empty() || *fin != '\0' || std::fabs(donne - attendu) > 1e-9)
                        e.push_back(ou + ": la réponse " + utf8(it.reponse) +
                                    " n'est pas ce que donne " + utf8(derniere));
                }
            } else if (g == 1 || g == 4) {
                // Kinds 1 and 4 answer directly: operation 1 must equal the last operation, both
                // trimmed.
                if (rogner(it.operations[1]).empty() ||
                    rogner(it.operations[1]) != rogner(derniere))
                    e.push_back(ou + ": réponse directe sans opération 1 égale à la dernière");
            } else if (g == 3) {
                // Choice items: three pictures in step 1 as "/a/b/c", each present in the library,
                // and a last operation of one letter A, B or C.
                const std::string& d = it.demarches[1];
                int images = 0;
                for (size_t p = d.find('/'); p != std::string::npos; p = d.find('/', p + 1)) {
                    int numero = std::atoi(d.c_str() + p + 1);
                    ++images;
                    if (!c.figures.count(numero))
                        e.push_back(ou + ": image de choix " + std::to_string(numero) + " absente");
                }
                std::string r = rogner(derniere);
                if (images != 3 || d[0] != '/' || r.size() != 1 || r[0] < 'A' || r[0] > 'C')
                    e.push_back(ou + ": choix: « /a/b/c » et une lettre A, B ou C attendus");
            } else if (g == 5 || g == 6 || g == 8 || g == 10) {
                verifieractivite(it, g, c, ou, e);
            } else {
                // Any other kind is reported as not checked rather than passed.
                e.push_back(ou + ": genre d'item " + std::to_string(g) + " non vérifié");
            }
        }
    }
    for (size_t s = 0; s < c.sequences.size(); ++s) {
        const std::string ou = "séquence " + std::to_string(s + 1);
        // The title is measured after conversion, where each character takes one byte.
        if (cp1252(c.sequences[s].titre).size() > static_cast<size_t>(longueurtitresequence))
            e.push_back(ou + ": titre de plus de 25 caractères");
        // Measured with every lesson it names, as it will be once they all play.
        const std::string liste = cp1252(c.sequences[s].liste);
        if (nombrelecon(liste).normale.size() > static_cast<size_t>(longueurlistesequence))
            e.push_back(ou + ": liste trop longue");
        const std::string file = fileliste(liste);
        for (size_t p = 0; p + 3 <= file.size(); p += 3)
            if (const int n = std::atoi(file.substr(p, 3).c_str()); !c.lecons.count(n))
                e.push_back(ou + ": leçon " + std::to_string(n) + " absente");
    }
    // The menu and sequence files are built here as compiler builds them, then read back the way
    // the player reads them.
    for (const std::string& f : verifierlistes(c, fichiermenu(c), fichiersequences(c)))
        e.push_back(f);
    return e;
}

} // namespace contenu
