/*
 * Builds and drives the lesson player screen. The constructor resets the shared etat counters and
 * the global Joueur, points the Joueur at this window, its text strips and its figure box, wires
 * the key, mouse, print and fill events, then presents item 0. presenteritem clears the item state
 * (mode 0), sends the item by lesson code to the problem, measuring or angle activity, then
 * handles the grid and volume states, the points badge and the answer line. Text printed on the
 * window is recorded in ecrits for « Écouter », and filled boxes erase it there. Timer1 blinks the
 * cursor or a marker disc, Timer2 lowers the thermometer column, and the free functions forward to
 * the screen the Joueur holds.
 */
#include "engine/feuille4.h"

#include "core/MDI1.h"
#include "core/etat.h"
#include "core/principal.h"
#include "engine/activites.h"
#include "engine/balisage.h"
#include "engine/joueur.h"
#include "engine/lecons.h"
#include "engine/rendu.h"
#include "engine/saisie.h"
#include "engine/verification.h"
#include "platform/hasard.h"
#include "platform/temps.h"
#include "platform/texte.h"
#include "platform/voix.h"

#include <algorithm>
#include <cmath>

namespace {
// The main window's inner window, or null when fenetreprincipale gives none.
FenetrePrincipale* cadreprincipal() {
    MDI1* m = fenetreprincipale();
    return m ? &m->fenetre : nullptr;
}
// A zero or negative echelle falls back to 1, so scaled coordinates never collapse to 0.
double ech() {
    return etat.echelle > 0 ? etat.echelle : 1.0;
}
// Activity states whose item goes straight to the answer line: presenteritem opens it for them,
// and lignereponse then skips the pad buttons meant for demande 2.
bool reponsedirecte(int16_t a) {
    return a == 1 || a == 3 || a == 4 || a == 7 || a == 8 || a == 9;
}
} // namespace

