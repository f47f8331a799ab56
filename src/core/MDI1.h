#pragma once
// The main window: the frame that holds every screen, its menus, and the hidden
// exit picture that the exit buttons copy.
#include "platform/controles.h"

#include <array>
#include <memory>

class MDI1 {
  public:
    // The creation step: computes echelle and facteurpixel, then builds the
    // window hidden.
    MDI1();
    ~MDI1();
    FenetrePrincipale fenetre;
    Menu& quitte;
    std::array<ElementMenu*, 2> quitter{};
    Menu& bilan;
    Menu& gestionnaire;
    std::array<ElementMenu*, 14> gestion{}; // by entry: 10 class table, 11 import, 12-13 moves
    Menu& info;
    std::array<ElementMenu*, 2> infor{};
    Menu& aide;
    Menu& total;
    // The exit picture, 900 x 975 design units at the current scale.
    std::unique_ptr<Fenetre> Image5;
    // Draws the hidden pictures again at the current scale.
    void preparerimages();

  private:
    void dessinersortie();
    void fermeture();
};

// The creation step of the main window: initialiseretat, then echelle and
// facteurpixel from the screen.
void calculerechelleecran();

// The main window, created once at start-up and again by each restart; nullptr
// before start-up (and in tests that need none).
MDI1* fenetreprincipale();
MDI1& creerfenetreprincipale(); // creates it when there is none
void detruirefenetreprincipale();
// Opens a screen through the registry inside the main window, and shows the
// main window.
void ouvrirdansprincipale(const char* nom);

// The door of the player: after the pupil's yes to "Veux-tu arrêter cette
// leçon ?", his file is saved, the day's summary shown and the identification
// card opened for the next pupil; the program goes on.
void arreterlecon();
