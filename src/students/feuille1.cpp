/*
 * Runs the identification card, where a pupil types his group number, first name and last name,
 * plus the lesson menu beside it and the registration boxes below it. OK checks the three fields
 * and reads the pupil's file through the global etat. A known pupil goes on to his lessons. For an
 * unknown one, Cadre2 asks whether this is a new registration; Oui starts Minuterie1, whose tick
 * opens Cadre1, where he types a starting sequence before his file is written. A menu button hands
 * over to Feuille3, and releasing Image5 calls terminer.
 */
#include "students/feuille1.h"

#include "core/MDI1.h"
#include "core/etat.h"
#include "core/principal.h"
#include "engine/lecons.h"
#include "engine/lecture.h"
#include "platform/fichiers.h"
#include "platform/messages.h"
#include "platform/texte.h"
#include "platform/voix.h"
#include "students/eleve.h"
#include "students/fiche.h"
#include "students/menulecons.h"
#include "students/sequences.h"

#include <algorithm>
#include <cctype>

namespace {
// Colours are written blue-green-red with red in the low byte, so 0x0000C0 is a red and 0x800000 a
// dark blue.
constexpr Couleur sarcelle = 0x808000, cyanpale = 0xFFFFC0, bleufonce = 0x800000,
                  rougecadre = 0x0000C0, bleuliste = 0xA00000;
const Police policeform{"Arial", 9.75, true, false};
const Police policegrande{"Arial", 12, true, false};

std::string sautdeligne() {
    return "\r\n";
}

MDI1& principale() {
    return creerfenetreprincipale();
}

// The menus a pupil at work may not reach.
void menusgestion(bool actifs) {
    MDI1& m = principale();
    m.gestionnaire.actif(actifs);
    m.infor[1]->actif(actifs);
}
} // namespace

// Answers the help menu only while the card is the active screen; the constructor sets ecranactif
// to 1 and connects this function to the menu.
void aideidentification() {
    if (etat.ecranactif != 1) return;
    const std::string s = sautdeligne();
    message("Remplir la fiche en indiquant d'abord" + s +
                cp1252("le numéro d'un groupe entre 0 et 99.") + s + s +
                cp1252("Écrire ensuite ton prénom et ton nom.") + s + s +
                cp1252("Après chaque information, appuyer sur") + s + "la touche TAB ou ENTER." + s,
            etat.titre, iconeattention);
}

// ---------------------------------------------------------------- the screen

