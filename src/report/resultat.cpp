/*
 * Shows the learning report in one of two modes, chosen from the shared etat when the window is
 * built. The pupil's mode is a grid of his history's lessons, coloured by their last result, with
 * a button to take the failed ones up again. The teacher's mode pages through the chosen
 * registrations, drawing the by-theme table, and can print or export them. The constructor only
 * lays out the controls; a timer that turns itself off on its first tick then fills them through
 * rapporteleve or rapportgestion, and paging reruns that tick. tracertableau draws the table for
 * both screen and printer through Cible, and montre keeps the pupil shown so printing him needs no
 * reread.
 */
#include "report/resultat.h"

#include "core/MDI1.h"
#include "core/etat.h"
#include "core/principal.h"
#include "engine/lecons.h"
#include "platform/dialogues.h"
#include "platform/evenements.h"
#include "platform/fichiers.h"
#include "platform/imprimante.h"
#include "platform/messages.h"
#include "platform/temps.h"
#include "platform/texte.h"
#include "students/eleve.h"

#include <algorithm>

namespace {
const Police policeform{"Arial", 9.75, true, false};
const Police policeboutons{"Arial", 8.25, true, false};
const char* const legendes[3] = {"Leçon pas encore terminée", "Leçon terminée et réussie",
                                 "Leçon terminée mais pas réussie"};
// Parallel to legendes: pale yellow for not yet finished, cyan for succeeded, red for failed, the
// colours rapporteleve gives the cells.
const Couleur couleurslegendes[3] = {jaunepale, cyan, rouge};
// Title i belongs to Commande1[i] and to case i of Commande1_clic. In the pupil's report, button 2
// is retitled as the retry button.
const char* const titresboutons[7] = {"Lire l'inscription &suivante   ",
                                      "Lire l'inscription &précédente",
                                      "&Choisir un autre groupe      ",
                                      "Choisir d'&autres inscriptions",
                                      "&Imprimer le bilan ci-dessus",
                                      "Imprimer &toutes les inscriptions choisies",
                                      "&Quitter"};
// The buttons of the teacher's report: paging, leaving, printing, in three
// columns.
constexpr double xcolonnes[3] = {250, 3050, 5750};
constexpr double largeurscolonnes[3] = {2700, 2600, 3500};
constexpr double yrangees[3] = {4950, 5400, 5850};
// Button i sits in column colonnebouton[i] and row rangeebouton[i]. Paging takes the first column;
// the group and registration choices take the second, with Quitter below them. Printing takes the
// third column, whose third row holds the export button.
constexpr int colonnebouton[7] = {0, 0, 1, 1, 2, 2, 1};
constexpr int rangeebouton[7] = {0, 1, 0, 1, 0, 1, 2};

// The table's geometry: left x0, top a, column width d, height c, row offset b,
// and where the right-aligned figures end within their columns.
struct Geometrie {
    double x0, a, d, c, b;
    double finchiffres, finmoyenne; // subtracted from the column's right
    double ynonreussies;            // the failed lessons' heading, below a + b
};
// The screen's layout in design units; imprimerfiche builds its own for the page.
constexpr Geometrie geoecran{400, 1000, 1550, 2820, 500, 600, 520, 2400};

// What the table is drawn on: the screen (design units times the scale) or the
// printer (twips on the page).
struct Cible {
    virtual ~Cible() = default;
    virtual void ligne(double x1, double y1, double x2, double y2) = 0;
    virtual void texte(double x, double y, const std::string& t) = 0;
    virtual double largeur(const std::string& t) = 0;
    // Ends t at droite, with its width measured in the same units as the target's coordinates.
    void adroite(double droite, double y, const std::string& t) {
        texte(droite - largeur(t), y, t);
    }
};

struct CibleEcran : Cible {
    Fenetre& f;
    double e;
    Couleur traits, ecriture, chiffres;
    CibleEcran(Fenetre& fenetre, double echelle)
        : f(fenetre), e(echelle), traits(blanc), ecriture(blanc), chiffres(cyan) {}
    void ligne(double x1, double y1, double x2, double y2) override {
        // Design units are multiplied by the scale here, and largeur divides back by it, so
        // tracertableau works in design units throughout.
        f.ligne(x1 * e, y1 * e, x2 * e, y2 * e, traits);
    }
    void texte(double x, double y, const std::string& t) override {
        f.x = x * e;
        f.y = y * e;
        f.imprimer(t);
    }
    double largeur(const std::string& t) override { return f.largeurtexte(t) / e; }
};

struct CibleImprimante : Cible {
    Imprimante& p;
    explicit CibleImprimante(Imprimante& imprimante) : p(imprimante) {}
    // The printer takes twips as given, with no scale.
    void ligne(double x1, double y1, double x2, double y2) override { p.ligne(x1, y1, x2, y2); }
    void texte(double x, double y, const std::string& t) override {
        p.x = x;
        p.y = y;
        p.imprimer(t);
    }
    double largeur(const std::string& t) override { return p.largeurtexte(t); }
};

// The table by theme and the failed lessons; the ink of figures is changed on
// the screen only.
void tracertableau(Cible& c, const Geometrie& g, const ComptesBilan& comptes,
                   const std::function<void(bool chiffre)>& encre) {
    const double x0 = g.x0, a = g.a, d = g.d;
    // Four vertical lines: the left edges of the three figure columns, starting 3300 right of x0,
    // and the table's right edge.
    for (int j = 0; j <= 3; ++j)
        c.ligne(x0 + 3300 + d * j, a, x0 + 3300 + d * j, a + g.c);
    encre(false);
    const char* const entetes[3][2] = {
        {"Nombre de", "leçons réussies"}, {"Nombre de", "leçons terminées"}, {"      Moyenne", ""}};
    for (int j = 0; j < 3; ++j) {
        c.texte(x0 + 3350 + d * j, a, cp1252(entetes[j][0]));
        if (*entetes[j][1]) c.texte(x0 + 3350 + d * j, a + 200, cp1252(entetes[j][1]));
    }
    // Nine horizontal lines frame the eight theme rows, 300 apart.
    for (int j = 0; j <= 8; ++j)
        c.ligne(x0, a + d - 1150 + 300 * j, x0 + 3 * d + 3300, a + d - 1150 + 300 * j);
    for (int j = 0; j < nombrethemes; ++j) {
        const double y = a + g.b + 300 * j;
        const LigneTheme& l = comptes.themes[static_cast<size_t>(j)];
        encre(false);
        c.texte(x0, y, libelletheme(j));
        encre(true);
        // Figures end finchiffres short of their column's right edge. The average uses finmoyenne
        // and shows only when a lesson is finished.
        c.adroite(x0 + 3320 + d - g.finchiffres, y, std::to_string(l.reussies));
        c.adroite(x0 + 3320 + 2 * d - g.finchiffres, y, std::to_string(l.terminees));
        if (l.amoyenne())
            c.adroite(x0 + 3320 + 3 * d - g.finmoyenne, y, std::to_string(l.moyenne()) + " %");
    }
    const double y = a + g.b + g.ynonreussies;
    encre(false);
    std::string titre = cp1252("Leçons non réussies");
    if (comptes.nonreussies.empty()) titre += " : aucune";
    c.texte(x0, y, titre);
    encre(true);
    // Rows of 16 lessons, each right-aligned to x0 + 350 + 500 × (j % 16), with rows 250 apart. j
    // = 17 goes second in the second row.
    for (size_t j = 0; j < comptes.nonreussies.size(); ++j)
        c.adroite(x0 + 500.0 * (j % 16) + 350, y + 250 + 250.0 * static_cast<double>(j / 16),
                  std::to_string(comptes.nonreussies[j]));
}

std::string nomaffiche(const std::string& prenom, const std::string& nom) {
    return prenom + "  " + nom;
}

// A chosen registration's student file read into a state of its own, so that
// the report shown keeps its pupil; false when it cannot be read whole.
bool lirefiche(const std::string& chemin, FicheBilan& fiche, int critere) {
    std::string contenu;
    // A failed read, or a nonzero result from lirecontenueleve, gives false and leaves the fiche's
    // names and counts unset.
    if (!lirefichier(chemin, contenu, taillemaxeleve)) return false;
    Etat e;
    // Starts as never-finished throughout, so lessons the read does not set count as not finished.
    e.etatlecons = std::string(505, '#');
    if (lirecontenueleve(contenu, 0, e) != 0) return false;
    fiche.prenom = e.prenomeleve;
    fiche.nom = e.nomeleve;
    fiche.comptes = compterbilan(e.etatlecons, e.lignehistorique, critere);
    return true;
}

std::string groupe() {
    return textegroupe(etat.suffixefichier, etat.groupecourant);
}
} // namespace

