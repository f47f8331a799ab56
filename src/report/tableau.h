#pragma once
// « Tableau de la classe »: a group at a glance, one row a pupil (those to
// help first) and one column a theme or a lesson of a chosen sequence, each
// cell coloured as the learning report colours lessons; under the table how the
// group does, the lessons most of it fails and the items where it stumbles; a
// second view lists the whole school, one row a group. Opened from the
// management menu or from the registration screen's results, which it returns
// to. A click or Enter on a pupil opens his learning report; a click on a
// lesson says who failed it.
//
// Positions are design units of the 640 x 480 design, multiplied by the
// window's scale; printed positions are twips on the page.
#include "core/registre.h"
#include "platform/boutons.h"
#include "platform/cadres.h"
#include "platform/fenetre.h"
#include "platform/saisies.h"
#include "report/classe.h"

#include <array>
#include <string>
#include <vector>

class Imprimante;

// The table's geometry on the screen: the name column, then the columns of
// results, the last working day and the time this week, and row heights.
inline constexpr double largeurnom = 2150, largeurdernier = 850, largeursemaine = 600;
inline constexpr double largeurresultats = 5700; // what the results columns share
inline constexpr double hauteurentete = 260, hauteurligne = 210;
// Lesson columns of a sequence are this wide; as many as the room allows are
// shown at once, the others reached with the arrows.
inline constexpr double largeurlecon = 400;

class tableauclasse : public Ecran {
  public:
    tableauclasse();
    ~tableauclasse() override;
    void cacher() override { fenetre.cacher(); }
    // Back from the learning report: the table as it was, focused.
    void demande(int code) override;

    void Annees_change(); // this year or an archive
    void Groupes_change();
    void Vue_clic(int index); // 0 by theme, 1 by sequence
    void Sequences_change();
    void Tableau_souris(double x, double y); // design units within the table
    void Bas_souris(double x, double y);
    // 0 print, 1 export, 2 the school / the class, 3 leave.
    void Commande1_clic(int index);
    void touchebas(int& code, int maj);

    // Opens the learning report of the pupil of row i (0-based, as shown).
    void ouvrirbilan(int i);
    // The school's row i: that group's table.
    void ouvrirgroupe(int i);
    // The lesson clicked: a message with the pupils who failed it.
    void montrerechecs(int lecon);

    Fenetre fenetre;
    Etiquette Etiquette1, Etiquette2; // "Groupe :", the criterion
    ListeDeroulante Annees, Groupes, Sequences;
    std::array<Option, 2> Vue;
    Dessin Tableau, Bas;
    std::array<Bouton, 4> Commande1;

    // Where the groups are read: the students folder, or one of its archives
    // (read, never written), and the day the help rule counts to: today, or
    // the day of the archive.
    std::string racine;
    std::string aujourdhui;
    std::string archive; // "du 17/12/2026", "" for this year
    std::vector<std::string> archivees; // the archives' folder names, as in Annees after its first entry
    std::vector<int> groupes;   // the group of each entry of Groupes
    std::string dossiergroupe;  // the group shown, ends with the separator
    int groupe = -1;
    DossierClasse lu; // the group's pupils and journal as read when it was chosen
    Classe classe;
    int selection = 0;          // row chosen, 0-based
    int premiere = 0;           // first row shown
    int premierecolonne = 0;    // first lesson column shown (sequence view)
    bool ecole = false;         // the school's view
    std::vector<LigneEcole> lignesecole;
    bool depuisinscription = false;
    bool lecture = false; // the school's groups are being read

    // What a click in the lower box reaches: the failed lessons' numbers.
    struct Zone {
        double x1, x2, y1, y2;
        int lecon;
    };
    std::vector<Zone> zones;
    // Lesson columns' headers as drawn (sequence view).
    std::vector<Zone> entetes;

  private:
    // The pupil at work and his group as they were at opening, given back on leaving.
    int16_t groupeavant = 0;
    std::string dossieravant;
    void remplirgroupes(int choisi);
    void chargergroupe(); // reads the group, then calculer
    void calculer();      // the table from what was read, for the columns chosen
    void chargerecole();
    void dessiner();
    void dessinerclasse();
    void dessinerecole();
    void dessinerbas();
    int lignesvisibles() const;
    int colonnesvisibles() const;
    int nombrelignes() const;
    void choisir(int ligne);
    void imprimer();
    void exporter();
    void quitter();
    std::string textegroupe() const;
    // "7", or "7 (archive du 17/12/2026)": the group as the page and the export name it.
    std::string titregroupe() const;
};

// The class table printed on landscape pages: the heading, then every pupil,
// as many to a page as fit (40 on one A4 page), and the lines under the table
// on the last page.
void imprimerclasse(Imprimante& p, const Classe& c, const std::string& groupe, int critere);
// The school's groups printed one a line, as many pages as they need.
void imprimerecole(Imprimante& p, const std::vector<LigneEcole>& lignes, int critere);
