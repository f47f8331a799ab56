#include "activities/volume.h"

#include "activities/volumelogique.h"
#include "core/etat.h"
#include "engine/feuille4.h"
#include "engine/joueur.h"
#include "engine/rendu.h"
#include "platform/image.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace {
// The cube and its mask are pixel art of 48 x 48 cells of 15 twips (pictures
// 1007 and 1008). They are read once at their own size, where every edge falls
// on a pixel, and enlarged cell by cell: so the stack holds only the colours of
// the cube and of the ground at every scale, whatever the picture renderer
// does to edges between pixels.
constexpr int cotesource = 48;
using Cellules = std::array<Couleur, cotesource * cotesource>;

struct Sources {
    bool pretes = false;
    Cellules cube{}, masque{}; // the mask is black (0) under the cube, white elsewhere
};

int couche = 0;
bool methodedonnee = false; // a one-layer stack was told how to count

double ech() {
    return etat.echelle > 0 ? etat.echelle : 1.0;
}

// Picture n drawn at its own size at the top left of s, read back into cells.
bool lire(Surface& s, int n, Couleur fond, Cellules& cellules) {
    const Image& im = dessins(n);
    if (im.vide()) return false;
    const double t = s.twips();
    s.boitepleine(0, 0, (cotesource - 1) * t, (cotesource - 1) * t, fond);
    s.dessinerimage(im, 0, 0, cotesource * t, cotesource * t);
    for (int y = 0; y < cotesource; ++y)
        for (int x = 0; x < cotesource; ++x)
            cellules[static_cast<size_t>(y * cotesource + x)] = s.pixel(x, y);
    return true;
}

bool sombre(Couleur c) {
    return (c & 0xFF) + ((c >> 8) & 0xFF) + ((c >> 16) & 0xFF) < 3 * 128;
}

const Sources& sources(Surface& noire, Surface& blanche) {
    static Sources s;
    if (s.pretes) return s;
    if (!lire(blanche, 1008, blanc, s.masque) || !lire(noire, 1007, noir, s.cube)) return s;
    for (size_t i = 0; i < s.masque.size(); ++i) {
        s.masque[i] = sombre(s.masque[i]) ? noir : blanc;
        if (s.masque[i] == blanc) s.cube[i] = noir; // XOR leaves the ground as it is
    }
    s.pretes = true;
    return s;
}

// The cells enlarged to cote pixels at the top left of s: cell i covers pixels
// i * cote / 48 to (i + 1) * cote / 48, each run of one colour in a row drawn
// as one box.
void agrandir(Surface& s, const Cellules& cellules, int cote) {
    const double t = s.twips();
    auto bord = [cote](int i) { return i * cote / cotesource; };
    for (int y = 0; y < cotesource; ++y) {
        int x = 0;
        while (x < cotesource) {
            const Couleur c = cellules[static_cast<size_t>(y * cotesource + x)];
            int fin = x + 1;
            while (fin < cotesource && cellules[static_cast<size_t>(y * cotesource + fin)] == c)
                ++fin;
            if (bord(fin) > bord(x) && bord(y + 1) > bord(y))
                s.boitepleine(bord(x) * t, bord(y) * t, (bord(fin) - 1) * t, (bord(y + 1) - 1) * t,
                              c);
            x = fin;
        }
    }
}

// The dots of a die on the cube just drawn at pixel (x, y), cote pixels wide.
void dessinerpoints(Surface& f, const CubeVolume& c, int x, int y, int cote) {
    const double t = f.twips(), k = static_cast<double>(cote) / cotesource;
    f.remplissage(noir, true);
    for (const auto& p : pointsde(facede(c)))
        f.cercle((x + p[0] * k) * t, (y + p[1] * k) * t, rayonpointde * k * t, noir);
    f.remplissage(noir, false);
}

// The stack of a normalised description drawn on the player, as dice when
// des; the number of cubes.
int dessinerpile(const std::string& description, bool des) {
    Joueur& j = joueur();
    const std::vector<CubeVolume> cubes = cubesvolume(description);
    Feuille4* ecran = j.ecran;
    Surface* f = j.feuille;
    if (!ecran || !f || !ecran->Bande1[10] || !ecran->Bande2[10])
        return static_cast<int>(cubes.size());
    Dessin& noire = *ecran->Bande1[10];
    Dessin& blanche = *ecran->Bande2[10];
    const double e = ech();
    // The sprite: 720 twips, 8 more above scale 1 so that neighbours overlap.
    const double a = 720 + ((etat.echelle > 1 || etat.facteurpixel > 1) ? 8 : 0);
    const double t = f->twips();
    const int cote = std::max(1, static_cast<int>(std::lround(a * e / t)));
    const double largeur = noire.largeur(), hauteur = noire.hauteur();
    noire.dimensionner(std::max(largeur, a + 15), std::max(hauteur, a + 15));
    blanche.dimensionner(std::max(largeur, a + 15), std::max(hauteur, a + 15));
    const Sources& s = sources(noire, blanche);
    if (s.pretes) {
        noire.effacer();
        blanche.effacer();
        agrandir(noire, s.cube, cote);
        agrandir(blanche, s.masque, cote);
        for (const CubeVolume& c : cubes) {
            const int x = static_cast<int>(std::lround(c.x * 15 * e / t));
            const int y = static_cast<int>(std::lround(c.y * 15 * e / t));
            f->copierbloc(x, y, cote, cote, blanche, 0, 0, Raster::et);
            f->copierbloc(x, y, cote, cote, noire, 0, 0, Raster::ou_exclusif);
            // The cubes in front, drawn after, hide the dots they cover.
            if (des) dessinerpoints(*f, c, x, y, cote);
        }
    }
    // The strips go back to what the text procedures expect of them.
    noire.dimensionner(largeur, hauteur);
    blanche.dimensionner(largeur, hauteur);
    preparerbandes(noire, blanche);
    return static_cast<int>(cubes.size());
}

// The layer's number in red beside the stack, right-aligned on x 5750.
void imprimernombre(const std::string& nombre, int k) {
    Surface* f = joueur().feuille;
    if (!f) return;
    const double e = ech();
    const Police avant = f->police();
    const Couleur encre = f->encre();
    Police p = avant;
    p.taille = 14 * e;
    f->police(p);
    f->encre(rouge);
    f->x = 5750 * e - f->largeurtexte(nombre);
    f->y = (4020 - 540 * k) * e;
    f->imprimer(nombre);
    p.taille = 10 * e;
    f->police(p);
    f->encre(encre);
}

size_t itemcourant() {
    return static_cast<size_t>(std::clamp<int>(etat.itemcourant, 0, 4));
}
} // namespace

void activitevolume() {
    Joueur& j = joueur();
    const size_t item = itemcourant();
    std::string& d = etat.demarches[1][item];
    d = normaliservolume(d);
    couche = 0;
    methodedonnee = false;
    const UniteVolume u = unitevolume(etat.reponses[item]);
    const int n = dessinerpile(d, u.trouvee && unitedes(u.texte));
    etat.etatactivite = 7;
    j.reponseattendue = std::to_string(n);
    if (u.trouvee) j.unite = u.texte;
}

void etapeactivitevolume() {
    Joueur& j = joueur();
    j.etape = 1;
    const AideVolume a =
        aidevolume(etat.demarches[1][itemcourant()], couche, j.unite, !methodedonnee);
    if (a.methode) methodedonnee = true;
    couche = a.couche;
    j.textesetapes[1] = a.texte1;
    j.textesetapes[2] = a.texte2;
    if (a.nombre > 0) imprimernombre(a.nombretexte, couche);
}

int couchevolume() {
    return couche;
}
