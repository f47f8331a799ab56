// The item editor: entry, step by step, and the keys of the item page.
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

// ---------------------------------------------------------------- entry

void creerexercice::configurer(int etape) {
    // The zone of this step at row ligney gives the line and character limits; the usable width is
    // 50 page units short of the zone's right edge.
    const Zone z = zoneetape(etape, ligney);
    redaction.lignes = z.lignes;
    redaction.caracteres = z.caracteres;
    redaction.largeurutile = (z.droite - z.x - 50) * e();
    // Widths are measured in the window's current font; an empty string counts as zero.
    redaction.largeur = [this](const std::string& s) {
        return s.empty() ? 0.0 : fenetre.largeurtexte(s);
    };
}

void creerexercice::editeur() {
    const size_t s = static_cast<size_t>(slot());
    switch (etapeediteur) {
    case 1: {
        configurer(1);
        std::vector<std::string> l;
        for (int i = 1; i <= 7; ++i)
            l.push_back(etat.enonce[static_cast<size_t>(i)][s]);
        redaction.charger(l);
        // Zero means that no operation is being edited during the statement.
        etat.operationcourante = 0;
        Message(1);
        break;
    }
    case 2: {
        // The operation m runs from 1 to 10; the first one's row is always at lignerangee1.
        if (etat.operationcourante == 0) etat.operationcourante = 1;
        const size_t m = static_cast<size_t>(etat.operationcourante);
        if (m == 1) ligney = lignerangee1;
        configurer(2);
        const auto l = lignesdemarche(etat.demarches[m][s], 110);
        // Only three lines of the step's text are loaded into the editor.
        redaction.charger({l[0], l[1], l[2]});
        rangees();
        Message(2);
        const std::string& d = etat.demarches[m][s];
        // When there is an answer and the step text starts with '/', the operation is not typed:
        // step 4 follows if the operation is empty, step 3 otherwise; the return keeps the tail
        // below from running twice.
        if (!lignevide(etat.reponses[s]) && !d.empty() && d[0] == '/') {
            etapeediteur = lignevide(etat.operations[m][s]) ? 4 : 3;
            editeur();
            return;
        }
        break;
    }
    case 3:
        // Empty places of the operation show etat.pointsinterrogation.
        operationtapee.filler = etat.pointsinterrogation;
        operationtapee.charger(etat.operations[static_cast<size_t>(etat.operationcourante)][s]);
        rangees();
        Message(3);
        break;
    case 4:
        configurer(4);
        // Empty until a number is chosen; a number chosen before, with the
        // caret after it.
        redaction.charger({etat.numerofigure[s] != 0 ? std::to_string(etat.numerofigure[s]) : ""});
        // The caret is put after the number already chosen, or at 0 when there is none.
        redaction.colonne = static_cast<int>(redaction.tronquee(0).size());
        Message(4);
        break;
    case 5: {
        // With no figure there are no labels, so the answer step follows at once.
        if (etat.numerofigure[s] == 0) {
            etapeediteur = 6;
            editeur();
            return;
        }
        configurer(5);
        const auto l = lignesetiquettes(etat.etiquettesfigure[s]);
        redaction.charger(std::vector<std::string>(l.begin(), l.end()));
        figure(false);
        Message(5);
        break;
    }
    case 6: {
        const int a = etat.etatactivite;
        // The answer line is edited only for activity codes up to 0, 7 or 10; any other code sends
        // the editor back to the statement.
        if (!(a <= 0 || a == 7 || a == 10)) {
            etapeediteur = 1;
            editeur();
            return;
        }
        configurer(6);
        Message(6);
        redaction.charger({etat.reponses[s]});
        // With a negative code, the text up to and including the first '[' is protected and the
        // caret starts after it: "x = [" gives 5.
        if (a < 0) {
            const auto p = redaction.texte[0].find('[');
            if (p != std::string::npos) {
                redaction.protege = static_cast<int>(p) + 1;
                redaction.colonne = redaction.protege;
            }
        }
        break;
    }
    default:
        return;
    }
    // The tail shared by every step: lay out the editor, show the keys and place the caret.
    sansplace = false;
    place();
    fenetre.apercutouches(true);
    placercurseur();
}

