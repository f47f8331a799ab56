#pragma once
// The Qt side that the controls and their windows share (only included by files
// of src/platform): what a window keeps for its controls, the filter that routes
// a control's events, signals to handlers, design units to pixels, close boxes.
#include "platform/fenetre.h"

#include <QCloseEvent>
#include <QObject>
#include <QWidget>
#include <cmath>
#include <functional>
#include <vector>

class QMdiSubWindow;

// Pixels of a design length at a scale; twips: twips per pixel of the surface.
inline int pixelsde(double design, double echelle, double twips) {
    return static_cast<int>(std::lround(design * echelle / twips));
}

// A toolkit signal handed on to one of our handlers, which may be empty or set
// later: the handler is read when the signal comes.
inline auto relayer(const std::function<void()>& gestion) {
    return [&gestion] {
        if (gestion) gestion();
    };
}

// Routes key, focus and mouse events of a control through the window's key
// preview and the control's own handlers.
class FiltreControle : public QObject {
  public:
    FiltreControle(Controle* c, Fenetre* f) : QObject(c->widget()), controle(c), fenetre(f) {}
    bool eventFilter(QObject* o, QEvent* e) override;
    Controle* controle;
    Fenetre* fenetre;
    bool apercu = false;
};

struct Fenetre::Impl {
    FenetrePrincipale* principale = nullptr;
    QMdiSubWindow* sous = nullptr;
    Toile* toile = nullptr;
    QWidget* racine = nullptr; // the window itself (sub-window or top-level)
    Bouton* pardefaut = nullptr;
    bool apercu = false;
    std::vector<FiltreControle*> filtres;
    double largeur = 0, hauteur = 0;
};

// A toolkit window whose close box asks the program (*fermeture) and closes
// nothing by itself.
template <class Base> class FermetureDemandee : public Base {
  public:
    std::function<void()>* fermeture = nullptr;

  protected:
    void closeEvent(QCloseEvent* e) override {
        e->ignore();
        if (fermeture && *fermeture) (*fermeture)();
    }
};
