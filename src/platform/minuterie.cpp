/*
 * Wraps a QTimer that this object owns and deletes; its timeout reaches ontick through relayer.
 * marche records whether the timer should run apart from the interval, so an interval of 0 stops
 * the timer, and a later positive interval restarts it if marche is still set.
 */
#include "platform/minuterie.h"

#include "platform/controleqt.h"

#include <QTimer>
#include <algorithm>

Minuterie::Minuterie() : t(new QTimer) {
    QObject::connect(t, &QTimer::timeout, relayer(ontick));
}
Minuterie::~Minuterie() {
    delete t;
}
void Minuterie::intervalle(int ms) {
    t->setInterval(std::max(0, ms));
    if (ms <= 0)
        t->stop();
    else if (marche)
        t->start();
}
int Minuterie::intervalle() const {
    return t->interval();
}
void Minuterie::actif(bool oui) {
    marche = oui;
    if (oui && t->interval() > 0)
        t->start();
    else
        t->stop();
}
bool Minuterie::actif() const {
    return marche;
}
