#pragma once
// A picture file loaded once and drawn many times: SVG drawn as vectors at the
// size asked (crisp at every scale), other formats (PNG) scaled smoothly.
#include <memory>
#include <string>

class Image {
  public:
    // False, and the picture is empty, when the file is missing or unreadable.
    bool charger(const std::string& chemin);
    bool vide() const { return !impl; }
    // Natural size in design units: an SVG's own width and height are design
    // units; a raster picture's pixels are 15 design units each.
    double largeur() const;
    double hauteur() const;

    struct Impl;
    std::shared_ptr<Impl> impl;
};
