#pragma once
// Time of day, today's date and the player's pause.
#include <functional>
#include <string>

// Seconds since midnight, with fractions.
double secondesdujour();
// Today's date as "jj/mm/aaaa".
std::string datedujour();
// Seconds on a clock that only goes forward, from an unspecified start: for
// durations, which a new day or a clock set back must not shorten.
double secondesecoulees();
// The secondesecoulees() of the last key pressed in any window of the
// program, or -1 when none was. Keys are followed from the first call on.
double instantdernieretouche();
// Test hook: moves the clock of secondesecoulees that many seconds forward.
void avancerhorloge(double secondes);
// Waits about that many seconds while events keep running; sleeps in the event
// loop, never spins.
void pause(double secondes);
// Whether a pause is waiting (the events run inside it).
bool pauseencours();
// Test hook: pauses return at once (events already queued still run).
void pausesinstantanees(bool oui);
// Test hook: called at the start of every pause, to look at what an animation
// shows between its frames; an empty function ends it.
void temoinpause(std::function<void()> f);
