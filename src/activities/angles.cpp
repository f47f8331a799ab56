// Angles and the protractor: the introduction, the measuring and letter
// exercises on the player's answer line, the drawing exercise with its own
// keys and check, and the corrections that lay the protractor on the angle.
#include "activities/angles.h"

#include "activities/angleslogique.h"
#include "core/etat.h"
#include "engine/feuille4.h"
#include "engine/joueur.h"
#include "engine/rendu.h"
#include "engine/saisie.h"
#include "engine/verification.h"
#include "platform/hasard.h"
#include "platform/image.h"
#include "platform/texte.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <string>

namespace {
double ech() {
    return etat.echelle > 0 ? etat.echelle : 1.0;
}

// Where the angles are drawn. An angle shown on a protractor has its vertex on
// the protractor's centre.
constexpr int xrapporteurgauche = 300, yrapporteurbas = 2340; // measured below the angle
constexpr int xrapporteurdroite = 5175;                       // the drawing exercise's
constexpr int xsommetmesure = xrapporteurgauche + centrerapporteur, ysommetmesure = 2070;
constexpr int xsommetrapporteur = xrapporteurdroite + centrerapporteur,
              ysommetrapporteur = yrapporteurbas + centrerapporteur;
constexpr int xsommettrace = 7245, ysommettrace = 1860; // the pupil's own angle
constexpr int longueurrayon = 1800;

double hasard() {
    return aleatoire();
}

// A line of text at (x, y) in the ink; with finligne the pen goes to the next line.
void ecrire(Surface& f, int x, double y, const std::string& texte, bool finligne = true) {
    const double e = ech();
    f.x = x * e;
    f.y = y * e;
    f.imprimer(cp1252(texte), finligne);
}
// The pen's y in design units.
double ydessin(const Surface& f) {
    return f.y / ech();
}

std::string nombre(int n) {
    return (n < 0 ? "" : " ") + std::to_string(n);
}

// Copies the protractor drawn with its top-left corner at (x, y) (with a
// margin of 15 all round: 4135 x 2230) so that its centre falls exactly on
// the pixel of (sx, sy), at every scale.
void copierrapporteur(Surface& f, int x, int y, int sx, int sy) {
    const double e = ech(), t = f.twips();
    auto px = [&](double d) { return static_cast<int>(std::lround(d * e / t)); };
    const int xs = px(x - 15), ys = px(y - 15);
    const int dx = px(sx) - px(x + centrerapporteur), dy = px(sy) - px(y + centrerapporteur);
    f.copierbloc(xs + dx, ys + dy, px(4135), px(2230), f, xs, ys, Raster::copie);
}

void montrercontinuer() {
    if (Feuille4* f = joueur().ecran) f->Commande1.visible(true);
}

// The pupil's angle, alone in its corner of the screen.
void redessinertrace() {
    Joueur& j = joueur();
    if (!j.feuille) return;
    const double e = ech();
    j.feuille->boitepleine(5300 * e, 0, 9200 * e, 2200 * e, j.fondfeuille);
    affangle(rouge, j.angletrace, xsommettrace, ysommettrace, rouge);
    if (!j.rapporteurmontre) return;
    // On the protractor the pupil's angle reads on the graduation, in dark
    // blue under the red target once a mistake has shown it.
    j.feuille->boitepleine(5160 * e, 2320 * e, 9300 * e, 4590 * e, j.fondfeuille);
    rapporteur(xrapporteurdroite, yrapporteurbas);
    affangle(bleufonce, j.angletrace, xsommetrapporteur, ysommetrapporteur, bleufonce);
    if (j.ciblemontree) affangle(rouge, j.angle, xsommetrapporteur, ysommetrapporteur, rouge);
}

// The measuring exercise's figure zone, left of the thermometer: the
// protractor where the pupil has put it, and the angle drawn over it.
void redessinermesure(Surface& f) {
    Joueur& j = joueur();
    const double e = ech();
    f.boitepleine(0, 0, 4650 * e, 4590 * e, j.fondfeuille);
    rapporteur(j.xrapporteur, j.yrapporteur);
    affangle(rouge, j.angle, xsommetmesure, ysommetmesure, rouge);
}

void deplacerrapporteur(Surface& f, Placerapporteur p) {
    Joueur& j = joueur();
    if (p.x == j.xrapporteur && p.y == j.yrapporteur) return;
    j.xrapporteur = static_cast<int16_t>(p.x);
    j.yrapporteur = static_cast<int16_t>(p.y);
    redessinermesure(f);
}

void nouvellecible(const Regleangle& r) {
    Joueur& j = joueur();
    const int a = tirerangle(r, j.angle, j.angleprecedent, hasard);
    j.angleprecedent = j.angle;
    j.angle = static_cast<int16_t>(a);
}

void mesure(Surface& f, const Regleangle& r) {
    Joueur& j = joueur();
    j.etape = 1;
    const bool lettre = r.exercice == Exerciceangle::lettre;
    nouvellecible(r);
    f.encre(noir);
    if (lettre)
        ecrire(f, 120, 2550, "Indique la mesure de l'angle en degrés.");
    else
        ecrire(f, 5100, 1600, "Indique la mesure de l'angle en degrés.");
    affangle(rouge, j.angle, xsommetmesure, ysommetmesure, rouge);
    if (!lettre) {
        j.reponseattendue = std::to_string(j.angle);
        // The protractor waits below the angle; the pupil brings it up.
        j.rapporteurmobile = true;
        j.rapporteurtenu = false;
        j.xrapporteur = xrapporteurgauche;
        j.yrapporteur = yrapporteurbas;
        rapporteur(xrapporteurgauche, yrapporteurbas);
        f.encre(bleufonce);
        ecrire(f, 5100, 3300, "Pour mesurer, amène le rapporteur sur");
        ecrire(f, 5100, ydessin(f), "l'angle avec les flèches ou la souris.");
        f.encre(noir);
    } else {
        f.encre(noir);
        ecrire(f, 120, 3100, "Écris la lettre de la réponse.");
        const Choixangles c = choisirangles(j.angle, r.pas, hasard);
        double y = ydessin(f) + 270;
        for (size_t i = 0; i < 3; ++i) {
            etat.valeurs[i] = static_cast<int16_t>(c.valeurs[i]);
            ecrire(f, 120, y,
                   std::string(1, static_cast<char>('A' + i)) + ")" + nombre(c.valeurs[i]) +
                       " degrés");
            y = ydessin(f);
        }
        j.reponseattendue = std::string(1, static_cast<char>('A' + c.bonne));
        j.unite.clear();
        j.modesaisie = -4;
    }
    etat.etatactivite = 4;
}

// After a wrong first answer: the protractor is laid on the angle.
void correction(Surface& f, const Regleangle& r) {
    Joueur& j = joueur();
    if (r.exercice == Exerciceangle::mesure) {
        j.pointsitem = 0;
        j.etape = 99;
        j.rapporteurmobile = false;
        j.rapporteurtenu = false;
        j.xrapporteur = xsommetmesure - centrerapporteur;
        j.yrapporteur = ysommetmesure - centrerapporteur;
        redessinermesure(f);
        // The protractor is laid: the lines on moving it go.
        const double e = ech();
        f.boitepleine(5000 * e, 3250 * e, 9500 * e, 3850 * e, j.fondfeuille);
    } else if (r.exercice == Exerciceangle::lettre) {
        j.pointsitem = 0;
        rapporteur(xsommetmesure - centrerapporteur, ysommetmesure - centrerapporteur);
        affangle(rouge, j.angle, xsommetmesure, ysommetmesure, rouge);
        j.etape = 99;
    }
}

void trace(Surface& f, const Regleangle& r) {
    Joueur& j = joueur();
    const double e = ech();
    j.pasangle = static_cast<int16_t>(r.pas);
    nouvellecible(r);
    j.etape = 1;
    f.encre(noir);
    ecrire(f, 120, 1000, "Dessine un angle de" + nombre(j.angle) + " degrés.");
    j.rapporteurmontre = r.rapporteurdabord;
    j.ciblemontree = false;
    j.angletrace = static_cast<int16_t>(angledepart(j.angle, r.pas));
    pastille();
    redessinertrace();
    effacermessages();
    etat.etatactivite = 14;
    clavier(3);
    boutons(true, false, false);
    f.police(Police{"Arial", 10 * e, true, false});
    f.encre(bleufonce);
    ecrire(f, 1100, 4900, "Appuie sur les flèches pour augmenter ou diminuer la mesure de l'angle.");
    ecrire(f, 1100, 5170, "Flèche en haut ou à gauche : l'angle s'ouvre. En bas ou à droite : il se ferme.",
           false);
    f.encre(noir);
}

void introduction(Surface& f) {
    Joueur& j = joueur();
    j.etape = 99;
    rapporteur(xrapporteurgauche, yrapporteurbas);
    f.encre(noir);
    if (etat.progression == 0) {
        j.pointsitem = 35;
        ecrire(f, 120, 800, "Pour mesurer les angles, on utilise");
        for (const char* l : {"l'instrument ci-dessous.", "", "Cet instrument est un RAPPORTEUR."})
            ecrire(f, 120, ydessin(f), l);
    }
    ecrire(f, 5500, 1300, "On va placer le rapporteur sur");
    for (const char* l : {"l'angle ci-dessous et tu devras", "trouver sa mesure en degrés."})
        ecrire(f, 5500, ydessin(f), l);
    nouvellecible(Regleangle{});
    j.reponseattendue = std::to_string(j.angle);
    affangle(rouge, j.angle, xsommetrapporteur, ysommetrapporteur, rouge);
    boutons(false, false, false);
    etat.typeactivite = 3;
    montrercontinuer();
}

// "Continuer" of the introduction: the protractor is laid on the angle, then
// the answer line opens.
void suiteintroduction(Surface& f) {
    Joueur& j = joueur();
    effacermessages();
    copierrapporteur(f, xrapporteurgauche, yrapporteurbas, xsommetrapporteur, ysommetrapporteur);
    affangle(rouge, j.angle, xsommetrapporteur, ysommetrapporteur, rouge);
    etat.etatactivite = 4;
    presenteritem(3);
}

void touchetrace(Surface& f) {
    Joueur& j = joueur();
    const int k = etat.dernieretouche;
    if (k >= 37 && k <= 40) {
        const int n = ajusterangle(j.angletrace, j.pasangle, k);
        if (n == j.angletrace) return;
        j.angletrace = static_cast<int16_t>(n);
        redessinertrace();
        return;
    }
    if (k != 13) return;
    if (j.angletrace == j.angle) {
        j.etape = -1;
        verifier(0);
        return;
    }
    reponsefausse();
    const Erreurtrace r = erreurtrace(j.pointsitem, etat.progression);
    j.pointsitem = r.pointsitem;
    if (r.fini) j.etape = -1;
    pastille();
    if (r.fini) {
        verifier(0);
        return;
    }
    const double e = ech();
    f.boitepleine(120 * e, 3000 * e, 3500 * e, 3900 * e, rouge);
    f.encre(blanc);
    ecrire(f, 220, 3100, "Examine l'angle de" + nombre(j.angle) + " degrés");
    ecrire(f, 220, ydessin(f), "tracé sur le rapporteur");
    ecrire(f, 220, ydessin(f), "et corrige la mesure du tien.");
    f.encre(noir);
    j.rapporteurmontre = true;
    j.ciblemontree = true;
    redessinertrace();
}
} // namespace

