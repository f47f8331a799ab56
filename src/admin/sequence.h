#pragma once
// The sequence editor: a teacher names and fills the 32 lesson sequences.
#include "core/registre.h"

class sequence : public Ecran {
  public:
    sequence();
};
