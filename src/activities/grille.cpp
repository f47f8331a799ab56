// The grid activities on the player: the fill-in table (kind 5), the figure
// whose points move on the dotted grid (kind 6) and the figure of squares
// (kind 8). What they decide is in grillelogique; this file draws and follows
// the pupil's keys and clicks. Positions are design units of the player,
// multiplied by echelle when drawn.
#include "activities/grille.h"

#include "activities/grillelogique.h"
#include "core/etat.h"
#include "engine/correction.h"
#include "engine/feuille4.h"
#include "engine/joueur.h"
#include "engine/rendu.h"
#include "engine/saisie.h"
#include "engine/verification.h"
#include "platform/texte.h"

#include <algorithm>
#include <cmath>

namespace {
double ech() {
    return etat.echelle > 0 ? etat.echelle : 1.0;
}

// The activity's own state for the current item.
struct EtatGrille {
    Tableau tableau;
    int originex = 3170, originey = 2350; // text of cell 1
    int nombre = 0;                       // points of the figure
    int mode = 0;                         // figure mode (opération line 1)
    bool sanslettres = false;             // opération line 1 is 7: no letters, no markers
    std::array<int, 21> ypoints{};        // drawn y of each point (x in valeurs)
};
EtatGrille g;

Surface* feuille() {
    return joueur().feuille;
}
void police(double taille) {
    if (Surface* f = feuille()) f->police(Police{"Arial", taille * ech(), true, false});
}
// Prints at a design position; with finligne the pen goes to the next line at x.
void ecrire(const std::string& texte, double x, double y, Couleur c, bool finligne = false) {
    Surface* f = feuille();
    if (!f) return;
    const double e = ech();
    f->encre(c);
    f->x = x * e;
    f->y = y * e;
    f->imprimer(texte, finligne);
}
// A line of text at the pen's line, printed at x.
void ecrirea(const std::string& texte, double x, Couleur c, bool finligne) {
    Surface* f = feuille();
    if (!f) return;
    f->encre(c);
    f->x = x * ech();
    f->imprimer(texte, finligne);
}
int valeur(const std::string& s) {
    return static_cast<int>(std::lround(valeurtexte(sansblancs(s))));
}
void montrercontinuer() {
    if (Feuille4* f = joueur().ecran) f->Commande1.visible(true);
}
// The blinking (caret or chosen point's marker) starts again from visible.
void relancerclignotement() {
    etat.erreurfichier = 0;
    if (Feuille4* f = joueur().ecran) {
        f->fenetre.apercutouches(true);
        f->Timer1.actif(true);
    }
}
Forme* marqueur(int i) {
    Feuille4* f = joueur().ecran;
    if (!f || i < 1 || i > 6) return nullptr;
    return f->Shape3[static_cast<size_t>(i)].get();
}

// ------------------------------------------------------------ fill-in table

int xcellule(int c) {
    return g.originex + 500 * ((c - 1) % 3);
}
int ycellule(int c) {
    return g.originey + 540 * ((c - 1) / 3);
}

// The table's state into the player's entry variables, as the key handler reads them.
void synchroniser() {
    Joueur& j = joueur();
    j.lignecurseur = static_cast<int16_t>(g.tableau.cellule);
    j.colonnecurseur = static_cast<int16_t>(g.tableau.curseur);
}

// The white caret bar after the cell's characters left of the caret, or after
// its whole text when the text is selected.
void placercaret() {
    borner(g.tableau);
    synchroniser();
    Feuille4* ecran = joueur().ecran;
    Surface* f = feuille();
    if (!ecran || !f) return;
    const double e = ech();
    police(10);
    const int c = g.tableau.cellule;
    const std::string& texte = etat.termes[static_cast<size_t>(c)];
    const std::string gauche =
        g.tableau.selection
            ? textecellule(texte, g.tableau.ouinon)
            : texte.substr(0, std::min(texte.size(), static_cast<size_t>(g.tableau.curseur - 1)));
    const double l = gauche.empty() ? 0 : f->largeurtexte(gauche) / e;
    ecran->Shape2.placer(xcellule(c) + l - 10, ycellule(c), 30, 240);
    ecran->Shape2.visible(true);
    relancerclignotement();
}

// A cell's text, white on dark blue while it is selected. The red bar of a
// wrong cell, under the text, stays while the cell is only selected.
void reimprimercellule(int c) {
    Surface* f = feuille();
    if (!f) return;
    const double e = ech();
    const int x = xcellule(c), y = ycellule(c);
    const bool choisie = c == g.tableau.cellule && g.tableau.selection;
    const std::string texte = textecellule(etat.termes[static_cast<size_t>(c)], g.tableau.ouinon);
    f->boitepleine((x - 15) * e, y * e, (x + (g.tableau.ouinon ? 420 : 300)) * e,
                   (y + (choisie ? 200 : 260)) * e, joueur().fondfeuille);
    police(10);
    f->textetransparent(true);
    if (choisie && !texte.empty())
        f->boitepleine((x - 15) * e, y * e, x * e + f->largeurtexte(texte) + 15 * e, (y + 200) * e,
                       bleufonce);
    ecrire(texte, x, y, choisie ? blanc : noir);
}

void debuttableau() {
    Joueur& j = joueur();
    Surface* f = feuille();
    if (!f) return;
    const double e = ech();
    f->textetransparent(true);
    police(12);
    ecrire("Remplis toute la grille.", 120, 1700, bleufonce);
    police(10);

    const int type = valeur(j.operationsetapes[1]);
    g.tableau = Tableau{};
    g.tableau.ouinon = type == 2;
    g.originex = g.tableau.ouinon ? 3100 : 3170;
    g.originey = 2350;
    j.modesaisie = g.tableau.ouinon ? 2 : 1;
    j.longueurmax = static_cast<int16_t>(g.tableau.largeur());
    ecrirea(entetetableau(type), 3350, noir, true);
    ecrire("A      B      C", 3230, 1980, noir);

    g.tableau.rangees = rangeestableau(
        {j.textesetapes[2], j.textesetapes[3], j.textesetapes[4], j.textesetapes[5]});
    const int rangees = g.tableau.rangees;
    // The row captions, two lines each, with their markup.
    const int16_t cible = etat.cibletexte;
    const Couleur encre = j.couleurtexte;
    etat.cibletexte = 99;
    j.couleurtexte = noir;
    const double hauteur = f->hauteurtexte("A") / e;
    for (int i = 1; i <= rangees; ++i) {
        const std::string& l = j.textesetapes[static_cast<size_t>(i + 1)];
        const size_t et = l.find('&');
        const std::string parties[2] = {l.substr(0, et),
                                        et == std::string::npos ? "" : l.substr(et + 1)};
        for (int k = 0; k < 2; ++k) {
            etat.lignestexte[30] = parties[k];
            etat.lignex = 120;
            etat.ligneydebut =
                static_cast<int16_t>(540 * (i + 1) + 1160 + std::lround(k * hauteur));
            j.soulignementouvert = false;
            imptexte(30);
        }
    }
    j.soulignementouvert = false;
    etat.cibletexte = cible;
    j.couleurtexte = encre;

    for (size_t k = 1; k <= 12; ++k)
        etat.chaines[k].clear();
    for (int i = 1; i <= rangees; ++i) {
        const auto v = valeursrangee(j.operationsetapes[static_cast<size_t>(i + 1)]);
        for (size_t k = 0; k < 3; ++k)
            etat.chaines[static_cast<size_t>(3 * (i - 1)) + k + 1] = v[k];
    }

    f->boite(3050 * e, 1690 * e, 4550 * e, 1960 * e, bleufonce);
    for (int i = 0; i < rangees; ++i)
        f->boite(80 * e, (2200 + 540 * i) * e, 4550 * e, (2200 + 540 * (i + 1)) * e, bleufonce);
    for (int k = 0; k < 3; ++k)
        f->boite((3050 + 500 * k) * e, 1960 * e, (3050 + 500 * (k + 1)) * e,
                 (2200 + 540 * rangees) * e, bleufonce);

    pastille();
    boutons(true, false, false);
    placercaret();
}

void verifiertableau();

void flechetableau(int code) {
    const int avant = g.tableau.cellule;
    const bool choisie = g.tableau.selection;
    if (code == 46) {
        supprimercellule(g.tableau, etat.termes[static_cast<size_t>(avant)]);
        reimprimercellule(avant);
        apresimpression(g.tableau);
    } else {
        touchetableau(g.tableau, code);
        // The selection moves with the cell.
        if (choisie && (g.tableau.cellule != avant || !g.tableau.selection)) {
            const bool nouvelle = g.tableau.selection;
            g.tableau.selection = false;
            reimprimercellule(avant);
            g.tableau.selection = nouvelle;
        }
        if (g.tableau.selection) reimprimercellule(g.tableau.cellule);
    }
    placercaret();
}

// Enter: the next cell, or the check from the last one.
void entreetableau() {
    if (g.tableau.cellule >= g.tableau.cellules()) return verifiertableau();
    flechetableau(13);
}

void tapertableau() {
    const char k = etat.tampon.empty() ? '\0' : etat.tampon[0];
    borner(g.tableau);
    // A click selects the clicked cell.
    if (k == 'Z' && g.tableau.selection) reimprimercellule(g.tableau.cellule);
    const int c = g.tableau.cellule;
    std::string& cellule = etat.termes[static_cast<size_t>(c)];
    const bool change =
        k == '\b' ? effacercellule(g.tableau, cellule) : tapercellule(g.tableau, cellule, k);
    if (change) {
        reimprimercellule(c);
        apresimpression(g.tableau);
    }
    placercaret();
}

void verifiertableau() {
    Joueur& j = joueur();
    Surface* f = feuille();
    const double e = ech();
    const int n = g.tableau.cellules();
    const ControleTableau r = controlertableau(etat.termes, etat.chaines, n, g.tableau.ouinon);
    if (g.tableau.selection) {
        g.tableau.selection = false;
        reimprimercellule(g.tableau.cellule);
    }
    police(10);
    for (int c = 1; c <= n && f; ++c) {
        const double x = xcellule(c), y = ycellule(c) + 220;
        const std::string texte = sansblancs(etat.termes[static_cast<size_t>(c)]);
        double l;
        if (g.tableau.ouinon)
            l = 400;
        else if (!r.faux[static_cast<size_t>(c)])
            l = 240;
        else
            l = texte.empty() ? 110.0 * g.tableau.largeur() : f->largeurtexte(texte) / e;
        f->boitepleine(x * e, y * e, (x + l) * e, (y + 15) * e,
                       r.faux[static_cast<size_t>(c)] ? rouge : j.fondfeuille);
    }
    if (r.nombrefaux == 0) {
        j.etape = -1;
        verifier(0);
        return;
    }
    g.tableau.cellule = r.premierfaux;
    g.tableau.curseur = 1;
    g.tableau.selection = true;
    reimprimercellule(r.premierfaux);
    effacermessages();
    reponsefausse();
    j.pointsitem = pertetableau(j.pointsitem, j.pointsmax, g.tableau.ouinon, r.nombrefaux);
    police(10);
    ecrire(messagetableau(g.tableau.ouinon, r.nombrefaux, j.pointsitem,
                          etat.chaines[static_cast<size_t>(r.premierfaux)]),
           1200, 4800, rouge, true);
    pastille();
    boutons(true, false, false);
    placercaret();
}

// ------------------------------------------------------------ the dotted grid

// A dotted line between two nodes' coordinates (design units), dots as long
// as the gaps between them and one on every node it crosses.
void pointilles(Surface& f, int x1, int y1, int x2, int y2, int pas) {
    const double e = ech(), t = f.twips();
    const double largeur = epaisseurjoueur() * t; // twips at the scale
    const double point = std::max(1.0, std::round(2 * e)) * t;
    const bool horizontal = y1 == y2;
    const int longueur = horizontal ? x2 - x1 : y2 - y1;
    for (int a = 0; a < longueur; a += pas) {
        const double debut = a * e, fin = std::min(a + pas, longueur) * e;
        const int n = std::max(1, static_cast<int>(std::lround((fin - debut) / (2 * point))));
        for (int k = 0; k < n; ++k) {
            const double p = debut + (fin - debut) * k / n;
            if (horizontal)
                f.boitepleine(x1 * e + p, y1 * e, x1 * e + p + point, y1 * e + largeur, bleufonce);
            else
                f.boitepleine(x1 * e, y1 * e + p, x1 * e + largeur, y1 * e + p + point, bleufonce);
        }
    }
    if (horizontal)
        f.boitepleine(x2 * e, y1 * e, x2 * e + point, y1 * e + largeur, bleufonce);
    else
        f.boitepleine(x1 * e, y2 * e, x1 * e + largeur, y2 * e + point, bleufonce);
}

void dessinergrille() {
    Surface* f = feuille();
    if (!f) return;
    for (int x = grillex; x <= grillex + 9 * pascolonne; x += pascolonne)
        pointilles(*f, x, grilley, x, grilley + 9 * pasrangee, pasrangee);
    for (int y = grilley; y <= grilley + 9 * pasrangee; y += pasrangee)
        pointilles(*f, grillex, y, grillex + 9 * pascolonne, y, pascolonne);
}

// ------------------------------------------------------------ point figure

// The background store: the screen right of x 5400 and below y 750, 3500 x
// 3500, kept in the player's spare picture box.
constexpr int fondx = 5400, fondy = 750, fondcote = 3500;
constexpr int rayonchoisi = 160; // the yellow disc under the chosen point

void sauverfond() {
    Feuille4* ecran = joueur().ecran;
    if (!ecran) return;
    ecran->Image2.placer(-9000, 0, fondcote, fondcote);
    const int cote = ecran->fenetre.pixels(fondcote);
    ecran->Image2.copierbloc(0, 0, cote, cote, ecran->fenetre, ecran->fenetre.pixels(fondx),
                             ecran->fenetre.pixels(fondy), Raster::copie);
}

void restaurerfond() {
    Feuille4* ecran = joueur().ecran;
    if (!ecran) return;
    const int cote = ecran->fenetre.pixels(fondcote);
    ecran->fenetre.copierbloc(ecran->fenetre.pixels(fondx), ecran->fenetre.pixels(fondy), cote,
                              cote, ecran->Image2, 0, 0, Raster::copie);
}

// The figure's red lines, then its letters on the screen's ground and the
// markers of its points (figures of up to four points). The chosen point
// stands on a yellow disc and its letter on yellow, so that the pupil sees
// which point the arrows move, even while its marker blinks off.
void tracerfigure() {
    Joueur& j = joueur();
    Surface* f = feuille();
    if (!f) return;
    const double e = ech();
    const int n = g.nombre;
    for (int i = 1; i <= n; ++i) {
        const Noeud p = noeud(j.positions[static_cast<size_t>(i)]);
        etat.valeurs[static_cast<size_t>(i)] = static_cast<int16_t>(xnoeud(p));
        g.ypoints[static_cast<size_t>(i)] = ynoeud(p);
    }
    auto x = [](int i) { return etat.valeurs[static_cast<size_t>(i)] * ech(); };
    auto y = [](int i) { return g.ypoints[static_cast<size_t>(i)] * ech(); };
    const int choisi = j.elementclignotant;
    if (choisi >= 1 && choisi <= n) {
        f->remplissage(jaune, true);
        f->cercle(x(choisi), y(choisi), rayonchoisi * e, jaune);
        f->remplissage(jaune, false);
    }
    f->epaisseur(e > 1 ? 4 : 2);
    for (auto [a, b] : traitsfigure(n, g.mode))
        f->ligne(x(a), y(a), x(b), y(b), rouge);
    f->epaisseur(epaisseurjoueur());
    const bool lettres = n < 5 && !g.sanslettres;
    police(10);
    std::vector<std::array<int, 2>> voulues;
    for (int i = 1; i <= n; ++i)
        voulues.push_back(
            {etat.valeurs[static_cast<size_t>(i)] - 70,
             g.ypoints[static_cast<size_t>(i)] + (lettreendessous(i, n, g.mode) ? 50 : -270)});
    const auto places =
        placeslettres(voulues, static_cast<int>(std::lround(f->largeurtexte("W") / e)),
                      static_cast<int>(std::lround(f->hauteurtexte("A") / e)));
    for (int i = 1; i <= n; ++i) {
        Forme* m = marqueur(i);
        if (!lettres) {
            // A chosen point of a larger figure still shows where it is.
            if (m && i == choisi) m->placer(x(i) / e - 75, y(i) / e - 70, 140, 140);
            continue;
        }
        const std::string l(1, static_cast<char>('A' + i - 1));
        const double lx = places[static_cast<size_t>(i - 1)][0] * e;
        const double ly = places[static_cast<size_t>(i - 1)][1] * e;
        // On an opaque ground: readable over the lines.
        f->boitepleine(lx, ly, lx + f->largeurtexte(l), ly + f->hauteurtexte(l),
                       i == choisi ? jaune : j.fondfeuille);
        f->encre(rouge);
        f->x = lx;
        f->y = ly;
        f->imprimer(l);
        if (m) {
            m->placer(x(i) / e - 75, y(i) / e - 70, 140, 140);
            m->visible(true);
        }
    }
}

void redessinerfigure() {
    restaurerfond();
    tracerfigure();
}

// Point i is chosen: it blinks and the arrows move it.
void choisirpoint(int i) {
    Joueur& j = joueur();
    j.elementclignotant = static_cast<int16_t>(i);
    redessinerfigure();
    // The letter's caret gives its place to the blinking point.
    if (Feuille4* ecran = j.ecran) ecran->Shape2.visible(false);
    effacermessages();
    police(10);
    ecrire(cp1252("Pour déplacer le point « "), 1200, 4800, noir);
    if (Surface* f = feuille()) {
        f->encre(rouge);
        f->imprimer(std::string(1, static_cast<char>('A' + i - 1)));
        f->encre(noir);
        f->imprimer(cp1252(" », utilise les flèches."), true);
        if (g.mode == 0)
            ecrirea(cp1252("Pour choisir un autre point, écris sa lettre."), 1200, noir, true);
    }
    clavier(3);
    if (Forme* m = marqueur(i)) {
        m->placer(etat.valeurs[static_cast<size_t>(i)] - 75, g.ypoints[static_cast<size_t>(i)] - 70,
                  140, 140);
        relancerclignotement();
    }
    pastille();
    boutons(true, false, false);
}

// No point is chosen: the pupil types a letter, or the figure's mode chooses.
void choixpoint() {
    Joueur& j = joueur();
    const bool choisi = j.elementclignotant != 0;
    j.elementclignotant = 0;
    if (choisi) redessinerfigure();
    effacermessages();
    clavier(0);
    j.modesaisie = -4;
    j.longueurmax = 1;
    j.lignecurseur = 0;
    j.colonnecurseur = 0;
    if (g.mode == 1 || g.mode == 2) {
        choisirpoint(std::min(g.mode == 1 ? 3 : 4, std::max(1, g.nombre)));
        return;
    }
    police(10);
    ecrire(cp1252("Écris la LETTRE du point que tu désires déplacer.   "), 1200, 4800, noir);
    if (Surface* f = feuille()) {
        etat.lignex = static_cast<int16_t>(std::lround(f->x / ech()));
        etat.ligney = 4800;
    }
    curseur();
    pastille();
}

void lettrepoint() {
    Joueur& j = joueur();
    const std::string& l = etat.lignestexte[0];
    const int i = l.empty() ? 0 : l[0] - 'A' + 1;
    if (g.mode == 0 && i >= 1 && i <= g.nombre) {
        choisirpoint(i);
        return;
    }
    // Refused: what blinked before blinks again.
    if (j.elementclignotant > 0)
        relancerclignotement();
    else
        curseur();
}

void deplacer() {
    Joueur& j = joueur();
    const int i = j.elementclignotant;
    if (i < 1 || i > g.nombre) return;
    int16_t& p = j.positions[static_cast<size_t>(i)];
    p = static_cast<int16_t>(deplacerpoint(p, etat.dernieretouche));
    redessinerfigure();
    if (marqueur(i)) relancerclignotement();
}

void montrersolution() {
    Joueur& j = joueur();
    appliquersolution(j.positions, g.nombre, j.operationsetapes[2]);
    j.elementclignotant = 0;
    redessinerfigure();
    effacermessages();
    police(10);
    ecrire(cp1252("Voici la figure qui résout ce problème."), 2700, 4800, rouge, true);
    aidedonnee();
    j.pointsitem = 0;
    pastille();
    etat.typeactivite = 2;
    j.etape = -1;
    montrercontinuer();
}

void controlerfigure() {
    Joueur& j = joueur();
    if (etat.operationcourante < 4) {
        int m = 3;
        for (; m <= 10; ++m) {
            const std::string& ligne = j.operationsetapes[static_cast<size_t>(m)];
            if (sansblancs(ligne).empty()) break;
            j.etape = static_cast<int16_t>(m);
            if (conditiontenue(ligne, j.positions, g.nombre)) continue;
            reponsefausse();
            etat.operationcourante = static_cast<int16_t>(etat.operationcourante + 1);
            if (etat.operationcourante < 4 && j.pointsitem > 0) {
                presenteretape();
                police(10);
                ecrire(cp1252("Relis le problème et modifie la figure."), 2900, 5620, bleufonce);
                j.pointsitem = arrondipair(j.pointsitem - j.pointsmax * 0.4);
                etat.typeactivite = 1;
                montrercontinuer();
                return;
            }
            montrersolution();
            return;
        }
        j.etape = -1;
        verifier(0);
        return;
    }
    montrersolution();
}

void debutfigure() {
    Joueur& j = joueur();
    sauverfond();
    g.nombre = nombrepoints(j.positions);
    const int v = valeur(j.operationsetapes[1]);
    g.mode = v;
    g.sanslettres = v == 7;
    // The item's checks are counted from here: the fourth failed one shows the solution.
    etat.operationcourante = 0;
    j.elementclignotant = 0;
    tracerfigure();
    if (v > 2) {
        // A question about this figure, answered on the answer line.
        j.operationsetapes[1] = str(static_cast<long>(v - 3));
        etat.etatactivite = 8;
        return;
    }
    choixpoint();
}

// ------------------------------------------------------------ squares figure

// A right-angled half square filled in red (one horizontal run per pixel
// row), outlined in dark blue.
void demicarre(Surface& f, const DemiCarre& d) {
    const double e = ech(), t = f.twips();
    const double haut = d.haut * e, bas = d.bas * e, x = d.x * e, x3 = d.x3 * e;
    const bool coinhaut = d.y3 == d.haut;
    for (double y = haut; y < bas; y += t) {
        const double k =
            coinhaut ? (bas - y - t / 2) / (bas - haut) : (y + t / 2 - haut) / (bas - haut);
        const double bout = x + (x3 - x) * k;
        f.boitepleine(std::min(x, bout), y, std::max(x, bout), y + t, rouge);
    }
    f.ligne(x, haut, x, bas, bleufonce);
    f.ligne(x, bas, x3, d.y3 * e, bleufonce);
    f.ligne(x3, d.y3 * e, x, haut, bleufonce);
}

void dessinercarres() {
    Surface* f = feuille();
    if (!f) return;
    const double e = ech();
    const FigureCarres fc = figurecarres(joueur().positions);
    for (const Noeud& c : fc.carres) {
        const double x = xnoeud(c) * e, y = ynoeud(c) * e;
        f->boitepleine(x, y, x + pascolonne * e, y + pasrangee * e, rouge);
        f->boite(x, y, x + pascolonne * e, y + pasrangee * e, bleufonce);
    }
    for (const DemiCarre& d : fc.demis)
        demicarre(*f, d);
}

// The answer of a squares question: the number, with the unit of its code.
void reponsecarres() {
    Joueur& j = joueur();
    j.reponseattendue = j.operationsetapes[2];
    j.etape = 3;
    j.unite = unitecarres(valeur(j.operationsetapes[1]));
}

void debut() {
    Joueur& j = joueur();
    Feuille4* ecran = j.ecran;
    if (Forme* m = marqueur(j.elementclignotant)) m->visible(true);
    if (ecran) ecran->Timer1.actif(false);
    if (j.pointsmax == 0) j.pointsmax = j.pointsitem;
    for (size_t k = 0; k <= 13; ++k) {
        etat.termes[k] = "     ";
        etat.lignestexte[k] = "     ";
    }
    const int16_t genre = etat.etatactivite;
    if (genre == 5) return debuttableau();
    if (genre != 6 && genre != 8) return;
    if (genre == 8 && j.etape > 3) {
        pastille();
        boutons(true, false, false);
        return;
    }
    dessinergrille();
    if (genre == 6) {
        debutfigure();
        if (etat.etatactivite == 8) reponsecarres();
        return;
    }
    dessinercarres();
    reponsecarres();
}
} // namespace

