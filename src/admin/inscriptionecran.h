#pragma once
// What the registration screen's files share: how a typed number and a pupil's
// shown name are read.
#include "platform/texte.h"
#include "students/fiche.h"

#include <string>

namespace ecraninscription {
// A number typed in a field of digits (the group, the sequence); -1 when none.
inline int nombretape(const std::string& t) {
    const std::string c = filtrerchiffres(sansblancs(t));
    if (c.empty() || c.size() > 3) return -1;
    return std::stoi(c);
}

inline std::string nomaffiche(const std::string& prenom, const std::string& nom) {
    return sansblancs(nom) + " " + sansblancs(prenom);
}
} // namespace ecraninscription
