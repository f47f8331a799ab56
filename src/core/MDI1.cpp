#include "core/principal.h"

void affichertotal() {}
void activerbilan() {}
void titrefenetre() {}
void titrelecon() {}
void resolution(int, int) {}
void terminer() {}
void redemarrer() {}