int creerexercice::verifi1() {
    const size_t s = static_cast<size_t>(slot());
    // m is kept from 1 to 10 so that the tables stay indexable even while the current operation is
    // 0 at step 1.
    const size_t m = static_cast<size_t>(std::clamp<int>(etat.operationcourante, 1, 10));
    std::string msg;
    int r = 0;
    switch (etapeediteur) {
    case 1: {
        // Index 0 is unused, so the lines are numbered 1 to 7 as in etat.enonce.
        std::array<std::string, 8> l;
        for (int i = 1; i <= 7; ++i) {
            l[static_cast<size_t>(i)] = redaction.tronquee(i - 1);
            // The text goes into etat before it is checked, so rejected text is kept there too.
            etat.enonce[static_cast<size_t>(i)][s] = l[static_cast<size_t>(i)];
        }
        msg = verifierenonce(l);
        break;
    }
    case 2: {
        const std::string d = formedemarche(redaction.texte);
        etat.demarches[m][s] = d;
        // The checks see the next operation's step; after the tenth there is none.
        const std::string suivante = m < 10 ? etat.demarches[m + 1][s] : std::string();
        r = verifierdemarche(static_cast<int>(m), d, suivante, msg);
        // 99 comes back with no message, and maxiretour then goes straight to the figure step.
        if (r == 99) return 99;
        break;
    }
    case 3: {
        etat.operations[m][s] = operationtapee.operation();
        std::string resultat;
        // Only the message is used here; resultat is not read.
        verifieroperation(operationtapee.hautrangee, operationtapee.basrangee, msg, resultat);
        break;
    }
    case 4: {
        const int n = numerotape(redaction.texte[0]);
        etat.numerofigure[s] = static_cast<int16_t>(n);
        // A number counts as a figure only from 1 to 998 and with a non-empty drawing.
        msg = verifierfigure(n, n >= 1 && n <= 998 && !dessins(n).vide());
        break;
    }
    case 5:
        // Labels are not checked, so step 5 never refuses.
        etat.etiquettesfigure[s] = formeetiquettes(redaction.texte);
        break;
    case 6:
        etat.reponses[s] = redaction.tronquee(0);
        msg = verifierreponse(etat.reponses[s]);
        break;
    default:
        break;
    }
    // 0 when the step is accepted, 1 after the message.
    if (msg.empty()) return 0;
    message(msg, etat.titre, iconeattention);
    return 1;
}

void creerexercice::maxiretour() {
    const int r = verifi1();
    if (r == 1) {
        redaction.ligne = redaction.colonne = 0;
        operationtapee.ligne = operationtapee.colonne = 0;
        // At the answer step the caret goes back after the protected part, not to column 0.
        if (etapeediteur == 6 && redaction.protege >= 0) redaction.colonne = redaction.protege;
        placercurseur();
        return;
    }
    const size_t s = static_cast<size_t>(slot());
    switch (etapeediteur) {
    case 1:
        etapeediteur = 2;
        etat.operationcourante = 1;
        ligney = lignerangee1;
        break;
    case 2:
        // 99 from the step check skips typing the operation.
        etapeediteur = r == 99 ? 4 : 3;
        break;
    case 3:
        // After the tenth operation comes the figure; otherwise the next operation, on the second
        // row.
        if (etat.operationcourante >= 10) {
            etapeediteur = 4;
        } else {
            ++etat.operationcourante;
            etapeediteur = 2;
            ligney = lignerangee2;
        }
        break;
    case 4:
        etapeediteur = etat.numerofigure[s] != 0 ? 5 : 6;
        break;
    case 5:
        etapeediteur = 6;
        break;
    default:
        // After the answer the editor goes back to the statement, so Enter keeps going round the
        // steps.
        etapeediteur = 1;
        break;
    }
    editeur();
}

