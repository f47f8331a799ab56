/*
 * Builds and runs the lesson chooser screen. The constructor clears the queue and resume state in
 * etat and lays out the heading and the theme buttons, which are sized to their titles. It also
 * creates nombretuiles + 1 hidden tiles and three drawn pictures, then starts a one-shot timer
 * that writes the picture captions. A theme button fills tiles from that theme's lesson list and
 * inks each one by the pupil's status byte. Tile clicks toggle flags saved per theme in
 * choixthemes, and ordrethemes records themes in the order they were first selected. Releasing
 * Continue turns those flags into etat.filelecons as three-digit numbers and starts the queue; the
 * other two pictures go back to the identification screen or quit.
 */
#include "students/feuille3.h"

#include "core/MDI1.h"
#include "core/etat.h"
#include "core/principal.h"
#include "engine/lecons.h"
#include "platform/messages.h"
#include "platform/texte.h"
#include "students/sequences.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace {
constexpr Couleur vertpale = 0xC0FFC0, fondimage = 0xF0F0F0;
const Police policetuile{"Arial", 12, true, false};

MDI1& principale() {
    return creerfenetreprincipale();
}

// Left-pads with zeros and keeps the last three digits: 7 gives "0007" and then "007", 42 gives
// "042".
std::string troischiffres(int n) {
    std::string s = "000" + std::to_string(n);
    return s.substr(s.size() - 3);
}

// Our pictures for "Continue" (a green arrow going on) and "Annule" (a red
// cross), drawn above the caption that the timer writes under them. Design
// units of an 855 x 975 box.
void dessinercontinue(Surface& s, double e) {
    const Couleur vert = 0x109010;
    s.boitepleine(120 * e, 270 * e, 460 * e, 410 * e, vert);
    // The arrow head is made of vertical lines every 5 units from x 440 to 720, each with a
    // half-height falling from 220 to 0, which forms a triangle pointing right around y 340. At i
    // 140 the line stands at x 580 with half-height 110.
    for (int i = 0; i <= 280; i += 5) {
        const double x = (440 + i) * e, demi = (220 - i * 220.0 / 280) * e;
        s.ligne(x, 340 * e - demi, x, 340 * e + demi, vert);
    }
}

void dessinerannule(Surface& s, double e) {
    const Couleur rougefonce = 0x1010C0;
    s.remplissage(rougefonce, true);
    s.cercle(427 * e, 340 * e, 250 * e, rougefonce);
    // A filled disc of radius 250 centred on (427, 340) with a white cross; the pen is at least 2
    // pixels wide at any scale and is reset to 1 afterwards.
    s.epaisseur(std::max(2, static_cast<int>(std::lround(5 * e))));
    s.ligne(300 * e, 213 * e, 554 * e, 467 * e, blanc);
    s.ligne(554 * e, 213 * e, 300 * e, 467 * e, blanc);
    s.epaisseur(1);
}
} // namespace

std::vector<int> leconstheme(std::string_view liste) {
    std::vector<int> lecons;
    // Only the part before the first NUL, without trailing blanks, counts; a list left empty
    // yields no lessons.
    liste = liste.substr(0, liste.find('\0'));
    while (!liste.empty() && liste.back() == ' ')
        liste.remove_suffix(1);
    if (liste.empty()) return lecons;
    for (const PieceListe& p : piecesliste(liste)) {
        if (p.a <= 0) continue;
        // A single item gives a alone; an interval runs from a to b, and b below a gives nothing
        // because the loop never starts.
        const long fin = p.intervalle ? p.b : p.a;
        // Numbers stop at 500 and the result stops at nombretuiles entries, so an interval
        // 498..503 gives 498, 499 and 500.
        for (long n = p.a; n <= fin && n <= 500; ++n) {
            if (lecons.size() >= static_cast<size_t>(nombretuiles)) return lecons;
            lecons.push_back(static_cast<int>(n));
        }
    }
    return lecons;
}

