#pragma once
// Timers: one-shot or periodic ticks, in milliseconds.
#include <functional>

class QTimer;

class Minuterie {
  public:
    Minuterie();
    ~Minuterie();
    void intervalle(int millisecondes); // 0 stops it
    int intervalle() const;
    void actif(bool oui);
    bool actif() const;
    std::function<void()> ontick;

  private:
    QTimer* t;
    bool marche = false;
};
