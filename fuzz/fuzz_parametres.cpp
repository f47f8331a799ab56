// The settings files: any bytes read without harm and without an option the
// screens cannot use; settings read whole, written, read back the same.
#include "commun.h"
#include "core/etat.h"
#include "core/parametres.h"

#include <tuple>

namespace {
auto reglages() {
    return std::make_tuple(etat.dossiereleves, etat.menuaccessible, etat.inscriptionfermee,
                           etat.conserverchoix, etat.critere, etat.reprisedefaut);
}

void remettre(int16_t n) {
    etat.dossiereleves = "?";
    etat.menuaccessible = etat.inscriptionfermee = etat.conserverchoix = etat.reprisedefaut = n;
    etat.critere = static_cast<int16_t>(n & 3);
}

bool drapeau(int16_t n) {
    return n == 0 || n == -1;
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* donnees, size_t taille) {
    remettre(0);
    const bool lu = appliquerparametres(texte(donnees, taille));
    EXIGER(drapeau(etat.menuaccessible) && drapeau(etat.inscriptionfermee) &&
           drapeau(etat.conserverchoix) && drapeau(etat.reprisedefaut));
    EXIGER(etat.critere >= 0 && etat.critere <= 3);
    if (!lu) return 0;

    const auto avant = reglages();
    const std::string ecrit = texteparametres();
    remettre(-1);
    EXIGER(appliquerparametres(ecrit));
    EXIGER(reglages() == avant);
    EXIGER(texteparametres() == ecrit);
    return 0;
}
