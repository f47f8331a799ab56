#include "platform/evenements.h"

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
    std::fflush(nullptr);
    std::_Exit(0);
}
