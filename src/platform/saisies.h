#pragma once
// Controls the user types in or picks from: text boxes, lists and combos.
#include "platform/controle.h"

#include <functional>
#include <string>

class ZoneTexte : public Controle {
  public:
    explicit ZoneTexte(Conteneur& c, bool multiligne = false);
    void texte(const std::string& t);
    std::string texte() const;
    void longueurmax(int n);
    void caracteremotpasse(char c);
    void bordure(bool oui);
    void selectionner(int debut, int longueur);
    // The distance between tab stops of a multi-line box, design units.
    void tabulation(double design);
    std::function<void()> onchange;
    // A character refused because the box holds its longest text already:
    // the screen says so.
    std::function<void()> onplein;
};

class Liste : public Controle {
  public:
    // multiple: several lines may be chosen; colonnes: 1 or 2.
    Liste(Conteneur& c, bool triee = false, bool multiple = false, int colonnes = 1);
    void ajouter(const std::string& t);
    void vider();
    int nombre() const;
    std::string element(int i) const;
    int indexliste() const; // -1 when none
    void indexliste(int i);
    bool choisi(int i) const;
    void choisir(int i, bool oui);
    std::function<void()> onchange;
    std::function<void()> ondoubleclic;
};

class ListeDeroulante : public Controle {
  public:
    explicit ListeDeroulante(Conteneur& c);
    void ajouter(const std::string& t);
    void vider();
    int nombre() const;
    std::string element(int i) const;
    int indexliste() const;
    void indexliste(int i);
    void texte(const std::string& t);
    std::string texte() const;
    void longueurmax(int n);
    std::function<void()> onchange;
};
