#pragma once
// The registration screen: a teacher registers pupils into numbered groups
// (mode 0), corrects a registration (1), deletes registrations and puts back
// those of the trash (2), or chooses
// the registrations whose learning report he reads (3). The mode comes from
// menugestion and holds for the screen's life. First a group is chosen (the
// group stage), then its registrations (the list stage).
//
// Positions are design units of a 9600 x 6645 client area, multiplied by the
// window's scale when placed.
#include "admin/inscriptionscorbeille.h"
#include "core/registre.h"
#include "platform/controles.h"

#include <array>
#include <map>
#include <string>
#include <vector>

class inscription : public Ecran {
  public:
    inscription();
    ~inscription() override;
    void cacher() override { fenetre.cacher(); }
    void demande(int code) override;
    // A card half-typed (a new pupil, or a registration being corrected).
    bool modifie() const override;
    bool enregistrermodifications() override { return enregistrer(); }

    // The stages, each run from its one-shot timer once the current event is over.
    void Minuterie1_tick(); // the group stage
    void Minuterie2_tick(); // the list stage

    void Commande1_clic(); // "&OK": read the group
    void Commande2_clic(); // "&Quitter"
    void Commande3_clic(int index);
    void Commande4_clic(int index);
    void Commande5_clic(int index); // mode 2: the trash opened, an entry restored, closed
    void eleve_touche(int champ, int& caractere);
    void eleve_touchebas(int champ, int& code);
    void eleve_focus(int champ);
    void Option1_touche(int& caractere);
    void fond_clic();

    // Checks card field champ (0 group, 1 first name, 2 last name, 3 sequence):
    // true when accepted, otherwise the message says what to write.
    bool verifierchamp(int champ);
    // Leaves the screen for the identification screen.
    void quitterinscription();

    int mode = 0;
    int nombre = 0; // registrations held in listefichiers / listenoms
    std::string sequencesvalides;

    // Created in this order: the later ones lie above the earlier ones.
    Fenetre fenetre;
    ::Cadre Cadre1; // "Liste  des groupes déjà créés"
    Dessin Image2;  // the drawn group numbers
    Etiquette Etiquette1;
    std::array<ZoneTexte, 4> eleve; // 0 group, 1 first name, 2 last name, 3 sequence
    Bouton Commande1, Commande2;
    Etiquette Etiquette2; // the list's heading
    Liste Liste1, Liste2, Liste3;
    Etiquette Etiquette3; // the hint under the list
    std::array<Bouton, 2> Commande4;
    Etiquette Etiquette5;                // "Fiche d'inscription #"
    std::array<Etiquette, 4> Etiquette4; // the card's labels
    std::array<Option, 2> Option1;       // "Oui", "Non" (Option1(3) and Option1(4))
    std::array<Bouton, 5> Commande3;
    // Mode 2: "Co&rbeille" at the group stage; the trash's list and its
    // "&Restaurer l'inscription choisie" and "&Fermer la corbeille".
    Liste Liste4;
    std::array<Bouton, 3> Commande5;
    Dessin Image1; // the sequence list, shown while the sequence field has the focus
    Minuterie Minuterie1, Minuterie2;

  private:
    bool dessinergroupes();
    void dessinersequencesliste();
    void lirecarte();          // mode 1: the chosen registration into the card
    bool enregistrer();        // modes 0 and 1: the card saved; false when it stopped
    bool enregistrernouveau(); // mode 0
    bool enregistrermodifie(); // mode 1
    void remplirliste(Liste& l);
    void montrersequences(bool oui);
    void carteactive(bool oui);
    int choisis() const;
    void supprimerchoisis();
    void supprimertoutgroupe();
    void supprimertouslesgroupes();
    void ouvrirbilan();
    void ouvrircorbeille();
    void remplircorbeille();
    void restaurerchoisie();
    void groupesuivant() { Minuterie1.actif(true); }
    void listesuivante() { Minuterie2.actif(true); }

    double decalage = 0, pas = 310; // the drawn group list's offset and column step
    int choix = -1;                 // mode 1: the registration on the card
    std::string sequencechargee, prenomcharge, nomcharge;
    // Per group folder, what was last said of the files it holds that are no
    // pupils': said again only when that changes.
    std::map<std::string, std::string> ecartesdits;
    int16_t reprisechargee = 0;
    std::vector<EntreeCorbeille> corbeille; // what Liste4 shows
};
