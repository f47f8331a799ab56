#pragma once
// Reading aloud through the desktop's speech service, always in a French voice
// whatever the desktop's language. Nothing here waits for the voice: a text is
// handed over and said while the program goes on.
#include <functional>
#include <string>

// Opens the speech service, on a thread of its own (it may have to start,
// which takes a moment; the start-up screen asks for it while it shows).
// Later calls do nothing.
void preparervoix();
// Closes the speech service's connection before the program ends (waits a
// second or two at most).
void fermervoix();
// Whether a French voice can be heard: the speech service answered and has
// one, or is still being opened (never waited for).
bool disponible();
// Whether sound can come out: a sound server answers here (PULSE_SERVER, or
// the socket of PulseAudio or PipeWire in the session's runtime folder), or
// the system lists a sound card (cartes: the text of /proc/asound/cards).
// Without either, a voice would speak to nobody, and none is offered.
bool sortiesonore(const std::string& cartes, bool serveur);

// Says texte (Windows-1252, already French to be heard: see engine/lecture.h),
// stopping what was being said. lente: the slow speed of the settings.
void parler(const std::string& texte, bool lente = false);
// Stops what is being said; nothing when silent.
void taire();
// Whether something is being said (or was just handed over and not yet begun).
bool parle();

// Test hook: while set, nothing is heard. Each text parler() would say is
// given to it, and "" for each taire() that stops a text; the voice counts as
// available when disponible is, and as speaking from parler() to taire(). An
// empty hook gives the real voice back.
using CrochetVoix = std::function<void(const std::string& texte)>;
void remplacervoix(CrochetVoix crochet, bool disponible = true);
// For the tests and benchmarks that hear the real voice: the service
// reported that it began saying the last text handed over, and that it stopped
// saying it (its end or a stop).
bool voixcommencee();
// The service answered and has a French voice (for them too).
bool voixouverte();
bool voixfinie();
