// The screens and message boxes that the pure-logic files name (for the
// procedures that open screens or warn) are not part of the fuzzing build: a
// reader or writer that reaches one of them breaks its promise of drawing
// nothing, and the run stops there.
#include "core/principal.h"
#include "core/registre.h"
#include "platform/messages.h"

#include <cstdio>
#include <cstdlib>

namespace {
[[noreturn]] void absent(const char* nom) {
    std::fprintf(stderr, "appel de %s hors d'un écran\n", nom);
    std::abort();
}
} // namespace

int message(const std::string&, const std::string&, int) {
    absent("message");
}
Ecran* ouvrirecran(const std::string&) {
    absent("ouvrirecran");
}
void fermerecran(const std::string&) {
    absent("fermerecran");
}
void arranger() {
    absent("arranger");
}
void affichertotal() {
    absent("affichertotal");
}
void titrelecon() {
    absent("titrelecon");
}
