#pragma once
// The sequence editor: a teacher names and fills the 32 lesson sequences that
// pupils are given at registration. On the choice page he picks a number; on
// the editing page he writes the title (25 characters), then the lesson list
// (375 characters, "23, 45 à 48, 55"). Each save writes the sequence shown and
// the whole block of titles into "sequence.qdr"; a save that fails says so and
// leaves everything typed on the screen.
//
// Positions are design units of a 9600 x 6645 client area, multiplied by the
// window's scale when placed.
#include "admin/controlesediteurs.h"
#include "core/registre.h"
#include "platform/controles.h"

#include <array>
#include <cstdint>
#include <string>

class sequence : public Ecran {
  public:
    sequence();
    ~sequence() override;
    void cacher() override { fenetre.cacher(); }
    bool modifie() const override;
    bool enregistrermodifications() override { return enregistrersequence(); }

    void Minuterie1_tick(); // the choice page
    void Commande1_clic();  // "&Choisir"
    void Commande3_clic(int index);
    void Liste1_change();
    void Liste1_focus();
    void Texte1_focus(int index);
    void Texte1_touchebas(int index, int& code);
    void Texte1_change(); // the lesson list: its count

    // The title of sequencecourante in the title field, under its heading.
    void affichertitre();
    // The editing page of the number in the number list.
    void choisirsequence();
    // Writes the sequence shown; false (after saying so) when it could not be.
    bool enregistrersequence();

    int16_t sequencecourante = 0;
    std::string titressequences; // 32 titles of 25 characters
    // The sequence being edited as it was read (title of 25 bytes, list record
    // of 375), and its list as the page showed it in normal form.
    std::string basetitre, baseliste, listeouverte;

    Fenetre fenetre;
    Etiquette Etiquette1; // "Numéro des séquences"
    ListeNumeros Liste1;
    Etiquette Etiquette2;            // the title heading
    std::array<ZoneTexte, 2> Texte1; // 0 the title, 1 the lesson list
    FiltreListe filtre;              // of Texte1(1)
    Etiquette Etiquette3;            // the hint under the title
    Etiquette Etiquette4;            // the count
    Bouton Commande1;
    Dessin Image1; // the help panel
    // Commande3(1) to Commande3(6); index 0 is not used.
    std::array<Bouton, 7> Commande3;
    Minuterie Minuterie1;

  private:
    void dessineraide();
    void pageedition(bool oui);
    void quitter();
    bool occupe = false; // a message is up: the focus moves it causes are not events
};
