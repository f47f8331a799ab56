#pragma once
// The management parameters screen: the students folder and the five options
// that shape how the program treats pupils. Opened by the management menu and,
// on first use (menugestion -99), by the start-up screen; it closes itself by
// opening the identification screen.
#include "core/registre.h"
#include "platform/controles.h"

#include <array>
#include <memory>
#include <optional>
#include <string>
#include <vector>

class parametre : public Ecran {
  public:
    parametre();
    ~parametre() override;
    void cacher() override { fenetre.cacher(); }
    bool modifie() const override;
    bool enregistrermodifications() override;

    // Right after the screen is shown, and by "Annuler les modifications": the
    // settings into the controls.
    void Minuterie1_tick();
    void Commande1_clic(int index); // 0 save, 1 cancel the changes
    void option1_touchebas(int index, int& code);
    void Texte1_touchebas(int& code);
    void Texte1_touche(int& caractere);

    Fenetre fenetre;
    Etiquette Etiquette2;
    // Frames 0..6 (there is no frame 4), each with its question label.
    std::array<std::unique_ptr<::Cadre>, 7> Cadre;
    std::array<std::unique_ptr<Etiquette>, 7> Etiquette1;
    // Reading aloud, in its own frame under the buttons (not on first use: the
    // school starts with the normal speed); it goes after its options.
    std::unique_ptr<::Cadre> Cadre8;
    std::unique_ptr<Etiquette> Etiquette5;
    // 2..5 criterion 90, 80, 70, 60 %; 11/12 retry; 8/9 registration; 0/1 keep
    // the choice; 6/7 menu: each pair is Oui / Non; 13..15 reading aloud: no,
    // slow, normal.
    std::array<std::unique_ptr<Option>, 16> option1;
    std::unique_ptr<ZoneTexte> Texte1;
    std::array<std::unique_ptr<Bouton>, 2> Commande1;
    Minuterie Minuterie1;
    // On first use only: the manager's password, typed twice, and the line
    // that says what an empty one leaves open.
    std::unique_ptr<::Cadre> Cadre7;
    std::array<std::unique_ptr<Etiquette>, 2> Etiquette3;
    std::array<std::unique_ptr<ZoneTexte>, 2> Texte2;
    std::unique_ptr<Etiquette> Etiquette4;
    void Texte2_touche(int boite, int& caractere);
    void Texte2_touchebas(int boite, int& code);

  private:
    void enregistrer();
    // First use: the manager's password checked (both boxes alike, or an
    // empty one accepted knowingly); nothing when the screen must stay.
    std::optional<std::string> motpassepremier();
    // The settings as the screen showed them: only what the user changed
    // since is saved over what another computer may have saved meanwhile.
    std::vector<std::string> base;
    int16_t lecturebase = 2;
    int16_t lecturechoisie() const;
};
