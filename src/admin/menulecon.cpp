/*
 * Builds the lesson menu editor and routes its events. A one-tick timer fills the number list with
 * 1 to 9 and selects menu 1; choosing a menu shows its 19 fields from etat.titresmenu and
 * etat.listesmenu. Each field is written back by verifierindex when the focus leaves it, and a
 * refused lesson list pulls the focus back. occupe is set around every message box, so the focus
 * events the box causes are ignored. A save goes through sauvermenu; if another computer saved
 * first, the user either forces their version or reloads the other one.
 */
#include "admin/menulecon.h"

#include "admin/menuslogique.h"
#include "core/MDI1.h"
#include "core/etat.h"
#include "core/fusion.h"
#include "core/principal.h"
#include "engine/lecons.h"
#include "platform/messages.h"
#include "platform/texte.h"
#include "students/menulecons.h"

namespace {
const Police policeform{"Arial", 9.75, true, false};
const Police policepetite{"Arial", 8.25, true, false};
constexpr Couleur sarcelle = 0x808000, bleufonce = 0x800000;

// Help for field champ: the menu title (0), a theme title (odd) or a theme's lesson list (even);
// the short texts start with two blank lines.
std::string aide(int champ) {
    const std::string s = "\r\n";
    if (champ == 0)
        return s + s + cp1252("Indiquer l'ÂGE ou le NIVEAU SCOLAIRE des leçons qui vont suivre.");
    if (!champliste(champ)) return s + s + cp1252("Donner un titre à chaque ensemble de leçons.");
    return cp1252("Chaque thème peut contenir au maximum 100 leçons.") + s + s +
           cp1252("Pour indiquer les numéros des leçons de ce thème, vous pouvez ...") + s +
           cp1252("- soit écrire chaque leçon (Exemples : 18, 23, 48)") + s +
           cp1252("- soit écrire un groupe de leçons. (Exemples : 22 à 40, 50 à 66)") + s +
           cp1252("Par exemple :  « 23, 45 à 48, 55 » signifie « les leçons 23, 45, 46, 47, 48 "
                  "et 55 ».") +
           s + cp1252(" Séparer chaque numéro ou ensemble de numéros par une virgule.");
}

// The menu file lives in the software folder, named in the save failure messages.
std::string fichiermenu() {
    return etat.dossierlogiciel + "menu.tou";
}
} // namespace

menulecon::menulecon()
    : fenetre(&creerfenetreprincipale().fenetre, 9600, 6645, etat.echelle),
      Etiquette1(fenetre, cp1252("Numéro du menu")), Liste1(fenetre),
      Commande1(fenetre, "&Choisir"),
      Etiquette2(fenetre, "Titre du menu"), Etiquette3{{Etiquette{fenetre, cp1252("Thèmes")},
                                                        Etiquette{fenetre,
                                                                  cp1252("Numéros des leçons")}}},
      Etiquette4(fenetre), Commande3{{Bouton{fenetre, "Enregistrer &sans quitter"},
                                      Bouton{fenetre, "&Enregistrer et quitter"},
                                      Bouton{fenetre, "&Quitter sans enregistrer"}}} {
    etat.ecranactif = 31;
    fenetre.couleurfond(sarcelle);

    Etiquette1.placer(120, 300, 900, 480);
    Etiquette1.police(policepetite);
    Liste1.placer(120, 840, 840, 2700);
    Liste1.police(policeform);
    Liste1.onchange = [this] { Liste1_change(); };
    Liste1.onfocus = [this] { Liste1_focus(); };
    Liste1.onchoix = [this] { Commande1_clic(); };
    Commande1.placer(120, 3660, 840, 375);
    Commande1.police(policeform);
    Commande1.onclic = [this] { Commande1_clic(); };

    Etiquette2.placer(2000, 150, 2800, 315);
    Etiquette2.alignement(Alignement::droite);
    Etiquette3[0].placer(1080, 540, 2200, 315);
    Etiquette3[1].placer(3360, 540, 4000, 315);
    for (Etiquette* e : {&Etiquette1, &Etiquette2, &Etiquette3[0], &Etiquette3[1]}) {
        if (e != &Etiquette1) e->police(policeform);
        e->transparent(true);
        e->couleurtexte(blanc);
    }

    // Field 0 sits top right; fields 1 to 18 go in rows r = (i - 1) / 2 at y = 840 + 360 r, titles
    // at x 1080 and lists at x 3360; e.g. fields 5 and 6 share row 2 at y 1560, so a theme's title
    // and its list are side by side.
    for (int i = 0; i < champsmenu; ++i) {
        auto& z = Texte1[static_cast<size_t>(i)];
        z = std::make_unique<ZoneTexte>(fenetre);
        if (i == 0) {
            z->placer(4920, 120, 2295, 375);
        } else {
            const int r = (i - 1) / 2;
            const double y = 840 + 360 * r;
            if (champliste(i))
                z->placer(3360, y, 6135, 345);
            else
                z->placer(1080, y, 2265, 345);
        }
        z->police(policeform);
        z->longueurmax(champliste(i) ? longueurlistemenu : longueurtitremenu);
        // A character that no longer fits is refused with why.
        z->onplein = [this, liste = champliste(i), i] {
            occupe = true;
            message(i == 0 ? cp1252("Le titre d'un menu tient en 20 caractères.")
                    : liste ? cp1252("La liste d'un thème tient en 160 caractères : elle est pleine.")
                            : cp1252("Le titre d'un thème tient en 20 caractères."),
                    etat.titre, iconeinformation);
            occupe = false;
        };
        z->onfocus = [this, i] { Texte1_focus(i); };
        z->ontouchebas = [this, i](int& code, int) { Texte1_touchebas(i, code); };
        // List fields get a FiltreListe over the box; title fields drop Enter (handled as a move
        // by ontouchebas) and refuse the menu file's delimiter characters.
        if (champliste(i))
            filtres[static_cast<size_t>(i)] = std::make_unique<FiltreListe>(*z);
        else
            z->ontouche = [](int& c) { c = c == toucheentree ? 0 : caracteretitremenu(c); };
    }

    Etiquette4.placer(120, 4200, 9375, 1695);
    Etiquette4.police(policepetite);
    Etiquette4.couleurfond(bleufonce);
    Etiquette4.couleurtexte(blanc);
    Etiquette4.bordure(true);

    // The three buttons share one row across the bottom.
    const double xboutons[3] = {120, 3300, 6480};
    for (int i = 0; i < 3; ++i) {
        Bouton& b = Commande3[static_cast<size_t>(i)];
        b.placer(xboutons[i], 6060, 3000, 420);
        b.police(policeform);
        b.onclic = [this, i] { Commande3_clic(i); };
    }

    creerfenetreprincipale().fenetre.titre(cp1252("Modifier le menu des leçons"));
    // -2 until a field is edited; the save buttons stay hidden until a menu is chosen.
    champcourant = -2;
    boutonsenregistrer(false);
    fenetre.centrerhorizontalement();
    fenetre.afficher();
    // The list filling and first focus happen on the first tick after the window is shown; the
    // tick turns the timer off, so it runs once.
    Minuterie1.intervalle(1);
    Minuterie1.ontick = [this] { Minuterie1_tick(); };
    Minuterie1.actif(true);
}

