#pragma once
// The start-up screen: checks the required data files, reads the passwords and
// the settings, stays about four seconds, then hands over to the identification
// screen, or on first use to the parameters screen.
#include "core/registre.h"
#include "platform/controles.h"

#include <memory>

class depart : public Ecran {
  public:
    depart();
    ~depart() override;
    void cacher() override { fenetre.cacher(); }
    // The start-up timer (also called by tests).
    void Minuterie1_tick();
    void Commande1_clic();
    // Lays out the screen and checks the required files; false when a file is
    // missing (the program was told to end).
    bool demarrer();

    Fenetre fenetre;
    Dessin Dessin1;
    Etiquette Etiquette2, Etiquette3, Etiquette4;
    Forme Forme1;
    Etiquette Etiquette1;
    Bouton Commande1;
    Minuterie Minuterie1;

  private:
    struct Ecranreel {
        double largeur, hauteur; // design units covering the whole screen
    };
    explicit depart(Ecranreel e);
    static Ecranreel preparer();
    void dessinerimage();
    int ticks = 0;
};

// The first required data file that cannot be opened, as a full path; empty
// when both are there ("menu.tou" is looked at first).
std::string fichierabsent();