Feuille4::Feuille4()
    : fenetre(cadreprincipal(), 9570, 6900, ech()), Commande1(fenetre, "Continuer"),
      Commande2(fenetre, cp1252("Écouter (F2)")), Image1(fenetre), Image2(fenetre), Image3(fenetre),
      Shape1(fenetre, GenreForme::rectangle), Shape2(fenetre, GenreForme::rectangle) {
    // erreurfichier is also the blink counter that Timer1_tick advances.
    etat.erreurfichier = 0;
    etat.dernieretouche = 0;
    etat.typeactivite = 0;
    etat.nombrechoisi = 0;
    etat.dernierchoix = 0;
    etat.typeaide = 0;
    etat.ecranactif = 4;
    etat.debutlecon = secondesecoulees();
    etat.erreursitems = {};
    etat.aidesitems = {};
    const double e = ech();

    // The Joueur is reset to defaults before it is pointed at this screen; the destructor undoes
    // these links only while they still name this screen.
    Joueur& j = joueur();
    j = Joueur{};
    j.feuille = &fenetre;
    j.fenetre = &fenetre;
    j.ecran = this;

    if (MDI1* m = fenetreprincipale()) {
        activerbilan();
        m->gestionnaire.actif(false);
        if (m->infor[1]) m->infor[1]->actif(false);
        m->aide.actif(false);
    }
    fenetre.couleurfond(grisclair);
    fenetre.police(Police{"Arial", 10 * e, true, false});
    fenetre.textetransparent(true);
    fenetre.epaisseur(epaisseurjoueur());
    fenetre.deplacerpixels(0, 0);
    fenetre.centrerhorizontalement();
    // margegauche is an int16_t, so the pixel position is capped at 32767.
    etat.margegauche = static_cast<int16_t>(std::min(fenetre.gauchepixels(), 32767));

    Commande1.placer(3960, 5880, 1575, 375);
    Commande1.police(Police{"Arial", 9.75, true, false});
    Commande1.visible(false);
    Commande1.pardefaut(true);
    fenetre.boutonpardefaut(&Commande1);
    Commande1.onclic = [this] { Commande1_clic(); };

    // « Écouter », bottom right under the keypad; a click leaves the keyboard
    // to the pupil's typing.
    Commande2.placer(8150, 6330, 1350, 420);
    Commande2.police(Police{"Arial", 8.25, true, false});
    Commande2.hautparleur(true);
    Commande2.visible(etat.lecturevoix != 0);
    Commande2.actif(disponible());
    Commande2.bulle(disponible()
                        ? cp1252("Écouter l'énoncé, l'aide ou le message (touche F2). Appuie "
                                 "encore pour arrêter.")
                        : cp1252("La lecture à voix haute n'est pas possible sur cet ordinateur : "
                                 "pas de son, ou pas de voix française (synthèse vocale absente)."));
    Commande2.onclic = [this] { Commande2_clic(); };

    Timer1.intervalle(400);
    Timer1.actif(false);
    Timer1.ontick = [this] { Timer1_tick(); };
    Timer2.actif(false);
    Timer2.ontick = [this] { Timer2_tick(); };

    // Off-screen picture boxes: the strips, the figure box, the choices, the emblem.
    for (size_t i = 0; i < 13; ++i) {
        Bande1[i] = std::make_unique<Dessin>(fenetre);
        Bande2[i] = std::make_unique<Dessin>(fenetre);
        // The 13 strips are stacked 300 twips apart (y 0 to 3600) at x -5100, outside the visible
        // screen, each 4500 x 300 as recorded just below.
        Bande1[i]->placer(-5100, 300.0 * static_cast<double>(i), 4500, 300);
        Bande2[i]->placer(-5100, 300.0 * static_cast<double>(i), 4500, 300);
        preparerbandes(*Bande1[i], *Bande2[i]);
        j.bandesnoires[i] = Bande1[i].get();
        j.bandesblanches[i] = Bande2[i].get();
    }
    j.largeurbande = 4500;
    j.hauteurbande = 300;
    Image1.placer(-5100, 4000, 4335, 2055);
    Image1.couleurfond(grisclair);
    j.boitefigure = &Image1;
    Image2.placer(-9000, 0, 3470, 1620);
    Image3.placer(-5100, 6500, 855, 985);
    Image3.couleurfond(grisclair);
    // The emblem is copied from the main window's Image5 when there is one; otherwise Image3 keeps
    // its grey background.
    if (MDI1* m = fenetreprincipale(); m && m->Image5)
        Image3.copierbloc(0, 0, Image3.largeurpixels(), Image3.hauteurpixels(), *m->Image5, 0, 0,
                          Raster::copie);

    Shape1.remplissage(rouge);
    Shape1.bordure(rouge, 0);
    Shape1.visible(false);
    Shape2.remplissage(noir); // black: seen on the grey screen at every scale
    Shape2.bordure(noir, 0);
    Shape2.placer(0, 0, 30, 240);
    Shape2.visible(false);
    for (auto& s : Shape3) {
        s = std::make_unique<Forme>(fenetre, GenreForme::disque);
        s->placer(0, 0, 140, 140);
        s->remplissage(vert);
        s->bordure(bleu, 1);
        s->visible(false);
    }

    // The character is zeroed in the caller's variable before Form_touche receives its copy.
    fenetre.ontouche = [this](int& c) {
        int k = c;
        c = 0;
        Form_touche(k);
    };
    fenetre.ontouchebas = [this](int& code, int) {
        // F2 toggles reading without silencing first; any other key stops speech before it is
        // handled.
        if (code == touchef2) {
            code = 0;
            Commande2_clic();
            return;
        }
        // The pupil types: he has heard enough.
        taire();
        Form_touchebas(code);
    };
    // What is printed on the player is followed for « Écouter ».
    fenetre.onimprime = [this](const std::string& t, double x, double y, double l, double h) {
        Joueur& j = joueur();
        const double e = ech();
        // The points badge and the emblem, left of the message zone, are not read.
        if (j.nonlu || (y / e >= 4600 && x / e < 960)) return;
        ecrits.ecrit(j.textelu.empty() ? t : j.textelu, x / e, y / e, l / e, h / e);
        j.textelu.clear();
    };
    fenetre.onremplit = [this](double x1, double y1, double x2, double y2) {
        const double e = ech();
        // Anything painted over is removed from ecrits, so « Écouter » never reads text no longer
        // on screen.
        ecrits.efface(x1 / e, y1 / e, x2 / e, y2 / e);
    };
    fenetre.onsourisbas = [this](int, int, double x, double y) { Form_sourisbas(x, y); };
    // Only an activity that holds something under the mouse follows it.
    auto suivre = [](int quoi, double x, double y) {
        // The lambda captures nothing, so it recomputes the scale itself, with the same fallback
        // to 1 as ech().
        const double e = etat.echelle > 0 ? etat.echelle : 1.0;
        if (activites().souris) activites().souris(quoi, x / e, y / e);
    };
    // quoi is 1 for a move and 2 for a release.
    fenetre.onsourisdeplacee = [suivre](int, int, double x, double y) { suivre(1, x, y); };
    fenetre.onsourishaut = [suivre](int, int, double x, double y) { suivre(2, x, y); };
    fenetre.onclic = [this] { Form_clic(); };

    fenetre.afficher();
    // Feuille3 is closed only once this window is shown.
    fermerecran("Feuille3");

    j.largeurfigure = 4335;
    j.hauteurfigure = 2055;
    j.largeurcase = 150;
    j.xcalculs = 5200;
    j.caracterespermis = std::string("0123456789_s()+-/* =,Ccbk") + signeracine + signecube +
                         signecarre + "\\ABDdhLPr" + signepi + "am";
    j.etape = 0;
    etat.operationcourante = 0;
    etat.itemprecedent = 0;
    j.itemavantdernier = 0;
    // Called last, once every control and Joueur field is set, because it draws the screen and
    // starts the activity.
    presenteritem(0);
}

