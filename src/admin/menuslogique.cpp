/*
 * Converts between the fixed-width slots of the lesson menu and what its fields show, computes
 * each field's slot, and checks a theme's lesson list. Stored slots are cut at their first
 * character 0 and trimmed for display; typed text is left-trimmed and padded or cut to the slot's
 * width.
 */
#include "admin/menuslogique.h"

#include "engine/lecons.h"
#include "platform/texte.h"
#include "students/menulecons.h"

#include <algorithm>

namespace {
constexpr char a_grave = '\xE0';

std::string_view avantzero(std::string_view s) {
    // No character 0 means the whole text.
    return s.substr(0, std::min(s.find('\0'), s.size()));
}

std::string sansblancsdroite(std::string_view s) {
    const size_t fin = s.find_last_not_of(' ');
    // All blanks, or empty, gives an empty string.
    return std::string(fin == std::string_view::npos ? std::string_view() : s.substr(0, fin + 1));
}

std::string stocke(std::string_view champ, size_t longueur) {
    const size_t debut = champ.find_first_not_of(' ');
    std::string s(debut == std::string_view::npos ? std::string_view() : champ.substr(debut));
    // E.g. "  Lecture" for a title becomes "Lecture" followed by 13 blanks; a longer text is cut
    // to the width.
    s.resize(longueur, ' ');
    return s;
}

} // namespace

int indexmenu(int menu, int champ) {
    // Fields pair up by (champ + 1) / 2: menu 1 field 0 gives 0, fields 1 and 2 give 1, and menu 9
    // field 18 gives 89.
    return 10 * (menu - 1) + (champ + 1) / 2;
}

int caracteretitremenu(int c) {
    return c == 243 || c == 242 || c == 174 || c == 175 ? 0 : c;
}

std::string titreaffiche(std::string_view s) {
    return sansblancs(avantzero(s));
}

std::string listeaffichee(std::string_view s) {
    return sansblancsdroite(avantzero(s));
}

std::string titrestocke(std::string_view champ) {
    return stocke(champ, longueurtitremenu);
}

std::string listestockee(std::string_view champ) {
    return stocke(champ, longueurlistemenu);
}

VerificationListe verifierlistemenu(std::string_view liste, const LeconJouable& jouable) {
    return verifierliste(listeaffichee(liste), jouable, leconsparthememax);
}
