/*
 * Builds the access-rights screen: eight rows of three option buttons, one row per management
 * entry, and two password boxes, filled from etat by the timer tick and written back by
 * enregistrer. Minuterie1_tick copies etat's rights and stored password forms into base and into
 * the controls, and a box standing for an existing password shows masquemotpasse. enregistrer
 * requires a password for each group that some row is reserved to. It turns each box into a stored
 * form through nouvelleforme and passes base and the new values to modifiermotspasse, asking the
 * user when another computer changed the same values. Enter moves the focus through the rows, the
 * boxes and the save button.
 */
#include "core/droitsacces.h"

#include "core/MDI1.h"
#include "core/etat.h"
#include "core/fusion.h"
#include "core/motpasse.h"
#include "core/principal.h"
#include "platform/messages.h"
#include "platform/texte.h"

#include <algorithm>
#include <optional>

// Eight characters that no password holds (the boxes take A..Z and 0..9).
const std::string masquemotpasse(8, '#');

namespace {
const Police policeform{"Arial", 9.75, true, false};
const Police policeligne{"Arial", 8.25, true, false};
// Top of each row in design units; the gap to the next row bounds that row's frame height.
constexpr double ylignes[8] = {840, 1260, 1785, 2205, 2730, 3140, 3520, 3940};
const char* const nomslignes[8] = {" Inscrire des utilisateurs", " Supprimer des inscriptions",
                                   " Modifier des inscriptions", " Afficher les résultats",
                                   " Paramètres de gestion",     " Créer ou modifier les items",
                                   " Créer séquence de leçons",  " Modifier menu des leçons"};
// These three tables are indexed by level d: 0 everybody, 1 teacher, 2 manager, the same digit the
// rights string holds for a row.
const char* const nomsoptions[3] = {"Tous", "Enseignant", "Gestionnaire"};
constexpr double xoptions[3] = {2640, 3600, 5160};
constexpr double largeursoptions[3] = {900, 1500, 1500};

// Panel text shown while an option button has the focus; paragraphs are separated by two CR LF
// pairs.
std::string explicationoptions() {
    const std::string s = "\r\n";
    return cp1252("Indiquer le groupe qui pourra utiliser chaque menu.") + s + s +
           cp1252("Choisir «Tous» si vous désirez que tous puissent avoir accès à ce menu (sans "
                  "mot de passe).") +
           s + s +
           cp1252("Choisir «Enseignant» si vous désirez que l'enseignant puisse utiliser ce menu "
                  "après avoir écrit son mot de passe.") +
           s + s +
           cp1252("Choisir «Gestionnaire» si vous désirez que seulement le gestionnaire des "
                  "ordinateurs ait accès à ce menu après avoir écrit son mot de passe.");
}

// Panel text shown while a password box has the focus; the three leading line breaks push it down
// the panel.
std::string explicationmotspasse() {
    const std::string s = "\r\n";
    return s + s + s +
           cp1252("Écrire le mot de passe de l'enseignant et du gestionnaire des ordinateurs si "
                  "c'est nécessaire.") +
           s + s + cp1252("Chaque mot de passe peut compter jusqu'à douze caractères.") + s + s +
           cp1252("Les caractères possibles sont: les lettres non accentuées et les chiffres.");
}

// What a password box gives on saving: the stored form kept (the mask), none
// (empty), or the stored form of what was typed; nothing when it cannot be
// computed, in which case the old one stays.
std::optional<std::string> nouvelleforme(std::string& tape, const std::string& ancienne) {
    // The mask is tested before formestockee, so an untouched box returns the old form without
    // computing anything; on this path the typed copy is not passed to effacersecret.
    if (tape == masquemotpasse) return ancienne;
    std::optional<std::string> r = formestockee(tape);
    // tape is taken by reference, so effacersecret acts on the caller's copy once the form has
    // been computed or has failed.
    effacersecret(tape);
    return r;
}
} // namespace