Feuille4::~Feuille4() {
    taire();
    // Printing and filling after this point no longer reach ecrits, which is destroyed with the
    // screen.
    fenetre.onimprime = nullptr;
    fenetre.onremplit = nullptr;
    Timer1.actif(false);
    Timer2.actif(false);
    Joueur& j = joueur();
    if (j.ecran == this) {
        j.feuille = nullptr;
        j.fenetre = nullptr;
        j.ecran = nullptr;
        j.boitefigure = nullptr;
        j.bandesnoires.fill(nullptr);
        j.bandesblanches.fill(nullptr);
    }
}

void Feuille4::cacher() {
    taire();
    fenetre.cacher();
}

void Feuille4::effacermessages() {
    const double e = ech();
    // Clears the message zone below the rule at y 4600, starting at x 960 so the emblem at x 105
    // is kept.
    fenetre.boitepleine(960 * e, 4640 * e, 9900 * e, 7000 * e, grisclair);
}

// The emblem, the thermometer with its column, the rule above the message zone.
void Feuille4::decorations() {
    const double e = ech();
    Surface& f = fenetre;
    f.copierbloc(fenetre.pixels(105), fenetre.pixels(5520), Image3.largeurpixels(),
                 Image3.hauteurpixels(), Image3, 0, 0, Raster::copie);
    f.remplissage(rouge, true);
    f.cercle(4800 * e, 4460 * e, 130 * e, bleufonce);
    f.ligne(0, 4600 * e, 9900 * e, 4600 * e, noir);
    f.ligne(4750 * e, 4350 * e, 4750 * e, 700 * e, noir);
    // The tube's outline is traced segment by segment from (4750, 700) through these points down
    // to its bottom at 4350.
    const int haut[][2] = {{4780, 670}, {4820, 670}, {4850, 700}, {4850, 4350}};
    double x = 4750, y = 700;
    for (auto& p : haut) {
        f.ligne(x * e, y * e, p[0] * e, p[1] * e, bleufonce);
        x = p[0];
        y = p[1];
    }
    // Eleven ticks, from 4200 up to 800, 340 twips apart: one for each 10 of progression.
    for (int t = 4200; t >= 800; t -= 340)
        f.ligne(4850 * e, t * e, 4930 * e, t * e, noir);
    // The column top is 4200 - 34p. For p = 50 it is 2500, and Shape1's height 34p + 200 = 1900
    // brings it down to 4400.
    const int p = std::clamp<int>(etat.progression, 0, 100);
    f.boitepleine(colonnegauche * e, (4200 - 34 * p) * e, colonnedroite * e, 4400 * e, rouge);
    Shape1.placer(colonnegauche, 4200 - 34 * p, colonnelargeur, 34 * p + 200);
    Shape1.visible(true);
    f.remplissage(rouge, false);
}

