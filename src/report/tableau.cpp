/*
 * Shows a group's pupils as a table, either by theme or by the lessons of one chosen sequence,
 * read from this year's folder or from an archive, with a strip below naming the lessons most
 * pupils fail and the items the group stumbles on. A button switches to a school view that lists
 * every group and opens one on a click or Enter. Choosing a group reads it into lu
 * (chargergroupe), calculer turns lu into classe for the current view, and dessiner paints the
 * table and then the strip from classe and the fields selection, premiere and premierecolonne.
 * While chargerecole reads the school, the flag lecture makes every handler return at once. A
 * pupil's row opens the report screen for that pupil alone, through etat; quitter puts back the
 * group that etat held when the screen opened.
 */
#include "report/tableau.h"

#include "admin/archive.h"
#include "admin/inscriptions.h"
#include "core/MDI1.h"
#include "core/etat.h"
#include "core/gestion.h"
#include "core/principal.h"
#include "platform/dialogues.h"
#include "platform/evenements.h"
#include "platform/fichiers.h"
#include "platform/imprimante.h"
#include "platform/messages.h"
#include "platform/temps.h"
#include "platform/texte.h"
#include "report/resultat.h"
#include "students/eleve.h"
#include "students/sequences.h"

#include <algorithm>
#include <cmath>

namespace {
const Police policeform{"Arial", 9.75, true, false};
const Police policeboutons{"Arial", 8.25, true, false};
// Captions of the four buttons, in the order of Commande1_clic's indexes 0 to 3; while the school
// view is shown, index 2 reads "La &classe" instead.
const char* const titresboutons[4] = {"&Imprimer", "E&xporter", "L'é&cole", "&Quitter"};
// The themes' headers, short enough for their columns.
const char* const themescourts[nombrethemes] = {"Polygones", "Angles",  "Longueurs", "Périmètres",
                                                 "Aires",     "Solides", "Volumes",   "Autres"};
// Headers of the school view's four columns, used both on screen and on paper.
const char* const entetesecole[4] = {"Groupe", "Élèves", "À aider", "Dernière activité"};
// The table's width is its four bands side by side: names, results, last day and week time.
constexpr double largeurtableau = largeurnom + largeurresultats + largeurdernier + largeursemaine;
// Top and height of the table's box in design units; lignesvisibles derives the number of pupil
// rows from this height.
constexpr double hauttableau = 480, hauteurtableau = 4620;
// The strip under the table, with its three lines of failed lessons and difficult items.
constexpr double hautbas = 5150, hauteurbas = 700;
constexpr double largeuraider = 620; // the « À aider » mark, at the left of the name
// The pale colours of printed cells: cyan and red on paper would drown the figures.
constexpr Couleur cyanpale = 0xFFFFC0, rougepale = 0xC0C0FF;

// A cell with no finished lesson is pale yellow whatever the criterion; otherwise casereussie
// against the criterion picks cyan or red.
Couleur couleurcase(const LigneTheme& c, int critere) {
    if (c.terminees == 0) return jaunepale;
    return casereussie(c, critere) ? cyan : rouge;
}

// A text in that ink at a point of the table (design units, scale e).
void ecrire(Surface& s, double e, double x, double y, const std::string& t, Couleur c) {
    // The ink is set before the position, and the design-unit position is multiplied by the scale
    // e to reach the surface's own units.
    s.encre(c);
    s.x = x * e;
    s.y = y * e;
    s.imprimer(t);
}

// A name cut to its room, with an ellipsis.
template <class Mesure>
std::string ajuster(std::string t, double largeur, Mesure mesure) {
    // A text that fits comes back unchanged; otherwise characters are dropped from the end until
    // the text plus "..." fits, and if not even "..." fits, "..." alone is returned.
    if (mesure(t) <= largeur) return t;
    while (!t.empty() && mesure(t + "...") > largeur)
        t.pop_back();
    return t + "...";
}
} // namespace

// ---------------------------------------------------------------- the screen

