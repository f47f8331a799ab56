// The registration screen's deletions (mode 2): the registrations chosen, a
// whole group, every group, each into the trash; and the trash, where a
// deleted registration is chosen and put back into its group.
#include "admin/inscription.h"

#include "admin/inscriptions.h"
#include "admin/inscriptionscorbeille.h"
#include "core/MDI1.h"
#include "core/etat.h"
#include "core/gestion.h"
#include "core/principal.h"
#include "platform/fichiers.h"
#include "platform/messages.h"
#include "platform/temps.h"
#include "platform/texte.h"
#include "students/eleve.h"
#include "students/fiche.h"
#include "students/sequences.h"

#include <algorithm>
#include <cstdint>
#include <vector>

// ---------------------------------------------------------------- deleting

namespace {
// Question, Yes/No buttons, and the second button (No) as the default, so Enter alone never
// confirms a deletion.
constexpr int question = iconequestion | boutonsouinon | boutondefaut2;

// Today, by this computer's clock: the day a deletion is kept under.
Jour aujourdhui() {
    // An unreadable date gives a default Jour instead of failing, so a deletion still proceeds and
    // is kept under that day.
    return lirejourfrancais(datedujour()).value_or(Jour{});
}
} // namespace

// Sends every chosen registration of the current group to the trash after one confirmation, then
// compacts listenoms and listefichiers and redraws Liste3.
void inscription::supprimerchoisis() {
    etat.nombrechoisi = static_cast<int16_t>(choisis());
    // Nothing chosen: the help about choosing is shown and nothing is asked or deleted.
    if (etat.nombrechoisi == 0) {
        aidechoix("e inscription", "la", "e", "On peut effectuer plusieurs choix.");
        Liste3.focus();
        return;
    }
    // Names are gathered in list order for the confirmation question, which names each one.
    std::vector<std::string> noms;
    for (int k = 0; k < nombre; ++k)
        if (Liste3.choisi(k)) noms.push_back(etat.listenoms[static_cast<size_t>(k)]);
    if (message(questionsuppression(etat.groupecourant, noms, false), etat.titre, question) !=
        reponseoui) {
        Liste3.focus();
        return;
    }
    // Every file of this deletion and the purge after it use the same day.
    const Jour jour = aujourdhui();
    for (int k = 0; k < nombre; ++k) {
        if (!Liste3.choisi(k)) continue;
        // Stops at the first file that cannot go to the trash; files moved before it stay in the
        // trash.
        if (mettreacorbeille(etat.dossiereleves, etat.listefichiers[static_cast<size_t>(k)],
                             jour) != Corbeille::faite) {
            message("Impossible de supprimer le(s) inscription(s)", etat.titre, iconeattention);
            Liste3.focus();
            return;
        }
        // An emptied name marks the slot as deleted for the compaction below.
        etat.listenoms[static_cast<size_t>(k)].clear();
    }
    // Kept entries slide down in order: with nombre 5 and slots 1 and 3 deleted, slots 0, 2, 4
    // become 0, 1, 2, n is 3, and slots 3 and 4 are cleared.
    int n = 0;
    for (int k = 0; k < nombre; ++k) {
        if (etat.listenoms[static_cast<size_t>(k)].empty()) continue;
        etat.listenoms[static_cast<size_t>(n)] = etat.listenoms[static_cast<size_t>(k)];
        etat.listefichiers[static_cast<size_t>(n)] = etat.listefichiers[static_cast<size_t>(k)];
        ++n;
    }
    for (int k = n; k < nombre; ++k) {
        etat.listenoms[static_cast<size_t>(k)].clear();
        etat.listefichiers[static_cast<size_t>(k)].clear();
    }
    nombre = n;
    // The purge runs with the same day the deletions were filed under.
    purgercorbeille(etat.dossiereleves, jour);
    remplirliste(Liste3);
    Liste3.focus();
}

