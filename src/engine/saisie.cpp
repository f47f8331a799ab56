// Answer entry on the player: keys, arrows, mouse, cursor, calculation pad,
// drawn action buttons and keypad.
#include "engine/saisie.h"
#include "core/MDI1.h"
#include "core/etat.h"
#include "core/principal.h"
#include "engine/activites.h"
#include "engine/balisage.h"
#include "engine/correction.h"
#include "engine/evaluateur.h"
#include "engine/feuille4.h"
#include "engine/joueur.h"
#include "engine/rendu.h"
#include "engine/verification.h"
#include "platform/messages.h"
#include "platform/temps.h"
#include "platform/texte.h"

#include <algorithm>
#include <cctype>
#include <cmath>

namespace {
double ech() {
    return etat.echelle > 0 ? etat.echelle : 1.0;
}
// In these activity states, the click on "Retourner à la calculatrice" is ignored.
bool reponsedirecte(int16_t a) {
    return a == 1 || a == 3 || a == 4 || a == 7 || a == 8 || a == 9;
}
// Cursor row 1 edits the bottom line; any other value edits the top one.
std::string& rangeecourante() {
    return etat.lignestexte[joueur().lignecurseur == 1 ? 1 : 0];
}
char enmajuscule(char c) {
    return majuscules(std::string(1, c))[0];
}
// Lowers ASCII A–Z and the single-byte capitals 0xC0..0xDE by adding 32, except 0xD7; for example,
// 0xC9 becomes 0xE9.
char enminuscule(char c) {
    unsigned char u = static_cast<unsigned char>(c);
    if (u >= 'A' && u <= 'Z') return static_cast<char>(u + 32);
    if (u >= 0xC0 && u <= 0xDE && u != 0xD7) return static_cast<char>(u + 32);
    return c;
}

// Box corners and the centre of the text, in design units.
struct BoutonAction {
    int x1, y1, x2, y2, cx, cy;
    const char* texte;
};
// The index of each entry is its flag position in boutonsactifs. Form_sourisbas tests clicks
// against the same coordinates written out again.
constexpr BoutonAction boutonsaction[4] = {
    {5100, 5930, 7300, 6250, 6200, 6090, "Vérifier ma réponse"},
    {2000, 5930, 4920, 6250, 3460, 6090, "Retourner à la calculatrice"},
    {5950, 3910, 8430, 4210, 7190, 4060, "Fin de cette opération"},
    {5950, 4270, 8430, 4570, 7190, 4420, "Fin de tous les calculs"},
};

void dessinerbouton(Surface& f, const BoutonAction& b) {
    const double e = ech();
    f.boitepleine(b.x1 * e, b.y1 * e, b.x2 * e, b.y2 * e, grisbouton);
    // The light edges, as thick as the player's lines, lie inside the button:
    // a thick line is centred on the edge and would spill a pixel outside,
    // which erasing the button's box leaves behind.
    const double bord = (epaisseurjoueur() - 1) * f.twips();
    f.boitepleine(b.x1 * e, b.y1 * e, b.x2 * e, b.y1 * e + bord, blanc);
    f.boitepleine(b.x1 * e, b.y1 * e, b.x1 * e + bord, b.y2 * e, blanc);
    // The dark edges, 15 units wide, lie along the bottom and the right inside the box.
    f.boitepleine(b.x1 * e, (b.y2 - 15) * e, b.x2 * e, b.y2 * e, noir);
    f.boitepleine((b.x2 - 15) * e, b.y1 * e, b.x2 * e, b.y2 * e, noir);
    const std::string t = cp1252(b.texte);
    f.encre(blanc);
    f.x = b.cx * e - f.largeurtexte(t) / 2;
    f.y = b.cy * e - f.hauteurtexte(t) / 2;
    f.imprimer(t);
}

// "Continuer" is up (the answer shown, a near miss, the end of the lesson):
// the item is over, so the pad and the answer line take nothing more.
bool continuerattend(const Feuille4& f) {
    return f.Commande1.visible() || joueur().etape == -99;
}

// Set 1 shows the first four signs, and set 2 shows all eight. The index also marks the key in
// touchesactives and places it in the grid.
constexpr char signestouches[8] = {'*', '/', '+', '-', signecarre, signecube, signeracine, signepi};
// Key order for set 3 is left, up, down, right, the codes that Form_touchebas and toucheactivite
// receive.
constexpr int flechestouches[4] = {37, 38, 40, 39};
} // namespace