Feuille1::Feuille1()
    : fenetre(&principale().fenetre, 9600, 6645, etat.echelle),
      Forme1(fenetre, GenreForme::rectanglearrondi),
      etiquette2{{Etiquette{fenetre, cp1252("Le numéro de ton groupe : (un nombre entre 0 et 99)")},
                  Etiquette{fenetre, "Ton nom :"}, Etiquette{fenetre, cp1252("Ton prénom :")},
                  Etiquette{fenetre, "Fiche d'identification"}}},
      eleve{{ZoneTexte{fenetre}, ZoneTexte{fenetre}, ZoneTexte{fenetre}}},
      Commande1(fenetre, "&OK"), Commande2(fenetre, "&Corriger"),
      Commande3(fenetre, cp1252("Écouter") + "\n(F2)"), Label1(fenetre, cp1252("Menu des leçons")),
      Command1{{Bouton{fenetre}, Bouton{fenetre}, Bouton{fenetre}, Bouton{fenetre}, Bouton{fenetre},
                Bouton{fenetre}, Bouton{fenetre}, Bouton{fenetre}, Bouton{fenetre}}},
      Image5(fenetre), Cadre2(fenetre, "Nouvelle inscription ?"),
      Cadre1(fenetre, cp1252("Choix de la leçon de départ")),
      Etiquette3{{Etiquette{Cadre1, cp1252("Écrire le numéro de la séquence de leçons.")},
                  Etiquette{Cadre2}}},
      Commande5{{Bouton{Cadre2, "&Oui"}, Bouton{Cadre2, "&Non"}}},
      Texte1(Cadre1), Commande4{{Bouton{Cadre1, "&OK"}, Bouton{Cadre1, "&Annuler"}}},
      Image1(fenetre), Etiquette4(fenetre) {
    // The card back on screen ends a teacher's visit: whoever sits down next
    // types the password again.
    etat.accesaccorde = 0;
    if (MDI1* m = fenetreprincipale()) m->fenetre.avertissement("");
    fenetre.couleurfond(sarcelle);

    // The card.
    Forme1.placer(3240, 1740, 5535, 2520);
    Forme1.remplissage(cyanpale);
    // 45 design units can round to zero pixels at a small scale, so the border is kept at least
    // one pixel wide.
    Forme1.bordure(noir, std::max(1, fenetre.pixels(45)));
    struct PlaceEtiquette {
        double x, y, largeur, hauteur;
    };
    // Index 3 is the title, drawn in the large font and in blue. A width of 0 means the label is
    // measured: the text's width in its own font plus 60.
    const PlaceEtiquette places[4] = {
        {3480, 2180, 2772, 492}, {3810, 3240, 0, 360}, {3480, 2760, 0, 360}, {4800, 1800, 0, 330}};
    for (int i = 0; i < 4; ++i) {
        Etiquette& e = etiquette2[i];
        const Police p = i == 3 ? policegrande : policeform;
        const PlaceEtiquette& q = places[i];
        e.police(p);
        e.transparent(true);
        e.couleurtexte(i == 3 ? bleu : noir);
        e.placer(q.x, q.y, q.largeur > 0 ? q.largeur : largeurdesign(e.texte(), p) + 60, q.hauteur);
    }
    const PlaceEtiquette champs[3] = {
        {6100, 2240, 495, 360}, {4800, 2760, 3732, 360}, {4800, 3240, 3732, 360}};
    for (int i = 0; i < 3; ++i) {
        ZoneTexte& z = eleve[i];
        z.placer(champs[i].x, champs[i].y, champs[i].largeur, champs[i].hauteur);
        z.police(policeform);
        // The group field holds two digits (0 to 99), each name 24 characters.
        z.longueurmax(i == 0 ? 2 : 24);
        z.ontouche = [this, i](int& c) { eleve_touche(i, c); };
        // F2 in any field reads the instructions aloud instead of being typed. Any other key first
        // silences speech still going on.
        z.ontouchebas = [this, i](int& code, int) {
            if (code == touchef2) {
                code = 0;
                Commande3_clic();
                return;
            }
            taire();
            eleve_touchebas(i, code);
        };
        z.onfocus = [this, i] { eleve_focus(i); };
        // What reaches a field without being typed (pasted) keeps to the same rule.
        z.onchange = [this, i] {
            std::string t = eleve[i].texte();
            // The group field keeps digits only, the names what filtrernom keeps; the text is set
            // again only when filtering changed it, so the handler does not run forever.
            std::string f = i == 0 ? filtrerchiffres(t) : filtrernom(t);
            if (f != t) eleve[i].texte(f);
        };
    }
    Commande1.placer(4680, 3720, 855, 435);
    Commande1.police(policegrande);
    Commande1.pardefaut(true);
    Commande1.onclic = [this] { Commande1_clic(); };
    Commande2.placer(6000, 3720, 1335, 435);
    Commande2.police(policegrande);
    Commande2.onclic = [this] { Commande2_clic(); };
    // A young pupil hears what to write; the keyboard stays in his field.
    Commande3.placer(7440, 3720, 1230, 435);
    Commande3.police(policeform);
    Commande3.hautparleur(true);
    // The speaker button exists only when reading aloud is turned on. It is greyed out, with a
    // tooltip saying why, when no voice is available.
    Commande3.visible(etat.lecturevoix != 0);
    Commande3.actif(disponible());
    Commande3.bulle(disponible()
                        ? cp1252("Écouter ce qu'il faut écrire (touche F2).")
                        : cp1252("La lecture à voix haute n'est pas possible sur cet ordinateur : "
                                 "pas de son, ou pas de voix française (synthèse vocale absente)."));
    Commande3.onclic = [this] { Commande3_clic(); };

    // The lesson menu.
    Label1.placer(80, 240, 2500, 375);
    Label1.police(Police{"Arial", 13.5, true, false});
    Label1.couleurtexte(bleufonce);
    Label1.transparent(true);
    Label1.alignement(Alignement::centre);
    Label1.visible(false);
    // All nine menu buttons start at the same spot, hidden. disposermenu then gives each one its
    // place, font and title.
    for (int i = 0; i < 9; ++i) {
        Command1[i].placer(120, 640, 2535, 465);
        Command1[i].police(policeform);
        Command1[i].visible(false);
        Command1[i].onclic = [this, i] { Command1_clic(i); };
    }

    Image5.placer(5640, 480, 900, 975);
    Image5.onsourisbas = [this](int, int, double, double) { Image5_sourisbas(); };
    Image5.onsourishaut = [this](int, int, double, double) { Image5_sourishaut(); };

    // The question for a pupil without a student file.
    Cadre2.placer(2640, 3480, 4815, 2055);
    Cadre1.placer(6000, 4320, 3495, 2055);
    // Both frames start hidden. Cadre2 is the registration question and Cadre1 the
    // starting-sequence box.
    for (::Cadre* c : {&Cadre2, &Cadre1}) {
        c->police(policeform);
        c->couleurfond(rougecadre);
        c->couleurtexte(blanc);
        c->visible(false);
    }
    Etiquette3[1].placer(120, 360, 4575, 1095);
    Etiquette3[0].placer(60, 360, 3375, 480);
    for (Etiquette& e : Etiquette3) {
        e.police(policeform);
        e.couleurtexte(blanc);
        e.transparent(true);
    }
    Commande5[0].placer(960, 1560, 975, 375);
    Commande5[1].placer(2880, 1560, 975, 375);
    for (int i = 0; i < 2; ++i) {
        Commande5[i].police(policeform);
        // On a button the frame's red would hide the caption.
        Commande5[i].couleurfond(grisclair);
        Commande5[i].couleurtexte(noir);
        Commande5[i].onclic = [this, i] { Commande5_clic(i); };
        Commande5[i].onfocus = [this, i] { Commande5_focus(i); };
        Commande5[i].ontouchebas = [this](int& code, int) { Commande5_touchebas(code); };
    }

    // The start-lesson box.
    Texte1.placer(1500, 960, 495, 360);
    Texte1.police(policeform);
    Texte1.longueurmax(2);
    Texte1.couleurfond(grisclair);
    Texte1.couleurtexte(noir);
    Texte1.ontouche = [this](int& c) { Texte1_touche(c); };
    Texte1.onfocus = [this] { Texte1_focus(); };
    Texte1.onperdfocus = [this] { Texte1_perdfocus(); };
    Texte1.onchange = [this] {
        std::string t = Texte1.texte();
        if (filtrerchiffres(t) != t) Texte1.texte(filtrerchiffres(t));
    };
    Commande4[0].placer(480, 1560, 975, 375);
    Commande4[1].placer(2070, 1560, 975, 375);
    for (int i = 0; i < 2; ++i) {
        Commande4[i].police(policeform);
        Commande4[i].couleurfond(grisclair);
        Commande4[i].couleurtexte(noir);
        Commande4[i].onclic = [this, i] { Commande4_clic(i); };
    }

    Image1.placer(100, 100, 9380, 3450);
    Image1.couleurfond(bleuliste);
    Image1.visible(false);

    Etiquette4.placer(6120, 4400, 3285, 900);
    Etiquette4.police(policeform);
    Etiquette4.couleurfond(0x0000FF);
    Etiquette4.couleurtexte(blanc);
    Etiquette4.bordure(true);
    Etiquette4.alignement(Alignement::centre);
    Etiquette4.visible(false);

    // Used as a one-shot timer: Commande5_clic starts it and the first tick stops it. Cadre1
    // therefore opens, and Texte1 takes the focus, only after the click handler has returned.
    Minuterie1.intervalle(1);
    Minuterie1.ontick = [this] { Minuterie1_tick(); };
    // A click on the background closes the results screen when it is open.
    fenetre.onsourisbas = [this](int, int, double, double) { fond_clic(); };

    // Opening.
    MDI1& m = principale();
    etat.ecranactif = 1;
    titrefenetre();
    m.gestionnaire.actif(true);
    m.quitte.actif(true);
    m.infor[1]->actif(true);
    m.aide.onclic = aideidentification;

    // The menu titles are read before disposermenu measures and places them.
    liremenu();
    disposermenu();
    activerbilan();
    m.aide.actif(true);
    etat.bilaneleve = 1;

    Image5.couleurfond(sarcelle);
    // Image5 takes a copy of the main window's picture when there is one, drawn in inverse mode.
    if (m.Image5)
        Image5.copierbloc(0, 0, Image5.largeurpixels(), Image5.hauteurpixels(), *m.Image5, 0, 0,
                          Raster::copie);
    Image5.modeinverse(true);
    dessinerlistesequences();

    fenetre.afficher();
    m.fenetre.arranger();
    // With a sequence set, the card is shown, with the menu beside it when menuaccessible allows.
    // With sequence 0 only the menu is shown, through sequencezero.
    if (etat.numerosequence != 0) {
        montrercarte(true);
        if (etat.menuaccessible != 0) montrermenu();
        eleve[0].focus();
    } else {
        sequencezero();
    }
}

