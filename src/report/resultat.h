#pragma once
// The learning report ("Bilan des apprentissages"), in two modes chosen by
// etat.bilaneleve when it opens:
// - the pupil's own (1): the lessons of his history as numbered cells, cyan
//   when succeeded and red when not, his totals, and the retry of the failed
//   ones;
// - the teacher's (0), opened by the registration screen: the chosen
//   registrations paged one by one, each a table by theme and its failed
//   lessons, printed one or all, and exported for a spreadsheet.
//
// Positions are design units of the 640 x 480 design, multiplied by the
// window's scale when placed or drawn; printed positions are twips on the page.
#include "core/registre.h"
#include "platform/controles.h"
#include "report/comptes.h"

#include <array>
#include <memory>
#include <string>

class Imprimante;

inline constexpr int nombrecellules = 133; // cells 0..132
inline constexpr Couleur bleufonce = 0x800000;
inline constexpr Couleur jaunepale = 0x80FFFF;

class resultat : public Ecran {
  public:
    resultat();
    ~resultat() override;
    void cacher() override { fenetre.cacher(); }

    // Builds the report: the pupil's, or the next (sens 1) or previous (sens 0)
    // chosen registration's.
    void Minuterie1_tick();
    // 0 next, 1 previous, 2 another group (pupil: the retry), 3 other
    // registrations, 4 print this one, 5 print all chosen, 6 leave.
    void Commande1_clic(int index);
    void Commande2_clic(); // "Continuer"
    void Commande3_clic(); // "Exporter"
    void touchebas(int& code, int maj);
    void touche(int& caractere);

    Fenetre fenetre;
    // 0 name, 1 succeeded, 2 finished, 3 criterion: captions and their values.
    std::array<std::unique_ptr<Etiquette>, 4> Etiquette1, Etiquette2;
    std::array<std::unique_ptr<Etiquette>, nombrecellules> Cellule;
    // "pas encore terminée", "terminée et réussie", "terminée mais pas réussie".
    std::array<std::unique_ptr<Etiquette>, 3> Legende;
    Etiquette Etiquette3; // the progress of printing all
    std::array<std::unique_ptr<Bouton>, 7> Commande1;
    Bouton Commande2, Commande3;
    Minuterie Minuterie1;

    bool eleve = true; // the mode, taken when the screen opens
    int indice = -1;   // the registration shown (index of listefichiers)
    int sens = 1;      // 1 towards the next chosen one, 0 the previous
    bool suivante = false, precedente = false;
    int totalreussies = 0, totalterminees = 0;
    std::string reprise; // pupil: the failed lessons of his history, 3 digits each
    // Management: the report shown, kept for printing it.
    FicheBilan montre;
    bool affiche = false;

  private:
    void rapporteleve();
    void rapportgestion();
    void dessinertableau(const ComptesBilan& c);
    void fermer();
    void reprendre();
    void boutonsimpression(bool visibles);
};

// The printer's font: Arial, that size in points and boldness, black ink.
void policeimprimante(Imprimante& imprimante, int taille, bool gras);
// One report printed at the page offset p (twips: 350 for the first of a page,
// 7800 + 350 for the second): the heading (program, French date, group), the
// name and totals, the table and the failed lessons. The table is centred on
// the paper and offset 350 stands margeimpression below its top; every line
// above the table begins at its left and ends at most at its right.
void imprimerfiche(Imprimante& imprimante, const FicheBilan& fiche, int critere, double p);
// The least room left between the paper's edges and the printed report: 15 mm,
// in twips.
inline constexpr double margeimpression = 850;
// Where the name and the totals labels stand on the screen (their tops): the
// printed lines follow them.
inline constexpr double hautnom = 150, hautchiffres = 500;
