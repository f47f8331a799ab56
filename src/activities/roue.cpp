/*
 * Runs the wheel, paper-clip and segment items. activiteroue takes action 0 to draw a new item, or
 * the help once etape is not 0. Action 1 rolls the wheel and asks its question, and action 2
 * writes the ratio lessons' closing texts. The item drawn at set-up is held in the namespace's
 * roue, trombones and segment, which the help, the roll and the questions read later, so set-up
 * must run first. The wheel's set-up also leaves two pictures of the wheel in strips Bande1[11]
 * and Bande2[11]. pasroue copies them back along the ruler, and rouler then resizes the strips for
 * the text procedures.
 */
#include "activities/roue.h"

#include "activities/mesurertrace.h"
#include "core/etat.h"
#include "engine/balisage.h"
#include "engine/evaluateur.h"
#include "engine/feuille4.h"
#include "engine/joueur.h"
#include "engine/rendu.h"
#include "engine/verification.h"
#include "platform/image.h"
#include "platform/temps.h"
#include "platform/texte.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <string>

namespace {
constexpr Couleur turquoise = 0xC0C000; // RGB(0, 192, 192), the card
// Every wheel stands on one ruler, whose zero is under its centre: the
// ruler's top edge and zero stay where they are from one wheel to the next
// (the zero is where the largest wheel's centre is when its left edge is at 120).
constexpr int hautregle = 1772, zeroregle = 660;

// The item's wheel (k: diameter in fifteenths of a centimetre), clip or segment.
struct Roue {
    // Drawn by tirerroue at set-up; all the other members except centre are derived from it.
    int k = 0;
    // A diameter of k fifteenths of a centimetre, at 450 units a centimetre, is 30k units, so the
    // radius is 15k: k = 30 gives a 2 cm wheel of radius 450.
    int rayon() const { return 15 * k; }
    int centre() const { return zeroregle; }
    int gauche() const { return zeroregle - rayon(); }
    // The wheel's lowest point stays 16 units above the ruler's top edge, whatever k is.
    int y() const { return hautregle - 16 - rayon(); } // the centre's
    int haut() const { return y() - rayon(); }
    // Side of the square picture saved at set-up: the diameter plus 15, one pixel at scale 1.
    int cote() const { return 2 * rayon() + 15; }
    // Circumference in tenths of a centimetre; pasroue turns it into a distance at 45 units a
    // tenth.
    int dixiemes() const { return circonferencedixiemes(k); }
} roue;
// Drawn at set-up; the help lays trombones.n clips on the card, and the next clip item compares
// its width with this one's.
Trombones trombones;
// Length of the centimetre or millimetre segment, kept for the help.
int segment = 0;

// Picture 0 is strip Bande1[11] and any other i is Bande2[11]; without a screen this returns null
// and each caller skips its copy.
Dessin* image2(int i) {
    Feuille4* ecran = joueur().ecran;
    if (!ecran) return nullptr;
    return i == 0 ? ecran->Bande1[11].get() : ecran->Bande2[11].get();
}

// The disc with a dark outline and its twelve white spokes from debut degrees.
void dessinerroue(Surface& f, int cx, double debut) {
    const double e = echellemesure();
    const int r = roue.rayon();
    // Filling is switched on only for the disc and switched off again, so the spokes and later
    // shapes are not filled.
    f.remplissage(rouge, true);
    const int yroue = roue.y();
    f.cercle(cx * e, yroue * e, r * e, qbcouleur(8));
    f.remplissage(rouge, false);
    for (int n = 0; n < 12; ++n) {
        // Degrees become radians, and y is subtracted because screen y grows downward. With debut
        // 15 the spokes lie at 15, 45, ... 345 degrees.
        const double a = (debut + 30 * n) * std::numbers::pi / 180;
        f.ligne(cx * e, yroue * e, (cx + r * std::cos(a)) * e, (yroue - r * std::sin(a)) * e,
                blanc);
    }
}

// The small mark on the rim, distance from the centre, at a degrees.
void marque(Surface& f, double cx, double cy) {
    // A white disc of radius 45 units (one millimetre) with a red outline, centred on (cx, cy).
    const double e = echellemesure();
    f.remplissage(blanc, true);
    f.cercle(cx * e, cy * e, 45 * e, rouge);
    f.remplissage(blanc, false);
}

void taillepolice(Surface& f, double taille) {
    Police police = f.police();
    // Font sizes are scaled like positions, so a size of 13 keeps its place in the layout at any
    // scale.
    police.taille = taille * echellemesure();
    f.police(police);
}

// Shared end of the clip and segment set-ups: one step worth 20 points, the answer expected as the
// plain decimal count, and etatactivite 7.
void finitemreponse(int reponse) {
    Joueur& j = joueur();
    j.etape = 1;
    etat.etatactivite = 7;
    j.nombreetapes = 1;
    j.reponseattendue = std::to_string(reponse);
    j.pointsitem = j.pointsmax = 20;
}

void miseenplaceroue(Surface& f) {
    Joueur& j = joueur();
    const double e = echellemesure();
    // k is drawn from the last two remembered values and is then remembered in turn for the next
    // item's draw.
    roue.k = tirerroue(valeurretenue(), valeuravantderniere(), hasardmesure);
    retenir(roue.k);
    const int cote = roue.cote();
    for (int i : {0, 1}) {
        Dessin* d = image2(i);
        if (!d) continue;
        // Both strips are one pixel wider than the wheel's square and are filled with the sheet's
        // background.
        d->dimensionner(cote + 15, cote + 15);
        d->couleurfond(j.fondfeuille);
    }
    // Two pictures of the wheel, the spokes 15 degrees apart: the first is
    // kept and wiped off, the second stays on the screen.
    const int x = pixelsmesure(f, roue.gauche()), y = pixelsmesure(f, roue.haut());
    // The square's corner and side in pixels of the surface, for the block copies.
    const int c = pixelsmesure(f, cote);
    // Picture 0 (spokes at 15 degrees) is copied off the screen and then wiped with the
    // background; picture 1 (spokes at 0) stays drawn. Both must be saved before pasroue runs.
    dessinerroue(f, roue.centre(), 15);
    if (Dessin* d = image2(0)) d->copierbloc(0, 0, c, c, f, x, y, Raster::copie);
    f.boitepleine(roue.gauche() * e, roue.haut() * e, (roue.gauche() + cote) * e,
                  (roue.haut() + cote) * e, j.fondfeuille);
    dessinerroue(f, roue.centre(), 0);
    if (Dessin* d = image2(1)) d->copierbloc(0, 0, c, c, f, x, y, Raster::copie);
    // The ruler's top edge is at hautregle, just under the wheel, with its zero under the wheel's
    // centre.
    reglemillimetres(hautregle, zeroregle);
    // Expected answer of the wheel question, which does not set it again; the ratio questions
    // replace it.
    j.reponseattendue = " " + dixiemes(roue.dixiemes());
    f.encre(noir);
    ecrire(f, 120, 50, "Le diamètre de la roue mesure " + diametre(roue.k) + " cm.");
    ecrire(f, 120, f.y / e, "La roue va faire un tour sur elle-même.");
    // The mark sits 105 units inside the rim, straight below the centre. This is where pasroue's
    // angle of -90 degrees puts it for picture 0.
    marque(f, roue.centre(), roue.y() + roue.rayon() - 105);
    // The Continuer shown here comes back as action 1, which rolls the wheel.
    etat.typeactivite = 5;
    montrercontinuer();
}

// One turn along the ruler: twelve pictures, a twelfth of the circumference
// apart (450 twips a centimetre), the spokes and the mark turning.
void rouler(Surface& f) {
    // Twelve pictures 0.15 s apart make the turn last about 1.8 s; picture 12 ends a whole
    // circumference to the right.
    for (int i = 1; i <= 12; ++i) {
        pasroue(f, i);
        pause(0.15);
    }
    // The strips go back to what the text procedures expect of them.
    if (Feuille4* ecran = joueur().ecran) {
        // 4500 x 300 is the size the text procedures expect of both strips.
        for (auto* b : {ecran->Bande1[11].get(), ecran->Bande2[11].get()})
            b->dimensionner(4500, 300);
        preparerbandes(*ecran->Bande1[11], *ecran->Bande2[11]);
    }
}

void questionroue(Surface& f, Problememesure p) {
    Joueur& j = joueur();
    const double e = echellemesure();
    f.encre(noir);
    j.etape = 1;
    // The wheel question is worth 35 points, with the answer in cm within 0.19999 of the
    // circumference set at set-up.
    if (p == Problememesure::roue) {
        j.pointsitem = j.pointsmax = 35;
        j.tolerance = 0.19999f;
        j.unite = "cm";
        etat.etatactivite = 9;
        j.nombreetapes = 1;
        // After progression 19 the question is short; before that, the word circumference is first
        // defined in red.
        if (etat.progression > 19) {
            ecrire(f, 120, 3000, "Combien mesure le contour");
            ecrire(f, 120, f.y / e, " de la roue en centimètres?");
        } else {
            f.encre(rouge);
            ecrire(f, 700, 3000, "Le contour d'un cercle");
            ecrire(f, 700, f.y / e, "s'appelle la CIRCONFÉRENCE.");
            f.encre(noir);
            ecrire(f, 120, 4000, "Quelle est la circonférence de la roue?");
        }
    } else {
        // rapportbref words the division in larger type, while rapportroue explains the ratio over
        // four lines.
        if (p == Problememesure::rapportbref) {
            taillepolice(f, 13);
            ecrire(f, 120, 3000, "Divise la circonférence par la mesure");
            ecrire(f, 120, f.y / e, "du diamètre.");
        } else {
            ecrire(f, 120, 3000, "Calcule le rapport entre la circonférence");
            for (const char* l :
                 {"de la roue et son diamètre.", "", "Pour trouver ce rapport, divise",
                  "la circonférence par le diamètre."})
                ecrire(f, 120, f.y / e, l);
        }
        etat.operationcourante = 1;
        const std::string c = dixiemes(roue.dixiemes()), d = diametre(roue.k);
        j.textesetapes[1] = cp1252("Divise la mesure de la circonférence ( " + c +
                                   " )&par la mesure du diamètre ( " + d + " ).");
        j.nombreetapes = 1;
        j.typecalcul = 3;
        // The evaluator works out the ratio from termes[1], "circumference/diameter", with
        // termes[2] emptied. The result it leaves in chaines[3] becomes the expected answer.
        etat.termes[1] = c + "/" + d;
        etat.termes[2].clear();
        j.operationsetapes[1] = etat.termes[1] + "=";
        int16_t code = 0;
        evaluer(code);
        j.reponseattendue = etat.chaines[3];
        // Step 0 repeats step 1's operation.
        j.operationsetapes[0] = j.operationsetapes[1];
        j.pointsitem = j.pointsmax = 35;
        // A rapportroue answer must be within 0.029 of the quotient, a rapportbref answer within
        // 0.19.
        j.tolerance = p == Problememesure::rapportroue ? 0.029f : 0.19f;
    }
    // Only rapportbref changes the font around presenteritem: 10 while the item is presented, 13
    // afterwards.
    if (p != Problememesure::rapportbref) {
        presenteritem(3);
        return;
    }
    // The pad's heading keeps its size; the rest of the item is written large.
    taillepolice(f, 10);
    presenteritem(3);
    taillepolice(f, 13);
}

// The closing texts of a ratio lesson, in the message zone.
void conclusion(Surface& f, Problememesure p) {
    const double e = echellemesure();
    f.encre(rouge);
    // rapportbref ends with the rough "about 3 times"; the other ratio lesson goes on with pi.
    if (p == Problememesure::rapportbref) {
        ecrire(f, 1200, 4650, "La circonférence d'un cercle égale environ 3 fois son diamètre.");
        return;
    }
    ecrire(f, 1200, 4650, "Le rapport entre la circonférence et le diamètre est toujours le même.");
    const std::string avant = "Ce rapport est environ 3,141 592...  et on le désigne par la lettre";
    ecrire(f, 1200, f.y / e, avant + "    (pi).");
    // Pi in the gap of four blanks, and "pi ~ 3,14" below.
    etat.cibletexte = 99;
    etat.tampon = std::string(1, signepi);
    // The x is 1200 scaled plus the width of the sentence and one blank, so the sign lands one
    // blank into the gap; its y is 4880.
    etat.originex =
        static_cast<int16_t>(std::lround(1200 * e + f.largeurtexte(cp1252(avant + " "))));
    etat.originey = 4880;
    dessinercaracteres();
    Joueur& j = joueur();
    const Couleur encre = j.couleurtexte;
    j.couleurtexte = rouge;
    etat.lignestexte[30] = std::string(1, signepi) + "  ~  3,14";
    etat.lignex = 4300;
    etat.ligneydebut = 5315;
    imptexte(30);
    j.couleurtexte = encre;
}

void trombonesmiseenplace(Surface& f) {
    Joueur& j = joueur();
    const double e = echellemesure();
    // An item after another of this lesson (a count is remembered) says when
    // its clips are not the size the pupil just counted with.
    const int avant = valeurretenue() != 0 ? trombones.largeur : 0;
    trombones = tirertrombones(valeurretenue(), valeuravantderniere(), hasardmesure);
    // The count of clips is remembered for the next item's draw.
    retenir(trombones.n);
    // The warning line is written only when phrasetrombones returns some text.
    if (const std::string t = phrasetrombones(avant, trombones.largeur); !t.empty()) {
        f.encre(rouge);
        ecrire(f, 120, 500, t);
    }
    f.encre(noir);
    ecrire(f, 120, 1000, "Combien de trombones comme", false);
    // The question is written without ending its line, so f.x stands just after "comme". A clip
    // picture follows 75 units later, trombones.largeur wide and 260 high.
    const double xtrombone = f.x / e + 75;
    f.dessinerimage(dessins(1002), xtrombone * e, 1035 * e, trombones.largeur * e, 260 * e);
    // The next line starts one text height below 1000.
    ecrire(f, 120, 1000 + f.hauteurtexte("C") / e, "peut-on placer sur le carton?");
    // The card starts at x 120 and is trombones.carton wide and 400 high; the help draws its clips
    // inside it at y 1665.
    f.boitepleine(120 * e, 1590 * e, (trombones.carton + 120) * e, 1990 * e, turquoise);
    ecrire(f, trombones.carton / 2 - 230, 2000, "carton");
    j.textesetapes[1] = cp1252("Compte le nombre de trombones&placés sur le carton.");
    j.unite = "trombones";
    finitemreponse(trombones.n);
}

void trombonesaide(Surface& f) {
    const double e = echellemesure();
    // The clips touch end to end from x 120, clip i at 120 + largeur (i - 1), so n clips cover n ×
    // largeur of the card.
    for (int i = 1; i <= trombones.n; ++i)
        f.dessinerimage(dessins(1002), (120 + trombones.largeur * (i - 1)) * e, 1665 * e,
                        trombones.largeur * e, 260 * e);
}

// A horizontal segment at y, with a 160-unit tick across each end.
void trait(Surface& f, int x1, int x2, int y) {
    const double e = echellemesure();
    f.ligne(x1 * e, y * e, x2 * e, y * e, rouge);
    f.ligne(x1 * e, (y - 80) * e, x1 * e, (y + 80) * e, rouge);
    f.ligne(x2 * e, (y - 80) * e, x2 * e, (y + 80) * e, rouge);
}

void centimetres(Surface& f) {
    Joueur& j = joueur();
    const double e = echellemesure();
    segment = tirercentimetres(valeurretenue(), valeuravantderniere(), hasardmesure);
    retenir(segment);
    // A ruler of 11 ticks 350 units apart: 0 at x 600, 10 at x 4100.
    f.boitepleine(375 * e, 1000 * e, 4350 * e, 1600 * e, bleufonce);
    f.encre(blanc);
    for (int n = 0; n <= 10; ++n) {
        const int x = 600 + 350 * n;
        // Numbers are shifted left by about half their width: 60 units for one digit, 120 for 10.
        ecrire(f, n > 9 ? x - 120 : x - 60, 1140, std::to_string(n), false);
        f.ligne(x * e, 1000 * e, x * e, 1140 * e, blanc);
    }
    f.encre(noir);
    ecrire(f, 480, 1700, "Sur la règle ci-dessus,");
    for (const char* l : {"la distance entre chaque trait", "est de 1 centimètre.", "", "",
                          "Écris la mesure du segment", "suivant en centimètres."})
        ecrire(f, 480, f.y / e, l);
    // The segment, at 350 units a centimetre, is centred on x 2300 far below the ruler: 4 cm runs
    // from 1600 to 3000.
    trait(f, 2300 - 175 * segment, 2300 + 175 * segment, 3700);
    j.textesetapes[1] =
        cp1252("Le segment est placé&au-dessus de la règle.&Indique sa mesure en centimètres.");
    j.unite = "cm";
    finitemreponse(segment);
}

void millimetres(Surface& f) {
    Joueur& j = joueur();
    const double e = echellemesure();
    segment = tirermillimetres(valeurretenue(), valeuravantderniere(), hasardmesure);
    retenir(segment);
    reglemillimetres(1201, 450);
    // The segment starts at the ruler's zero, 45 units a millimetre, and is drawn at y 1120, just
    // above the ruler's top at 1201. 37 mm ends at x 2115.
    const int x2 = 450 + 45 * segment;
    f.ligne(450 * e, 1120 * e, x2 * e, 1120 * e, rouge);
    f.ligne(450 * e, 1040 * e, 450 * e, 1200 * e, rouge);
    f.ligne(x2 * e, 1040 * e, x2 * e, 1200 * e, rouge);
    // This step text is what the help shows through presenteretape.
    j.textesetapes[1] = cp1252("Chaque centimètre contient 10 mm.&Essaie une autre fois.");
    f.encre(noir);
    ecrire(f, 360, 2000, "Écris, en millimètres, la mesure du");
    ecrire(f, 360, f.y / e, "segment placé au-dessus de la règle.");
    j.unite = "mm";
    finitemreponse(segment);
}

void aide(Surface& f, Problememesure p) {
    Joueur& j = joueur();
    // The wheel's hint answers what the pupil typed (still in the rows).
    if (p == Problememesure::roue)
        j.textesetapes[1] = cp1252(conseilroue(etat.lignestexte[0], j.reponseattendue));
    if (p == Problememesure::trombones) trombonesaide(f);
    // The centimetre help draws the segment again on the ruler itself, from its zero at 600, just
    // above the ruler's top at 1000.
    if (p == Problememesure::centimetres) trait(f, 600, 600 + 350 * segment, 930);
    // phase is reset only for the wheel and ratio problems.
    if (p != Problememesure::trombones && p != Problememesure::centimetres &&
        p != Problememesure::millimetres)
        j.phase = 0;
    presenteretape();
    j.etape = 99;
}
} // namespace

