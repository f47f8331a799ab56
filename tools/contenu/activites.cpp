// Which activities of the player a lesson needs, and whether it plays today.
#include "interne.h"

namespace contenu {

namespace {

const char* nomactivite(Activite a) {
    switch (a) {
    case Activite::probleme:
        return "probleme";
    case Activite::grille:
        return "grille";
    case Activite::mesurer:
        return "mesurer";
    case Activite::angles:
        return "angles";
    default:
        return "volume1";
    }
}

} // namespace

// Connecting an activity to the player adds its line here.
const std::set<Activite> activitesjouees = {
    Activite::probleme,
    Activite::grille,
    Activite::mesurer,
    Activite::angles,
    Activite::volume1,
};

// The lesson's code first (301..700 guided problems, 701..799 angles), else the
// code of each item's answer line (5, 6, 8 grids, 10 cubes).
std::set<Activite> activitesrequises(const Lecon& l) {
    const ItemLecon& premier = l.items[0];
    if (rogner(premier.enonce[1]) == "/") {
        const long code = valeurentete(premier.reponse);
        if (code >= 301 && code <= 700) return {Activite::mesurer};
        if (code >= 701 && code <= 799) return {Activite::angles};
    }
    std::set<Activite> r;
    for (const ItemLecon& it : l.items) {
        const int g = genre(it);
        r.insert(g == 5 || g == 6 || g == 8 ? Activite::grille
                 : g == 10                  ? Activite::volume1
                                            : Activite::probleme);
    }
    return r;
}

bool jouable(const Lecon& l) {
    for (Activite a : activitesrequises(l))
        if (!activitesjouees.count(a)) return false;
    return true;
}

std::string activitesattendues(const Lecon& l) {
    std::string r;
    for (Activite a : activitesrequises(l))
        if (!activitesjouees.count(a)) r += (r.empty() ? "" : ", ") + std::string(nomactivite(a));
    return r;
}

} // namespace contenu
