#include "engine/rendu.h"

#include "core/etat.h"
#include "engine/balisage.h"
#include "engine/joueur.h"
#include "engine/saisie.h"
#include "platform/fichiers.h"
#include "platform/image.h"
#include "platform/texte.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <map>

namespace {
// A zero or negative scale counts as 1, so an unset scale cannot collapse every position to 0.
double ech() {
    return etat.echelle > 0 ? etat.echelle : 1.0;
}
bool bandenoire(int c) {
    return c >= 0 && c < 20;
}
bool bande(int c) {
    return c >= 0 && c < 40;
}

// Pixels of a design length on a surface.
int pixels(const Surface& s, double design) {
    // Design units times the scale give twips at the scale, divided by the surface's twips per
    // pixel; at scale 1 and 15 per pixel, 150 design units give 10 pixels.
    return static_cast<int>(std::lround(design * ech() / s.twips()));
}

// White ink on the help window (97) and the keys (98), red on black strips, black on everything
// else, including white strips and the player.
Couleur encrecible(int c) {
    if (c == 97 || c == 98) return blanc;
    if (bandenoire(c)) return rouge;
    return noir;
}
} // namespace

// The keys (98) draw on the same sheet as the player (99). Strip targets 13..19 and 33..39 get
// nullptr, so the drawing functions return without drawing.
Surface* surfacecible(int c) {
    Joueur& j = joueur();
    if (c == 99 || c == 98) return j.feuille;
    if (c == 97) return j.aide;
    if (c >= 0 && c < 13) return j.bandesnoires[static_cast<size_t>(c)];
    if (c >= 20 && c < 33) return j.bandesblanches[static_cast<size_t>(c - 20)];
    return nullptr;
}

// Any target that is neither help, keys nor a strip, including the player and unknown numbers,
// takes the sheet's own background.
unsigned fondcible(int c) {
    if (c == 97 || c == 98) return rouge;
    if (bandenoire(c)) return noir;
    if (bande(c)) return blanc;
    return joueur().fondfeuille;
}

// Ten points at the scale, rounded, with a floor of 13 above scale 1: scale 1.2 gives 12, raised
// to 13; scale 2 gives 20; scale 0.8 gives 8.
double taillebande() {
    double t = std::round(10 * ech());
    return ech() > 1 ? std::max(13.0, t) : t;
}

// Both strips get the same font and line thickness, so that their two drawings of one line cover
// the same pixels when poserligne merges them.
void preparerbandes(Surface& noire, Surface& blanche) {
    const Police p{"Arial", taillebande(), true, false};
    noire.couleurfond(noir);
    noire.encre(rouge);
    blanche.couleurfond(blanc);
    blanche.encre(noir);
    for (Surface* s : {&noire, &blanche}) {
        s->police(p);
        s->textetransparent(true);
        s->epaisseur(epaisseurjoueur());
    }
}

