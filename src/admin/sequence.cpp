/*
 * Drives the sequence editor's two pages in one window. The timer Minuterie1 shows the choice page
 * and reads the block of titles; choisirsequence opens the editing page, reads that sequence's
 * list and keeps basetitre, baseliste and listeouverte as what was read. enregistrersequence
 * writes only what differs from those bases through ecriresequence, and when that reports a
 * conflict the teacher picks which version stays. Commande3(1) to (5) save before moving on or
 * leaving, while (6) leaves without saving. The flag occupe is raised while a message box is up,
 * and most focus and click handlers ignore events while it is set.
 */
#include "admin/sequence.h"

#include "admin/sequenceslogique.h"
#include "core/MDI1.h"
#include "core/etat.h"
#include "core/fusion.h"
#include "core/principal.h"
#include "engine/lecons.h"
#include "platform/fichiers.h"
#include "platform/messages.h"
#include "platform/texte.h"
#include "students/sequences.h"

namespace {
const Police policeform{"Arial", 9.75, true, false};
const Police policeaide{"Arial", 9, true, false};
constexpr Couleur sarcelle = 0x808000, bleufonce = 0x800000;

// Captions of Commande3(1) to (6) by index; entry 0 stays empty, as that button is hidden.
const char* const commandes3[7] = {"",
                                   "Lire la séquence &suivante",
                                   "Lire la séquence &précédente",
                                   "&Choisir une autre séquence",
                                   "S&upprimer  cette séquence",
                                   "&Enregistrer et quitter",
                                   "&Quitter sans enregistrer"};

// The help panel, line by line.
const char* const aide[8] = {
    " Pour indiquer le numéro des leçons, vous pouvez ... ",
    " - écrire le numéro de chaque leçon (Exemples : 18, 23, 48)",
    " - ou écrire le numéro d'un groupe de leçons. (Exemples : 22 à 40, 50 à 66)",
    "   Dans ce cas, le premier numéro est uni au dernier par le mot « à ».",
    "",
    " Par exemple :  « 23, 45 à 48, 55 » signifie « les leçons 23, 45, 46, 47, 48 et 55 ».",
    "",
    " Séparer chaque numéro ou ensemble de numéros par une virgule."};

// The sequences file sits in the program's folder; its path also names the file in the save
// errors.
std::string fichiersequences() {
    return etat.dossierlogiciel + "sequence.qdr";
}
} // namespace

