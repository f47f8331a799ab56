#pragma once
// The activities the player hands items to (grids, guided measurement
// problems, angles, cubes). Each lives in its own file pair of src/activities
// and is connected by brancheractivites() at start-up; until one is connected,
// calling it does nothing and the item stops after its statement.
// Action codes are those of each activity.
#include <cstdint>

struct Activites {
    void (*grille)(int16_t action) = nullptr;
    void (*mesurer)(int16_t action) = nullptr;
    void (*angles)(int16_t action) = nullptr;
    void (*volume1)() = nullptr;
    // The help of a stack of cubes, before the step presenter shows step 1.
    void (*etapevolume)() = nullptr;
    // A click in the player's upper part while a fill-in table is up (design units).
    void (*cliccase)(double x, double y) = nullptr;
    // The mouse in the player's upper part (design units): 0 a button
    // pressed, 1 a move, 2 the button released. True when the activity took
    // it (the pupil holds or drags something of its own).
    bool (*souris)(int quoi, double x, double y) = nullptr;
};
Activites& activites();
// Connects every activity; called once at start-up.
void brancheractivites();

void grille(int16_t action);
void mesurer(int16_t action);
void angles(int16_t action);
void volume1();
void etapevolume();
