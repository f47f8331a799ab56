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
