#include "activities/angleslogique.h"

#include <cmath>

Regleangle regleangle(int code) {
    switch (code) {
    case 702:
    case 704:
        return {code == 702 ? Exerciceangle::mesure : Exerciceangle::lettre, 8, 1, 20};
    case 706:
    case 708:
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
    vq = cible - pas < 5 ? cible + 2 * pas : cible - pas;
    int r = 0;
    do {
        r = tirage(hasard, 3);
    } while (r == c.bonne || r == q);
    c.valeurs[static_cast<size_t>(r)] = cible + pas;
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
    if ((touche == 39 || touche == 40) && pas < trace) return trace - pas;
    return trace;
}

Erreurtrace erreurtrace(int16_t pointsitem, int16_t progression) {
    Erreurtrace e;
    int p = pointsitem - 15;
    e.fini = p < -15;
    if (p < 1 && progression + p < 1) {
        p = -progression;
        e.fini = true;
    }
    e.pointsitem = static_cast<int16_t>(p);
    return e;
}