void affangle(Couleur couleurrayons, int a, int x, int y, Couleur couleurarc) {
    Surface* f = joueur().feuille;
    if (!f) return;
    const double e = ech();
    const double r = a * std::numbers::pi / 180;
    // Two pixels at scale 1, thicker as the screen grows, like the drawing.
    f->epaisseur(std::max(2, static_cast<int>(std::lround(1.6 * e))));
    f->ligne((x + longueurrayon) * e, y * e, x * e, y * e, couleurrayons);
    f->ligne(x * e, y * e, std::round(x + longueurrayon * std::cos(r)) * e,
             std::round(y - longueurrayon * std::sin(r)) * e, couleurrayons);
    // The arc of an ellipse 190 wide and 0.75 as high, from the base ray to
    // a x 6 / 360 radians: it stops a little short of the second ray.
    const double fin = a * 6.0 / 360;
    const int n = std::max(2, static_cast<int>(std::ceil(fin / 0.08)));
    double px = x + 190.0, py = y;
    for (int i = 1; i <= n; ++i) {
        const double t = fin * i / n;
        const double qx = x + 190.0 * std::cos(t), qy = y - 190.0 * 0.75 * std::sin(t);
        f->ligne(px * e, py * e, qx * e, qy * e, couleurarc);
        px = qx;
        py = qy;
    }
    f->epaisseur(epaisseurjoueur());
}

