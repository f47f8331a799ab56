#pragma once
// What the cards of pupils (the identification card and the registration
// card) share: what their name and number fields accept, and the list of the
// lesson sequences a pupil can be given.
#include "platform/controles.h"

#include <string>
#include <string_view>
#include <vector>

// A character typed in a name field, as the field takes it: accented small
// letters become their capitals, other letters upper case; 0 when refused. So
// names hold A..Z, 0..9, blank, apostrophe, hyphen and the accented capitals
// of French (ÂÀÉÈÊÎÔÛÙÇ ËÏÜŸÆŒ). A blank is refused at the start of the field (vide).
int caracterenom(int caractere, bool vide);
// A text pasted into a name field (or the group field, chiffres), kept to what
// typing would have given.
std::string filtrernom(std::string_view texte);
std::string filtrerchiffres(std::string_view texte);

// One line of the sequence list: its place (design units), its text and the
// sequence's number.
struct LigneSequence {
    double x, y;
    std::string texte;
    int numero = 0;
};
// The listed sequences of the 800 bytes of titles: "  3 : Fractions" ...;
// sequencemax gets the highest titled sequence (0 when none).
std::vector<LigneSequence> lignessequences(std::string_view titres, int& sequencemax);

// Reads the titles of the sequence file and draws the list on s, in this ink:
// its heading, the line of sequence 0, then one line per titled sequence.
// Returns the titled sequences drawn.
std::vector<LigneSequence> dessinersequences(Surface& s, double echelle, Couleur encre);
