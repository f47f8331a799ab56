#include "core/motpasse.h"

#include "core/etat.h"

// Until passwords are kept, every menu is open to everybody.
void liremotspasse() {
    etat.erreurfichier = 1;
    etat.droitsacces = std::string(15, '0');
    etat.motpasseenseignant.clear();
    etat.motpassegestionnaire.clear();
}