void activitegrille(int16_t action) {
    const int16_t genre = etat.etatactivite;
    switch (action) {
    case 1:
        if (genre == 6) lettrepoint();
        break;
    case 2:
        if (genre == 5)
            flechetableau(etat.dernieretouche);
        else if (genre == 6)
            deplacer();
        break;
    case 3:
        if (genre == 5)
            entreetableau();
        else if (genre == 6)
            controlerfigure();
        break;
    case 4:
        if (genre == 6) choixpoint();
        break;
    case 5:
        if (genre == 5) tapertableau();
        break;
    case 6:
        if (genre == 5) verifiertableau();
        break;
    default:
        debut();
        break;
    }
}

void cliccasegrille(double x, double y) {
    if (etat.etatactivite != 5 || y >= 4600) return;
    for (int c = 1; c <= g.tableau.cellules(); ++c) {
        const int cx = xcellule(c), cy = ycellule(c);
        if (x < cx - 50 || x > cx + 450 || y < cy - 140 || y > cy + 400) continue;
        if (g.tableau.selection && g.tableau.cellule != c) {
            g.tableau.selection = false;
            reimprimercellule(g.tableau.cellule);
        }
        g.tableau.cellule = c;
        g.tableau.curseur = 1;
        g.tableau.selection = true;
        etat.tampon = "Z";
        activitegrille(5);
        return;
    }
}