Resultat resultatlecon(char statut, int critere) {
    if (statut == '#') return Resultat::jamais;
    // The status byte, read unsigned, must reach 138 minus 10 per criterion step: criterion 0
    // needs 138, criterion 2 needs 118.
    const int seuil = 138 - 10 * critere;
    return static_cast<unsigned char>(statut) >= seuil ? Resultat::reussie : Resultat::pasreussie;
}

double decalagetuiles(int n) {
    // Tiles go eight to a row, and each row past the first lifts the list by 200 from 2400, capped
    // at 2200. So n 8 gives 2200, n 20 gives 2000 (two extra rows) and n 102 gives 0; n 0 counts
    // as one row.
    const int rangees = n > 0 ? (n - 1) / 8 : 0;
    return std::min((12 - rangees) * 200.0, 2200.0);
}

void aidelecons() {
    const std::string s = "\r\n";
    message(cp1252("Pour choisir une leçon, il faut cliquer sur son numéro avec la souris.") + s +
                s +
                cp1252("Pour annuler une leçon déjà choisie, il suffit de la sélectionner une "
                       "seconde fois.") +
                s + s + "On peut effectuer plusieurs choix." + s + s +
                "Pour faire les exercices choisis, cliquer sur le bouton CONTINUE avec la souris.",
            etat.titre, iconeinformation);
}

// ---------------------------------------------------------------- the screen

