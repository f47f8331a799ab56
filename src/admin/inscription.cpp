// The registration screen: its controls laid out for the mode, the commands
// of the list stage dispatched, the learning report opened, and leaving.
#include "admin/inscription.h"

#include "admin/inscriptions.h"
#include "core/MDI1.h"
#include "core/etat.h"
#include "core/gestion.h"
#include "core/principal.h"
#include "platform/fichiers.h"
#include "platform/messages.h"
#include "platform/texte.h"
#include "students/eleve.h"
#include "students/fiche.h"
#include "students/sequences.h"

#include <algorithm>

namespace {
const Police policeform{"Arial", 9.75, true, false};
const Police policepetite{"Arial", 8.25, true, false};
constexpr Couleur bleufonce = 0x800000, sarcelle = 0x808000;

// Indexed by mode (0 to 3), as are the two tables below; the constructor puts the mode's entry in
// the main window's title.
const char* const titres[4] = {"Inscrire des utilisateurs", "Modifier des inscriptions",
                               "Supprimer des inscriptions", "Afficher les résultats"};
const char* const etiquettesgroupe[4] = {
    "Numéro du groupe (0 à 99)  : ", "Numéro du groupe désiré : ", "Numéro du groupe : ",
    "Numéro du groupe : "};
// Texts of the five Commande3 buttons for each mode; mode 2 has four, and its empty fifth button
// is hidden by the visibility rule in the constructor.
const char* const commandes3[4][5] = {
    {"Inscription &suivante", "&Corriger", "&Changer de &groupe", "&Annuler", "&Quitter"},
    {"Choisir un autre &nom", "&Corriger", "&Changer de &groupe", "&Annuler", "&Quitter"},
    {"&Supprimer les inscriptions choisies", "Supprimer &tout ce groupe",
     "Choisir un &autre groupe", "&Quitter", ""},
    {"Visualiser les inscriptions &choisies", "Visualiser &tout le groupe",
     "Choisir un &autre groupe", "&Quitter", "Tableau de la c&lasse"},
};
} // namespace