// Each character of tampon selects a stroke script in dessinsstock. In the script, "c" plus a
// digit sets the colour, "b" makes the next move without drawing, and d, u, r, l, e, f, g, h move
// the pen one step per unit of the decimal count that follows.
void dessinercaracteres() {
    const int c = etat.cibletexte;
    Surface* s = surfacecible(c);
    if (!s) return;
    const double e = ech();
    const Couleur fond = fondcible(c);
    Couleur encre = noir;
    double x = etat.originex;
    double y = etat.originey;
    // Strokes 15 design units apart make a solid sign: as wide as the scale.
    s->epaisseur(std::max(1, static_cast<int>(std::lround(e))));
    for (char car : etat.tampon) {
        // A '.' is drawn with the comma's script.
        if (car == '.') car = ',';
        auto k = etat.caracteresspeciaux.find(car);
        // Characters absent from the list, or past its eighth entry, have no script and draw
        // nothing.
        if (k == std::string::npos || k >= 8) continue;
        const std::string& d = etat.dessinsstock[k];
        for (size_t i = 0; i < d.size();) {
            char l = d[i++];
            // On the player, '8' means black, '4' dark blue and '5' red, and any other digit means
            // the background, which erases. On other targets only '0' means background; every
            // other digit means the target's ink.
            if (l == 'c') {
                // A trailing 'c' with no digit ends that character's script.
                if (i >= d.size()) break;
                char v = d[i++];
                if (c == 99)
                    encre = v == '8' ? noir : v == '4' ? bleufonce : v == '5' ? rouge : fond;
                else
                    encre = v == '0' ? fond : encrecible(c);
                continue;
            }
            bool trace = true;
            // A 'b' with nothing after it also ends the script.
            if (l == 'b') {
                if (i >= d.size()) break;
                trace = false;
                l = d[i++];
            }
            int dx, dy;
            switch (l) {
            case 'd':
                dx = 0, dy = 1;
                break;
            case 'u':
                dx = 0, dy = -1;
                break;
            case 'r':
                dx = 1, dy = 0;
                break;
            case 'l':
                dx = -1, dy = 0;
                break;
            case 'e':
                dx = 1, dy = -1;
                break;
            case 'f':
                dx = 1, dy = 1;
                break;
            case 'g':
                dx = -1, dy = 1;
                break;
            case 'h':
                dx = -1, dy = -1;
                break;
            // Any other letter is skipped. The digits after it are then read one by one as unknown
            // commands and skipped too.
            default:
                continue;
            }
            // Reading stops at 100000, so n cannot overflow; any further digits are skipped as
            // unknown commands.
            int n = 0;
            while (i < d.size() && d[i] >= '0' && d[i] <= '9' && n < 100000)
                n = n * 10 + (d[i++] - '0');
            // x is kept in twips at the scale, rounded after every move; y in design units.
            double nx = std::round(x + dx * n * e), ny = y + dy * n;
            if (trace) s->ligne(x, y * e, nx, ny * e, encre);
            x = nx;
            y = ny;
        }
    }
    // The player's thickness goes back on the surface, so later text and lines are not drawn at
    // the sign's width.
    s->epaisseur(epaisseurjoueur());
}

