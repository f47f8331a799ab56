#pragma once
// Controls the sequence editor and the lesson menu editor share: the number
// list (an edit line above the list of the numbers 1..n, as one control), and
// the filter that makes a text box a lesson list box.
//
// Positions are design units of the screen, multiplied by its scale.
#include "platform/controles.h"

#include <functional>
#include <memory>
#include <string>

class ListeNumeros {
  public:
    explicit ListeNumeros(Conteneur& c);
    // The whole control: the edit line at the top (375 high), the list below.
    void placer(double gauche, double haut, double largeur, double hauteur);
    void police(const Police& p);
    void visible(bool oui);
    bool visible() const;
    // The keyboard to the edit line, its number selected.
    void focus();
    // The list holds "1" to "n"; the edit line is emptied, nothing is selected.
    void remplir(int n);
    int nombre() const;
    // Selects number n (1..nombre), which the edit line then shows.
    void choisir(int n);
    std::string texte() const; // the edit line
    void texte(const std::string& t);

    // The number shown changed: a number clicked, typed, or stepped to with the
    // Up and Down keys of the edit line (within 1..nombre).
    std::function<void()> onchange;
    // A double click on a number, or Enter.
    std::function<void()> onchoix;
    // The edit line or the list gets the focus.
    std::function<void()> onfocus;

    ZoneTexte Texte;
    Liste Numeros;

  private:
    void texteedite();
    void numerochoisi();
    bool accorde = false; // the two halves are being brought into line
};

// Makes a text box a lesson list box: each character typed goes through the
// lesson-list filter against the text before the caret (Enter is not typed),
// and a text pasted keeps only what the filter takes, the caret staying after
// it. The program's own texts (texte) are put as they are.
class FiltreListe {
  public:
    explicit FiltreListe(ZoneTexte& z);
    void texte(const std::string& t);
    // After each change that stays (typed, pasted, deleted or put).
    std::function<void()> onchange;

  private:
    void change();
    ZoneTexte& zone;
    std::string ancien;
    bool pose = false;
};