void Feuille4::presenteritem(int16_t mode) {
    Joueur& j = joueur();
    const double e = ech();
    fenetre.apercutouches(false);
    Timer1.actif(false);
    Shape2.visible(false);
    for (auto& s : Shape3)
        s->visible(false);
    etat.aideaffichee = 0;
    fenetre.epaisseur(epaisseurjoueur());

    bool routage = mode == 1, suite = mode == 3, reponse = false;
    if (mode == 2) {
        // Phase 9 means the answer line is already open (lignereponse sets it), so only pointsmax
        // is made positive.
        if (j.phase == 9) {
            if (j.pointsmax < 1) j.pointsmax = 25;
            return;
        }
        // A row counts as written when it does not start with "?" yet holds one later, meaning the
        // pupil typed before the padding. A new line is then started.
        auto ecrit = [](const std::string& r) {
            return r.find('?', 1) != std::string::npos && r.find('?') != 0;
        };
        if (ecrit(etat.lignestexte[0]) || ecrit(etat.lignestexte[1])) sautligne();
        j.ligneysauvee = etat.ligney;
        j.phase = 1;
        reponse = true;
    } else if (mode == 0) {
        taire();
        fermeraide();
        j.touchesactives = "00000000";
        j.boutonsactifs = "000";
        etat.typeaide = 0;
        j.elementclignotant = 0;
        j.attendumontre = false;
        j.nombreetapes = 0;
        j.typecalcul = 0;
        j.rapporteurmobile = j.rapporteurtenu = false;
        j.rapporteurmontre = j.ciblemontree = false;
        jeuclavier = 0;
        fenetre.boitepleine(0, 0, 9900 * e, 6000 * e, grisclair);
        decorations();
        j.codelecon = 1;
        fenetre.police(Police{"Arial", 10 * e, true, false});
        j.codelecon = codelecon();
        j.modesaisie = 1;
        j.etape = 0;
        j.phase = 0;
        j.aideoperation = 0;
        etat.etatactivite = 0;
        j.unite.clear();
        j.prefixe.clear();
        j.tolerance = 1.0f;
        j.pointsmax = 0;
        j.pointsitem = 50;
        for (int k = 0; k <= 7; ++k) {
            j.textesetapes[static_cast<size_t>(k)].clear();
            j.operationsetapes[static_cast<size_t>(k)].clear();
        }
        etat.operationcourante = 0;
        initialiserhasard();
        routage = true;
    }
    if (routage) {
        // d is the hundreds of codelecon - 1. Codes 1-300 go to probleme, 301-700 to mesurer and
        // 701-800 to angles. For example 450 gives d 4. Other codes fall straight through to the
        // rest of the item.
        const int d = (j.codelecon - 1) / 100;
        if (j.codelecon >= 1 && d <= 2) {
            probleme();
        } else if (d >= 3 && d <= 6) {
            mesurer(0);
            // A visible "Continuer" means mesurer waits for a click. Commande1_clic case 5 then
            // resumes it with mesurer(1).
            if (Commande1.visible()) return;
        } else if (d == 7) {
            angles(0);
            if (etat.etatactivite == 0 || etat.etatactivite == 14) return;
        }
        suite = true;
    }
    if (suite) {
        // State 10 runs volume1 first. States 5 and 6 are handed to the grid entirely; state 8
        // goes on afterwards.
        if (etat.etatactivite == 10) volume1();
        if (etat.etatactivite < 0) etat.etatactivite = 0;
        if (etat.etatactivite == 5 || etat.etatactivite == 6 || etat.etatactivite == 8) {
            grille(0);
            if (etat.etatactivite != 8) return;
        }
        // A negative step ends the item here, with pointsmax kept positive.
        if (j.etape < 0) {
            if (j.pointsmax < 1) j.pointsmax = 25;
            return;
        }
        if (j.etape < 2 || j.pointsmax == 0) j.pointsmax = j.pointsitem;
        pastille();
        if (reponsedirecte(etat.etatactivite)) {
            reponse = true;
        } else if (etat.etatactivite == 0 || etat.etatactivite == 2) {
            etat.ligney = j.ligneysauvee;
            etat.lignex = j.xcalculs;
        }
    }
    if (reponse) lignereponse();
    // Both pad rows go back to the "?" padding and the cursor to row 0, column 0 before the pad is
    // reopened.
    etat.lignestexte[0] = etat.pointsinterrogation;
    etat.lignestexte[1] = etat.pointsinterrogation;
    j.lignecurseur = 0;
    j.colonnecurseur = 0;
    ouvrircalculs();
}

