// The lesson menu file: any bytes read without harm; what is read, written
// back, reads back as the same titles and lists, less the markers and line
// ends the one line of the file cannot hold.
#include "commun.h"
#include "core/etat.h"
#include "platform/texte.h"
#include "students/menulecons.h"

#include <algorithm>
#include <array>

namespace {
constexpr std::string_view marqueurs = "\xF3\xF2\xAE\xAF\r\n";

std::string sansmarqueurs(std::string_view s) {
    std::string r;
    for (char c : s)
        if (marqueurs.find(c) == std::string_view::npos) r += c;
    return r;
}

// A list slot: the list, then character 0 to 160 characters.
std::string liste(std::string s) {
    s.resize(longueurlistemenu, '\0');
    return s;
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* donnees, size_t taille) {
    analysermenu(texte(donnees, taille));
    const auto titres = etat.titresmenu;
    const auto listes = etat.listesmenu;
    for (size_t i = 0; i < titres.size(); ++i) {
        EXIGER(listes[i].size() == static_cast<size_t>(longueurlistemenu));
        EXIGER(titres[i] == sansblancs(titres[i]));
    }
    EXIGER(titres[90].empty()); // menu 10 is never read

    // One line, ten menus of nine themes of two fields.
    const std::string ecrit = textemenu();
    EXIGER(ecrit.size() >= 2 && ecrit.find_first_of("\r\n") == ecrit.size() - 2);
    EXIGER(std::count(ecrit.begin(), ecrit.end(), '\xF3') == 10);
    EXIGER(std::count(ecrit.begin(), ecrit.end(), '\xF2') == 10);
    EXIGER(std::count(ecrit.begin(), ecrit.end(), '\xAE') == 162);
    EXIGER(std::count(ecrit.begin(), ecrit.end(), '\xAF') == 162);

    analysermenu(ecrit);
    for (size_t i = 0; i < titres.size(); ++i) {
        EXIGER(etat.titresmenu[i] == sansblancs(sansmarqueurs(titres[i])));
        std::string_view l = listes[i];
        l = l.substr(0, l.find('\0'));
        std::string attendu = sansmarqueurs(l);
        attendu.erase(attendu.find_last_not_of(' ') + 1);
        EXIGER(etat.listesmenu[i] == liste(attendu));
    }
    // Once in the writers' form, the menu is written the same again.
    const std::string deuxieme = textemenu();
    analysermenu(deuxieme);
    EXIGER(textemenu() == deuxieme);
    return 0;
}