// Draws the bars first, then the text, then the drawn signs, so the signs lie on top. Line numbers
// outside 0..30 draw nothing.
void imptexte(int n) {
    if (n < 0 || n > 30) return;
    const int c = etat.cibletexte;
    Surface* s = surfacecible(c);
    if (!s) return;
    Joueur& j = joueur();
    const double e = ech();
    const double X = etat.lignex, Y = etat.ligneydebut;
    std::string& ligne = etat.lignestexte[static_cast<size_t>(n)];
    LigneAnalysee a = analyserligne(ligne, j.soulignementouvert);
    if (a.premierenleve) {
        // Only the leading "{" or "[" leaves the buffer line.
        size_t enleves = droitesansblancs(ligne).size() - a.texte.size();
        ligne.erase(0, enleves);
    }
    const bool cases = j.modecases;
    // textelu and nonlu hold only while this call draws. Fin's destructor clears them on every way
    // out, including the early continue paths.
    if (c == 99 && !cases) j.textelu = a.texte;
    j.nonlu = c == 98 || cases;
    struct Fin {
        Joueur& j;
        ~Fin() {
            j.textelu.clear();
            j.nonlu = false;
        }
    } fin{j};
    // An empty prefix measures 0 without asking the surface.
    auto largeur = [s](const std::string& t) { return t.empty() ? 0.0 : s->largeurtexte(t); };
    for (const Barre& b : a.barres) {
        if (b.genre == Barre::racine) {
            Couleur coul = c == 97 ? blanc : bande(c) ? noir : bleufonce;
            double x1 = cases ? (X + b.casedebut) * e : X * e + largeur(b.prefixedebut) - 45 * e;
            double x2 = cases ? (X + b.casefin) * e : X * e + largeur(b.prefixefin);
            s->epaisseur(1);
            s->ligne(x1, (Y - 15) * e, x2, (Y - 15) * e, coul);
            s->epaisseur(epaisseurjoueur());
            continue;
        }
        Couleur coul = c == 97                    ? blanc
                       : c == 98                  ? jaune
                       : bande(c)                 ? noir
                       : b.genre == Barre::dessus ? bleufonce
                                                  : rouge;
        double x1 = cases          ? (X + b.casedebut) * e
                    : b.debutligne ? X * e
                                   : X * e + largeur(b.prefixedebut);
        double x2 = cases ? (X + b.casefin) * e : X * e + largeur(b.prefixefin) - 30;
        // A bar whose end does not pass its start is skipped.
        if (x2 <= x1) continue;
        // An over bar spans Y-10 to Y+5 and an under bar spans Y+225 to Y+240, in design units.
        double y1 = b.genre == Barre::dessus ? Y - 10 : Y + 225,
               y2 = b.genre == Barre::dessus ? Y + 5 : Y + 240;
        s->boitepleine(x1, y1 * e, x2, y2 * e, coul);
    }
    const std::string& m = a.montre;
    s->encre(c == 97 ? blanc : bande(c) ? encrecible(c) : j.couleurtexte);
    s->textetransparent(true);
    // With X at 0 and scale 1, a '7' 80 wide in cell 2 goes at 300 + 35 = 335, and "12" 160 wide
    // starting in cell 0 goes at (300 - 160)/2 = 70.
    if (cases) {
        // A number stands as one word centred on its cells; every other
        // character alone in the middle of its cell.
        std::vector<GroupeChiffres> nombres = groupeschiffres(m);
        auto nombre = nombres.begin();
        for (size_t k = 0; k < m.size(); ++k) {
            if (nombre != nombres.end() && static_cast<int>(k) == nombre->debut) {
                const std::string t = m.substr(k, static_cast<size_t>(nombre->longueur));
                s->x = (X + static_cast<double>(k) * 150) * e +
                       (150 * e * nombre->longueur - s->largeurtexte(t)) / 2;
                s->y = Y * e;
                s->imprimer(t);
                // A group is matched only when k reaches its start, and the iterator only moves
                // forward, so groups are taken in list order.
                k += static_cast<size_t>(nombre->longueur) - 1;
                ++nombre;
                continue;
            }
            // The placeholder and blanks leave their cell empty.
            if (m[k] == caracteretenant || m[k] == ' ') continue;
            std::string t(1, m[k]);
            s->x = (X + static_cast<double>(k) * 150) * e + (150 * e - s->largeurtexte(t)) / 2;
            s->y = Y * e;
            s->imprimer(t);
        }
    } else if (!m.empty()) {
        s->x = X * e;
        s->y = Y * e;
        s->imprimer(m);
    }
    // Drawn signs: the placeholder is erased, then the sign is drawn over it.
    // On the keys (98) the ground is the key's red.
    const Couleur fond = c == 99 ? j.fondfeuille : fondcible(c);
    for (const SigneDessine& d : a.signes) {
        const double debutcase = X * e + largeur(d.prefixe);
        double x = cases ? (X + (d.position - 1) * 150.0) * e : debutcase + 10 * e;
        // The erase starts where the placeholder starts, so that none of it
        // is left at large scales.
        if (!cases) s->boitepleine(debutcase, Y * e, x + 100 * e, (Y + 200) * e, fond);
        // At large scales x in twips can exceed the int16 range, so it is clamped before it is
        // stored in originex.
        etat.originex = static_cast<int16_t>(std::clamp(std::lround(x), -32768L, 32767L));
        etat.originey = static_cast<int16_t>(Y);
        // An index past the list of special characters gives a blank as the sign.
        etat.tampon = std::string(1, etat.caracteresspeciaux.size() > static_cast<size_t>(d.indice)
                                         ? etat.caracteresspeciaux[static_cast<size_t>(d.indice)]
                                         : ' ');
        dessinercaracteres();
    }
}

void alignerlegal() {
    alignerrangees(etat.lignestexte[0], etat.lignestexte[1]);
}

void impfrac() {
    Joueur& j = joueur();
    const double e = ech();
    const int16_t X = etat.lignex, Y = etat.ligney;
    FractionPreparee f =
        preparerfraction(etat.lignestexte[0], etat.lignestexte[1], etat.pointsinterrogation);
    etat.lignestexte[0] = f.haut;
    etat.lignestexte[1] = f.bas;
    // Cell mode stays on only for the two rows and the bars. It is turned off before the unit,
    // which is free text.
    j.modecases = true;
    const bool aide = etat.cibletexte == 97;
    if (!aide && j.feuille) {
        double r = X + (Y > 4599 ? 4500 : 4140);
        j.feuille->boitepleine((X - 15) * e, (Y - 15) * e, r * e, (Y + 530) * e, j.fondfeuille);
    }
    const Couleur ancienne = j.couleurtexte;
    j.couleurtexte = noir;
    for (int rangee = 0; rangee < 2; ++rangee) {
        etat.lignestexte[30] = rangee == 0 ? f.textehaut : f.textebas;
        etat.ligneydebut = static_cast<int16_t>(Y + 270 * rangee);
        imptexte(30);
    }
    if (Surface* s = surfacecible(etat.cibletexte))
        for (const auto& b : f.barres)
            s->boitepleine((X + b.debut) * e, (Y + 210) * e, (X + b.fin) * e, (Y + 225) * e,
                           aide ? blanc : bleufonce);
    j.modecases = false;
    if (!j.unite.empty() && Y > 4600) {
        etat.lignestexte[30] = j.unite;
        // The unit goes one cell after the m cells: with X at 1000 and m at 3, it starts at 1000 +
        // 450 + 150 = 1600.
        etat.lignex = static_cast<int16_t>(X + f.m * 150 + 150);
        etat.ligneydebut = Y;
        imptexte(30);
        etat.lignex = X;
    }
    etat.ligneydebut = Y;
    j.couleurtexte = ancienne;
}