// The answer line at y 4800, after "Écrire la réponse :" and the prefix.
void Feuille4::lignereponse() {
    Joueur& j = joueur();
    const double e = ech();
    effacermessages();
    j.phase = 9;
    // Leading blanks are removed. When the answer is all blanks, find_first_not_of gives npos and
    // min makes it erase everything.
    j.reponseattendue.erase(
        0, std::min(j.reponseattendue.size(), j.reponseattendue.find_first_not_of(' ')));
    if (j.typecalcul > 2) affbouton();
    etat.ligney = 4800;
    etat.ligneydebut = 4800;
    fenetre.encre(bleufonce);
    fenetre.x = 1500 * e;
    fenetre.y = 4800 * e;
    fenetre.imprimer(cp1252("Écrire la réponse :  "));
    if (!j.prefixe.empty()) fenetre.imprimer(j.prefixe + " ");
    j.couleurtexte = noir;
    // The answer starts where the label and prefix end, in design units. A zero falls back to 3480
    // below.
    int16_t x0 = static_cast<int16_t>(std::lround(fenetre.x / e));
    etat.lignex = x0;
    etat.lignestexte[30] = "  " + j.unite;
    etat.cibletexte = 99;
    j.modecases = false;
    if (!j.unite.empty()) imptexte(30);
    if (etat.etatactivite == 3) {
        fenetre.encre(rouge);
        fenetre.x = 1500 * e;
        fenetre.y = 5400 * e;
        fenetre.imprimer(cp1252("Répondre par une lettre (A, B ou C)."));
    }
    if (j.modesaisie > 0) boutons(true, false, false);
    if (!reponsedirecte(etat.etatactivite) && j.demande == 2) {
        etat.lignex = j.xcalculs;
        boutons(true, true, false);
    }
    etat.lignex = x0 == 0 ? int16_t{3480} : x0;
    etat.ligneydebut = etat.ligney;
    // The answer may take 26 characters, less the unit and its two leading blanks. For example,
    // unit "cm" gives 22.
    j.longueurmax =
        static_cast<int16_t>(j.unite.empty() ? 26 : 26 - static_cast<int>(j.unite.size()) - 2);
}

void Feuille4::Commande1_clic() {
    Commande1.visible(false);
    const double e = ech();
    // typeactivite, set by the activity that showed the button, decides what "Continuer" resumes;
    // case 0 closes the player and loads the next lesson.
    switch (etat.typeactivite) {
    case 0:
        fermerecran("Feuille4");
        leconsuivante();
        break;
    case 1:
        grille(4);
        break;
    case 2:
        verifier(0);
        break;
    case 3:
        angles(1);
        break;
    case 4:
        fenetre.encre(noir);
        fenetre.x = 120 * e;
        fenetre.y = 100 * e;
        fenetre.imprimer(cp1252("Trouve le périmètre de la piscine."));
        presenteritem(3);
        break;
    case 5:
        mesurer(1);
        break;
    case 6:
        verifier(1);
        break;
    default:
        break;
    }
}

void Feuille4::Commande2_clic() {
    // A press while speaking only stops the voice.
    if (parle()) {
        taire();
        return;
    }
    if (etat.lecturevoix == 0 || !disponible()) return;
    parler(ecrits.alire(), etat.lecturevoix == 1);
}

void Feuille4::Timer1_tick() {
    Joueur& j = joueur();
    // The counter wraps from 19999 to 0, and odd values show. The element therefore flips at each
    // 400 ms tick.
    etat.erreurfichier =
        static_cast<int16_t>(etat.erreurfichier >= 19999 ? 0 : etat.erreurfichier + 1);
    const bool v = etat.erreurfichier % 2 == 1;
    // Values 1 to 6 blink that marker disc and hide the text cursor; any other value blinks the
    // cursor.
    if (j.elementclignotant > 0 && j.elementclignotant < 7) {
        Shape3[static_cast<size_t>(j.elementclignotant)]->visible(v);
        Shape2.visible(false);
    } else {
        Shape2.visible(v);
    }
}

// The column sinks after points are lost; its base stays on the bulb.
void Feuille4::Timer2_tick() {
    Joueur& j = joueur();
    // The column runs from ythermometre down to 4400, with its height never below 0. It stops once
    // past yfinthermometre, or when the step would not move it down.
    Shape1.placer(colonnegauche, j.ythermometre, colonnelargeur,
                  std::max(0, 4400 - j.ythermometre));
    j.ythermometre = static_cast<int16_t>(j.ythermometre + j.pasthermometre);
    if (j.ythermometre > j.yfinthermometre || j.pasthermometre <= 0) Timer2.actif(false);
}

void Feuille4::Form_clic() {
    // A click anywhere on the player closes the results window if it is open.
    if (etat.bilanouvert) {
        fermerecran("resultat");
        etat.bilanouvert = 0;
    }
}

// Forwarders do nothing when no player screen is attached to the Joueur.
void presenteritem(int16_t mode) {
    if (Feuille4* f = joueur().ecran) f->presenteritem(mode);
}

void effacermessages() {
    if (Feuille4* f = joueur().ecran) f->effacermessages();
}
