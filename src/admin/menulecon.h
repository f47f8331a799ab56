#pragma once
// The lesson menu editor: a teacher edits the nine menus of the lesson chooser,
// each a title (the age or school level) and nine themes, each theme a title
// (20 characters) and a lesson list (160 characters, at most 100 lessons). The
// fields edit titresmenu and listesmenu in memory, each stored when it is left
// (a refused list keeps the focus until it is corrected); a save writes the
// whole lesson menu file, and a save that fails says so and keeps everything.
//
// Positions are design units of a 9600 x 6645 client area, multiplied by the
// window's scale when placed.
#include "admin/controlesediteurs.h"
#include "core/registre.h"
#include "platform/controles.h"

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

class menulecon : public Ecran {
  public:
    menulecon();
    ~menulecon() override;
    void cacher() override { fenetre.cacher(); }
    bool modifie() const override;
    bool enregistrermodifications() override { return enregistrer(); }

    void Minuterie1_tick();
    void Commande1_clic(); // "&Choisir"
    void Commande3_clic(int index);
    void Liste1_change();
    void Liste1_focus();
    void Texte1_focus(int index);
    void Texte1_touchebas(int index, int& code);

    // The fields of menucourant from titresmenu and listesmenu.
    void affichermenu();
    void choisirmenu();
    // Stores the field champcourant and checks it: 0 accepted, -1 refused
    // (after the message).
    int verifierindex();

    int16_t menucourant = 0;
    // 0..18 the field being edited; -1 right after a menu is chosen; -2 when no
    // field was edited since the number list last had the focus.
    int16_t champcourant = -2;

    Fenetre fenetre;
    Etiquette Etiquette1; // "Numéro du menu"
    ListeNumeros Liste1;
    Bouton Commande1;
    Etiquette Etiquette2;                // "Titre du menu" and the number
    std::array<Etiquette, 2> Etiquette3; // "Thèmes", "Numéros des leçons"
    std::array<std::unique_ptr<ZoneTexte>, 19> Texte1;
    std::array<std::unique_ptr<FiltreListe>, 19> filtres; // of the list fields
    Etiquette Etiquette4;                                 // the help area
    std::array<Bouton, 3> Commande3;
    Minuterie Minuterie1;

  private:
    // The field left checked, then the menus written; false (after saying
    // why) when they were not.
    bool enregistrer();
    void boutonsenregistrer(bool oui);
    void quitter();
    bool occupe = false; // a check is under way: the focus moves it causes are not events
    std::vector<bool> jouables; // the lessons that exist, read at the first list checked
};
