#pragma once
// Answer entry on the player: the cursor, the calculation pad, the drawn action
// buttons and the keypad. These act on the open player (nothing when none is
// open, except the drawing procedures, which draw on joueur().feuille).
#include <cstdint>

// The blinking cursor at (lignex + colonnecurseur x 150 - 10, ligney + lignecurseur x 270).
void curseur();
// Opens the calculation pad, or on the answer line only shows the cursor.
void ouvrircalculs();
// Draws button 1 "Vérifier ma réponse" (v), 2 "Retourner à la calculatrice"
// (r), 3 and 4 "Fin de cette opération" / "Fin de tous les calculs" (f).
void boutons(bool v, bool r, bool f);
// Keypad set 1 (4 signs), 2 (8 signs), 3 (arrows); any other value clears it.
void clavier(int jeu);
// The character a keypad sign key sends, for key index 0..7.
char caracteretouche(int i);
