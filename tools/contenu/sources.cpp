// Reading the sources of content/: lessons, menus, sequences and the guide;
// the pictures are read by figures.cpp.
#include "interne.h"

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <sstream>

namespace contenu {

namespace {

// School levels, youngest first, with the pupils' ages.
struct Niveau {
    // cle is what lesson and menu files write; nom is the level with its pupils' ages.
    const char* cle;
    const char* nom; // UTF-8
};
// The position in this table is the level index that indiceniveau returns and that classes are
// compared by: CE2 is 0, 5e is 4.
constexpr std::array<Niveau, 5> niveaux{{
    {"CE2", "CE2 (8-9 ans)"},
    {"CM1", "CM1 (9-10 ans)"},
    {"CM2", "CM2 (10-11 ans)"},
    {"6e", "6e (11-12 ans)"},
    {"5e", "5e (12-13 ans)"},
}};

// Windows-1252, refusing what the code page lacks: a "?" that was not in the
// source is an error.
std::string en1252(const std::string& s, const std::string& ou, std::vector<std::string>& erreurs) {
    // Reported only when conversion changes the number of "?"; the converted text is returned
    // either way.
    std::string r = cp1252(s);
    if (std::count(r.begin(), r.end(), '?') != std::count(s.begin(), s.end(), '?'))
        erreurs.push_back(ou + ": caractère absent de la page de code Windows-1252");
    return r;
}

// The lesson number is read from the leading digits of the file name: "012.txt" gives 12.
void lirelecon(const fs::path& chemin, Contenu& c) {
    std::string texte;
    const std::string nom = chemin.filename().string();
    if (!liresource(chemin, texte, c.erreurs)) return;
    Lecon l;
    l.source = nom;
    l.numero = std::atoi(nom.c_str());
    std::string theme;
    // item counts from 1; enonce and etape count lines within the current item and go back to 0 at
    // each "item".
    int item = 0, enonce = 0, etape = 0;
    // The current item's labels, by row and then column, turned into its label line by finitem.
    std::map<int, std::map<int, std::string>> rangees;
    // Runs when an item starts and after the last line; with item 0 there is no item to finish.
    auto finitem = [&] {
        if (item > 0)
            l.items[static_cast<size_t>(item - 1)].etiquettesfigure =
                ligneetiquettes(rangees); // its texts are in Windows-1252 already
        rangees.clear();
    };
    auto lignes_ = lignes(texte);
    for (size_t n = 0; n < lignes_.size(); ++n) {
        const std::string ou = nom + ":" + std::to_string(n + 1);
        std::string ligne = lignes_[n];
        // A comment line needs "#" as its very first character.
        if (rogner(ligne).empty() || ligne[0] == '#') continue;
        ItemLecon* it = item > 0 ? &l.items[static_cast<size_t>(item - 1)] : nullptr;
        if (ligne[0] == '|' || ligne[0] == '>' || ligne[0] == '=') {
            // Drops the marker and at most one blank after it.
            std::string t = ligne.size() > 1 && ligne[1] == ' ' ? ligne.substr(2) : ligne.substr(1);
            if (!it) {
                c.erreurs.push_back(ou + ": texte hors d'un item");
                continue;
            }
            // Statement lines fill slots 1 to 7; slot 0 is unused.
            if (ligne[0] == '|') {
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
                // An operation belongs to the latest step, or to step 1 before any step. Past step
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
        if (mot == "titre")
            l.titre = rogner(reste);
        else if (mot == "thème")
            theme = rogner(reste);
        else if (mot == "niveau")
            l.niveau = rogner(reste);
        else if (mot == "prérequis")
            l.prerequis = numeroslecons(cp1252(reste));
        else if (mot == "item") {
            finitem();
            // A fifth item stops reading the file, and the lesson is never stored.
            if (++item > 4) {
                c.erreurs.push_back(ou + ": plus de 4 items");
                return;
            }
            enonce = etape = 0;
        } else if (!it) {
            c.erreurs.push_back(ou + ": « " + mot + " » hors d'un item");
        } else if (mot == "figure") {
            // Anything that is not a number gives figure 0.
            it->numerofigure = static_cast<int16_t>(std::atoi(reste.c_str()));
        } else if (mot == "étiquette") {
            // "étiquette row column text": row 0 to 12, column 0 to 70, and the rest of the line
            // as text, with one label for each place.
            std::istringstream s(reste);
            int k = -1, col = -1;
            s >> k >> col;
            std::string t;
            std::getline(s, t);
            t = rogner(t);
            if (k < 0 || k > 12 || col < 0 || col > 70 || t.empty())
                c.erreurs.push_back(ou + ": étiquette « rangée colonne texte » attendue");
            else if (rangees[k].count(col))
                c.erreurs.push_back(ou + ": deux étiquettes au même endroit");
            else
                rangees[k][col] = en1252(t, ou, c.erreurs);
        } else if (mot == "étiquettes") {
            it->etiquettesfigure = en1252(rogner(reste), ou, c.erreurs);
        } else if (mot == "juste") {
            // The right-figure text is kept without conversion.
            l.justes[static_cast<size_t>(item - 1)] = rogner(reste);
        } else if (mot == "réponse") {
            it->reponse = en1252(rogner(reste), ou, c.erreurs);
        } else {
            c.erreurs.push_back(ou + ": mot inconnu « " + mot + " »");
        }
    }
    finitem();
    // These checks only report: the lesson is stored anyway, and a repeated number replaces the
    // earlier lesson.
    if (l.numero < 1 || l.numero > 400) c.erreurs.push_back(nom + ": numéro hors de 1 à 400");
    int t = indicetheme(l.numero);
    // The theme key must match the theme whose range holds the lesson number.
    if (t < 0 || theme != themes[static_cast<size_t>(t)].cle)
        c.erreurs.push_back(nom + ": le thème « " + theme + " » ne va pas avec le numéro");
    if (indiceniveau(l.niveau) < 0) c.erreurs.push_back(nom + ": niveau inconnu");
    if (l.titre.empty()) c.erreurs.push_back(nom + ": sans titre");
    if (item != 4) c.erreurs.push_back(nom + ": il faut 4 items");
    if (c.lecons.count(l.numero)) c.erreurs.push_back(nom + ": numéro en double");
    c.lecons[l.numero] = l;
}

// Each line is "level | rest", the rest optional. There must be between one and nine lines.
void liremenus(const fs::path& chemin, Contenu& c) {
    std::string texte;
    if (!liresource(chemin, texte, c.erreurs)) return;
    for (const std::string& l : lignes(texte)) {
        if (rogner(l).empty() || l[0] == '#') continue;
        size_t barre = l.find('|');
        MenuSource m{rogner(l.substr(0, barre)),
                     barre == std::string::npos ? "" : rogner(l.substr(barre + 1))};
        if (indiceniveau(m.niveau) < 0) c.erreurs.push_back("menu.txt: niveau inconnu " + l);
        c.menus.push_back(m);
    }
    if (c.menus.empty() || c.menus.size() > 9)
        c.erreurs.push_back("menu.txt: il faut de 1 à 9 menus");
}

// Each line needs a "|" between title and list; a line without one is reported and skipped.
void liresequences(const fs::path& chemin, Contenu& c) {
    std::string texte;
    if (!liresource(chemin, texte, c.erreurs)) return;
    for (const std::string& l : lignes(texte)) {
        if (rogner(l).empty() || l[0] == '#') continue;
        size_t barre = l.find('|');
        if (barre == std::string::npos) {
            c.erreurs.push_back("sequences.txt: « titre | liste » attendu: " + l);
            continue;
        }
        c.sequences.push_back({rogner(l.substr(0, barre)), rogner(l.substr(barre + 1))});
    }
    if (c.sequences.size() > static_cast<size_t>(nombresequences))
        c.erreurs.push_back("sequences.txt: plus de 32 séquences");
}

// "NNN | objectif", one line a lesson.
void lireobjectifs(const fs::path& chemin, Contenu& c) {
    std::string texte;
    if (!liresource(chemin, texte, c.erreurs)) return;
    for (const std::string& l : lignes(texte)) {
        if (rogner(l).empty() || l[0] == '#') continue;
        const size_t barre = l.find('|');
        // The line must have a "|" and start with the number of a lesson already read, so lessons
        // are read before this file.
        const int n = std::atoi(l.c_str());
        auto lecon = c.lecons.find(n);
        if (barre == std::string::npos || lecon == c.lecons.end()) {
            c.erreurs.push_back("objectifs.txt: « numéro | objectif » d'une leçon attendu: " + l);
            continue;
        }
        lecon->second.objectif = rogner(l.substr(barre + 1));
        // Converted only to report missing characters; the objective is kept unconverted.
        en1252(lecon->second.objectif, "objectifs.txt: leçon " + std::to_string(n), c.erreurs);
    }
}

} // namespace

int indiceniveau(const std::string& cle) {
    for (size_t n = 0; n < niveaux.size(); ++n)
        if (cle == niveaux[n].cle) return static_cast<int>(n);
    return -1;
}

// The first theme whose range from premiere to derniere holds the number, or -1.
int indicetheme(int lecon) {
    for (size_t t = 0; t < themes.size(); ++t)
        if (lecon >= themes[t].premiere && lecon <= themes[t].derniere) return static_cast<int>(t);
    return -1;
}

// Binary mode keeps every byte of the file as it is.
bool lire(const fs::path& chemin, std::string& texte) {
    std::ifstream f(chemin, std::ios::binary);
    if (!f) return false;
    std::ostringstream o;
    o << f.rdbuf();
    texte = o.str();
    return true;
}

bool liresource(const fs::path& chemin, std::string& texte, std::vector<std::string>& erreurs) {
    if (lire(chemin, texte)) return true;
    erreurs.push_back(chemin.filename().string() + ": illisible");
    return false;
}

// Splits on "\n" and drops every "\r", so CRLF files read the same: "a\r\nb" gives "a" and "b". A
// trailing empty line is not added.
std::vector<std::string> lignes(const std::string& texte) {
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

// Trims blanks and tabs at both ends; a blank-only string becomes empty, since npos + 1 is 0.
std::string rogner(std::string s) {
    s.erase(0, std::min(s.find_first_not_of(" \t"), s.size()));
    s.erase(s.find_last_not_of(" \t") + 1);
    return s;
}

// The keyword ends at the first blank or colon, and a colon right after it is dropped: "juste:
// carré" gives "juste" and "carré".
void couper(const std::string& l, std::string& mot, std::string& reste) {
    size_t i = std::min(l.find_first_of(" :"), l.size());
    mot = l.substr(0, i);
    reste = l.substr(i);
    if (!reste.empty() && reste[0] == ':') reste.erase(0, 1);
    reste.erase(0, std::min(reste.find_first_not_of(' '), reste.size()));
}

// One "#" for each row from 0 to the last. A row with labels adds its first column, then the texts
// between "!" signs, padded to their columns: {1: {5: "AB", 10: "C"}} gives "##5!AB   C!".
std::string ligneetiquettes(const std::map<int, std::map<int, std::string>>& rangees) {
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
            // A label starting inside the text before it is appended right after that text, not at
            // its own column.
            if (static_cast<int>(texte.size()) < col - debut)
                texte.resize(static_cast<size_t>(col - debut), ' ');
            texte += t;
        }
        r += std::to_string(debut) + "!" + texte + "!";
    }
    return r;
}

// Lessons come first, because objectives attach to lessons already read. Sorted paths make the
// reading order, and so the error order, the same on every run.
Contenu lirecontenu(const fs::path& racine) {
    Contenu c;
    std::vector<fs::path> fichiers;
    auto lister = [&fichiers](const fs::path& d) {
        // Each call replaces the list. A directory that cannot be opened sets the error code and
        // leaves the list empty.
        fichiers.clear();
        std::error_code e;
        for (const auto& f : fs::directory_iterator(d, e))
            if (f.path().extension() == ".txt") fichiers.push_back(f.path());
        std::sort(fichiers.begin(), fichiers.end());
    };
    lister(racine / "lecons");
    for (const auto& f : fichiers)
        lirelecon(f, c);
    lister(racine / "figures");
    for (const auto& f : fichiers)
        lirefigure(f, c);
    liremenus(racine / "menu.txt", c);
    liresequences(racine / "sequences.txt", c);
    lireobjectifs(racine / "objectifs.txt", c);
    liresource(racine / "guide.txt", c.guide, c.erreurs);
    return c;
}

} // namespace contenu
