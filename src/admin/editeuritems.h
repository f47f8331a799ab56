#pragma once
// What the item editor's files share: the page's background, the command
// buttons drawn on the item page and the keys of the bar of special characters.
#include "platform/controle.h"

#include <string>

namespace editeuritems {
inline constexpr Couleur fondpage = grisclair;

// The command buttons of the item page: label, top, left, right.
struct BoutonDessine {
    const char* texte;
    int y, x1, x2;
};
inline constexpr BoutonDessine boutonsdessines[6] = {
    {"Présenter l'item suivant", 5580, 200, 2300},
    {"Présenter l'item précédent", 5580, 2450, 4800},
    {"Choisir une autre leçon", 6000, 200, 2300},
    {"   Supprimer cette leçon", 6000, 2450, 4800},
    {"  Enregistrer et quitter", 6000, 4950, 7050},
    {"Quitter sans enregistrer", 6000, 7200, 9300},
};
// The keys of the bar of special characters: what each types (the program's
// own codes) and the sign it shows (UTF-8).
inline const std::string touchesbarre = std::string("\xB2\xB3\xFE\xB0\xE3[]~\xF7");
inline const std::string signesbarre[9] = {"²", "³", "√", "°", "π", "[", "]", "≈", "÷"};
} // namespace editeuritems