tableauclasse::tableauclasse()
    : fenetre(&creerfenetreprincipale().fenetre, 9600, 6645, etat.echelle),
      Etiquette1(fenetre, "Groupe :"), Etiquette2(fenetre), Annees(fenetre), Groupes(fenetre),
      Sequences(fenetre),
      Vue{{Option{fenetre, cp1252("Par &thème")}, Option{fenetre, cp1252("Par &séquence")}}},
      Tableau(fenetre), Bas(fenetre),
      Commande1{{Bouton{fenetre}, Bouton{fenetre}, Bouton{fenetre}, Bouton{fenetre}}} {
    // Whether the registration screen was open decides where quitter goes back to; the group and
    // its folder are saved so that quitter can restore them after ouvrirbilan has overwritten
    // etat.
    depuisinscription = ecranouvert("inscription");
    groupeavant = etat.groupecourant;
    dossieravant = etat.dossiergroupe;
    racine = etat.dossiereleves;
    // The reference day for the pupils' last activity and week time; Annees_change replaces it
    // with an archive's own day.
    aujourdhui = datedujour();
    fenetre.titre("Tableau de la classe");
    fenetre.couleurfond(bleufonce);

    // Design units, multiplied by etat.echelle as the window was created with it.
    Etiquette1.placer(150, 120, 900, 300);
    Groupes.placer(1050, 80, 700, 300);
    Vue[0].placer(1900, 100, 1200, 300);
    Vue[1].placer(3100, 100, 1650, 300);
    Sequences.placer(4750, 80, 1950, 300);
    Etiquette2.placer(6750, 120, 2700, 300);
    Etiquette2.texte(cp1252("Critère de réussite : ") + textecritere(etat.critere));
    Etiquette2.alignement(Alignement::droite);
    for (Etiquette* e : {&Etiquette1, &Etiquette2}) {
        e->police(policeform);
        e->transparent(true);
        e->couleurtexte(blanc);
    }
    // The two options behave as a pair: Vue_clic sets both, so only one is ever checked.
    for (size_t i = 0; i < Vue.size(); ++i) {
        Vue[i].police(policeform);
        Vue[i].couleurfond(bleufonce);
        Vue[i].couleurtexte(blanc);
        Vue[i].onclic = [this, i] { Vue_clic(static_cast<int>(i)); };
    }
    Vue[0].valeur(true);
    Groupes.police(policeform);
    Sequences.police(policeform);
    // The sequence list matters only in the view by sequence, so it starts disabled.
    Sequences.actif(false);

    Tableau.placer(150, hauttableau, largeurtableau, hauteurtableau);
    Tableau.couleurfond(bleufonce);
    // Clicks are turned back into design units, the units in which entetes and zones are stored.
    Tableau.onsourisbas = [this](int, int, double x, double y) {
        const double e = fenetre.echelle();
        Tableau_souris(x / e, y / e);
    };
    Bas.placer(150, hautbas, largeurtableau, hauteurbas);
    Bas.couleurfond(bleufonce);
    Bas.onsourisbas = [this](int, int, double x, double y) {
        const double e = fenetre.echelle();
        Bas_souris(x / e, y / e);
    };

    // Buttons side by side, 1650 units apart, starting at 3000, below the strip.
    for (size_t i = 0; i < Commande1.size(); ++i) {
        Bouton& b = Commande1[i];
        b.texte(cp1252(titresboutons[i]));
        b.placer(3000 + 1650.0 * static_cast<double>(i), 6000, 1500, 400);
        b.police(policeboutons);
        b.onclic = [this, i] { Commande1_clic(static_cast<int>(i)); };
    }

    // The sequences by their titles, 1 to 32; those without a title are left out.
    liresequence(1, nombresequences * longueurtitresequence);
    // Sequence s sits at list index s - 1, which calculer relies on when it adds 1 to the chosen
    // index.
    for (int s = 1; s <= nombresequences; ++s) {
        const std::string titre = sansblancs(etat.listesequence.substr(
            static_cast<size_t>((s - 1) * longueurtitresequence), longueurtitresequence));
        Sequences.ajouter(std::to_string(s) + " - " + titre);
    }
    Sequences.indexliste(0);
    Sequences.onchange = [this] { Sequences_change(); };

    // This year, then the archives, the newest first.
    Annees.placer(150, 6040, 2700, 300);
    Annees.police(policeform);
    Annees.ajouter(cp1252("Cette année"));
    // List index 0 is this year and index i names archivees[i - 1]; Annees_change uses the same
    // mapping.
    archivees = archives(etat.dossiereleves);
    for (const std::string& a : archivees)
        Annees.ajouter("Archive " + textearchive(*lirenomarchive(a)));
    Annees.indexliste(0);
    // With no archive there is nothing to choose, so the list stays disabled.
    Annees.actif(!archivees.empty());
    Annees.onchange = [this] { Annees_change(); };

    // Coming from the registration screen, that screen's group is preselected; -1 matches no
    // group, so the first group is chosen.
    remplirgroupes(depuisinscription ? etat.groupecourant : -1);
    Groupes.onchange = [this] { Groupes_change(); };

    // Keys reach touchebas before the focused control, which lets arrows and Enter move through
    // the table.
    fenetre.apercutouches(true);
    fenetre.ontouchebas = [this](int& code, int maj) { touchebas(code, maj); };
    const int largeurzone = creerfenetreprincipale().fenetre.largeurzone();
    // Centres the window across the main window's area, or puts it at the left edge when the
    // window is wider than that area.
    fenetre.deplacerpixels(std::max(0, (largeurzone - fenetre.largeurpixels()) / 2), 0);
    fenetre.afficher();
    // Groupes_change reads and draws the preselected group; with no group dessiner only shows the
    // "no group" notice, since groupe is still -1.
    if (!groupes.empty()) {
        Groupes_change();
    } else {
        dessiner();
    }
    // The table takes the focus so that the arrow keys move the selection at once.
    Tableau.focus();
}

tableauclasse::~tableauclasse() = default;

std::string tableauclasse::textegroupe() const {
    // With no group chosen (-1), the text is built for group 0.
    return ::textegroupe("", std::max(0, groupe));
}

std::string tableauclasse::titregroupe() const {
    // The title used by printing and export names the archive when the table comes from one.
    return archive.empty() ? textegroupe() : textegroupe() + " (archive " + archive + ")";
}

void tableauclasse::remplirgroupes(int choisi) {
    // The list reports every change while it is filled: it is heard again
    // once full.
    auto change = std::move(Groupes.onchange);
    Groupes.onchange = nullptr;
    groupes.clear();
    Groupes.vider();
    int i = 0;
    for (int j : groupescrees(racine)) {
        // The chosen group number becomes the index to select; for example, choosing 7 among
        // groups 3, 7 and 9 gives index 1, and a group that is absent leaves index 0.
        if (j == choisi) i = static_cast<int>(groupes.size());
        groupes.push_back(j);
        Groupes.ajouter(std::to_string(j));
    }
    // The old group's data are dropped, so callers must reload through Groupes_change or
    // chargerecole before drawing figures.
    groupe = -1;
    lu = {};
    classe = {};
    if (!groupes.empty()) Groupes.indexliste(i);
    Groupes.onchange = std::move(change);
}

void tableauclasse::Annees_change() {
    // Ignored while the school is being read, since the list cannot change the folder in the
    // middle of the reading.
    if (lecture) return;
    const int i = Annees.indexliste();
    // Valid indexes run from 0 to archivees.size() inclusive, because index 0 is this year.
    if (i < 0 || i > static_cast<int>(archivees.size())) return;
    if (i == 0) {
        racine = etat.dossiereleves;
        aujourdhui = datedujour();
        archive.clear();
    } else {
        const std::string& nom = archivees[static_cast<size_t>(i - 1)];
        const Archive a = *lirenomarchive(nom);
        // An archive is a folder inside the students' folder; its day becomes the reference day
        // for the figures.
        racine = etat.dossiereleves + nom + separateur;
        aujourdhui = jourfrancais(a.jour);
        archive = textearchive(a);
    }
    fenetre.titre(archive.empty() ? "Tableau de la classe"
                                  : "Tableau de la classe - archive " + archive);
    // The same group number stays selected when the archive has it, else the first group.
    remplirgroupes(groupe);
    selection = premiere = 0;
    // In the school view the school is read again from the new root and the first group is
    // selected; otherwise the chosen group is loaded.
    if (ecole) {
        chargerecole();
        choisir(0);
    } else if (!groupes.empty()) {
        Groupes_change();
    } else {
        dessiner();
    }
}

