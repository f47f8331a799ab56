#pragma once
// Windows, controls and drawing surfaces, in the program's own terms.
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
#include <vector>

class QWidget;
class QTimer;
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

enum class Alignement { gauche, droite, centre };

class Etiquette : public Controle {
  public:
    Etiquette(Conteneur& c, const std::string& texte = "");
    void texte(const std::string& t);
    std::string texte() const;
    void alignement(Alignement a);
    // The text in the middle of the label's height rather than at its top.
    void milieu(bool oui);
    void transparent(bool oui);
    void bordure(bool oui);
};

class Bouton : public Controle {
  public:
    Bouton(Conteneur& c, const std::string& texte = ""); // "&" marks the access key
    void texte(const std::string& t);
    std::string texte() const;
    void pardefaut(bool oui); // Enter presses it
};

class ZoneTexte : public Controle {
  public:
    explicit ZoneTexte(Conteneur& c, bool multiligne = false);
    void texte(const std::string& t);
    std::string texte() const;
    void longueurmax(int n);
    void caracteremotpasse(char c);
    void bordure(bool oui);
    void selectionner(int debut, int longueur);
    std::function<void()> onchange;
};

class Liste : public Controle {
  public:
    // multiple: several lines may be chosen; colonnes: 1 or 2.
    Liste(Conteneur& c, bool triee = false, bool multiple = false, int colonnes = 1);
    void ajouter(const std::string& t);
    void vider();
    int nombre() const;
    std::string element(int i) const;
    int indexliste() const; // -1 when none
    void indexliste(int i);
    bool choisi(int i) const;
    void choisir(int i, bool oui);
    std::function<void()> onchange;
    std::function<void()> ondoubleclic;
};

class ListeDeroulante : public Controle {
  public:
    explicit ListeDeroulante(Conteneur& c);
    void ajouter(const std::string& t);
    void vider();
    int nombre() const;
    std::string element(int i) const;
    int indexliste() const;
    void indexliste(int i);
    void texte(const std::string& t);
    std::string texte() const;
    void longueurmax(int n);
    std::function<void()> onchange;
};

class Option : public Controle {
  public:
    Option(Conteneur& c, const std::string& texte = "");
    void texte(const std::string& t);
    void valeur(bool oui);
    bool valeur() const;
};

class Cadre : public Controle, public Conteneur {
  public:
    Cadre(Conteneur& c, const std::string& titre = "");
    void texte(const std::string& t);
    QWidget* interieur() const override;
    Fenetre& fenetre() override { return Controle::fenetre; }
};

enum class GenreForme { rectangle, rectanglearrondi, disque };

// A shape control: drawn above the window's own drawing, moved and shown freely.
class Forme : public Controle {
  public:
    Forme(Conteneur& c, GenreForme genre);
    void genre(GenreForme g);
    void bordure(Couleur c, int epaisseur); // epaisseur 0: no border
    void remplissage(Couleur c);            // solid fill
    void sansremplissage();
};

// A picture box: a control that is a drawing surface.
class Dessin : public Controle, public Surface, public Conteneur {
  public:
    explicit Dessin(Conteneur& c);
    // A picture box's background and font are those of its drawing.
    using Surface::couleurfond;
    using Surface::police;
    void bordure(bool oui);
    QWidget* interieur() const override;
    Fenetre& fenetre() override { return Controle::fenetre; }

  private:
    void redimensionner();
    friend class Controle;
};

class Minuterie {
  public:
    Minuterie();
    ~Minuterie();
    void intervalle(int millisecondes); // 0 stops it
    int intervalle() const;
    void actif(bool oui);
    bool actif() const;
    std::function<void()> ontick;

  private:
    QTimer* t;
    bool marche = false;
};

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

class Menu;
class ElementMenu {
  public:
    void actif(bool oui);
    bool actif() const;
    void visible(bool oui);
    void titre(const std::string& t);
    std::string titre() const;
    std::function<void()> onclic;
    void* action = nullptr; // the toolkit's own item
};

class Menu {
  public:
    // A separator when texte is "-".
    ElementMenu& ajouter(const std::string& texte);
    void actif(bool oui);
    bool actif() const;
    void visible(bool oui);
    bool visible() const;
    void titre(const std::string& t);
    std::string titre() const;
    ElementMenu& element(int i) { return *elements[static_cast<size_t>(i)]; }
    std::function<void()> onclic; // the title itself is clicked
    void* menu = nullptr;
    std::vector<std::unique_ptr<ElementMenu>> elements;
};

// The main window: a maximised frame with a menu bar, holding the screens.
class FenetrePrincipale {
  public:
    FenetrePrincipale();
    ~FenetrePrincipale();
    Menu& ajoutermenu(const std::string& titre);
    void titre(const std::string& t);
    std::string titre() const;
    void couleurfond(Couleur c);
    // Text size of the menus and message boxes for a display scale.
    void echellemenus(double echelle);
    void afficher(); // maximised
    void cacher();
    // Lays out the screens again: each is kept at the top, centred horizontally.
    void arranger();
    // Pixel size of the area where the screens stand.
    int largeurzone() const;
    int hauteurzone() const;
    std::function<void()> onfermeture; // the close box or the system menu
    QWidget* zone() const;
    QWidget* cadre() const;

  private:
    struct Impl;
    std::unique_ptr<Impl> impl;
    std::vector<std::unique_ptr<Menu>> menus;
};
