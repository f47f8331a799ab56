#pragma once
// Controls that hold or show rather than take input: frames, shapes and
// picture boxes.
#include "platform/controle.h"

#include <functional>
#include <string>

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
    // The box is drawn by dessiner at each paint, straight into the window
    // that shows it, and keeps no image (a picture that never changes, drawn
    // by drawing calls only: raster copies from or into it do nothing, and its
    // pixels read as its ground). Clearing it ends this.
    void peinture(std::function<void()> dessiner);
    QWidget* interieur() const override;
    Fenetre& fenetre() override { return Controle::fenetre; }

  private:
    void redimensionner();
    friend class Controle;
};
