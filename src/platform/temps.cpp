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

void pause(double secondes) {
    if (instantanees || secondes <= 0) {
        QEventLoop().processEvents();
        return;
    }
    QEventLoop boucle;
    QTimer::singleShot(static_cast<int>(secondes * 1000), &boucle, &QEventLoop::quit);
    boucle.exec();
}

void pausesinstantanees(bool oui) {
    instantanees = oui;
}
