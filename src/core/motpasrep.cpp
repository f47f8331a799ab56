/*
 * Builds the password prompt and turns its answer into a granted level. The constructor lays out a
 * masked box, the OK and Annuler buttons, and routes Escape to Annuler; each typed character is
 * filtered before it reaches the box. A click drops etat.accesaccorde, takes and empties the box,
 * and on OK sets the level from the typed text. It then closes the prompt and hands
 * etat.menugestion back to ouvrirgestion, which checks the level again.
 */
#include "core/motpasrep.h"

#include "core/MDI1.h"
#include "core/etat.h"
#include "core/gestion.h"
#include "core/motpasse.h"
#include "platform/temps.h"
#include "platform/texte.h"

#include <algorithm>

namespace {
constexpr Couleur bleunuit = 0x800000; // RGB(0, 0, 128)
}

motpasrep::motpasrep()
    : fenetre(&creerfenetreprincipale().fenetre, 4995, 2400, etat.echelle),
      Etiquette2(fenetre, cp1252("Pour accéder au menu choisi, il faut écrire un mot de passe.")),
      Etiquette1(fenetre, "Mot de passe :"),
      Texte1(fenetre), Commande1{{Bouton{fenetre, "&OK"}, Bouton{fenetre, "&Annuler"}}} {
    fenetre.couleurfond(bleunuit);
    const Police grande{"Arial", 12, true, false};
    Etiquette2.placer(240, 120, 4515, 600);
    Etiquette2.police(Police{"Arial", 9.75, true, false});
    Etiquette1.placer(360, 960, 1755, 420);
    Etiquette1.police(grande);
    for (Etiquette* e : {&Etiquette2, &Etiquette1}) {
        e->transparent(true);
        e->couleurtexte(blanc);
    }
    Texte1.placer(2160, 960, 2415, 420);
    Texte1.police(grande);
    Texte1.longueurmax(static_cast<int>(longueurmaxmotpasse));
    Texte1.caracteremotpasse('*');
    // Each character goes through caracteremotpasse: 'e' becomes 'E', a digit stays, and '-'
    // becomes 0 so it is not typed; Backspace passes.
    Texte1.ontouche = [this](int& c) { Texte1_touche(c); };
    const double x[2] = {960, 2880};
    for (int i = 0; i < 2; ++i) {
        Commande1[i].placer(x[i], 1800, 1095, 375);
        Commande1[i].onclic = [this, i] { Commande1_clic(i); };
    }
    // As the default button, OK is clicked by Enter pressed in the box.
    Commande1[0].pardefaut(true);
    // Escape is « Annuler »: the prompt goes, nothing is said.
    fenetre.apercutouches(true);
    fenetre.ontouchebas = [this](int& code, int) {
        if (code != toucheechap) return;
        code = 0;
        Commande1_clic(1);
    };
    fenetre.deplacerpixels(fenetre.pixels(2265), fenetre.pixels(1620));
    fenetre.centrerhorizontalement();
    fenetre.afficher();
    Texte1.focus();
}

motpasrep::~motpasrep() = default;

void motpasrep::Texte1_touche(int& caractere) {
    caractere = caracteremotpasse(caractere);
}

void motpasrep::Commande1_clic(int index) {
    // Any click, Annuler included, first drops the level granted before, so only this answer can
    // grant one.
    etat.accesaccorde = 0;
    std::string tape = Texte1.texte();
    Texte1.texte("");
    if (index == 1) {
        // « Annuler »: back where the menu was chosen, without a word.
        effacersecret(tape);
        fermerecran("motpasrep");
        return;
    }
    if (index == 0 && !tape.empty())
        etat.accesaccorde =
            niveaumotpasse(tape, etat.motpasseenseignant, etat.motpassegestionnaire);
    // The later of now and the last key, so that echeanceacces counts dureeacces from this answer.
    etat.instantacces = std::max(secondesecoulees(), instantdernieretouche());
    effacersecret(tape);
    fermerecran("motpasrep");
    // A level 0 answer is refused there with its message, and accesaccorde is set to 0 again.
    ouvrirgestion(etat.menugestion);
}
