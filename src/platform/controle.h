#pragma once
// What every control shares: colours, fonts, key codes, handlers, the drawing
// surface, the control itself and what holds controls.
//
// Units. Controls are placed and sized in design units (twips of the 640 x 480
// design) and their fonts in design points: the window they belong to multiplies
// both by its scale when they are placed. Drawing on a surface is in twips at the
// current scale (the caller multiplies design values by echelle), fonts in points
// at the current scale; raster copies are in pixels. A pixel is twipsparpixel
// twips (15 at 96 dots per inch).
//
// Colours are written as the program writes them: &H00BBGGRR.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

class QWidget;
class QObject;
class Toile;
class Image;

using Couleur = uint32_t;
// The sixteen basic colours, 0 black ... 15 bright white.
Couleur qbcouleur(int n);
inline constexpr Couleur noir = 0x000000, blanc = 0xFFFFFF, rouge = 0x0000FF, vert = 0x00FF00,
                         bleu = 0xFF0000, jaune = 0x00FFFF, cyan = 0xFFFF00, grisclair = 0xC0C0C0;

struct Police {
    std::string nom = "Arial";
    double taille = 8.25; // points
    bool gras = false;
    bool souligne = false;
};

// Key codes given to the key-down handlers.
enum Touche : int {
    toucheretourarriere = 8,
    touchetab = 9,
    toucheentree = 13,
    toucheechap = 27,
    toucheespace = 32,
    touchepageprec = 33,
    touchepagesuiv = 34,
    touchefin = 35,
    toucheorigine = 36,
    touchegauche = 37,
    touchehaut = 38,
    touchedroite = 39,
    touchebas = 40,
    toucheinser = 45,
    touchesuppr = 46,
    touchef1 = 112,
    touchef2 = 113,
};
// Shift state: 1 shift, 2 control, 4 alt. Mouse buttons: 1 left, 2 right, 4 middle.

// Key handlers may set the key to 0 to swallow it.
using GestionToucheBas = std::function<void(int& code, int maj)>;
using GestionTouche =
    std::function<void(int& caractere)>; // Windows-1252 code, 13 Enter, 8 Backspace
using GestionSouris = std::function<void(int bouton, int maj, double x, double y)>; // twips

enum class Raster { copie, et, ou_exclusif };

// A drawing surface with a persistent image: what is drawn stays until it is
// cleared or overdrawn, also while hidden; each call repaints only what it changed.
class QString;

class Surface {
  public:
    virtual ~Surface();
    void couleurfond(Couleur c); // also clears, as a new background does
    Couleur couleurfond() const;
    void encre(Couleur c); // ink of text and of lines drawn without a colour
    Couleur encre() const;
    void remplissage(Couleur c, bool plein); // fill of circles and discs
    void epaisseur(int pixels);              // 1 or 2
    void police(const Police& p);
    const Police& police() const;
    void textetransparent(bool oui);
    // Inverting draw mode: everything drawn inverts what lies under it.
    void modeinverse(bool oui);

    double x = 0, y = 0; // the pen, twips

    // For reading aloud what a screen shows: each text printed (Windows-1252)
    // with its box, and each filled box that may cover texts (twips).
    std::function<void(const std::string& texte, double x, double y, double largeur,
                       double hauteur)>
        onimprime;
    std::function<void(double x1, double y1, double x2, double y2)> onremplit;

    void ligne(double x1, double y1, double x2, double y2, Couleur c);
    void boite(double x1, double y1, double x2, double y2, Couleur c);
    void boitepleine(double x1, double y1, double x2, double y2, Couleur c);
    // Circle of a centre and radius, filled when the fill is solid.
    void cercle(double cx, double cy, double rayon, Couleur c);
    // Arc between two angles in radians, counter-clockwise from the right.
    void arc(double cx, double cy, double rayon, Couleur c, double debut, double fin);
    void point(double px, double py, Couleur c);
    // Prints at the pen (top-left of the text). With finligne the pen moves to
    // x 0 and down by the text height; otherwise it stays just after the text.
    void imprimer(const std::string& texte, bool finligne = false);
    // The same for a text in UTF-8, for the signs Windows-1252 lacks (√, π, ≈).
    void imprimerutf8(const std::string& texte);
    double largeurtexteutf8(const std::string& texte) const; // twips
    double largeurtexte(const std::string& texte) const; // twips
    double hauteurtexte(const std::string& texte) const; // twips
    void effacer();
    // A picture file drawn in the box (twips), stretched to it; false when the
    // file cannot be read (nothing is drawn).
    bool dessinerimage(const std::string& chemin, double x1, double y1, double largeur,
                       double hauteur);
    // A loaded picture drawn in the box (twips), stretched to it; drawing is
    // clipped to the surface. An empty picture draws nothing.
    void dessinerimage(const Image& image, double x1, double y1, double largeur, double hauteur);

    // Size in pixels, and reading one pixel (&H00BBGGRR).
    int largeurpixels() const;
    int hauteurpixels() const;
    Couleur pixel(int px, int py) const;
    // Twips per pixel of this surface.
    double twips() const;

    // Raster copy of a pixel rectangle of source to (xd, yd) of this surface.
    void copierbloc(int xd, int yd, int largeur, int hauteur, const Surface& source, int xs, int ys,
                    Raster operation);

  protected:
    explicit Surface(Toile* toile);
    Toile* toile;

  private:
    void imprimerq(const QString& q, bool finligne);
};

class Fenetre;

// What every control has. Positions are design units, relative to the
// container (window, frame or picture box).
class Controle {
  public:
    virtual ~Controle();
    Controle(const Controle&) = delete;
    Controle& operator=(const Controle&) = delete;
    void placer(double gauche, double haut, double largeur, double hauteur);
    void deplacer(double gauche, double haut);
    void dimensionner(double largeur, double hauteur);
    double gauche() const, haut() const, largeur() const, hauteur() const;
    void visible(bool oui);
    bool visible() const;
    void actif(bool oui);
    bool actif() const;
    void focus();
    bool afocus() const;
    void police(const Police& p); // design points
    void couleurfond(Couleur c);
    void couleurtexte(Couleur c);
    std::function<void()> onclic;
    std::function<void()> onfocus;
    std::function<void()> onperdfocus;
    GestionToucheBas ontouchebas;
    GestionTouche ontouche;
    GestionSouris onsourisbas;
    GestionSouris onsourisdeplacee;
    GestionSouris onsourishaut;
    QWidget* widget() const { return w; }
    double echelle() const;

  protected:
    Controle(QWidget* conteneur, Fenetre& fenetre, QWidget* widget);
    void appliquerstyle();
    QWidget* w;
    QObject* filtre = nullptr;
    Fenetre& fenetre;
    double g = 0, h = 0, l = 0, ht = 0;
    Couleur fond = 0xFFFFFFFF, texte_ = 0xFFFFFFFF; // 0xFFFFFFFF: the toolkit's own
    friend class Fenetre;
};

// Something controls can be put in.
class Conteneur {
  public:
    virtual ~Conteneur() = default;
    virtual QWidget* interieur() const = 0;
    virtual Fenetre& fenetre() = 0;
};
