#pragma once
// Angles and the protractor (codes 701 to 799): measuring angles, choosing
// among three measures, drawing an angle of a given size.
#include <cstdint>

// The player's entry point for these items (its three actions).
void activiteangles(int16_t action);
