#include "core/parametres.h"

#include "core/etat.h"

// Until the settings are kept, start-up finds none and takes the first-use path.
void lireparametres(const std::string&) { etat.erreurfichier = 1; }
void ecrireparametres(const std::string&) { etat.erreurfichier = 1; }
