#pragma once
// « Changer des élèves de groupe »: the pupils of a group listed, all chosen
// at first; those still chosen move to the group typed, each with his results
// and journal lines, after a question.
//
// Positions are design units of the 640 x 480 design.
#include "admin/importation.h"
#include "core/registre.h"
#include "platform/boutons.h"
#include "platform/fenetre.h"
#include "platform/saisies.h"

#include <vector>

class changementgroupe : public Ecran {
  public:
    changementgroupe();
    ~changementgroupe() override;
    void cacher() override { fenetre.cacher(); }

    void De_touchebas(int& code);  // Enter: the group's pupils listed
    void Commande1_clic();         // « Déplacer les élèves choisis »
    void Commande2_clic();         // « Quitter »
    void touchebas(int& code, int maj);

    Fenetre fenetre;
    Etiquette Etiquette1, Etiquette2, Etiquette3, Etiquette4;
    ZoneTexte De, Vers;
    Liste Liste1;
    Bouton Commande1, Commande2;
    int groupe = -1;                // the group listed
    std::vector<EleveGroupe> eleves; // in the list's order

  private:
    void lister();
};
