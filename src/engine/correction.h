#pragma once
// What the answer check and the text problems decide without drawing: how a
// written answer compares with the expected one, numeric tolerance and near
// misses, the worth lost at each hint, the lesson mark, the status character,
// the history and the appreciation, the next item of a lesson, and the layout
// of an operation in the help window. Texts are Windows-1252; items are 1..4.
#include <array>
#include <cstdint>
#include <string>

// Rounding of marks and worths: to the nearest integer, halves to even.
int16_t arrondipair(double x);

// The number at the start of a text, read as the program reads typed numbers:
// blanks ignored, an optional sign, digits with one "." as decimal point; 0
// when there is none.
double valeurtexte(const std::string& texte);

// The value of one member of a written answer (blanks removed, each letter
// replaced by its character code, a letter beside a digit or another letter
// multiplying it), over the member of the lower row (empty when there is no
// fraction). A member that cannot be worked out keeps its rewritten text, so
// that two such members match only when they are written alike.
struct ValeurMembre {
    bool calculee = false;
    double valeur = 0;
    std::string texte;
    bool operator==(const ValeurMembre& o) const;
};
ValeurMembre valeurmembre(const std::string& haut, const std::string& bas);

// Whether the typed rows (upper and lower, each ending at its first "?") match
// the expected text (upper&lower). Both are split at their first "=" into a
// left and a right member; they match when both members are equal, or equal
// crosswise. An expected text holding "(" is never matched by rows without
// one. gauchenulle: the typed left member counts as 0 (one lesson asks only
// for the right member).
bool reponsescorrespondent(const std::string& haut, const std::string& bas,
                           const std::string& attendu, bool gauchenulle = false);

// The typed answer is the expected plain number followed by a unit (9 cm for
// 9): the pupil is told to write the number alone rather than counted wrong.
bool uniteentrop(const std::string& haut, const std::string& bas, const std::string& attendu);

// Why a typed answer (upper and lower rows, each ending at its first "?")
// cannot be read as the pupil meant it: a number with two commas or a comma
// without digits on one side, a sign with nothing after it, a missing
// parenthesis. Empty when it can be read. Windows-1252.
std::string raisonillisible(const std::string& haut, const std::string& bas);

// The rows hold a number alone, with no operation to work out (the pupil
// wrote his answer on the calculation pad).
bool nombreseul(const std::string& haut, const std::string& bas);

// A typed numeric answer against the expected number (decimal "," or ".").
// serree: the answer line holds "-2[", only the exact value is right.
enum class Jugement { juste, presque, faux };
Jugement jugernumerique(const std::string& attendu, const std::string& tape, bool serree);

// Within the tolerance (numbers with their first "," read as ".").
bool dansletolerance(const std::string& attendu, const std::string& tape, float tolerance);

// Worth left after a wrong answer that brings the next hint (-25) or a near
// miss (-10); 2 more when it falls below 5 from low.
int16_t apreserreur(int16_t pointsitem);
int16_t apresapeupres(int16_t pointsitem);
// Worth left after a wrong step: a share of the full worth per step, at most
// 0.8 of it, never below -35.
int16_t apresetapefausse(int16_t pointsitem, int16_t pointsmax, int16_t nombreetapes);
// Worth left after a wrong count of cubes or squares (kinds 7 and 8).
int16_t apreserreurcomptage(int16_t pointsitem, int16_t pointsmax, int16_t nombreetapes,
                            bool carres);
// Worth of a plain item (50), lowered to 40 when the item was done before or
// the item before it was not done well.
int16_t valeuritem(int item, const std::array<int16_t, 5>& resultats);
// Clamps the worth as the badge shows it: at least -25, and a loss never
// larger than the progress.
int16_t borneperte(int16_t pointsitem, int16_t progression);
// Result of an item finished with this worth left: 1 done, 2 done well.
int16_t resultatitem(int16_t pointsitem, int16_t pointsmax);

// The lesson mark after an item: the share of the worth lost, weighed by the
// penalty, which grows with large losses. pointsmax below 1 counts as 25.
struct Notation {
    int16_t note;
    float penalite;
};
Notation noteapresitem(int16_t note, float penalite, int16_t pointsitem, int16_t pointsmax);

// The word under a worth on the badge: "degré" for 1 and -1, "degrés" otherwise.
std::string motdegre(int16_t points);
// What the badge shows for a worth: never a negative number (a loss is seen on
// the thermometer), and beside an answer in degrees of angle (angles true)
// "point" or "points", which no pupil takes for an angle.
struct TextePastille {
    std::string nombre, mot;
};
TextePastille textepastille(int16_t points, bool angles);

// The status character of a mark (code 48 + mark).
char caractereetat(int16_t note);
// The history with the record of this lesson (3 digits and its status
// character) moved to the end, keeping the last 528 characters.
std::string historique(const std::string& lignehistorique, int lecon, char etat);
// The appreciation of a mark: "très facilement" ... "très difficilement".
std::string appreciation(int16_t note);

// The thermometer's move for a worth v from progress p: the column's top (moved
// one degré down when rising), the target top, the pause between steps
// (seconds, 0 when nothing moves) and the new progress.
struct Mouvement {
    int haut, cible;
    double delai;
    int16_t progression;
};
Mouvement mouvementthermometre(int16_t progression, int16_t pointsitem);

// The next item of the lesson, from the results of the four items and the
// items shown last. Updates all four values; returns the item (1..4).
int16_t choisiritem(int16_t& itemcourant, int16_t& itemprecedent, int16_t& itemavantdernier,
                    std::array<int16_t, 5>& resultats);

// One blank on each side of "+", "-", "*", "/", "=" (not for a sign that
// begins the text or follows another of them): 3*-2 becomes 3 * -2.
std::string espacer(const std::string& texte);
// The two rows of an operation as the help window writes them after
// "Écris :  ".
void preparerecriture(std::string& haut, std::string& bas);
