#pragma once
// Cubes and volumes: stacks of unit cubes drawn in perspective, counted with
// help layer by layer. Working on the program state and the open player
// (joueur()); positions are design units of the player unless noted.
#include <cstdint>

// The player's entry point for these items (etatactivite 10): the stack of the
// item's démarche 1 drawn, its cubes counted into the expected answer, the unit
// read; etatactivite becomes 7.
void activitevolume();
// The help of a stack item, run by the step presenter before it shows step 1:
// the next layer's count in step texts 1 and 2 (and in red beside the stack),
// or the request to add the layers.
void etapeactivitevolume();
// The layer counter of the help (0 to 5), 0 when an item starts.
int couchevolume();