void tableauclasse::chargergroupe() {
    // lu keeps the group as read, so that changing the view or the sequence recomputes from it
    // without reading the files again.
    lu = lireclasse(dossiergroupe);
    calculer();
}

void tableauclasse::calculer() {
    std::vector<Colonne> colonnes;
    if (Vue[1].valeur()) {
        // When nothing is chosen (index -1), sequence 1 is used.
        const int s = std::max(0, Sequences.indexliste()) + 1;
        liresequence(positionsequence(s), longueurlistesequence);
        colonnes = colonneslecons(fileliste(etat.listesequence));
    } else {
        colonnes = colonnesthemes();
        // Column j gets the short name of theme j, so the headers fit their share of the width.
        for (size_t j = 0; j < colonnes.size(); ++j)
            colonnes[j].titre = cp1252(themescourts[j]);
    }
    classe = calculerclasse(lu.eleves, lu.journal, std::move(colonnes), etat.critere, aujourdhui);
    // The selection is clamped to the new number of rows, to 0 when the group is empty; the lesson
    // columns start again at the first one.
    selection = std::clamp(selection, 0, std::max(0, static_cast<int>(classe.lignes.size()) - 1));
    premierecolonne = 0;
}

void tableauclasse::Groupes_change() {
    if (lecture) return;
    const int i = Groupes.indexliste();
    // Index -1 (nothing chosen) or an index beyond the list is ignored.
    if (i < 0 || i >= static_cast<int>(groupes.size())) return;
    groupe = groupes[static_cast<size_t>(i)];
    dossiergroupe = dossierdugroupe(racine, groupe);
    selection = premiere = 0;
    // Choosing a group always leaves the school view and gives button 2 back its caption.
    ecole = false;
    Commande1[2].texte(cp1252(titresboutons[2]));
    chargergroupe();
    dessiner();
}

void tableauclasse::Vue_clic(int index) {
    if (lecture) return;
    Vue[0].valeur(index == 0);
    Vue[1].valeur(index == 1);
    Sequences.actif(index == 1);
    // With no group only the controls change; there is nothing to recompute.
    if (groupe < 0) return;
    calculer();
    dessiner();
}

void tableauclasse::Sequences_change() {
    if (lecture) return;
    if (Vue[1].valeur() && groupe >= 0) {
        calculer();
        dessiner();
    }
}

// Whole rows that fit in the table's height once the header and the bottom success row are taken
// away; the division truncates.
int tableauclasse::lignesvisibles() const {
    // The header above, the group's success below.
    return static_cast<int>((hauteurtableau - hauteurentete - hauteurligne) / hauteurligne);
}

int tableauclasse::colonnesvisibles() const {
    // The view by theme shows every column, squeezed into the results band; the view by sequence
    // gives each lesson a fixed width and scrolls through premierecolonne.
    if (!Vue[1].valeur()) return static_cast<int>(classe.colonnes.size());
    return static_cast<int>(largeurresultats / largeurlecon);
}

int tableauclasse::nombrelignes() const {
    return ecole ? static_cast<int>(lignesecole.size()) : static_cast<int>(classe.lignes.size());
}

// With no rows the call does nothing at all, not even a redraw.
void tableauclasse::choisir(int ligne) {
    const int n = nombrelignes();
    if (n == 0) return;
    selection = std::clamp(ligne, 0, n - 1);
    const int v = lignesvisibles();
    // premiere moves only as far as needed to keep the selection in view; with 10 visible rows and
    // premiere 0, selecting row 12 sets premiere to 3, showing rows 3 to 12.
    if (selection < premiere) premiere = selection;
    if (selection >= premiere + v) premiere = selection - v + 1;
    dessiner();
}

void tableauclasse::dessiner() {
    const double e = fenetre.echelle();
    Tableau.couleurfond(bleufonce);
    Tableau.textetransparent(true);
    // The font size follows the window's scale, as the positions do.
    Tableau.police(Police{"Arial", 7.5 * e, true, false});
    if (ecole)
        dessinerecole();
    else
        dessinerclasse();
    dessinerbas();
}

