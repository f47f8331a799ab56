#include "platform/evenements.h"

#include "platform/voix.h"

#include <QCoreApplication>
#include <QTimer>
#include <cstdlib>

std::function<void()> crochetfinprogramme;

void differer(std::function<void()> f) {
    QTimer::singleShot(0, QCoreApplication::instance(), std::move(f));
}

void traiterevenements() {
    QCoreApplication::processEvents();
}

void finprogramme() {
    if (crochetfinprogramme) {
        crochetfinprogramme();
        return;
    }
    fermervoix();
    // Only our own output: the speech library's reader keeps its stream
    // locked while it waits for the service, and flushing every stream would
    // wait for it.
    std::fflush(stdout);
    std::fflush(stderr);
    std::_Exit(0);
}