// ---------------------------------------------------------------- printing

void policeimprimante(Imprimante& imprimante, int taille, bool gras) {
    // Every printed text is black, whatever the screen's colours.
    imprimante.police(Police{"Arial", static_cast<double>(taille), gras, false});
    imprimante.couleur(noir);
}

void imprimerfiche(Imprimante& p, const FicheBilan& fiche, int critere, double decalage) {
    // On the paper: the table centred, its top line (offset 350 of a page)
    // margeimpression below the paper's top; then in the pen's positions.
    const double d = 1650, largeur = 3 * d + 3300;
    // The table is 3 × 1650 + 3300 = 8250 wide and centred on the paper, never closer than
    // margeimpression to its left edge. The printer's own left margin is then subtracted to get
    // pen positions.
    const double gauche =
        std::max(margeimpression, (p.largeurpapier() - largeur) / 2) - p.margegauche();
    const double droite = gauche + largeur;
    // decalage 350 puts the top line margeimpression below the paper's top. A page's second report
    // passes 7800 + 350 and sits 7800 lower.
    const double haut = decalage - 350 + margeimpression - p.margehaut();
    const Geometrie g{gauche, haut + 1800, d, 2950, 550, 800, 720, 2500};
    policeimprimante(p, 9, false);
    CibleImprimante cible(p);
    // No-op ink: the printer stays black.
    tracertableau(cible, g, fiche.comptes, [](bool) {});

    // The lines above the table begin at its left and end at its right.
    policeimprimante(p, 11, false);
    cible.texte(gauche, haut, "Quadrivel (" + datedujour() + ")");
    cible.adroite(droite, haut, "Groupe " + fiche.groupe);
    cible.texte(gauche, haut + hautnom + 600, "Nom : " + nomaffiche(fiche.prenom, fiche.nom));
    const double y = haut + hautchiffres + 600;
    const std::string reussies =
        cp1252("Leçons réussies : ") + std::to_string(fiche.comptes.reussies);
    const std::string terminees =
        cp1252("Leçons terminées : ") + std::to_string(fiche.comptes.terminees);
    const std::string lignecritere = cp1252("Critère de réussite : ") + textecritere(critere);
    cible.texte(gauche, y, reussies);
    cible.adroite(droite, y, lignecritere);
    // The finished lessons midway in the room the two others leave.
    const double debut = gauche + p.largeurtexte(reussies);
    const double fin = droite - p.largeurtexte(lignecritere);
    // Example: succeeded text ending at 3000, criterion text starting at 7000, 1000-wide text: x =
    // (3000 + 7000 - 1000) / 2 = 4500.
    cible.texte((debut + fin - p.largeurtexte(terminees)) / 2, y, terminees);
}