void tableauclasse::dessinerclasse() {
    const double e = fenetre.echelle();
    Surface& s = Tableau;
    // Header zones are rebuilt on every drawing and filled only in the view by sequence, where a
    // click on a lesson's header lists who failed it.
    entetes.clear();
    const auto texte = [&](double x, double y, const std::string& t, Couleur c) {
        ecrire(s, e, x, y, t, c);
    };
    const auto centre = [&](double x1, double x2, double y, const std::string& t, Couleur c) {
        texte((x1 + x2) / 2 - s.largeurtexte(t) / e / 2, y, t, c);
    };
    if (groupe < 0) {
        texte(100, 100, cp1252("Aucun groupe n'a été créé."), jaune);
        return;
    }
    const bool lecons = Vue[1].valeur();
    const int nc = static_cast<int>(classe.colonnes.size());
    // Columns drawn from premierecolonne: all of them by theme, at most the fixed count by
    // sequence.
    const int vc = std::min(nc - premierecolonne, colonnesvisibles());
    // Theme columns share the results band equally; max(1, nc) keeps an empty column list from
    // dividing by zero.
    const double lc = lecons ? largeurlecon : largeurresultats / std::max(1, nc);
    const double xres = largeurnom;
    const double xdernier = largeurnom + largeurresultats;
    const double xsemaine = xdernier + largeurdernier;
    const double dy = 25; // the text's top below its row's

    // The header, in a lighter font than the rows so that the themes' names
    // fit their columns.
    const int v = lignesvisibles();
    const int n = static_cast<int>(classe.lignes.size());
    s.police(Police{"Arial", 7 * e, false, false});
    // With more pupils than rows the header gives the range, for example "Élèves 11 à 20 sur 25".
    texte(60, dy,
          n > v ? cp1252("Élèves ") + std::to_string(premiere + 1) + cp1252(" à ") +
                      std::to_string(std::min(n, premiere + v)) + " sur " + std::to_string(n)
                : cp1252("Élèves (") + std::to_string(n) + ")",
          blanc);
    for (int k = 0; k < vc; ++k) {
        const Colonne& c = classe.colonnes[static_cast<size_t>(premierecolonne + k)];
        const double x1 = xres + lc * k, x2 = x1 + lc;
        centre(x1, x2, dy, c.titre, lecons ? cyan : blanc);
        if (lecons) entetes.push_back({x1, x2, 0, hauteurentete, c.premiere});
    }
    // Arrows show that lesson columns are hidden to the left or to the right.
    if (lecons && premierecolonne > 0) texte(xres - 180, dy, "<", jaune);
    if (lecons && premierecolonne + vc < nc) texte(xdernier - 120, dy, ">", jaune);
    if (lecons && nc == 0) texte(xres + 60, dy, cp1252("Séquence vide"), jaune);
    centre(xdernier, xsemaine, dy, "Dernier jour", blanc);
    centre(xsemaine, largeurtableau, dy, "Semaine", blanc);
    s.police(Police{"Arial", 7.5 * e, true, false});

    // The pupils.
    for (int r = 0; r < v && premiere + r < n; ++r) {
        const LigneClasse& l = classe.lignes[static_cast<size_t>(premiere + r)];
        const double y = hauteurentete + hauteurligne * r;
        // Pupils to help get a red mark at the left of the name.
        if (l.aide.aider()) {
            s.boitepleine(40 * e, (y + 15) * e, (largeuraider - 20) * e, (y + hauteurligne - 15) * e,
                          rouge);
            centre(40, largeuraider - 20, y + dy, cp1252("À aider"), blanc);
        }
        std::string nom = l.eleve.prenom + " " + l.eleve.nom;
        // The name is cut to the room between the mark and the results band, 60 units short of it.
        nom = ajuster(nom, largeurnom - largeuraider - 60,
                      [&](const std::string& t) { return s.largeurtexte(t) / e; });
        texte(largeuraider + 20, y + dy, nom, l.eleve.abime ? grisclair : blanc);
        for (int k = 0; k < vc; ++k) {
            const double x1 = xres + lc * k;
            // A damaged file shows a grey name and no cells.
            if (l.eleve.abime) continue;
            const LigneTheme& c = l.cases[static_cast<size_t>(premierecolonne + k)];
            s.boitepleine((x1 + 15) * e, (y + 15) * e, (x1 + lc - 15) * e,
                          (y + hauteurligne - 15) * e, couleurcase(c, etat.critere));
            centre(x1, x1 + lc, y + dy, textecase(c, lecons), noir);
        }
        centre(xdernier, xsemaine, y + dy, l.dernierjour.empty() ? "-" : l.dernierjour, blanc);
        centre(xsemaine, largeurtableau, y + dy, texteduree(l.secondessemaine), blanc);
        // The selected row is framed twice in yellow.
        if (premiere + r == selection) {
            s.boite(5 * e, (y + 5) * e, (largeurtableau - 10) * e, (y + hauteurligne - 5) * e,
                    jaune);
            s.boite(20 * e, (y + 10) * e, (largeurtableau - 25) * e, (y + hauteurligne - 10) * e,
                    jaune);
        }
    }
    // An empty group gets a notice in place of its first row.
    if (n == 0) texte(largeuraider + 20, hauteurentete + dy, "Ce groupe est vide.", jaune);

    // The group's success, column by column, under the pupils.
    const double yb = hauteurtableau - hauteurligne;
    s.ligne(0, (yb - 10) * e, largeurtableau * e, (yb - 10) * e, blanc);
    texte(60, yb + dy, cp1252("Réussite du groupe"), cyan);
    for (int k = 0; k < vc; ++k) {
        const BilanColonne& b = classe.bilans[static_cast<size_t>(premierecolonne + k)];
        // Columns that no pupil has a note in are left blank.
        if (b.note == 0) continue;
        const double x1 = xres + lc * k;
        centre(x1, x1 + lc,
               yb + dy, std::to_string(b.reussi) + (lecons ? "/" : " sur ") + std::to_string(b.note),
               cyan);
    }
    // Lines between the header and the rows, and around the results.
    s.ligne(0, (hauteurentete - 10) * e, largeurtableau * e, (hauteurentete - 10) * e, blanc);
    // Vertical lines at the start of the results, of the last day and of the week.
    for (double x : {xres, xdernier, xsemaine})
        s.ligne(x * e, 0, x * e, hauteurtableau * e, blanc);
    // The number of pupils to help is shown in red under the last-day and week columns, and only
    // when it is above zero.
    if (classe.aaider > 0) {
        s.boitepleine((xdernier + 20) * e, (yb + 15) * e, (largeurtableau - 20) * e,
                      (yb + hauteurligne - 15) * e, rouge);
        centre(xdernier, largeurtableau, yb + dy,
               std::to_string(classe.aaider) + cp1252(" à aider"), blanc);
    }
}

void tableauclasse::dessinerecole() {
    const double e = fenetre.echelle();
    Surface& s = Tableau;
    // Left edges of the school view's four columns, plus the table's right edge.
    const double x[5] = {0, 1800, 3400, 5000, largeurtableau};
    const auto texte = [&](double xx, double y, const std::string& t, Couleur c) {
        ecrire(s, e, xx, y, t, c);
    };
    for (int k = 0; k < 4; ++k)
        texte(x[k] + 60, 25, cp1252(entetesecole[k]), blanc);
    s.ligne(0, (hauteurentete - 10) * e, largeurtableau * e, (hauteurentete - 10) * e, blanc);
    const int v = lignesvisibles();
    const int n = static_cast<int>(lignesecole.size());
    // Totals cover every group, not only the rows in view.
    int eleves = 0, aaider = 0;
    for (const LigneEcole& l : lignesecole) {
        eleves += l.eleves;
        aaider += l.aaider;
    }
    for (int r = 0; r < v && premiere + r < n; ++r) {
        const LigneEcole& l = lignesecole[static_cast<size_t>(premiere + r)];
        const double y = hauteurentete + hauteurligne * r;
        texte(x[0] + 60, y + 25, std::to_string(l.groupe), blanc);
        texte(x[1] + 60, y + 25, std::to_string(l.eleves), blanc);
        if (l.aaider > 0) {
            s.boitepleine((x[2] + 20) * e, (y + 15) * e, (x[2] + 700) * e,
                          (y + hauteurligne - 15) * e, rouge);
            texte(x[2] + 60, y + 25, std::to_string(l.aaider), blanc);
        } else {
            texte(x[2] + 60, y + 25, "0", blanc);
        }
        texte(x[3] + 60, y + 25, l.derniereactivite.empty() ? "-" : l.derniereactivite, blanc);
        // The school view frames its selection once.
        if (premiere + r == selection)
            s.boite(5 * e, (y + 5) * e, (largeurtableau - 10) * e, (y + hauteurligne - 5) * e,
                    jaune);
    }
    const double yb = hauteurtableau - hauteurligne;
    s.ligne(0, (yb - 10) * e, largeurtableau * e, (yb - 10) * e, blanc);
    texte(60, yb + 25,
          std::to_string(n) + " groupes, " + std::to_string(eleves) + cp1252(" élèves, ") +
              std::to_string(aaider) + cp1252(" à aider"),
          cyan);
    // The visible range is shown only when the groups overflow the rows.
    if (n > v)
        texte(x[3] + 60, yb + 25,
              std::to_string(premiere + 1) + "-" + std::to_string(std::min(n, premiere + v)) +
                  " sur " + std::to_string(n),
              jaune);
}