Feuille1::~Feuille1() {
    taire();
}

void Feuille1::cacher() {
    taire();
    fenetre.cacher();
}

// Builds the text that F2 reads. The spoken field is the one with the focus, or else the first
// empty one. Its label follows "Écris": in the first-name field, "Ton prénom :" gives "Écris ton
// prénom :". Any visible hint or question is added after it.
std::string Feuille1::alire() const {
    // Field i and its label: the first name's label stands on the second line.
    const int etiquettes[3] = {0, 2, 1};
    int champ = -1;
    for (int i = 0; i < 3 && champ < 0; ++i)
        if (eleve[i].afocus()) champ = i;
    for (int i = 0; i < 3 && champ < 0; ++i)
        if (eleve[i].texte().empty()) champ = i;
    std::string t;
    auto phrase = [&t](std::string p) {
        p = sansblancs(p);
        if (p.empty()) return;
        // A sentence that ends in . ? ! or : is followed by a space only; any other ending gets ".
        // " before the next sentence.
        if (!t.empty()) t += std::string(".?!:").find(t.back()) == std::string::npos ? ". " : " ";
        t += p;
    };
    // The hint shown says what to write better than the field's label.
    if (Forme1.visible() && champ >= 0 && !Etiquette4.visible()) {
        std::string quoi = etiquette2[etiquettes[champ]].texte();
        // Only an ASCII capital is lowered. A label starting with É keeps its capital.
        if (!quoi.empty() && quoi[0] >= 'A' && quoi[0] <= 'Z')
            quoi[0] = static_cast<char>(quoi[0] + 32);
        phrase(cp1252("Écris ") + quoi);
    }
    if (Etiquette4.visible()) phrase(Etiquette4.texte());
    if (Cadre2.visible()) phrase(Etiquette3[1].texte());
    if (Cadre1.visible()) phrase(Etiquette3[0].texte());
    return lisible(t);
}

