#pragma once
// The guide and annex viewer: the guide, the two annexes and the corrigé read
// on screen and printed.

// Registers the viewer's screens (called once at start-up with the others).
void enregistrerdocuments();