sequence::sequence()
    : fenetre(&creerfenetreprincipale().fenetre, 9600, 6645, etat.echelle),
      Etiquette1(fenetre, cp1252("Numéro des séquences")), Liste1(fenetre),
      Etiquette2(fenetre), Texte1{{ZoneTexte{fenetre}, ZoneTexte{fenetre}}}, filtre(Texte1[1]),
      Etiquette3(fenetre,
                 cp1252("Après avoir écrit le titre de la séquence, appuyer sur «ENTER».")),
      Etiquette4(fenetre), Commande1(fenetre, "&Choisir"),
      Image1(fenetre), Commande3{{Bouton{fenetre}, Bouton{fenetre}, Bouton{fenetre},
                                  Bouton{fenetre}, Bouton{fenetre}, Bouton{fenetre},
                                  Bouton{fenetre}}} {
    etat.ecranactif = 30;
    fenetre.couleurfond(sarcelle);

    Etiquette1.placer(120, 240, 2800, 315);
    Liste1.placer(120, 600, 1500, 5400);
    Liste1.police(policeform);
    Liste1.onchange = [this] { Liste1_change(); };
    Liste1.onfocus = [this] { Liste1_focus(); };
    // Choosing an entry in the list opens it as the Choisir button does.
    Liste1.onchoix = [this] { Commande1_clic(); };

    Etiquette2.placer(3000, 240, 5000, 315);
    Texte1[0].placer(3000, 600, 3600, 375);
    Texte1[0].longueurmax(longueurtitresequence);
    Texte1[1].placer(120, 1560, 9375, 420);
    Texte1[1].longueurmax(longueurlistesequence);
    for (int i = 0; i < 2; ++i) {
        ZoneTexte& z = Texte1[static_cast<size_t>(i)];
        z.police(policeform);
        z.onfocus = [this, i] { Texte1_focus(i); };
        z.ontouchebas = [this, i](int& code, int) { Texte1_touchebas(i, code); };
    }
    // Enter never reaches the title's text; Texte1_touchebas takes it instead to move on to the
    // list.
    Texte1[0].ontouche = [](int& c) {
        if (c == toucheentree) c = 0;
    };
    // A character that no longer fits is refused with why.
    Texte1[0].onplein = [this] {
        // occupe keeps the focus moves caused by the box from rebuilding the page behind it.
        occupe = true;
        message(cp1252("Le titre d'une séquence tient en 25 caractères."), etat.titre,
                iconeinformation);
        occupe = false;
    };
    Texte1[1].onplein = [this] {
        occupe = true;
        message(cp1252("La liste des leçons tient en 375 caractères : elle est pleine."),
                etat.titre, iconeinformation);
        occupe = false;
    };
    // Each change the filter reports refreshes the lesson count in Etiquette4.
    filtre.onchange = [this] { Texte1_change(); };
    Etiquette3.placer(3000, 1080, 6400, 315);
    Etiquette4.placer(120, 2100, 7000, 315);
    Commande1.placer(3000, 1200, 1500, 420);
    Commande1.onclic = [this] { Commande1_clic(); };
    for (Etiquette* e : {&Etiquette1, &Etiquette2, &Etiquette3, &Etiquette4}) {
        e->police(policeform);
        e->transparent(true);
        e->couleurtexte(blanc);
    }
    Etiquette3.visible(false);

    Image1.placer(120, 3120, 9375, 2055);
    Image1.couleurfond(bleufonce);
    Image1.bordure(true);

    // Buttons 1 to 3 form the top row and 4 to 6 the bottom one, in three columns: button 5 goes
    // to x 3300, y 5900.
    const double xboutons[3] = {120, 3300, 6480};
    for (int i = 1; i <= 6; ++i) {
        Bouton& b = Commande3[static_cast<size_t>(i)];
        b.texte(cp1252(commandes3[i]));
        b.placer(xboutons[(i - 1) % 3], i <= 3 ? 5400 : 5900, 3000, 420);
        b.police(policeform);
        b.onclic = [this, i] { Commande3_clic(i); };
    }
    Commande3[0].visible(false);
    Commande1.police(policeform);

    creerfenetreprincipale().fenetre.titre(cp1252("Créer ou modifier des séquences de leçons"));
    dessineraide();
    fenetre.centrerhorizontalement();
    fenetre.afficher();
    // A one-tick timer puts off the choice page until the window is shown; the tick turns it off,
    // and Commande3(3) turns it on again to come back.
    Minuterie1.intervalle(1);
    Minuterie1.ontick = [this] { Minuterie1_tick(); };
    Minuterie1.actif(true);
}

sequence::~sequence() = default;

void sequence::dessineraide() {
    // The help is drawn in the scaled window, so both the font size and the positions are
    // multiplied by its scale.
    const double e = fenetre.echelle();
    Image1.effacer();
    Image1.encre(blanc);
    Image1.textetransparent(true);
    Image1.police(Police{"Arial", policeaide.taille * e, true, false});
    Image1.x = 0;
    Image1.y = 10 * e;
    for (int i = 0; i < 8; ++i) {
        // The heading line sits alone at the top; the lines after it begin lower down.
        if (i == 1) {
            Image1.x = 0;
            Image1.y = 250 * e;
        }
        Image1.imprimer(cp1252(aide[i]).empty() ? " " : cp1252(aide[i]), true);
    }
}

