#include "engine/activites.h"

#include "activities/angles.h"
#include "activities/grille.h"
#include "activities/mesurer.h"
#include "activities/volume.h"

Activites& activites() {
    static Activites a;
    return a;
}

// One line per activity, as each arrives.
void brancheractivites() {
    Activites& a = activites();
    a.grille = activitegrille;
    a.cliccase = cliccasegrille;
    a.mesurer = activitemesurer;
    a.angles = activiteangles;
    a.souris = sourisangles;
    a.volume1 = activitevolume;
    a.etapevolume = etapeactivitevolume;
}

void grille(int16_t action) {
    if (activites().grille) activites().grille(action);
}
void mesurer(int16_t action) {
    if (activites().mesurer) activites().mesurer(action);
}
void angles(int16_t action) {
    if (activites().angles) activites().angles(action);
}
void volume1() {
    if (activites().volume1) activites().volume1();
}
void etapevolume() {
    if (activites().etapevolume) activites().etapevolume();
}
