#pragma once
// The identification screen, the program's home screen. A pupil fills in the
// card (group, first name, last name) and OK finds his student file: his work
// resumes, or a pupil without a file is asked whether he registers and picks a
// lesson sequence. Beside the card, one button per menu of the lesson menu
// opens the lesson chooser. A pupil who chooses his own lessons sees the lesson
// menu alone.
//
// Positions are design units of a 9600 x 6645 client area, multiplied by the
// window's scale when placed.
#include "core/registre.h"
#include "platform/controles.h"

#include <array>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

class Feuille1 : public Ecran {
  public:
    Feuille1();
    ~Feuille1() override;
    // Leaving the card silences « Écouter ».
    void cacher() override;

    // Checks field i (0 group, 1 first name, 2 last name): dernierchoix 1 when
    // it is filled in, otherwise 0 and a hint says what to write.
    void controlerchamp(int i);
    // The hint bubble: texte centred on x, its top at y (design units).
    void afficherconseil(const std::string& texte, double x, double y);
    void messagecorrection();
    void debutsession();
    // The lesson menu alone, for a pupil who chooses his lessons.
    void sequencezero();

    // Events.
    void eleve_touche(int i, int& caractere);
    void eleve_touchebas(int i, int& code);
    void eleve_focus(int i);
    void Commande1_clic(); // OK
    void Commande2_clic(); // Corriger
    // « Écouter » (and F2 in a field): says what to write in the field with
    // the focus, and the hint shown; pressed while it speaks, stops.
    void Commande3_clic();
    // What « Écouter » says (Windows-1252, French to be heard).
    std::string alire() const;
    void Commande5_clic(int i);
    void Commande5_focus(int i);
    void Commande5_touchebas(int& code);
    void Minuterie1_tick();
    void Texte1_touche(int& caractere);
    void Texte1_focus();
    void Texte1_perdfocus();
    void Commande4_clic(int i);
    void Command1_clic(int i);
    void Image5_sourisbas();
    void Image5_sourishaut();
    void fond_clic();

    // Declared in the order they are created: the later ones lie above the
    // earlier ones, and Tab goes from field to field, then to OK.
    Fenetre fenetre;
    Forme Forme1;
    std::array<Etiquette, 4> etiquette2;
    std::array<ZoneTexte, 3> eleve;
    Bouton Commande1, Commande2;
    Bouton Commande3; // « Écouter »
    Etiquette Label1;
    std::array<Bouton, 9> Command1;
    Dessin Image5; // index 12 of the program's picture array: the exit button
    ::Cadre Cadre2, Cadre1;
    std::array<Etiquette, 2> Etiquette3; // 0 in Cadre1, 1 in Cadre2
    std::array<Bouton, 2> Commande5;
    ZoneTexte Texte1;
    std::array<Bouton, 2> Commande4;
    Dessin Image1;
    Etiquette Etiquette4;
    Minuterie Minuterie1;

    // The highest sequence number that has a title (0 when none).
    int sequencemax = 0;

  private:
    void disposermenu();
    void dessinerlistesequences();
    void montrercarte(bool oui);
    void montrermenu();
    double largeurdesign(const std::string& texte, const Police& p);
};

// "Aide" while the identification screen is up.
void aideidentification();
