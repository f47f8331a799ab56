#pragma once
// Guided measurement problems (codes 301 to 700 of a lesson's first item):
// perimeters of roads, pools and gardens; the wheel, paper clips and rulers.
// Working on the program state and the open player (joueur()).
#include <cstdint>

// The player's entry point for these items; the action codes are the player's.
void activitemesurer(int16_t action);
