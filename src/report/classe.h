#pragma once
// The class at a glance: a group's pupils as rows, their results by theme (or
// by lesson of a sequence) as cells coloured as the learning report colours
// them, when each last worked, his time this week, who needs help and why;
// under the table, how the group does on each column, the lessons most of it
// fails and the items where it stumbles most; and the whole school, one line a
// group. Pure logic: the screen, the printed page and the export take their
// figures from here.
//
// Lessons are 1..500; the criterion index is 0..3 (90, 80, 70, 60 %); days
// are "jj/mm/aaaa" as datedujour gives them.
#include "report/comptes.h"
#include "students/journal.h"

#include <functional>
#include <string>
#include <string_view>
#include <vector>

// One pupil of the group as his file gives him.
struct EleveClasse {
    std::string fichier;        // his file name in the group folder, Windows-1252
    std::string nom, prenom;    // Windows-1252
    std::string etatlecons;     // character n - 1 for lesson n
    std::string historique;     // entries of 4 characters, in the order he worked
    bool abime = false;         // his file could not be read: no results
};

// A column of the table: a theme, or one lesson.
struct Colonne {
    std::string titre; // Windows-1252: "Les angles" or "23"
    int premiere = 0, derniere = 0;
};
// The eight themes, or the lessons of a sequence's queue ("023045046") in its
// order, each once.
std::vector<Colonne> colonnesthemes();
std::vector<Colonne> colonneslecons(std::string_view file);

// The help rule. A pupil is « À aider » when
// - his last two finished lessons are both under the criterion (echecs), or
// - his average is under the criterion in a theme where he finished at least
//   three lessons (moyenne; the first such theme is named), or
// - he has written nothing in the journal for ten school days, Monday to
//   Friday, counted after his last working day up to today (inactif); a pupil
//   with no line at all counts from the group journal's first day, so that a
//   journal begun yesterday accuses nobody.
inline constexpr int echecsdesuite = 2;
inline constexpr int leconsmoyenne = 3;
inline constexpr int joursinactif = 10;
struct Aide {
    bool echecs = false;
    int moyenne = -1; // the theme 0..7, -1 none
    bool inactif = false;
    bool aider() const { return echecs || moyenne >= 0 || inactif; }
};
// Its reasons in a few words (Windows-1252): "2 échecs de suite ; Les aires
// sous le critère ; rien depuis 10 jours d'école". "" when none. The average
// is always judged by theme, whatever the columns shown.
std::string raisonsaide(const Aide& a);

// School days (Monday to Friday) after the day depuis up to aujourdhui
// included; 0 when depuis is not before it.
long joursdecole(long depuis, long aujourdhui);
// The day's number of a "jj/mm/aaaa" (numerojour), -1 when it is not one.
long numerodate(std::string_view date);

struct LigneClasse {
    EleveClasse eleve;
    std::vector<LigneTheme> cases; // one per column
    std::string dernierjour;       // his last day in the journal, "" none
    long secondessemaine = 0;      // journal time since Monday of this week
    Aide aide;
};

// How the group does on one column.
struct BilanColonne {
    int reussi = 0; // pupils whose cell succeeds
    int note = 0;   // pupils with a finished lesson there
};
// An item where the group stumbles.
struct ItemDifficile {
    int lecon = 0, item = 0; // item 1..4
    int erreurs = 0, aides = 0;
};
// A lesson most of those who finished it have failed.
struct LeconEchouee {
    int lecon = 0;
    int echecs = 0, terminees = 0;
};

struct Classe {
    std::vector<Colonne> colonnes;
    std::vector<LigneClasse> lignes; // those to help first, then in the order given
    std::vector<BilanColonne> bilans; // one per column
    std::vector<LeconEchouee> echouees; // most failed first, at most maxechouees
    std::vector<ItemDifficile> difficiles; // most stumbled first, at most maxdifficiles
    int aaider = 0;
    std::string derniereactivite; // the journal's last day, "" none
};
inline constexpr size_t maxechouees = 8;
inline constexpr size_t maxdifficiles = 5;

// The class from its pupils (in the order to show them), the group's journal,
// the columns, the criterion and today.
Classe calculerclasse(const std::vector<EleveClasse>& eleves,
                      const std::vector<LigneJournal>& journal, std::vector<Colonne> colonnes,
                      int critere, std::string_view aujourdhui);

// Whether a cell succeeds: an average at the criterion over finished lessons.
bool casereussie(const LigneTheme& c, int critere);
// The cell as shown: "85 % (4)", "" when nothing is finished there; a lesson's
// cell is its mark alone: "85".
std::string textecase(const LigneTheme& c, bool lecon);
// "2 h 05", "35 min", "" for nothing.
std::string texteduree(long secondes);
// The names (Windows-1252, "PRÉNOM NOM") of the pupils whose mark in the lesson
// is under the criterion.
std::vector<std::string> echecslecon(const Classe& c, int lecon, int critere);

// The spreadsheet file of the class (UTF-8 with a byte-order mark, ";",
// CR LF): one line a pupil with « À aider » and why, his last day, his time
// this week and for each column its average and count.
std::string csvclasse(const Classe& c, std::string_view groupe);

// ---------------------------------------------------------------- the school

struct LigneEcole {
    int groupe = 0;
    int eleves = 0, aaider = 0;
    std::string derniereactivite;
};
// Its spreadsheet file: one line a group.
std::string csvecole(const std::vector<LigneEcole>& lignes);

// ---------------------------------------------------------------- on disk

// The pupils of a group folder (ending with the separator), in the order of
// their names, and its journal's lines.
struct DossierClasse {
    std::vector<EleveClasse> eleves;
    std::vector<LigneJournal> journal;
};
DossierClasse lireclasse(const std::string& dossiergroupe);
// Every group of the students folder, one line each; avancement is told the
// share done (0 to 1) after each group.
std::vector<LigneEcole> lireecole(const std::string& dossiereleves, int critere,
                                  std::string_view aujourdhui,
                                  const std::function<void(double)>& avancement = {});