Feuille3::Feuille3()
    : fenetre(&principale().fenetre, 9600, 6660, etat.echelle),
      Etiquette1(fenetre, cp1252("Choisir une ou plusieurs leçons.")),
      Label1(fenetre), Command1{{Bouton{fenetre}, Bouton{fenetre}, Bouton{fenetre}, Bouton{fenetre},
                                 Bouton{fenetre}, Bouton{fenetre}, Bouton{fenetre}, Bouton{fenetre},
                                 Bouton{fenetre}}},
      Image5{{Dessin{fenetre}, Dessin{fenetre}, Dessin{fenetre}}},
      Etiquette4{{Etiquette{fenetre, cp1252("Numéro : leçon terminée et réussie")},
                  Etiquette{fenetre, cp1252("Numéro : leçon terminée mais pas réussie")}}},
      Etiquette2{[this]<size_t... i>(std::index_sequence<i...>){
          // Each tile must be constructed on fenetre, so the array is built by expanding an index
          // pack into one tuile call per element; the index value itself is unused.
          auto tuile = [this](size_t) { return Etiquette{fenetre}; };
return std::array<Etiquette, nombretuiles + 1>{{tuile(i)...}};
}
(std::make_index_sequence<nombretuiles + 1>{})
}
{
    // When a screen numbered 4 or higher is active, construction stops here: the controls exist
    // but are not placed or shown, charge stays false and the timer never starts.
    if (etat.ecranactif >= 4) return;
    charge = true;
    etat.erreurfichier = 0;
    etat.dernieretouche = 0;
    etat.typeactivite = 0;
    etat.nombrechoisi = 0;
    etat.ecranactif = 3;
    activerbilan();
    fenetre.couleurfond(vertpale);

    MDI1& m = principale();
    m.gestionnaire.actif(false);
    m.infor[1]->actif(false);
    m.aide.actif(true);
    // The help command belongs to the main window and outlives this screen, so its handler checks
    // that screen 3 is still active before showing the lesson help.
    m.aide.onclic = [] {
        if (etat.ecranactif == 3) aidelecons();
    };

    // Opening the chooser drops any lesson in progress and the queue and resume positions, so
    // Continue always builds a fresh queue.
    oublierleconencours();
    etat.positionfile = 0;
    etat.positionreprise = 0;
    etat.listereprise.clear();
    etat.enreprise = 0;

    // The first name is used only when it is longer than one character; otherwise a fixed name is
    // shown.
    m.fenetre.titre((etat.prenomeleve.size() > 1 ? etat.prenomeleve : std::string("Quadrivel")) +
                    " -- " + etat.tampon);

    Etiquette1.placer(120, 120, 9255, 375);
    Etiquette1.police(Police{"Arial", 13.5, false, false});
    Etiquette1.transparent(true);
    Etiquette1.couleurtexte(noir);

    const double ximages[3] = {1200, 2520, 3840};
    for (int i = 0; i < 3; ++i) {
        // The pictures stand in a column at x 120, at heights 1200, 2520 and 3840, and each
        // forwards its press and release with its index.
        Image5[i].placer(120, ximages[i], 855, 975);
        Image5[i].onsourisbas = [this, i](int, int, double, double) { Image5_sourisbas(i); };
        Image5[i].onsourishaut = [this, i](int, int, double, double) { Image5_sourishaut(i); };
    }
    dessinerimages();

    Etiquette4[0].placer(240, 6000, 3735, 255);
    Etiquette4[0].police(Police{"Arial", 9.75, true, false});
    Etiquette4[0].couleurtexte(noir);
    // The second legend is red and underlined, like a tile of a lesson played but not passed in
    // Command1_clic.
    Etiquette4[1].placer(4920, 6000, 4455, 255);
    Etiquette4[1].police(Police{"Arial", 10.5, true, true});
    Etiquette4[1].couleurtexte(rouge);
    for (Etiquette& e : Etiquette4) {
        e.transparent(true);
        e.visible(true);
    }

    for (int n = 0; n <= nombretuiles; ++n) {
        Etiquette& t = Etiquette2[n];
        // Every tile starts at the same spot and hidden; Command1_clic moves, labels and shows
        // only those the clicked theme needs.
        t.placer(4480, 700, 570, 330);
        t.police(policetuile);
        t.bordure(true);
        t.alignement(Alignement::centre);
        t.milieu(true);
        t.couleurfond(couleurtuile);
        t.couleurtexte(jaune);
        t.visible(false);
        t.onsourisbas = [this, n](int, int, double, double) { Etiquette2_sourisbas(n); };
    }

    // The theme buttons: as wide as the widest title allows, centred on 2700.
    const int u = std::clamp<int>(etat.typeaide, 0, 8);
    std::array<std::string, 10> titres;
    int A = 0;
    double plus = 0;
    for (int t = 1; t <= 9; ++t) {
        // etat.typeaide, clamped to 0..8, picks a block of ten menu entries; entries 1..9 of the
        // block are the theme titles.
        const std::string& brut = etat.titresmenu[10 * u + t];
        titres[t] = sansblancs(std::string_view(brut).substr(0, brut.find('\0')));
        if (titres[t].empty()) continue;
        A = t;
        plus = std::max(plus, largeurdesign(titres[t], 18, true));
    }
    // A ends as the highest titled theme and plus as the widest title at 18-point bold. The
    // buttons take that width plus 290, or 3040 once it reaches 2500: plus 2000 gives B 2290.
    const double B = plus < 2500 ? plus + 290 : 3040;

    // Sizes go down in design points, so that the heading and the buttons
    // look the same at every scale.
    const std::string entete = sansblancs(etat.tampon);
    double taille = 14;
    // The heading shrinks one point at a time from 14 until it fits in 2900 units, never below 8.
    while (taille > 8 && largeurdesign(entete, taille, true) > 2900)
        taille -= 1;
    Label1.texte(entete);
    Label1.police(Police{"Arial", taille, true, false});
    Label1.couleurtexte(rouge);
    Label1.transparent(true);
    Label1.alignement(Alignement::centre);

    // The stack starts higher the more themes there are: A 9 gives F 1200 with the heading at 700,
    // A 3 gives F 2760. Buttons then follow every 520 units.
    const double F = 3540 - A * 260.0;
    Label1.placer(1180, F - 500, 3015, 435);
    double tailleboutons = 14;
    auto tropetroit = [&] {
        for (int t = 1; t <= 9; ++t)
            if (!titres[t].empty() && largeurdesign(titres[t], tailleboutons, true) + 480 > B)
                return true;
        return false;
    };
    // The button font drops from 14 until every title plus a 480 margin fits in B, stopping at 8.
    while (tailleboutons > 8 && tropetroit())
        tailleboutons -= 1;
    for (int x = 0; x < 9; ++x) {
        Bouton& b = Command1[x];
        b.texte(titres[x + 1]);
        b.placer(2700 - B / 2, F + x * 520.0, B, 465);
        b.police(Police{"Arial", tailleboutons, true, false});
        b.visible(!titres[x + 1].empty());
        b.onclic = [this, x] { Command1_clic(x); };
    }

    fenetre.onsourisbas = [this](int, int, double, double) { fond_souris(); };
    fenetre.onsourisdeplacee = [this](int, int, double, double) { fond_souris(); };
    // Pressing on or merely moving over the background closes an open result window; suivresouris
    // is needed for the move events.
    fenetre.suivresouris(true);

    fenetre.afficher();
    fenetre.centrerhorizontalement();
    m.fenetre.arranger();
    // The timer fires once, because Minuterie1_tick switches it off, and writes the captions after
    // the window is up; fond_souris restarts it to write them again.
    Minuterie1.intervalle(1);
    Minuterie1.ontick = [this] { Minuterie1_tick(); };
    Minuterie1.actif(true);
}

