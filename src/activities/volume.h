#pragma once
// Cubes and volumes: stacks of unit cubes drawn in perspective, counted with
// help layer by layer.
#include <cstdint>

// The player's entry point for these items.
void activitevolume();
