#pragma once
// The counts of the learning report, from a pupil's per-lesson status and
// history: lessons succeeded and finished by theme with their average mark,
// the failed lessons of the history, the cells of the pupil's own report, and
// the spreadsheet file of chosen registrations. Pure logic: the screen, the
// printing and the export all take their figures from here.
//
// Lessons are 1..500; the criterion index is 0..3 (90, 80, 70, 60 %). A mark
// character is Chr(48 + mark), mark 0..100; "#" is a lesson never finished.
#include <array>
#include <string>
#include <string_view>
#include <vector>

inline constexpr int nombrethemes = 8;
// The most failed lessons a report lists (two lines of 16).
inline constexpr int maxnonreussies = 32;
// The most cells of the pupil's report (the history holds at most 132 entries).
inline constexpr int maxcases = 132;

struct Theme {
    const char* nom; // UTF-8; nomtheme() gives the program's text
    int premiere, derniere;
};
inline constexpr std::array<Theme, nombrethemes> themes{{
    {"Les polygones", 1, 68},
    {"Les angles", 69, 120},
    {"Les mesures de longueur", 121, 160},
    {"Les périmètres", 161, 209},
    {"Les aires", 210, 305},
    {"Les solides", 306, 340},
    {"Les volumes", 341, 400},
    {"Les autres leçons", 401, 500},
}};

// Windows-1252 name of theme j (0..7).
std::string nomtheme(int j);
// The theme's row label: "Les angles (69 à 120)".
std::string libelletheme(int j);

// T = 90 - 10 k: the lowest mark that succeeds, in %. k outside 0..3 is held
// within it.
int seuilreussite(int critere);
// The criterion label: "70 et +".
std::string textecritere(int critere);
// Whether a status character is a mark (codes 48 to 148), and whether it is a
// succeeded one (code at least 138 - 10 k).
bool estnote(char c);
bool estreussie(char c, int critere);

struct LigneTheme {
    int reussies = 0;
    int terminees = 0;
    long somme = 0; // of the marks of the finished lessons
    bool amoyenne() const { return terminees > 0; }
    int moyenne() const { return terminees > 0 ? static_cast<int>(somme / terminees) : 0; }
};

struct ComptesBilan {
    std::array<LigneTheme, nombrethemes> themes{};
    int reussies = 0;  // whole table
    int terminees = 0; // whole table
    // Failed lessons of the history, in history order, at most maxnonreussies.
    std::vector<int> nonreussies;
};

// The counts of a pupil: the table from etatlecons (character n - 1 for lesson
// n; a short string counts what it has), the failed list from the history
// (entries of 4 characters: lesson on 3 digits, then its mark character).
ComptesBilan compterbilan(std::string_view etatlecons, std::string_view historique, int critere);

// One cell of the pupil's report: a lesson of his history and whether its
// last result there succeeded.
struct CaseBilan {
    int lecon = 0;
    bool reussie = false;
};
// The cells in lesson order: one per lesson of the history (its latest entry
// decides), entries that are no lesson 1..500 or carry no mark left out; at
// most maxcases.
std::vector<CaseBilan> casesbilan(std::string_view historique, int critere);
// The retry list of those cells: the failed lessons, 3 digits each, in cell
// order ("012045").
std::string textereprise(const std::vector<CaseBilan>& cases);

// One chosen registration, for the export.
struct FicheBilan {
    std::string groupe; // as shown: "07"
    std::string nom, prenom;
    ComptesBilan comptes;
    // Its student file could not be read: the name is the registrations list's
    // ("CÔTÉ ÉLODIE", in nom) and there are no counts.
    bool abime = false;
};
// The spreadsheet file (UTF-8 with a byte-order mark, fields separated by ";",
// lines ended by CR LF), one column per heading on every line: group, last
// name, first name, for each theme succeeded, finished and average (the whole
// part, as the screen shows it; empty without a finished lesson), the failed
// lessons in one field ("161, 10, 69"), and a remark that says when a
// pupil's file could not be read. Names are Windows-1252.
std::string textecsv(const std::vector<FicheBilan>& fiches);
// One field: a text that a spreadsheet would take for a formula (it begins
// with "=", "+", "-" or "@") is kept as text by a leading "'"; then quoted
// (quotes doubled) when it holds ";", a quote or a line end.
std::string champcsv(std::string_view utf8);
// "bilan-groupe-07-2026-12-15.csv" for group "07" on the date "15/12/2026"
// (jj/mm/aaaa, as datedujour gives it).
std::string nomfichiercsv(std::string_view groupe, std::string_view date);
// The group on two digits: the file suffix when there is one, else the number.
std::string textegroupe(std::string_view suffixe, int groupe);
