#pragma once
// The wheel that rolls one turn along a ruler (its circumference, and the
// ratio of the circumference to the diameter), the paper clips laid along a
// card, and the segments measured on a centimetre and a millimetre ruler
// (codes 309 to 314). Working on the program state and the open player;
// positions are design units of the player, multiplied by echelle.
#include "activities/mesurerlogique.h"

#include <cstdint>

class Surface;

// True for the problems of this file.
bool problemeroue(Problememesure p);
// 0: set up (etape 0) or the help after a wrong answer; 1: the wheel's
// "Continuer": it rolls one turn, then the question is asked; 2: the closing
// texts of a ratio lesson that has reached 100.
void activiteroue(int16_t action, Problememesure p);
// Picture i (1 to 12) of the wheel's turn: the wheel i twelfths of its
// circumference to the right of its start, its mark turned i x 30 degrees.
// The two pictures of the wheel are those of the item's set-up.
void pasroue(Surface& f, int i);
// A ruler graduated in millimetres: a dark-blue bar with its top edge at y,
// its zero at x0, numbered every centimetre.
void reglemillimetres(int y, int x0);
