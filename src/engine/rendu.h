#pragma once
// Drawing item texts, typed expressions, drawn signs and figures on the
// player's surfaces (joueur()). Positions are design units multiplied by
// echelle when drawn; xpixel and ypixel are pixels. The text comes from
// etat.lignestexte, the position from etat.lignex / ligneydebut / ligney, the
// target from etat.cibletexte (99 player, 98 keypad keys, 97 help window, 0..12
// black strips, 20..32 white strips; other targets draw nothing).
#include <string>

class Image;
class Surface;

// Line n (0..30) with its markup at (lignex, ligneydebut). A leading "{" or "["
// is removed from the line; soulignementouvert carries an open "[".
void imptexte(int n);
// The two-row expression of lines 0 and 1 at (lignex, ligney), in cells of 150,
// with its fraction bars, then the unit on the answer line.
void impfrac();
// Lines 0 and 1 rewritten so that their "=" stand in the same cell.
void alignerlegal();
// Lines 0..k (at most 12) in red over the player at (xpixel, ypixel), one line
// every 10 pixels at scale 1, without a background box.
void placetexte(int k);
// Next line of the calculation pad, scrolling the pad when it is full.
void sautligne();
// The fraction hint and the keypad.
void affbouton();
// The drawn signs of etat.tampon from the pen (originex in twips at the
// current scale, originey in design units).
void dessinercaracteres();
// The current item's figure, its top at ligney, with its labels.
void dessinerfigure();
// Picture n of the library (data folder + "images/" + n on four digits +
// ".svg" or ".png"), loaded on first use and kept; empty when there is none.
const Image& dessins(int n);

// The surface of a target, nullptr when it has none.
Surface* surfacecible(int cible);
// Background and ink of a target.
unsigned fondcible(int cible);
// Font of the text strips at the current scale (points at the scale).
double taillebande();
// Prepares a pair of text strips: black with red ink, white with black ink.
void preparerbandes(Surface& noire, Surface& blanche);