void Feuille1::Commande3_clic() {
    // The button toggles: a click while speech is going on only stops it.
    if (parle()) {
        taire();
        return;
    }
    if (etat.lecturevoix == 0 || !disponible()) return;
    parler(alire(), etat.lecturevoix == 1);
}

// Measures text in design units: the window's font is set to the given size times the scale, the
// width is measured, then divided by the scale. The window's font stays changed afterwards.
double Feuille1::largeurdesign(const std::string& texte, const Police& p) {
    const double e = fenetre.echelle();
    fenetre.police(Police{p.nom, p.taille * e, p.gras, p.souligne});
    return fenetre.largeurtexte(texte) / e;
}

// One button per menu, as wide as the widest title allows, their font made
// small enough for every title to fit with a margin.
void Feuille1::disposermenu() {
    // T is the highest of indexes 0, 10, …, 80 whose title is set, so buttons 0 to T/10 are laid
    // out. An empty title in between still gets a button, which montrermenu keeps hidden.
    int T = 0;
    for (int i = 0; i <= 80; i += 10)
        if (!etat.titresmenu[i].empty()) T = i;
    const int n = T / 10;
    double plus = 0;
    for (int k = 0; k <= n; ++k)
        plus = std::max(plus,
                        largeurdesign(etat.titresmenu[10 * k], Police{"Arial", 18, true, false}));
    // Width is the widest title at 18 points plus 290, or 2535 once that title reaches 2000.
    // Example: a widest title of 1500 gives w = 1790.
    const double w = plus < 2000 ? plus + 290 : 2535;
    double taille = 18;
    auto tropetroit = [&] {
        for (int k = 0; k <= n; ++k)
            if (largeurdesign(etat.titresmenu[10 * k], Police{"Arial", taille, true, false}) + 480 >
                w)
                return true;
        return false;
    };
    // The font shrinks one point at a time, down to no less than 8, until every title plus 480
    // fits in w. With w = 1790, each title must measure at most 1310.
    while (taille > 8 && tropetroit())
        taille -= 1;
    // Buttons are 520 apart and their stack is centred on 2720; with five buttons (n = 4), the
    // first is at 1680. The heading sits 400 above the first button.
    const double y0 = 2720 - n * 260.0;
    for (int k = 0; k <= n; ++k) {
        Command1[k].placer(1470 - w / 2, y0 + k * 520.0, w, 465);
        Command1[k].police(Police{"Arial", taille, true, false});
        Command1[k].texte(etat.titresmenu[10 * k]);
    }
    Label1.deplacer(Label1.gauche(), y0 - 400);
}