void pasroue(Surface& f, int i) {
    Joueur& j = joueur();
    const double e = echellemesure();
    const int r = roue.rayon(), cote = roue.cote();
    // Each picture moves the wheel a twelfth of the circumference, at 45 units per tenth of a
    // centimetre. 94 tenths give 4230 units a turn, 352.5 a picture.
    const double gauche = roue.gauche() + roue.dixiemes() * 45.0 * i / 12;
    // From one pixel above the wheel's top, where its outline reaches.
    f.boitepleine(0, (roue.haut() - 15) * e, 4500 * e, (roue.haut() + cote - 15) * e,
                  j.fondfeuille);
    // Even pictures use picture 1 (spokes at 0) and odd ones picture 0 (spokes at 15). Twelve
    // spokes look the same every 30 degrees, so alternating the two makes the spokes seem to turn.
    if (Dessin* d = image2(i % 2 == 0 ? 1 : 0)) {
        const int c = pixelsmesure(f, cote);
        f.copierbloc(pixelsmesure(f, gauche), pixelsmesure(f, roue.haut()), c, c, *d, 0, 0,
                     Raster::copie);
    }
    // The mark's angle is i × 30 degrees, plus 15 for odd i, minus 90 so that i = 0 would be
    // straight below; i = 3 gives 15 degrees.
    const double a = ((i % 2 ? i * 30 + 15 : i * 30) - 90) * std::numbers::pi / 180;
    const double distance = r - 105;
    // From the centre gauche + r, x subtracts the cosine and y the sine, keeping the mark 105
    // units inside the rim as at set-up.
    marque(f, gauche + r - distance * std::cos(a), roue.y() - distance * std::sin(a));
}