char caracteretouche(int i) {
    return i >= 0 && i < 8 ? signestouches[i] : 0;
}

// Each of these four forwards to the player's screen and does nothing when there is none.
void curseur() {
    if (Feuille4* f = joueur().ecran) f->curseur();
}
void ouvrircalculs() {
    if (Feuille4* f = joueur().ecran) f->ouvrircalculs();
}
void boutons(bool v, bool r, bool f) {
    if (Feuille4* e = joueur().ecran) e->boutons(v, r, f);
}
void clavier(int jeu) {
    if (Feuille4* e = joueur().ecran) e->clavier(jeu);
}

// The caret is 30 wide and 240 tall, one cell per column and 270 per row, shifted 10 left. With
// lignex 1000, column 3, row 1 and ligney 430, it goes to (1440, 700).
void Feuille4::curseur() {
    Joueur& j = joueur();
    if (continuerattend(*this)) return;
    Shape2.placer(etat.lignex + j.colonnecurseur * 150 - 10, etat.ligney + j.lignecurseur * 270, 30,
                  240);
    etat.erreurfichier = 0;
    Shape2.visible(true);
    fenetre.apercutouches(true);
    Timer1.actif(true);
}

void Feuille4::ouvrircalculs() {
    Joueur& j = joueur();
    const double e = ech();
    bool pad = false;
    // Request 245 comes from the calculator button. It reopens the pad on a frame already drawn,
    // while the first opening draws the frame only before step 2.
    if (j.demande == 245) {
        effacermessages();
        pad = true;
    } else if (j.modesaisie == 1 && j.phase == 0 && j.typecalcul != 0) {
        if (j.etape < 2) {
            // A dark-blue frame with round corners.
            fenetre.remplissage(bleufonce, true);
            etat.ligney = 430;
            for (auto [cx, cy] : {std::pair{5200, 340}, {9300, 340}, {9300, 3820}, {5200, 3820}})
                fenetre.cercle(cx * e, cy * e, 220 * e, bleufonce);
            // The dark-blue box with the screen-coloured inside, drawn as the
            // four sides and the inside (the same pixels, half the filling).
            fenetre.boitepleine(5050 * e, 290 * e, 9450 * e, 390 * e, bleufonce);
            fenetre.boitepleine(5050 * e, 3770 * e, 9450 * e, 3870 * e, bleufonce);
            fenetre.boitepleine(5050 * e, 390 * e, 5150 * e, 3770 * e, bleufonce);
            fenetre.boitepleine(9350 * e, 390 * e, 9450 * e, 3770 * e, bleufonce);
            fenetre.boitepleine(5150 * e, 390 * e, 9350 * e, 3770 * e, grisclair);
            fenetre.remplissage(rouge, false);
            effacermessages();
        }
        pad = true;
    }
    // The pad is a line at xcalculs that holds 26 characters, and both rows restart from the
    // placeholder.
    if (pad) {
        fenetre.encre(noir);
        fenetre.x = 5860 * e;
        fenetre.y = 50 * e;
        fenetre.imprimer(cp1252("Écris tes calculs ci-dessous"));
        etat.lignex = j.xcalculs;
        j.longueurmax = 26;
        etat.lignestexte[0] = etat.pointsinterrogation;
        etat.lignestexte[1] = etat.pointsinterrogation;
        affbouton();
        boutons(false, false, true);
        conseilcalculs(false);
    }
    // The cursor and the request are reset whether or not a pad opened.
    j.lignecurseur = 0;
    j.colonnecurseur = 0;
    j.demande = 0;
    // Activity 14 shows no caret.
    if (etat.etatactivite != 14) curseur();
}

