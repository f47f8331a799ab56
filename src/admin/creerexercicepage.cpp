// The item editor: the item page (showing an item, the command buttons, writing the lesson).
#include "admin/creerexercice.h"
#include "admin/editeuritems.h"

#include "core/MDI1.h"
#include "core/etat.h"
#include "core/fusion.h"
#include "core/principal.h"
#include "engine/balisage.h"
#include "engine/joueur.h"
#include "engine/rendu.h"
#include "platform/evenements.h"
#include "platform/fichiers.h"
#include "platform/image.h"
#include "platform/messages.h"
#include "platform/texte.h"

#include <algorithm>
#include <cmath>

using namespace editeuritems;

// ---------------------------------------------------------------- the item page

void creerexercice::afficheitem() {
    // Every layout coordinate on this page is in page units and is multiplied by ech before
    // drawing, so the page keeps its proportions at any scale.
    const double ech = e();
    // A freshly shown item has no unsaved change; Form_touche sets the flag again on the first
    // key, and commande writes the lesson only when it is set.
    itemmodifie = false;
    fenetre.police(Police{"Arial", 10 * ech, true, false});
    fenetre.effacer();
    const int s = slot();

    // The bar of special characters.
    for (int i = 0; i < 9; ++i) {
        // Key i spans page x from 5750 + 400·i to 320 units further, e.g. key 2 from 6550 to 6870;
        // Form_sourisbas finds clicks with the same arithmetic, so the two must change together.
        const double x = 400.0 * i + 5750;
        fenetre.boitepleine(x * ech, 5600 * ech, (x + 320) * ech, 5920 * ech, rouge);
        // White top and left edges with black bottom and right edges give the key a raised look.
        fenetre.ligne(x * ech, 5600 * ech, (x + 320) * ech, 5600 * ech, blanc);
        fenetre.ligne(x * ech, 5600 * ech, x * ech, 5920 * ech, blanc);
        fenetre.ligne(x * ech, 5920 * ech, (x + 320) * ech, 5920 * ech, noir);
        fenetre.ligne((x + 320) * ech, 5600 * ech, (x + 320) * ech, 5920 * ech, noir);
        // Each key's sign in the font, centred on its key, as crisp as the
        // rest of the page at every scale.
        const std::string& signe = signesbarre[static_cast<size_t>(i)];
        fenetre.police(Police{"Arial", 11 * ech, true, false});
        fenetre.encre(blanc);
        fenetre.textetransparent(true);
        // Width and height are divided back by ech so that the centring is done in page units: the
        // sign's centre lands at x + 160 and at 5760, the middle of 5600 to 5920.
        const double l = fenetre.largeurtexteutf8(signe) / ech;
        const double h = fenetre.hauteurtexte(signe) / ech;
        fenetre.x = (x + 160 - l / 2) * ech;
        fenetre.y = (5760 - h / 2) * ech;
        fenetre.imprimerutf8(signe);
    }
    // Puts back the page's 10-point font after the keys' 11-point one, for everything printed
    // next.
    fenetre.police(Police{"Arial", 10 * ech, true, false});

    cadres();
    imprimer(cp1252(" Leçon") + str(static_cast<long>(etat.leconcourante)) + " ", 200, 50,
             bleufonce, true);
    imprimer(" Item" + str(static_cast<long>(itemedite - baselecon)) + " ", 3960, 50, bleufonce,
             true);
    imprimer(cp1252("Numéro de la figure :"), 200, 4720, bleufonce);

    for (int l = 1; l <= 7; ++l)
        imprimertexte(etat.enonce[static_cast<size_t>(l)][static_cast<size_t>(s)], 250,
                      270 * l + 90, noir);
    imprimertexte(std::to_string(etat.numerofigure[static_cast<size_t>(s)]), 2450, 4720, noir);
    figure(false);
    // The first operation's rows are shown, so the current operation and its row height are set
    // before rangees draws them.
    etat.operationcourante = 1;
    ligney = lignerangee1;
    rangees();
    imprimer(cp1252("Réponse :"), 5100, 2080, bleufonce);
    imprimertexte(etat.reponses[static_cast<size_t>(s)], 6300, 2080, bleufonce);

    // The activity code taken from the answer decides, at editor step 6, whether the answer line
    // may be edited.
    etat.etatactivite = codeactivite(etat.reponses[static_cast<size_t>(s)]);
    smenu();
    // Editing always begins at step 1, the statement.
    etapeediteur = 1;
    editeur();
}