menulecon::~menulecon() = default;

// Only the two saving buttons; "Quitter sans enregistrer" stays visible.
void menulecon::boutonsenregistrer(bool oui) {
    Commande3[0].visible(oui);
    Commande3[1].visible(oui);
}

void menulecon::Minuterie1_tick() {
    Minuterie1.actif(false);
    Liste1.remplir(9);
    Liste1.choisir(1);
    menucourant = 1;
    Liste1.focus();
}

// ---------------------------------------------------------------- the number list

void menulecon::Liste1_change() {
    const long n = valeurentete(Liste1.texte());
    // While a field is being edited its menu stays the one shown: the field is
    // stored into it when it is left.
    if (champcourant >= 0 || n < 1 || n > 9) return;
    menucourant = static_cast<int16_t>(n);
    affichermenu();
}

// Returning to the number list first stores and checks the field left; a refusal sends the focus
// back to it. Otherwise the menu under the list is shown and the help cleared.
void menulecon::Liste1_focus() {
    if (occupe) return;
    if (champcourant >= 0) {
        if (verifierindex() != 0) {
            Texte1[static_cast<size_t>(champcourant)]->focus();
            return;
        }
    }
    champcourant = -2;
    Liste1_change();
    Etiquette4.texte("");
}

// A menu outside 1..9 leaves the fields as they are.
void menulecon::affichermenu() {
    if (menucourant < 1 || menucourant > 9) return;
    Etiquette2.texte("Titre du menu" + str(static_cast<long>(menucourant)));
    for (int i = 0; i < champsmenu; ++i) {
        // Each field shows its own slot; e.g. menu 2, field 4 gives 10 + 5 / 2 = 12.
        const size_t k = static_cast<size_t>(indexmenu(menucourant, i));
        if (champliste(i))
            filtres[static_cast<size_t>(i)]->texte(listeaffichee(etat.listesmenu[k]));
        else
            Texte1[static_cast<size_t>(i)]->texte(titreaffiche(etat.titresmenu[k]));
    }
}

void menulecon::Commande1_clic() {
    if (occupe) return;
    // What is being typed is stored first: the menu shown is about to change.
    if (champcourant >= 0 && verifierindex() != 0) {
        Texte1[static_cast<size_t>(champcourant)]->focus();
        return;
    }
    choisirmenu();
}

void menulecon::choisirmenu() {
    const long n = valeurentete(Liste1.texte());
    // A number outside 1..9 is refused with a message, and the focus goes back to the list.
    if (n < 1 || n > 9) {
        occupe = true;
        message(cp1252("Choisir un numéro") + etat.sautdeligne + "entre 1 et 9.", etat.titre,
                iconeattention);
        occupe = false;
        champcourant = -2;
        Liste1.focus();
        return;
    }
    menucourant = static_cast<int16_t>(n);
    affichermenu();
    boutonsenregistrer(true);
    // -1: a menu is chosen but no field edited yet; the focus goes to its title.
    champcourant = -1;
    Texte1[0]->focus();
}