void Feuille4::boutons(bool v, bool r, bool f) {
    Joueur& j = joueur();
    const double e = ech();
    // Step buttons that were shown go with the others, wherever the line is.
    const bool etapemontree =
        j.boutonsactifs.size() >= 4 && (j.boutonsactifs[2] == '1' || j.boutonsactifs[3] == '1');
    // The flags are rebuilt from scratch each call: 0 verify, 1 back to the calculator, 2 end of
    // this operation, 3 end of all calculations.
    j.boutonsactifs = "0000";
    Commande1.visible(false);
    const Police ancienne = fenetre.police();
    fenetre.police(Police{"Arial", 11 * e, true, false});
    for (int b = 0; b < 2; ++b) {
        const BoutonAction& d = boutonsaction[b];
        fenetre.boitepleine(d.x1 * e, d.y1 * e, d.x2 * e, d.y2 * e, grisclair);
        if (b == 0 ? v : r) {
            dessinerbouton(fenetre, d);
            j.boutonsactifs[static_cast<size_t>(b)] = '1';
        }
    }
    // The area of the step buttons is cleared on the pad when there is a calculation type, or when
    // those buttons were shown.
    if ((etat.lignex == j.xcalculs && j.typecalcul > 0) || etapemontree)
        fenetre.boitepleine(5900 * e, 3910 * e, 8450 * e, 4570 * e, grisclair);
    if (f) {
        dessinerbouton(fenetre, boutonsaction[2]);
        j.boutonsactifs[2] = '1';
        // In activities 0 and 2 past step 1, only "Fin de cette opération" is drawn.
        if (!((etat.etatactivite == 0 || etat.etatactivite == 2) && j.etape > 1)) {
            dessinerbouton(fenetre, boutonsaction[3]);
            j.boutonsactifs[3] = '1';
        }
    }
    fenetre.police(ancienne);
}

void Feuille4::clavier(int jeu) {
    Joueur& j = joueur();
    const double e = ech();
    Surface& f = fenetre;
    f.boitepleine(8730 * e, 4700 * e, 9900 * e, 6000 * e, grisclair);
    j.touchesactives = "00000000";
    // Any set other than 1..3 just clears the keypad area and leaves jeuclavier at 0.
    jeuclavier = jeu >= 1 && jeu <= 3 ? jeu : 0;
    if (!jeuclavier) return;
    const int n = jeu == 2 ? 8 : 4;
    const int16_t lignex = etat.lignex, ligneydebut = etat.ligneydebut, cible = etat.cibletexte;
    const Couleur encre = j.couleurtexte;
    for (int i = 0; i < n; ++i) {
        // Keys sit in two columns 400 apart and rows 380 apart: key 5 is at (9130, 5510).
        const double x = 8730 + 400 * (i % 2), y = 4750 + 380 * (i / 2);
        f.boitepleine(x * e, y * e, (x + 320) * e, (y + 320) * e, jeu == 3 ? bleufonce : rouge);
        f.ligne(x * e, y * e, (x + 320) * e, y * e, blanc);
        f.ligne(x * e, y * e, x * e, (y + 320) * e, blanc);
        f.ligne(x * e, (y + 320) * e, (x + 320) * e, (y + 320) * e, noir);
        f.ligne((x + 320) * e, y * e, (x + 320) * e, (y + 320) * e, noir);
        j.touchesactives[static_cast<size_t>(i)] = '1';
        if (jeu == 3) {
            f.epaisseur(2);
            auto l = [&](double x1, double y1, double x2, double y2) {
                f.ligne((x + x1) * e, (y + y1) * e, (x + x2) * e, (y + y2) * e, jaune);
            };
            // Each arrow is a shaft and two head strokes in yellow.
            switch (flechestouches[i]) {
            case 37:
                l(60, 170, 270, 170), l(60, 170, 140, 90), l(60, 170, 140, 240);
                break;
            case 39:
                l(280, 170, 70, 170), l(280, 170, 180, 90), l(280, 170, 180, 240);
                break;
            case 38:
                l(160, 60, 160, 270), l(160, 60, 90, 150), l(160, 60, 230, 150);
                break;
            default:
                l(160, 260, 160, 50), l(160, 260, 90, 170), l(160, 260, 240, 170);
                break;
            }
            f.epaisseur(epaisseurjoueur());
            continue;
        }
        etat.lignestexte[30] = std::string(1, signestouches[i]);
        etat.cibletexte = 98;
        j.couleurtexte = blanc;
        // The first four signs sit at offset (120, 25), and the square, cube, root and pi signs at
        // (110, 45).
        etat.lignex = static_cast<int16_t>(x + (i < 4 ? 120 : 110));
        etat.ligneydebut = static_cast<int16_t>(y + (i < 4 ? 25 : 45));
        imptexte(30);
    }
    etat.lignex = lignex;
    etat.ligneydebut = ligneydebut;
    etat.cibletexte = cible;
    j.couleurtexte = encre;
    if (jeu == 3) {
        fenetre.apercutouches(true);
        f.epaisseur(epaisseurjoueur());
    }
}