void creerexercice::smenu() {
    const double ech = e();
    // The item's number within its lesson, kept from 1 to 4 by commande.
    const int item = itemedite - baselecon;
    boutonsediteur = "000000";
    for (int b = 0; b < 6; ++b) {
        const BoutonDessine& d = boutonsdessines[b];
        // Index 0 is "next", 1 "previous" and 3 "delete the lesson": next is hidden on item 4,
        // previous on item 1, and delete for lessons up to 400.
        const bool laisse =
            (b == 0 && item == 4) || (b == 1 && item == 1) || (b == 3 && etat.leconcourante <= 400);
        const double x1 = d.x1 * ech, x2 = d.x2 * ech, y1 = d.y * ech, y2 = (d.y + 320) * ech;
        if (laisse) {
            // The hidden button's place is covered with the background one ech wider and taller,
            // so that the right and bottom edge lines of a button drawn there before are covered
            // as well.
            fenetre.boitepleine(x1, y1, x2 + ech, y2 + ech, fondpage);
            continue;
        }
        // Only buttons marked '1' react to clicks in Form_sourisbas; every call starts again from
        // "000000".
        boutonsediteur[static_cast<size_t>(b)] = '1';
        fenetre.boitepleine(x1, y1, x2, y2, grisbouton);
        fenetre.ligne(x1, y1, x2, y1, blanc);
        fenetre.ligne(x1, y1, x1, y2, blanc);
        fenetre.ligne(x1, y2, x2, y2, noir);
        fenetre.ligne(x2, y1, x2, y2, noir);
        fenetre.police(Police{"Arial", 8.25 * ech, true, false});
        imprimer(cp1252(d.texte), d.x1 + 50, d.y + 60, blanc);
    }
    fenetre.police(Police{"Arial", 10 * ech, true, false});
}

bool creerexercice::ecrirelecon() {
    // These two states stop the save before anything is written, with a message and false.
    if (fichierillisible) {
        message(messageecriture(cheminlecon), etat.titre, iconeattention);
        return false;
    }
    if (leconabimee) {
        message(messageabime(), etat.titre, iconeattention);
        return false;
    }
    EcritureLecons r = sauverfichierlecons(etat.leconcourante);
    // On yes the lesson is saved again with the second argument true; any other answer reloads the
    // lesson from its file and redraws the item, so the edits made here are dropped.
    if (r.conflit) {
        // Another teacher saved this lesson since it was opened here.
        const int reponse = message(
            cp1252("La leçon") + str(static_cast<long>(etat.leconcourante)) +
                cp1252(" a été modifiée sur un autre poste depuis que vous l'avez ouverte.") +
                etat.sautdeligne + etat.sautdeligne +
                cp1252("Garder votre version ? (Non : garder celle de l'autre poste)"),
            etat.titre, iconequestion | boutonsouinon);
        if (reponse != reponseoui) {
            lirefichierlecons(etat.leconcourante);
            afficheitem();
            return false;
        }
        r = sauverfichierlecons(etat.leconcourante, true);
    }
    // Checked in this order: file busy, file damaged, then any other outcome than done, each with
    // its own message.
    if (r.issue == Changement::occupee) {
        message(fichieroccupe(cheminlecon), etat.titre, iconeattention);
        return false;
    }
    if (r.abime) {
        message(messageabime(), etat.titre, iconeattention);
        return false;
    }
    if (r.issue != Changement::faite) {
        message(messageecriture(cheminlecon), etat.titre, iconeattention);
        return false;
    }
    // The counts of the file's lessons as they now stand in it.
    const int premiere = (etat.leconcourante - 1) / leconsparfichier * leconsparfichier + 1;
    for (int n = premiere; n < premiere + leconsparfichier; ++n)
        if (n >= premiereleconcreee && n < premiereleconcreee + leconscomptees &&
            nombreitems.size() == static_cast<size_t>(leconscomptees))
            nombreitems[static_cast<size_t>(n - premiereleconcreee)] = itemscomplets(n);
    // A point figure whose conditions would take a wrong figure for right is
    // said, with such a figure, for the teacher to add a condition.
    const std::string garde = figuremalgardee(itemdeletat(slot()), slot() - baselecon);
    // The warning does not make the save fail; true is still returned.
    if (!garde.empty()) message(garde, etat.titre, iconeattention);
    return true;
}