// ---------------------------------------------------------------- the screen

resultat::resultat()
    : fenetre(&creerfenetreprincipale().fenetre, 9600, 6645, etat.echelle), Etiquette3(fenetre),
      Commande2(fenetre, "&Continuer"), Commande3(fenetre, "E&xporter") {
    // The mode is fixed for the window's life: a nonzero etat.bilaneleve makes it the pupil's
    // report.
    eleve = etat.bilaneleve != 0;
    // Marks the report open; fermer clears it.
    etat.bilanouvert = 1;
    fenetre.titre("Bilan des apprentissages");
    fenetre.couleurfond(bleufonce);

    const char* const legendesvaleurs[4] = {
        "Nom :", "Leçons réussies :", "Leçons terminées :", "Critère de réussite :"};
    const double xlegendes[4] = {400, 400, 3000, 5600};
    const double largeurslegendes[4] = {700, 1800, 1900, 2100};
    const double largeursvaleurs[4] = {5000, 600, 600, 1000};
    // Four caption and value pairs: the name on the hautnom row and three figures on the
    // hautchiffres row. Each value starts 60 right of its caption's end.
    for (size_t i = 0; i < 4; ++i) {
        const double y = i == 0 ? hautnom : hautchiffres;
        auto& l = Etiquette1[i];
        l = std::make_unique<Etiquette>(fenetre, cp1252(legendesvaleurs[i]));
        l->placer(xlegendes[i], y, largeurslegendes[i], 300);
        auto& v = Etiquette2[i];
        v = std::make_unique<Etiquette>(fenetre);
        v->placer(xlegendes[i] + largeurslegendes[i] + 60, y, largeursvaleurs[i], 300);
        for (Etiquette* e : {l.get(), v.get()}) {
            e->police(policeform);
            e->transparent(true);
        }
        l->couleurtexte(grisclair);
        v->couleurtexte(cyan);
    }

    // The cells, made from the first one's design.
    for (size_t i = 0; i < Cellule.size(); ++i) {
        auto& c = Cellule[i];
        c = std::make_unique<Etiquette>(fenetre);
        c->placer(240, 1080, 420, 280);
        c->police(policeform);
        c->bordure(true);
        c->alignement(Alignement::centre);
        c->milieu(true);
        c->couleurfond(jaunepale);
        c->couleurtexte(noir);
        // Hidden until rapporteleve places and shows one per lesson of the history.
        c->visible(false);
    }
    for (size_t i = 0; i < Legende.size(); ++i) {
        auto& l = Legende[i];
        l = std::make_unique<Etiquette>(fenetre, cp1252(legendes[i]));
        // Legends 0 and 1 share the spot at 3500, and legend 2 goes 400 lower; the pupil's mode
        // shows only 1 and 2.
        l->placer(240, 3500 + 400.0 * static_cast<double>(i == 0 ? 0 : i - 1), 3600, 300);
        l->police(policeform);
        l->bordure(true);
        l->alignement(Alignement::centre);
        l->milieu(true);
        l->couleurfond(couleurslegendes[i]);
        l->couleurtexte(noir);
        l->visible(false);
    }
    // The message of the print-all run, hidden otherwise.
    Etiquette3.placer(1500, 4950, 6500, 1000);
    Etiquette3.police(policeform);
    Etiquette3.transparent(true);
    Etiquette3.couleurtexte(cyan);
    Etiquette3.alignement(Alignement::centre);
    Etiquette3.visible(false);

    for (size_t i = 0; i < Commande1.size(); ++i) {
        auto& b = Commande1[i];
        b = std::make_unique<Bouton>(fenetre, cp1252(titresboutons[i]));
        const int col = colonnebouton[i];
        b->placer(xcolonnes[col], yrangees[rangeebouton[i]], largeurscolonnes[col], 375);
        b->police(policeboutons);
        const int index = static_cast<int>(i);
        b->onclic = [this, index] { Commande1_clic(index); };
    }
    Commande2.placer(7250, 4900, 1335, 375);
    Commande2.police(policeform);
    // Continuer is shown only in the pupil's report.
    Commande2.visible(false);
    Commande2.onclic = [this] { Commande2_clic(); };
    Commande3.placer(xcolonnes[2], yrangees[2], largeurscolonnes[2], 375);
    Commande3.police(policeboutons);
    Commande3.onclic = [this] { Commande3_clic(); };

    fenetre.apercutouches(true);
    fenetre.ontouchebas = [this](int& code, int maj) { touchebas(code, maj); };
    fenetre.ontouche = [this](int& c) { touche(c); };

    const int largeurzone = creerfenetreprincipale().fenetre.largeurzone();
    // The pupil's report hides every teacher button and the export, and makes Continuer the
    // default button.
    if (eleve) {
        fenetre.dimensionner(9000, 6000);
        for (auto& b : Commande1)
            b->visible(false);
        Commande3.visible(false);
        Legende[1]->visible(true);
        Legende[2]->visible(true);
        Commande2.visible(true);
        Commande2.actif(true);
        Commande2.pardefaut(true);
    } else {
        // indice -1 and sens 1 make the first tick show the first chosen registration.
        indice = -1;
        sens = 1;
        // Choosing other registrations is enabled only when dernierchoix is at least 1.
        Commande1[3]->actif(etat.dernierchoix >= 1);
        if (etat.bilandepuistableau) {
            // One pupil of the class table: no other group or registrations
            // to choose here, and leaving goes back to the table.
            Commande1[2]->visible(false);
            Commande1[3]->visible(false);
            Commande1[6]->texte("&Retour au tableau");
        }
    }
    // The teacher's report takes the whole area of a screen, at its top, so the
    // registration screen it came from does not show around it; the pupil's
    // stands over his own screen.
    fenetre.deplacerpixels(std::max(0, (largeurzone - fenetre.largeurpixels()) / 2),
                           eleve ? fenetre.pixels(300) : 0);
    fenetre.afficher();
    // Filling waits for the timer's first tick, after the window is shown.
    Minuterie1.ontick = [this] { Minuterie1_tick(); };
    Minuterie1.intervalle(1);
    Minuterie1.actif(true);
}

