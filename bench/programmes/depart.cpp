// Quadrivel's start-up up to the shown start-up screen, without the four-second
// wait: ends as soon as the screen is shown, or, with a number of milliseconds as
// argument, after staying idle that long.
#include "core/depart.h"
#include "core/demarrage.h"
#include "core/registre.h"
#include "platform/application.h"
#include "platform/evenements.h"

#include <QCoreApplication>
#include <QTimer>
#include <cstdlib>

int main(int argc, char** argv) {
    int attente = argc > 1 ? std::atoi(argv[1]) : 0;
    Application application(argc, argv);
    enregistrerecrans();
    auto* d = static_cast<depart*>(ouvrirecran("depart"));
    if (!d->demarrer()) return 1;
    // The start-up timer would hand over after four seconds; the idle measure
    // stops it so that only the program's own waiting is seen.
    if (attente > 0) d->Minuterie1.actif(false);
    QTimer::singleShot(attente, QCoreApplication::instance(), &QCoreApplication::quit);
    return application.executer();
}
