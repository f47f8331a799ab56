#pragma once
// The event loop, seen from the program.
#include <functional>

// Runs the function once the current event is over.
void differer(std::function<void()> f);
// Runs the events already queued (tests, and the end of a pause).
void traiterevenements();
// Ends the process at once: no window gets any further event.
void finprogramme();
// Test hook: finprogramme() calls this instead of ending the process.
extern std::function<void()> crochetfinprogramme;