resultat::~resultat() = default;

void resultat::Minuterie1_tick() {
    // Turning the timer off first makes each tick fill once; paging calls this method directly.
    Minuterie1.actif(false);
    if (eleve)
        rapporteleve();
    else
        rapportgestion();
}

void resultat::rapporteleve() {
    // Cells may keep a failed lesson's underlined font and red from an earlier fill, so each is
    // reset and hidden.
    for (auto& c : Cellule) {
        c->visible(false);
        c->police(policeform);
        c->couleurfond(jaunepale);
    }
    fenetre.titre("Bilan des apprentissages");
    Etiquette1[0]->visible(false);
    Etiquette2[0]->visible(false);
    Etiquette2[3]->texte(textecritere(etat.critere));

    const ComptesBilan comptes = compterbilan(etat.etatlecons, etat.lignehistorique, etat.critere);
    const std::vector<CaseBilan> cases = casesbilan(etat.lignehistorique, etat.critere);
    // The failed lessons, three digits each, that reprendre hands on.
    reprise = textereprise(cases);
    Police souligne = policeform;
    souligne.souligne = true;
    for (size_t i = 0; i < cases.size(); ++i) {
        Etiquette& c = *Cellule[i];
        // 19 cells a row, 440 apart, with rows 300 apart: i = 20 goes to x = 680, y = 1380.
        c.deplacer(240 + 440.0 * static_cast<double>(i % 19),
                   1080 + 300.0 * static_cast<double>(i / 19));
        c.texte(std::to_string(cases[i].lecon));
        // Succeeded lessons are cyan; failed ones are red and underlined.
        if (cases[i].reussie) {
            c.couleurfond(cyan);
        } else {
            c.police(souligne);
            c.couleurfond(rouge);
        }
        c.visible(true);
    }

    // Button 2 becomes the retry button, wider and lower, shown only when etat.reprisepermise
    // allows it.
    Bouton& b = *Commande1[2];
    b.texte(cp1252("&Reprendre les leçons qui ne sont pas réussies"));
    b.placer(100, 4900, 5000, 375);
    b.police(policeform);
    b.visible(etat.reprisepermise != 0);
    // Nothing to take up again: the button is there but does nothing.
    b.actif(!reprise.empty());

    totalreussies = comptes.reussies;
    totalterminees = comptes.terminees;
    Etiquette2[1]->texte(std::to_string(totalreussies));
    Etiquette2[2]->texte(std::to_string(totalterminees));
    Commande2.focus();
}