void rapporteur(int x, int y) {
    Surface* f = joueur().feuille;
    if (!f) return;
    const double e = ech();
    f->dessinerimage(dessins(1001), x * e, y * e, 4110 * e, 2055 * e);
    f->boitepleine(x * e, (y + 2055) * e, (x + 4110) * e, (y + 2205) * e, blanc);
    const double cx = x + centrerapporteur, cy = y + centrerapporteur;
    f->epaisseur(3);
    f->arc(cx * e, cy * e, 2055 * e, noir, 0, 3.2);
    f->ligne(x * e, (y + 2055) * e, x * e, (y + 2205) * e, noir);
    f->ligne(x * e, (y + 2205) * e, (x + 4110) * e, (y + 2205) * e, noir);
    f->ligne((x + 4110) * e, (y + 2205) * e, (x + 4110) * e, (y + 2055) * e, noir);
    f->epaisseur(epaisseurjoueur());
    // The graduation: a tick every 5 degrees from the rim towards the centre,
    // 315 long every 10 degrees and 180 long in between.
    for (int t = 0; t <= 180; t += 5) {
        const double a = t * std::numbers::pi / 180, c = std::cos(a), s = std::sin(a);
        const double interieur = t % 10 == 0 ? 1740 : 1875;
        f->ligne((cx - interieur * c) * e, (cy - interieur * s) * e, (cx - 2055 * c) * e,
                 (cy - 2055 * s) * e, noir);
    }
    f->ligne((cx - 1300) * e, cy * e, (cx + 1300) * e, cy * e, noir);
    f->ligne(cx * e, cy * e, cx * e, (cy - 200) * e, noir);
    const Police ancienne = f->police();
    f->police(Police{"Arial", 8 * e, true, false});
    f->encre(noir);
    for (int v = 0; v <= 180; v += 20) {
        const std::string texte = std::to_string(v);
        const Coinetiquette c =
            etiquetterapporteur(v, f->largeurtexte(texte) / e, f->hauteurtexte(texte) / e);
        f->x = (cx + c.dx) * e;
        f->y = (cy + c.dy) * e;
        f->imprimer(texte);
    }
    f->police(Police{ancienne.nom, 10 * e, ancienne.gras, ancienne.souligne});
}

