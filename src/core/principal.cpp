#include "core/principal.h"

#include "platform/texte.h"

#include <algorithm>
#include <cmath>

Echelle calculerechelle(int largeurpixels, int hauteurpixels, int twipsparpixel) {
    // The design is 640 x 480 pixels at 15 twips per pixel; the ratios are taken
    // in twips, with the horizontal twips per pixel for both directions.
    const double t = twipsparpixel;
    const double sw = largeurpixels * t / (t * 640.0);
    const double sh = hauteurpixels * t / (t * 480.0);
    double e = std::min(sw, sh) * t / 15.0;
    e = std::clamp(e, 1.0, 3.2);
    double f = std::max(1.0, 15.0 / t);
    return {static_cast<float>(e), static_cast<float>(f)};
}

std::string textetotal(const std::string& etatlecons) {
    long n = std::count_if(etatlecons.begin(), etatlecons.end(), [](char c) { return c != '#'; });
    if (n == 0) return {};
    return std::string(75, ' ') + "Total :" + " " + std::to_string(n) + "\x20le\xE7on" +
           (n > 1 ? "s" : "");
}

std::string textetitrefenetre(const std::string& prenom) {
    return prenom.size() > 1 ? prenom + " -- Quadrivel" : "Quadrivel";
}

std::string textetitrelecon(const std::string& prenom, int lecon) {
    std::string t = textetitrefenetre(prenom);
    t += " -- Le\xE7on";
    t += str(static_cast<long>(lecon));
    return t;
}
