#include "platform/temps.h"

#include <QDate>
#include <QEventLoop>
#include <QTime>
#include <QTimer>

namespace {
bool instantanees = false;
}

double secondesdujour() {
    return QTime::currentTime().msecsSinceStartOfDay() / 1000.0;
}

std::string datedujour() {
    return QDate::currentDate().toString("dd/MM/yyyy").toStdString();
}

namespace {
int pausesouvertes = 0;
}

void pause(double secondes) {
    ++pausesouvertes;
    if (instantanees || secondes <= 0) {
        QEventLoop().processEvents();
    } else {
        QEventLoop boucle;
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