void resultat::rapportgestion() {
    const int dernier =
        std::clamp<int>(etat.dernierchoix, -1, static_cast<int>(maxinscriptions) - 1);
    auto choisi = [](int i) { return etat.choixinscriptions[static_cast<size_t>(i)]; };
    int nouveau = -1;
    // Searches from the shown index in the direction of sens: 1 forward, 0 backward. With indice
    // -1 the search starts at 0. When nothing is found, indice keeps its value.
    if (sens == 1) {
        for (int i = std::max(0, indice + 1); i <= dernier && nouveau < 0; ++i)
            if (choisi(i)) nouveau = i;
    } else {
        for (int i = std::min(indice - 1, dernier); i >= 0 && nouveau < 0; --i)
            if (choisi(i)) nouveau = i;
    }
    if (nouveau >= 0) indice = nouveau;
    // Whether a chosen registration lies after or before the one shown; these flags drive the
    // paging buttons and the page keys.
    suivante = precedente = false;
    for (int i = indice + 1; i <= dernier && indice >= 0; ++i)
        suivante = suivante || choisi(i);
    for (int i = std::min(indice - 1, dernier); i >= 0; --i)
        precedente = precedente || choisi(i);
    Commande1[0]->actif(suivante);
    Commande1[1]->actif(precedente);
    // sens is left forward when a later choice exists, backward otherwise.
    sens = suivante ? 1 : 0;

    if (indice < 0) {
        // Nothing chosen: nothing to show.
        affiche = false;
        Commande1[etat.bilandepuistableau ? 6 : 2]->focus();
        return;
    }

    // Loads the pupil into the shared etat, with names preset to "?". A nonzero etat.erreurfichier
    // after lireeleve marks the file damaged.
    etat.fichiereleve = etat.listefichiers[static_cast<size_t>(indice)];
    etat.prenomeleve = "?";
    etat.nomeleve = "?";
    lireeleve(etat.fichiereleve, 0);
    const bool abime = etat.erreurfichier != 0;
    for (size_t i = 0; i < 3; ++i)
        Etiquette2[i]->texte("");
    Etiquette2[0]->texte(nomaffiche(etat.prenomeleve, etat.nomeleve));
    // A damaged file's status and history are reset, so its table shows zeros and no failed
    // lessons.
    if (abime) {
        etat.etatlecons = std::string(505, '#');
        etat.lignehistorique.clear();
    }
    // montre keeps this report for the single print, and affiche lets that print run.
    montre.groupe = groupe();
    montre.prenom = etat.prenomeleve;
    montre.nom = etat.nomeleve;
    montre.comptes = compterbilan(etat.etatlecons, etat.lignehistorique, etat.critere);
    affiche = true;
    dessinertableau(montre.comptes);
    if (abime)
        message(messageeleveabime(etat.prenomeleve, etat.nomeleve, etat.fichiereleve, false),
                etat.titre, iconeattention);

    if (suivante)
        Commande1[0]->focus();
    else if (precedente)
        Commande1[1]->focus();
    else
        Commande1[etat.bilandepuistableau ? 6 : 2]->focus();
}

