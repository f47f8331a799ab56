#pragma once
// The widget behind every drawing surface: it keeps the persistent image and
// repaints only the rectangles that drawing marked.
#include "platform/controles.h"

#include <QImage>
#include <QPainter>
#include <QWidget>

#include <functional>
#include <optional>

// How a surface draws: ink, fill, pen, font, transparency, inverting mode.
struct EtatDessin {
    Couleur encre = 0x000000;
    Couleur remplissage = 0x000000;
    bool plein = false;
    int epaisseur = 1;
    Police police;
    bool transparent = true;
    bool inverse = false;
};

class Toile : public QWidget {
    Q_OBJECT
  public:
    explicit Toile(QWidget* parent);
    // Format_RGB32; what has been drawn. It is made on the first drawing, at
    // the widget's size and filled with the ground once: until then (a window
    // that only shows its ground, a box not drawn yet) it is null and the
    // widget is the ground, without a full-window image nobody sees.
    QImage image;
    QImage& dessinable(); // the image, made if need be
    Couleur fond = 0xFFFFFF;
    EtatDessin dessin;
    double twips = 15; // twips per pixel
    GestionSouris* sourisbas = nullptr;
    GestionSouris* sourisdeplacee = nullptr;
    GestionSouris* sourishaut = nullptr;
    std::function<void()>* clic = nullptr;
    // A surface drawn at each paint, straight into the window that shows it,
    // keeps no image: peindre draws it, through peintre while it runs.
    std::function<void()> peindre;
    QPainter* peintre = nullptr;
    void marquer(const QRect& r) {
        if (!peintre) update(r); // what a paint draws needs no other paint
    }
    void ajusterimage(); // the image follows the widget's size, keeping what is drawn
    // The colour of a pixel of the widget, the ground where nothing was drawn.
    QRgb lire(int x, int y) const;

  protected:
    void paintEvent(QPaintEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;
    void mousePressEvent(QMouseEvent* e) override;
    void mouseMoveEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;
};

// A painter on what a surface draws on: its image, or the widget itself while
// a surface drawn at each paint is painted.
class PeintreToile {
  public:
    explicit PeintreToile(Toile* t);
    ~PeintreToile();
    QPainter* operator->() { return p; }
    QPainter& operator*() { return *p; }

  private:
    std::optional<QPainter> propre;
    QPainter* p;
};

// Key and mouse state in the program's terms.
int codetouche(int cleqt);
int etatmaj(Qt::KeyboardModifiers m);
int boutonsouris(Qt::MouseButtons b);