void tableauclasse::dessinerbas() {
    const double e = fenetre.echelle();
    Bas.couleurfond(bleufonce);
    Bas.textetransparent(true);
    Bas.police(Police{"Arial", 7.5 * e, true, false});
    // Clickable zones are rebuilt on every drawing, one over each lesson number of the second
    // line.
    zones.clear();
    double xp = 0, yp = 0;
    // Each piece of a line after the one before.
    const auto suite = [&](const std::string& t, Couleur c) {
        ecrire(Bas, e, xp, yp, t, c);
        xp += Bas.largeurtexte(t) / e;
    };
    if (ecole) {
        suite(cp1252("Entrée ou un clic sur un groupe ouvre son tableau."), grisclair);
        return;
    }
    // An empty group leaves the selection at 0 with no row, and then no pupil line is written.
    if (selection < static_cast<int>(classe.lignes.size())) {
        const LigneClasse& l = classe.lignes[static_cast<size_t>(selection)];
        suite(l.eleve.prenom + " " + l.eleve.nom + " : ", jaune);
        if (l.eleve.abime)
            suite(cp1252("sa fiche est abîmée."), jaune);
        else if (l.aide.aider())
            suite(cp1252("à aider (") + raisonsaide(l.aide) + ").", jaune);
        else
            suite(cp1252("rien à signaler."), jaune);
        suite(cp1252("   Entrée : son bilan."), grisclair);
    }
    // The three lines stand at 0, 230 and 460 units.
    xp = 0;
    yp = 230;
    suite(cp1252("Leçons que la plupart échouent : "), blanc);
    if (classe.echouees.empty()) suite("aucune", cyan);
    for (const LeconEchouee& le : classe.echouees) {
        const double x1 = xp;
        suite(std::to_string(le.lecon), cyan);
        // A zone covers only the lesson's number and is 220 units high.
        zones.push_back({x1, xp, yp, yp + 220, le.lecon});
        suite(" (" + std::to_string(le.echecs) + " sur " + std::to_string(le.terminees) + ")   ",
               blanc);
    }
    xp = 0;
    yp = 460;
    suite(cp1252("Items où le groupe bute : "), blanc);
    if (classe.difficiles.empty()) suite(cp1252("aucun dans le journal"), cyan);
    for (const ItemDifficile& d : classe.difficiles) {
        const std::string item =
            cp1252("leçon ") + std::to_string(d.lecon) + " item " + std::to_string(d.item);
        const std::string compte = " (" + std::to_string(d.erreurs) + " erreur" +
                                   (d.erreurs > 1 ? "s" : "") + ", " + std::to_string(d.aides) +
                                   " aide" + (d.aides > 1 ? "s" : "") + ")   ";
        // As many as the line holds, whole.
        if (xp + Bas.largeurtexte(item + compte) / e > largeurtableau) break;
        suite(item, cyan);
        suite(compte, blanc);
    }
}

void tableauclasse::Tableau_souris(double x, double y) {
    if (lecture) return;
    Tableau.focus();
    // A click on the header acts only on zones recorded in the view by sequence; in the other
    // views entetes is empty.
    if (y < hauteurentete) {
        for (const Zone& z : entetes)
            if (x >= z.x1 && x < z.x2) montrerechecs(z.lecon);
        return;
    }
    // Row from the click's height; the success row below the visible rows is ignored.
    const int r = static_cast<int>((y - hauteurentete) / hauteurligne);
    if (r >= lignesvisibles()) return;
    const int i = premiere + r;
    if (i >= nombrelignes()) return;
    selection = i;
    // In the school view a click opens the group; in a group it redraws the selection before
    // opening the pupil's report.
    if (ecole) {
        ouvrirgroupe(i);
        return;
    }
    dessiner();
    ouvrirbilan(i);
}

void tableauclasse::ouvrirgroupe(int i) {
    // The group is looked up by its number in groupes; a group missing from the list does nothing.
    if (i < 0 || i >= static_cast<int>(lignesecole.size())) return;
    const auto g =
        std::find(groupes.begin(), groupes.end(), lignesecole[static_cast<size_t>(i)].groupe);
    if (g == groupes.end()) return;
    Groupes.indexliste(static_cast<int>(g - groupes.begin()));
    // The list said nothing when the group was already the one chosen.
    if (ecole) Groupes_change();
    Tableau.focus();
}

void tableauclasse::Bas_souris(double x, double y) {
    if (lecture) return;
    for (const Zone& z : zones)
        if (x >= z.x1 && x < z.x2 && y >= z.y1 && y < z.y2) montrerechecs(z.lecon);
}

void tableauclasse::montrerechecs(int lecon) {
    // Names come from echecslecon for the lesson, judged against the current criterion.
    const std::vector<std::string> noms = echecslecon(classe, lecon, etat.critere);
    std::string m = cp1252("Leçon ") + std::to_string(lecon) + " : ";
    if (noms.empty()) {
        m += cp1252("personne ne l'a terminée sans la réussir.");
    } else {
        m += std::to_string(noms.size()) + cp1252(noms.size() > 1 ? " élèves ne l'ont pas réussie :"
                                                                  : " élève ne l'a pas réussie :");
        for (const std::string& n : noms)
            m += etat.sautdeligne + n;
    }
    message(m, "Tableau de la classe", iconeinformation);
}

