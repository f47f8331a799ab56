/*
 * Presents a problem item step by step on the player's sheet, reading the item's statement, answer
 * line, operations and démarches from the shared etat tables. probleme() is the entry point. At
 * step 0, nouvelitem() chooses an item, lays out the statement and figure, draws the frames and
 * pictures for the choice kinds, sets the expected answer and counts the steps. Each later call
 * shows the current step through presenteretape() and advances, ending at 99. The activity kind in
 * etat.etatactivite selects the layout, the answer source and how a step is shown;
 * presenteretape() splits each step at '&' and evaluates its operation to fix the step's expected
 * result.
 */
#include "engine/probleme.h"

#include "core/etat.h"
#include "engine/activites.h"
#include "engine/aide.h"
#include "engine/balisage.h"
#include "engine/evaluateur.h"
#include "engine/feuille4.h"
#include "engine/joueur.h"
#include "engine/lecons.h"
#include "engine/rendu.h"
#include "platform/hasard.h"
#include "platform/image.h"
#include "platform/texte.h"

#include <algorithm>
#include <cmath>

namespace {
double ech() {
    // A scale that is zero or negative is taken as 1.
    return etat.echelle > 0 ? etat.echelle : 1.0;
}
bool vide(const std::string& s) {
    return s.find_first_not_of(' ') == std::string::npos;
}
std::string sansblancsagauche(const std::string& s) {
    size_t p = s.find_first_not_of(' ');
    // An all-blank string gives an empty string.
    return p == std::string::npos ? std::string() : s.substr(p);
}
size_t indice(int n) {
    // Item numbers are clamped into 0..32 before they index the item tables, so a negative or too
    // large choice reads slot 0 or 32.
    return static_cast<size_t>(std::clamp(n, 0, 32));
}

// The statement's heading and lines: row r is y = 270 r + 50.
void dessinerenonce(size_t item, int rangee, bool entete) {
    Joueur& j = joueur();
    Surface* f = j.feuille;
    const double e = ech();
    if (entete && f) {
        f->encre(bleufonce);
        f->x = 120 * e;
        f->y = ((rangee - 1) * 270 + 50) * e;
        f->imprimer(cp1252("Résous le problème."));
    }
    j.soulignementouvert = false;
    j.couleurtexte = noir;
    etat.cibletexte = 99;
    for (int k = 1; k <= 7; ++k) {
        const std::string& l = etat.enonce[static_cast<size_t>(k)][item];
        // Empty lines are skipped but keep their row, so line k always stands at rangee * 270 + 50
        // + (k - 1) * 270.
        if (vide(l)) continue;
        etat.lignestexte[1] = droitesansblancs(l);
        etat.lignex = 120;
        etat.ligneydebut = static_cast<int16_t>(rangee * 270 + 50 + (k - 1) * 270);
        imptexte(1);
    }
    j.soulignementouvert = false;
}

// Three frames A, B, C beside the statement, for one-letter answers.
void dessinercadres() {
    Joueur& j = joueur();
    Surface* f = j.feuille;
    if (!f) return;
    const double e = ech();
    // Frames are 1520 apart from y 8, drawn with lines at least 3 units thick. The player's
    // thickness and black ink are then set back for the letters A, B and C.
    f->epaisseur(std::max(3, static_cast<int>(std::lround(3 * e))));
    for (int b = 0; b < 3; ++b)
        f->boite(5200 * e, (1520 * b + 8) * e, 9300 * e, (1520 * b + 1540) * e, bleufonce);
    f->epaisseur(epaisseurjoueur());
    f->encre(noir);
    for (int b = 0; b < 3; ++b) {
        f->x = 5300 * e;
        f->y = (1520 * b + 140) * e;
        f->imprimer(std::string(1, static_cast<char>('A' + b)));
    }
}

// The pictures of the three choices on the screen's light grey, each kept
// within its frame (the place is 3470 x 1620, the frames 1520 apart).
void dessinerchoix() {
    Joueur& j = joueur();
    Surface* f = j.feuille;
    if (!f) return;
    const double e = ech();
    for (int b = 0; b < 3; ++b) {
        // Slots 1..3 hold picture numbers filled by lirepositions and possibly shuffled; a value
        // below 1 means no picture.
        const int n = etat.valeurs[static_cast<size_t>(b + 1)];
        if (n < 1) continue;
        const Image& im = dessins(n);
        if (im.vide() || im.largeur() <= 0 || im.hauteur() <= 0) continue;
        // The scale never enlarges: a picture of 6940 x 1000 gets k = min(1, 0.5, 1.42) = 0.5.
        const double k = std::min({1.0, 3470 / im.largeur(), 1420 / im.hauteur()});
        const double x = 5820, y = b * 1520 + 60;
        f->dessinerimage(im, x * e, y * e, im.largeur() * k * e, im.hauteur() * k * e);
    }
}

// Every number written after a "/" of démarche 1: the choices and the
// positions of the grids (1..20).
void lirepositions(const std::string& d) {
    Joueur& j = joueur();
    // etat.valeurs and the player's positions are both cleared first, so slots beyond the last '/'
    // read 0. Each value read after a '/' is clamped to 16 bits: "a/3/1/2" gives 3, 1 and 2 in
    // slots 1..3.
    j.positions.fill(0);
    for (size_t k = 1; k <= 20; ++k)
        etat.valeurs[k] = 0;
    size_t n = 0;
    for (size_t p = d.find('/'); p != std::string::npos && n < 20; p = d.find('/', p + 1)) {
        ++n;
        const long v = std::clamp(valeurentete(std::string_view(d).substr(p + 1)), -32768L, 32767L);
        etat.valeurs[n] = static_cast<int16_t>(v);
        j.positions[n] = static_cast<int16_t>(v);
    }
}

// The three choices shuffled, the expected letter following its picture.
void melangerchoix() {
    Joueur& j = joueur();
    const std::string r = sansblancsagauche(j.reponseattendue);
    // The first non-blank character of the expected answer, passed through majuscules(), gives the
    // slot. Anything outside A..C gives 0, and the slots are then shuffled without tracking.
    int n = r.empty() ? 0 : majuscules(r.substr(0, 1))[0] - 'A' + 1;
    if (n < 1 || n > 3) n = 0;
    for (int fois = 0; fois < 30; ++fois) {
        // std::min keeps the slot at 3 at most, even if the product reaches 3.
        const int p = std::min(2, static_cast<int>(aleatoire() * 3)) + 1;
        const int q = std::min(2, static_cast<int>(aleatoire() * 3)) + 1;
        if (p == q) continue;
        std::swap(etat.valeurs[static_cast<size_t>(p)], etat.valeurs[static_cast<size_t>(q)]);
        // The expected slot follows its picture: when expecting B (n = 2), a swap of slots 2 and 3
        // makes the answer C.
        if (p == n)
            n = q;
        else if (q == n)
            n = p;
    }
    // Without a letter, the expected answer is left as it was.
    if (n == 0) return;
    j.reponseattendue = std::string(1, static_cast<char>('A' + n - 1));
    j.resultatetape = j.reponseattendue;
}

// The first presentation of an item: choice, statement, figure, expected answer, steps.
void nouvelitem() {
    Joueur& j = joueur();
    const double e = ech();
    j.etape = 1;
    etat.operationcourante = 1;
    const int16_t choisi =
        choisiritem(etat.itemcourant, etat.itemprecedent, j.itemavantdernier, etat.resultatsitems);
    const size_t item = indice(choisi);
    const std::string& ligne = etat.reponses[item];
    const LigneReponse r = lirereponse(ligne);
    bool entete = true;
    int rangee = 2, yfigure = 2520;
    // A coded answer line sets the activity kind and suppresses the heading.
    if (r.codee) {
        etat.etatactivite = r.code;
        entete = false;
    }
    // genre is read after the coded line may have set it, and is not updated when a negative kind
    // is reset to 0 below, so later tests still see the negative value.
    const int16_t genre = etat.etatactivite;
    if (genre == 5) {
        rangee = 1;
    } else {
        auto l = [&](int k) { return vide(etat.enonce[static_cast<size_t>(k)][item]); };
        if (l(7)) yfigure = 2250;
        if (l(6) && l(7)) {
            rangee = 3;
            if (l(5)) {
                rangee = 4;
                yfigure = 2310;
                if (l(4)) {
                    yfigure = 2160;
                    if (l(3)) entete = false;
                }
            }
        }
    }
    dessinerenonce(item, rangee, entete);
    etat.ligney = static_cast<int16_t>(yfigure);
    if (etat.numerofigure[item] != 0) dessinerfigure();

    j.typecalcul = 1;
    // A '/' asks for at least 2 and a '&' for at least 3; a square, cube, root or pi sign sets 4
    // whatever came before. The max keeps a later operation from lowering the value.
    for (int k = 1; k <= 10; ++k) {
        const std::string& o = etat.operations[static_cast<size_t>(k)][item];
        if (vide(o)) continue;
        if (o.find('/') != std::string::npos) j.typecalcul = std::max<int16_t>(j.typecalcul, 2);
        if (o.find('&') != std::string::npos) j.typecalcul = std::max<int16_t>(j.typecalcul, 3);
        if (o.find_first_of(std::string{signecarre, signecube, signeracine, signepi}) !=
            std::string::npos)
            j.typecalcul = 4;
    }

    bool simple = !r.codee;
    if (r.codee) {
        // For coded lines the expected answer is the last non-empty operation; operation 1 stays
        // when every operation is empty.
        j.reponseattendue = etat.operations[1][item];
        for (int k = 10; k >= 1; --k)
            if (!vide(etat.operations[static_cast<size_t>(k)][item])) {
                j.reponseattendue = etat.operations[static_cast<size_t>(k)][item];
                break;
            }
        j.pointsitem = r.points;
        if (genre == 7 || genre == 10) j.unite = r.unite.substr(0, 30);
        if (genre < 0) {
            // A negative kind is reset to 0, and the answer is still read as simple when the line
            // contains '['.
            etat.etatactivite = 0;
            simple = ligne.find('[') != std::string::npos;
        }
    }
    const std::string& d1 = etat.demarches[1][item];
    Surface* f = j.feuille;
    // Kinds 6 and 8 get a box at the top right, with démarche 2 placed beside it at pixel position
    // 5850, 105 when a window exists.
    if ((genre == 6 || genre == 8) && f) {
        f->boite(5400 * e, 60 * e, 5740 * e, 390 * e, bleufonce);
        etat.lignestexte[0] = etat.demarches[2][item];
        if (j.fenetre) {
            j.xpixel = j.fenetre->pixels(5850);
            j.ypixel = j.fenetre->pixels(105);
        }
        placetexte(0);
    }
    // For kind 5 with démarche 1 not starting with '/', démarche 1 is split at its first two '&'
    // into three text lines; a missing '&' leaves the later lines empty.
    if (genre == 5 && d1.rfind('/', 0) != 0) {
        size_t a = d1.find('&');
        size_t b = a == std::string::npos ? a : d1.find('&', a + 1);
        etat.lignestexte[0] = d1.substr(0, a);
        etat.lignestexte[1] = a == std::string::npos ? "" : d1.substr(a + 1, b - a - 1);
        etat.lignestexte[2] = b == std::string::npos ? "" : d1.substr(b + 1);
    } else if (genre == 3 || genre == 5 || genre == 6 || genre == 8) {
        if (genre == 3 || genre == 5) {
            j.modesaisie = -4;
            // A démarche 1 starting with "/0" asks for no frames.
            if (d1.rfind("/0", 0) != 0) dessinercadres();
        }
        lirepositions(d1);
        // The shuffle runs after lirepositions has filled the slots and before the pictures are
        // drawn, so the pictures and the expected letter agree.
        if (genre == 3) melangerchoix();
        if (genre == 3 || genre == 5) dessinerchoix();
    }
    if (simple) {
        // The points become 40 when valeuritem gives 40; otherwise they keep the value already
        // set.
        j.pointsitem = valeuritem(choisi, etat.resultatsitems) == 40 ? 40 : j.pointsitem;
        j.prefixe = r.prefixe;
        j.reponseattendue = r.nombre;
        j.unite = r.unite.substr(0, 40);
    }

    // Steps: the number of leading non-empty démarches, all ten when none is empty.
    j.nombreetapes = 10;
    for (int k = 1; k <= 10; ++k) {
        j.textesetapes[static_cast<size_t>(k)] =
            sansblancs(etat.demarches[static_cast<size_t>(k)][item]);
        j.operationsetapes[static_cast<size_t>(k)] = etat.operations[static_cast<size_t>(k)][item];
    }
    // Démarche 1 counts as a step even when empty; when démarche 2 is empty there is one step.
    for (int k = 2; k <= 10; ++k)
        if (j.textesetapes[static_cast<size_t>(k)].empty()) {
            j.nombreetapes = static_cast<int16_t>(k - 1);
            break;
        }
}
} // namespace