void activiteangles(int16_t action) {
    Joueur& j = joueur();
    Surface* f = j.feuille;
    if (!f) return;
    const Regleangle r = regleangle(j.codelecon);
    switch (action) {
    case 0:
        if (j.etape != 0) return correction(*f, r);
        j.pointsitem = 25;
        j.pointsmax = 25;
        j.unite = cp1252(" degrés");
        if (r.exercice == Exerciceangle::trace)
            trace(*f, r);
        else if (r.exercice == Exerciceangle::introduction)
            introduction(*f);
        else
            mesure(*f, r);
        break;
    case 1:
        suiteintroduction(*f);
        break;
    case 2:
        touchetrace(*f);
        break;
    case 3:
        if (j.rapporteurmobile)
            deplacerrapporteur(*f, flecherapporteur({j.xrapporteur, j.yrapporteur},
                                                    etat.dernieretouche, xsommetmesure,
                                                    ysommetmesure));
        break;
    default:
        break;
    }
}

bool sourisangles(int quoi, double x, double y) {
    Joueur& j = joueur();
    if (!j.feuille || !j.rapporteurmobile) return false;
    if (quoi == 0) {
        // Held anywhere on the protractor, its band included.
        if (x < j.xrapporteur || x > j.xrapporteur + 4110 || y < j.yrapporteur ||
            y > j.yrapporteur + 2205)
            return false;
        j.rapporteurtenu = true;
        j.prisex = x - j.xrapporteur;
        j.prisey = y - j.yrapporteur;
        return true;
    }
    if (!j.rapporteurtenu) return false;
    deplacerrapporteur(*j.feuille,
                       placerrapporteur({static_cast<int>(std::lround(x - j.prisex)),
                                         static_cast<int>(std::lround(y - j.prisey))},
                                        xsommetmesure, ysommetmesure));
    if (quoi == 2) j.rapporteurtenu = false;
    return true;
}
