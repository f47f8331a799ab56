// Stand-ins for the text problems, the help window and the answer check until
// they arrive: an item shows its statement, figure, worth and answer line, and
// answers are not checked yet.
#include "core/etat.h"
#include "engine/balisage.h"
#include "engine/joueur.h"
#include "engine/lecons.h"
#include "engine/rendu.h"
#include "engine/verification.h"
#include "platform/texte.h"

#include <algorithm>
#include <cmath>

// With etape nonzero, the item is already shown and this call presents its current step, then
// moves etape on, never past 99. When the next step's text is empty, etape becomes 99, meaning no
// step is left. For example, etape 2 with textesetapes[3] empty ends at 99. The etape < 11 test
// keeps the index inside steps 1 to 10.
void probleme() {
    Joueur& j = joueur();
    if (j.etape != 0) {
        presenteretape();
        j.etape = static_cast<int16_t>(std::min(j.etape + 1, 99));
        if (j.etape < 11 && j.textesetapes[static_cast<size_t>(j.etape)].empty()) j.etape = 99;
        return;
    }
    // A new item: the item number goes 1, 2, 3, 4, then back to 1. Any value outside 1 to 3
    // restarts at 1, so 4 gives 1 and 2 gives 3.
    j.etape = 1;
    etat.operationcourante = 1;
    etat.itemcourant = static_cast<int16_t>(
        etat.itemcourant >= 1 && etat.itemcourant < 4 ? etat.itemcourant + 1 : 1);
    const size_t item = static_cast<size_t>(etat.itemcourant);
    const LigneReponse r = lirereponse(etat.reponses[item]);
    // Only a coded answer line sets the activity state; an uncoded one leaves it at 0.
    etat.etatactivite = r.codee ? r.code : 0;
    auto vide = [&](int k) {
        return sansblancs(etat.enonce[static_cast<size_t>(k)][item]).empty();
    };
    int rangee = 2, yfigure = 2520;
    bool entete = !r.codee;
    if (vide(7)) yfigure = 2250;
    if (vide(6) && vide(7)) rangee = 3;
    if (rangee == 3 && vide(5)) rangee = 4, yfigure = 2310;
    if (rangee == 4 && vide(4)) yfigure = 2160;
    if (rangee == 4 && vide(4) && vide(3)) entete = false;
    Surface* f = j.feuille;
    const double e = etat.echelle > 0 ? etat.echelle : 1.0;
    if (entete && f) {
        f->encre(bleufonce);
        f->x = 120 * e;
        // The header goes one row above the statement: (rangee-1)*270+50, scaled, because surface
        // drawing is in twips at the current scale.
        f->y = ((rangee - 1) * 270 + 50) * e;
        f->imprimer(cp1252("Résous le problème."));
    }
    // The underline state is closed and the colour set back to black before the statement. It is
    // closed again after it, so the figure starts with none open.
    j.soulignementouvert = false;
    j.couleurtexte = noir;
    etat.cibletexte = 99;
    for (int k = 1; k <= 7; ++k) {
        if (vide(k)) continue;
        etat.lignestexte[1] = droitesansblancs(etat.enonce[static_cast<size_t>(k)][item]);
        etat.lignex = 120;
        etat.ligneydebut = static_cast<int16_t>(rangee * 270 + 50 + (k - 1) * 270);
        imptexte(1);
    }
    j.soulignementouvert = false;
    etat.ligney = static_cast<int16_t>(yfigure);
    dessinerfigure();
    j.typecalcul = 1;
    // typecalcul keeps the highest kind found among the item's operations. It is 1 by default, 2
    // for a '/', 3 for a '&', and 4 for any of the square, cube, root or pi signs. For example,
    // "3/4" and "2&1/2" give 3.
    for (int k = 1; k <= 10; ++k) {
        const std::string& o = etat.operations[static_cast<size_t>(k)][item];
        if (o.empty()) continue;
        if (o.find('/') != std::string::npos) j.typecalcul = std::max<int16_t>(j.typecalcul, 2);
        if (o.find('&') != std::string::npos) j.typecalcul = std::max<int16_t>(j.typecalcul, 3);
        if (o.find_first_of(std::string{signecarre, signecube, signeracine, signepi}) !=
            std::string::npos)
            j.typecalcul = 4;
    }
    // The worth comes only from a coded answer line. The expected prefix, number and unit are
    // taken when the line is uncoded or its code is negative. Codes 7 and 10 keep only the unit.
    if (r.codee) j.pointsitem = r.points;
    if (!r.codee || r.code < 0) {
        j.prefixe = r.prefixe;
        j.reponseattendue = r.nombre;
        j.unite = r.unite;
    } else if (r.code == 7 || r.code == 10) {
        j.unite = r.unite;
    }
    if (etat.etatactivite == 3) j.modesaisie = -4;
    j.nombreetapes = 0;
    for (int k = 1; k <= 10; ++k) {
        j.textesetapes[static_cast<size_t>(k)] =
            sansblancs(etat.demarches[static_cast<size_t>(k)][item]);
        j.operationsetapes[static_cast<size_t>(k)] = etat.operations[static_cast<size_t>(k)][item];
    }
    // nombreetapes is the step just before the first empty text from step 2 on. For example, texts
    // 1 to 3 filled and 4 empty give 3. It stays 0 when steps 2 to 10 are all filled. Step 1's
    // text is never tested.
    for (int k = 2; k <= 10 && !j.nombreetapes; ++k)
        if (j.textesetapes[static_cast<size_t>(k)].empty())
            j.nombreetapes = static_cast<int16_t>(k - 1);
}

void presenteretape() {}

void verifier(int16_t) {}

void fermeraide() {}

// A loss is held to at most 25 and never more than the progression. For example, -30 with
// progression 10 becomes -25, then -10.
void pastille() {
    Joueur& j = joueur();
    if (j.pointsitem < -25) j.pointsitem = -25;
    if (j.pointsitem < 0 && -j.pointsitem > etat.progression)
        j.pointsitem = static_cast<int16_t>(-etat.progression);
    Surface* f = j.feuille;
    if (!f) return;
    const double e = etat.echelle > 0 ? etat.echelle : 1.0;
    f->boitepleine(100 * e, 4740 * e, 910 * e, 5440 * e, rouge);
    f->remplissage(j.fondfeuille, true);
    // Discs of the sheet's background at the four corners notch the red box. The fill is then set
    // back to red and not solid, so later circles draw only their outline.
    for (auto [x, y] : {std::pair{100, 4740}, {910, 4740}, {100, 5440}, {910, 5440}})
        f->cercle(x * e, y * e, 110 * e, j.fondfeuille);
    f->remplissage(rouge, false);
    f->encre(blanc);
    const std::string n = str(static_cast<long>(j.pointsitem));
    // Singular for 1 or less, including 0 and losses; plural above 1.
    const std::string d = j.pointsitem > 1 ? cp1252("degrés") : cp1252("degré");
    // Each line is centred on x 505, the middle of the badge's 100 to 910 span.
    f->x = 505 * e - f->largeurtexte(n) / 2;
    f->y = 4800 * e;
    f->imprimer(n);
    f->x = 505 * e - f->largeurtexte(d) / 2;
    f->y = 5050 * e;
    f->imprimer(d);
}