namespace {
bool boutonmontre(int b) {
    const std::string& a = joueur().boutonsactifs;
    return a.size() > static_cast<size_t>(b) && a[static_cast<size_t>(b)] == '1';
}
} // namespace

void Feuille4::fincalculs() {
    Joueur& j = joueur();
    fenetre.boitepleine(5700 * ech(), 0, 9000 * ech(), 270 * ech(), grisclair);
    // Request 2 clears the pad's heading and hands the item back to presenteritem(2).
    j.demande = 2;
    presenteritem(2);
}

void Feuille4::conseilcalculs(bool enrouge) {
    Joueur& j = joueur();
    // The hint shows only with the "Fin de tous les calculs" button up and the line on the pad. It
    // turns red after a lone number was entered.
    if (!boutonmontre(3) || etat.lignex != j.xcalculs) return;
    const double e = ech();
    const Police ancienne = fenetre.police();
    fenetre.police(Police{"Arial", 10 * e, true, false});
    // Two lines between the badge and the keypad.
    fenetre.boitepleine(960 * e, 4620 * e, 8700 * e, 5250 * e, grisclair);
    fenetre.encre(enrouge ? rouge : bleufonce);
    int y = 4700;
    for (const char* l : {"Quand tes calculs sont finis, appuie sur Entrée",
                          "sur une ligne vide pour écrire ta réponse."}) {
        const std::string t = cp1252(l);
        fenetre.x = 4830 * e - fenetre.largeurtexte(t) / 2;
        fenetre.y = y * e;
        fenetre.imprimer(t);
        y += 270;
    }
    fenetre.police(ancienne);
}

// Returns true only when the top row holds a letter and the call does not come from Enter, which
// lets Form_touche insert the '=' typed there. Every other outcome returns false.
bool Feuille4::findecalcul(bool entree) {
    Joueur& j = joueur();
    const double e = ech();
    std::string& haut = etat.lignestexte[0];
    // A top row with no placeholder gets one appended, and nothing else happens on this call.
    if (haut.find('?') == std::string::npos) {
        haut += etat.pointsinterrogation;
        return false;
    }
    if (rangeevide(haut)) return false;
    // A number alone is no calculation: the pupil is shown the way to the
    // answer line, and the pad's line is free again.
    if (boutonmontre(3) && etat.ligney < 4601 && nombreseul(haut, etat.lignestexte[1])) {
        conseilcalculs(true);
        etat.lignestexte[0] = etat.pointsinterrogation;
        etat.lignestexte[1] = etat.pointsinterrogation;
        j.lignecurseur = 0;
        j.colonnecurseur = 0;
        impfrac();
        return false;
    }
    // A row with letters is not evaluated; after Enter it goes straight on to the checks below.
    int16_t lettre = 0;
    contientlettre(lettre);
    if (lettre && !entree) return true;
    if (!lettre) {
        // On the answer line nothing is evaluated or printed.
        if (etat.ligney >= 4601) return false;
        int16_t code = 0;
        evaluer(code);
        // Code 2 is a missing parenthesis and code 1 an operation that cannot be done; both stop
        // here with a message.
        if (code == 2 || code == 1) {
            message(code == 2 ? cp1252("Il manque une parenthèse.")
                              : "Je ne peux pas" + etat.sautdeligne + "effectuer" +
                                    etat.sautdeligne + cp1252("cette opération."),
                    etat.titre, iconeattention);
            return false;
        }
        std::string valeur = etat.chaines[3];
        // An all-blank result has no non-blank character, so the minimum with its size erases the
        // whole string.
        valeur.erase(0, std::min(valeur.size(), valeur.find_first_not_of(' ')));
        const std::string t = " = " + valeur;
        const int n = longueurrangee(haut);
        fenetre.encre(bleufonce);
        fenetre.textetransparent(true);
        const double largeur = fenetre.largeurtexte(t);
        // With 10 cells filled and a result 600 wide at scale 1, 600 + 1500 is under 3950, so the
        // result follows the row. A wider result is right-aligned at 9000, one row down, or two
        // when the bottom row is in use.
        if (largeur / e + 150.0 * n < 3950) {
            fenetre.x = (etat.lignex + 150.0 * n) * e;
            fenetre.y = etat.ligney * e;
        } else {
            const bool bas = !rangeevide(etat.lignestexte[1]);
            fenetre.x = 9000 * e - largeur;
            fenetre.y = (etat.ligney + (bas ? 540 : 270)) * e;
        }
        fenetre.imprimer(t);
    }
    fermeraide();
    // In activities 0 and 2 past step 1, the line is checked as a step instead of moving to a new
    // pad line.
    if ((etat.etatactivite == 0 || etat.etatactivite == 2) && j.etape > 1) {
        j.demande = 1;
        verifier(0);
        return false;
    }
    sautligne();
    j.lignecurseur = 0;
    j.colonnecurseur = 0;
    etat.lignestexte[0] = etat.pointsinterrogation;
    etat.lignestexte[1] = etat.pointsinterrogation;
    return false;
}

