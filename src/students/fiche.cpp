/*
 * Filters what pupils type or paste into name and group fields, and builds and draws the list of
 * lesson sequences. caracterenom decides each typed character; filtrernom runs pasted text through
 * it with the same rule against a leading blank. lignessequences turns the fixed-width title block
 * into positioned lines, which dessinersequences prints after reading the titles.
 */
#include "students/fiche.h"

#include "core/etat.h"
#include "platform/texte.h"
#include "students/sequences.h"

namespace {
// Small accented letters and their capitals, in the program's code page: the
// French names keep their diaereses and ligatures (Noël, Anaïs, Lætitia).
constexpr std::string_view minaccents =
    "\xE2\xE0\xE9\xE8\xEA\xEE\xF4\xFB\xF9\xE7\xEB\xEF\xFC\xFF\xE6\x9C"; // âàéèêîôûùçëïüÿæœ
constexpr std::string_view majaccents =
    "\xC2\xC0\xC9\xC8\xCA\xCE\xD4\xDB\xD9\xC7\xCB\xCF\xDC\x9F\xC6\x8C"; // ÂÀÉÈÊÎÔÛÙÇËÏÜŸÆŒ
} // namespace

int caracterenom(int c, bool vide) {
    if (c == toucheretourarriere) return c;
    if (c == ' ' && vide) return 0;
    // Only bytes above 127 are looked up, so no ASCII letter goes through the accent table; a
    // match takes the capital at the same position, and plain a..z go up by 32.
    if (size_t k = minaccents.find(static_cast<char>(c)); k != std::string_view::npos && c > 127)
        c = static_cast<unsigned char>(majaccents[k]);
    else if (c >= 'a' && c <= 'z')
        c -= 32;
    const bool capitaleaccent =
        c > 127 && majaccents.find(static_cast<char>(c)) != std::string_view::npos;
    // After upper-casing, 'é' becomes 'É' and passes, while '[' (91) is above 'Z' and is not an
    // accented capital, so it gives 0.
    if (c < 48 && c != ' ' && c != '\'' && c != '-') return 0;
    if (c >= 58 && c <= 64) return 0;
    if (c > 90 && !capitaleaccent) return 0;
    return c;
}

std::string filtrernom(std::string_view texte) {
    std::string r;
    for (char ch : texte) {
        // r.empty() stands for the empty field, so leading blanks are dropped; backspaces and
        // refused characters add nothing.
        int c = caracterenom(static_cast<unsigned char>(ch), r.empty());
        if (c != 0 && c != toucheretourarriere) r += static_cast<char>(c);
    }
    return r;
}

std::string filtrerchiffres(std::string_view texte) {
    std::string r;
    for (char c : texte)
        if (c >= '0' && c <= '9') r += c;
    return r;
}

std::vector<LigneSequence> lignessequences(std::string_view titres, int& sequencemax) {
    std::vector<LigneSequence> lignes;
    sequencemax = 0;
    int i = 0;
    for (int s = 1; s <= nombresequences; ++s) {
        size_t debut = static_cast<size_t>(s - 1) * longueurtitresequence;
        // Each sequence owns a slot of longueurtitresequence bytes; a block too short ends the
        // list, and blank titles take no line.
        if (debut >= titres.size()) break;
        std::string titre = sansblancs(titres.substr(debut, longueurtitresequence));
        if (titre.empty()) continue;
        ++i;
        std::string numero = std::to_string(s);
        // i counts listed lines from 1, since row 0 holds sequence 0. With 11 rows per column, i 3
        // lands at x 100, y 1130, and i 11 starts the second column at x 3250, y 380.
        if (i <= 9) numero = "  " + numero;
        lignes.push_back(
            {(i / 11) * 3150.0 + 100, (i % 11) * 250.0 + 380, numero + " : " + titre, s});
        sequencemax = s;
    }
    return lignes;
}

std::vector<LigneSequence> dessinersequences(Surface& s, double e, Couleur encre) {
    liresequence(1, nombresequences * longueurtitresequence);
    int sequencemax = 0;
    // lignessequences parses etat.listesequence as filled by the read just above.
    std::vector<LigneSequence> lignes = lignessequences(etat.listesequence, sequencemax);
    s.encre(encre);
    s.textetransparent(true);
    s.police(Police{"Arial", 10 * e, true, false});
    s.x = 200 * e;
    s.y = 60 * e;
    s.imprimer(cp1252("Choisir le numéro d'une des séquences de leçons ci-dessous."));
    s.police(Police{"Arial", 8 * e, true, false});
    s.x = 100 * e;
    s.y = 380 * e;
    // Sequence 0 takes row 0 of the first column, which lignessequences leaves free.
    s.imprimer(cp1252("  0 : L'élève choisira ses leçons"));
    for (const LigneSequence& l : lignes) {
        s.x = l.x * e;
        s.y = l.y * e;
        s.imprimer(l.texte);
    }
    return lignes;
}