Feuille3::~Feuille3() = default;

double Feuille3::largeurdesign(const std::string& texte, double taille, bool gras) {
    const double e = fenetre.echelle();
    // Measuring sets the window's font at the scaled size, which changes the window's current
    // font; dividing by the scale gives design units.
    fenetre.police(Police{"Arial", taille * e, gras, false});
    return fenetre.largeurtexte(texte) / e;
}

void Feuille3::dessinerimages() {
    const double e = fenetre.echelle();
    for (Dessin& d : Image5) {
        d.couleurfond(fondimage);
        d.modeinverse(false);
    }
    dessinercontinue(Image5[0], e);
    dessinerannule(Image5[1], e);
    if (MDI1* m = fenetreprincipale(); m && m->Image5) {
        // The exit picture is a little wider than this box: keep its middle.
        const int marge = (m->Image5->largeurpixels() - Image5[2].largeurpixels()) / 2;
        Image5[2].copierbloc(0, 0, Image5[2].largeurpixels(), Image5[2].hauteurpixels(), *m->Image5,
                             std::max(0, marge), 0, Raster::copie);
    }
    // Inverse mode stays off while drawing and is switched back on at the end, as Minuterie1_tick
    // also does around its captions.
    for (Dessin& d : Image5)
        d.modeinverse(true);
}

void Feuille3::Minuterie1_tick() {
    Minuterie1.actif(false);
    const double e = fenetre.echelle();
    const double taille = std::max(8.0, std::round(7 * e));
    // Captions are at least 8 points and sit 46 scaled units down, in pixels; multiplying by t
    // converts these positions into the units of d.x and d.y.
    const double y = 46 * e * etat.facteurpixel;
    struct Legende {
        int image;
        const char* texte;
    };
    for (Legende l : {Legende{1, "Annule"}, Legende{0, "Continue"}}) {
        Dessin& d = Image5[l.image];
        d.modeinverse(false);
        d.textetransparent(true);
        d.encre(noir);
        d.police(Police{"Arial", taille, true, false});
        const double t = d.twips();
        // Annule is written from a fixed left margin, while Continue is centred using half of the
        // picture width minus the text width.
        d.x = l.image == 1 ? 12 * e * etat.facteurpixel * t
                           : (d.largeurpixels() * t - d.largeurtexte(l.texte)) / 2;
        d.y = y * t;
        d.imprimer(l.texte);
        d.modeinverse(true);
    }
}

// The lesson list of theme x (0..8) of the menu being chosen from.
std::string Feuille3::listetheme(int x) const {
    // Theme x reads entry 10*u + x + 1, the same slot its title came from in the constructor.
    return etat.listesmenu[static_cast<size_t>(10 * std::clamp<int>(etat.typeaide, 0, 8) + x + 1)];
}

