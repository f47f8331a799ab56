#pragma once
// Time of day, today's date and the player's pause.
#include <string>

// Seconds since midnight, with fractions.
double secondesdujour();
// Today's date as "jj/mm/aaaa".
std::string datedujour();
// Waits about that many seconds while events keep running; sleeps in the event
// loop, never spins.
void pause(double secondes);
// Whether a pause is waiting (the events run inside it).
bool pauseencours();
// Test hook: pauses return at once (events already queued still run).
void pausesinstantanees(bool oui);
