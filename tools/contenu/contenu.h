#pragma once
// The content compiler: turns the readable sources of content/ (UTF-8) into the
// installation data of data/ (Windows-1252, CR LF), through the program's own
// writers, and checks what it produced the way the player will use it.
//
// Used by the tool compilercontenu (which writes data/) and by the tests (which
// compare data/ with what the sources give). The program's formats it writes
// (lesson files, menu, sequences, text) come with it, so that its callers read
// what it gives with the program's own readers.
//
// Sources:
//   content/lecons/NNN.txt   one lesson (see content/LISEZMOI.txt for the form)
//   content/figures/NNNN.txt one picture of the library, drawn in design units
//   content/menu.txt         the menus by school level and their themes
//   content/sequences.txt    the sequences a teacher assigns
//   content/guide.txt        the guide quadrive.txt
//
// The files of tools/contenu/: sources.cpp reads the sources, figures.cpp draws
// the pictures, trames.cpp the pixel pictures, activites.cpp tells which
// activities a lesson needs, ecriture.cpp and annexes.cpp give the files of
// data/, verification.cpp and grilles.cpp check the items.
#include "engine/lecons.h"
#include "platform/texte.h"
#include "students/menulecons.h"
#include "students/sequences.h"

#include <array>
#include <filesystem>
#include <functional>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace contenu {

namespace fs = std::filesystem;

// The themes of the learning report and their lesson ranges; a lesson's number
// puts it in its theme.
struct Theme {
    const char* cle;   // as written in the sources
    const char* titre; // UTF-8, as the report and the annex name it
    int premiere, derniere;
};
inline constexpr std::array<Theme, 7> themes{{
    {"polygones", "Les polygones", 1, 68},
    {"angles", "Les angles", 69, 120},
    {"longueurs", "Mesures de longueur", 121, 160},
    {"périmètres", "Les périmètres", 161, 209},
    {"aires", "Les aires", 210, 305},
    {"solides", "Les solides", 306, 340},
    {"volumes", "Les volumes", 341, 400},
}};

// The index in themes of a lesson's theme (lesson 1..400); -1 outside them.
int indicetheme(int lecon);

struct Lecon {
    int numero = 0;
    std::string titre;              // UTF-8
    std::string niveau;             // a school level: CE2, CM1, CM2, 6e, 5e
    std::string objectif;           // UTF-8: what it teaches, beside its title in annex 2
    std::array<ItemLecon, 4> items; // Windows-1252, indices as in the file
    // For a point figure: what a right figure is (« juste : » in the source,
    // UTF-8), which the compiler holds the item's conditions to.
    std::array<std::string, 4> justes;
    // The lessons whose knowledge it uses (« prérequis : » in the source): each
    // of a level up to its own, and before it in every sequence holding both.
    std::vector<int> prerequis;
    std::string source; // file name, for messages
};

struct Figure {
    int numero = 0;
    std::string titre; // UTF-8
    double largeur = 4335, hauteur = 2055;
    std::string svg;                 // UTF-8
    std::vector<std::string> textes; // what it writes (letters, measures), UTF-8
    // A picture drawn pixel by pixel (the cube and its mask): one string per
    // row of 15 design units, one character per pixel, "." where it is
    // transparent; the palette gives the other characters their colour.
    std::vector<std::string> trame;
    std::map<char, std::string> palette;
};

struct Sequence {
    std::string titre; // UTF-8
    std::string liste; // UTF-8
};

struct MenuSource {
    std::string titre;  // UTF-8
    std::string niveau; // a school level
};

struct Contenu {
    std::map<int, Lecon> lecons;
    std::map<int, Figure> figures;
    std::vector<MenuSource> menus;
    std::vector<Sequence> sequences;
    std::string guide; // UTF-8
    std::vector<std::string> erreurs;
};

// ---------------------------------------------------------------- sources (sources.cpp)

// The bytes of a file; false when it cannot be read.
bool lire(const fs::path& chemin, std::string& texte);
// Without its leading and trailing blanks and tabs.
std::string rogner(std::string s);

// Label rows written "ligne colonne texte" become the label line: one "#" per
// row, a row with text as "#" + blanks + "!" + text + "!". Several labels on
// the same row are joined with blanks. Rows and columns from 0.
std::string ligneetiquettes(const std::map<int, std::map<int, std::string>>& rangees);

// Every source of the content folder; what is wrong in them is in erreurs.
Contenu lirecontenu(const fs::path& racine);

