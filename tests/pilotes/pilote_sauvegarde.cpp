// Saves one pupil's file through the program's own save, again and again,
// alternating two known states (eleves_sauves.h), until it is killed or has
// saved the number of times asked. Driven by the save crash test.
//   pilote_sauvegarde FICHIER [FOIS]     FOIS 0 or absent: without end
// It writes "+" on its standard output when it starts saving. Exit 0 after
// FOIS saves, 1 when a save fails.
#include "core/etat.h"
#include "eleves_sauves.h"
#include "platform/fichiers.h"
#include "platform/messages.h"
#include "students/eleve.h"

#include <cstdlib>
#include <string>
#include <unistd.h>

int main(int argc, char** argv) {
    if (argc < 2) return 2;
    const std::string chemin = argv[1];
    const long fois = argc > 2 ? std::atol(argv[2]) : 0;
    // A save that fails would ask Retry/Cancel: the driver cancels and says so.
    remplacermessages([](const std::string&, const std::string&, int) {
        return static_cast<int>(reponseannuler);
    });
    // The first save changes the file, whatever it held.
    std::string actuel;
    lirefichier(chemin, actuel);
    etateleve(etat, 1);
    int version = actuel == contenueleve(etat) ? 2 : 1;
    if (::write(1, "+", 1) != 1) return 2;
    for (long n = 0; fois == 0 || n < fois; ++n) {
        etateleve(etat, version);
        // Each save starts from the file as it is now, so that what lands is
        // one of the two states whole, whatever the other driver wrote.
        etat.elevelu.clear();
        lirefichier(chemin, etat.elevelu);
        etat.erreurfichier = 0;
        sauvereleve(chemin);
        if (etat.erreurfichier != 0) return 1;
        version = 3 - version;
    }
    return 0;
}