void tableauclasse::ouvrirbilan(int i) {
    if (i < 0 || i >= static_cast<int>(classe.lignes.size())) return;
    const LigneClasse& l = classe.lignes[static_cast<size_t>(i)];
    // The report pages through chosen registrations: this pupil alone.
    etat.listefichiers.fill("");
    etat.listenoms.fill("");
    etat.choixinscriptions.fill(false);
    etat.listefichiers[0] = dossiergroupe + l.eleve.fichier;
    etat.listenoms[0] = l.eleve.nom + " " + l.eleve.prenom;
    etat.choixinscriptions[0] = true;
    etat.dernierchoix = 0;
    etat.nombrechoisi = 1;
    etat.groupecourant = static_cast<int16_t>(groupe);
    etat.suffixefichier = textegroupe();
    etat.dossiergroupe = dossiergroupe;
    // Teacher mode (0), and the report is marked as opened from this table.
    etat.bilaneleve = 0;
    etat.bilandepuistableau = 1;
    ouvrirecran("resultat");
}

void tableauclasse::demande(int code) {
    // Any other request is ignored.
    if (code != demanderetourtableau) return;
    etat.bilandepuistableau = 0;
    // The report read the pupil's file into the program's state: he is not
    // the pupil at work.
    etat.fichiereleve.clear();
    // The flag is reset together with the pupil's file name.
    etat.sauverfichier = 0;
    dessiner();
    Tableau.focus();
}

void tableauclasse::chargerecole() {
    // A large school takes a moment: the bar shows after half a second.
    const double debut = secondesecoulees();
    const double e = fenetre.echelle();
    // The bar lets the window repaint, and so reach the keys and clicks
    // typed meanwhile: none of them acts until the groups are read.
    lecture = true;
    // Buttons and lists are disabled during the reading and enabled again afterwards: Annees only
    // when archives exist, Sequences only in the view by sequence.
    for (Bouton& b : Commande1)
        b.actif(false);
    for (Controle* c :
         std::initializer_list<Controle*>{&Annees, &Groupes, &Vue[0], &Vue[1], &Sequences})
        c->actif(false);
    bool barre = false;
    // The callback gets the share read so far; a share of 0.5 fills the bar from 1000 to 4500
    // units.
    lignesecole = lireecole(racine, etat.critere, aujourdhui, [&](double part) {
        // Before half a second nothing is drawn and no events are handled.
        if (secondesecoulees() - debut < 0.5) return;
        if (!barre) {
            barre = true;
            Tableau.encre(blanc);
            Tableau.x = 1000 * e;
            Tableau.y = 1650 * e;
            Tableau.imprimer(cp1252("Lecture des groupes de l'école..."));
            Tableau.boite(1000 * e, 2000 * e, 8000 * e, 2300 * e, blanc);
        }
        Tableau.boitepleine(1000 * e, 2000 * e, (1000 + 7000 * part) * e, 2300 * e, cyan);
        // Repaints and input are processed here, which is why lecture has to block the handlers.
        traiterevenements();
    });
    for (Bouton& b : Commande1)
        b.actif(true);
    for (Controle* c : std::initializer_list<Controle*>{&Groupes, &Vue[0], &Vue[1]})
        c->actif(true);
    Annees.actif(!archivees.empty());
    Sequences.actif(Vue[1].valeur());
    lecture = false;
}

void tableauclasse::Commande1_clic(int index) {
    if (lecture) return;
    switch (index) {
    case 0:
        imprimer();
        break;
    case 1:
        exporter();
        break;
    case 2:
        // Each click on button 2 toggles between the group and the school, starting at the top
        // again.
        ecole = !ecole;
        selection = premiere = 0;
        Commande1[2].texte(cp1252(ecole ? "La &classe" : titresboutons[2]));
        if (ecole) {
            Tableau.couleurfond(bleufonce);
            chargerecole();
            // On entering the school view, the selection moves to the current group's row when it
            // is listed.
            const auto g = std::find_if(lignesecole.begin(), lignesecole.end(),
                                        [this](const LigneEcole& l) { return l.groupe == groupe; });
            if (g != lignesecole.end()) selection = static_cast<int>(g - lignesecole.begin());
            choisir(selection);
        } else {
            dessiner();
        }
        Tableau.focus();
        break;
    case 3:
        quitter();
        break;
    default:
        break;
    }
}

void tableauclasse::touchebas(int& code, int) {
    // While the school is read, every key is swallowed.
    if (lecture) {
        code = 0;
        return;
    }
    // Up, Down, Home, End and Enter are left to a list that has the focus; Page keys always move
    // the table.
    const bool dansliste = Annees.afocus() || Groupes.afocus() || Sequences.afocus();
    switch (code) {
    case touchehaut:
        if (dansliste) return;
        choisir(selection - 1);
        break;
    case Touche::touchebas:
        if (dansliste) return;
        choisir(selection + 1);
        break;
    case touchepageprec:
        choisir(selection - lignesvisibles());
        break;
    case touchepagesuiv:
        choisir(selection + lignesvisibles());
        break;
    case toucheorigine:
        if (dansliste) return;
        choisir(0);
        break;
    case touchefin:
        if (dansliste) return;
        choisir(nombrelignes() - 1);
        break;
    case touchegauche:
    case touchedroite: {
        if (dansliste || ecole || !Vue[1].valeur()) return;
        const int nc = static_cast<int>(classe.colonnes.size());
        const int p = premierecolonne + (code == touchedroite ? 1 : -1);
        // Scrolling keeps 0 <= p and p + visible <= max(nc, visible): with 25 lessons and 20
        // visible, p runs from 0 to 5; with fewer lessons than visible, only 0 is allowed.
        if (p < 0 || p + colonnesvisibles() > std::max(nc, colonnesvisibles())) break;
        premierecolonne = p;
        dessiner();
        break;
    }
    case toucheentree:
        // Enter presses a button that has the focus, and closes a list.
        if (dansliste) return;
        for (const Bouton& b : Commande1)
            if (b.afocus()) return;
        if (ecole)
            ouvrirgroupe(selection);
        else
            ouvrirbilan(selection);
        break;
    case toucheechap:
        quitter();
        break;
    default:
        // Other keys go on to the control unchanged.
        return;
    }
    // Handled keys are consumed so that no control acts on them too.
    code = 0;
}