// mode is etat.menugestion clamped to 0..3, so every table lookup stays in range; later
// initializers read mode, which requires mode to be declared before them.
inscription::inscription()
    : mode(std::clamp<int>(etat.menugestion, 0, 3)),
      fenetre(&creerfenetreprincipale().fenetre, 9600, 6645, etat.echelle),
      Cadre1(fenetre, cp1252("Liste  des groupes déjà créés")), Image2(fenetre),
      Etiquette1(fenetre, cp1252(etiquettesgroupe[mode])),
      eleve{{ZoneTexte{fenetre}, ZoneTexte{fenetre}, ZoneTexte{fenetre}, ZoneTexte{fenetre}}},
      Commande1(fenetre, "&OK"), Commande2(fenetre, "&Quitter"), Etiquette2(fenetre),
      Liste1(fenetre), Liste2(fenetre), Liste3(fenetre, false, true, 2),
      Etiquette3(fenetre), Commande4{{Bouton{fenetre}, Bouton{fenetre}}}, Etiquette5(fenetre),
      Etiquette4{
          {Etiquette{fenetre, cp1252("Prénom :")}, Etiquette{fenetre, "Nom :"},
           Etiquette{fenetre, cp1252("Numéro de la séquence de leçons : ")},
           Etiquette{fenetre, cp1252("Cet élève pourra-t-il reprendre les leçons non réussies?")}}},
      Option1{{Option{fenetre, "Oui"}, Option{fenetre, "Non"}}}, Commande3{{Bouton{fenetre},
                                                                            Bouton{fenetre},
                                                                            Bouton{fenetre},
                                                                            Bouton{fenetre},
                                                                            Bouton{fenetre}}},
      Liste4(fenetre), Commande5{{Bouton{fenetre}, Bouton{fenetre}, Bouton{fenetre}}},
      Image1(fenetre) {
    etat.ecranactif = 40;
    fenetre.couleurfond(sarcelle);
    pas = mode == 2 ? 435 : 310;
    decalage = mode == 2 ? -250 : mode == 3 ? -80 : 0;

    // The groups.
    Cadre1.placer(120, 60, 9360, 2420);
    Cadre1.police(policeform);
    Cadre1.couleurfond(sarcelle);
    Cadre1.couleurtexte(blanc);
    Image2.placer(240, 330, 9120, 1500);
    Image2.couleurfond(blanc);
    Image2.onclic = [this] { fond_clic(); };
    Etiquette1.placer(240, 1960, 3500, 315);
    Etiquette1.alignement(Alignement::droite);
    Commande1.placer(4600, 1900, 1100, 400);
    Commande2.placer(5800, 1900, 1100, 400);
    Commande1.onclic = [this] { Commande1_clic(); };
    Commande2.onclic = [this] { Commande2_clic(); };

    // The card's fields.
    const double champs[4][4] = {{3800, 1910, 600, 375},
                                 {5600, 3000, 3800, 375},
                                 {5600, 3450, 3800, 375},
                                 {8600, 3900, 600, 375}};
    for (int i = 0; i < 4; ++i) {
        ZoneTexte& z = eleve[static_cast<size_t>(i)];
        z.placer(champs[i][0], champs[i][1], champs[i][2], champs[i][3]);
        z.police(policeform);
        // Group and sequence fields take two digits; names take 24 characters, the same limit the
        // import enforces.
        z.longueurmax(i == 0 || i == 3 ? 2 : 24);
        // A name that no longer fits is said, not cut in silence.
        if (i == 1 || i == 2)
            z.onplein = [i] {
                message(i == 1 ? cp1252("Un prénom tient en 24 caractères.")
                               : cp1252("Un nom tient en 24 caractères."),
                        etat.titre, iconeinformation);
            };
        z.ontouche = [this, i](int& c) { eleve_touche(i, c); };
        z.ontouchebas = [this, i](int& code, int) { eleve_touchebas(i, code); };
        z.onfocus = [this, i] { eleve_focus(i); };
    }
    // Leaving the sequence field hides the sequence list.
    eleve[3].onperdfocus = [this] { montrersequences(false); };

    // The lists.
    Etiquette2.placer(120, 2600, mode >= 2 ? 5600 : 4000, 315);
    for (Liste* l : {&Liste1, &Liste2}) {
        l->placer(120, 2950, 3800, 2900);
        l->visible(false);
    }
    Liste3.placer(120, 2950, 5600, 2900);
    Liste3.visible(false);
    (mode == 0 ? Liste1 : mode == 1 ? Liste2 : Liste3).visible(true);
    // A click on a name moves to the first-name field when the card is usable; a double click acts
    // as « Choisir » when that button is enabled.
    Liste2.onclic = [this] {
        if (eleve[1].actif()) eleve[1].focus();
    };
    Liste2.ondoubleclic = [this] {
        if (Commande4[0].actif()) Commande4_clic(0);
    };
    Etiquette3.placer(120, 5900, 5600, 315);
    Etiquette3.visible(false);

    // Choosing a name (mode 1), deleting every group (mode 2).
    if (mode == 1) {
        Commande4[0].texte("&Choisir");
        Commande4[1].texte("&Annuler");
        Commande4[0].placer(120, 6230, 1800, 380);
        Commande4[1].placer(2040, 6230, 1800, 380);
    } else {
        Commande4[0].texte("Supprimer tous les groupes");
        Commande4[0].placer(7040, 1900, 2320, 400);
        Commande4[0].police(policepetite);
        Commande4[1].visible(false);
    }
    Commande4[0].visible(mode == 1 || mode == 2);
    Commande4[1].visible(mode == 1);
    for (int i = 0; i < 2; ++i)
        Commande4[static_cast<size_t>(i)].onclic = [this, i] { Commande4_clic(i); };

    // The card (modes 0 and 1).
    const bool carte = mode <= 1;
    Etiquette5.placer(4200, 2600, 5200, 360);
    Etiquette5.police(Police{"Arial", 12, true, false});
    Etiquette5.visible(false);
    // The labels stand 450 apart, level with the fields they name.
    const double yetiquettes[4] = {3060, 3510, 3960, 4410};
    for (int i = 0; i < 4; ++i) {
        Etiquette& e = Etiquette4[static_cast<size_t>(i)];
        e.placer(4200, yetiquettes[i], i == 3 ? 5280 : i == 2 ? 4300 : 1300, 315);
        e.visible(carte);
    }
    for (int i = 1; i < 4; ++i)
        eleve[static_cast<size_t>(i)].visible(carte);
    Option1[0].placer(5600, 4800, 1000, 315);
    Option1[1].placer(6800, 4800, 1000, 315);
    for (Option& o : Option1) {
        o.visible(carte);
        o.ontouche = [this](int& c) { Option1_touche(c); };
    }
    // « Oui » is preset when lessons may be taken again by default.
    if (etat.reprisedefaut) Option1[0].valeur(true);

    // The commands.
    for (int i = 0; i < 5; ++i) {
        Bouton& b = Commande3[static_cast<size_t>(i)];
        b.texte(cp1252(commandes3[mode][i]));
        // Card modes put the commands three to a row under the card: i 0 to 2 at y 5400 and x
        // 4160, 5940 and 7720, then i 3 and 4 at y 5900. The other modes stack them in one column
        // at x 5900, 520 apart.
        if (carte)
            b.placer(4160 + 1780 * (i % 3), 5400 + 500 * (i / 3), 1740, 420);
        else
            b.placer(5900, 2950 + 520 * i, 3580, 420);
        // The results have a fifth command: the group's class table.
        b.visible(carte || i < 4 || mode == 3);
        b.onclic = [this, i] { Commande3_clic(i); };
    }
    for (Etiquette* e : {&Etiquette1, &Etiquette2, &Etiquette3, &Etiquette5, &Etiquette4[0],
                         &Etiquette4[1], &Etiquette4[2], &Etiquette4[3]}) {
        // Etiquette5 keeps the 12-point font set above.
        if (e != &Etiquette5) e->police(policeform);
        e->transparent(true);
        e->couleurtexte(blanc);
    }
    for (Option& o : Option1) {
        o.police(policeform);
        o.couleurfond(sarcelle);
        o.couleurtexte(blanc);
    }
    for (Bouton* b : {&Commande1, &Commande2, &Commande4[1]})
        b->police(policeform);
    // In mode 2 Commande4[0] keeps the small font set earlier.
    if (mode == 1) Commande4[0].police(policeform);
    for (Bouton& b : Commande3)
        b.police(carte ? policepetite : policeform);
    for (Liste* l : {&Liste1, &Liste2, &Liste3, &Liste4})
        l->police(policeform);

    // The trash (mode 2): its button beside the commands of the list, shown
    // at the group stage; its list and commands where the group's are.
    const char* const commandes5[3] = {"Co&rbeille", "&Restaurer l'inscription choisie",
                                       "&Fermer la corbeille"};
    for (int i = 0; i < 3; ++i) {
        Bouton& b = Commande5[static_cast<size_t>(i)];
        b.texte(commandes5[i]);
        b.police(policeform);
        // The trash button sits at y 5550 under the command column; restoring and closing take y
        // 2950 and 3470, the places of the first two commands in list modes.
        b.placer(5900, i == 0 ? 5550 : 2950 + 520 * (i - 1), 3580, 420);
        b.visible(false);
        b.onclic = [this, i] { Commande5_clic(i); };
    }
    Liste4.placer(120, 2950, 5600, 2900);
    Liste4.visible(false);
    Liste4.ondoubleclic = [this] {
        if (Commande5[1].actif()) Commande5_clic(1);
    };

    // The sequence list, above everything, shown while the sequence is typed.
    Image1.placer(100, 100, 9380, 3450);
    Image1.couleurfond(bleufonce);
    Image1.bordure(true);
    Image1.visible(false);
    // The sequence list is drawn once, at construction, and shown or hidden afterwards.
    dessinersequencesliste();

    fenetre.onclic = [this] { fond_clic(); };
    creerdossiers();
    creerfenetreprincipale().fenetre.titre("Quadrivel   " + cp1252(titres[mode]));
    fenetre.centrerhorizontalement();
    fenetre.afficher();
    Minuterie1.intervalle(1);
    Minuterie2.intervalle(1);
    Minuterie1.ontick = [this] { Minuterie1_tick(); };
    Minuterie2.ontick = [this] { Minuterie2_tick(); };
    // The screen opens at the group stage.
    groupesuivant();
}

