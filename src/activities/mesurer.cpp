// Guided measurement items: the situation drawn from random sizes, the
// question written, and the step texts, operations, expected answer and unit
// prepared for the player's calculation pad and answer line; later dispatches
// give the guidance. Roads, pools and gardens here; the wheel, paper clips and
// rulers in roue.cpp.
#include "activities/mesurer.h"

#include "activities/mesurerlogique.h"
#include "activities/mesurertrace.h"
#include "activities/roue.h"
#include "core/etat.h"
#include "engine/balisage.h"
#include "engine/feuille4.h"
#include "engine/joueur.h"
#include "engine/rendu.h"
#include "engine/saisie.h"
#include "engine/verification.h"
#include "platform/hasard.h"
#include "platform/image.h"
#include "platform/temps.h"
#include "platform/texte.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <string>
#include <vector>

namespace {
// As the RGB triples beside them show, the low byte holds red.
constexpr Couleur brique = 0x404080;    // RGB(128, 64, 64), the pool's border
constexpr Couleur vertclair = 0x80FF80; // RGB(128, 255, 128)
constexpr Couleur vertfonce = 0x008000; // RGB(0, 128, 0)
constexpr Couleur terre = 0x3C6996;     // RGB(150, 105, 60), the garden's soil

// The item's garden and its two labels, for the slides of later dispatches.
struct EtiquettesJardin {
    Jardin jardin;
    std::string gauche, haut; // "7 m", "? m"
    // x of the left label, 500 left of premierecolonne(g), design units.
    int xgauche = 0;
} etiquettes;

// The side text of a square pool, shown under its guidance.
std::string divisioncarre;

std::string nombre(int n) {
    return str(static_cast<long>(n));
}

void maison(Surface& f, int x, int y) {
    const double e = echellemesure();
    // Coordinates are design units, scaled by echellemesure to the surface; a house is 500 square.
    f.dessinerimage(dessins(1003), x * e, y * e, 500 * e, 500 * e);
}

void routes(Surface& f) {
    Joueur& j = joueur();
    const double e = echellemesure();
    j.etape = 1;
    f.encre(noir);
    ecrire(f, 120, 300, "Trouve la distance entre les deux maisons.");
    // The second house is placed from the road's end, 270 left and 600 above.
    maison(f, 930, 600);
    const Routes r = tirerroutes(hasardmesure);
    for (const Route& route : r.routes) {
        f.boitepleine(route.x1 * e, route.y1 * e, route.x2 * e, route.y2 * e, noir);
        ecrire(f, route.xetiquette, route.yetiquette, std::to_string(route.km) + " km", false);
    }
    maison(f, r.xfin - 270, r.yfin - 600);
    const std::string somme = sommeroutes(r);
    // The same sum serves as the pad's operation for steps 0 and 1 and as the item's stored
    // operation.
    j.operationsetapes[0] = somme;
    j.operationsetapes[1] = somme;
    etat.operations[1][itemmesure()] = somme;
    j.reponseattendue = nombre(r.total);
    j.unite = "km";
    j.typecalcul = 1;
}

// A beach ball: a disc with a curved line across it, the arc of an ellipse
// 0.4 as high centred 20 higher, from 3.2 radians round to 0 (its lower part).
void ballon(Surface& f, int x, int y, Couleur c) {
    const double e = echellemesure();
    // Fill is on only for the disc and off again before the arc's chords.
    f.remplissage(c, true);
    f.cercle(x * e, y * e, 150 * e, noir);
    f.remplissage(c, false);
    const double debut = 3.2, fin = 2 * std::numbers::pi;
    constexpr int n = 24;
    double px = x + 150 * std::cos(debut), py = y - 20 - 60 * std::sin(debut);
    // 24 chords approximate the arc, each from the previous point to the next.
    for (int i = 1; i <= n; ++i) {
        const double t = debut + (fin - debut) * i / n;
        const double qx = x + 150 * std::cos(t), qy = y - 20 - 60 * std::sin(t);
        f.ligne(px * e, py * e, qx * e, qy * e, noir);
        px = qx;
        py = qy;
    }
}

// The side labels of a pool: text and top-left corner (design units).
struct EtiquettePiscine {
    std::string texte;
    int x, y;
};
std::vector<EtiquettePiscine> etiquettespiscine(const Piscine& p) {
    const std::string l = std::to_string(p.l) + " m", w = std::to_string(p.w) + " m";
    // Length labels on the left and right sides at y 2400; width labels centred at 2175, 256 above
    // the pool's top and just below its bottom.
    return {{l, p.gauche - 420, 2400},
            {l, p.gauche + p.largeur + 50, 2400},
            {w, 2175, p.haut - 256},
            {w, 2175, p.haut + p.hauteur}};
}

// The ball rolls clockwise round the pool, over the saved background; the
// labels it passes stay written over it, so that no side loses its measure.
void ballonroule(Surface& f, const Piscine& p) {
    const double e = echellemesure();
    // The background is saved before any ball is drawn, so restoring the last ball's 330-square
    // box wipes it.
    Sprite fond(f, 0, 600, 4800, 4200);
    f.encre(noir);
    ecrire(f, 120, 50, "Un ballon roule autour d'une piscine.");
    pause(1.5);
    // f.y divided by the scale returns the surface's position to design units for the next line.
    ecrire(f, 120, f.y / e, "Combien ce ballon parcourt-il de mètres?");
    const std::vector<std::array<int, 2>> chemin = cheminballon(p);
    for (size_t i = 0; i < chemin.size(); ++i) {
        if (i > 0) fond.restaurer(chemin[i - 1][0], chemin[i - 1][1], 330, 330);
        // The two images alternate from frame to frame.
        imageballon(f, chemin[i][0], chemin[i][1], i % 2 == 0 ? 1005 : 1006);
        f.encre(noir);
        // Only labels whose 450 x 250 box overlaps the ball's 330 box are rewritten, since the
        // restore just wiped them.
        for (const EtiquettePiscine& t : etiquettespiscine(p))
            if (t.x < chemin[i][0] + 330 && chemin[i][0] < t.x + 450 && t.y < chemin[i][1] + 330 &&
                chemin[i][1] < t.y + 250)
                ecrire(f, t.x, t.y, t.texte, false);
        pause(0.04);
    }
}

void piscine(Surface& f, Problememesure probleme) {
    Joueur& j = joueur();
    const double e = echellemesure();
    const bool carree = probleme == Problememesure::piscinecarree;
    // The retained value feeds the draw, and retenir keeps this pool's length for the next one.
    const Piscine p = tirerpiscine(carree, valeurretenue(), hasardmesure);
    retenir(p.l);
    f.boitepleine(p.gauche * e, p.haut * e, (p.gauche + p.largeur - 15) * e,
                  (p.haut + p.hauteur - 30) * e, brique);
    f.boitepleine((p.gauche + 150) * e, (p.haut + 150) * e, (p.gauche + p.largeur - 150) * e,
                  (p.haut + p.hauteur - 150) * e, bleufonce);
    f.dessinerimage(dessins(1004), (p.gauche + 150) * e, (p.haut + 150) * e, (p.largeur - 300) * e,
                    (p.hauteur - 300) * e);
    // A square pool shows no side and has no sum, since its side is the unknown.
    if (!carree) {
        f.encre(noir);
        for (const EtiquettePiscine& t : etiquettespiscine(p))
            ecrire(f, t.x, t.y, t.texte, false);
        j.operationsetapes[0] = j.operationsetapes[1] = sommecotes(p.w, p.l);
    }
    // Example: width 8 and length 12 give 40.
    const int perimetre = 2 * (p.w + p.l);
    j.reponseattendue = nombre(perimetre);
    j.unite = cp1252("mètres");
    j.etape = 1;
    j.typecalcul = 1;
    const auto b = tirerballons(hasardmesure);
    ballon(f, b[0][0], b[0][1], vertclair);
    ballon(f, b[1][0], b[1][1], jaune);

    switch (probleme) {
    case Problememesure::perimetrepiscine:
        f.encre(rouge);
        ecrire(f, 1200, 4650, "Quand tu mesures le tour de la piscine, tu trouves son périmètre.");
        ecrire(f, 1200, f.y / e, "Calculer le périmètre d'une figure, c'est mesurer son contour.");
        f.encre(noir);
        etat.typeactivite = 4;
        montrercontinuer();
        break;
    case Problememesure::piscinecarree:
        f.encre(noir);
        ecrire(f, 120, 50, "La piscine est carrée");
        ecrire(f, 120, f.y / e,
               "et son périmètre mesure" + utf8(j.reponseattendue) + " " + utf8(j.unite) + ".");
        ecrire(f, 120, f.y / e, "Trouve la mesure d'un côté de la piscine.");
        // Integer division: a perimeter of 40 gives a side of 10.
        j.reponseattendue = nombre(perimetre / 4);
        divisioncarre = nombre(perimetre) + " " + signedivise + " 4 =";
        j.textesetapes[1] = divisioncarre;
        // The pad works with "/", while the text shows the division sign.
        j.operationsetapes[0] = j.operationsetapes[1] = nombre(perimetre) + " / 4 =";
        j.typecalcul = 2;
        break;
    case Problememesure::tourpiscine:
        ballonroule(f, p);
        break;
    default:
        break;
    }
}

void fleur(Surface& f, int x, int y) {
    const double e = echellemesure();
    f.remplissage(vertfonce, true);
    f.cercle(x * e, y * e, 90 * e, vertfonce);
    f.remplissage(rouge, true);
    for (const auto& d : {std::array<int, 2>{-60, 0}, {60, 0}, {0, -45}, {0, 45}})
        f.cercle((x + d[0]) * e, (y + d[1]) * e, 30 * e, rouge);
    f.remplissage(rouge, false);
}

void jardin(Surface& f, Problememesure probleme) {
    Joueur& j = joueur();
    const double e = echellemesure();
    j.typecalcul = 1;
    const Jardin g = tirerjardin(probleme, valeurretenue(), hasardmesure);
    retenir(g.l);
    j.etape = 1;
    // Brown soil edged in black: a garden, where a black rectangle read as a hole.
    f.boitepleine(g.gauche * e, g.haut * e, g.droite * e, g.bas * e, terre);
    f.boite(g.gauche * e, g.haut * e, g.droite * e, g.bas * e, noir);
    for (const auto& p : fleurs(g))
        fleur(f, p[0], p[1]);
    // donne: the perimeter is given and a width or length is asked.
    const bool donne =
        probleme == Problememesure::largeurjardin || probleme == Problememesure::longueurjardin;
    const int w = g.wcalcul, l = g.lcalcul;
    if (donne) etat.operationcourante = 1;

    etiquettes.jardin = g;
    etiquettes.xgauche = premierecolonne(g) - 500;
    etiquettes.gauche =
        probleme == Problememesure::largeurjardin ? "? m" : std::to_string(l) + " m";
    etiquettes.haut = probleme == Problememesure::longueurjardin ? "? m" : std::to_string(w) + " m";
    f.encre(rouge);
    // A square garden shows its top label alone.
    if (probleme != Problememesure::jardincarre)
        ecrire(f, etiquettes.xgauche, 2400, etiquettes.gauche, false);
    ecrire(f, 2100, g.haut - 256, etiquettes.haut, false);

    j.operationsetapes[0] = j.operationsetapes[1] = sommecotes(w, l);
    const int perimetre = 2 * (w + l);
    j.reponseattendue = nombre(perimetre);
    j.unite = cp1252("mètres");

    f.encre(noir);
    ecrire(f, 120, 50,
           std::string("Un jardin a la forme d'un ") +
               (probleme == Problememesure::jardincarre ? "carré." : "rectangle."));
    if (!donne) {
        ecrire(f, 120, f.y / e, "Calcule son périmètre.");
        return;
    }
    ecrire(f, 120, f.y / e, "Son périmètre est de" + nombre(perimetre) + " mètres.");
    ecrire(f, 120, f.y / e,
           std::string("Trouve la mesure de sa ") +
               (probleme == Problememesure::largeurjardin ? "largeur." : "longueur."));
    // These three steps replace the answer and overwrite operation 1; operation 0 keeps the sum.
    const EtapesJardin s = etapesjardin(probleme, g);
    j.reponseattendue = nombre(s.reponse);
    for (size_t k = 0; k < 3; ++k) {
        j.textesetapes[k + 1] = cp1252(s.textes[k]);
        j.operationsetapes[k + 1] = s.operations[k];
    }
    j.nombreetapes = 3;
}

// The left label's copy slides across to the right side; the top label's
// copy slides down below the garden.
void glissergauche() {
    const Jardin& g = etiquettes.jardin;
    // The copy ends 90 right of the garden, at the left label's height.
    glisseretiquette(etiquettes.gauche, etiquettes.xgauche, 2400, g.droite + 90, 2400, 120, 0.08);
}
void glisserhaut() {
    const Jardin& g = etiquettes.jardin;
    glisseretiquette(etiquettes.haut, 2100, g.haut - 256, 2100, g.bas + 64, 120, 0.08);
}

// The item's answer is known (found or shown): the "? m" of the unknown side
// and of its copy give way to the side's measure.
void revelerjardin(Problememesure probleme) {
    Joueur& j = joueur();
    Surface* f = j.feuille;
    const bool largeur = probleme == Problememesure::largeurjardin;
    // Only width and length items reveal; once the label no longer reads "? m", later calls do
    // nothing.
    if (!f || (!largeur && probleme != Problememesure::longueurjardin)) return;
    const Jardin& g = etiquettes.jardin;
    const std::string inconnue = largeur ? etiquettes.gauche : etiquettes.haut;
    if (inconnue != "? m") return;
    const std::string mesure = sansblancs(j.reponseattendue) + " m";
    // The label, and its copy once it slid (at the third dispatch): the copy
    // is wiped over the whole sprite it slid in.
    struct Place {
        int x, y;
        bool copie;
    };
    std::vector<Place> places;
    if (largeur) {
        etiquettes.gauche = mesure;
        places = {{etiquettes.xgauche, 2400, false}};
        // The unknown side's copy exists only from step 3, the dispatch that slides it.
        if (j.etape >= 3) places.push_back({g.droite + 90, 2400, true});
    } else {
        etiquettes.haut = mesure;
        places = {{2100, g.haut - 256, false}};
        if (j.etape >= 3) places.push_back({2100, g.bas + 64, true});
    }
    const double e = echellemesure();
    // The cleared box takes the wider of the two texts, so neither leaves a trace.
    const double l = std::max(f->largeurtexte(cp1252(inconnue)), f->largeurtexte(cp1252(mesure)));
    const double h = f->hauteurtexte(cp1252(inconnue));
    f->encre(rouge);
    for (const Place& p : places) {
        f->boitepleine(p.x * e, p.y * e,
                       p.copie ? (p.x + largeursprite(inconnue)) * e : p.x * e + l,
                       p.copie ? (p.y + 300) * e : p.y * e + h, j.fondfeuille);
        ecrire(*f, p.x, p.y, mesure, false);
    }
    f->encre(noir);
}

void suitejardin(Problememesure probleme) {
    Joueur& j = joueur();
    const bool largeur = probleme == Problememesure::largeurjardin;
    presenteretape();
    // First dispatch: the known side's copy slides; second: the unknown's; third: the guidance
    // ends at 99.
    if (j.etape < 2) {
        j.etape = 2;
        largeur ? glisserhaut() : glissergauche();
    } else if (j.etape == 2) {
        j.etape = 3;
        largeur ? glissergauche() : glisserhaut();
    } else {
        j.etape = 99;
    }
}

// The guidance common to roads, pools and the two gardens of given shape.
void guider(Problememesure probleme) {
    Joueur& j = joueur();
    switch (probleme) {
    case Problememesure::routes:
        j.textesetapes[1] = cp1252("Additionne la longueur des cinq routes.");
        break;
    case Problememesure::piscinecarree:
        // The division stays under the reminder, with its sign.
        j.textesetapes[1] = cp1252("Les quatre côtés d'un carré sont congrus.&") + divisioncarre;
        break;
    default:
        j.textesetapes[1] = cp1252("Additionne la mesure des quatre côtés.");
        break;
    }
    const bool jardin =
        probleme == Problememesure::jardin || probleme == Problememesure::jardincarre;
    // In a perimeter garden, step 2 repeats step 1's text and operation.
    if (jardin && j.etape == 2) {
        j.textesetapes[2] = j.textesetapes[1];
        j.operationsetapes[2] = j.operationsetapes[1];
    }
    j.phase = 0;
    presenteretape();
    // 99 marks the guidance as over; later dispatches with action 0 come back here through suite.
    j.etape = 99;
    etat.operationcourante = 1;
}

void suite(Problememesure probleme) {
    Joueur& j = joueur();
    switch (probleme) {
    case Problememesure::largeurjardin:
    case Problememesure::longueurjardin:
        suitejardin(probleme);
        return;
    case Problememesure::jardin:
    case Problememesure::jardincarre:
        if (j.etape <= 1) {
            const Jardin& g = etiquettes.jardin;
            // Only the top label shows on a square garden, so its copy first slides to the left
            // label's place.
            if (probleme == Problememesure::jardincarre)
                glisseretiquette(etiquettes.haut, 2100, g.haut - 256, etiquettes.xgauche, 2400, 60,
                                 0.015);
            glissergauche();
            glisserhaut();
            // The item moves to step 2 and its messages are cleared, so the next dispatch goes to
            // guider.
            boutons(false, false, true);
            j.etape = 2;
            effacermessages();
            return;
        }
        guider(probleme);
        return;
    default:
        guider(probleme);
        return;
    }
}
} // namespace

void activitemesurer(int16_t action) {
    Joueur& j = joueur();
    Surface* f = j.feuille;
    if (!f) return;
    const Problememesure p = problememesure(j.codelecon);
    // Wheel, clip and ruler items are handed over whole, every action included.
    if (problemeroue(p)) {
        activiteroue(action, p);
        return;
    }
    if (action == 3) {
        revelerjardin(p);
        return;
    }
    // Action 3 reveals a garden's unknown side; action 0 draws the item at step 0 and moves the
    // guidance on afterwards; other actions do nothing.
    if (action != 0) return;
    if (j.etape != 0) {
        suite(p);
        return;
    }
    switch (p) {
    case Problememesure::routes:
        routes(*f);
        break;
    case Problememesure::tourpiscine:
    case Problememesure::perimetrepiscine:
    case Problememesure::piscinecarree:
        piscine(*f, p);
        break;
    default:
        jardin(*f, p);
        break;
    }
}
