#pragma once
// The screen the program runs on, and the switch of the display mode.

struct MesuresEcran {
    int largeur;       // pixels
    int hauteur;       // pixels
    int twipsparpixel; // horizontal, rounded: 15 at 96 dots per inch, 12 at 120
};
MesuresEcran mesuresecran();
// Test hook: the screen the program believes it runs on (until reset with
// largeur 0).
void simulerecran(MesuresEcran m);

// Switches the primary display to largeur x hauteur pixels (XRandR on X11).
// False, and nothing changed, where the platform cannot or the mode is refused.
bool changermodeaffichage(int largeur, int hauteur);
// Test hook: called instead of the real switch.
void simulermodeaffichage(bool (*changer)(int largeur, int hauteur));
