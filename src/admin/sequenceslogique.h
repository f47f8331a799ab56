#pragma once
// What the sequence editor decides without drawing: the key filter of lesson
// lists (the lesson menu editor types its lists through it too), the count
// label, the block of the 32 titles and the record a list is saved as.
//
// Texts are Windows-1252; "à" is the character of code 224.
#include <cstddef>
#include <functional>
#include <string>
#include <string_view>

// A character typed into a lesson list, avant being the text before the caret:
// the character that goes in, or 0 when it is refused. Backspace (8) passes.
// "a", "A", "À" and "-" become "à"; only the digits, the blank, "," and "à" are
// taken; a blank at the very start is refused. With two characters or more
// before the caret: a digit only after ",", "à", a digit, ", " or "à "; "à" not
// after "à" or ","; "," only after a digit or a blank; a blank not after a blank.
int caractereliste(std::string_view avant, int caractere);
// The same wherever it is typed: the character as it goes in ("-" becomes
// "à"), or 0 for one a lesson list never holds. Backspace (8) passes.
int caracterelistepermis(int caractere);

// A text put into a lesson list at once after avant (typed, or pasted): the
// characters the key filter takes, each judged after those taken before it.
std::string texteliste(std::string_view avant, std::string_view insere);

// How a text became another in one edit: from position debut (0-based), the
// characters retire were replaced by insere.
struct Modification {
    size_t debut = 0;
    std::string retire;
    std::string insere;
};
Modification modification(std::string_view ancien, std::string_view nouveau);

// The rule both editors judge a lesson list by before storing it. Pieces
// between commas that are empty are skipped; a piece is a lesson, or a range
// "a à b" with a <= b that counts b - a + 1 lessons (overlapping ranges count
// twice); every lesson is numbered 1 to 500 and can be played (jouable); with
// maximum above 0, the lessons number at most maximum. A refusal names the
// piece or the lessons and says why.
using LeconJouable = std::function<bool(int)>;
struct VerificationListe {
    bool acceptee = true;
    int nombre = 0;      // lessons counted, when accepted
    std::string message; // why it is refused
};
VerificationListe verifierliste(std::string_view liste, const LeconJouable& jouable,
                                int maximum = 0);

// The count label of a list of nombre lessons: "Cette séquence compte 6
// leçons." from two lessons on, else empty.
std::string textecompte(int nombre);

// Title n (1..32) of the 800-character block of titles, without its blanks.
std::string titresequence(std::string_view titres, int n);
// Puts titre (trimmed, blank-padded, cut to 25 characters) at the place of
// title n (1..32) in the block, which is first made 800 characters long.
void placertitre(std::string& titres, int n, std::string_view titre);

// The lesson list field as the 375-byte record saved for it: its normal form
// (" 23, 45 à 48, 55,"), without blanks when that is too long, then padded.
std::string enregistrementliste(std::string_view champ);
