#pragma once
// The lesson menu editor: a teacher edits the nine menus, their themes and lesson lists.
#include "core/registre.h"

class menulecon : public Ecran {
  public:
    menulecon();
};
