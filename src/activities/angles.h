#pragma once
// Angles and the protractor (codes 701 to 799): measuring angles, choosing
// among three measures, drawing an angle of a given size.
// Positions are design units of the player (twips of 9570 x 6900), multiplied
// by echelle when drawn; angles are whole degrees, opening counter-clockwise
// from a base ray that points right.
#include "platform/controle.h"

#include <cstdint>

// The player's entry point for these items: 0 set up the item (or show its
// correction after a wrong answer), 1 the introduction's "Continuer", 2 a key
// of the drawing exercise (etat.dernieretouche: 37 to 40 arrows, 13 check),
// 3 an arrow key that moves the protractor of a measuring exercise
// (etat.dernieretouche, while joueur().rapporteurmobile).
void activiteangles(int16_t action);
// The mouse on the player's upper part (design units; 0 pressed, 1 moved,
// 2 released): the protractor of a measuring exercise is dragged by it.
// True when the event was the protractor's.
bool sourisangles(int quoi, double x, double y);

// An angle of a degrees with its vertex at (x, y): the base ray 1800 long to
// the right, the second ray 1800 long, both in couleurrayons, and its arc in
// couleurarc. On the player's surface.
void affangle(Couleur couleurrayons, int a, int x, int y, Couleur couleurarc);

// The protractor with its top-left corner at (x, y): 4110 x 2205 with its
// band, its centre at (x + 2055, y + 2055), graduated every 5 degrees and
// numbered every 20, 0 at the right end. On the player's surface.
void rapporteur(int x, int y);
// Offset of the protractor's centre from its top-left corner (both axes).
inline constexpr int centrerapporteur = 2055;
