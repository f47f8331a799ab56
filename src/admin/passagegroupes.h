#pragma once
// « Passer à l'année suivante »: every group of pupils moves on by the number
// typed, shown first group by group; after a question, each pupil moves with
// his results, and the list says what was done. « Archiver l'année » puts the
// year's pupils and journals into a dated archive instead, and the groups
// start empty.
//
// Positions are design units of the 640 x 480 design.
#include "admin/passage.h"
#include "core/registre.h"
#include "platform/boutons.h"
#include "platform/fenetre.h"
#include "platform/saisies.h"

class passagegroupes : public Ecran {
  public:
    passagegroupes();
    ~passagegroupes() override;
    void cacher() override { fenetre.cacher(); }

    void Decalage_change();
    void Commande1_clic(); // « Faire passer les groupes »
    void Commande2_clic(); // « Quitter »
    void Commande3_clic(); // « Archiver l'année »
    void touchebas(int& code, int maj);

    Fenetre fenetre;
    Etiquette Etiquette1, Etiquette2, Etiquette3;
    ZoneTexte Decalage;
    Liste Liste1;
    Bouton Commande1, Commande2, Commande3;
    // The pupils of each group, read when the screen opens and after each
    // passage or archive: the number typed only makes the plan again.
    std::map<int, int> effectifs;
    PlanPassage plan;
    bool enroute = false; // the year is being archived: the screen waits
};
