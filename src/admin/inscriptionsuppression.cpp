// The registration screen's deletions (mode 2): the registrations chosen, a
// whole group, every group.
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

// ---------------------------------------------------------------- deleting

void inscription::supprimerchoisis() {
    etat.nombrechoisi = static_cast<int16_t>(choisis());
    if (etat.nombrechoisi == 0) {
        aidechoix("e inscription", "la", "e", "On peut effectuer plusieurs choix.");
        Liste3.focus();
        return;
    }
    if (message(cp1252("Désirez-vous supprimer ") + cp1252("les inscriptions sélectionnées?"),
                etat.titre, iconequestion | boutonsouinon) != reponseoui) {
        Liste3.focus();
        return;
    }
    for (int k = 0; k < nombre; ++k) {
        if (!Liste3.choisi(k)) continue;
        effacerfichier(etat.listefichiers[static_cast<size_t>(k)]);
        if (etat.erreurfichier != 0) {
            message("Impossible de supprimer le(s) inscription(s)", etat.titre, iconeattention);
            Liste3.focus();
            return;
        }
        etat.listenoms[static_cast<size_t>(k)].clear();
    }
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
    remplirliste(Liste3);
    Liste3.focus();
}

void inscription::supprimertoutgroupe() {
    if (message(cp1252("Désirez-vous supprimer ") + "toutes les inscriptions de ce groupe?",
                etat.titre, iconequestion | boutonsouinon) != reponseoui) {
        Liste3.focus();
        return;
    }
    if (!supprimergroupe(etat.dossiergroupe)) {
        message("Impossible de supprimer le(s) inscription(s)", etat.titre, iconeattention);
        Liste3.focus();
        return;
    }
    Liste3.vider();
    groupesuivant();
}

void inscription::supprimertouslesgroupes() {
    // The manager's password only, whatever enabled the button, and not one
    // left ten minutes without a key on an open screen.
    echeanceacces();
    if (etat.accesaccorde != 2) return;
    if (message("Cette option permet de détruire tous les groupes.\r\n" +
                    cp1252("Désirez-vous supprimer toutes les inscriptions de tous les groupes?"),
                etat.titre, iconequestion | boutonsouinon) != reponseoui) {
        eleve[0].focus();
        return;
    }
    for (int j = 0; j <= 99; ++j) {
        const std::string dossier = etat.dossiereleves + nomdossiergroupe(std::to_string(j));
        if (existedossier(dossier)) supprimergroupe(dossier + separateur);
    }
    groupesuivant();
}