void Feuille1::montrermenu() {
    Label1.visible(true);
    for (Bouton& b : Command1)
        b.visible(!b.texte().empty());
}

void Feuille1::montrercarte(bool oui) {
    Forme1.visible(oui);
    Commande1.visible(oui);
    Commande2.visible(oui);
    Commande3.visible(oui && etat.lecturevoix != 0);
    for (ZoneTexte& z : eleve)
        z.visible(oui);
    for (Etiquette& e : etiquette2)
        e.visible(oui);
}

// The list of the lesson sequences a new pupil picks from, drawn once.
void Feuille1::dessinerlistesequences() {
    const std::vector<LigneSequence> lignes = dessinersequences(Image1, fenetre.echelle(), blanc);
    // sequencemax is taken as the number on the last line drawn. Commande4_clic accepts 0 up to
    // that number.
    sequencemax = lignes.empty() ? 0 : lignes.back().numero;
    // Two columns need no more than this; a third one needs the whole width.
    if (lignes.size() < 22) Image1.dimensionner(6900, 3450);
}

void Feuille1::controlerchamp(int i) {
    const size_t n = sansblancs(eleve[i].texte()).size();
    // A field passes when, after sansblancs, the group has at least one character and a name at
    // least two. The result is left in etat.dernierchoix (1 passes, 0 fails); on failure a hint is
    // shown.
    etat.dernierchoix = n > (i == 0 ? 0u : 1u) ? 1 : 0;
    if (etat.dernierchoix) return;
    static const char* const quoi[3] = {"le numéro de ton groupe.", "ton prénom.", "ton nom."};
    afficherconseil(cp1252("Écris ") + cp1252(quoi[i]), 7700, 1560);
}

void Feuille1::afficherconseil(const std::string& texte, double x, double y) {
    // The hint is centred on x. It is as wide as its text plus 200 and three lines high: a blank
    // line, the text, and a blank line.
    const double largeur = largeurdesign(texte, policeform) + 200;
    const double e = fenetre.echelle();
    fenetre.police(Police{policeform.nom, policeform.taille * e, true, false});
    const double ligne = fenetre.hauteurtexte(texte) / e;
    Etiquette4.placer(x - largeur / 2, y, largeur, 3 * ligne + 60);
    Etiquette4.texte(sautdeligne() + texte + sautdeligne());
    Etiquette4.visible(true);
}

// The hint is four lines high: a blank line, two lines of text, and a blank line.
void Feuille1::messagecorrection() {
    const std::string s = sautdeligne();
    const double e = fenetre.echelle();
    fenetre.police(Police{policeform.nom, policeform.taille * e, true, false});
    const double ligne = fenetre.hauteurtexte("C") / e;
    Etiquette4.texte(s + cp1252("Corrige le numéro du groupe") + s +
                     cp1252("ou l'orthographe de ton nom.") + s);
    // Below the card, so that the field to correct stays in sight.
    Etiquette4.placer(6120, 4400, 3285, 4 * ligne + 60);
    Etiquette4.visible(true);
}