// Deletes the current group as a whole after one confirmation listing its names, then moves to the
// next group.
void inscription::supprimertoutgroupe() {
    // At most 51 names go into the question, and a negative nombre gives none: with nombre 60 only
    // the first 51 are listed.
    std::vector<std::string> noms(etat.listenoms.begin(),
                                  etat.listenoms.begin() + std::clamp<int>(nombre, 0, 51));
    if (message(questionsuppression(etat.groupecourant, noms, true), etat.titre, question) !=
        reponseoui) {
        Liste3.focus();
        return;
    }
    const Jour jour = aujourdhui();
    const bool fait = supprimergroupe(etat.dossiergroupe, etat.dossiereleves, jour);
    // The purge runs whether or not the group's deletion succeeded.
    purgercorbeille(etat.dossiereleves, jour);
    if (!fait) {
        message("Impossible de supprimer le(s) inscription(s)", etat.titre, iconeattention);
        Liste3.focus();
        return;
    }
    // The list is emptied before groupesuivant, so no name of the deleted group stays shown.
    Liste3.vider();
    groupesuivant();
}

void inscription::supprimertouslesgroupes() {
    // The manager's password only, whatever enabled the button, and not one
    // left ten minutes without a key on an open screen.
    echeanceacces();
    if (etat.accesaccorde != 2) return;
    std::vector<int> groupes;
    int eleves = 0;
    // Groups 0 to 99 whose folder exists are counted, with every registration read (no limit), for
    // the two questions.
    for (int j = 0; j <= 99; ++j) {
        const std::string dossier = etat.dossiereleves + nomdossiergroupe(std::to_string(j));
        if (!existedossier(dossier)) continue;
        groupes.push_back(j);
        eleves +=
            static_cast<int>(lireinscriptions(dossier + separateur, SIZE_MAX).inscriptions.size());
    }
    // Asked twice, No the default both times: one Enter wipes nothing.
    for (bool seconde : {false, true})
        if (message(questiontouslesgroupes(groupes, eleves, seconde), etat.titre, question) !=
            reponseoui) {
            eleve[0].focus();
            return;
        }
    const Jour jour = aujourdhui();
    // A group folder that has disappeared since the count is skipped.
    for (int j : groupes) {
        const std::string dossier = etat.dossiereleves + nomdossiergroupe(std::to_string(j));
        if (existedossier(dossier)) supprimergroupe(dossier + separateur, etat.dossiereleves, jour);
    }
    purgercorbeille(etat.dossiereleves, jour);
    groupesuivant();
}

// ---------------------------------------------------------------- the trash

void inscription::Commande5_clic(int i) {
    if (i == 0)
        ouvrircorbeille();
    else if (i == 1)
        restaurerchoisie();
    else
        groupesuivant();
}

// Replaces the registration list with the trash's entries, purged first so entries past their
// keeping day are not offered.
void inscription::ouvrircorbeille() {
    purgercorbeille(etat.dossiereleves, aujourdhui());
    corbeille = lirecorbeille(etat.dossiereleves);
    if (corbeille.empty()) {
        message(cp1252("La corbeille est vide.\r\n\r\nUne inscription supprimée y reste 30 jours : "
                       "on peut l'y choisir et la remettre dans son groupe."),
                etat.titre, iconeinformation);
        eleve[0].focus();
        return;
    }
    // The registration buttons are disabled and lose the default, so none of them can act while
    // the trash is shown.
    for (Bouton* b : {&Commande1, &Commande2, &Commande4[0], &Commande5[0]}) {
        b->actif(false);
        b->pardefaut(false);
    }
    Commande5[0].visible(false);
    Liste3.visible(false);
    for (size_t k = 0; k < 4; ++k)
        Commande3[k].visible(false);
    Etiquette2.texte(cp1252("Inscriptions supprimées (gardées 30 jours)"));
    Etiquette3.texte(cp1252("Choisir l'inscription à remettre dans son groupe."));
    Etiquette3.visible(true);
    Liste4.visible(true);
    // Only buttons 1 (restore) and 2 (leave) are shown; button 0, which opened the trash, stays
    // hidden.
    for (size_t k = 1; k < 3; ++k) {
        Commande5[k].visible(true);
        Commande5[k].actif(true);
    }
    // Enter restores the selected entry.
    Commande5[1].pardefaut(true);
    remplircorbeille();
    Liste4.indexliste(0);
    Liste4.focus();
}