void creerexercice::reculer() {
    const size_t s = static_cast<size_t>(slot());
    auto rester = [this] {
        redaction.ligne = redaction.colonne = 0;
        operationtapee.ligne = operationtapee.colonne = 0;
        placercurseur();
    };
    switch (etapeediteur) {
    case 1:
        // Nothing comes before the statement.
        return;
    case 2: {
        const int r = verifi1();
        // From the first operation the statement is reached only if the step is accepted; from a
        // later one the editor goes back to the previous operation's typing whatever the check
        // says.
        if (etat.operationcourante <= 1) {
            if (r == 1) return rester();
            etapeediteur = 1;
        } else {
            --etat.operationcourante;
            etapeediteur = 3;
            ligney = lignerangee1;
        }
        break;
    }
    case 3: {
        if (verifi1() == 1) return rester();
        const std::string& d = etat.demarches[static_cast<size_t>(etat.operationcourante)][s];
        // A step starting with '/' has no operation to go back to, so the editor goes back to step
        // 1.
        etapeediteur = !d.empty() && d[0] == '/' ? 1 : 2;
        break;
    }
    case 4:
        if (verifi1() == 1) return rester();
        etat.operationcourante = 1;
        ligney = lignerangee1;
        etapeediteur = 2;
        break;
    case 5:
        // Labels never refuse, so the result is not needed.
        verifi1();
        etapeediteur = 4;
        break;
    default:
        if (verifi1() == 1) return rester();
        // Back to the labels when there is a figure, otherwise to its number.
        etapeediteur = etat.numerofigure[s] != 0 ? 5 : 4;
        break;
    }
    editeur();
}

void creerexercice::Form_touche(int c) {
    if (etapeediteur < 1) return;
    // Keys of the bar come with 1000 added.
    if (c > 1000) c -= 1000;
    if (c < 0 || c > 255) return;
    // Any key in range marks the item as modified, even a control code refused below.
    itemmodifie = true;
    Suite suite = Suite::rien;
    const bool operation = etapeediteur == 3;
    if (c == 13) {
        suite = operation ? operationtapee.entree() : redaction.entree(etapeediteur);
    } else if (c == 8) {
        suite = operation ? operationtapee.retourarriere() : redaction.retourarriere(etapeediteur);
    } else if (c < 32 || c == 160 || c == 127) {
        return;
    } else {
        const char k = static_cast<char>(c);
        suite = operation ? operationtapee.caractere(k) : redaction.caractere(etapeediteur, k);
    }
    // Typed keys always redraw what changed.
    suivre(suite, true);
}

void creerexercice::Form_touchebas(int code) {
    if (etapeediteur < 1) return;
    const bool operation = etapeediteur == 3;
    Suite suite = Suite::rien;
    switch (code) {
    case touchedroite:
        suite = operation ? operationtapee.droite() : redaction.droite();
        break;
    case touchegauche:
        suite = operation ? operationtapee.gauche() : redaction.gauche();
        break;
    case touchebas:
        suite = operation ? operationtapee.bas() : redaction.bas();
        // Down in an operation whose lower row is empty and upper row is not draws the fraction
        // bar, 150 units per character of row 0: 3 characters give 450 units; under 30 nothing is
        // drawn.
        if (operation && suite == Suite::redessiner && rangeevide(operationtapee.basrangee) &&
            !rangeevide(operationtapee.hautrangee)) {
            // The fraction bar under the upper row, for the lower row to come.
            const double ech = e();
            const double fin = 150.0 * operationtapee.longueur(0);
            if (fin >= 30)
                fenetre.boitepleine(6970 * ech, (ligney + 210) * ech, (6970 + fin) * ech,
                                    (ligney + 225) * ech, bleufonce);
            placercurseur();
            return;
        }
        break;
    case touchehaut:
        suite = operation ? operationtapee.haut() : redaction.haut();
        // Up in an operation redraws the page, which also clears that bar.
        if (operation && suite == Suite::redessiner) {
            redessiner();
            placercurseur();
            return;
        }
        break;
    case touchesuppr:
        itemmodifie = true;
        suite = operation ? operationtapee.suppression() : redaction.suppression(etapeediteur);
        break;
    default:
        return;
    }
    // Only Delete redraws; the arrows only move the caret.
    suivre(suite, code == touchesuppr);
}

void creerexercice::suivre(Suite suite, bool retracer) {
    switch (suite) {
    case Suite::redessiner:
        if (retracer) {
            redessiner();
            place();
        }
        placercurseur();
        break;
    case Suite::plein:
        place(true);
        placercurseur();
        break;
    case Suite::avancer:
    // Both go through maxiretour, so the step is checked before moving on.
    case Suite::verifier:
        maxiretour();
        break;
    case Suite::reculer:
        reculer();
        break;
    default:
        break;
    }
}