void Feuille1::debutsession() {
    etat.sauverfichier = 1;
    menusgestion(false);
}

// Shows the menu without the card. The group label is reused as the large prompt, with a new font,
// position and text.
void Feuille1::sequencezero() {
    montrercarte(false);
    Etiquette& e = etiquette2[0];
    e.police(Police{"Arial", 14, true, false});
    e.placer(3700, 2800, 7000, 600);
    e.texte("Choisir un des menus de gauche.");
    e.visible(true);
    menusgestion(false);
    activerbilan();
    montrermenu();
}

// ---------------------------------------------------------------- the card

void Feuille1::eleve_touche(int i, int& c) {
    // Enter is dropped here because eleve_touchebas handles it on key-down. Backspace always
    // passes, the group field takes digits only, and names go through caracterenom, told whether
    // the field is still empty.
    if (c == toucheentree) {
        c = 0;
        return;
    }
    if (c == toucheretourarriere) return;
    if (i == 0) {
        if (c < '0' || c > '9') c = 0;
        return;
    }
    c = caracterenom(c, eleve[i].texte().empty());
}

void Feuille1::eleve_touchebas(int i, int& code) {
    // Any key hides the hint, and OK is enabled only while the last-name field is in use. Key
    // codes below Enter's pass unhandled.
    Etiquette4.visible(false);
    Commande1.actif(i == 2);
    if (code < toucheentree) return;
    // Enter or Down checks the field, then moves to the next field, or to OK after the last name.
    // A field that fails keeps the focus. Up moves back one field.
    if (code == toucheentree || code == touchebas) {
        code = 0;
        controlerchamp(i);
        if (!etat.dernierchoix) return;
        if (i < 2) {
            eleve[i + 1].focus();
        } else {
            Commande1.focus();
            Commande1.pardefaut(true);
        }
    } else if (code == touchehaut) {
        code = 0;
        if (i > 0) eleve[i - 1].focus();
    }
}

void Feuille1::eleve_focus(int i) {
    Cadre1.visible(false);
    Cadre2.visible(false);
    // Entering the group field disables OK and the last-name field enables it; the first-name
    // field leaves it as it was.
    if (i == 0) Commande1.actif(false);
    Commande2.actif(true);
    if (i == 2) Commande1.actif(true);
    Commande1.pardefaut(true);
}

void Feuille1::Commande2_clic() {
    Commande1.actif(false);
    eleve[0].focus();
}

