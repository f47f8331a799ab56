// The registration screen's group stage (the drawn groups, a group read) and
// its list stage.
#include "admin/inscription.h"

#include "admin/inscriptionecran.h"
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

using namespace ecraninscription;

// ---------------------------------------------------------------- the group stage

void inscription::Minuterie1_tick() {
    // The timer stops itself first, so the stage runs once for each groupesuivant call.
    Minuterie1.actif(false);
    Etiquette2.texte(mode <= 1 ? cp1252("Nom des élèves") : "Liste des inscriptions");
    // Everything from a previous group is reset here: lists, count, choice, buttons, card fields
    // and the sequence list.
    Liste1.vider();
    Liste2.vider();
    Liste3.vider();
    nombre = 0;
    choix = -1;
    for (Bouton& b : Commande3) {
        b.actif(false);
        b.pardefaut(false);
    }
    for (Bouton& b : Commande4) {
        b.actif(false);
        b.pardefaut(false);
    }
    // Commande4[0] is shown in modes 1 and 2, where it reads a card or deletes all groups;
    // Commande4[1] is shown in mode 1 only.
    Commande4[0].visible(mode == 1 || mode == 2);
    Commande4[1].visible(mode == 1);
    // Back from the trash: the group's list and commands again.
    corbeille.clear();
    Liste4.vider();
    Liste4.visible(false);
    // In modes 2 and 3, Liste3 and the first four Commande3 buttons are shown again.
    if (mode >= 2) {
        Liste3.visible(true);
        for (size_t i = 0; i < 4; ++i)
            Commande3[i].visible(true);
    }
    for (Bouton& b : Commande5) {
        b.visible(false);
        b.pardefaut(false);
    }
    // At the group stage of mode 2, only "Co&rbeille" is shown and enabled.
    Commande5[0].visible(mode == 2);
    Commande5[0].actif(mode == 2);
    Etiquette3.texte(mode == 1 ? "Choisir un des noms de la liste."
                               : "Choisir une ou plusieurs inscriptions.");
    Etiquette3.visible(false);
    Etiquette5.visible(false);
    eleve[0].texte("");
    for (int i = 1; i < 4; ++i)
        eleve[static_cast<size_t>(i)].texte("");
    carteactive(false);
    montrersequences(false);

    // With no group drawn, modes 1 to 3 have nothing to read, so only Quitter stays enabled and
    // becomes the default. Mode 0 can still create a group.
    const bool groupes = dessinergroupes();
    Commande1.actif(true);
    Commande2.actif(true);
    Commande1.pardefaut(true);
    // In mode 2, deleting all groups is enabled only when groups exist and etat.accesaccorde is 2.
    if (mode == 2 && groupes) Commande4[0].actif(etat.accesaccorde == 2);
    if (!groupes && mode >= 1) {
        Commande1.actif(false);
        Commande2.pardefaut(true);
    }
    eleve[0].focus();
}

// The group numbers drawn in rows of twenty; an empty group folder goes on the
// way. False when no group is listed.
bool inscription::dessinergroupes() {
    const double e = fenetre.echelle();
    Image2.effacer();
    Image2.encre(noir);
    Image2.textetransparent(true);
    Image2.police(Police{"Arial", 8 * e, true, false});
    const std::vector<int> groupes = balayergroupes(etat.dossiereleves);
    for (size_t i = 0; i < groupes.size(); ++i) {
        const int j = groupes[i];
        // For example, the 25th group (i = 24) lands in column 4 of row 1: x = (4 × 310 − decalage
        // + 80) × scale, and y = (230 + 330) × scale.
        Image2.x = (static_cast<double>(i % 20) * pas - decalage + 80) * e;
        Image2.y = (static_cast<double>(i / 20) * 230 + 330) * e;
        // Numbers under 10 get a leading space so that they line up with two-digit ones.
        Image2.imprimer((j < 10 ? " " : "") + std::to_string(j));
    }
    if (groupes.empty()) {
        Image2.encre(rouge);
        Image2.police(Police{"Arial", 12 * e, true, false});
        // In mode 2 the message's x position ignores decalage.
        Image2.x = (mode == 2 ? 2950 : 1600 - decalage) * e;
        Image2.y = 700 * e;
        Image2.imprimer(cp1252("Aucun groupe n'a été créé."));
    }
    return !groupes.empty();
}

