/*
 * Registers each screen under the name used to open it, then starts the program. The
 * forget-passwords command-line mode runs before any window or application exists; otherwise the
 * application and the system-shutdown handler come first, then the registry, and the start-up
 * screen opens last.
 */
#include "core/demarrage.h"

#include "admin/changementgroupe.h"
#include "admin/creerexercice.h"
#include "admin/importeleves.h"
#include "admin/inscription.h"
#include "admin/passagegroupes.h"
#include "admin/menulecon.h"
#include "admin/sequence.h"
#include "core/depart.h"
#include "core/droitsacces.h"
#include "core/motpasrep.h"
#include "core/parametre.h"
#include "core/principal.h"
#include "core/recuperation.h"
#include "core/registre.h"
#include "docs/documents.h"
#include "engine/activites.h"
#include "engine/feuille4.h"
#include "platform/application.h"
#include "platform/fichiers.h"
#include "report/resultat.h"
#include "report/tableau.h"
#include "students/feuille1.h"
#include "students/feuille3.h"

#include <iostream>
#include <string>

void enregistrerecrans() {
    // Each lambda builds a new screen object whenever its name is opened.
    enregistrerecran("depart", [] { return std::make_unique<depart>(); });
    enregistrerecran("parametre", [] { return std::make_unique<parametre>(); });
    enregistrerecran("Feuille1", [] { return std::make_unique<Feuille1>(); });
    enregistrerecran("Feuille3", [] { return std::make_unique<Feuille3>(); });
    enregistrerecran("Feuille4", [] { return std::make_unique<Feuille4>(); });
    enregistrerecran("motpasrep", [] { return std::make_unique<motpasrep>(); });
    enregistrerecran("motpasse", [] { return std::make_unique<motpasse>(); });
    enregistrerecran("inscription", [] { return std::make_unique<inscription>(); });
    enregistrerecran("resultat", [] { return std::make_unique<resultat>(); });
    enregistrerecran("tableauclasse", [] { return std::make_unique<tableauclasse>(); });
    enregistrerecran("importeleves", [] { return std::make_unique<importeleves>(); });
    enregistrerecran("passagegroupes", [] { return std::make_unique<passagegroupes>(); });
    enregistrerecran("changementgroupe", [] { return std::make_unique<changementgroupe>(); });
    enregistrerecran("creerexercice", [] { return std::make_unique<creerexercice>(); });
    enregistrerecran("sequence", [] { return std::make_unique<sequence>(); });
    enregistrerecran("menulecon", [] { return std::make_unique<menulecon>(); });
    enregistrerdocuments();
    brancheractivites();
}

int demarrerprogramme(int argc, char** argv) {
    // argv[1] must match exactly, and exactly one folder must follow; otherwise the usage is
    // printed and the exit code is 2. This mode talks only through stdin and stdout.
    if (argc >= 2 && std::string(argv[1]) == "--oublier-mots-de-passe") {
        if (argc != 3) {
            std::cerr << "Usage : quadrivel --oublier-mots-de-passe DOSSIER\n";
            return 2;
        }
        return oubliermotspasse(argv[2], std::cin, std::cout, dossierdelutilisateur);
    }
    Application application(argc, argv);
    // A system shutdown goes through arretsysteme, which saves what it can without asking.
    surarretsysteme(arretsysteme);
    enregistrerecrans();
    // The cast relies on the "depart" factory above building a depart.
    auto* d = static_cast<depart*>(ouvrirecran("depart"));
    // demarrer fails when menu.tou or sequence.qdr cannot be opened, and the exit code is then 1.
    if (!d->demarrer()) return 1;
    return application.executer();
}
