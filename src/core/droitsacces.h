#pragma once
// The access-rights screen ("Modifier le mot de passe"): who may use each of
// the eight management entries (everybody, the teacher, the manager) and the
// two passwords, saved into the password file.
//
// A stored password is never shown: a box that stands for one holds a fixed
// mask of eight characters a password cannot contain. Left as it is, the box
// keeps the stored password; emptied, it removes it; typed in, it replaces it.
#include "core/motpasse.h"
#include "core/registre.h"
#include "platform/controles.h"

#include <array>
#include <memory>
#include <string>

// What a password box holds for a password that exists (shown as eight "*").
extern const std::string masquemotpasse;

class motpasse : public Ecran {
  public:
    motpasse();
    ~motpasse() override;
    void cacher() override { fenetre.cacher(); }

    // Right after the screen is shown, and by "Annuler les modifications":
    // the rights and the passwords into the controls.
    void Minuterie1_tick();
    void Commande1_clic(int index); // 0 save, 1 cancel the changes
    void Option1_focus();
    void Option1_touchebas(int index, int& code);
    void Texte1_focus();
    void Texte1_touche(int boite, int& caractere);
    void Texte1_touchebas(int boite, int& code);

    Fenetre fenetre;
    Forme Forme1;
    Etiquette Etiquette1, Etiquette3; // "Menus du gestionnaire", "Accessibilité"
    std::array<std::unique_ptr<Cadre>, 8> Ligne;
    std::array<std::unique_ptr<Etiquette>, 8> Etiquette2; // the rows' names
    // Row r: 3r "Tous", 3r + 1 "Enseignant", 3r + 2 "Gestionnaire".
    std::array<std::unique_ptr<Option>, 24> Option1;
    std::array<std::unique_ptr<Etiquette>, 2> Etiquette5; // the password boxes' labels
    std::array<std::unique_ptr<ZoneTexte>, 2> Texte1;     // 0 teacher, 1 manager
    std::array<std::unique_ptr<Bouton>, 2> Commande1;
    Etiquette Etiquette4; // the explanation panel
    Minuterie Minuterie1;

    bool modifie() const override;
    bool enregistrermodifications() override;

  private:
    void enregistrer();
    // The rights and passwords as the screen showed them: only what the user
    // changed since is saved over what another computer saved meanwhile.
    MotsPasse base;
    int choisie(int ligne) const; // 0, 1, 2, or -1 when none is selected
};