void inscription::Commande1_clic() {
    if (!verifierchamp(0)) {
        eleve[0].focus();
        return;
    }
    const std::string t = filtrerchiffres(sansblancs(eleve[0].texte()));
    etat.groupecourant = static_cast<int16_t>(nombretape(t));
    // The group folder name's characters from the fifth one on become etat.suffixefichier.
    const std::string deuxchiffres = nomdossiergroupe(t).substr(4);
    const std::string dossier = etat.dossiereleves + nomdossiergroupe(t);
    if (mode == 0) creerdossier(dossier); // an existing folder is no error
    etat.dossiergroupe = dossier + separateur;
    etat.suffixefichier = deuxchiffres;

    std::string racine = etat.dossiereleves;
    if (!racine.empty() && racine.back() == separateur) racine.pop_back();
    // Modes 1 to 3 need the students folder to exist. The trailing separator is removed first so
    // that the folder path itself is tested.
    if (mode >= 1 && !existedossier(racine)) {
        // The students folder itself cannot be reached (a drive or share gone).
        message(cp1252("Écrire le numéro d'un des groupes déjà créés."), etat.titre,
                iconeattention);
        eleve[0].texte("");
        eleve[0].focus();
        return;
    }
    // The read is capped at listefichiers' size. Entries past the group's registrations are
    // cleared, so nothing of the previous group remains.
    const Groupe groupe = lireinscriptions(etat.dossiergroupe, etat.listefichiers.size());
    const std::vector<Inscription>& liste = groupe.inscriptions;
    nombre = static_cast<int>(liste.size());
    for (size_t i = 0; i < etat.listefichiers.size(); ++i) {
        etat.listefichiers[i] = i < liste.size() ? liste[i].chemin : "";
        etat.listenoms[i] = i < liste.size() ? liste[i].nom : "";
    }
    trierlistes(nombre);
    // The list filled depends on the mode: Liste1 when registering, Liste2 when correcting, and
    // Liste3 when deleting or choosing reports.
    remplirliste(mode == 0 ? Liste1 : mode == 1 ? Liste2 : Liste3);
    Commande1.actif(false);
    Commande2.actif(false);
    if (mode == 2) {
        Commande4[0].actif(false);
        Commande5[0].actif(false);
    }

    // What the folder holds besides its pupils is said before anything else
    // of the group, once.
    const std::string ecartes = messageecartes(etat.groupecourant, groupe.ecartes);
    // The entry is keyed by group folder. A message is shown only when its text differs from the
    // last one stored; an empty text is stored too, so if the same files reappear later they are
    // reported again.
    std::string& dit = ecartesdits[etat.dossiergroupe];
    if (!ecartes.empty() && ecartes != dit) message(ecartes, etat.titre, iconeinformation);
    dit = ecartes;

    // In mode 0 a group that is already full is reported, and the group stage comes back.
    if (mode == 0 && nombre >= maxelevesgroupe) {
        groupeplein();
        groupesuivant();
        return;
    }
    // Modes 1 to 3 need at least one registration in the group.
    if (mode >= 1 && nombre == 0) {
        message("Le groupe" + str(static_cast<long>(etat.groupecourant)) +
                    " est vide.\r\n\r\nChoisir un autre groupe.",
                etat.titre, iconeattention);
        groupesuivant();
        return;
    }
    listesuivante();
}

void inscription::remplirliste(Liste& l) {
    l.vider();
    for (int i = 0; i < nombre; ++i)
        l.ajouter(etat.listenoms[static_cast<size_t>(i)]);
}

void inscription::Commande2_clic() {
    quitterinscription();
}

// ---------------------------------------------------------------- the list stage

void inscription::Minuterie2_tick() {
    Minuterie2.actif(false);
    // The count appears in the heading only when it is above one.
    if (mode <= 1)
        Etiquette2.texte("Noms des" + (nombre > 1 ? str(static_cast<long>(nombre)) : " ") +
                         cp1252(" élèves"));
    if (mode >= 1) Etiquette3.visible(true);
    if (mode == 1) {
        choix = -1;
        for (int i = 1; i < 4; ++i)
            eleve[static_cast<size_t>(i)].texte("");
        carteactive(false);
        for (Bouton& b : Commande3) {
            b.actif(false);
            b.pardefaut(false);
        }
        Commande4[0].actif(true);
        Commande4[1].actif(true);
        Commande4[0].pardefaut(true);
        Liste2.focus();
    } else if (mode >= 2) {
        // Mode 3 also enables the fifth Commande3 button; mode 2 enables the first four.
        for (int i = 0; i < (mode == 3 ? 5 : 4); ++i)
            Commande3[static_cast<size_t>(i)].actif(true);
        Commande3[0].pardefaut(true);
        Liste3.focus();
    } else {
        // The card is numbered one past the registrations, so with 7 registered it reads "#8".
        Etiquette5.texte(cp1252("Fiche d'inscription #") + std::to_string(nombre + 1));
        Etiquette5.visible(true);
        carteactive(true);
        for (Bouton& b : Commande3) {
            b.actif(true);
            b.pardefaut(false);
        }
        eleve[1].focus();
    }
}
