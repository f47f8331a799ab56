// The item editor: drawing the item page (texts, frames, the figure, the step box, the caret).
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

// ---------------------------------------------------------------- drawing

void creerexercice::imprimer(const std::string& t, double x, double y, Couleur c, bool opaque) {
    // Coordinates are design units times the scale. The transparent background is restored
    // afterwards, so an opaque print does not carry over to the next one.
    if (t.empty()) return;
    fenetre.encre(c);
    fenetre.textetransparent(!opaque);
    fenetre.x = x * e();
    fenetre.y = y * e();
    fenetre.imprimer(t);
    fenetre.textetransparent(true);
}

void creerexercice::imprimertexte(const std::string& ligne, double X, double Y, Couleur encre,
                                  int cible) {
    // The brackets and braces are hidden from the markup reader, then shown.
    static const std::string marques = "{}[]";
    // Each of the four brackets becomes code 1..4 (its place in marques plus one; "[" becomes 3),
    // so analyserligne reads it as plain text. rendre maps the codes back before any printing or
    // measuring.
    std::string t = ligne;
    for (char& c : t) {
        const auto k = marques.find(c);
        if (k != std::string::npos) c = static_cast<char>(1 + k);
    }
    auto rendre = [](std::string s) {
        for (char& c : s)
            if (c >= 1 && c <= 4) c = marques[static_cast<size_t>(c - 1)];
        return s;
    };
    // ouvert starts false for each line, so no markup carries over from another line.
    bool ouvert = false;
    const LigneAnalysee a = analyserligne(t, ouvert);
    const double ech = e();
    auto largeur = [this](const std::string& s) {
        return s.empty() ? 0.0 : fenetre.largeurtexte(s);
    };
    imprimer(rendre(a.montre), X, Y, encre);
    for (const Barre& b : a.barres) {
        if (b.genre != Barre::racine) continue;
        // A root bar runs from 45 units before its start text's width to the end of its text, 15
        // units above the line. It is white on the red keys (cible 98) and dark blue otherwise.
        const double x1 = X * ech + largeur(rendre(b.prefixedebut)) - 45 * ech;
        const double x2 = X * ech + largeur(rendre(b.prefixefin));
        fenetre.epaisseur(1);
        fenetre.ligne(x1, (Y - 15) * ech, x2, (Y - 15) * ech, cible == 98 ? blanc : bleufonce);
        // The line width goes back to the window's usual 2 above scale 1.
        fenetre.epaisseur(ech > 1 ? 2 : 1);
    }
    const Couleur fond = cible == 98 ? rouge : fondpage;
    for (const SigneDessine& d : a.signes) {
        // Each sign's place is cleared in the background colour, then dessinercaracteres draws it
        // from the origin, character and target set in etat. originex is clamped to the int16
        // range.
        const double debut = X * ech + largeur(rendre(d.prefixe));
        const double x = debut + 10 * ech;
        fenetre.boitepleine(debut, Y * ech, x + 100 * ech, (Y + 200) * ech, fond);
        etat.originex = static_cast<int16_t>(std::clamp(std::lround(x), -32768L, 32767L));
        etat.originey = static_cast<int16_t>(Y);
        etat.tampon = std::string(1, etat.caracteresspeciaux[static_cast<size_t>(d.indice)]);
        etat.cibletexte = static_cast<int16_t>(cible);
        dessinercaracteres();
    }
}

void creerexercice::Message(int etape) {
    const double ech = e();
    fenetre.boitepleine(0, 5050 * ech, 9900 * ech, 5560 * ech, fondpage);
    fenetre.police(Police{"Arial", 10 * ech, false, false});
    const auto g = guidance(etape, etat.operationcourante);
    imprimertexte(g[0], 150, 5050, bleufonce);
    imprimertexte(g[1], 150, 5290, bleufonce);
    fenetre.police(Police{"Arial", 10 * ech, true, false});
}

void creerexercice::place(bool plein) {
    const double ech = e();
    // A refusal line set with plein stays until the next call without plein, which redraws the
    // guidance over it.
    if (sansplace && !plein) Message(etapeediteur);
    sansplace = plein;
    if (etapeediteur < 1 || etapeediteur > 6) return;
    // Room in step 3 is 16 minus the length of the operation's current line; other steps use
    // redaction.placerestante. The text turns red at 0.
    const int reste = etapeediteur == 3
                          ? std::max(0, 16 - operationtapee.longueur(operationtapee.ligne))
                          : redaction.placerestante();
    fenetre.police(Police{"Arial", 10 * ech, false, false});
    fenetre.boitepleine(7000 * ech, 5050 * ech, 9500 * ech, 5285 * ech, fondpage);
    const std::string t = texteplace(etapeediteur, reste);
    // The width is divided by the scale to get design units, so the text ends at 9450.
    imprimer(t, 9450 - fenetre.largeurtexte(t) / ech, 5050, reste == 0 ? rouge : bleufonce);
    if (plein) {
        fenetre.boitepleine(0, 5290 * ech, 9900 * ech, 5560 * ech, fondpage);
        imprimer(textesansplace(etapeediteur), 150, 5290, rouge);
    }
    fenetre.police(Police{"Arial", 10 * ech, true, false});
}

