#include "activities/grille.h"

void activitegrille(int16_t) {}

void cliccasegrille(double, double) {}