bool problemeroue(Problememesure p) {
    // Every enumerator declared from roue to millimetres counts as one of these problems.
    return p >= Problememesure::roue && p <= Problememesure::millimetres;
}

void reglemillimetres(int y, int x0) {
    Surface* f = joueur().feuille;
    // Without an open sheet nothing is drawn.
    if (!f) return;
    const double e = echellemesure();
    const std::vector<Graduation> traits = graduations(x0, 4275);
    // The bar reaches 225 units before the zero and past the last tick, and is 500 units high from
    // y.
    f->boitepleine((x0 - 225) * e, y * e, (traits.back().x + 225) * e, (y + 500) * e, bleufonce);
    f->encre(blanc);
    for (const Graduation& g : traits) {
        f->ligne(g.x * e, y * e, g.x * e, (y + g.longueur) * e, blanc);
        // Ticks with a negative centimetre value get no number.
        if (g.centimetres < 0) continue;
        // The number centred under its tick.
        const std::string n = std::to_string(g.centimetres);
        f->x = g.x * e - f->largeurtexte(n) / 2;
        // The numbers stand 170 units below the bar's top edge.
        f->y = (y + 170) * e;
        f->imprimer(n);
    }
    f->encre(noir);
}

void activiteroue(int16_t action, Problememesure p) {
    Joueur& j = joueur();
    Surface* f = j.feuille;
    if (!f || !problemeroue(p)) return;
    // Both ratio lessons roll the wheel and get the closing texts.
    const bool rapport = p == Problememesure::rapportroue || p == Problememesure::rapportbref;
    switch (action) {
    case 0:
        // The set-up runs only while etape is 0; a later action 0 is the help.
        if (j.etape != 0) {
            aide(*f, p);
            return;
        }
        if (p == Problememesure::trombones)
            trombonesmiseenplace(*f);
        else if (p == Problememesure::centimetres)
            centimetres(*f);
        else if (p == Problememesure::millimetres)
            millimetres(*f);
        else
            miseenplaceroue(*f);
        return;
    case 1:
        // Clip and segment items have nothing to roll.
        if (p != Problememesure::roue && !rapport) return;
        rouler(*f);
        questionroue(*f, p);
        return;
    case 2:
        // Only ratio lessons have closing texts; the other problems ignore action 2.
        if (rapport) conclusion(*f, p);
        return;
    default:
        return;
    }
}
