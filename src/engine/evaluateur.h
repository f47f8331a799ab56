#pragma once
// The evaluator: works out a calculation written the way a pupil types it on
// the calculation pad, and the operations of the lesson files.
//
// Characters (Windows-1252): digits with "," or "." as decimal separator;
// "*" (or "\xD7") multiplies, "/" (or "\xF7") divides, "+", "-"; parentheses;
// "\xB2" squares and "\xB3" cubes what stands before it; "\xFE" takes the
// square root of everything after it up to the end of its parenthesis group;
// "\xE3" is pi, worth 3.14. A value written directly against "(", pi, a root or
// a number multiplies it: 2(3+4), 2\xE3, 2\xFE9, (2+3)2. Blanks and "?" are
// ignored; the calculation ends at the first "=". A byte from "A" (65) to "z"
// (122) is a letter: a row holding one is not computed.
//
// Divisions are done first, then multiplications, subtractions and additions,
// each kind from left to right.
#include <cstdint>

// Computes termes(1) (the upper row) over termes(2) (the lower row of a
// fraction; empty when there is none). On success chaines(3) holds the value
// for display, rounded to thousandths (halves upward), with a decimal comma,
// blanks between groups of three digits from 10 000 on and no trailing zeros
// ("12 345,5", "-0,5"), and chaines(4) the same with a decimal point.
// code: 0 computed, or not computed because a row holds a letter or the upper
// row is empty (both outputs empty then); 1 cannot be computed (division by
// zero, misplaced sign, a result above 9 999 999 999 or too small to show in
// thousandths; chaines(3) is "-999999" when the final value exceeds 10^10);
// 2 a parenthesis is missing. Outputs are empty on codes 1 and 2 otherwise.
// termes and valeurs are left as they are.
void evaluer(int16_t& code);

// Copies the two rows the pupil typed (lignestexte 0 and 1, each up to its
// first "?") to termes(1) and termes(2), and sets drapeau to 1 when either
// holds a letter, else 0. Line 1 gets pointsinterrogation appended first when
// it has no "?". When line 0 has no "?", only termes(1) is emptied (drapeau 0).
void contientlettre(int16_t& drapeau);
