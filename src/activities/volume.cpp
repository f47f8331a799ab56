#include "activities/volume.h"

void activitevolume() {}