void Feuille3::Command1_clic(int x) {
    // h is the same threshold as in resultatlecon: a played lesson below it gets red, underlined
    // ink.
    const int h = 138 - 10 * etat.critere;
    for (int n = 0; n <= nombretuiles; ++n) {
        Etiquette2[n].visible(false);
        Etiquette2[n].texte("");
    }
    tuiles = 0;
    themecourant = std::clamp(x, 0, 8);
    // choisies is the working copy of this theme's saved flags; Etiquette2_sourisbas writes it
    // back on every toggle.
    choisies = choixthemes[static_cast<size_t>(themecourant)];
    const std::vector<int> lecons = leconstheme(listetheme(themecourant));
    if (lecons.empty()) return;
    const double bas = decalagetuiles(static_cast<int>(lecons.size()));
    for (int L : lecons) {
        const int n = tuiles++;
        Etiquette& t = Etiquette2[n];
        numeros[n] = L;
        t.texte(std::to_string(L));
        t.couleurfond(choisies[n] ? couleurchoisie : couleurtuile);
        const char statut =
            static_cast<size_t>(L) <= etat.etatlecons.size() ? etat.etatlecons[L - 1] : '#';
        Couleur encre = jaune;
        bool souligne = false;
        if (statut != '#') {
            encre = noir;
            if (static_cast<unsigned char>(statut) < h) {
                encre = rouge;
                souligne = true;
            }
        }
        t.couleurtexte(encre);
        t.police(Police{policetuile.nom, policetuile.taille, true, souligne});
        // Tiles go eight per row, 630 apart from x 4480 and 400 apart from y 700 plus the offset:
        // tile 9 sits at x 5110, y 1100 + bas.
        t.deplacer((n % 8) * 630.0 + 4480, (n / 8) * 400.0 + 700 + bas);
        t.visible(true);
    }
}

void Feuille3::Etiquette2_sourisbas(int n) {
    // Clicks on tiles past the current count, or before any theme has been opened, do nothing.
    if (n >= tuiles || themecourant < 0) return;
    choisies[n] = !choisies[n];
    choixthemes[static_cast<size_t>(themecourant)] = choisies;
    // A theme joins ordrethemes only on its first selection and is never removed; validerchoix
    // reads the saved flags, so a theme with nothing left selected adds nothing.
    if (choisies[n] &&
        std::find(ordrethemes.begin(), ordrethemes.end(), themecourant) == ordrethemes.end())
        ordrethemes.push_back(themecourant);
    Etiquette2[n].couleurfond(choisies[n] ? couleurchoisie : couleurtuile);
}

void Feuille3::validerchoix() {
    etat.filelecons.clear();
    etat.erreurfichier = 0;
    etat.positionfile = 0;
    for (int t : ordrethemes) {
        // The list is parsed again by leconstheme, so index n matches the tile that held the flag:
        // lessons 7 and 12 selected give "007012".
        const std::vector<int> lecons = leconstheme(listetheme(t));
        for (size_t n = 0; n < lecons.size(); ++n)
            if (choixthemes[static_cast<size_t>(t)][n]) etat.filelecons += troischiffres(lecons[n]);
    }
    const long premier = etat.filelecons.empty() ? 0 : valeurentete(etat.filelecons.substr(0, 3));
    // An empty queue gives 0, which sets erreurfichier to 2 and shows the help instead of
    // starting.
    if (premier <= 0) {
        etat.erreurfichier = 2;
        aidelecons();
        return;
    }
    etat.leconcourante = static_cast<int16_t>(premier);
    leconsuivante();
}

void Feuille3::retourmenu() {
    // The identification screen is opened before this one is closed.
    ouvrirdansprincipale("Feuille1");
    fermerecran("Feuille3");
}

void Feuille3::Image5_sourisbas(int i) {
    Dessin& d = Image5[i];
    // Pressing paints the whole picture black; release repaints it before acting.
    d.boitepleine(0, 0, d.largeurpixels() * d.twips(), d.hauteurpixels() * d.twips(), noir);
}

void Feuille3::Image5_sourishaut(int i) {
    Image5_sourisbas(i);
    switch (i) {
    case 0:
        validerchoix();
        break;
    case 1:
        retourmenu();
        break;
    default:
        // The third picture closes this screen and ends the program.
        fermerecran("Feuille3");
        terminer();
        break;
    }
}

void Feuille3::fond_souris() {
    // Only an open result window is closed, followed by a rewrite of the captions.
    if (!etat.bilanouvert) return;
    fermerecran("resultat");
    etat.bilanouvert = 0;
    Minuterie1.actif(true);
}