namespace {
// One text line through strip pair i, laid over the player at (xpixel, ypixel).
void poserligne(int i) {
    // The line is drawn on a white strip with black ink, which is ANDed onto the sheet and
    // blackens the text's pixels. Then it is drawn on a black strip with red ink, which is XORed
    // and turns those pixels red while leaving the rest of the sheet as it was. This leaves red
    // text with no box. The AND must come first.
    Joueur& j = joueur();
    Surface* noire = j.bandesnoires[static_cast<size_t>(i)];
    Surface* blanche = j.bandesblanches[static_cast<size_t>(i)];
    if (!noire || !blanche || !j.feuille) return;
    noire->effacer();
    blanche->effacer();
    // Both strips draw the same text: the line and the open underline are
    // taken as they were before the first drawing.
    const std::string ligne = etat.lignestexte[static_cast<size_t>(i)];
    const bool ouvert = j.soulignementouvert;
    etat.cibletexte = static_cast<int16_t>(i);
    imptexte(i);
    etat.lignestexte[static_cast<size_t>(i)] = ligne;
    j.soulignementouvert = ouvert;
    etat.cibletexte = static_cast<int16_t>(i + 20);
    imptexte(i);
    j.feuille->copierbloc(j.xpixel, j.ypixel, blanche->largeurpixels(), blanche->hauteurpixels(),
                          *blanche, 0, 0, Raster::et);
    j.feuille->copierbloc(j.xpixel, j.ypixel, noire->largeurpixels(), noire->hauteurpixels(),
                          *noire, 0, 0, Raster::ou_exclusif);
}

// Holds five position and target fields from construction and puts them back at scope exit,
// including an early return.
struct Sauvegarde {
    int16_t lignex = etat.lignex, ligneydebut = etat.ligneydebut, originex = etat.originex,
            originey = etat.originey, cibletexte = etat.cibletexte;
    ~Sauvegarde() {
        etat.lignex = lignex;
        etat.ligneydebut = ligneydebut;
        etat.originex = originex;
        etat.originey = originey;
        etat.cibletexte = cibletexte;
    }
};
} // namespace

// Both line origins are 0 because each strip is its own canvas, and xpixel/ypixel place it. ypixel
// stays advanced after return, since Sauvegarde does not hold it.
void placetexte(int k) {
    Sauvegarde garde;
    Joueur& j = joueur();
    etat.lignex = 0;
    etat.ligneydebut = 0;
    for (int i = 0; i <= std::min(k, 12); ++i) {
        poserligne(i);
        if (j.feuille) j.ypixel += pixels(*j.feuille, 150);
    }
}

void sautligne() {
    // Lines are spaced 830 units apart until ligney reaches 2700: 430, 1260, 2090, then 2920.
    if (etat.ligney < 2700) {
        etat.ligney = static_cast<int16_t>(etat.ligney + 830);
        return;
    }
    Joueur& j = joueur();
    if (!j.feuille) return;
    Surface& f = *j.feuille;
    const double e = ech();
    const double x = etat.lignex - 10;
    for (int t : {400, 1230, 2060}) {
        f.copierbloc(pixels(f, x), pixels(f, t), pixels(f, 4200), pixels(f, 830), f, pixels(f, x),
                     pixels(f, t + 830), Raster::copie);
        f.boitepleine(x * e, (t + 830) * e, (x + 4150) * e, (t + 830 + 790) * e, j.fondfeuille);
    }
}

// The fraction hint shows only when typecalcul is above 2. Keypad set 2 (eight signs) is used for
// typecalcul 4, and set 1 (four signs) otherwise.
void affbouton() {
    Joueur& j = joueur();
    if (j.typecalcul > 2 && j.feuille) {
        const double e = ech();
        j.feuille->encre(noir);
        j.feuille->x = 2000 * e;
        j.feuille->y = 5620 * e;
        j.feuille->imprimer(cp1252("Pour écrire une fraction, utilise les flèches verticales."));
    }
    clavier(j.typecalcul == 4 ? 2 : 1);
}

