// The registration screen's card (modes 0 and 1): its keys, its checks, a
// pupil registered or his registration corrected, a name chosen to correct.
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

// ---------------------------------------------------------------- the card's keys

void inscription::eleve_touche(int champ, int& c) {
    // Enter is swallowed here because eleve_touchebas handles it on key-down, where the field is
    // checked before the focus moves on.
    if (c == 13) {
        c = 0; // moving on is done on key-down
        return;
    }
    // Other control characters, such as backspace, pass through unchanged.
    if (c < 32) return;
    // The group and sequence fields take digits only: any other printable character is dropped by
    // setting it to 0.
    if (champ == 0 || champ == 3) {
        if (c < '0' || c > '9') c = 0;
        return;
    }
    // Characters typed in a name field go through caracterenom, which is told whether the field is
    // still empty.
    c = caracterenom(c, eleve[static_cast<size_t>(champ)].texte().empty());
}

void inscription::eleve_touchebas(int champ, int& code) {
    if (champ == 0) {
        // Once the group is read its field no longer acts.
        if (!Commande1.actif()) code = 0;
        return;
    }
    // Enter or Down first checks the field, and a rejected field keeps the focus. After the
    // sequence field (3), the sequence list is hidden and the focus goes to whichever of Oui and
    // Non is set.
    if (code == toucheentree || code == touchebas) {
        code = 0;
        if (!verifierchamp(champ)) return;
        if (champ < 3) {
            eleve[static_cast<size_t>(champ + 1)].focus();
            return;
        }
        montrersequences(false);
        (Option1[1].valeur() ? Option1[1] : Option1[0]).focus();
        return;
    }
    // Up moves back one field, but only from the last name or the sequence, so the first name
    // never hands the focus back to the group field.
    if (code == touchehaut && champ >= 2) {
        code = 0;
        eleve[static_cast<size_t>(champ - 1)].focus();
    }
}

void inscription::eleve_focus(int champ) {
    // The sequence list is shown exactly while the sequence field holds the focus.
    montrersequences(champ == 3);
}

// Any key on Oui or Non is discarded. It moves the focus to the card's first button when that
// button is enabled.
void inscription::Option1_touche(int& c) {
    if (Commande3[0].actif()) Commande3[0].focus();
    c = 0;
}

bool inscription::verifierchamp(int champ) {
    const std::string m =
        messagechamp(champ, eleve[static_cast<size_t>(champ)].texte(), sequencesvalides);
    // An empty message from messagechamp means the field is accepted. Accepting the sequence also
    // hides its list.
    if (m.empty()) {
        if (champ == 3) montrersequences(false);
        return true;
    }
    message(m, etat.titre, iconeinformation);
    return false;
}

// ---------------------------------------------------------------- saving the card

bool inscription::modifie() const {
    // Modes 2 and 3 have no card, and a disabled card holds nothing. The texts are trimmed before
    // comparing, so blanks alone never count as a change.
    if (mode > 1 || !eleve[1].actif()) return false;
    auto tape = [this](int i) { return sansblancs(eleve[static_cast<size_t>(i)].texte()); };
    // In mode 0 a card counts as begun once a first or last name is typed; a sequence alone does
    // not count.
    if (mode == 0) return !tape(1).empty() || !tape(2).empty();
    // In mode 1 the card is compared with what lirecarte loaded. Reprise is compared only as zero
    // against nonzero.
    return choix >= 0 &&
           (tape(1) != prenomcharge || tape(2) != nomcharge || tape(3) != sequencechargee ||
            (Option1[0].valeur() ? -1 : 0) != (reprisechargee != 0 ? -1 : 0));
}

bool inscription::enregistrer() {
    // All three fields are checked before anything is written. The first rejected field gets the
    // focus, and nothing is saved.
    for (int champ = 1; champ <= 3; ++champ)
        if (!verifierchamp(champ)) {
            eleve[static_cast<size_t>(champ)].focus();
            return false;
        }
    // The fields are rewritten trimmed, so both the saved values and the ones later kept as loaded
    // carry no surrounding blanks.
    for (int champ = 1; champ <= 3; ++champ) {
        ZoneTexte& z = eleve[static_cast<size_t>(champ)];
        z.texte(sansblancs(z.texte()));
    }
    return mode == 0 ? enregistrernouveau() : enregistrermodifie();
}

