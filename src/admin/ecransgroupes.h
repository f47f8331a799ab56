#pragma once
// What the screens that work on whole groups share (« Importer une liste
// d'élèves », « Changer des élèves de groupe », « Passer à l'année suivante »):
// their teal background and bold font, their white labels, and the boxes where
// a number is typed.
#include "platform/boutons.h"
#include "platform/saisies.h"

#include <initializer_list>

namespace ecransgroupes {
inline const Police police{"Arial", 9.75, true, false};
inline constexpr Couleur sarcelle = 0x808000;

// The labels in the screens' font, white, on the screen's background.
inline void etiquettes(std::initializer_list<Etiquette*> l) {
    for (Etiquette* e : l) {
        e->police(police);
        e->transparent(true);
        e->couleurtexte(blanc);
    }
}

// A box that takes only the digits from premier to 9, longueur of them at most.
inline void champnombre(ZoneTexte& z, int longueur, char premier = '0') {
    z.police(police);
    z.longueurmax(longueur);
    z.ontouche = [premier](int& c) {
        if (c >= 32 && (c < premier || c > '9')) c = 0;
    };
}
} // namespace ecransgroupes
