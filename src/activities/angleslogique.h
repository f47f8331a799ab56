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

// The angle the pupil's drawing starts from: 20, or when 20 is the target,
// two steps further, so that the first check never finds the answer drawn.
int angledepart(int cible, int pas);

// The protractor of a measuring exercise, which the pupil brings onto the
// angle as on paper: its top-left corner (design units). It stays in the
// figure zone, left of the thermometer and above the message zone, and its
// centre snaps onto the angle's vertex when it comes within aimantrapporteur
// of it on both axes.
struct Placerapporteur {
    int x = 0, y = 0;
    bool operator==(const Placerapporteur&) const = default;
};
inline constexpr int xminrapporteur = 15, xmaxrapporteur = 520;
inline constexpr int yminrapporteur = 15, ymaxrapporteur = 2370;
inline constexpr int pasrapporteur = 150, aimantrapporteur = 120;
// Where the protractor lands when the pupil puts its corner at voulu (the
// vertex (xsommet, ysommet), the centre 2055 right of and below the corner).
Placerapporteur placerrapporteur(Placerapporteur voulu, int xsommet, int ysommet);
// The protractor after an arrow key (37 left, 38 up, 39 right, 40 down), a
// step of pasrapporteur; any other key leaves it where it is.
Placerapporteur flecherapporteur(Placerapporteur p, int touche, int xsommet, int ysommet);

// Where the protractor's number valeur (0 to 180 by 20, 0 at the right end)
// is printed: the top-left corner of a text largeur x hauteur, from the
// protractor's centre. Each number is centred on its direction inside the
// long ticks, and 0 and 180 stand above the base line.
struct Coinetiquette {
    double dx = 0, dy = 0;
};
Coinetiquette etiquetterapporteur(int valeur, double largeur, double hauteur);

// A wrongly drawn angle costs 15 degrés; the item is over after the third
// mistake, or as soon as the loss would take more than the thermometer holds
// (pointsitem then becomes minus progression).
struct Erreurtrace {
    int16_t pointsitem = 0;
    bool fini = false;
};
Erreurtrace erreurtrace(int16_t pointsitem, int16_t progression);