bool inscription::enregistrernouveau() {
    // Oui is stored as -1 and Non as 0.
    nouveleleve(eleve[1].texte(), eleve[2].texte(), nombretape(eleve[3].texte()),
                Option1[0].valeur() ? -1 : 0);
    // The title bar stays the teacher's: no pupil's name, no lesson there.
    nomfichier();
    // Created under the group's lock: another card or a pupil registering
    // himself on another computer may have taken the name or the last place.
    etat.elevelu.clear();
    // sauvereleve reports failure through etat.erreurfichier. On failure the card keeps its text,
    // so saving can be tried again.
    sauvereleve(etat.fichiereleve);
    if (etat.erreurfichier != 0) {
        eleve[1].focus();
        return false;
    }
    const std::string nom = nomaffiche(etat.prenomeleve, etat.nomeleve);
    // The new file is recorded only while listefichiers has room beyond the nombre entries in use.
    if (static_cast<size_t>(nombre) < etat.listefichiers.size()) {
        etat.listefichiers[static_cast<size_t>(nombre)] = etat.fichiereleve;
        etat.listenoms[static_cast<size_t>(nombre)] = nom;
        ++nombre;
    }
    // Liste1 is refilled from the first nombre entries once trierlistes has run on them.
    trierlistes(nombre);
    remplirliste(Liste1);
    // A group's first pupil: the group is among the groups made now.
    if (nombre == 1) dessinergroupes();
    for (int k = 1; k < 4; ++k)
        eleve[static_cast<size_t>(k)].texte("");
    // If maxelevesgroupe were 30, saving the 30th pupil would make nombre 30, which is over 29.
    // The group is then reported full, the group stage is queued, and false is returned.
    if (nombre > maxelevesgroupe - 1) {
        groupeplein();
        groupesuivant();
        return false;
    }
    return true;
}

// Only what differs from the loaded registration is written. When nothing differs, the method
// returns true without touching the file.
bool inscription::enregistrermodifie() {
    bool change = false;
    const int16_t reprise = Option1[0].valeur() ? -1 : 0;
    // The two values are compared as booleans, so any nonzero stored value matches Oui.
    if ((reprise != 0) != (reprisechargee != 0)) {
        etat.reprisepermise = reprise;
        change = true;
    }
    // The sequence is compared as text. For example, a loaded 5 becomes "5", so typing "05" counts
    // as a change.
    if (eleve[3].texte() != sequencechargee) {
        etat.numerosequence = static_cast<int16_t>(nombretape(eleve[3].texte()));
        filesequence();
        change = true;
    }
    const std::string ancien = etat.fichiereleve;
    const std::string prenom = eleve[1].texte(), nom = eleve[2].texte();
    // nomfichier derives a new path from the new names. That path is refused if another listed
    // registration or an unlisted openable file already has it; the loaded names and path are then
    // put back.
    if (prenom != prenomcharge || nom != nomcharge) {
        etat.prenomeleve = prenom;
        etat.nomeleve = nom;
        nomfichier();
        bool double_ = false;
        for (int k = 0; k < nombre; ++k)
            if (k != choix && etat.listefichiers[static_cast<size_t>(k)] == etat.fichiereleve)
                double_ = true;
        // Another file of that name that the list does not show is not
        // overwritten either.
        if (etat.fichiereleve != ancien && ouvrable(etat.fichiereleve)) double_ = true;
        if (double_) {
            elevedouble();
            etat.prenomeleve = prenomcharge;
            etat.nomeleve = nomcharge;
            etat.fichiereleve = ancien;
            eleve[1].focus();
            return false;
        }
        change = true;
    }
    if (!change) return true;
    etat.erreurfichier = 0;
    // When the path is unchanged, the registration is saved in place; otherwise the file is moved
    // to the new name.
    if (etat.fichiereleve == ancien) {
        sauvereleve(etat.fichiereleve);
    } else {
        // Renamed: his file on disk, with whatever he saved meanwhile, goes
        // to the new name.
        const std::string nouveau = etat.fichiereleve;
        // etat.fichiereleve is left at the old path while the move is tried.
        etat.fichiereleve = ancien;
        // The move is retried only while the file is busy and the answer is Retry. Other failures
        // are reported through messagesauvegarde. Cancelling on a busy file leaves erreurfichier
        // at 1.
        for (;;) {
            const Sauvegarde s = deplacereleve(ancien, nouveau);
            etat.erreurfichier = s == Sauvegarde::faite ? 0 : 1;
            if (s == Sauvegarde::faite) break;
            if (s != Sauvegarde::occupee ||
                message(fichieroccupe(ancien), etat.titre,
                        iconeattention | boutonsreessayerannuler) != reponsereessayer) {
                if (s != Sauvegarde::occupee) messagesauvegarde(s, ancien);
                break;
            }
        }
    }
    // After any failure, the state is put back to the loaded pupil and the card stays open for
    // another try.
    if (etat.erreurfichier != 0) {
        etat.prenomeleve = prenomcharge;
        etat.nomeleve = nomcharge;
        etat.fichiereleve = ancien;
        eleve[1].focus();
        return false;
    }
    if (etat.fichiereleve != ancien) {
        etat.listefichiers[static_cast<size_t>(choix)] = etat.fichiereleve;
        etat.listenoms[static_cast<size_t>(choix)] = nomaffiche(prenom, nom);
        trierlistes(nombre);
        remplirliste(Liste2);
    }
    // The saved values become the new baseline for modifie and for the next save, so saving twice
    // in a row writes only once.
    prenomcharge = prenom;
    nomcharge = nom;
    sequencechargee = eleve[3].texte();
    reprisechargee = reprise;
    return true;
}

