#include "engine/aide.h"

#include "core/etat.h"
#include "engine/balisage.h"
#include "engine/joueur.h"
#include "engine/rendu.h"
#include "engine/verification.h"
#include "platform/controles.h"
#include "platform/texte.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace {
double ech() {
    return etat.echelle > 0 ? etat.echelle : 1.0;
}

// The window is a picture box of the player, so that it never takes the keys
// from the player. A box belongs to one player: when the player goes, its
// widget goes with it, and the box is only kept (never used again, never
// destroyed twice).
struct Aides {
    Dessin* actuelle = nullptr;
    std::vector<Dessin*> anciennes;
};
Aides& aides() {
    static Aides* a = new Aides;
    return *a;
}

// The help window of the open player, made on first use; nullptr without a player.
Dessin* fenetreaide(bool creer) {
    Joueur& j = joueur();
    Aides& a = aides();
    if (!j.fenetre) return nullptr;
    // Every new player starts with joueur().aide empty.
    if (a.actuelle && j.aide == static_cast<Surface*>(a.actuelle)) return a.actuelle;
    if (!creer) return nullptr;
    if (a.actuelle) a.anciennes.push_back(a.actuelle);
    a.actuelle = new Dessin(*j.fenetre);
    a.actuelle->visible(false);
    a.actuelle->actif(false);
    a.actuelle->couleurfond(bleu);
    a.actuelle->textetransparent(true);
    j.aide = a.actuelle;
    return a.actuelle;
}
} // namespace

void fermeraide() {
    if (Dessin* d = fenetreaide(false)) d->visible(false);
}

void messageaide() {
    Dessin* d = fenetreaide(true);
    if (!d) return;
    Joueur& j = joueur();
    const double e = ech();
    // What the player was drawing stays as it was: position, target and rows.
    const int16_t ligney = etat.ligney, lignex = etat.lignex, ligneydebut = etat.ligneydebut,
                  cible = etat.cibletexte;
    const std::string l0 = etat.lignestexte[0], l1 = etat.lignestexte[1],
                      l30 = etat.lignestexte[30];
    const bool souligne = j.soulignementouvert;
    d->police(Police{"Arial", 9.75 * e, true, false});
    d->epaisseur(e > 1 ? 2 : 1);
    etat.cibletexte = 97;
    double largeur = 0, hauteur = 0;
    if (etat.typeaide == 1) {
        d->police(Police{"Arial", 10 * e, true, false});
        int c = 0;
        double w = 0;
        for (int k = 0; k < 3; ++k) {
            const std::string s = droitesansblancs(etat.chaines[static_cast<size_t>(4 + k)]);
            if (s.empty()) continue;
            c = k + 1;
            w = std::max(w, d->largeurtexte(s) / e);
        }
        largeur = std::min(w + 250, 4800.0);
        hauteur = 270.0 * c + 200;
        d->placer(etat.originex - 30, etat.originey - 30, largeur, hauteur);
        d->effacer();
        d->boitepleine(30 * e, 30 * e, (largeur - 70) * e, (hauteur - 70) * e, rouge);
        j.soulignementouvert = false;
        for (int k = 0; k < 3; ++k) {
            etat.lignestexte[30] = etat.chaines[static_cast<size_t>(4 + k)];
            etat.lignex = 100;
            etat.ligneydebut = static_cast<int16_t>(80 + 270 * k);
            imptexte(30);
        }
    } else if (etat.typeaide == 2) {
        largeur = 150.0 * static_cast<double>(etat.chaines[1].size()) + 1200;
        hauteur = 600;
        // Beside the thermometer, never over its tube or bulb (4650 to 4950):
        // under the line of the message zone beside the pad's calculations,
        // above it beside an answer line.
        double x = 4960, y = 4640;
        if (etat.etatactivite != 0) {
            if (etat.aideaffichee == 1) x = 4640 - largeur;
            y = 4600 - hauteur - 10;
        }
        if (x >= 4960) x = std::max(4960.0, std::min(x, 8700 - largeur));
        d->placer(x, y, largeur, hauteur);
        d->effacer();
        d->boitepleine(30 * e, 30 * e, (largeur - 70) * e, (hauteur - 70) * e, rouge);
        d->encre(blanc);
        d->x = 150 * e;
        d->y = 160 * e;
        d->imprimer(cp1252("Écris :  "));
        etat.lignex = static_cast<int16_t>(std::lround(d->x / e));
        etat.ligney = etat.chaines[2].empty() ? 160 : 30;
        etat.lignestexte[0] = etat.chaines[1];
        etat.lignestexte[1] = etat.chaines[2];
        impfrac();
    } else {
        etat.cibletexte = cible;
        return;
    }
    etat.ligney = ligney;
    etat.lignex = lignex;
    etat.ligneydebut = ligneydebut;
    etat.cibletexte = cible;
    etat.lignestexte[0] = l0;
    etat.lignestexte[1] = l1;
    etat.lignestexte[30] = l30;
    j.soulignementouvert = souligne;
    d->visible(true);
}
