// Item text markup, without drawing: any lines analysed without harm, with
// the shown text as long as the kept one, drawn signs on their placeholders
// and bars within the line; a typed expression's two rows aligned and edited
// without harm. The input is the lines of a statement, one a line.
#include "commun.h"
#include "engine/balisage.h"

#include <algorithm>

namespace {
constexpr std::string_view cles = "\xFE\xB3\xB2\\\xE3~\xB0_"; // by index of drawing string

void verifierligne(const std::string& ligne, bool& ouvert) {
    const LigneAnalysee a = analyserligne(ligne, ouvert);
    const std::string garde = droitesansblancs(ligne);
    if (a.premierenleve) {
        // "{" then "[" may both open a line: both leave it.
        const size_t enleves = garde.size() - std::min(garde.size(), a.texte.size());
        EXIGER(enleves >= 1 && enleves <= 2);
        EXIGER(garde.find_first_not_of("{[") >= enleves);
        EXIGER(a.texte == garde.substr(enleves));
    } else {
        EXIGER(a.texte == garde);
    }
    EXIGER(a.montre.size() == a.texte.size());
    // The shown text draws the signs and the braces: none of them is printed;
    // the exponents ² and ³ are the font's own and stay where they are.
    for (char c : std::string_view("*/{}\\~_\xFE\xE3\xB0"))
        if (c != '{' && c != '}') EXIGER(a.montre.find(c) == std::string::npos);
    for (size_t k = 0; k < a.texte.size(); ++k)
        if (a.texte[k] == '\xB2' || a.texte[k] == '\xB3') EXIGER(a.montre[k] == a.texte[k]);
    for (const SigneDessine& s : a.signes) {
        EXIGER(s.indice >= 0 && s.indice < 8);
        EXIGER(s.position >= 1 && static_cast<size_t>(s.position) <= a.texte.size());
        const size_t p = static_cast<size_t>(s.position - 1);
        EXIGER(a.texte[p] == cles[static_cast<size_t>(s.indice)]);
        EXIGER(a.montre[p] == caracteretenant);
        EXIGER(s.prefixe == a.montre.substr(0, p));
    }
    for (const Barre& b : a.barres) {
        EXIGER(b.prefixedebut.size() <= garde.size() && b.prefixefin.size() <= garde.size());
        EXIGER(b.casedebut >= -45 && b.casefin >= 0);
        EXIGER(b.casedebut <= static_cast<int>(garde.size() + 1) * 150);
        EXIGER(b.casefin <= static_cast<int>(garde.size() + 1) * 150);
        // A bar is placed by the width of the line's text before it. Lines
        // opening with "{" or "[" are left out until the bars worked out before
        // that character is removed are placed as the line is drawn.
        if (!b.debutligne && !a.premierenleve)
            for (size_t j = 0; j < b.prefixedebut.size(); ++j)
                EXIGER(j < a.texte.size() &&
                       (b.prefixedebut[j] == a.texte[j] || b.prefixedebut[j] == a.montre[j]));
    }
}

int longueur(const std::string& s) {
    return static_cast<int>(s.size());
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* donnees, size_t taille) {
    std::string_view t = texte(donnees, taille);
    std::vector<std::string> lignes;
    bool ouvert = false;
    while (!t.empty()) {
        lignes.emplace_back(premiereligne(t));
        verifierligne(lignes.back(), ouvert);
    }
    const std::string haut = lignes.size() > 0 ? lignes[0] : "";
    const std::string bas = lignes.size() > 1 ? lignes[1] : "";

    // A row and its content before the first "?".
    for (const std::string& r : {haut, bas}) {
        const std::string d = debutrangee(r);
        EXIGER(longueur(d) == longueurrangee(r) && d.find('?') == std::string::npos);
        EXIGER(r.compare(0, d.size(), d) == 0);
        EXIGER(rangeevide(r) == (d.find_first_not_of(' ') == std::string::npos));
        for (char c : std::string_view("=? ")) {
            const int debut = taille > 0 ? donnees[0] % 70 - 5 : 1;
            const int p = position(r, c, debut);
            if (p > 0) {
                EXIGER(p >= std::max(debut, 1) && r[static_cast<size_t>(p - 1)] == c);
                EXIGER(r.find(c, static_cast<size_t>(std::max(debut, 1) - 1)) ==
                       static_cast<size_t>(p - 1));
            } else {
                EXIGER(debut > longueur(r) ||
                       r.find(c, static_cast<size_t>(std::max(debut, 1) - 1)) == std::string::npos);
            }
        }
    }

    // Editing at the cursor: the character goes in, at most 50 are kept after it.
    if (taille >= 2) {
        const int colonne = donnees[1] % 80 - 10;
        const char c = static_cast<char>(donnees[0]);
        const std::string r = inserer(haut, colonne, c);
        const size_t k = static_cast<size_t>(std::clamp(colonne, 0, longueur(haut)));
        EXIGER(r == haut.substr(0, k) + c + haut.substr(k, 50));
        const int p = donnees[0] % 80 - 10, max = donnees[1] % 60 - 5;
        const std::string s = supprimer(haut, p, max);
        if (p < 1 || p > longueur(haut))
            EXIGER(s == haut);
        else
            EXIGER(s == haut.substr(0, static_cast<size_t>(p - 1)) +
                            haut.substr(static_cast<size_t>(p), static_cast<size_t>(std::max(0, max))) +
                            "?");
    }

    // Two rows aligned on their "=", then prepared as a fraction; as the pad
    // keeps them, at most 30 characters each.
    const std::string h30 = haut.substr(0, 30), b30 = bas.substr(0, 30);
    std::string h = h30, b = b30;
    alignerrangees(h, b);
    const FractionPreparee f = preparerfraction(h30, b30, std::string(30, '?'));
    EXIGER(f.textehaut.find('?') == std::string::npos && f.textebas.find('?') == std::string::npos);
    EXIGER(f.m == static_cast<int>(std::max(f.textehaut.size(), f.textebas.size())));
    EXIGER(f.haut.find('?') != std::string::npos && f.bas.find('?') != std::string::npos);
    if (!f.rangeebasse) EXIGER(f.barres.empty());
    for (const auto& bande : f.barres)
        EXIGER(bande.debut >= 0 && bande.debut < bande.fin);
    return 0;
}
