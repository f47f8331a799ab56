// Pictures drawn pixel by pixel (the cube of the volumes and its mask), which
// the activities copy onto their surfaces with AND and XOR.
#include "interne.h"

namespace contenu {

bool masque(const Figure& source, Figure& f, std::string& transparent) {
    // White where the picture is transparent, black under it, so that AND with
    // the mask then XOR with the picture (transparent drawn black) leaves the
    // background around it.
    if (source.trame.empty()) return false;
    f.trame = source.trame;
    for (std::string& rangee : f.trame)
        for (char& ch : rangee)
            ch = ch == '.' ? '.' : 'k';
    f.palette = {{'k', "#000000"}};
    transparent = "#ffffff";
    return true;
}

std::string svgtrame(const Figure& f, const std::string& transparent, const std::string& nom,
                     std::vector<std::string>& erreurs) {
    // Whole pixels of 15 design units, each run of one colour a rectangle on
    // pixel edges, so that at scale 1 every pixel is exactly its colour.
    const size_t largeur = f.trame[0].size();
    if (largeur * 15 != f.largeur || f.trame.size() * 15 != f.hauteur)
        erreurs.push_back(nom + ": la trame ne fait pas la taille de l'image en pixels");
    std::string r = "<g shape-rendering=\"crispEdges\" stroke=\"none\">\n";
    if (transparent != "none")
        r += "<rect x=\"0\" y=\"0\" width=\"" + nombre(f.largeur) + "\" height=\"" +
             nombre(f.hauteur) + "\" fill=\"" + transparent + "\"/>\n";
    for (size_t y = 0; y < f.trame.size(); ++y) {
        const std::string& rangee = f.trame[y];
        if (rangee.size() != largeur)
            erreurs.push_back(nom + ": rangée " + std::to_string(y + 1) +
                              " de la trame d'une autre largeur");
        for (size_t x = 0; x < rangee.size();) {
            size_t fin = x;
            while (fin < rangee.size() && rangee[fin] == rangee[x])
                ++fin;
            if (rangee[x] != '.') {
                auto couleur = f.palette.find(rangee[x]);
                if (couleur == f.palette.end())
                    erreurs.push_back(nom + ": « " + rangee[x] + " » hors de la palette");
                else
                    r += "<rect x=\"" + nombre(15.0 * x) + "\" y=\"" + nombre(15.0 * y) +
                         "\" width=\"" + nombre(15.0 * (fin - x)) + "\" height=\"15\" fill=\"" +
                         couleur->second + "\"/>\n";
            }
            x = fin;
        }
    }
    r += "</g>\n";
    return r;
}

} // namespace contenu
