#pragma once
// The guide viewer: the guide, one of the two annexes or the corrigé in a text
// box, chosen with four option buttons, and printed with its page layout
// (docs/guide.h).
#include "core/registre.h"
#include "docs/guide.h"
#include "platform/controles.h"

#include <array>
#include <memory>
#include <string>

// The guide and its annexes are some tens of kilobytes: a larger file is not
// shown.
inline constexpr size_t taillemaxdocument = 1u << 20;

class document : public Ecran {
  public:
    document();
    void cacher() override { fenetre.cacher(); }

    // Right after the screen is shown: the text box shown, the guide chosen.
    void Minuterie1_tick();
    // An option button gets the focus: its document (0 guide, 1 and 2 the
    // annexes, 3 the corrigé) into the text box.
    void Option1_focus(int index);
    void Commande1_clic(); // "Imprimer": the text box's text printed
    void Commande2_clic(); // "Quitter": back to the identification screen

    // The document's file in the data folder.
    static std::string chemin(int index);

    Fenetre fenetre;
    ZoneTexte Texte1;
    Etiquette Etiquette1;
    std::array<std::unique_ptr<Option>, nombredocuments> Option1;
    Bouton Commande1, Commande2;
    Minuterie Minuterie1;

  private:
    void chargerdocument(int index);
    bool charge = false; // a document was asked for since the screen opened
    int affiche = -1;    // the option whose document the text box shows, -1 none
};
