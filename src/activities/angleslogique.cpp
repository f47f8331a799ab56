/*
 * Applies the angle item rules without drawing. It maps a code to its exercise and draw
 * parameters, draws target angles and the three offered measures from the given random source, and
 * steps the drawn angle and the protractor with arrow keys. It also places the protractor's
 * numbers and charges a wrong drawn angle. The functions share no state.
 */
#include "activities/angleslogique.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <numbers>

Regleangle regleangle(int code) {
    switch (code) {
    case 702:
    case 704:
        return {code == 702 ? Exerciceangle::mesure : Exerciceangle::lettre, 8, 1, 20};
    case 706:
    case 708:
        // Targets here are (2..18) x 10, that is 20 to 180; tirerangle redraws 180.
        return {code == 706 ? Exerciceangle::mesure : Exerciceangle::lettre, 17, 2, 10};
    case 710:
    case 712:
        return {code == 710 ? Exerciceangle::mesure : Exerciceangle::lettre, 32, 4, 5};
    case 703:
    case 705:
        return {Exerciceangle::trace, 8, 1, 20, code == 703};
    case 707:
    case 709:
        return {Exerciceangle::trace, 17, 2, 10, code == 707};
    case 711:
    case 713:
        return {Exerciceangle::trace, 32, 3, 5, code == 711};
    default:
        // Any other code gets the default rule: introduction, n 12, b 2, pas 10.
        return {};
    }
}

namespace {
// Integer part of (random x n).
int tirage(const Hasard& hasard, int n) {
    return static_cast<int>(std::floor(hasard() * n));
}
} // namespace

int tirerangle(const Regleangle& r, int precedent, int avantdernier, const Hasard& hasard) {
    int angle = 0;
    do {
        // Redraws until the angle is below 180 and differs from both earlier targets.
        angle = (tirage(hasard, r.n) + r.b) * r.pas;
    } while (angle >= 180 || angle == precedent || angle == avantdernier);
    return angle;
}

Choixangles choisirangles(int cible, int pas, const Hasard& hasard) {
    Choixangles c;
    c.bonne = tirage(hasard, 3);
    c.valeurs[static_cast<size_t>(c.bonne)] = cible;
    int q = 0;
    do {
        q = tirage(hasard, 3);
    } while (q == c.bonne);
    int& vq = c.valeurs[static_cast<size_t>(q)];
    // Keeps this wrong measure at 5 or more: with cible 10 and pas 10, 0 is too small, so it
    // becomes 30.
    vq = cible - pas < 5 ? cible + 2 * pas : cible - pas;
    int r = 0;
    do {
        r = tirage(hasard, 3);
    } while (r == c.bonne || r == q);
    c.valeurs[static_cast<size_t>(r)] = cible + pas;
    // With probability 0.4 this wrong measure moves two steps from the target. It goes up when vq
    // is below cible and a second draw falls under 0.2, otherwise down if that stays above 9.
    if (hasard() <= 0.4) {
        if (hasard() < 0.2 && vq < cible)
            vq = cible + 2 * pas;
        else if (cible - 2 * pas > 9)
            vq = cible - 2 * pas;
    }
    return c;
}

int ajusterangle(int trace, int pas, int touche) {
    if ((touche == 37 || touche == 38) && trace + pas <= 180) return trace + pas;
    // Closing is refused once trace is pas or less, so the angle never reaches 0.
    if ((touche == 39 || touche == 40) && pas < trace) return trace - pas;
    return trace;
}

int angledepart(int cible, int pas) {
    return cible == 20 ? 20 + 2 * pas : 20;
}

Placerapporteur placerrapporteur(Placerapporteur voulu, int xsommet, int ysommet) {
    constexpr int centre = 2055;
    // With the vertex at (2500, 3000) and voulu (400, 900), the centre lands at (2455, 2955), 45
    // off on each axis. The protractor therefore snaps to (445, 945), without clamping.
    if (std::abs(voulu.x + centre - xsommet) <= aimantrapporteur &&
        std::abs(voulu.y + centre - ysommet) <= aimantrapporteur)
        return {xsommet - centre, ysommet - centre};
    return {std::clamp(voulu.x, xminrapporteur, xmaxrapporteur),
            std::clamp(voulu.y, yminrapporteur, ymaxrapporteur)};
}

Placerapporteur flecherapporteur(Placerapporteur p, int touche, int xsommet, int ysommet) {
    switch (touche) {
    case 37: p.x -= pasrapporteur; break;
    case 38: p.y -= pasrapporteur; break;
    case 39: p.x += pasrapporteur; break;
    case 40: p.y += pasrapporteur; break;
    default: return p;
    }
    return placerrapporteur(p, xsommet, ysommet);
}

Coinetiquette etiquetterapporteur(int valeur, double largeur, double hauteur) {
    constexpr double rayon = 1480;
    const double a = valeur * std::numbers::pi / 180;
    double x = rayon * std::cos(a), y = -rayon * std::sin(a);
    // Screen y grows downwards, so the numbers above the centre get a negative y.
    if (valeur == 0 || valeur == 180) y = -60 - hauteur / 2;
    return {x - largeur / 2, y - hauteur / 2};
}

Erreurtrace erreurtrace(int16_t pointsitem, int16_t progression) {
    Erreurtrace e;
    // With pointsitem 10, p is -5. If progression is 3, the loss would exceed it, so pointsitem
    // becomes -3 and the item ends.
    int p = pointsitem - 15;
    e.fini = p < -15;
    if (p < 1 && progression + p < 1) {
        p = -progression;
        e.fini = true;
    }
    e.pointsitem = static_cast<int16_t>(p);
    return e;
}
