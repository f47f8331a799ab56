#pragma once
// A screen: a window whose client area is a drawing surface holding controls,
// with a key preview that sees the keys before its controls do.
#include "platform/controle.h"

#include <memory>
#include <string>

class Bouton;
class FenetrePrincipale;

// A screen. A child window of the main window (or a borderless top-level window
// when it has none). Its client area is a drawing surface.
class Fenetre : public Surface, public Conteneur {
  public:
    // Client size in design units; scale echelle applies to its controls.
    Fenetre(FenetrePrincipale* principale, double largeur, double hauteur, double echelle);
    ~Fenetre() override;
    Fenetre(const Fenetre&) = delete;
    Fenetre& operator=(const Fenetre&) = delete;
    double echelle() const { return ech; }
    // Client size in design units (changes the window).
    void dimensionner(double largeur, double hauteur);
    // Position of the window in pixels, within the main window's area (or the screen).
    void deplacerpixels(int x, int y);
    void centrerhorizontalement();
    int gauchepixels() const;
    int largeurpixels() const;
    void afficher();
    void cacher();
    bool visible() const;
    void titre(const std::string& t);
    // Key preview: the window's key handlers see every key before its controls.
    void apercutouches(bool oui);
    // Mouse moves reach onsourisdeplacee also while no button is down.
    void suivresouris(bool oui);
    GestionToucheBas ontouchebas;
    GestionTouche ontouche;
    GestionSouris onsourisbas;
    GestionSouris onsourisdeplacee;
    GestionSouris onsourishaut;
    std::function<void()> onclic;
    // The user closes the window (close box); the window is not closed by itself.
    std::function<void()> onfermeture;
    QWidget* interieur() const override;
    Fenetre& fenetre() override { return *this; }
    // Presses the default button of the window (Enter).
    bool presserdefaut();
    void boutonpardefaut(Bouton* b);
    // Pixel size of a design length at this window's scale.
    int pixels(double design) const;

  private:
    struct Impl;
    std::unique_ptr<Impl> impl;
    double ech;
    friend class Controle;
    friend class Bouton;
};
