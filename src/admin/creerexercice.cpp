#include "admin/creerexercice.h"

creerexercice::creerexercice() = default;
