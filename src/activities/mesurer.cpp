#include "activities/mesurer.h"

void activitemesurer(int16_t) {}