// Entries are keyed by the path without its extension and are created on the first request even
// when both loads fail, so a missing picture is not looked for again. std::map keeps the returned
// reference valid as the map grows. "%04d" turns 7 into "0007".
const Image& dessins(int n) {
    static std::map<std::string, Image> bibliotheque;
    static const Image vide;
    if (n < 0 || n > 9999) return vide;
    char nom[16];
    std::snprintf(nom, sizeof nom, "%04d", n);
    const std::string base = etat.dossierlogiciel + "images" + separateur + nom;
    auto [it, nouveau] = bibliotheque.try_emplace(base);
    if (nouveau && !it->second.charger(base + ".svg")) it->second.charger(base + ".png");
    return it->second;
}

void dessinerfigure() {
    Joueur& j = joueur();
    if (!j.feuille || !j.boitefigure) return;
    const double e = ech();
    // The item number is clamped to 0..32 before it indexes numerofigure and etiquettesfigure.
    const int item = std::clamp<int>(etat.itemcourant, 0, 32);
    const int n = etat.numerofigure[static_cast<size_t>(item)];
    const int16_t y0 = etat.ligney;
    if (n == 0) return;
    Surface& boite = *j.boitefigure;
    j.largeurfigure = 4335;
    j.hauteurfigure = 2055;
    boite.couleurfond(grisclair);
    // Only 1..998 load a library picture; other nonzero numbers copy the bare grey box. Above
    // scale 1.5 the width drops to 4118.
    if (n >= 1 && n <= 998) {
        if (e > 1.5) j.largeurfigure = static_cast<int32_t>(std::lround(4335 * 0.95));
        const Image& im = dessins(n);
        if (!im.vide()) boite.dessinerimage(im, 0, 0, im.largeur() * e, im.hauteur() * e);
    }
    Surface& f = *j.feuille;
    f.copierbloc(pixels(f, 120), pixels(f, y0), pixels(f, j.largeurfigure),
                 pixels(f, j.hauteurfigure), boite, 0, 0, Raster::copie);
    // A negative figure number gets the box but no labels.
    if (n < 0) return;
    // Label rows: "#" starts a row; "#nn!text!" puts text after nn blanks.
    for (int i = 0; i <= 13; ++i)
        etat.lignestexte[static_cast<size_t>(i)] = std::string(71, ' ');
    const std::string& l = etat.etiquettesfigure[static_cast<size_t>(item)];
    int rangee = 0;
    // Parsing starts at index 1. For example, "x#03!AB!" moves to row 1, puts "AB" from column 3,
    // and resumes two characters past the closing '!', skipping one character.
    for (size_t i = 1; i < l.size() && rangee <= 13;) {
        if (l[i] == '#') {
            ++rangee;
            ++i;
            continue;
        }
        int blancs = 0;
        for (size_t k = i; k < i + 2 && k < l.size() && l[k] >= '0' && l[k] <= '9'; ++k)
            blancs = blancs * 10 + (l[k] - '0');
        size_t ouvre = l.find('!', i);
        if (ouvre == std::string::npos) break;
        size_t ferme = l.find('!', ouvre + 1);
        if (ferme == std::string::npos) break;
        std::string& r = etat.lignestexte[static_cast<size_t>(rangee)];
        // The column is capped at 71. The text replaces the rest of the row, which is then padded
        // or cut back to 71.
        r.replace(static_cast<size_t>(std::min(blancs, 71)), std::string::npos,
                  l.substr(ouvre + 1, ferme - ouvre - 1));
        r.resize(71, ' ');
        ++rangee;
        i = ferme + 2;
    }
    Sauvegarde garde;
    etat.lignex = 0;
    etat.ligneydebut = 0;
    // Only rows 0..12 have strips. Blank rows are skipped, and each other row is placed 150 units
    // below the previous one, from the figure's top.
    for (int k = 0; k <= 12; ++k) {
        if (etat.lignestexte[static_cast<size_t>(k)].find_first_not_of(' ') == std::string::npos)
            continue;
        j.xpixel = pixels(f, 120);
        j.ypixel = pixels(f, y0 + 150 * k);
        poserligne(k);
    }
}
