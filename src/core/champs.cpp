/*
 * Reads the text data files through a cursor over a string view, so the content must outlive the
 * reader. ligne and champ each advance the cursor past what they return, and entier reads a field
 * through champ.
 */
#include "core/champs.h"

#include "platform/texte.h"

#include <charconv>

void LecteurTexte::passerfinligne() {
    // CR then LF are taken, so CR LF, a lone CR or a lone LF each end one line; CR CR ends only
    // the first.
    if (pos < texte.size() && texte[pos] == '\r') ++pos;
    if (pos < texte.size() && texte[pos] == '\n') ++pos;
}

bool LecteurTexte::ligne(std::string& s) {
    if (fin()) return false;
    size_t f = texte.find_first_of("\r\n", pos);
    if (f == std::string_view::npos) f = texte.size();
    s.assign(texte.substr(pos, f - pos));
    pos = f;
    passerfinligne();
    return true;
}

bool LecteurTexte::champ(std::string& s) {
    while (pos < texte.size() && (texte[pos] == ' ' || texte[pos] == '\t'))
        ++pos;
    if (fin()) return false;
    size_t f = texte.find_first_of(",\r\n", pos);
    if (f == std::string_view::npos) f = texte.size();
    s = sansblancs(texte.substr(pos, f - pos));
    pos = f;
    // After a comma the cursor stays on the same line; otherwise the line end is consumed. For "7,
    // 3\r\n", the first call gives "7" and the second gives "3" and reaches the next line.
    if (pos < texte.size() && texte[pos] == ',')
        ++pos;
    else
        passerfinligne();
    return true;
}

bool LecteurTexte::entier(int16_t& n) {
    std::string s;
    // The field is consumed even when it is then refused as a number.
    if (!champ(s)) return false;
    std::string_view v = s;
    // A leading '+' is accepted, and from_chars handles a '-'. "40000" parses but fails the range
    // check, and "12a" fails because it is not read to its end.
    if (!v.empty() && v[0] == '+') v.remove_prefix(1);
    long valeur = 0;
    auto [fin, e] = std::from_chars(v.data(), v.data() + v.size(), valeur);
    if (v.empty() || e != std::errc() || fin != v.data() + v.size()) return false;
    if (valeur < -32768 || valeur > 32767) return false;
    n = static_cast<int16_t>(valeur);
    return true;
}

std::string champentier(long n) {
    return str(n) + " ";
}
