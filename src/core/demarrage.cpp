#include "core/demarrage.h"

#include "core/depart.h"
#include "core/parametre.h"
#include "core/registre.h"
#include "platform/application.h"

void enregistrerecrans() {
    enregistrerecran("depart", [] { return std::make_unique<depart>(); });
    enregistrerecran("parametre", [] { return std::make_unique<parametre>(); });
}

int demarrerprogramme(int argc, char** argv) {
    Application application(argc, argv);
    enregistrerecrans();
    auto* d = static_cast<depart*>(ouvrirecran("depart"));
    if (!d->demarrer()) return 1;
    return application.executer();
}
