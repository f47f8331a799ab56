// Quadrivel's start-up up to the start-up screen painted once, without the
// four-second wait: ends then, or, with a number of milliseconds as argument,
// after staying idle that long.
#include "core/depart.h"
#include "core/demarrage.h"
#include "core/registre.h"
#include "platform/application.h"

#include <QCoreApplication>
#include <QEvent>
#include <QTimer>
#include <QWidget>
#include <cstdio>
#include <cstdlib>
#include <sys/resource.h>

namespace {
double processeur() {
    rusage r{};
    getrusage(RUSAGE_SELF, &r);
    return r.ru_utime.tv_sec + r.ru_utime.tv_usec / 1e6 + r.ru_stime.tv_sec +
           r.ru_stime.tv_usec / 1e6;
}

// Ends the program once the watched window has been painted (after a wait,
// printing the processor time spent while it waited, in milliseconds).
class Fin : public QObject {
  public:
    explicit Fin(int attente) : attente(attente) {}
    bool eventFilter(QObject*, QEvent* e) override {
        if (e->type() == QEvent::Paint && !vu) {
            vu = true;
            if (attente == 0) {
                QTimer::singleShot(0, QCoreApplication::instance(), &QCoreApplication::quit);
                return false;
            }
            QTimer::singleShot(100, QCoreApplication::instance(), [this] {
                // The first paint is over: from here on the program is idle.
                debut = processeur();
                QTimer::singleShot(attente, QCoreApplication::instance(), [this] {
                    std::printf("%.3f\n", (processeur() - debut) * 1000);
                    QCoreApplication::quit();
                });
            });
        }
        return false;
    }
    int attente;
    bool vu = false;
    double debut = 0;
};
} // namespace

int main(int argc, char** argv) {
    int attente = argc > 1 ? std::atoi(argv[1]) : 0;
    Application application(argc, argv);
    enregistrerecrans();
    auto* d = static_cast<depart*>(ouvrirecran("depart"));
    Fin fin(attente);
    d->fenetre.interieur()->installEventFilter(&fin);
    if (!d->demarrer()) return 1;
    // The start-up timer would hand over after four seconds; the idle measure
    // stops it so that only the program's own waiting is seen.
    if (attente > 0) d->Minuterie1.actif(false);
    return application.executer();
}