// ---------------------------------------------------------------- the fields

void menulecon::Texte1_focus(int index) {
    if (occupe) return;
    // Moving to another field stores the one left; if that one is refused, the focus goes back to
    // it.
    if (champcourant >= 0 && champcourant != index && verifierindex() != 0) {
        Texte1[static_cast<size_t>(champcourant)]->focus();
        return;
    }
    if (index != 0) boutonsenregistrer(true);
    // The caret goes to the start with nothing selected.
    Texte1[static_cast<size_t>(index)]->selectionner(0, 0);
    champcourant = static_cast<int16_t>(index);
    Etiquette4.texte(aide(index));
}

void menulecon::Texte1_touchebas(int index, int& code) {
    // Enter or Down moves to the next field, wrapping from 18 to 0; Up moves back, staying at 0;
    // code 0 stops the box from handling the key.
    if (code == toucheentree || code == touchebas) {
        code = 0;
        Texte1[static_cast<size_t>(index == champsmenu - 1 ? 0 : index + 1)]->focus();
    } else if (code == touchehaut) {
        code = 0;
        if (index > 0) Texte1[static_cast<size_t>(index - 1)]->focus();
    }
}

// The text is stored before it is checked, so a refused list stays in memory as typed until it is
// corrected.
int menulecon::verifierindex() {
    if (champcourant < 0 || champcourant >= champsmenu || menucourant < 1 || menucourant > 9)
        return 0;
    const std::string texte = Texte1[static_cast<size_t>(champcourant)]->texte();
    const size_t k = static_cast<size_t>(indexmenu(menucourant, champcourant));
    if (!champliste(champcourant)) {
        etat.titresmenu[k] = titrestocke(texte);
        return 0;
    }
    etat.listesmenu[k] = listestockee(texte);
    // The playable lessons are read once, at the first list checked, and kept.
    if (jouables.empty()) jouables = leconsjouables();
    const VerificationListe v = verifierlistemenu(
        etat.listesmenu[k], [this](int n) { return jouables[static_cast<size_t>(n)]; });
    if (v.acceptee) return 0;
    // occupe covers the message so the focus moves it causes are not taken for a change of field.
    occupe = true;
    message(v.message, etat.titre, iconeattention);
    occupe = false;
    return -1;
}

// ---------------------------------------------------------------- the buttons

bool menulecon::modifie() const {
    // Also counts the field being typed, which menumodifie cannot see because it is not yet
    // stored.
    if (menucourant < 1 || menucourant > 9) return false;
    if (menumodifie()) return true;
    if (champcourant < 0 || champcourant >= champsmenu) return false;
    // The field being typed in is stored only when it is left.
    const std::string texte = Texte1[static_cast<size_t>(champcourant)]->texte();
    const size_t k = static_cast<size_t>(indexmenu(menucourant, champcourant));
    return champliste(champcourant) ? listestockee(texte) != etat.listesmenu[k]
                                    : titrestocke(texte) != etat.titresmenu[k];
}

bool menulecon::enregistrer() {
    // The field being edited is stored and checked first; a refused list cancels the save.
    if (champcourant >= 0 && verifierindex() != 0) {
        Texte1[static_cast<size_t>(champcourant)]->focus();
        return false;
    }
    occupe = true;
    EcritureMenu r = sauvermenu();
    if (r.conflit) {
        // Another teacher saved these menus since they were read here.
        std::string liste;
        // The conflicting menu numbers are joined as "3, 5" for the question.
        for (int m : r.menus)
            liste += (liste.empty() ? "" : ", ") + std::to_string(m);
        const int reponse = message(
            (r.menus.size() > 1
                 ? cp1252("Les menus ") + liste +
                       cp1252(" ont été modifiés sur un autre poste depuis que vous les avez ouverts.")
                 : cp1252("Le menu ") + liste +
                       cp1252(" a été modifié sur un autre poste depuis que vous l'avez ouvert.")) +
                etat.sautdeligne +
                etat.sautdeligne + cp1252("Garder votre version ? (Non : garder celle de l'autre poste)"),
            etat.titre, iconequestion | boutonsouinon);
        // No: the other computer's menus are reread and shown, and nothing is written.
        if (reponse != reponseoui) {
            liremenu();
            affichermenu();
            occupe = false;
            return false;
        }
        // Yes: written again, forcing this version.
        r = sauvermenu(true);
    }
    if (r.issue != Changement::faite) {
        message(r.issue == Changement::occupee
                    ? fichieroccupe(fichiermenu())
                    : "Impossible d'enregistrer" + etat.sautdeligne + fichiermenu(),
                etat.titre, iconeattention);
        occupe = false;
        return false;
    }
    occupe = false;
    return true;
}

// 2 quits without saving, 0 saves and stays, and 1 quits only when the save succeeded.
void menulecon::Commande3_clic(int i) {
    if (occupe) return;
    if (i == 2) {
        quitter();
        return;
    }
    if (enregistrer() && i == 1) quitter();
}

void menulecon::quitter() {
    ouvrirdansprincipale("Feuille1");
    fermerecran("menulecon");
    arranger();
}