void resultat::dessinertableau(const ComptesBilan& c) {
    // The font is scaled as CibleEcran scales coordinates; figures are drawn in cyan and texts in
    // white.
    const double e = fenetre.echelle();
    fenetre.couleurfond(bleufonce);
    fenetre.textetransparent(true);
    fenetre.police(Police{"Arial", 8.25 * e, true, false});
    Etiquette2[3]->texte(textecritere(etat.critere));
    CibleEcran cible(fenetre, e);
    tracertableau(cible, geoecran, c,
                  [this](bool chiffre) { fenetre.encre(chiffre ? cyan : blanc); });
    totalreussies = c.reussies;
    totalterminees = c.terminees;
    Etiquette2[1]->texte(std::to_string(totalreussies));
    Etiquette2[2]->texte(std::to_string(totalterminees));
}

void resultat::fermer() {
    etat.bilanouvert = 0;
    fermerecran("resultat");
}

void resultat::reprendre() {
    if (reprise.empty()) {
        fermer();
        return;
    }
    // The failed lessons replace the retry list from position 0 and the current lesson is
    // forgotten. The report closes before leconsuivante starts the first of them.
    etat.positionreprise = 0;
    oublierleconencours();
    etat.itemprecedent = 0;
    etat.listereprise = reprise;
    fermer();
    leconsuivante();
}

