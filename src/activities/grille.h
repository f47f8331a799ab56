#pragma once
// Grid activities (kinds 5, 6 and 8): the fill-in table, the figure whose
// points move on the dotted grid, and the figure of squares.
#include <cstdint>

// The player's entry point for these items (its seven actions).
void activitegrille(int16_t action);
// A click in the player's upper part while a fill-in table is up (design units).
void cliccasegrille(double x, double y);