void creerexercice::cadres() {
    const double ech = e();
    fenetre.boite(100 * ech, 200 * ech, 4800 * ech, 2300 * ech, bleufonce);
    fenetre.boite(100 * ech, 2580 * ech, 9450 * ech, 4600 * ech, bleufonce);
    fenetre.ligne(6900 * ech, 2580 * ech, 6900 * ech, 4600 * ech, bleufonce);
    fenetre.ligne(100 * ech, 3600 * ech, 9450 * ech, 3600 * ech, bleufonce);
    fenetre.boite(100 * ech, 4700 * ech, 2950 * ech, 5000 * ech, bleufonce);
    imprimer(cp1252(" Démarche "), 200, 2430, bleufonce, true);
    imprimer(cp1252(" Opérations "), 7000, 2430, bleufonce, true);
}

void creerexercice::figure(bool depuisedition) {
    const double ech = e();
    const int n = etat.numerofigure[static_cast<size_t>(slot())];
    Image1.couleurfond(fondpage);
    fenetre.boitepleine(5040 * ech, 0, 9375 * ech, 2055 * ech, fondpage);
    // Only numbers 1..998 have a drawing; above scale 1.5 it is drawn 5% narrower.
    if (n >= 1 && n <= 998) {
        const Image& im = dessins(n);
        if (!im.vide()) {
            const double l = im.largeur() * ech * (ech > 1.5 ? 0.95 : 1.0);
            Image1.dessinerimage(im, 0, 0, l, im.hauteur() * ech);
        }
    }
    // x is in pixels: 337 times the scale and the pixel factor, the factor counted as at least 1.
    const int x = static_cast<int>(std::lround(337 * ech * std::max(1.0f, etat.facteurpixel)));
    fenetre.copierbloc(x, 0, Image1.largeurpixels(), Image1.hauteurpixels(), Image1, 0, 0,
                       Raster::copie);
    // Without a figure there are no labels. In step 5 the labels come from the lines being typed,
    // otherwise from the item's stored labels.
    if (n <= 0) return;
    std::array<std::string, 13> l;
    if (depuisedition) {
        for (size_t i = 0; i < 13; ++i)
            l[i] = i < redaction.texte.size() ? redaction.texte[i] : std::string();
    } else {
        l = lignesetiquettes(etat.etiquettesfigure[static_cast<size_t>(slot())]);
    }
    for (size_t i = 0; i < 13; ++i)
        etat.lignestexte[i] = l[i];
    Joueur& j = joueur();
    j.xpixel = x;
    j.ypixel = 0;
    // The labels reach placetexte through etat.lignestexte and the player's pixel origin, set just
    // above.
    placetexte(12);
}

// The result of operation m under its rows ("Rép. : 12").
void creerexercice::converoper(int m, int haut) {
    const double ech = e();
    std::string h, b;
    // The stored operation is split into its two rows. When step 3 is editing this same operation,
    // the typed rows replace them, and whatever impfrac leaves in lignestexte is copied back into
    // the typed operation.
    rangeesoperation(etat.operations[static_cast<size_t>(m)][static_cast<size_t>(slot())],
                     etat.pointsinterrogation, h, b);
    if (etapeediteur == 3 && m == etat.operationcourante) {
        h = operationtapee.hautrangee;
        b = operationtapee.basrangee;
    }
    fenetre.boitepleine(6920 * ech, (haut - 15) * ech, 9430 * ech, (haut + 835) * ech, fondpage);
    etat.lignestexte[0] = h;
    etat.lignestexte[1] = b;
    etat.lignex = 6970;
    etat.ligney = static_cast<int16_t>(haut);
    etat.cibletexte = 99;
    joueur().unite.clear();
    impfrac();
    if (etapeediteur == 3 && m == etat.operationcourante) {
        operationtapee.hautrangee = etat.lignestexte[0];
        operationtapee.basrangee = etat.lignestexte[1];
    }
    const std::string r = resultatoperation(h, b);
    if (!r.empty()) {
        std::string t = cp1252("Rép. : ") + r;
        // When "Rép. : " plus the result is wider than 1750 units, the result is printed alone.
        if (fenetre.largeurtexte(t) > 1750 * ech) t = r;
        imprimertexte(t, 6970, haut + 600, bleufonce);
    }
    // The frame's right part was under the rows' clearing.
    fenetre.ligne(9450 * ech, 2580 * ech, 9450 * ech, 4600 * ech, bleufonce);
    fenetre.ligne(6900 * ech, 3600 * ech, 9450 * ech, 3600 * ech, bleufonce);
}

