#pragma once
// Text problems: the next item of a lesson with its statement, figure or
// choice pictures and its expected answer, and the steps of its worked
// solution. Working on the program state and joueur(); positions are design
// units of the player.
//
// probleme() and presenteretape() are declared with the player's entry points
// (verification.h); espacer() with the check's pure logic (correction.h).
#include "engine/correction.h"
#include "engine/verification.h"

// chaines(1) over chaines(2) as an operation to write, in the help window.
void afficheroperation();
