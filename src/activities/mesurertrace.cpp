/*
 * Binds the measurement items to the open player. Design units are multiplied by etat.echelle (1
 * when it is not positive) and divided by a surface's twips to give pixels, and texts are
 * converted to code page 1252 before printing. Sprite saves a background box on strip 12 of the
 * player's screen. glisseretiquette uses it to move a label, wiping each previous position before
 * drawing the next with a mask and the label. The two remembered values live in the player's angle
 * fields.
 */
#include "activities/mesurertrace.h"

#include "core/etat.h"
#include "engine/feuille4.h"
#include "engine/joueur.h"
#include "engine/rendu.h"
#include "platform/hasard.h"
#include "platform/image.h"
#include "platform/temps.h"
#include "platform/texte.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

double echellemesure() {
    return etat.echelle > 0 ? etat.echelle : 1.0;
}

int pixelsmesure(const Surface& f, double design) {
    // Rounded to the nearest pixel: at echelle 1 with f.twips() of 15, 450 design units give 30.
    return static_cast<int>(std::lround(design * echellemesure() / f.twips()));
}

void ecrire(Surface& f, int x, double y, const std::string& texte, bool finligne) {
    const double e = echellemesure();
    f.x = x * e;
    f.y = y * e;
    f.imprimer(cp1252(texte), finligne);
}

double hasardmesure() {
    return aleatoire();
}

size_t itemmesure() {
    // Values below 0 give slot 0; values above 4 give slot 4.
    return static_cast<size_t>(std::clamp<int>(etat.itemcourant, 0, 4));
}

// The player keeps two values for the whole lesson (reset when it opens); the
// angle items and these items never share a lesson.
int valeurretenue() {
    return joueur().angle;
}
int valeuravantderniere() {
    return joueur().angleprecedent;
}
void retenir(int valeur) {
    Joueur& j = joueur();
    // The older value is moved first, before angle is overwritten; the new value is narrowed to
    // int16_t.
    j.angleprecedent = j.angle;
    j.angle = static_cast<int16_t>(valeur);
}

void montrercontinuer() {
    if (Feuille4* f = joueur().ecran) f->Commande1.visible(true);
}

Sprite::Sprite(Surface& f, int x, int y, int largeur, int hauteur) : f(f), x0(x), y0(y) {
    Feuille4* ecran = joueur().ecran;
    // Without a screen or strip 12, tampon stays null and every method does nothing.
    if (!ecran || !ecran->Bande1[12]) return;
    tampon = ecran->Bande1[12].get();
    largeurtampon = tampon->largeur();
    hauteurtampon = tampon->hauteur();
    // The strip's size is kept for the destructor. The strip is then sized to the box plus 15 and
    // receives the box's pixels from f.
    tampon->dimensionner(largeur + 15, hauteur + 15);
    tampon->copierbloc(0, 0, pixelsmesure(f, largeur), pixelsmesure(f, hauteur), f,
                       pixelsmesure(f, x), pixelsmesure(f, y), Raster::copie);
}

Sprite::~Sprite() {
    if (!tampon) return;
    // Puts the strip's size back, then passes the strip with Bande2[12] to preparerbandes.
    tampon->dimensionner(largeurtampon, hauteurtampon);
    if (Feuille4* ecran = joueur().ecran) preparerbandes(*tampon, *ecran->Bande2[12]);
}

void Sprite::restaurer(int x, int y, int largeur, int hauteur) {
    if (!tampon) return;
    const int px = pixelsmesure(f, x), py = pixelsmesure(f, y);
    const int ox = pixelsmesure(f, x0), oy = pixelsmesure(f, y0);
    // The width is the far edge's pixels less the near edge's, so rounding leaves no gap. The
    // source is the box's offset from the saved corner, so the box must lie inside the saved
    // region.
    f.copierbloc(px, py, pixelsmesure(f, x + largeur) - px, pixelsmesure(f, y + hauteur) - py,
                 *tampon, px - ox, py - oy, Raster::copie);
}

void imageballon(Surface& f, int x, int y, int n) {
    const double e = echellemesure();
    f.dessinerimage(dessins(n), x * e, y * e, 330 * e, 330 * e);
}

int largeursprite(const std::string& texte) {
    // size() counts UTF-8 bytes, so an accented letter counts for more than one.
    return texte.size() > 3 ? 510 : 450;
}

void glisseretiquette(const std::string& texte, int x1, int y1, int x2, int y2, int pas,
                      double attente) {
    Joueur& j = joueur();
    Surface* f = j.feuille;
    Surface* noire = j.bandesnoires[1];
    Surface* blanche = j.bandesblanches[1];
    if (!f || !noire || !blanche) return;
    const int largeur = largeursprite(texte), hauteur = 300;
    // The label in red on black, and its mask in black on white.
    noire->effacer();
    blanche->effacer();
    for (Surface* s : {noire, blanche}) {
        s->x = 0;
        s->y = 0;
        s->imprimer(cp1252(texte));
    }
    const int gauche = std::min(x1, x2), haut = std::min(y1, y2);
    // The saved background covers the whole path, with the label's full size at both ends.
    Sprite fond(*f, gauche, haut, std::abs(x2 - x1) + largeur, std::abs(y2 - y1) + hauteur);
    const int dx = x2 - x1, dy = y2 - y1;
    // The step count is the longer distance divided by pas, rounded up, and at least 1. With dx
    // 1000, dy 0 and pas 300, that gives 4 steps, reaching 0, 300, 600, 900 and 1000.
    const int n = std::max(1, (std::max(std::abs(dx), std::abs(dy)) + pas - 1) / pas);
    const int lp = pixelsmesure(*f, largeur), hp = pixelsmesure(*f, hauteur);
    int px = 0, py = 0;
    for (int i = 0; i <= n; ++i) {
        // Steps of pas along the longer direction, the last one to the end.
        const int longueur = std::max(std::abs(dx), std::abs(dy));
        const int fait = std::min(i * pas, longueur);
        const int x = longueur ? x1 + dx * fait / longueur : x1;
        const int y = longueur ? y1 + dy * fait / longueur : y1;
        // The previous copy is wiped before the next is drawn. The last copy is never wiped, so it
        // stays.
        if (i > 0) fond.restaurer(px, py, largeur, hauteur);
        // AND with the mask blacks out the label's shape; XOR with the black strip then sets the
        // label there and leaves every other pixel as it was.
        f->copierbloc(pixelsmesure(*f, x), pixelsmesure(*f, y), lp, hp, *blanche, 0, 0, Raster::et);
        f->copierbloc(pixelsmesure(*f, x), pixelsmesure(*f, y), lp, hp, *noire, 0, 0,
                      Raster::ou_exclusif);
        px = x;
        py = y;
        if (i < n) pause(attente);
    }
    // After the strips are cleared, the Sprite's destructor gives strip 12 its size back as the
    // function returns.
    noire->effacer();
    blanche->effacer();
}