// Every position is in design units; controls of a row are placed inside that row's Cadre, so
// their offsets are relative to the frame.
motpasse::motpasse()
    : fenetre(&creerfenetreprincipale().fenetre, 9600, 6645, etat.echelle),
      Forme1(fenetre, GenreForme::rectangle), Etiquette1(fenetre, "Menus du gestionnaire"),
      Etiquette3(fenetre, cp1252("Accessibilité")), Etiquette4(fenetre) {
    fenetre.couleurfond(grisclair);
    // The blue header ends above the first row.
    Forme1.placer(120, 480, 6735, 330);
    Forme1.remplissage(bleu);
    Forme1.bordure(noir, 1);
    Etiquette1.placer(195, 480, 3000, 330);
    Etiquette3.placer(3480, 480, 3000, 330);
    for (Etiquette* e : {&Etiquette1, &Etiquette3}) {
        e->police(policeform);
        e->transparent(true);
        e->couleurtexte(blanc);
        e->milieu(true);
    }
    // The button of row r and level d gets index 3r + d, and that index is captured in its key
    // handler; Option1_touchebas and choisie rely on this numbering.
    for (int r = 0; r < 8; ++r) {
        auto& l = Ligne[static_cast<size_t>(r)];
        l = std::make_unique<Cadre>(fenetre);
        // Each row's frame stops short of the next one; its label stands on
        // the line of its option buttons.
        const double hauteur = r < 7 ? std::min(435.0, ylignes[r + 1] - ylignes[r] - 30) : 435.0;
        l->placer(120, ylignes[r], 6735, hauteur);
        auto& e = Etiquette2[static_cast<size_t>(r)];
        e = std::make_unique<Etiquette>(*l, cp1252(nomslignes[r]));
        e->placer(45, 45, 2490, 315);
        e->police(policeligne);
        e->transparent(true);
        e->milieu(true);
        for (int d = 0; d < 3; ++d) {
            const int i = 3 * r + d;
            auto& o = Option1[static_cast<size_t>(i)];
            o = std::make_unique<Option>(*l, nomsoptions[d]);
            o->placer(xoptions[d], 45, largeursoptions[d], 315);
            o->police(policeligne);
            o->onfocus = [this] { Option1_focus(); };
            o->ontouchebas = [this, i](int& code, int) { Option1_touchebas(i, code); };
        }
    }
    const char* const etiquettes[2] = {"Mot de passe de l'enseignant :",
                                       "Mot de passe du gestionnaire :"};
    for (int b = 0; b < 2; ++b) {
        auto& e = Etiquette5[static_cast<size_t>(b)];
        e = std::make_unique<Etiquette>(fenetre, etiquettes[b]);
        e->placer(720, b == 0 ? 4620 : 5115, 3240, 315);
        e->police(policeform);
        e->alignement(Alignement::droite);
        e->transparent(true);
        auto& t = Texte1[static_cast<size_t>(b)];
        t = std::make_unique<ZoneTexte>(fenetre);
        t->placer(4080, b == 0 ? 4560 : 5040, 2175, 375);
        t->police(policeform);
        t->longueurmax(static_cast<int>(longueurmaxmotpasse));
        // Typed characters appear as stars, so the mask also shows as eight stars.
        t->caracteremotpasse('*');
        t->onfocus = [this] { Texte1_focus(); };
        t->ontouche = [this, b](int& c) { Texte1_touche(b, c); };
        t->ontouchebas = [this, b](int& code, int) { Texte1_touchebas(b, code); };
        // What is left of a mask partly deleted (Delete key) is no password.
        ZoneTexte* z = t.get();
        t->onchange = [z] {
            const std::string v = z->texte();
            // For example, the mask with one '#' deleted leaves seven, which is not the mask and
            // still holds '#', so the box empties; the full mask and typed passwords are kept.
            if (v != masquemotpasse && v.find('#') != std::string::npos) z->texte("");
        };
    }
    const char* const boutons[2] = {"&Enregistrer ces données", "&Annuler les modifications"};
    const double xboutons[2] = {120, 3960};
    for (int i = 0; i < 2; ++i) {
        auto& c = Commande1[static_cast<size_t>(i)];
        c = std::make_unique<Bouton>(fenetre, cp1252(boutons[i]));
        c->placer(xboutons[i], 5880, 2895, 375);
        c->police(policeform);
        c->onclic = [this, i] { Commande1_clic(i); };
    }
    Etiquette4.placer(6960, 480, 2535, 5775);
    Etiquette4.police(policeform);
    Etiquette4.couleurfond(blanc);
    Etiquette4.couleurtexte(bleu);
    Etiquette4.bordure(true);

    creerfenetreprincipale().fenetre.titre("Quadrivel  -- Modifier le mot de passe");
    fenetre.centrerhorizontalement();
    // Escape leaves without saving.
    fenetre.apercutouches(true);
    // Only Escape is handled. The key is zeroed, then Feuille1 is opened before this screen is
    // closed and arrange runs, the same sequence enregistrer ends with.
    fenetre.ontouchebas = [](int& code, int) {
        if (code != toucheechap) return;
        code = 0;
        ouvrirdansprincipale("Feuille1");
        fermerecran("motpasse");
        arranger();
    };
    fenetre.afficher();
    // Loading waits for a one-unit timer that switches itself off on its first tick, so the values
    // go into the controls after the window is shown.
    Minuterie1.ontick = [this] { Minuterie1_tick(); };
    Minuterie1.intervalle(1);
    Minuterie1.actif(true);
}