void Feuille4::Form_touche(int k) {
    Joueur& j = joueur();
    // The on-screen keypad sends its characters plus 1000, which are taken back here.
    if (k > 1000) k -= 1000;
    if (continuerattend(*this)) {
        if (k == 13 && Commande1.visible()) Commande1_clic();
        return;
    }
    const int16_t act = etat.etatactivite;
    auto fin = [&] {
        if (etat.etatactivite != 14) curseur();
    };
    if (k == 13) {
        if (act == 14) {
            etat.dernieretouche = 13;
            angles(2);
            return;
        }
        // Activity 5, or 6 with an element blinking, hands Enter to the grid; in 6 the timer stops
        // and the blinking element is left shown.
        if (act == 5 || (act == 6 && j.elementclignotant > 0)) {
            if (act == 6) {
                Timer1.actif(false);
                if (j.elementclignotant < 7)
                    Shape3[static_cast<size_t>(j.elementclignotant)]->visible(true);
            }
            grille(3);
            return;
        }
        if (act == 6) return;
        // Enter on an empty line of the pad: the calculations are over.
        if (rangeevide(etat.lignestexte[0]) && rangeevide(etat.lignestexte[1]) && j.phase != 9 &&
            etat.lignex == j.xcalculs && boutonmontre(3)) {
            fincalculs();
            return;
        }
        // In the answer phase, or outside activities 0 and 2, a filled top row is checked;
        // otherwise it closes a pad line.
        if (!rangeevide(etat.lignestexte[0])) {
            if (j.phase == 9 || (act != 0 && act != 2)) {
                j.demande = 1;
                verifier(0);
                return;
            }
            findecalcul(true);
        }
        return fin();
    }
    // Activity 5 gets the backspace as a character for its grid. Elsewhere the character before
    // the caret is removed only when the caret is past column 0 and the row holds something before
    // its placeholder.
    if (k == 8) {
        if (act == 14) return;
        if (act == 5) {
            etat.tampon = std::string(1, '\b');
            grille(5);
            return;
        }
        std::string& r = rangeecourante();
        const int p = position(r, '?');
        if (j.colonnecurseur > 0 && p >= 2 && p != j.colonnecurseur) {
            r = supprimer(r, j.colonnecurseur, j.longueurmax);
            impfrac();
            --j.colonnecurseur;
        }
        return fin();
    }
    // Control codes, codes above 255 and 160 type nothing, but the caret is shown again.
    if (k < 32 || k > 255 || k == 160) return fin();
    if (act == 14) return;
    char c = static_cast<char>(k);
    if (act == 5) {
        etat.tampon = std::string(1, c);
        grille(5);
        return;
    }
    // A full row refuses more characters, except in activity 6.
    if (act != 6 && longueurrangee(rangeecourante()) >= j.longueurmax) return fin();
    // In letter answers every letter becomes a capital. The grid takes A–Z; otherwise only A, B or
    // C are taken, and they replace the row.
    const bool lettre = j.modesaisie == -4;
    if (lettre) {
        c = enmajuscule(c);
        if (act == 6) {
            // The grid knows its points and its figure mode: it takes or refuses the letter.
            if (c < 'A' || c > 'Z') return fin();
            Timer1.actif(false);
            if (j.elementclignotant > 0 && j.elementclignotant < 7)
                Shape3[static_cast<size_t>(j.elementclignotant)]->visible(true);
            etat.lignestexte[0] = std::string(1, c);
            grille(1);
            return;
        }
        if (c != 'A' && c != 'B' && c != 'C') return fin();
        etat.lignestexte[0].clear();
        j.lignecurseur = 0;
        j.colonnecurseur = 0;
    } else {
        // In the answer phase, outside activities above 0, only digits, comma, dot and space are
        // taken.
        if (j.phase == 9 && act <= 0 && std::string("1234567890,. ").find(c) == std::string::npos)
            return fin();
        const unsigned char u = static_cast<unsigned char>(c);
        // 0xE9 and 0xC9 become '/', x becomes '*', '.' becomes ',' and 'l' becomes a backslash.
        // For a–c, activity 3 forces capitals; elsewhere a letter takes the other case when only
        // that case appears in the expected answer: 'b' against "B" gives 'B'.
        if (u == 0xE9 || u == 0xC9)
            c = '/';
        else if (c == 'x' || c == 'X')
            c = '*';
        else if (c == '.')
            c = ',';
        else if (c == 'l')
            c = '\\';
        else if (act == 3 && c >= 'a' && c <= 'c')
            c = enmajuscule(c);
        else if ((c >= 'a' && c <= 'c') || (c >= 'A' && c <= 'C')) {
            const char autre = c >= 'a' ? enmajuscule(c) : enminuscule(c);
            const std::string& r = j.reponseattendue;
            if (r.find(c) == std::string::npos && r.find(autre) != std::string::npos) c = autre;
        }
        // Outside activities 1 and 3, '=' first closes the calculation; it goes on to be typed
        // only when findecalcul returns true.
        if (c == '=' && act != 1 && act != 3) {
            if (!findecalcul(false)) return fin();
        }
    }
    // Accepted characters, in the case the list has them.
    const std::string& permis = j.caracterespermis;
    // A character not in the list is tried as a capital, then in lower case, and is refused if
    // neither is listed.
    if (permis.find(c) == std::string::npos) {
        if (permis.find(enmajuscule(c)) != std::string::npos)
            c = enmajuscule(c);
        else if (permis.find(enminuscule(c)) != std::string::npos)
            c = enminuscule(c);
        else
            return fin();
    }
    // On the pad, '_', the backslash and the degree sign are refused.
    if (etat.lignex == j.xcalculs && (c == '_' || c == '\\' || c == signedegre)) return fin();
    std::string* r = &rangeecourante();
    const size_t col = static_cast<size_t>(std::max<int>(0, j.colonnecurseur));
    // On the top row: no space or '+' at column 0, no second space in a row, and no space just
    // ahead of a blank that precedes the placeholder.
    if (j.modesaisie == 1 && j.lignecurseur == 0) {
        if ((c == ' ' || c == '+') && col == 0) return fin();
        if (c == ' ' && col > 0 && col - 1 < r->size() && (*r)[col - 1] == ' ') return fin();
        if (c == ' ' && col + 2 < r->size() && (*r)[col + 1] == ' ' && (*r)[col + 2] == '?')
            return fin();
    }
    // The top row must hold something and no '=' yet. The caret moves to its end, and the bottom
    // row is padded with blanks to that column and gets its own '=' there, so both '=' share one
    // cell: for "12+3", the bottom row's '=' goes at column 4.
    if (c == '=' && j.modesaisie == 1) {
        std::string& haut = etat.lignestexte[0];
        if (rangeevide(haut) || debutrangee(haut).find('=') != std::string::npos) return fin();
        j.lignecurseur = 0;
        j.colonnecurseur = static_cast<int16_t>(longueurrangee(haut));
        std::string& bas = etat.lignestexte[1];
        if (rangeevide(bas)) bas = etat.pointsinterrogation;
        std::string texte = debutrangee(bas);
        if (static_cast<int>(texte.size()) < j.colonnecurseur)
            texte.resize(static_cast<size_t>(j.colonnecurseur), ' ');
        bas = inserer(texte + etat.pointsinterrogation, j.colonnecurseur, '=');
        r = &haut;
    }
    *r = inserer(*r, j.colonnecurseur, c);
    impfrac();
    ++j.colonnecurseur;
    // Letter answers are checked as soon as the letter is in.
    if (lettre) {
        verifier(0);
        return;
    }
    fin();
}

