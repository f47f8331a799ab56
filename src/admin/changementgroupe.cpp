/*
 * Lets the teacher move chosen pupils from one group to another. Enter in De reads the group
 * number into groupe, and lister fills Liste1 from that group's folder, sorted by name, with every
 * pupil selected. Enter in Vers or a click on Commande1 runs Commande1_clic: it checks the choice,
 * asks for confirmation, calls deplacereleves and lists the source group again. groupe and eleves
 * are the state the handlers share, and eleves keeps the list's order so that a list index picks
 * the same pupil. Escape and Commande2 both leave through quittergestion.
 */
#include "admin/changementgroupe.h"

#include "admin/ecransgroupes.h"
#include "admin/inscriptionecran.h"
#include "admin/inscriptions.h"
#include "admin/passage.h"
#include "core/MDI1.h"
#include "core/etat.h"
#include "core/gestion.h"
#include "core/principal.h"
#include "platform/fichiers.h"
#include "platform/messages.h"
#include "platform/texte.h"
#include "students/eleve.h"

#include <algorithm>

using namespace ecransgroupes;

namespace {

// Anything outside 0..99 (for example 120) becomes -1, the same "no group" value that groupe
// starts with.
int numero(const ZoneTexte& z) {
    const int n = ecraninscription::nombretape(z.texte());
    return n >= 0 && n <= 99 ? n : -1;
}
} // namespace

changementgroupe::changementgroupe()
    : fenetre(&creerfenetreprincipale().fenetre, 9600, 6645, etat.echelle),
      Etiquette1(fenetre, "Du groupe :"), Etiquette2(fenetre, "Vers le groupe :"),
      Etiquette3(fenetre, cp1252("Élèves à déplacer (cliquez pour en retirer) :")),
      Etiquette4(fenetre), De(fenetre), Vers(fenetre), Liste1(fenetre, false, true),
      Commande1(fenetre, cp1252("&Déplacer les élèves choisis")), Commande2(fenetre, "&Quitter") {
    fenetre.titre("Changer des élèves de groupe");
    fenetre.couleurfond(sarcelle);
    Etiquette1.placer(240, 300, 2200, 330);
    De.placer(2500, 260, 600, 375);
    Etiquette2.placer(3600, 300, 2400, 330);
    Vers.placer(6100, 260, 600, 375);
    Etiquette3.placer(240, 900, 9120, 330);
    Liste1.placer(240, 1250, 9120, 3900);
    Etiquette4.placer(240, 5300, 9120, 500);
    Commande1.placer(240, 5950, 3600, 420);
    Commande2.placer(6760, 5950, 2600, 420);
    etiquettes({&Etiquette1, &Etiquette2, &Etiquette3, &Etiquette4});
    Etiquette1.alignement(Alignement::droite);
    Etiquette2.alignement(Alignement::droite);
    Etiquette4.couleurtexte(jaune);
    champnombre(De, 2);
    champnombre(Vers, 2);
    De.ontouchebas = [this](int& code, int) { De_touchebas(code); };
    // Enter in Vers is consumed (code set to 0) and acts as a click on the move button.
    Vers.ontouchebas = [this](int& code, int) {
        if (code != toucheentree) return;
        code = 0;
        Commande1_clic();
    };
    Liste1.police(police);
    for (Bouton* b : {&Commande1, &Commande2})
        b->police(police);
    Commande1.onclic = [this] { Commande1_clic(); };
    Commande2.onclic = [this] { Commande2_clic(); };
    // The move button stays off until lister shows a group that is not empty.
    Commande1.actif(false);
    fenetre.apercutouches(true);
    fenetre.ontouchebas = [this](int& code, int maj) { touchebas(code, maj); };
    fenetre.afficher();
    De.focus();
}

changementgroupe::~changementgroupe() = default;