void probleme() {
    Joueur& j = joueur();
    // Step 0 means a new item. Afterwards each call shows the current step and moves on, and 99
    // marks the end once step 10 is passed or the next démarche is empty.
    if (j.etape == 0) return nouvelitem();
    presenteretape();
    j.etape = static_cast<int16_t>(j.etape + 1);
    if (j.etape > 10 || j.textesetapes[static_cast<size_t>(j.etape)].empty()) j.etape = 99;
}

void presenteretape() {
    Joueur& j = joueur();
    // A step of 0 or 99 is brought into 1..10 before it indexes the step tables.
    j.etape = static_cast<int16_t>(std::clamp<int>(j.etape, 1, 10));
    // A stack of cubes: the next layer's count becomes step 1, shown at the left.
    const bool cubes = etat.etatactivite == 7 &&
                       etat.reponses[indice(etat.itemcourant)].find("]10") != std::string::npos;
    if (cubes) etapevolume();
    // An empty step backs off to the last non-empty one, stopping at step 1.
    while (j.etape > 1 && j.textesetapes[static_cast<size_t>(j.etape)].empty())
        --j.etape;
    const std::string s = j.textesetapes[static_cast<size_t>(j.etape)];
    effacermessages();
    // The step text splits at its first two '&' into chaines[4..6]; "a&b" leaves chaines[6] empty.
    size_t a = s.find('&');
    size_t b = a == std::string::npos ? a : s.find('&', a + 1);
    etat.chaines[4] = s.substr(0, a);
    etat.chaines[5] = a == std::string::npos ? "" : s.substr(a + 1, b - a - 1);
    etat.chaines[6] = b == std::string::npos ? "" : s.substr(b + 1);

    const int16_t genre = etat.etatactivite;
    // Kinds 7, 8 and 9 show the step as a help message, at x 100 for kind 8 or a stack of cubes
    // and at 5100 otherwise. Other kinds print the three lines in red at x 1160 from y 4810, 270
    // apart, and the ink and text target are restored afterwards.
    if (genre == 7 || genre == 8 || genre == 9) {
        etat.typeaide = 1;
        etat.originex = genre == 8 || cubes ? 100 : 5100;
        etat.originey = 3150;
        etat.aideaffichee = genre == 8 || cubes ? 2 : 1;
        fermeraide();
        messageaide();
    } else {
        const Couleur encre = j.couleurtexte;
        const int16_t cible = etat.cibletexte;
        j.couleurtexte = rouge;
        etat.cibletexte = 99;
        j.soulignementouvert = false;
        for (int k = 0; k < 3; ++k) {
            etat.lignestexte[30] = etat.chaines[static_cast<size_t>(4 + k)];
            etat.lignex = 1160;
            etat.ligneydebut = static_cast<int16_t>(4810 + 270 * k);
            imptexte(30);
        }
        j.soulignementouvert = false;
        j.couleurtexte = encre;
        etat.cibletexte = cible;
    }
    // Kind 6 has no operation to evaluate.
    if (genre == 6) return;

    const std::string o = sansblancsagauche(j.operationsetapes[static_cast<size_t>(j.etape)]);
    // For kinds whose answer comes from the item, the step's result is the item's expected answer;
    // for the others it is the operation text.
    const bool donne = genre == 3 || genre == 4 || genre == 7 || genre == 8 || genre == 9;
    j.resultatetape = donne ? j.reponseattendue : o;
    size_t et = o.find('&');
    etat.chaines[1] = o.substr(0, et);
    etat.chaines[2] = et == std::string::npos ? "" : o.substr(et + 1);
    etat.termes[1] = etat.chaines[1];
    etat.termes[2] = etat.chaines[2];
    int16_t code = 0;
    evaluer(code);
    // An evaluation with code 0 and a non-empty chaines[3] replaces the step's result with
    // chaines[3].
    if (code == 0 && !etat.chaines[3].empty()) j.resultatetape = etat.chaines[3];
    // Each term is shown as an equation awaiting its answer: "3+4" becomes "3+4 =".
    for (size_t k : {size_t{1}, size_t{2}})
        if (etat.chaines[k].find('=') == std::string::npos) etat.chaines[k] += " =";
    if (j.aideoperation) afficheroperation();
}

void afficheroperation() {
    // Prepares the writing of the two terms, closes any open help, then opens help of type 2 to
    // show them.
    preparerecriture(etat.chaines[1], etat.chaines[2]);
    fermeraide();
    etat.typeaide = 2;
    messageaide();
}
