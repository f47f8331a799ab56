#pragma once
// The lesson player: the pupil works through the items of the loaded lesson
// (item slots 1..4), calculating on the pad and typing answers.
// Design units: twips of a 9570 x 6900 screen, multiplied by echelle.
#include "core/registre.h"
#include "engine/lecture.h"
#include "platform/controles.h"

#include <array>
#include <cstdint>
#include <memory>

class Feuille4 : public Ecran {
  public:
    Feuille4();
    ~Feuille4() override;
    // Leaving the player silences it.
    void cacher() override;

    // 0 start the next item, 1 route the current item again, 2 open the answer
    // line, 3 go on after an activity's own presentation.
    void presenteritem(int16_t mode);
    void effacermessages();
    void Commande1_clic(); // "Continuer"
    // « Écouter » (and F2): reads the statement, the hint or the message shown;
    // pressed while it reads, stops.
    void Commande2_clic();
    void Timer1_tick();
    void Timer2_tick();
    // Event handlers: characters (codes above 1000 come from the keypad),
    // keys down, mouse down (twips at the current scale), click.
    void Form_touche(int caractere);
    void Form_touchebas(int code);
    void Form_sourisbas(double x, double y);
    void Form_clic();

    void curseur();
    void ouvrircalculs();
    void boutons(bool v, bool r, bool f);
    void clavier(int jeu);

    Fenetre fenetre;
    Bouton Commande1;
    Bouton Commande2; // « Écouter »
    Minuterie Timer1, Timer2;
    std::array<std::unique_ptr<Dessin>, 13> Bande1, Bande2; // black and white text strips
    Dessin Image1;                                          // figure box, band buffer
    Dessin Image2;                                          // the three choice pictures
    Dessin Image3;                                          // the emblem
    Forme Shape1;                                           // the thermometer's red column
    Forme Shape2;                                           // the text cursor
    std::array<std::unique_ptr<Forme>, 7> Shape3;           // marker discs

    int jeuclavier = 0; // keypad set shown
    // What the screen shows, for « Écouter »: the statement above the rule at
    // y 4600 and left of the thermometer, the pad beside it, the messages below.
    Ecrits ecrits{4600, 4750};

  private:
    void decorations();
    void lignereponse();
    // End of a calculation (Enter, or "=" when entree is false). True when a
    // typed "=" must be written as text (the rows hold letters).
    bool findecalcul(bool entree);
    void toucheactivite(int code);
    // "Fin de tous les calculs": the answer line.
    void fincalculs();
    // The line under the pad that says how to reach the answer line; red when
    // the pupil has just missed it.
    void conseilcalculs(bool rouge);
};

// The open player's procedures, for the other engine procedures and the activities.
void presenteritem(int16_t mode);
void effacermessages();
