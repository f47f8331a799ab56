#include "docs/documents.h"

void enregistrerdocuments() {}