void tableauclasse::imprimer() {
    if (ecole) {
        // The school prints its list of groups; a group prints its table, and nothing is printed
        // when there is no group.
        Imprimante p;
        imprimerecole(p, lignesecole, etat.critere);
        p.findocument();
        return;
    }
    if (groupe < 0) return;
    Imprimante p(true);
    imprimerclasse(p, classe, titregroupe(), etat.critere);
    p.findocument();
}

void tableauclasse::exporter() {
    if (ecole) {
        std::string propose = nomfichiercsv("", datedujour());
        // The proposed name's first 13 characters are replaced by "ecole".
        propose.replace(0, 13, "ecole"); // "ecole-2026-12-17.csv"
        const std::string chemin = choisirfichierenregistrement(
            cp1252("Exporter la liste des groupes de l'école"), dossierdocuments() + propose,
            "Fichiers CSV (*.csv)", "csv");
        // An empty path means the dialog was cancelled, and nothing is written.
        if (!chemin.empty() && !ecrirefichier(chemin, csvecole(lignesecole)))
            message("Impossible d'enregistrer" + etat.sautdeligne + chemin, etat.titre,
                    iconeattention);
        return;
    }
    if (groupe < 0) return;
    const std::string g = textegroupe();
    std::string propose = nomfichiercsv(g, datedujour());
    // The proposed name's first 5 characters are replaced by "classe".
    propose.replace(0, 5, "classe"); // "classe-groupe-07-2026-12-17.csv"
    const std::string chemin = choisirfichierenregistrement(
        "Exporter le tableau de la classe", dossierdocuments() + propose, "Fichiers CSV (*.csv)",
        "csv");
    if (chemin.empty()) return;
    if (!ecrirefichier(chemin, csvclasse(classe, titregroupe())))
        message("Impossible d'enregistrer" + etat.sautdeligne + chemin, etat.titre, iconeattention);
}

void tableauclasse::quitter() {
    // A report opened from this table is closed first.
    if (etat.bilanouvert) {
        fermerecran("resultat");
        etat.bilanouvert = 0;
    }
    etat.bilandepuistableau = 0;
    // The group and folder saved at opening go back into etat.
    etat.groupecourant = groupeavant;
    etat.dossiergroupe = dossieravant;
    // When the table was opened from the registration screen and that screen is still open, the
    // table closes itself and asks that screen for other registrations; otherwise quittergestion
    // ends it.
    if (depuisinscription && ecranouvert("inscription")) {
        fermerecran("tableauclasse");
        if (Ecran* e = ecran("inscription")) e->demande(demandeautresinscriptions);
        return;
    }
    quittergestion("tableauclasse");
}

// ---------------------------------------------------------------- printing

