#pragma once
// Labels, command buttons and option buttons.
#include "platform/controle.h"

#include <string>

enum class Alignement { gauche, droite, centre };

class Etiquette : public Controle {
  public:
    Etiquette(Conteneur& c, const std::string& texte = "");
    void texte(const std::string& t);
    std::string texte() const;
    void alignement(Alignement a);
    // The text in the middle of the label's height rather than at its top.
    void milieu(bool oui);
    void transparent(bool oui);
    void bordure(bool oui);
};

class Bouton : public Controle {
  public:
    Bouton(Conteneur& c, const std::string& texte = ""); // "&" marks the access key
    void texte(const std::string& t);
    std::string texte() const;
    void pardefaut(bool oui); // Enter presses it
    // A loudspeaker drawn before the text, at the button's size; a click then
    // leaves the keyboard where it was (the pupil goes on typing).
    void hautparleur(bool oui);
    // The short explanation shown when the pointer rests on the button.
    void bulle(const std::string& t);
};

class Option : public Controle {
  public:
    Option(Conteneur& c, const std::string& texte = "");
    void texte(const std::string& t);
    void valeur(bool oui);
    bool valeur() const;
};
