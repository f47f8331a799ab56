#pragma once
// The item editor without drawing: which lessons a teacher has written and how
// many items each holds, the checks of an item's steps and the forms they are
// stored in, and the editing of a step's lines with its caret.
//
// Lessons are 1..500 (the counts run over 401..504, the thirteen files of the
// teachers' lessons); item slots of the program state are 1..32, those of the
// chosen lesson baselecon + 1 .. baselecon + 4. Lines and columns of the
// editing are 0-based; a column is the number of characters before the caret.
// Widths are twips at the current scale.
#include "engine/lecons.h"

#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

inline constexpr int premiereleconcreee = 401;
inline constexpr int dernierelecon = 500;
inline constexpr int leconscomptees = 104; // 401..504

// ---------------------------------------------------------------- lessons

// Slot just before the lesson's first item: ((n - 1) mod 8) x 4.
int baselecon(int lecon);
// A line is blank when it holds nothing but blanks.
bool lignevide(std::string_view s);
// The item counts ('0'..'4') of the 8 lessons of a lesson file's bytes, as the
// list counts them: 4, or the number of items before the first whose statement
// line 1 is blank. Lessons whose records the file does not hold whole count 0.
std::array<char, 8> compterlecons(std::string_view contenu);
// The counts of lessons 401..504 read from their files in the data folder
// (104 characters); a file that cannot be read leaves its lessons at '0'.
std::string compteritems();
// The lessons 401..500 whose count is not '0', in increasing order.
std::vector<int> leconslistees(const std::string& nombreitems);
// How many items of the lesson (slots baselecon + 1..4) hold a statement, a
// first step text, a first operation and an answer: '0'..'4'.
char itemscomplets(int lecon);
// Every stored field of the item is empty (blank lines, figure 0).
bool itemvide(const ItemLecon& item);
// Lessons 1..400 whose first item's statement begins with "/" are the
// program's coded lessons: they are not opened.
bool leconcodee(int lecon);
// The number in the three characters after the answer line's first "]", or 0.
int16_t codeactivite(std::string_view reponse);
// Slots base + 1 .. base + 4 emptied.
void viderlecon(int lecon);
// "Impossible d'enregistrer le fichier" with the path.
std::string messageecriture(const std::string& chemin);

// ---------------------------------------------------------------- steps

// The zone of a step (design units): left edge of the text, top, right edge,
// lines, characters per line, line height. ligney is the row's top for steps 2
// and 3.
struct Zone {
    int x, haut, droite, lignes, caracteres, hauteur;
};
Zone zoneetape(int etape, int ligney);
inline constexpr int lignerangee1 = 2730, lignerangee2 = 3740;

// The line with the drawn signs as the printer leaves them (the placeholder
// 175) and "*" "/" as the signs shown in their place: what widths are measured on.
std::string copiemesure(std::string_view ligne);
// "première" .. "dixième" (m 1..10).
std::string ordinal(int m);
// Guidance lines 1 and 2 of a step (m the calculation for step 2).
std::array<std::string, 2> guidance(int etape, int m);
// The room left in a step's zone as the editor shows it while the teacher
// types (lines for the statement and the step texts, characters elsewhere),
// and what it says when a key is refused for want of room.
std::string texteplace(int etape, int reste);
std::string textesansplace(int etape);

// Storage forms.
std::string formeenonce(const std::vector<std::string>& lignes, int ligne); // line right-trimmed
std::string formedemarche(const std::vector<std::string>& lignes);
// A step text split at "&" into three lines (each cut to caracteres).
std::array<std::string, 3> lignesdemarche(std::string_view demarche, int caracteres);
std::string formeoperation(const std::string& haut, const std::string& bas);
// The two rows of a stored operation, each followed by the filler.
void rangeesoperation(std::string_view operation, const std::string& filler, std::string& haut,
                      std::string& bas);
