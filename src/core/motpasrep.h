#pragma once
// The password prompt: asked for when a management entry requires a level that
// is not granted. Its answer sets the level granted (accesaccorde, until the
// identification card comes back or ten minutes pass without a key) and hands
// the entry (menugestion) to ouvrirgestion.
#include "core/registre.h"
#include "platform/controles.h"

#include <array>

class motpasrep : public Ecran {
  public:
    motpasrep();
    ~motpasrep() override;
    void cacher() override { fenetre.cacher(); }

    void Commande1_clic(int index); // 0 OK, 1 Annuler
    void Texte1_touche(int& caractere);

    Fenetre fenetre;
    Etiquette Etiquette2, Etiquette1;
    ZoneTexte Texte1;
    std::array<Bouton, 2> Commande1;
};