// Each box's text is copied out and passed to effacersecret, then the box is emptied, so no typed
// password stays in the controls.
motpasse::~motpasse() {
    for (auto& t : Texte1) {
        std::string v = t->texte();
        effacersecret(v);
        t->texte("");
    }
}

// The timer is switched off first, so the load runs once per start; Cancel calls this method
// directly.
void motpasse::Minuterie1_tick() {
    Minuterie1.actif(false);
    // base snapshots etat before anything is shown; modifie and the merge on save both compare
    // against it.
    base = MotsPasse{etat.droitsacces, etat.motpasseenseignant, etat.motpassegestionnaire};
    Commande1[0]->pardefaut(false);
    for (int r = 0; r < 8; ++r) {
        const size_t c = static_cast<size_t>(r);
        // A rights string shorter than eight gives '2' to the missing rows, and any character
        // other than '0' or '1' also means manager. For example, "01" gives row 0 everybody, row 1
        // teacher and rows 2 to 7 manager.
        const char d = c < etat.droitsacces.size() ? etat.droitsacces[c] : '2';
        const int niveau = d == '0' ? 0 : d == '1' ? 1 : 2;
        Option1[static_cast<size_t>(3 * r + niveau)]->valeur(true);
    }
    // An empty stored form leaves the box empty; any other form shows the mask, never the form
    // itself.
    Texte1[0]->texte(etat.motpasseenseignant.empty() ? "" : masquemotpasse);
    Texte1[1]->texte(etat.motpassegestionnaire.empty() ? "" : masquemotpasse);
    Option1[static_cast<size_t>(3 * 0 + std::max(0, choisie(0)))]->focus();
}

// Each row is compared with base using the same defaults as Minuterie1_tick, so a row with no
// selection (-1) always counts as changed. A box counts as changed unless it holds exactly what
// the tick put there.
bool motpasse::modifie() const {
    for (int r = 0; r < 8; ++r) {
        const size_t c = static_cast<size_t>(r);
        const char d = c < base.droits.size() ? base.droits[c] : '2';
        if (choisie(r) != (d == '0' ? 0 : d == '1' ? 1 : 2)) return true;
    }
    const std::string* formes[2] = {&base.enseignant, &base.gestionnaire};
    for (size_t b = 0; b < 2; ++b)
        if (Texte1[b]->texte() != (formes[b]->empty() ? "" : masquemotpasse)) return true;
    return false;
}

// Returns true only when the screen closed. enregistrer leaves it open only when a needed password
// is missing or the file is busy.
bool motpasse::enregistrermodifications() {
    enregistrer();
    return !ecranouvert("motpasse"); // the screen closes once its save is done
}

// Returns the first selected button of the row, scanning the levels from 0 to 2.
int motpasse::choisie(int ligne) const {
    for (int d = 0; d < 3; ++d)
        if (Option1[static_cast<size_t>(3 * ligne + d)]->valeur()) return d;
    return -1;
}

void motpasse::Option1_focus() {
    Etiquette4.texte(explicationoptions());
}

void motpasse::Texte1_focus() {
    Etiquette4.texte(explicationmotspasse());
}

// Enter moves to the next row at its selected button, or at its manager button when none is
// selected. For example, index 5 (row 1) goes to row 2, and index 23 (row 7) gives row 8, which
// moves to the teacher's box.
void motpasse::Option1_touchebas(int index, int& code) {
    if (code != toucheentree) return;
    code = 0;
    const int ligne = index / 3 + 1;
    if (ligne >= 8) {
        Texte1[0]->focus();
        return;
    }
    const int d = choisie(ligne);
    Option1[static_cast<size_t>(3 * ligne + (d < 0 ? 2 : d))]->focus();
}