// The editing page shown or hidden; its lesson list and help wait for the title.
void sequence::pageedition(bool oui) {
    // Buttons 1 to 5 follow the editing page; no code here hides button 6, so leaving without
    // saving is offered on both pages.
    for (int i = 1; i <= 5; ++i)
        Commande3[static_cast<size_t>(i)].visible(oui);
    // Showing the page leaves the help and the list field hidden: they appear when Enter in the
    // title moves on.
    if (!oui) {
        Image1.visible(false);
        Texte1[1].visible(false);
        Etiquette3.visible(false);
        Etiquette4.texte("");
    }
}

// ---------------------------------------------------------------- the choice page

void sequence::Minuterie1_tick() {
    // Turned off first, so the page is built once for each start of the timer.
    Minuterie1.actif(false);
    pageedition(false);
    Commande1.visible(true);
    Commande1.pardefaut(true);
    Liste1.visible(true);
    Etiquette1.visible(true);
    // Reads the whole title block, nombresequences titles of fixed length from position 1, into
    // etat.listesequence.
    liresequence(1, static_cast<long>(nombresequences) * longueurtitresequence);
    titressequences = etat.listesequence;
    // The number chosen last stays chosen when the page comes back.
    const int garde = sequencecourante;
    // garde is taken before the refill, so that a change event raised by the refill, rewriting
    // sequencecourante through Liste1_change, cannot replace it.
    Liste1.remplir(nombresequences);
    // A number outside 1 to nombresequences, such as 0 at the first opening, falls back to
    // sequence 1.
    Liste1.choisir(garde >= 1 && garde <= nombresequences ? garde : 1);
    Liste1.focus();
}

void sequence::Liste1_change() {
    // The number is the leading value of the entry's text; each move in the list shows that
    // sequence's title.
    sequencecourante = static_cast<int16_t>(valeurentete(Liste1.texte()));
    affichertitre();
}

void sequence::Liste1_focus() {
    // Coming back to the list leaves the editing page and shows the title of the entry chosen.
    if (occupe) return;
    pageedition(false);
    Liste1_change();
}

void sequence::affichertitre() {
    // An out-of-range number leaves the title field as it was.
    if (sequencecourante < 1 || sequencecourante > nombresequences) return;
    Etiquette2.texte(cp1252("Titre de la séquence") + str(static_cast<long>(sequencecourante)));
    Texte1[0].texte(titresequence(titressequences, sequencecourante));
}

void sequence::Commande1_clic() {
    if (occupe) return;
    choisirsequence();
}

void sequence::choisirsequence() {
    // The number is read from the list again, so a click on the title field or on Choisir opens
    // what the list shows.
    sequencecourante = static_cast<int16_t>(valeurentete(Liste1.texte()));
    affichertitre();
    if (sequencecourante < 1 || sequencecourante > nombresequences) {
        occupe = true;
        message(cp1252("Choisir un numéro") + etat.sautdeligne + "entre 1 et 32.", etat.titre,
                iconeattention);
        occupe = false;
        if (Liste1.visible()) Liste1.focus();
        return;
    }
    Commande1.pardefaut(false);
    Commande1.visible(false);
    Liste1.visible(false);
    Etiquette1.visible(false);
    // Only this sequence's list record is read here; its title comes from the block read on the
    // choice page.
    liresequence(positionsequence(sequencecourante), longueurlistesequence);
    filtre.texte(sansblancs(etat.listesequence));
    // What this copy read, against which its save finds what it changed.
    basetitre = titressequences.substr(
        static_cast<size_t>(sequencecourante - 1) * longueurtitresequence, longueurtitresequence);
    // Padded to the full title length, so a short block still gives a base of
    // longueurtitresequence bytes to compare and write against.
    basetitre.resize(longueurtitresequence, ' ');
    baseliste = etat.listesequence;
    // listeouverte is the normal form of the list as the field shows it; modifie and the save
    // compare against it instead of the raw record.
    listeouverte = enregistrementliste(Texte1[1].texte());
    Texte1[1].visible(false);
    Image1.visible(false);
    for (int i = 1; i <= 5; ++i) {
        Commande3[static_cast<size_t>(i)].visible(true);
        Commande3[static_cast<size_t>(i)].actif(true);
    }
    // Sequences 1 to 6 cannot be deleted here, and Précédente and Suivante stop at the first and
    // last numbers.
    Commande3[4].actif(sequencecourante > 6);
    Commande3[2].actif(sequencecourante > 1);
    Commande3[1].actif(sequencecourante < nombresequences);
    // On the editing page Commande1 is hidden, so this focus only shows the hint under the title.
    Texte1[0].focus();
}

