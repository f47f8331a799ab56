#include "core/gestion.h"

#include "core/MDI1.h"
#include "core/etat.h"
#include "core/motpasse.h"
#include "core/principal.h"
#include "core/registre.h"
#include "engine/verification.h"
#include "platform/messages.h"
#include "platform/temps.h"
#include "platform/texte.h"
#include "students/eleve.h"
#include "students/journal.h"

#include <algorithm>

int16_t niveaurequis(int entree, const std::string& droits, bool motpasseenseignant,
                     bool motpassegestionnaire) {
    if (entree == 9 || entree == entreeguide)
        return motpassegestionnaire ? 2 : motpasseenseignant ? 1 : 0;
    if (entree == entreetableau) entree = 3;
    if (entree == entreeimport) entree = 0;
    if (entree == entreepassage || entree == entreechangement) entree = 2;
    if (entree < 0 || entree > 8 || entree == 4) return -1;
    const size_t ligne = static_cast<size_t>(entree <= 3 ? entree + 1 : entree);
    // A row the rights string does not hold (or holds damaged) opens no door.
    if (ligne > droits.size()) return 2;
    const char c = droits[ligne - 1];
    return c == '0' ? 0 : c == '1' ? 1 : 2;
}

bool accespermis(int entree, int16_t requis, int16_t accorde) {
    if (requis < 0) return false;
    if (requis == 0 || requis == accorde || accorde == 2) return true;
    return entree == entreeguide && accorde != 0;
}

EcranGestion ecrangestion(int entree) {
    switch (entree) {
    case 0:
        return {"inscription", 0};
    case 1:
        return {"inscription", 2};
    case 2:
        return {"inscription", 1};
    case 3:
        return {"inscription", 3};
    case 5:
        return {"parametre", 0};
    case 6:
        return {"creerexercice", 0};
    case 7:
        return {"sequence", 0};
    case 8:
        return {"menulecon", 0};
    case 9:
        return {"motpasse", 0};
    case entreetableau:
        return {"tableauclasse", 0};
    case entreeimport:
        return {"importeleves", 0};
    case entreepassage:
        return {"passagegroupes", 0};
    case entreechangement:
        return {"changementgroupe", 0};
    case entreeguide:
        return {"document", 0};
    default:
        return {};
    }
}

void echeanceacces() {
    if (etat.accesaccorde == 0) return;
    etat.instantacces = std::max(etat.instantacces, instantdernieretouche());
    if (secondesecoulees() - etat.instantacces >= dureeacces) etat.accesaccorde = 0;
}

namespace {
int16_t niveau(int entree) {
    return niveaurequis(entree, etat.droitsacces, !etat.motpasseenseignant.empty(),
                        !etat.motpassegestionnaire.empty());
}

// The pupil at work is saved before a teacher's screen takes his place; the
// lesson he leaves is written in his group's journal as given up.
void sauvereleveencours() {
    if (!etat.fichiereleve.empty() && etat.sauverfichier) sauvereleve(etat.fichiereleve);
    journallecon(noteabandon);
}

// The entry opens at once when its level was granted, else after the prompt.
void demanderoudouvrir(int entree) {
    etat.menugestion = static_cast<int16_t>(entree);
    etat.erreurfichier = niveau(entree);
    echeanceacces();
    if (accespermis(entree, etat.erreurfichier, etat.accesaccorde)) {
        ouvrirgestion(entree);
        return;
    }
    // No password opens a reserved entry while the password file is damaged.
    if (motspasseabimes()) {
        message(messagemotspasseabimes(), etat.titre, iconeattention);
        return;
    }
    if (ouvrirecran("motpasrep")) return;
    ouvrirgestion(entree); // no prompt in this program: refused there
}
} // namespace

void entreegestion(int entree) {
    if (etat.bilanouvert) {
        fermerecran("resultat");
        etat.bilanouvert = 0;
    }
    sauvereleveencours();
    nouvellesession();
    initialiseretat();
    if (entree == 4 || niveau(entree) < 0) return;
    demanderoudouvrir(entree);
}

void guideetannexes() {
    sauvereleveencours();
    nouvellesession();
    demanderoudouvrir(entreeguide);
}

void ouvrirgestion(int entree) {
    // The level is worked out again from the entry itself, not taken from
    // where the menu left it: nothing done in between (a card typed under the
    // prompt) can lower it.
    echeanceacces();
    if (!accespermis(entree, niveau(entree), etat.accesaccorde)) {
        // A password that did not open this entry opens no other either.
        etat.accesaccorde = 0;
        message(motspasseabimes() ? messagemotspasseabimes() : "Mot de passe inexact", etat.titre,
                iconeattention);
        return;
    }
    const EcranGestion e = ecrangestion(entree);
    if (e.nom.empty() || !ecranenregistre(e.nom)) return;
    fermerecran("motpasrep");
    etat.positionfile = 0;
    if (MDI1* m = fenetreprincipale()) {
        // A school that set no password is told, on every management
        // screen, what that leaves open: in the menu bar, stopping nobody.
        m->fenetre.avertissement(etat.motpasseenseignant.empty() &&
                                         etat.motpassegestionnaire.empty() && !motspasseabimes()
                                     ? cp1252(avertissementmenus)
                                     : std::string());
        m->bilan.actif(false);
        m->quitte.actif(false);
        m->gestionnaire.actif(false);
        m->aide.actif(false);
        m->infor[1]->actif(false);
    }
    etat.menugestion = entree == entreeguide ? static_cast<int16_t>(entreeguide) : e.mode;
    etat.sauverfichier = 0;
    etat.fichiereleve.clear();
    fermerecran("Feuille1");
    ouvrirecran(e.nom);
    arranger();
}

void quittergestion(const char* ecran) {
    initialiseretat();
    etat.prenomeleve.clear();
    etat.nomeleve.clear();
    etat.reprisepermise = etat.reprisedefaut;
    etat.positionfile = 0;
    etat.numerosequence = -1;
    etat.sauverfichier = 0;
    ouvrirdansprincipale("Feuille1");
    arranger();
    fermerecran(ecran);
}