void changementgroupe::lister() {
    eleves = elevesgroupe(dossierdugroupe(etat.dossiereleves, groupe));
    // stable_sort keeps the folder order between pupils with the same "nom prenom".
    std::stable_sort(eleves.begin(), eleves.end(), [](const EleveGroupe& a, const EleveGroupe& b) {
        return avantfrancais(a.nom + " " + a.prenom, b.nom + " " + b.prenom);
    });
    Liste1.vider();
    for (size_t i = 0; i < eleves.size(); ++i) {
        Liste1.ajouter(eleves[i].nom + " " + eleves[i].prenom);
        // Every pupil starts selected, so clicking a name removes that pupil from the move.
        Liste1.choisir(static_cast<int>(i), true);
    }
    Commande1.actif(!eleves.empty());
    Etiquette4.texte(eleves.empty() ? "Le groupe " + std::to_string(groupe) + " est vide."
                                    : std::string());
}

void changementgroupe::De_touchebas(int& code) {
    if (code != toucheentree) return;
    code = 0;
    groupe = numero(De);
    if (groupe < 0) {
        message(cp1252("Écrire le numéro du groupe."), etat.titre, iconeattention);
        return;
    }
    lister();
    Vers.focus();
}

void changementgroupe::Commande1_clic() {
    // The list may not match De: nothing may have been listed yet, or the number may have been
    // edited since the last Enter. In either case the click first lists the typed group, as Enter
    // would, so only the pupils shown for that number can move. A bad number stops here, after its
    // message.
    if (groupe < 0 || numero(De) != groupe) {
        int entree = toucheentree;
        De_touchebas(entree);
        if (groupe < 0) return;
    }
    std::vector<EleveGroupe> choisis;
    for (size_t i = 0; i < eleves.size(); ++i)
        if (Liste1.choisi(static_cast<int>(i))) choisis.push_back(eleves[i]);
    const int vers = numero(Vers);
    std::string refus;
    // Only the first failed check is reported. For the capacity check: if the target held 27
    // pupils and the limit were 30, moving 4 would be refused with "il ne peut en recevoir que 3".
    if (choisis.empty())
        refus = cp1252("Choisir les élèves à déplacer.");
    else if (vers < 0)
        refus = cp1252("Écrire le numéro du groupe où ils vont (0 à 99).");
    else if (vers == groupe)
        refus = cp1252("Ils sont déjà dans le groupe ") + std::to_string(vers) + ".";
    else if (const int la = compterfichiersgroupe(dossierdugroupe(etat.dossiereleves, vers));
             la + static_cast<int>(choisis.size()) > maxelevesgroupe)
        refus = cp1252("Le groupe ") + std::to_string(vers) + " a " + std::to_string(la) +
                cp1252(" élèves : il ne peut en recevoir que ") +
                std::to_string(maxelevesgroupe - la) + ".";
    if (!refus.empty()) {
        message(refus, etat.titre, iconeattention);
        (vers < 0 || vers == groupe ? static_cast<Controle&>(Vers) : Liste1).focus();
        return;
    }
    const size_t n = choisis.size();
    const std::string question =
        cp1252("Déplacer ") + (n > 1 ? std::to_string(n) + cp1252(" élèves") : cp1252("un élève")) +
        " du groupe " + std::to_string(groupe) + " dans le groupe " + std::to_string(vers) + " ?";
    // The default button is the second one, so a stray Enter does not confirm the move.
    if (message(question, etat.titre, boutonsouinon | iconequestion | boutondefaut2) != reponseoui)
        return;
    std::string erreur;
    // faits counts the pupils moved; erreur is non-empty when something failed. The group is
    // listed again either way, so the list shows who is still there.
    const int faits = deplacereleves(etat.dossiereleves, groupe, vers, choisis, erreur);
    lister();
    // Yellow for the success line, red for an error, which is also repeated in a message box.
    Etiquette4.couleurtexte(erreur.empty() ? jaune : rouge);
    Etiquette4.texte(erreur.empty()
                         ? std::to_string(faits) +
                               cp1252(faits > 1 ? " élèves sont passés dans le groupe "
                                                : " élève est passé dans le groupe ") +
                               std::to_string(vers) + "."
                         : erreur);
    if (!erreur.empty()) message(erreur, etat.titre, iconeattention);
    Commande2.focus();
}

void changementgroupe::Commande2_clic() {
    quittergestion("changementgroupe");
}

void changementgroupe::touchebas(int& code, int) {
    // Escape leaves like « Quitter »; the window sees keys first because the constructor set
    // apercutouches.
    if (code == toucheechap) {
        code = 0;
        Commande2_clic();
    }
}