// ---------------------------------------------------------------- the editing page

void sequence::Texte1_focus(int index) {
    if (occupe) return;
    if (index == 0 && Commande1.visible()) {
        // The title of the choice page: a click on it chooses the number.
        choisirsequence();
        return;
    }
    // On the editing page the title shows its hint, and the list field shows the help panel.
    Etiquette3.visible(index == 0);
    Image1.visible(index == 1);
}

void sequence::Texte1_touchebas(int index, int& code) {
    if (code == toucheentree && index == 1) {
        code = 0; // a list is not ended by Enter
        return;
    }
    // Only Enter or touchebas in the title field pass; they open the rest of the editing page and
    // move to the list.
    if (index != 0 || (code != toucheentree && code != touchebas)) return;
    code = 0;
    for (int i = 1; i <= 5; ++i)
        Commande3[static_cast<size_t>(i)].visible(true);
    Image1.visible(true);
    Texte1[1].visible(true);
    Texte1[1].focus();
}

void sequence::Texte1_change() {
    // textecompte gives an empty text for 0 or 1 lesson, so a count is shown only from 2 lessons.
    Etiquette4.texte(textecompte(nombrelecon(Texte1[1].texte()).nombre));
}

bool sequence::modifie() const {
    // Nothing counts as modified on the choice page or for an out-of-range number.
    if (Commande1.visible() || sequencecourante < 1 || sequencecourante > nombresequences)
        return false;
    // Titles compare without blanks and lists in normal form, so a difference that both forms
    // remove is no change.
    return sansblancs(Texte1[0].texte()) != sansblancs(basetitre) ||
           enregistrementliste(Texte1[1].texte()) != listeouverte;
}