// Enter passes through unchanged so Texte1_touchebas can handle it; any other character is
// replaced by what caracteremotpasse returns for it.
void motpasse::Texte1_touche(int boite, int& caractere) {
    ZoneTexte& t = *Texte1[static_cast<size_t>(boite)];
    if (caractere == toucheentree) return;
    // The first key over a stored password's mask starts a new password.
    if (t.texte() == masquemotpasse) t.texte("");
    caractere = caracteremotpasse(caractere);
}

// Enter from the teacher's box goes to the manager's box, and from the manager's box to the save
// button.
void motpasse::Texte1_touchebas(int boite, int& code) {
    if (code != toucheentree) return;
    code = 0;
    if (boite == 0)
        Texte1[1]->focus();
    else
        Commande1[0]->focus();
}

void motpasse::Commande1_clic(int index) {
    // Cancel reloads from etat, not from base, so it also resets base to whatever etat now holds.
    if (index == 1) {
        Minuterie1_tick();
        return;
    }
    enregistrer();
}

void motpasse::enregistrer() {
    std::array<int, 8> niveaux{};
    bool enseignant = false, gestionnaire = false;
    for (int r = 0; r < 8; ++r) {
        // A row with no selection is saved as 0, everybody.
        niveaux[static_cast<size_t>(r)] = std::max(0, choisie(r));
        // These flags record whether any row is reserved to the teacher or to the manager, the
        // only cases that need a password.
        enseignant = enseignant || niveaux[static_cast<size_t>(r)] == 1;
        gestionnaire = gestionnaire || niveaux[static_cast<size_t>(r)] == 2;
    }
    std::string tapes[2] = {sansblancs(Texte1[0]->texte()), sansblancs(Texte1[1]->texte())};
    const char* const qui[2] = {"l'enseignant", "gestionnaire"};
    for (int b = 0; b < 2; ++b) {
        // A group needs a password only when some row is reserved to it and its box is empty; the
        // mask is not empty, so a stored password is enough. The teacher is checked first, and
        // only the first missing password is reported.
        if (!(b == 0 ? enseignant : gestionnaire) || !tapes[b].empty()) continue;
        message(cp1252("Comme certains menus sont réservés ") + (b == 0 ? cp1252("à ") : "au ") +
                    qui[b] + ", " + cp1252("il faut écrire un mot de passe pour ") +
                    (b == 0 ? "" : "le ") + qui[b] + ".",
                etat.titre, iconeattention);
        Texte1[static_cast<size_t>(b)]->focus();
        // Both typed copies are passed to effacersecret before leaving, and the screen stays open
        // with the focus on the empty box.
        for (std::string& t : tapes)
            effacersecret(t);
        return;
    }
    const std::optional<std::string> formes[2] = {nouvelleforme(tapes[0], base.enseignant),
                                                  nouvelleforme(tapes[1], base.gestionnaire)};
    // A box whose form could not be computed keeps base's form, so a failure leaves that password
    // as the screen found it.
    const MotsPasse mien{droitsmodifies(base.droits, niveaux), formes[0].value_or(base.enseignant),
                         formes[1].value_or(base.gestionnaire)};
    bool conflit = false;
    // Per Priorite::demander, this first call writes nothing when there is a conflict and only
    // sets the flag; the second call below writes with the user's answer.
    Changement c = modifiermotspasse(base, mien, Priorite::demander, &conflit);
    if (conflit) {
        // Another computer changed some of the same rights or passwords since
        // this screen showed them: the manager says whose stay.
        const bool miens =
            message(cp1252("Des droits ou des mots de passe que vous avez changés ont été modifiés sur "
                           "un autre poste depuis que vous avez ouvert cet écran.") +
                        etat.sautdeligne + etat.sautdeligne +
                        cp1252("Garder vos choix ? (Non : garder ceux de l'autre poste)"),
                    etat.titre, iconequestion | boutonsouinon) == reponseoui;
        c = modifiermotspasse(base, mien, miens ? Priorite::mienne : Priorite::autre);
    }
    if (c == Changement::occupee) {
        // Nothing saved: the screen stays with what the user chose.
        message(fichieroccupe(etat.fichiermotpasse), etat.titre, iconeattention);
        return;
    }
    // Otherwise the rights and passwords in force stay those of the file.
    if (c != Changement::faite)
        message("Impossible d'enregistrer" + etat.sautdeligne + etat.fichiermotpasse, etat.titre,
                iconeattention);
    // The screen closes after a save and also after the failure message; only a busy file keeps it
    // open.
    ouvrirdansprincipale("Feuille1");
    fermerecran("motpasse");
    arranger();
}