// The two rows of the step box: calculations m - 1 and m when the current row
// is the second, else m and m + 1.
void creerexercice::rangees() {
    const double ech = e();
    const int m = std::max<int>(1, etat.operationcourante);
    // With calculation 4 current and the caret on the second row, rows 3 and 4 show; on the first
    // row, rows 4 and 5 show. For 10 on the first row the second row would be 11, so it is left
    // blank.
    const int premier = ligney == lignerangee2 && m >= 2 ? m - 1 : m;
    for (int r = 0; r < 2; ++r) {
        const int c = premier + r;
        const int haut = r == 0 ? lignerangee1 : lignerangee2;
        fenetre.boitepleine(240 * ech, (haut - 5) * ech, 6870 * ech, (haut + 840) * ech, fondpage);
        if (c > 10) {
            fenetre.boitepleine(6920 * ech, (haut - 15) * ech, 9430 * ech, (haut + 835) * ech,
                                fondpage);
            continue;
        }
        std::string d = etat.demarches[static_cast<size_t>(c)][static_cast<size_t>(slot())];
        // In step 2 the current calculation shows the text being typed.
        if (etapeediteur == 2 && c == m) d = formedemarche(redaction.texte);
        const auto l = lignesdemarche(d, 110);
        // Only three lines are printed, 270 units apart.
        for (int i = 0; i < 3; ++i)
            imprimertexte(l[static_cast<size_t>(i)], 250, haut + 270 * i, noir);
        converoper(c, haut);
    }
}

// The zone of the current step drawn again from the editing lines.
void creerexercice::redessiner() {
    const double ech = e();
    const int s = slot();
    // Each step clears only its own zone before reprinting, so the rest of the page stays as
    // drawn.
    switch (etapeediteur) {
    case 1:
        fenetre.boitepleine(115 * ech, 355 * ech, 4785 * ech, 2280 * ech, fondpage);
        for (int i = 0; i < 7; ++i)
            imprimertexte(redaction.texte[static_cast<size_t>(i)], 250, 360 + 270 * i, noir);
        break;
    case 2: {
        fenetre.boitepleine(240 * ech, (ligney - 5) * ech, 6870 * ech, (ligney + 840) * ech,
                            fondpage);
        for (int i = 0; i < 3; ++i)
            imprimertexte(redaction.texte[static_cast<size_t>(i)], 250, ligney + 270 * i, noir);
        break;
    }
    case 3:
        converoper(etat.operationcourante, ligney);
        break;
    case 4:
        fenetre.boitepleine(2420 * ech, 4720 * ech, 2915 * ech, 4975 * ech, fondpage);
        imprimertexte(redaction.texte[0], 2450, 4720, noir);
        break;
    case 5:
        figure(true);
        break;
    case 6:
        fenetre.boitepleine(6290 * ech, 2075 * ech, 9590 * ech, 2350 * ech, fondpage);
        imprimertexte(redaction.texte[0], 6300, 2080, bleufonce);
        break;
    default:
        break;
    }
    (void)s;
}

void creerexercice::placercurseur() {
    const Zone z = zoneetape(etapeediteur, ligney);
    double x, y;
    if (etapeediteur == 3) {
        // In step 3 the caret moves 150 units per column. Other steps measure the text before the
        // caret; in both cases the caret sits 10 units to the left.
        x = z.x + 150.0 * operationtapee.colonne - 10;
        y = z.haut + operationtapee.ligne * z.hauteur;
    } else {
        const std::string& l = redaction.texte[static_cast<size_t>(redaction.ligne)];
        const std::string avant = copiemesure(
            l.substr(0, static_cast<size_t>(std::clamp<int>(redaction.colonne, 0, l.size()))));
        x = z.x + (avant.empty() ? 0.0 : fenetre.largeurtexte(avant) / e()) - 10;
        y = z.haut + redaction.ligne * z.hauteur;
    }
    Shape1.placer(x, y, 30, 240);
    Shape1.visible(true);
    // tics = 1 shows the caret. Restarting Minuterie2 gives it a full interval before the first
    // blink.
    tics = 1;
    Minuterie2.actif(false);
    Minuterie2.actif(true);
}

void creerexercice::Minuterie2_tick() {
    // An odd tics shows the caret and an even one hides it; the count wraps at 20000 so it stays
    // bounded.
    tics = tics >= 20000 ? 0 : tics + 1;
    Shape1.visible(tics % 2 == 1);
}
