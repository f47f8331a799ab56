#pragma once
// Text problems, hints, the help window and the answer check, as the player
// calls them. Working on the program state and joueur().
#include <cstdint>

// Chooses and presents the next item of a text-problem lesson (etape 0), or
// its next step.
void probleme();
// Shows step etape of the current item.
void presenteretape();
// Checks the answer or the step (mode 0), or ends the lesson (mode 1).
void verifier(int16_t mode);
// The points badge with pointsitem.
void pastille();
// Moves the thermometer by pointsitem and updates progression.
void points();
// Closes the help window when it is open.
void fermeraide();
// Writes the lesson under way into the journal of the pupil's group: with its
// mark (0 to 100) when it ends, noteabandon (students/journal.h) when the
// pupil leaves it unfinished. Once per lesson the player opened; nothing for
// a lesson tried without a pupil.
void journallecon(int note);
// For the journal: one more wrong answer, one more help given (the next step
// or the solution shown) on the item under way. The answer check counts its
// own; the activities that judge an answer themselves count theirs.
void reponsefausse();
void aidedonnee();