void creerexercice::Form_sourisbas(double x, double y) {
    if (etapeediteur < 1) return;
    // Back to page units, so that the tests below use the layout's own numbers.
    x /= e();
    y /= e();
    for (int i = 0; i < 9; ++i) {
        const double k = 400.0 * i + 5750;
        if (x >= k && x <= k + 320 && y >= 5600 && y <= 5920) {
            // The cast keeps a byte above 127 positive (128 to 255); 1000 is added, and
            // Form_touche removes it again before its range check.
            Form_touche(static_cast<unsigned char>(touchesbarre[static_cast<size_t>(i)]) + 1000);
            return;
        }
    }
    for (int b = 0; b < 6; ++b) {
        const BoutonDessine& d = boutonsdessines[b];
        if (x >= d.x1 && x <= d.x2 && y >= d.y && y <= d.y + 320) {
            // A click on a hidden button does nothing; commands are numbered 1 to 6, one more than
            // the button's index.
            if (boutonsediteur[static_cast<size_t>(b)] == '1') commande(b + 1);
            return;
        }
    }
}

bool creerexercice::enregistrermodifications() {
    // The step being typed is checked first, as the page's buttons do.
    if (verifi1() == 1) {
        // On a refused step the carets go back to the start and the teacher stays on that step.
        redaction.ligne = redaction.colonne = 0;
        operationtapee.ligne = operationtapee.colonne = 0;
        placercurseur();
        return false;
    }
    // The flag is cleared only once the lesson is written.
    if (!ecrirelecon()) return false;
    itemmodifie = false;
    return true;
}

void creerexercice::commande(int b) {
    // Command 6 leaves with no check and no write.
    if (b == 6) {
        quitter();
        return;
    }
    if (b == 4) {
        // Same rule as in smenu, which hides this button for these lessons.
        if (etat.leconcourante <= 400) return;
        // The lesson named by its number and the start of its first statement.
        std::string debut;
        // The first item's non-blank statement lines are joined by spaces until 40 characters are
        // reached.
        for (int l = 1; l <= 7 && debut.size() < 40; ++l) {
            const std::string t =
                sansblancs(etat.enonce[static_cast<size_t>(l)][static_cast<size_t>(baselecon + 1)]);
            if (!t.empty()) debut += (debut.empty() ? "" : " ") + t;
        }
        // A longer start is cut at its last space at or before position 40, then followed by
        // "...".
        if (debut.size() > 40) debut = debut.substr(0, debut.rfind(' ', 40)) + "...";
        const int r = message(
            cp1252("Désirez-vous effacer tous les problèmes de la leçon ") +
                std::to_string(etat.leconcourante) +
                (debut.empty() ? std::string() : cp1252(" (« ") + debut + cp1252(" »)")) + "?",
            etat.titre, boutonsouinon | iconequestion | boutondefaut2);
        if (r != reponseoui) return;
        viderlecon(etat.leconcourante);
        // The deleted lesson now counts no items; the same size guard as in ecrirelecon keeps the
        // index valid.
        if (nombreitems.size() == static_cast<size_t>(leconscomptees))
            nombreitems[static_cast<size_t>(etat.leconcourante - premiereleconcreee)] = '0';
        // The page is redrawn whatever the write returns.
        ecrirelecon();
        afficheitem();
        return;
    }
    // With an empty item, "choose another lesson" and "save and quit" skip the step's check and
    // the write; every other command checks the step first.
    const bool vide = itemvide(itemdeletat(slot()));
    if (!((b == 3 || b == 5) && vide)) {
        if (verifi1() == 1) {
            redaction.ligne = redaction.colonne = 0;
            operationtapee.ligne = operationtapee.colonne = 0;
            placercurseur();
            return;
        }
        // Navigation goes on whatever ecrirelecon returns.
        if (itemmodifie) ecrirelecon();
    }
    switch (b) {
    case 1:
        // Next and previous keep the item between baselecon + 1 and baselecon + 4.
        itemedite = std::min(itemedite + 1, baselecon + 4);
        afficheitem();
        break;
    case 2:
        itemedite = std::max(itemedite - 1, baselecon + 1);
        afficheitem();
        break;
    case 3:
        // Choosing another lesson is left to Minuterie1's timer.
        Minuterie1.actif(true);
        break;
    default:
        // Command 5 gets here after the write above.
        quitter();
        break;
    }
}