void imprimerclasse(Imprimante& p, const Classe& c, const std::string& groupe, int critere) {
    // Column widths in twips: names 3000, last day 1150, week 950 and results 9400, for a table
    // 14500 wide.
    const double ln = 3000, ld = 1150, ls = 950, lr = 9400;
    const double largeur = ln + lr + ld + ls;
    // Centred on the paper but never closer than margeimpression to its edge: a paper 16000 wide
    // gives (16000 - 14500) / 2 = 750, raised to 850. The printer's own margin is then taken off,
    // because positions start at its printable origin.
    const double gauche =
        std::max(margeimpression, (p.largeurpapier() - largeur) / 2) - p.margegauche();
    const double droite = gauche + largeur;
    const double haut = margeimpression - p.margehaut();
    const double bas = p.hauteurpapier() - margeimpression - p.margehaut();
    const double h = 200, dy = 15;
    // Lesson columns are recognised by the first column spanning a single lesson.
    const bool lecons = !c.colonnes.empty() && c.colonnes[0].premiere == c.colonnes[0].derniere;
    // At most 9400 / 240, that is 39, columns are printed; the rest are dropped.
    const size_t nc = std::min<size_t>(c.colonnes.size(), static_cast<size_t>(lr / 240));
    // In lessons each column takes at least a twentieth of the band, so 8 lessons get 470 twips
    // each rather than 1175; theme columns share the band.
    const double lc = lr / static_cast<double>(std::max<size_t>(1, lecons ? std::max<size_t>(nc, 20)
                                                                          : nc));
    const auto texte = [&](double x, double y, const std::string& t) {
        p.x = x;
        p.y = y;
        p.imprimer(t);
    };
    const auto centre = [&](double x1, double x2, double y, const std::string& t) {
        texte((x1 + x2) / 2 - p.largeurtexte(t) / 2, y, t);
    };
    const double xres = gauche + ln, xd = xres + lr, xs = xd + ld;
    // Under the last page's table: the group's success and two lines.
    const double reserve = h + 3 * 250;

    size_t r = 0;
    int page = 1;
    // The loop runs at least once, so an empty group still prints its heading and an empty table.
    do {
        if (page > 1) p.nouvellepage();
        policeimprimante(p, 10, true);
        texte(gauche, haut, "Quadrivel (" + datedujour() + ")");
        centre(gauche, droite, haut, "Tableau de la classe - Groupe " + groupe);
        const std::string cr = cp1252("Critère de réussite : ") + textecritere(critere);
        texte(droite - p.largeurtexte(cr), haut, cr);
        policeimprimante(p, 7, true);
        double y = haut + 450;
        texte(gauche + 40, y + dy, cp1252("Élève"));
        for (size_t k = 0; k < nc; ++k)
            centre(xres + lc * static_cast<double>(k), xres + lc * static_cast<double>(k + 1),
                   y + dy, c.colonnes[k].titre);
        centre(xd, xs, y + dy, "Dernier jour");
        centre(xs, droite, y + dy, "Semaine");
        const double ytableau = y;
        y += h;
        policeimprimante(p, 7, false);
        // The rows this page holds: all that are left when they fit with the
        // lines under the table; half of them when the two last pages can
        // share them; else as many as fit.
        const size_t place = static_cast<size_t>(std::max(1.0, (bas - y) / h));
        const size_t placefin = static_cast<size_t>(std::max(1.0, (bas - y - reserve) / h));
        const size_t reste = c.lignes.size() - r;
        const size_t ici = reste <= placefin           ? reste
                           : reste <= place + placefin ? (reste + 1) / 2
                                                       : place;
        // Each row is drawn with a line above it.
        for (size_t i = 0; i < ici; ++i, ++r, y += h) {
            const LigneClasse& l = c.lignes[r];
            p.ligne(gauche, y, droite, y);
            std::string nom = (l.aide.aider() ? cp1252("À aider - ") : std::string()) +
                              l.eleve.prenom + " " + l.eleve.nom;
            nom = ajuster(nom, ln - 80, [&](const std::string& t) { return p.largeurtexte(t); });
            texte(gauche + 40, y + dy, nom);
            // A damaged pupil's row shows the name and no cells.
            for (size_t k = 0; k < nc && !l.eleve.abime; ++k) {
                const LigneTheme& t = l.cases[k];
                const double x1 = xres + lc * static_cast<double>(k);
                // A cell is shaded only when a lesson in it is finished; the figure is printed in
                // black either way.
                if (t.terminees > 0)
                    p.rectangle(x1 + 10, y + 10, x1 + lc - 10, y + h - 10,
                                casereussie(t, critere) ? cyanpale : rougepale);
                p.couleur(noir);
                centre(x1, x1 + lc, y + dy, textecase(t, lecons));
            }
            centre(xd, xs, y + dy, l.dernierjour);
            centre(xs, droite, y + dy, texteduree(l.secondessemaine));
        }
        p.ligne(gauche, y, droite, y);
        for (double x : {gauche, xres, xd, xs, droite})
            p.ligne(x, ytableau, x, y);
        p.ligne(gauche, ytableau, droite, ytableau);
        // Only the page holding the last row gets the success line and the two lines under it.
        if (r == c.lignes.size()) {
            policeimprimante(p, 7, true);
            texte(gauche + 40, y + dy, cp1252("Réussite du groupe"));
            for (size_t k = 0; k < nc; ++k)
                if (c.bilans[k].note > 0)
                    centre(xres + lc * static_cast<double>(k),
                           xres + lc * static_cast<double>(k + 1), y + dy,
                           std::to_string(c.bilans[k].reussi) + (lecons ? "/" : " sur ") +
                               std::to_string(c.bilans[k].note));
            y += h + 100;
            std::string t = cp1252("Leçons que la plupart échouent : ");
            if (c.echouees.empty()) t += "aucune";
            for (const LeconEchouee& le : c.echouees)
                t += std::to_string(le.lecon) + " (" + std::to_string(le.echecs) + " sur " +
                     std::to_string(le.terminees) + ")   ";
            texte(gauche, y, t);
            y += 250;
            t = cp1252("Items où le groupe bute : ");
            if (c.difficiles.empty()) t += cp1252("aucun dans le journal");
            for (const ItemDifficile& d : c.difficiles) {
                const std::string item = cp1252("leçon ") + std::to_string(d.lecon) + " item " +
                                         std::to_string(d.item) + " (" +
                                         std::to_string(d.erreurs) + " erreurs, " +
                                         std::to_string(d.aides) + " aides)   ";
                // As many as the table's width holds, whole.
                if (p.largeurtexte(t + item) > largeur) break;
                t += item;
            }
            texte(gauche, y, t);
        }
        ++page;
    } while (r < c.lignes.size());
}

void imprimerecole(Imprimante& p, const std::vector<LigneEcole>& lignes, int critere) {
    // Column edges in twips, the last being the table's width of 7600.
    const double x[5] = {0, 1800, 3400, 5000, 7600};
    const double gauche =
        std::max(margeimpression, (p.largeurpapier() - x[4]) / 2) - p.margegauche();
    const double haut = margeimpression - p.margehaut();
    const double bas = p.hauteurpapier() - margeimpression - p.margehaut();
    const double h = 260;
    const auto texte = [&](double xx, double y, const std::string& t) {
        p.x = gauche + xx;
        p.y = y;
        p.imprimer(t);
    };
    int eleves = 0, aaider = 0;
    for (const LigneEcole& l : lignes) {
        eleves += l.eleves;
        aaider += l.aaider;
    }
    size_t r = 0;
    do {
        // Every page after the first starts on a new sheet.
        if (r > 0) p.nouvellepage();
        policeimprimante(p, 11, true);
        texte(0, haut, "Quadrivel (" + datedujour() + cp1252(") - Les groupes de l'école"));
        policeimprimante(p, 9, false);
        texte(0, haut + 330,
              std::to_string(lignes.size()) + " groupes, " + std::to_string(eleves) +
                  cp1252(" élèves, ") + std::to_string(aaider) + cp1252(" à aider ; critère de réussite : ") +
                  textecritere(critere));
        double y = haut + 800;
        policeimprimante(p, 9, true);
        for (int k = 0; k < 4; ++k)
            texte(x[k] + 60, y + 20, cp1252(entetesecole[k]));
        policeimprimante(p, 9, false);
        const double ytableau = y;
        // Rows print while one more fits above the bottom margin; with no groups only the heading
        // and an empty frame are printed.
        for (y += h; r < lignes.size() && y + h <= bas; ++r, y += h) {
            const LigneEcole& l = lignes[r];
            p.ligne(gauche, y, gauche + x[4], y);
            texte(x[0] + 60, y + 20, std::to_string(l.groupe));
            texte(x[1] + 60, y + 20, std::to_string(l.eleves));
            texte(x[2] + 60, y + 20, std::to_string(l.aaider));
            texte(x[3] + 60, y + 20, l.derniereactivite.empty() ? "-" : l.derniereactivite);
        }
        p.ligne(gauche, ytableau, gauche + x[4], ytableau);
        p.ligne(gauche, y, gauche + x[4], y);
        for (double xx : x)
            p.ligne(gauche + xx, ytableau, gauche + xx, y);
    } while (r < lignes.size());
}
