#include "docs/documents.h"

#include "core/registre.h"
#include "docs/document.h"

void enregistrerdocuments() {
    enregistrerecran("document", [] { return std::make_unique<document>(); });
}