void resultat::Commande2_clic() {
    fermer();
}

void resultat::boutonsimpression(bool visibles) {
    // Buttons 0..5 and the export hide during a print run, and buttons 2 and 3 stay hidden when
    // the report came from the class table. Quitter stays visible but is disabled while
    // traiterevenements lets events through.
    for (int i = 0; i <= 5; ++i)
        Commande1[static_cast<size_t>(i)]->visible(
            visibles && !(etat.bilandepuistableau && (i == 2 || i == 3)));
    Commande3.visible(visibles);
    Commande1[6]->actif(visibles);
}

void resultat::Commande1_clic(int index) {
    // In the pupil's report only button 2, the retry, acts.
    if (eleve) {
        if (index == 2) reprendre();
        return;
    }
    switch (index) {
    case 0:
    case 1:
        // Sets the direction, then reruns the tick, which finds the next chosen registration that
        // way.
        sens = index == 0 ? 1 : 0;
        Minuterie1_tick();
        break;
    case 2:
        fermer();
        // After closing, the registration screen, if open, is asked for another group.
        if (Ecran* e = ecran("inscription")) e->demande(demandeautregroupe);
        break;
    case 3: {
        const int dernier =
            std::clamp<int>(etat.dernierchoix, -1, static_cast<int>(maxinscriptions) - 1);
        // Clears every choice before asking for new ones.
        for (int i = 0; i <= dernier; ++i)
            etat.choixinscriptions[static_cast<size_t>(i)] = false;
        fermer();
        if (Ecran* e = ecran("inscription")) e->demande(demandeautresinscriptions);
        break;
    }
    case 4: {
        // Prints montre at the top of a page; nothing happens while no registration is shown.
        if (!affiche) break;
        Imprimante p;
        policeimprimante(p, 11, false);
        imprimerfiche(p, montre, etat.critere, 350);
        p.findocument();
        break;
    }
    case 5: {
        Imprimante p;
        policeimprimante(p, 11, false);
        // With more than two chosen, the buttons hide and a message shows; traiterevenements lets
        // the window redraw before the run.
        const bool progres = etat.nombrechoisi > 2;
        if (progres) {
            boutonsimpression(false);
            Etiquette3.texte(etat.sautdeligne + "Impression du bilan" + etat.sautdeligne + "des" +
                             str(static_cast<long>(etat.nombrechoisi)) + " inscriptions choisies");
            Etiquette3.visible(true);
            traiterevenements();
        }
        const int dernier =
            std::clamp<int>(etat.dernierchoix, -1, static_cast<int>(maxinscriptions) - 1);
        int imprimes = 0;
        for (int i = 0; i <= dernier; ++i) {
            if (!etat.choixinscriptions[static_cast<size_t>(i)]) continue;
            FicheBilan f;
            f.groupe = groupe();
            // Each file is reread into its own FicheBilan, leaving the shown pupil in etat alone.
            // An unreadable file is skipped and takes no place on the paper.
            if (!lirefiche(etat.listefichiers[static_cast<size_t>(i)], f, etat.critere)) continue;
            // A new page before every first report of a page but the first: no
            // blank page after an even count.
            if (imprimes > 0 && imprimes % 2 == 0) p.nouvellepage();
            // Two reports a page, the second 7800 lower. With three readable files, the first two
            // share page one and the third begins page two.
            imprimerfiche(p, f, etat.critere, imprimes % 2 == 0 ? 350 : 7800 + 350);
            ++imprimes;
        }
        p.findocument();
        Etiquette3.visible(false);
        boutonsimpression(true);
        // The paging and choice buttons get their enabled states back once the print buttons
        // return.
        Commande1[0]->actif(suivante);
        Commande1[1]->actif(precedente);
        Commande1[3]->actif(etat.dernierchoix >= 1);
        break;
    }
    case 6:
        // From the class table, leaving returns to it. Otherwise the session starts over: state
        // reset, main form opened and arranged, and both the registration screen and this report
        // closed.
        if (etat.bilandepuistableau) {
            fermer();
            if (Ecran* e = ecran("tableauclasse")) e->demande(demanderetourtableau);
            break;
        }
        nouvellesession();
        initialiseretat();
        ouvrirdansprincipale("Feuille1");
        arranger();
        fermerecran("inscription");
        fermer();
        break;
    default:
        break;
    }
}

