/*
 * Loads a picture into a shared Impl that holds either an SVG renderer or a raster image, along
 * with its natural size in design units. It then draws the picture onto a Surface's toile,
 * converting design units to pixels through the toile's twips and marking the touched rectangle.
 */
#include "platform/image.h"

#include "platform/qt.h"
#include "platform/toile.h"

#include <QImage>
#include <QPainter>
#include <QSvgRenderer>

struct Image::Impl {
    std::unique_ptr<QSvgRenderer> svg;
    QImage trame;
    double largeur = 0, hauteur = 0;
};

bool Image::charger(const std::string& chemin) {
    // The old picture is dropped first, so a failed load leaves the Image empty.
    impl.reset();
    QString fichier = qtexte(chemin);
    auto i = std::make_shared<Impl>();
    if (fichier.endsWith(".svg", Qt::CaseInsensitive)) {
        i->svg = std::make_unique<QSvgRenderer>(fichier);
        if (!i->svg->isValid()) return false;
        QSizeF s = i->svg->defaultSize();
        i->largeur = s.width();
        i->hauteur = s.height();
    } else {
        if (!i->trame.load(fichier)) return false;
        // A PNG 100 pixels wide gives 1500 design units.
        i->largeur = i->trame.width() * 15.0;
        i->hauteur = i->trame.height() * 15.0;
    }
    impl = std::move(i);
    return true;
}

double Image::largeur() const {
    return impl ? impl->largeur : 0;
}
double Image::hauteur() const {
    return impl ? impl->hauteur : 0;
}

void Surface::dessinerimage(const Image& image, double x1, double y1, double largeur,
                            double hauteur) {
    if (!image.impl) return;
    const double t = toile->twips;
    // Design units divided by twips give pixels: with twips at 15, an x1 of 300 lands on pixel 20.
    QRectF cible(x1 / t, y1 / t, largeur / t, hauteur / t);
    {
        PeintreToile p(toile);
        if (!toile->peintre) p->setClipRect(toile->image.rect());
        if (image.impl->svg) {
            p->setRenderHint(QPainter::Antialiasing, true);
            image.impl->svg->render(&*p, cible);
        } else {
            p->setRenderHint(QPainter::SmoothPixmapTransform, true);
            p->drawImage(cible, image.impl->trame);
        }
    }
    // The rectangle is grown by one pixel on each side so that smoothed edges past the rounded
    // rectangle are covered.
    toile->marquer(cible.toAlignedRect().adjusted(-1, -1, 1, 1));
}