void Feuille1::Commande1_clic() {
    // The fields are checked in order, and the first one that fails takes the focus.
    for (int i = 0; i < 3; ++i) {
        controlerchamp(i);
        if (!etat.dernierchoix) {
            eleve[i].focus();
            return;
        }
    }
    nouvellesession();
    initialiseretat();
    MDI1& m = principale();
    m.bilan.actif(false);

    etat.prenomeleve = sansblancs(eleve[1].texte());
    etat.nomeleve = sansblancs(eleve[2].texte());
    const std::string g = filtrerchiffres(sansblancs(eleve[0].texte()));
    const std::string dossier = etat.dossiereleves + nomdossiergroupe(g);
    if (etat.inscriptionfermee == 0) {
        // Only while registration is open is the group folder created, retried for as long as the
        // pupil answers Retry. A folder on drive A: or B: is called a diskette in the message.
        while (!creerdossier(dossier)) {
            const char lecteur =
                static_cast<char>(std::toupper(static_cast<unsigned char>(dossier[0])));
            const bool disquette = lecteur == 'A' || lecteur == 'B';
            if (message(cp1252("Impossible d'écrire sur l") +
                            (disquette ? "a disquette." : "e disque."),
                        etat.titre, boutonsreessayerannuler | iconeattention) != reponsereessayer) {
                eleve[0].focus();
                return;
            }
        }
    }
    etat.dossiergroupe = dossier + separateur;
    nomfichier();
    // lireeleve replaces the names with those stored in the file, so the typed names are kept to
    // compare them with memeeleve.
    const std::string prenom = etat.prenomeleve, nom = etat.nomeleve;
    lireeleve(etat.fichiereleve, 0);
    if (etat.erreurfichier == 0) {
        if (!memeeleve(etat.prenomeleve, etat.nomeleve, prenom, nom)) {
            // Another pupil's file: nothing of it is shown, nothing is written.
            nouvellesession();
            initialiseretat();
            titrefenetre();
            elevedouble();
            eleve[0].focus();
            return;
        }
        // Names read from a file of before the added letters: the next save
        // writes them whole.
        etat.prenomeleve = prenom;
        etat.nomeleve = nom;
    }
    titrefenetre();

    if (etat.erreurfichier != 0) {
        Commande2.actif(false);
        // A file that is there but cannot be read is damaged too: registering
        // the pupil again would write over his work.
        if (etat.erreurfichier == 2 || longueurfichier(etat.fichiereleve) >= 0) {
            message(messageeleveabime(etat.prenomeleve, etat.nomeleve, etat.fichiereleve, true),
                    etat.titre, iconeattention);
            etat.erreurfichier = 0;
            eleve[0].focus();
            return;
        }
        // With registration closed, the question keeps a single Continuer button, which leads to
        // the correction message.
        if (etat.inscriptionfermee) {
            Commande5[1].visible(false);
            Commande5[0].texte("&Continuer");
            Commande5[0].placer(1700, 1560, 1500, 375);
            Cadre2.texte("Utilisateur inconnu");
        }
        const std::string d = majuscules(etat.dossiereleves.substr(0, 2));
        // Outside drives A: and B: a full group is refused before the question is asked. Example:
        // typing "5" sets groupecourant to 5, and 40 files already counted in that folder stop
        // here.
        if (d != "A:" && d != "B:") {
            etat.groupecourant = static_cast<int16_t>(g.empty() ? 0 : std::stoi(g));
            if (compterfichiersgroupe(dossier) >= maxelevesgroupe) {
                groupeplein();
                eleve[0].focus();
                return;
            }
        }
        Cadre2.visible(true);
        for (Bouton& b : Commande5)
            b.actif(true);
        for (Bouton& b : Commande4)
            b.actif(false);
        Commande5[0].focus();
        return;
    }

    // A known pupil.
    etat.sauverfichier = 1;
    menusgestion(false);
    if (etat.numerosequence == 0) {
        // A known pupil with no sequence goes on with his lessons only when conserverchoix is set
        // and filelecons is longer than 3 × positionfile, a negative position counting as 0.
        // Example: position 2 and size 9 gives 9 > 6, so he goes on; otherwise he gets the menu.
        const bool reste = etat.conserverchoix != 0 &&
                           etat.filelecons.size() >
                               3 * static_cast<size_t>(std::max<int16_t>(0, etat.positionfile));
        if (!reste) {
            sequencezero();
            return;
        }
    }
    debutsession();
    leconsuivante();
}

// ---------------------------------------------------------------- registration

void Feuille1::Commande5_focus(int i) {
    if (i != 0) return;
    Commande5[0].pardefaut(true);
    const std::string s = sautdeligne();
    // With registration closed, the text asks the pupil to check his card instead of asking about
    // a new registration.
    Etiquette3[1].texte("Dans le groupe " + sansblancs(eleve[0].texte()) +
                        ",  personne ne s'appelle " + etat.prenomeleve + " " + etat.nomeleve + "." +
                        s + s +
                        (etat.inscriptionfermee ? cp1252("Vérifie la fiche d'identification.")
                                                : "Est-ce une NOUVELLE inscription?"));
}

void Feuille1::Commande5_touchebas(int& code) {
    // Typing O or N answers Oui or Non without the mouse.
    if (code == 'O') {
        code = 0;
        Commande5_clic(0);
    } else if (code == 'N') {
        code = 0;
        Commande5_clic(1);
    }
}