void Feuille4::toucheactivite(int code) {
    etat.dernieretouche = static_cast<int16_t>(code);
    // Activity 14 sends the code to the angles and everything else to the grid.
    if (etat.etatactivite == 14)
        angles(2);
    else
        grille(2);
}

void Feuille4::Form_touchebas(int code) {
    Joueur& j = joueur();
    const int16_t act = etat.etatactivite;
    // Only End, Home, the four arrows and Delete are handled.
    if (code != 35 && code != 36 && code != 37 && code != 38 && code != 39 && code != 40 &&
        code != 46)
        return;
    if (continuerattend(*this)) return;
    // While the pupil may still bring the protractor onto the angle, the
    // arrows move it (the answer is a few digits, Backspace mends them).
    if (act == 4 && j.rapporteurmobile && code >= 37 && code <= 40) {
        etat.dernieretouche = static_cast<int16_t>(code);
        return angles(3);
    }
    if ((code == 35 || code == 36) && (act == 5 || act == 6 || act == 14)) return;
    // A row missing its placeholder is reset to it, so the caret moves below always find one.
    if (act != 5 && act != 6 && rangeecourante().find('?') == std::string::npos)
        rangeecourante() = etat.pointsinterrogation;
    if (code != 46 && (act == 5 || act == 6 || act == 14)) return toucheactivite(code);
    std::string& r = rangeecourante();
    const bool bas = j.lignecurseur == 1;
    const double e = ech();
    // Outside the row it reads '?', so the caret stops there as it does at the placeholder.
    auto car = [&r](int i) {
        return i >= 0 && i < static_cast<int>(r.size()) ? r[static_cast<size_t>(i)] : '?';
    };
    // Moving between rows needs a mode of -1 or above, and no answer phase unless there is no unit
    // and the activity is not 0. It also needs a calculation type above 2, or the line on the pad
    // above 4600.
    const bool fleches = j.modesaisie >= -1 && (j.phase != 9 || (j.unite.empty() && act != 0)) &&
                         (j.typecalcul > 2 || (etat.lignex == j.xcalculs && etat.ligney < 4600));
    switch (code) {
    case 35: // End: after the row's last character
        // With a row of 30 and longueurmax 26, the caret goes to 25.
        j.colonnecurseur = static_cast<int16_t>(
            std::min<int>(longueurrangee(r), std::max<int>(0, j.longueurmax - 1)));
        break;
    case 36: // Home
        j.colonnecurseur = 0;
        break;
    case 39:
        // Right stops at the placeholder and at the last allowed column; on the bottom row it
        // steps over an '='.
        if (car(j.colonnecurseur) != '?' && j.colonnecurseur < j.longueurmax - 1) {
            ++j.colonnecurseur;
            if (bas && car(j.colonnecurseur) == '=' && j.colonnecurseur < j.longueurmax - 1)
                ++j.colonnecurseur;
        }
        break;
    case 37:
        // Left on the bottom row steps over an '=' unless that would reach column 0.
        if (j.colonnecurseur > 0 && (!rangeevide(r) || (j.modesaisie == -4 && bas))) {
            --j.colonnecurseur;
            if (bas && j.colonnecurseur > 0 && car(j.colonnecurseur) == '=') --j.colonnecurseur;
        }
        break;
    case 40:
        if (!fleches) break;
        j.lignecurseur = 1;
        j.colonnecurseur = 0;
        if (!(rangeevide(etat.lignestexte[0]) && !rangeevide(etat.lignestexte[1]))) {
            const int p = position(etat.lignestexte[0], '?');
            // The fraction bar under the top row covers its content: the placeholder at position 4
            // gives 450 units. Under 30 nothing is drawn, and nothing is drawn when only the
            // bottom row has content.
            const double l = 150.0 * (p - 1);
            if (l >= 30)
                fenetre.boitepleine(etat.lignex * e, (etat.ligney + 210) * e, (etat.lignex + l) * e,
                                    (etat.ligney + 225) * e, bleufonce);
        }
        break;
    case 38:
        if (!fleches) break;
        j.lignecurseur = 0;
        j.colonnecurseur = 0;
        // Going up with an empty bottom row erases the bar in grey over at least one cell.
        if (rangeevide(etat.lignestexte[1])) {
            const int p = std::max(1, position(etat.lignestexte[0], '?'));
            fenetre.boitepleine(etat.lignex * e, (etat.ligney + 210) * e,
                                (etat.lignex + 150.0 * p) * e, (etat.ligney + 225) * e, grisclair);
        }
        break;
    case 46:
        if (act == 5) return toucheactivite(46);
        // Delete removes the character after the caret, only before the placeholder.
        if (position(r, '?') >= 2 && j.colonnecurseur + 1 < position(r, '?')) {
            r = supprimer(r, j.colonnecurseur + 1, j.longueurmax);
            impfrac();
        }
        break;
    }
    if (act != 5 && act != 14) curseur();
}