bool sequence::enregistrersequence() {
    // There is nothing to write for an out-of-range number; true lets the caller go on.
    if (sequencecourante < 1 || sequencecourante > nombresequences) return true;
    // The typed title goes into the block first, so the title read back just after is the stored
    // form, stripped and cut to length.
    placertitre(titressequences, sequencecourante, Texte1[0].texte());
    const std::string chemin = fichiersequences();
    // What the teacher left as it was is written as it was read, so that only
    // what he changed can meet another computer's change.
    std::string titre = titresequence(titressequences, sequencecourante);
    std::string liste = enregistrementliste(Texte1[1].texte());
    if (titre == sansblancs(basetitre)) titre = basetitre;
    if (liste == listeouverte) {
        liste = baseliste;
    } else {
        // A list typed here is judged as the menu editor judges its lists.
        const std::vector<bool> jouables = leconsjouables();
        const VerificationListe v = verifierliste(
            Texte1[1].texte(), [&jouables](int n) { return jouables[static_cast<size_t>(n)]; });
        // A refused list shows the field with the reason and returns false, so the caller stays on
        // the page.
        if (!v.acceptee) {
            occupe = true;
            message(v.message, etat.titre, iconeattention);
            occupe = false;
            Texte1[1].visible(true);
            Texte1[1].focus();
            return false;
        }
    }
    // When nothing changed, nothing is written and no conflict can arise.
    if (titre == basetitre && liste == baseliste) return true;
    occupe = true;
    // The bases travel with the new text so that ecriresequence can report a save made elsewhere
    // since this page opened.
    EcritureSequence r = ecriresequence(sequencecourante, titre, liste, basetitre, baseliste, false);
    if (r.conflit) {
        // Another teacher saved this sequence since it was opened here: he
        // says which one stays.
        const std::string& s = etat.sautdeligne;
        const std::string question =
            cp1252("La séquence") + str(static_cast<long>(sequencecourante)) +
            cp1252(" a été modifiée sur un autre poste depuis que vous l'avez ouverte.") + s + s +
            cp1252("Sur l'autre poste : « ") + sansblancs(r.titredisque) + cp1252(" »") + s +
            sansblancs(r.enregistrementdisque) + s + s + cp1252("Ici : « ") + sansblancs(titre) +
            cp1252(" »") + s + sansblancs(liste) + s + s +
            cp1252("Garder votre version ? (Non : garder celle de l'autre poste)");
        // Yes writes again with the disk's version as the base and true as the last argument; what
        // that write reports is judged below like the first.
        if (message(question, etat.titre, iconequestion | boutonsouinon) == reponseoui) {
            r = ecriresequence(sequencecourante, titre, liste, r.titredisque,
                               r.enregistrementdisque, true);
        } else {
            // The other's version comes on screen, and is what this copy now holds.
            placertitre(titressequences, sequencecourante, sansblancs(r.titredisque));
            basetitre = r.titredisque;
            baseliste = r.enregistrementdisque;
            Texte1[0].texte(sansblancs(basetitre));
            filtre.texte(sansblancs(baseliste));
            // Recomputed from the refilled field, so modifie sees the adopted version as
            // unchanged.
            listeouverte = enregistrementliste(Texte1[1].texte());
            Texte1_change();
            occupe = false;
            // The page stays, showing what is now the sequence.
            return false;
        }
    }
    // A file in use gets its own message; the typed text stays on screen for another try.
    if (r.issue == Changement::occupee) {
        message(fichieroccupe(chemin), etat.titre, iconeattention);
        occupe = false;
        return false;
    }
    if (r.issue != Changement::faite) {
        message("Impossible d'enregistrer" + etat.sautdeligne + chemin, etat.titre, iconeattention);
        occupe = false;
        return false;
    }
    // What was written becomes the new base, so a second save without changes writes nothing.
    basetitre = titre;
    baseliste = liste;
    listeouverte = enregistrementliste(Texte1[1].texte());
    occupe = false;
    return true;
}

void sequence::Commande3_clic(int i) {
    if (occupe) return;
    Etiquette3.visible(false);
    switch (i) {
    case 1:
    case 2: {
        if (!enregistrersequence()) return;
        // The move is by one, after a successful save; each button was enabled only where that
        // neighbour exists.
        const int n = sequencecourante + (i == 1 ? 1 : -1);
        Liste1.choisir(n);
        choisirsequence();
        Texte1[0].focus();
        break;
    }
    case 3:
        if (!enregistrersequence()) return;
        // The timer's next tick rebuilds the choice page.
        Minuterie1.actif(true);
        break;
    case 4: {
        occupe = true;
        const std::string titre = sansblancs(Texte1[0].texte());
        const int r = message(cp1252("Désirez-vous effacer la séquence de leçons ") +
                                  std::to_string(sequencecourante) +
                                  (titre.empty() ? std::string() : cp1252(" (« ") + titre + cp1252(" »)")) +
                                  "?",
                              etat.titre, iconequestion | boutonsouinon | boutondefaut2);
        occupe = false;
        // Deleting empties the list field and saves; the title stays as typed, and a failed save
        // is left to its own message.
        if (r == reponseoui) {
            filtre.texte("");
            enregistrersequence();
        }
        Texte1[0].focus();
        break;
    }
    case 5:
        if (!enregistrersequence()) return;
        quitter();
        break;
    default:
        // Commande3(6) leaves without saving.
        quitter();
        break;
    }
}

void sequence::quitter() {
    ouvrirdansprincipale("Feuille1");
    fermerecran("sequence");
    arranger();
}