inscription::~inscription() = default;

void inscription::dessinersequencesliste() {
    // sequencesvalides is rebuilt from the lines drawn: character 0 always, then the number of
    // each line.
    const std::vector<LigneSequence> lignes = dessinersequences(Image1, fenetre.echelle(), blanc);
    sequencesvalides = std::string(1, '\0');
    for (const LigneSequence& l : lignes)
        sequencesvalides += static_cast<char>(l.numero);
    // Fewer than 28 lines fit an image 6900 wide instead of 9380.
    if (lignes.size() < 28) Image1.dimensionner(6900, 3450);
}

void inscription::montrersequences(bool oui) {
    // Only the card modes (0 and 1) ever show it.
    Image1.visible(oui && mode <= 1);
}

void inscription::carteactive(bool oui) {
    for (int i = 1; i < 4; ++i)
        eleve[static_cast<size_t>(i)].actif(oui);
}

// ---------------------------------------------------------------- commands

int inscription::choisis() const {
    int n = 0;
    // Only the first nombre rows count.
    for (int i = 0; i < nombre; ++i)
        if (Liste3.choisi(i)) ++n;
    return n;
}

void inscription::Commande3_clic(int i) {
    // Set to the last index of the list (nombre - 1) before any command runs.
    etat.dernierchoix = static_cast<int16_t>(nombre - 1);
    // Modes 2 and 3: 4 opens the class table (mode 3 with pupils only), 2 goes to another group, 3
    // quits; 0 and 1 delete the chosen rows or the whole group in mode 2, and view the chosen rows
    // or all of them in mode 3.
    if (mode >= 2) {
        if (i == 4) {
            if (mode == 3 && nombre > 0) ouvrirecran("tableauclasse");
            return;
        }
        if (i == 2) {
            groupesuivant();
        } else if (i == 3) {
            quitterinscription();
        } else if (mode == 2) {
            if (i == 0)
                supprimerchoisis();
            else
                supprimertoutgroupe();
        } else {
            // « Visualiser tout le groupe » chooses every row and then goes the way of chosen
            // rows.
            if (i == 1)
                for (int k = 0; k < nombre; ++k)
                    Liste3.choisir(k, true);
            etat.nombrechoisi = static_cast<int16_t>(choisis());
            // With nothing chosen, help is shown and the focus goes back to the list.
            if (etat.nombrechoisi == 0) {
                aidechoix("e inscription", "la", "e", "On peut effectuer plusieurs choix.");
                Liste3.focus();
                return;
            }
            ouvrirbilan();
        }
        return;
    }

    bool remplie = false;
    for (int k = 1; k < 4; ++k)
        remplie = remplie || !sansblancs(eleve[static_cast<size_t>(k)].texte()).empty();
    // Command 0 always saves; commands 2 and 4 save only a card with something typed; « Corriger »
    // and « Annuler » never save. Example: mode 0, « Changer de groupe » with only the first name
    // typed saves first, and a failed save stops the change.
    const bool sauver = i == 0 || ((i == 2 || i == 4) && remplie);
    // In mode 1 only a card that is open can be saved.
    if (sauver && !(mode == 1 && choix < 0) && !enregistrer()) return;
    // Reached only when any save needed has succeeded.
    switch (i) {
    case 0:
        listesuivante();
        break;
    case 1:
        eleve[1].focus();
        break;
    case 2:
        groupesuivant();
        break;
    case 3:
        // « Annuler » in mode 1 discards the card and goes back to the list; in mode 0 it quits
        // without saving.
        if (mode == 1) {
            for (int k = 1; k < 4; ++k)
                eleve[static_cast<size_t>(k)].texte("");
            listesuivante();
        } else {
            quitterinscription();
        }
        break;
    default:
        quitterinscription();
        break;
    }
}

void inscription::ouvrirbilan() {
    // Each slot says whether that row was chosen; slots past nombre are set false.
    for (size_t k = 0; k < etat.choixinscriptions.size(); ++k)
        etat.choixinscriptions[k] =
            static_cast<int>(k) < nombre && Liste3.choisi(static_cast<int>(k));
    // bilaneleve is set to 0 before the report screen opens.
    etat.bilaneleve = 0;
    ouvrirecran("resultat");
}

// Another group goes back to the group stage; other registrations unchoose every row and put the
// focus back on the list.
void inscription::demande(int code) {
    if (code == demandeautregroupe) {
        groupesuivant();
    } else if (code == demandeautresinscriptions) {
        for (int k = 0; k < nombre; ++k)
            Liste3.choisir(k, false);
        Liste3.focus();
    }
}

// A click on the background closes the results report when it is open.
void inscription::fond_clic() {
    if (etat.bilanouvert) {
        fermerecran("resultat");
        etat.bilanouvert = 0;
    }
}

void inscription::quitterinscription() {
    // The report is closed before leaving, so it does not outlive the screen.
    if (etat.bilanouvert) {
        fermerecran("resultat");
        etat.bilanouvert = 0;
    }
    quittergestion("inscription");
}
