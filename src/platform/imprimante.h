#pragma once
// The printer. A document goes to the system's default printer; where the system
// has none, to a PDF file in the user's documents folder, and the program says
// where. Positions and sizes are twips on the page; fonts in points.
#include "platform/controles.h"

#include <memory>
#include <string>

class Imprimante {
  public:
    // Starts a document, on the page turned sideways when paysage.
    explicit Imprimante(bool paysage = false);
    ~Imprimante(); // ends it when findocument() was not called
    Imprimante(const Imprimante&) = delete;
    Imprimante& operator=(const Imprimante&) = delete;
    bool pret() const; // false when no document could be started
    void police(const Police& p);
    void couleur(Couleur c);
    double x = 0, y = 0; // the pen, twips from the top-left of the printable area
    void imprimer(const std::string& texte, bool finligne = false);
    double largeurtexte(const std::string& texte) const;
    double hauteurtexte(const std::string& texte) const;
    void ligne(double x1, double y1, double x2, double y2);
    // A rectangle filled with a colour, without its outline.
    void rectangle(double x1, double y1, double x2, double y2, Couleur fond);
    void nouvellepage();
    // Ends the document and sends it; says where a PDF file was written.
    void findocument();
    double largeurpage() const; // printable width, twips
    double hauteurpage() const;
    // The paper, twips, and where the printable area (the pen's origin)
    // stands on it: a position on the paper is the pen's plus these margins.
    double largeurpapier() const;
    double hauteurpapier() const;
    double margegauche() const;
    double margehaut() const;

  private:
    struct Impl;
    std::unique_ptr<Impl> impl;
};

// Test hook: every document is written to this PDF file, silently (empty: the
// real printer again).
void imprimerverspdf(const std::string& chemin);
