#pragma once
// The random generator of the exercises.

// A number in [0, 1).
double aleatoire();
// Seeds the generator from the time of day (when a lesson queue starts and when
// the player opens), unless a test fixed the seed.
void initialiserhasard();
// Test hook: seeds the generator and makes initialiserhasard() keep that seed.
void fixerhasard(unsigned graine);