void Feuille4::Form_sourisbas(double xt, double yt) {
    Joueur& j = joueur();
    const double e = ech();
    // Clicks are turned back into design units, so every hit test below uses the drawing
    // coordinates.
    const double x = xt / e, y = yt / e;
    const int16_t act = etat.etatactivite;
    auto dans = [](double v, double a, double b) { return v > a && v < b; };
    auto montre = [&j](int b) {
        return j.boutonsactifs.size() > static_cast<size_t>(b) &&
               j.boutonsactifs[static_cast<size_t>(b)] == '1';
    };
    // While "Continuer" waits, only the exit emblem answers.
    if (continuerattend(*this) && !(dans(x, 100, 955) && dans(y, 5520, 6495))) return;
    // The upper area serves activity 4's mouse handler, the grid cells of activity 5, and the two
    // step buttons.
    if (y < 4600) {
        if (act == 4 && activites().souris && activites().souris(0, x, y)) return;
        if (act == 5) {
            if (activites().cliccase) activites().cliccase(x, y);
            return;
        }
        if (x > 4800 && montre(2) && dans(x, 5950, 8430)) {
            if (dans(y, 3910, 4210)) {
                // "Fin de cette opération" acts as Enter.
                Form_touche(13);
            } else if (dans(y, 4270, 4570) && montre(3)) {
                fincalculs();
            }
        }
        return;
    }
    if (x < 8730) {
        if (dans(x, 100, 955) && dans(y, 5520, 6495)) {
            // Not in the middle of an animation or a hint, which go on
            // drawing on the player once their pause is over.
            if (!pauseencours()) arreterlecon();
            return;
        }
        if (dans(y, 5930, 6250)) {
            // In activity 5 the verify button goes to the grid; elsewhere it acts as Enter.
            if (montre(0) && dans(x, 5100, 7260)) {
                if (act == 5)
                    grille(6);
                else
                    Form_touche(13);
            } else if (montre(1) && dans(x, 2000, 4920) && !reponsedirecte(act)) {
                j.demande = 245;
                j.phase = 1;
                etat.ligney = j.ligneysauvee;
                ouvrircalculs();
            }
        }
        return;
    }
    // The same layout as clavier is used, limited to the active keys. In activities 6 and 14 the
    // first four keys send arrow codes and the rest send 0; otherwise a sign key types its
    // character, and the arrow set types nothing.
    for (int i = 0; i < 8; ++i) {
        if (j.touchesactives[static_cast<size_t>(i)] != '1') continue;
        const double kx = 8730 + 400 * (i % 2), ky = 4750 + 380 * (i / 2);
        if (!dans(x, kx, kx + 320) || !dans(y, ky, ky + 320)) continue;
        if (act == 6 || act == 14) {
            toucheactivite(i < 4 ? flechestouches[i] : 0);
        } else if (jeuclavier != 3) {
            Form_touche(static_cast<unsigned char>(signestouches[i]) + 1000);
        }
        return;
    }
}
