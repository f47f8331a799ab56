#pragma once
// The item editor: a teacher writes and corrects the lessons 401 to 500.
#include "core/registre.h"

class creerexercice : public Ecran {
  public:
    creerexercice();
};
