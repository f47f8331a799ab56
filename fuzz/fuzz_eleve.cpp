// Student files: any bytes read without harm, and a file read then written
// reads back as the same pupil.
#include "commun.h"
#include "core/etat.h"
#include "students/eleve.h"

#include <memory>
#include <tuple>

namespace {
// What a student file puts into the state.
auto champs(const Etat& e) {
    return std::tie(e.prenomeleve, e.nomeleve, e.positionfile, e.itemcourant, e.filelecons,
                    e.numerosequence, e.etatlecons, e.progression, e.note, e.penalite,
                    e.reprisepermise, e.lignehistorique, e.resultatsitems);
}

// The item a file saved from e presents again when it is read: one started
// but not finished steps back.
int16_t itemrelu(const Etat& e) {
    int i = e.itemcourant;
    return static_cast<int16_t>(i >= 1 && i <= 4 && e.resultatsitems[i] == 0 ? i - 1 : i);
}

// Written, e reads back whole as the same pupil.
void allerretour(const Etat& e) {
    auto relu = std::make_unique<Etat>();
    EXIGER(lirecontenueleve(contenueleve(e), 0, *relu) == 0);
    Etat attendu = e;
    attendu.itemcourant = itemrelu(e);
    EXIGER(champs(*relu) == champs(attendu));
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* donnees, size_t taille) {
    const std::string_view contenu = texte(donnees, taille);
    auto lu = std::make_unique<Etat>();
    const int16_t erreur = lirecontenueleve(contenu, 0, *lu);
    EXIGER(erreur == 0 || erreur == 2);
    EXIGER(lu->itemcourant >= 0 && lu->itemcourant <= 4);
    if (erreur == 0) EXIGER(lu->etatlecons.size() == 505);

    // Only the names: the same names, and whole as soon as both are there.
    auto noms = std::make_unique<Etat>();
    const int16_t erreurnoms = lirecontenueleve(contenu, 1, *noms);
    EXIGER(noms->prenomeleve == lu->prenomeleve && noms->nomeleve == lu->nomeleve);
    if (erreur == 0) EXIGER(erreurnoms == 0);

    // A file read whole is written back as the same pupil. One read in part is
    // written whole, and that file then keeps its pupil.
    if (erreur == 0) {
        allerretour(*lu);
    } else {
        auto relu = std::make_unique<Etat>();
        EXIGER(lirecontenueleve(contenueleve(*lu), 0, *relu) == 0);
        EXIGER(relu->prenomeleve == lu->prenomeleve && relu->nomeleve == lu->nomeleve);
        allerretour(*relu);
    }
    return 0;
}