void resultat::Commande3_clic() {
    if (eleve) return;
    const std::string g = groupe();
    // Proposes the documents folder and a name built from the group and today's date. An empty
    // path ends the export with nothing written.
    const std::string chemin = choisirfichierenregistrement(
        "Exporter le bilan", dossierdocuments() + nomfichiercsv(g, datedujour()),
        "Fichiers CSV (*.csv)", "csv");
    if (chemin.empty()) return;
    std::vector<FicheBilan> fiches;
    const int dernier =
        std::clamp<int>(etat.dernierchoix, -1, static_cast<int>(maxinscriptions) - 1);
    // Each chosen registration gives a line, in list order. A file that cannot be read gives a
    // damaged line named from etat.listenoms.
    for (int i = 0; i <= dernier; ++i) {
        if (!etat.choixinscriptions[static_cast<size_t>(i)]) continue;
        FicheBilan f;
        f.groupe = g;
        if (!lirefiche(etat.listefichiers[static_cast<size_t>(i)], f, etat.critere)) {
            // The teacher learns which pupil the file has lost, by the name
            // he chose him by.
            f = FicheBilan{};
            f.groupe = g;
            f.nom = etat.listenoms[static_cast<size_t>(i)];
            f.abime = true;
        }
        fiches.push_back(std::move(f));
    }
    // A failed write is reported with its path, and nothing else changes.
    if (!ecrirefichier(chemin, textecsv(fiches)))
        message("Impossible d'enregistrer" + etat.sautdeligne + chemin, etat.titre, iconeattention);
}

void resultat::touchebas(int& code, int) {
    if (eleve) return;
    // Page keys are consumed either way, but page only when a chosen registration lies that way.
    if (code == touchepageprec) {
        code = 0;
        if (precedente) Commande1_clic(1);
    } else if (code == touchepagesuiv) {
        code = 0;
        if (suivante) Commande1_clic(0);
    }
}

void resultat::touche(int& caractere) {
    if (eleve) {
        // In the pupil's report, Space closes it while Continuer shows; every character is
        // consumed.
        if (caractere == ' ' && Commande2.visible()) {
            caractere = 0;
            fermer();
            return;
        }
        caractere = 0;
        return;
    }
    // The teacher's report takes no text: Space still presses the focused
    // button.
    if (caractere != ' ') caractere = 0;
}