void Feuille1::Commande5_clic(int i) {
    Cadre2.visible(false);
    // Oui with registration open opens the sequence box through the timer. Non, or Continuer when
    // registration is closed, asks for a correction and sends the pupil back to the group field.
    if (i == 0 && etat.inscriptionfermee == 0) {
        Minuterie1.actif(true);
    } else {
        messagecorrection();
        eleve[0].focus();
    }
    for (Bouton& b : Commande5)
        b.actif(false);
}

void Feuille1::Minuterie1_tick() {
    Minuterie1.actif(false);
    Cadre1.visible(true);
    Texte1.focus();
}

void Feuille1::Texte1_touche(int& c) {
    if (c != toucheretourarriere && (c < '0' || c > '9')) c = 0;
}

void Feuille1::Texte1_focus() {
    // The list of sequences is shown only while the sequence field has the focus.
    Image1.visible(true);
    for (Bouton& b : Commande4)
        b.actif(true);
    Commande4[0].pardefaut(true);
}

void Feuille1::Texte1_perdfocus() {
    Image1.visible(false);
}

void Feuille1::Commande4_clic(int i) {
    if (i == 1) {
        Cadre1.visible(false);
        eleve[0].focus();
        return;
    }
    Etiquette4.visible(false);
    const std::string t = sansblancs(Texte1.texte());
    const std::string chiffres = filtrerchiffres(t);
    // n is -1 when no digit was typed, and leconcourante never falls below 0.
    const int n = chiffres.empty() ? -1 : std::stoi(chiffres);
    etat.leconcourante = static_cast<int16_t>(std::max(0, n));
    if (n >= 0 && n <= sequencemax) {
        // A new pupil starts with 505 lessons marked '#' and an empty history. filesequence then
        // builds the queue of sequence n.
        etat.etatlecons.assign(505, '#');
        etat.lignehistorique.clear();
        etat.numerosequence = static_cast<int16_t>(n);
        filesequence();
        // Sequence 0 (the pupil chooses later) or a sequence that yields lessons is accepted. If
        // the file cannot be written, the state is reset and the card starts over.
        if (n == 0 || !etat.filelecons.empty()) {
            Cadre1.visible(false);
            // The file is made now, under the group's lock: another pupil may
            // have taken the same file name or the group's last place since
            // the card was read.
            sauvereleve(etat.fichiereleve);
            if (etat.erreurfichier != 0) {
                nouvellesession();
                initialiseretat();
                titrefenetre();
                eleve[0].focus();
                return;
            }
            etat.sauverfichier = 1;
            // A pupil with a sequence starts his first lesson; with sequence 0 he gets the menu.
            if (n > 0) {
                debutsession();
                leconsuivante(); // closes this screen
                return;
            }
            sequencezero();
            return;
        }
        message(cp1252("La séquence") + str(static_cast<long>(n)) + " n'existe pas.", etat.titre,
                iconeattention);
    } else {
        // A number outside 0 to sequencemax gets a hint below the box, and the focus goes back to
        // the box.
        afficherconseil(cp1252("Écris un numéro entre 0 et") + str(static_cast<long>(sequencemax)) +
                            ".",
                        4400, 4400);
    }
    Texte1.focus();
}

// ---------------------------------------------------------------- menu, exit, background

void Feuille1::Command1_clic(int i) {
    // Menu button i opens Feuille3, with its index in typeaide and its title in tampon, then this
    // screen closes.
    nouvellesession();
    etat.typeaide = static_cast<int16_t>(i);
    etat.tampon = Command1[i].texte();
    menusgestion(false);
    ouvrirecran("Feuille3");
    principale().fenetre.arranger();
    fermerecran("Feuille1");
}

void Feuille1::Image5_sourisbas() {
    // Pressing Image5 fills it with black; releasing it calls terminer.
    Image5.boitepleine(0, 0, Image5.largeurpixels() * Image5.twips(),
                       Image5.hauteurpixels() * Image5.twips(), noir);
}

void Feuille1::Image5_sourishaut() {
    Image5_sourisbas();
    terminer();
}

void Feuille1::fond_clic() {
    // A click on the background does something only while the results screen is open: it closes
    // that screen and clears bilanouvert.
    if (!etat.bilanouvert) return;
    fermerecran("resultat");
    etat.bilanouvert = 0;
}
