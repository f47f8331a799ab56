#pragma once
// What the guided measurement items share on the player: writing at a place,
// the random generator, the values the player remembers across the items of
// a lesson, "Continuer", and the sprites that move over a saved background.
// Positions are design units of the player (twips of 9570 x 6900),
// multiplied by echelle when drawn.
#include "activities/mesurerlogique.h"
#include "platform/controle.h"

#include <cstddef>
#include <cstdint>
#include <string>

class Dessin;

double echellemesure();
// Pixels of a design length on the player's surfaces.
int pixelsmesure(const Surface& f, double design);
// A UTF-8 text at (x, y) in the ink and font of f; with finligne the pen goes
// to the next line.
void ecrire(Surface& f, int x, double y, const std::string& texte, bool finligne = true);
double hasardmesure();
// The item slot whose operations the check reads (0..4).
size_t itemmesure();
// The last value drawn and the one before it (0 when none), kept by the player
// for the whole lesson; retenir shifts them.
int valeurretenue();
int valeuravantderniere();
void retenir(int valeur);
void montrercontinuer();

// A region of the player saved on strip 12 so that what moves over it can be
// wiped off. The strip gets its size back when the sprite goes.
class Sprite {
  public:
    Sprite(Surface& f, int x, int y, int largeur, int hauteur);
    ~Sprite();
    Sprite(const Sprite&) = delete;
    Sprite& operator=(const Sprite&) = delete;
    // Puts back the saved background of the box (x, y, largeur, hauteur).
    void restaurer(int x, int y, int largeur, int hauteur);

  private:
    Surface& f;
    Dessin* tampon = nullptr;
    int x0, y0;
    double largeurtampon = 0, hauteurtampon = 0;
};

// Picture n of the library, 330 x 330, with its top-left corner at (x, y).
void imageballon(Surface& f, int x, int y, int n);

// The width of the sprite a label slides in (design units).
int largeursprite(const std::string& texte);
// A copy of a red label slides from (x1, y1) to (x2, y2), in steps of pas
// along the longer direction, through the strip pair 1 / 21 (a sprite without
// a background box), pausing attente seconds at each step; it stays at the end.
void glisseretiquette(const std::string& texte, int x1, int y1, int x2, int y2, int pas,
                      double attente);
