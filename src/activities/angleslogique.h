#pragma once
// The rules of the angle items (codes 701 to 799), without drawing: which
// exercise a code gives, the random target angle, the three measures of the
// letter exercises, the arrow keys and the cost of a wrong drawn angle.
// Angles are whole degrees; positions are 0-based (0 is the letter A).
#include <array>
#include <cstdint>
#include <functional>

enum class Exerciceangle {
    introduction, // the protractor shown, then an angle to measure on it
    mesure,       // measure an angle, answer in degrees
    lettre,       // measure an angle, answer with the letter of one of three measures
    trace,        // draw an angle with the arrow keys
};

// What a code asks: the exercise, the target's draw (k = integer part of
// (random x n) + b, angle = k x pas) and, for the drawing exercise, whether
// the protractor is there from the start (else only after a mistake).
struct Regleangle {
    Exerciceangle exercice = Exerciceangle::introduction;
    int n = 12, b = 2, pas = 10;
    bool rapporteurdabord = false;
};
Regleangle regleangle(int code);

// A number in [0, 1), as the program's random generator gives them.
using Hasard = std::function<double()>;

// A new target angle: below 180, different from the target of the previous
// item and from the one before it (0 when there was none).
int tirerangle(const Regleangle& r, int precedent, int avantdernier, const Hasard& hasard);

// The three measures offered for target cible, the measures lying pas apart,
// and the position (0..2) of the right one.
struct Choixangles {
    std::array<int, 3> valeurs{};
    int bonne = 0;
};
Choixangles choisirangles(int cible, int pas, const Hasard& hasard);

// The drawn angle after an arrow key (37 left and 38 up open it by pas, 39
// right and 40 down close it by pas); it stays between pas and 180, any other
// key leaves it as it is.
int ajusterangle(int trace, int pas, int touche);

// A wrongly drawn angle costs 15 degrés; the item is over after the third
// mistake, or as soon as the loss would take more than the thermometer holds
// (pointsitem then becomes minus progression).
struct Erreurtrace {
    int16_t pointsitem = 0;
    bool fini = false;
};
Erreurtrace erreurtrace(int16_t pointsitem, int16_t progression);
