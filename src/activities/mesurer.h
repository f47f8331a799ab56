#pragma once
// Guided measurement problems (codes 301 to 700 of a lesson's first item):
// perimeters of roads, pools and gardens; the wheel, paper clips and rulers.
// Working on the program state and the open player (joueur()).
#include <cstdint>

// The player's entry point for these items: 0 set up the item (etape 0) or
// give its next guidance; 1 the wheel's "Continuer" (it rolls, then the
// question is asked); 2 the closing texts of a ratio lesson (codes 310 and
// 311) once the thermometer has reached 100.
void activitemesurer(int16_t action);
