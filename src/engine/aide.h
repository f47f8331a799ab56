#pragma once
// The help window over the player: the text of a worked-solution step
// (typeaide 1, at originex, originey) or the operation the pupil is asked to
// write after "Écris :  " (typeaide 2, chaines(1) over chaines(2)). Blue, with
// a red inside and white writing; it takes no keys and no clicks.
// Positions are design units of the player (9570 x 6900), times echelle.

// Draws the window afresh for typeaide and shows it. Callers close it first.
void messageaide();
// fermeraide (verification.h) hides it.