// The label line of 13 editing lines: "#" per line, and for a line that is
// not blank its leading blanks, "!", its text right-trimmed, "!".
std::string formeetiquettes(const std::vector<std::string>& lignes);
// The 13 label lines of a label line (each at most 71 characters).
std::array<std::string, 13> lignesetiquettes(std::string_view etiquettes);

// Checks. A refusal gives the message; an accepted step gives "".
std::string verifierenonce(const std::array<std::string, 8>& enonce);
// 0 accepted, 1 refused (message set), 99 no further calculation.
int verifierdemarche(int m, std::string_view texte, std::string_view suivante,
                     std::string& message);
// Works the operation out through the evaluator: 0 accepted (resultat: what
// "Rép. : " shows, empty for a formula with letters), 1 refused (message set).
int verifieroperation(const std::string& haut, const std::string& bas, std::string& message,
                      std::string& resultat);
// What the operation's result line shows: "" for none, else the result or
// "ERREUR" (without "Rép. : ").
std::string resultatoperation(const std::string& haut, const std::string& bas);
std::string verifierfigure(int numero, bool existe);
std::string verifierreponse(std::string_view reponse);
// The figure number typed: its leading digits, 0 when none.
int numerotape(std::string_view ligne);

// ---------------------------------------------------------------- editing

// What a key asks of the screen after the lines were changed.
// plein: the key was refused because what it adds does not fit in the zone.
enum class Suite { rien, redessiner, avancer, reculer, verifier, plein };

// The editing lines of one step: the zone's lines, then the overflow line, each
// padded with blanks to the zone's characters per line; and the caret.
class Redaction {
  public:
    std::function<double(const std::string&)> largeur; // of a measuring copy
    double largeurutile = 1e9;
    int lignes = 7, caracteres = 78;
    std::vector<std::string> texte;
    int ligne = 0, colonne = 0;
    int protege = -1;         // step 6: the caret never goes to or before this column
    bool debordement = false; // the last re-wrapping put the caret below the zone

    // The lines given (missing ones blank), cut or padded.
    void charger(const std::vector<std::string>& l);
    std::string tronquee(int i) const; // line i right-trimmed
    // The room left: the blank lines below the text (a zone of several lines),
    // or the characters left (a line of its own).
    int placerestante() const;

    // Steps 1, 2, 4, 5 and 6 (step 5 keeps lines of at most caracteres).
    Suite caractere(int etape, char c);
    Suite entree(int etape);
    Suite retourarriere(int etape);
    Suite suppression(int etape);
    Suite droite();
    Suite gauche();
    Suite bas();
    Suite haut();
    // Re-wraps the paragraph of the caret line, the caret kept after the same
    // character.
    void reformer();

  private:
    double mesure(const std::string& s) const { return largeur ? largeur(copiemesure(s)) : 0; }
    std::string pad(std::string s) const;
};

// The two rows of an operation (each followed by its "?" filler) and the caret.
class RedactionOperation {
  public:
    std::string hautrangee, basrangee;
    int ligne = 0, colonne = 0;
    std::string filler = std::string(30, '?');

    void charger(std::string_view operation);
    std::string operation() const;
    // A character typed; Suite::verifier when "=" ends the operation.
    Suite caractere(char c);
    Suite entree();
    Suite retourarriere();
    Suite suppression();
    Suite droite();
    Suite gauche();
    Suite bas();
    Suite haut();
    std::string& rangee() { return ligne == 0 ? hautrangee : basrangee; }
    int longueur(int l) const;
    bool contientlettre() const;
};

// A teacher's point-figure item (its answer codes the points activity, 6,
// and its figure mode is 0 to 2): the message that its conditions accept a
// figure the pupil can reach whose shape is not the solution's, naming that
// figure's points (letter, row and column of the grid); "" when the
// conditions tell the solution's shape apart, and for any other item.
std::string figuremalgardee(const ItemLecon& item, int numero);

