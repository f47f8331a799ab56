#pragma once
// The player's variables and the surfaces its text procedures draw on.
//
// The player screen (Feuille4) owns them while it is open; the procedures of
// the lesson engine (text markup, entry, hints, check) and the activities read
// and write them through joueur(). Positions are design units (twips of the
// 9570 x 6900 player) unless noted; flags are -1/0 as in the program state.
#include "platform/controles.h"

#include <array>
#include <cstdint>
#include <string>

class Feuille4;

inline constexpr Couleur bleufonce = 0xC00000; // RGB(0, 0, 192)
inline constexpr Couleur grisbouton = 0x808080;

// The thermometer's tube runs from x 4750 to 4850 over the bulb at (4800,
// 4460); its red column stands in the middle of it, clear of both borders at
// every scale.
inline constexpr int colonnegauche = 4770, colonnelargeur = 60;
inline constexpr int colonnedroite = colonnegauche + colonnelargeur;

struct Joueur {
    // Drawing targets (nullptr when absent). cibletexte 99 and 98 draw on
    // feuille, 97 on aide, 0..12 on bandesnoires, 20..32 on bandesblanches.
    Surface* feuille = nullptr;
    Fenetre* fenetre = nullptr; // the player window (key preview)
    Feuille4* ecran = nullptr;
    Couleur fondfeuille = grisclair;
    Surface* aide = nullptr;
    std::array<Surface*, 13> bandesnoires{};
    std::array<Surface*, 13> bandesblanches{};
    Surface* boitefigure = nullptr; // figure box, also the band buffer

    // Renderer state.
    Couleur couleurtexte = noir;
    bool modecases = false;
    bool soulignementouvert = false;
    // Reading aloud follows what the player prints: a marked-up line is heard
    // as written (textelu), not as its drawn placeholders; the pupil's rows,
    // worked answers in cells and the keypad's keys are not read (nonlu).
    std::string textelu;
    bool nonlu = false;

    // Per-item variables.
    int16_t codelecon = 1;
    int16_t etape = 0; // 0 not started, 1.. steps, 99 last step, -99 waiting for "Continuer"
    int16_t phase = 0; // 0 calculating, 1 pad reopened, 9 answer line
    int16_t pointsitem = 50, pointsmax = 0;
    float tolerance = 1.0f;
    int16_t modesaisie = 1; // 1 normal, 2 yes/no cells, -4 one letter
    int16_t typecalcul = 0;
    std::string reponseattendue, resultatetape, unite, prefixe;
    std::array<std::string, 11> textesetapes, operationsetapes;
    int16_t nombreetapes = 0;
    int16_t aideoperation = 0;
    int16_t demande = 0; // 1 check, 2 open the answer line, 245 reopen the pad
    int16_t ligneysauvee = 0;
    int16_t xcalculs = 5200;
    int16_t largeurcase = 150;
    int16_t longueurmax = 26;
    int16_t lignecurseur = 0, colonnecurseur = 0;
    std::string boutonsactifs = "000";
    std::string touchesactives = "00000000";
    int16_t elementclignotant = 0;
    bool attendumontre = false; // the expected answer was shown in the help window

    std::string caracterespermis;
    int16_t itemavantdernier = 0;
    // Picture numbers or grid positions read from démarche 1 (entries 1..20).
    std::array<int16_t, 21> positions{};
    // Angle items, in degrees: the target, the previous item's target (both
    // kept for the whole lesson, so that a target never repeats one of the last
    // two), the angle the pupil draws and its step.
    int16_t angle = 0, angleprecedent = 0, angletrace = 20, pasangle = 20;
    // The protractor of a measuring item, which the pupil moves (keys and
    // mouse) until the correction lays it on the angle: its top-left corner,
    // and while it is dragged, where the mouse holds it from that corner.
    bool rapporteurmobile = false, rapporteurtenu = false;
    int16_t xrapporteur = 0, yrapporteur = 0;
    double prisex = 0, prisey = 0;
    // The drawing item: the protractor is on the screen (the pupil's angle is
    // drawn on it too), and after a mistake the target is shown on it.
    bool rapporteurmontre = false, ciblemontree = false;
    int16_t ythermometre = 0, yfinthermometre = 0, pasthermometre = 0;
    int32_t xpixel = 0, ypixel = 0; // pixels
    int32_t largeurbande = 4500, hauteurbande = 300, largeurfigure = 4335, hauteurfigure = 2055;
    int16_t hauteurligne = 270;
};

Joueur& joueur();

// Line width of the player's drawings: 2 above scale 1.
int epaisseurjoueur();
