/*
 * Gives the time of day, today's date, a forward-only clock that tests can push ahead, the time of
 * the last key press, and pauses that keep events running. Shared state ties these together:
 * avance is added to horloge's reading, the key filter stamps dernieretouche with that same clock,
 * and pause reads the instantanees and temoin test hooks and counts open pauses for pauseencours.
 */
#include "platform/temps.h"

#include <QCoreApplication>
#include <QDate>
#include <QElapsedTimer>
#include <QEvent>
#include <QEventLoop>
#include <QTime>
#include <QTimer>

namespace {
bool instantanees = false;
std::function<void()> temoin;
} // namespace

double secondesdujour() {
    return QTime::currentTime().msecsSinceStartOfDay() / 1000.0;
}

std::string datedujour() {
    return QDate::currentDate().toString("dd/MM/yyyy").toStdString();
}

namespace {
double avance = 0;
double dernieretouche = -1;

QElapsedTimer& horloge() {
    // The timer starts on the first call to horloge, so secondesecoulees counts from its first
    // use.
    static QElapsedTimer h = [] {
        QElapsedTimer t;
        t.start();
        return t;
    }();
    return h;
}

// Sees every key the application delivers, whichever window has it.
class Touches : public QObject {
  public:
    using QObject::QObject;
    bool eventFilter(QObject*, QEvent* e) override {
        // Stamped with secondesecoulees, so avancerhorloge moves key times too; returning false
        // lets the key reach its own widget.
        if (e->type() == QEvent::KeyPress) dernieretouche = secondesecoulees();
        return false;
    }
};
} // namespace

double secondesecoulees() {
    return horloge().elapsed() / 1000.0 + avance;
}

double instantdernieretouche() {
    static bool suivies = false;
    // Installs the filter once, and only after an application exists; until then each call retries
    // and returns -1. The application owns the filter as its parent.
    if (!suivies && QCoreApplication::instance()) {
        suivies = true;
        QCoreApplication::instance()->installEventFilter(new Touches(QCoreApplication::instance()));
    }
    return dernieretouche;
}

void avancerhorloge(double secondes) {
    avance += secondes;
}

namespace {
int pausesouvertes = 0;
}

void pause(double secondes) {
    // A counter rather than a flag, so a pause started from an event inside another pause leaves
    // pauseencours true until the outer one returns.
    ++pausesouvertes;
    if (temoin) temoin();
    if (instantanees || secondes <= 0) {
        QEventLoop().processEvents();
    } else {
        QEventLoop boucle;
        // For example, 0.25 s gives 250 ms.
        QTimer::singleShot(static_cast<int>(secondes * 1000), &boucle, &QEventLoop::quit);
        boucle.exec();
    }
    --pausesouvertes;
}

bool pauseencours() {
    return pausesouvertes > 0;
}

void pausesinstantanees(bool oui) {
    instantanees = oui;
}

void temoinpause(std::function<void()> f) {
    temoin = std::move(f);
}