// In mode 2 only the first button acts, and it deletes all groups. Otherwise button 1 returns to
// the group stage with both buttons disabled, and button 0 reads the chosen name into the card.
void inscription::Commande4_clic(int i) {
    if (mode == 2) {
        if (i == 0) supprimertouslesgroupes();
        return;
    }
    if (i == 1) {
        Commande4[0].actif(false);
        Commande4[1].actif(false);
        groupesuivant();
        return;
    }
    lirecarte();
}

void inscription::lirecarte() {
    const int i = Liste2.indexliste();
    // With no valid choice, aidechoix prompts for one and the focus returns to the list.
    if (i < 0 || i >= nombre) {
        aidechoix(" nom", "le", "", "");
        Liste2.focus();
        return;
    }
    etat.fichiereleve = etat.listefichiers[static_cast<size_t>(i)];
    lireeleve(etat.fichiereleve, 0);
    if (etat.erreurfichier != 0) {
        // Saving a card read only in part would write the missing parts over
        // the pupil's results.
        message(messagefichierabime(etat.listenoms[static_cast<size_t>(i)], etat.fichiereleve,
                                    etat.erreurfichier),
                etat.titre, iconeattention);
        // The path is cleared, so nothing else is pointed at the damaged file.
        etat.fichiereleve.clear();
        Liste2.focus();
        return;
    }
    // choix is set only after a clean read, so modifie and enregistrermodifie compare only against
    // a card that was read whole.
    choix = i;
    prenomcharge = sansblancs(etat.prenomeleve);
    nomcharge = sansblancs(etat.nomeleve);
    // The sequence number is kept as text so that it can be compared directly with the typed
    // field.
    sequencechargee = sansblancs(std::to_string(etat.numerosequence));
    reprisechargee = etat.reprisepermise;
    eleve[1].texte(prenomcharge);
    eleve[2].texte(nomcharge);
    eleve[3].texte(sequencechargee);
    // Oui is set for any nonzero reprise.
    Option1[0].valeur(etat.reprisepermise != 0);
    Option1[1].valeur(etat.reprisepermise == 0);
    carteactive(true);
    for (Bouton& b : Commande3) {
        b.actif(true);
        b.pardefaut(false);
    }
    // While the card is open, the list's two buttons are disabled, so no other name can be read
    // over the card.
    Commande4[0].pardefaut(false);
    Commande4[0].actif(false);
    Commande4[1].actif(false);
    eleve[1].focus();
}
