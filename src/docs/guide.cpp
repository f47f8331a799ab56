#include "docs/guide.h"

#include "platform/texte.h"

#include <cmath>

const DocumentGuide documentsguide[nombredocuments] = {{"Guide", "quadrive.txt"},
                                                       {"Annexe 2", "annexe2.txt"},
                                                       {"Annexe 3", "annexe3.txt"},
                                                       {"Corrig\xE9", "corrige.txt"}};

std::string messagedocumentabsent(const std::string& chemin) {
    return cp1252("Le fichier « ") + chemin + cp1252(" » est absent ou défectueux.");
}

namespace {
double tabulationsuivante(double x) {
    return tabulationguide * std::floor(x / tabulationguide) + tabulationguide;
}

// The longest start of a text (at least one character) no wider than largeur.
size_t debutquitient(const std::string& texte, double largeur, const MesureTexte& mesure) {
    size_t bas = 1, haut = texte.size();
    while (bas < haut) {
        const size_t m = (bas + haut + 1) / 2;
        if (largeurligne(texte.substr(0, m), mesure) <= largeur)
            bas = m;
        else
            haut = m - 1;
    }
    return bas;
}

bool saut(const std::string& ligne) {
    const size_t p = ligne.find_first_not_of(' ');
    return p != std::string::npos && ligne[p] == '_';
}

// The next line from pos: its text, where the rest of the text starts and
// whether it ended at a line break (a hard break keeps the next line's leading
// blanks).
struct LigneConstruite {
    std::string texte;
    size_t suite;
    bool dure;
};

LigneConstruite construireligne(const std::string& texte, size_t pos, double largeur,
                                const MesureTexte& mesure) {
    const size_t n = texte.size();
    size_t recherche = pos, pris = pos; // the words taken: [pos, pris)
    for (;;) {
        const size_t blanc = texte.find(' ', recherche);
        size_t fin = texte.find('\n', recherche);
        // The end of the text ends its last line as a line break would.
        if (fin == std::string::npos && blanc == std::string::npos) fin = n;
        if (fin != std::string::npos && (blanc == std::string::npos || fin < blanc)) {
            const size_t suite = fin < n ? fin + 1 : n;
            if (fin > pos && texte[fin - 1] == '\r') --fin;
            std::string candidat = texte.substr(pos, fin - pos);
            if (pris > pos && largeurligne(candidat, mesure) >= largeur)
                return {texte.substr(pos, pris - pos), pris, false};
            if (pris == pos && !saut(candidat) && largeurligne(candidat, mesure) > largeur) {
                // One word wider than the page: as much of it as fits.
                const size_t k = debutquitient(candidat, largeur, mesure);
                return {candidat.substr(0, k), pos + k, false};
            }
            return {candidat, suite, true};
        }
        if (largeurligne(texte.substr(pos, blanc + 1 - pos), mesure) >= largeur) {
            if (pris > pos) return {texte.substr(pos, pris - pos), pris, false};
            // A first word too wide with its blank is printed alone, cut when
            // it is wider than the page itself.
            const std::string mot = texte.substr(pos, blanc - pos);
            if (largeurligne(mot, mesure) <= largeur) return {mot, blanc + 1, false};
            const size_t k = debutquitient(mot, largeur, mesure);
            return {mot.substr(0, k), pos + k, false};
        }
        pris = recherche = blanc + 1;
    }
}
} // namespace

double largeurligne(const std::string& ligne, const MesureTexte& mesure) {
    double x = 0;
    size_t debut = 0;
    for (;;) {
        const size_t tab = ligne.find('\t', debut);
        const size_t fin = tab == std::string::npos ? ligne.size() : tab;
        if (fin > debut) x += mesure(ligne.substr(debut, fin - debut));
        if (tab == std::string::npos) return x;
        x = tabulationsuivante(x);
        debut = tab + 1;
    }
}

std::vector<Morceau> morceauxligne(const std::string& ligne, const MesureTexte& mesure) {
    std::vector<Morceau> r;
    double x = 0;
    size_t debut = 0;
    for (;;) {
        const size_t tab = ligne.find('\t', debut);
        const size_t fin = tab == std::string::npos ? ligne.size() : tab;
        if (fin > debut) {
            const std::string t = ligne.substr(debut, fin - debut);
            r.push_back({margeguide + x, t});
            x += mesure(t);
        }
        if (tab == std::string::npos) return r;
        x = tabulationsuivante(x);
        debut = tab + 1;
    }
}

std::vector<PageImprimee> mettreenpages(const std::string& texte, double largeur, double hauteur,
                                        const MesureTexte& mesure) {
    const double largeurtexte = largeur - 2 * margeguide, dernierey = hauteur - 1700;
    std::vector<PageImprimee> pages(1);
    double y = hautguide;
    bool plein = false; // a page break line was met
    size_t pos = 0;
    while (texte.find_first_not_of(" \t\r\n", pos) != std::string::npos) {
        const LigneConstruite l = construireligne(texte, pos, largeurtexte, mesure);
        pos = l.suite;
        if (!l.dure)
            while (pos < texte.size() && texte[pos] == ' ')
                ++pos;
        if (saut(l.texte)) {
            plein = true;
            continue;
        }
        if (plein || y > dernierey || (l.texte.empty() && y > dernierey - 3 * interligneguide)) {
            pages.emplace_back();
            pages.back().numero = static_cast<int>(pages.size());
            y = hautguide;
            plein = false;
        }
        if (l.texte.empty() && y == hautguide && pages.size() > 1) continue;
        if (!l.texte.empty()) pages.back().lignes.push_back({y, l.texte});
        y += interligneguide;
    }
    return pages;
}