// ---------------------------------------------------------------- activities (activites.cpp)

// The activities an item is handed to, by the player's entry point: text
// problems (probleme), grids (grille: tables, point figures, squares figures),
// guided measurement problems (mesurer), the protractor (angles) and cube
// stacks (volume1).
enum class Activite { probleme, grille, mesurer, angles, volume1 };

// The activities the player runs today. A lesson that needs another one stays
// in its lesson file and in the annex (marked as coming) but is kept out of the
// menu and the sequences.
extern const std::set<Activite> activitesjouees;

// The activities the items of a lesson are handed to, as the player routes them.
std::set<Activite> activitesrequises(const Lecon& l);
// Whether the player can play the lesson through to its mark today.
bool jouable(const Lecon& l);

// ---------------------------------------------------------------- data/ (ecriture.cpp,
// annexes.cpp)

// The lessons of a level in one theme, as a lesson list ("1 à 4, 9"),
// Windows-1252; the numbers in increasing order.
std::string listelecons(const std::vector<int>& nums);
// The menu file and the sequence file, with the lessons that play. Both go
// through the program state (etat) as the program writes them.
std::string fichiermenu(const Contenu& c);
std::string fichiersequences(const Contenu& c);
// Annex 2 (the lessons by theme) and annex 3 (the pictures), as data/ holds them.
std::string annexe2(const Contenu& c);
std::string annexe3(const Contenu& c);
// The corrigé: every lesson's items with their statement, expected answer and
// how near it must be, the worked steps with their operations and results,
// and for a point figure where its points stand and where they go.
std::string corrige(const Contenu& c);

// What the content holds, counted (UTF-8): lessons by theme and class and by
// activity, items by kind, the first hints that give their operation, and each
// sequence in its order with the prerequisites it gives before each lesson.
std::string comptes(const Contenu& c);
// Each sequence in its order, one lesson a line with its number, title and
// class (UTF-8): what a teacher reads to see what a sequence teaches.
std::string sequencestitres(const Contenu& c);

// Every file of data/ that the sources give, by its path relative to data/.
std::map<std::string, std::string> compiler(const Contenu& c);
// The files of data/ that the compiler owns (so that a stale one is noticed):
// lesson files, pictures, menu, sequences, guide and annexes.
bool fichiergenere(const std::string& relatif);

// ---------------------------------------------------------------- checks (verification.cpp,
// grilles.cpp)

// Width of a statement line in the player's font, in twips; the check skips
// widths when none is given.
using Largeur = std::function<double(const std::string&)>;

// Everything wrong with the content, the errors met while reading it first;
// empty when it can be shipped.
std::vector<std::string> verifier(const Contenu& c, const Largeur& largeur = nullptr);

// The lists of a menu file and a sequence file, read as the program reads
// them: none is empty, and each names lessons that exist and that the player
// can play today; a menu list fits its 160 characters.
std::vector<std::string> verifierlistes(const Contenu& c, const std::string& menu,
                                        const std::string& sequences);

// Label rows as the player fills them: one row per "#", a row holding its
// leading blanks and the text between the next two "!"; longueur is the
// widest row in characters, 999 when a row has no text between "!".
void mesureretiquettes(const std::string& ligne, int& rangees, size_t& longueur);
// The texts of a label line ("#12!A!##5!7 cm!"), one a line.
std::string texteetiquettes(const std::string& ligne);

// Whether the points at these positions of the grid (A first) make a right
// figure as « juste » says it: clauses joined by ";", each a named figure
// through the points in drawing order or the points given (« carré »,
// « rectangle », « losange », « parallélogramme », « trapèze »,
// « quadrilatère », « carré ABCD ») or a property « côté relation côté »
// (relation =, <, > or ≠; sides of numbers, + - * / ( ), XY a length, XYZ an
// angle in degrees, « aire » and « périmètre » of the closed figure), all
// read exactly on the grid's whole coordinates. -1 when it cannot be read.
int figurejuste(const std::string& juste, const std::vector<int>& positions);

// The points a statement names (« le triangle ABC », « l'angle _DAB »,
// « le point E »): their letters, in order of first mention.
std::string pointsnommes(const std::string& texte);

// Whether a figure condition ("AB=4", "ABC=90", "AB=2&CD=1", ...) holds for
// the points at these positions of the 10 x 10 grid (1..100), the first point
// A; -1 when it cannot be read.
int conditiontenue(const std::string& ligne, const std::vector<int>& points);

} // namespace contenu