// One line per trash entry: day, group, and name; a group below 10 gets a leading blank so numbers
// align, e.g. "groupe  7" and "groupe 12".
void inscription::remplircorbeille() {
    Liste4.vider();
    for (const EntreeCorbeille& e : corbeille)
        Liste4.ajouter(jourfrancais(e.jour) + "    groupe " + (e.nom.groupe < 10 ? " " : "") +
                       std::to_string(e.nom.groupe) + "    " + e.affiche);
}

void inscription::restaurerchoisie() {
    const int i = Liste4.indexliste();
    // No selection (-1) or an index past the entries read shows the choosing help and restores
    // nothing.
    if (i < 0 || static_cast<size_t>(i) >= corbeille.size()) {
        aidechoix("e inscription", "la", "e", "");
        Liste4.focus();
        return;
    }
    // Copied, because corbeille is reread below whatever the outcome.
    const EntreeCorbeille e = corbeille[static_cast<size_t>(i)];
    const std::string qui = cp1252("L'inscription de ") + e.affiche;
    const std::string groupe = " groupe " + std::to_string(e.nom.groupe);
    const std::string reste = cp1252(" reste dans la corbeille.");
    const std::string fl = "\r\n";
    // Each outcome of restaurer gets its own message; in every case but faite and absente the
    // entry is said to stay in the trash.
    switch (restaurer(etat.dossiereleves, e)) {
    case Corbeille::faite:
        message(qui + cp1252(" est remise dans le") + groupe + ".", etat.titre, iconeinformation);
        break;
    case Corbeille::double_:
        message(cp1252("Le") + groupe + cp1252(" a de nouveau un élève de ce nom (fichier ") +
                    e.nom.fichier + ")." + fl + qui + reste + fl + fl +
                    cp1252("Pour la remettre, supprimer d'abord cet élève ou changer son nom."),
                etat.titre, iconeattention);
        break;
    case Corbeille::pleine:
        message(cp1252("Le") + groupe + cp1252(" contient 40 utilisateurs.") + fl + qui + reste +
                    fl + fl + cp1252("Pour la remettre, y faire d'abord de la place."),
                etat.titre, iconeattention);
        break;
    case Corbeille::occupee:
        message(cp1252("Un autre ordinateur utilise en ce moment ce fichier ou ce groupe.") + fl +
                    qui + reste + fl + fl + cp1252("Réessayer dans un moment."),
                etat.titre, iconeattention);
        break;
    case Corbeille::absente:
        message(qui + cp1252(" n'est plus dans la corbeille : un autre ordinateur l'a sans doute "
                             "déjà remise."),
                etat.titre, iconeinformation);
        break;
    case Corbeille::impossible:
        message(qui + cp1252(" n'a pas pu être remise dans le") + groupe + "." + fl + qui + reste,
                etat.titre, iconeattention);
        break;
    }
    // The trash is reread since the restore, or another computer, may have changed it; if it is
    // now empty, the trash view is left.
    corbeille = lirecorbeille(etat.dossiereleves);
    if (corbeille.empty()) {
        groupesuivant();
        return;
    }
    remplircorbeille();
    // The selection keeps its place, moved up when it was the last: 3 entries, index 2 restored, 2
    // left, index 1 selected.
    Liste4.indexliste(std::min(i, static_cast<int>(corbeille.size()) - 1));
    Liste4.focus();
}
