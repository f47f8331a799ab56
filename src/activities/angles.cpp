#include "activities/angles.h"

void activiteangles(int16_t) {}
