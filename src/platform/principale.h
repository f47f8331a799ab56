#pragma once
// The main window that holds the screens, and its menu bar.
#include "platform/controle.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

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
    // A warning in red at the right end of the menu bar, where it is seen
    // without stopping anybody; an empty text removes it. Windows-1252.
    void avertissement(const std::string& texte);
    std::string avertissement() const;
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
