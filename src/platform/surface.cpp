/*
 * Draws the program's graphics on a Toile, a QWidget that keeps a QImage of what was drawn, and
 * turns the program's twip coordinates into pixels by dividing them by the twips per pixel.
 * Drawing takes one of two paths. Normally each Surface call paints into the image through a
 * painter that PeintreToile makes, then marks the rectangle it touched. When a peindre callback is
 * set, paintEvent clears the region and calls it with peintre pointing at the widget's own
 * QPainter, and drawing calls go there instead. Drawing settings live in the Toile's EtatDessin,
 * shared by every Surface on that Toile.
 */
#include "platform/ecran.h"
#include "platform/qt.h"
#include "platform/toile.h"

#include <QFont>
#include <QFontMetricsF>
#include <QImageReader>
#include <QMouseEvent>
#include <QPainter>
#include <QSvgRenderer>
#include <algorithm>
#include <cmath>
#include <cstring>

Couleur qbcouleur(int n) {
    static constexpr Couleur couleurs[16] = {
        0x000000, 0x800000, 0x008000, 0x808000, 0x000080, 0x800080, 0x008080, 0xC0C0C0,
        0x808080, 0xFF0000, 0x00FF00, 0xFFFF00, 0x0000FF, 0xFF00FF, 0x00FFFF, 0xFFFFFF};
    // Only the low four bits are used, so any n maps into the 16 entries: 17 gives entry 1.
    return couleurs[n & 15];
}

namespace {
QRgb rgb(Couleur c) {
    // Red is the low byte of a program colour, so 0x0000FF gives red 255; Qt's alpha is set
    // opaque.
    return qRgb(c & 0xFF, (c >> 8) & 0xFF, (c >> 16) & 0xFF);
}
Couleur depuisrgb(QRgb p) {
    // The reverse of rgb; Qt's alpha is dropped.
    return static_cast<Couleur>(qRed(p)) | (static_cast<Couleur>(qGreen(p)) << 8) |
           (static_cast<Couleur>(qBlue(p)) << 16);
}
} // namespace

// ---------------------------------------------------------------- Toile

Toile::Toile(QWidget* parent) : QWidget(parent) {
    // Read once at construction; every conversion on this Toile divides or multiplies by it.
    twips = mesuresecran().twipsparpixel;
    // Each branch of paintEvent covers the whole region, so Qt need not clear it first.
    setAttribute(Qt::WA_OpaquePaintEvent);
    setMouseTracking(false);
}

QImage& Toile::dessinable() {
    // Made on first use at the widget's size, at least 1×1, and filled with the ground colour.
    if (image.isNull()) {
        image = QImage(size().expandedTo(QSize(1, 1)), QImage::Format_RGB32);
        image.fill(rgb(fond));
    }
    return image;
}

QRgb Toile::lire(int x, int y) const {
    // Without an image, points inside the widget read as the ground and points outside as 0.
    if (image.isNull()) return QRect(QPoint(0, 0), size()).contains(x, y) ? rgb(fond) : 0;
    return image.valid(x, y) ? image.pixel(x, y) : 0;
}

void Toile::ajusterimage() {
    if (image.isNull()) return; // made at the right size when first drawn
    const QSize s = size().expandedTo(QSize(1, 1));
    if (image.size() == s) return;
    // What was drawn is kept; only the new parts get the ground.
    QImage nouvelle(s, QImage::Format_RGB32);
    // Growing 100×50 to 120×40 copies 100 pixels of each of the 40 rows and fills 20 with the
    // ground. Resizing to 80×60 copies 80 pixels of rows 0 to 49 and fills rows 50 to 59 with the
    // ground.
    const int l = std::min(s.width(), image.width()), h = std::min(s.height(), image.height());
    const QRgb f = rgb(fond);
    for (int j = 0; j < s.height(); ++j) {
        auto* d = reinterpret_cast<QRgb*>(nouvelle.scanLine(j));
        int i = 0;
        if (j < h) {
            std::memcpy(d, image.constScanLine(j), static_cast<size_t>(l) * sizeof(QRgb));
            i = l;
        }
        std::fill(d + i, d + s.width(), f);
    }
    image = std::move(nouvelle);
}

PeintreToile::PeintreToile(Toile* t) {
    // Inside a peindre callback the widget's painter is borrowed, its state saved here and
    // restored by the destructor. Otherwise a painter of its own opens on the image and ends when
    // propre is destroyed.
    if (t->peintre) {
        p = t->peintre;
        p->save();
    } else {
        propre.emplace(&t->dessinable());
        p = &*propre;
    }
}
PeintreToile::~PeintreToile() {
    // Only a borrowed painter is restored; an owned one ends with propre.
    if (!propre) p->restore();
}

void Toile::paintEvent(QPaintEvent* e) {
    QPainter p(this);
    // With a callback the region is redrawn from nothing at each paint: clipped, cleared to the
    // ground, then drawn through peintre. peintre is reset afterwards, so calls made outside a
    // paint go to the image.
    if (peindre) {
        p.setClipRect(e->rect());
        p.fillRect(e->rect(), rgb(fond));
        peintre = &p;
        peindre();
        peintre = nullptr;
        return;
    }
    // Otherwise the stored image is copied for the region, or the ground is shown if nothing was
    // ever drawn.
    if (image.isNull())
        p.fillRect(e->rect(), rgb(fond));
    else
        p.drawImage(e->rect(), image, e->rect());
}

void Toile::resizeEvent(QResizeEvent*) {
    ajusterimage();
}

int boutonsouris(Qt::MouseButtons b) {
    // Left 1, right 2, middle 4; left and middle held gives 5.
    return (b & Qt::LeftButton ? 1 : 0) | (b & Qt::RightButton ? 2 : 0) |
           (b & Qt::MiddleButton ? 4 : 0);
}

int etatmaj(Qt::KeyboardModifiers m) {
    // Shift 1, Ctrl 2, Alt 4.
    return (m & Qt::ShiftModifier ? 1 : 0) | (m & Qt::ControlModifier ? 2 : 0) |
           (m & Qt::AltModifier ? 4 : 0);
}

void Toile::mousePressEvent(QMouseEvent* e) {
    // Needs both the pointer and the function it points to. Positions are pixels times twips per
    // pixel: pixel 10 at 15 twips per pixel gives 150.
    if (sourisbas && *sourisbas)
        (*sourisbas)(boutonsouris(e->button()), etatmaj(e->modifiers()), e->position().x() * twips,
                     e->position().y() * twips);
}

void Toile::mouseMoveEvent(QMouseEvent* e) {
    // A move reports every button held, where press and release report only the button that
    // changed.
    if (sourisdeplacee && *sourisdeplacee)
        (*sourisdeplacee)(boutonsouris(e->buttons()), etatmaj(e->modifiers()),
                          e->position().x() * twips, e->position().y() * twips);
}

void Toile::mouseReleaseEvent(QMouseEvent* e) {
    if (sourishaut && *sourishaut)
        (*sourishaut)(boutonsouris(e->button()), etatmaj(e->modifiers()), e->position().x() * twips,
                      e->position().y() * twips);
    // A click counts only when the button is released inside the widget.
    if (clic && *clic && rect().contains(e->position().toPoint())) (*clic)();
}

// ---------------------------------------------------------------- Surface

Surface::Surface(Toile* t) : toile(t) {}
Surface::~Surface() = default;

static EtatDessin& etatde(const Toile* t) {
    // The const_cast lets const methods reach the settings, which live on the Toile and are shared
    // by each Surface drawing on it.
    return const_cast<Toile*>(t)->dessin;
}

namespace {
QFont policesurface(const Police& p, double twips) {
    // 20 twips per point: size 12 at 15 twips per pixel gives 240 / 15 = 16 pixels.
    return qpolice(p, p.taille * 20.0 / twips);
}

int px(double twips, double t) {
    return static_cast<int>(std::lround(twips / t));
}

struct Peintre : PeintreToile {
    Peintre(Toile* t, const EtatDessin& e) : PeintreToile(t) {
        (*this)->setRenderHint(QPainter::Antialiasing, false);
        // Inverse mode XORs each drawn pixel with the one beneath.
        if (e.inverse) (*this)->setCompositionMode(QPainter::RasterOp_SourceXorDestination);
    }
};

QColor couleurtrait(const EtatDessin& e, Couleur c) {
    // In inverse mode the pen is white, so the XOR flips every colour bit of the pixels it covers,
    // whatever colour was asked for.
    return e.inverse ? QColor(Qt::white) : qcouleur(c);
}
} // namespace

void Surface::couleurfond(Couleur c) {
    toile->fond = c;
    // Changing the ground clears the surface to it.
    effacer();
}
Couleur Surface::couleurfond() const {
    return toile->fond;
}
void Surface::encre(Couleur c) {
    etatde(toile).encre = c;
}
Couleur Surface::encre() const {
    return etatde(toile).encre;
}
void Surface::remplissage(Couleur c, bool plein) {
    etatde(toile).remplissage = c;
    etatde(toile).plein = plein;
}
void Surface::epaisseur(int p) {
    // At least 1 pixel.
    etatde(toile).epaisseur = std::max(1, p);
}
void Surface::police(const Police& p) {
    etatde(toile).police = p;
}
const Police& Surface::police() const {
    return etatde(toile).police;
}
void Surface::textetransparent(bool oui) {
    etatde(toile).transparent = oui;
}
void Surface::modeinverse(bool oui) {
    etatde(toile).inverse = oui;
}
double Surface::twips() const {
    return toile->twips;
}
int Surface::largeurpixels() const {
    // The image's size when it exists, else the widget's, at least 1.
    return toile->image.isNull() ? std::max(1, toile->width()) : toile->image.width();
}
int Surface::hauteurpixels() const {
    return toile->image.isNull() ? std::max(1, toile->height()) : toile->image.height();
}

Couleur Surface::pixel(int x, int y) const {
    return depuisrgb(toile->lire(x, y));
}

void Surface::ligne(double x1, double y1, double x2, double y2, Couleur c) {
    const auto& e = etatde(toile);
    const double t = toile->twips;
    QPoint a(px(x1, t), px(y1, t)), b(px(x2, t), px(y2, t));
    {
        Peintre p(toile, e);
        QPen stylo(couleurtrait(e, c));
        stylo.setWidth(e.epaisseur);
        stylo.setCapStyle(Qt::FlatCap);
        p->setPen(stylo);
        if (e.epaisseur == 1) stylo.setCosmetic(true);
        p->drawLine(a, b);
    }
    // The marked area is the line's bounding box widened by the pen width on every side.
    toile->marquer(
        QRect(a, b).normalized().adjusted(-e.epaisseur, -e.epaisseur, e.epaisseur, e.epaisseur));
    // The pen position moves to the line's second end.
    x = x2;
    y = y2;
}

void Surface::boite(double x1, double y1, double x2, double y2, Couleur c) {
    const auto& e = etatde(toile);
    const double t = toile->twips;
    QRect r = QRect(QPoint(px(x1, t), px(y1, t)), QPoint(px(x2, t), px(y2, t))).normalized();
    {
        Peintre p(toile, e);
        QPen stylo(couleurtrait(e, c));
        stylo.setWidth(e.epaisseur);
        p->setPen(stylo);
        p->setBrush(Qt::NoBrush);
        // QRect counts both corners inside, and drawRect of a rectangle covers one pixel more each
        // way, so shrinking by one keeps the outline within r.
        p->drawRect(r.adjusted(0, 0, -1, -1));
    }
    toile->marquer(r.adjusted(-2, -2, 2, 2));
    x = x2;
    y = y2;
}

void Surface::boitepleine(double x1, double y1, double x2, double y2, Couleur c) {
    // The callback gets the twip coordinates before clipping, even when the box falls wholly
    // outside the surface.
    if (onremplit) onremplit(x1, y1, x2, y2);
    const auto& e = etatde(toile);
    const double t = toile->twips;
    QRect r = QRect(QPoint(px(x1, t), px(y1, t)), QPoint(px(x2, t), px(y2, t))).normalized() &
              QRect(0, 0, largeurpixels(), hauteurpixels());
    // A box wholly outside draws nothing and leaves the pen position as it was.
    if (r.isEmpty()) return;
    if (toile->peintre) {
        Peintre p(toile, e);
        p->fillRect(r, e.inverse ? QColor(Qt::white) : QColor(rgb(c)));
        x = x2;
        y = y2;
        return;
    }
    // Makes sure the image exists before its lines are written.
    toile->dessinable();
    // Filled boxes are the commonest drawing (grids, cells, erasing): fill the
    // pixels directly rather than through a painter.
    const QRgb v = rgb(c);
    for (int j = r.top(); j <= r.bottom(); ++j) {
        auto* ligne = reinterpret_cast<QRgb*>(toile->image.scanLine(j));
        for (int i = r.left(); i <= r.right(); ++i)
            ligne[i] = e.inverse ? ligne[i] ^ 0x00FFFFFF : v;
    }
    toile->marquer(r);
    x = x2;
    y = y2;
}

void Surface::cercle(double cx, double cy, double rayon, Couleur c) {
    const auto& e = etatde(toile);
    const double t = toile->twips;
    QPointF centre(cx / t, cy / t);
    double r = rayon / t;
    {
        Peintre p(toile, e);
        // Smooth edges only outside inverse mode; in inverse mode each pixel is XORed whole.
        p->setRenderHint(QPainter::Antialiasing, !e.inverse);
        QPen stylo(couleurtrait(e, c));
        stylo.setWidthF(e.epaisseur);
        p->setPen(stylo);
        // The fill colour and whether to fill come from remplissage.
        p->setBrush(e.plein ? QBrush(couleurtrait(e, e.remplissage)) : QBrush(Qt::NoBrush));
        p->drawEllipse(centre, r, r);
    }
    // Marks the enclosing square, 3 pixels wider each way for the pen.
    toile->marquer(QRectF(centre.x() - r, centre.y() - r, 2 * r, 2 * r)
                       .toAlignedRect()
                       .adjusted(-3, -3, 3, 3));
    x = cx;
    y = cy;
}

void Surface::arc(double cx, double cy, double rayon, Couleur c, double debut, double fin) {
    const auto& e = etatde(toile);
    const double t = toile->twips;
    QPointF centre(cx / t, cy / t);
    double r = rayon / t;
    // Angles are in radians. Their sign is dropped and each is reduced below 2π, and the sweep
    // runs from a to b, always positive. Start 3π/2 and end π/2 give −π, which becomes π; equal
    // ends give a full circle.
    double a = std::fmod(std::fabs(debut), 2 * M_PI), b = std::fmod(std::fabs(fin), 2 * M_PI);
    double balayage = b - a;
    if (balayage <= 0) balayage += 2 * M_PI;
    QRectF boitecercle(centre.x() - r, centre.y() - r, 2 * r, 2 * r);
    {
        Peintre p(toile, e);
        p->setRenderHint(QPainter::Antialiasing, !e.inverse);
        QPen stylo(couleurtrait(e, c));
        stylo.setWidthF(e.epaisseur);
        p->setPen(stylo);
        // Qt counts angles in sixteenths of a degree: π/2 gives 1440.
        int a16 = static_cast<int>(std::lround(a * 180 / M_PI * 16));
        int b16 = static_cast<int>(std::lround(balayage * 180 / M_PI * 16));
        // A negative angle draws the radius to that end too, as a pie.
        if (debut < 0 || fin < 0) {
            p->setBrush(e.plein ? QBrush(couleurtrait(e, e.remplissage)) : QBrush(Qt::NoBrush));
            p->drawPie(boitecercle, a16, b16);
        } else {
            p->drawArc(boitecercle, a16, b16);
        }
    }
    // Unlike cercle, the pen position stays where it was.
    toile->marquer(boitecercle.toAlignedRect().adjusted(-3, -3, 3, 3));
}

void Surface::point(double x1, double y1, Couleur c) {
    const auto& e = etatde(toile);
    int a = px(x1, toile->twips), b = px(y1, toile->twips);
    // A point outside the surface draws nothing and leaves the pen where it was.
    if (!QRect(0, 0, largeurpixels(), hauteurpixels()).contains(a, b)) return;
    if (toile->peintre) {
        Peintre p(toile, e);
        p->setPen(couleurtrait(e, c));
        p->drawPoint(a, b);
        x = x1;
        y = y1;
        return;
    }
    toile->dessinable();
    // In inverse mode the pixel's current colour is flipped; the alpha is then forced opaque.
    QRgb v = e.inverse ? toile->image.pixel(a, b) ^ 0x00FFFFFF : rgb(c);
    toile->image.setPixel(a, b, v | 0xFF000000);
    toile->marquer(QRect(a, b, 1, 1));
    x = x1;
    y = y1;
}

void Surface::imprimer(const std::string& texte, bool finligne) {
    // The callback gets the text with the pen position and its twip size before it is drawn.
    if (onimprime) onimprime(texte, x, y, largeurtexte(texte), hauteurtexte(texte));
    imprimerq(qtexte(texte), finligne);
}

void Surface::imprimerutf8(const std::string& texte) {
    // The bytes are taken as UTF-8 without conversion, onimprime is not called, and the pen always
    // stays on the line.
    imprimerq(QString::fromUtf8(texte.data(), static_cast<qsizetype>(texte.size())), false);
}

void Surface::imprimerq(const QString& q, bool finligne) {
    const auto& e = etatde(toile);
    const double t = toile->twips;
    QFont f = policesurface(e.police, t);
    QFontMetricsF m(f);
    double largeur = m.horizontalAdvance(q);
    QPointF haut(x / t, y / t);
    QRectF boite(haut, QSizeF(largeur, m.height()));
    {
        Peintre p(toile, e);
        p->setRenderHint(QPainter::TextAntialiasing, true);
        // Unless text is transparent or inverse mode is on, the ground is painted behind the text
        // first.
        if (!e.transparent && !e.inverse) p->fillRect(boite, qcouleur(toile->fond));
        p->setFont(f);
        p->setPen(couleurtrait(e, e.encre));
        // Drawn on the baseline, one ascent below y, so y is the top of the line.
        p->drawText(QPointF(haut.x(), haut.y() + m.ascent()), q);
    }
    toile->marquer(boite.toAlignedRect().adjusted(-2, -1, 2, 1));
    // A line end sends x back to 0 and y down one line height, so a 16-pixel line at 15 twips per
    // pixel adds 240. Otherwise x moves past the text.
    if (finligne) {
        x = 0;
        y += m.height() * t;
    } else {
        x += largeur * t;
    }
}

double Surface::largeurtexteutf8(const std::string& texte) const {
    return QFontMetricsF(policesurface(etatde(toile).police, toile->twips))
               .horizontalAdvance(QString::fromUtf8(texte.data(), static_cast<qsizetype>(texte.size()))) *
           toile->twips;
}

double Surface::largeurtexte(const std::string& texte) const {
    return QFontMetricsF(policesurface(etatde(toile).police, toile->twips))
               .horizontalAdvance(qtexte(texte)) *
           toile->twips;
}

// The height is the font's line height, whatever the text.
double Surface::hauteurtexte(const std::string&) const {
    return QFontMetricsF(policesurface(etatde(toile).police, toile->twips)).height() * toile->twips;
}

void Surface::effacer() {
    // The pen goes back to the origin in both cases.
    x = 0;
    y = 0;
    if (toile->peintre) {
        // During a paint only the widget is filled, and the callback stays set.
        toile->peintre->fillRect(toile->rect(), rgb(toile->fond));
        return;
    }
    // A surface drawn at each paint is cleared for good.
    toile->peindre = nullptr;
    // A surface never drawn stays without an image: it shows its ground.
    if (!toile->image.isNull()) toile->image.fill(rgb(toile->fond));
    toile->update();
}

bool Surface::dessinerimage(const std::string& chemin, double x1, double y1, double largeur,
                            double hauteur) {
    // The picture is scaled into the target rectangle. SVG is chosen by the file's extension, and
    // false comes back when the file cannot be read. It uses PeintreToile directly, so inverse
    // mode does not apply.
    const double t = toile->twips;
    QRectF cible(x1 / t, y1 / t, largeur / t, hauteur / t);
    QString fichier = qtexte(chemin);
    if (fichier.endsWith(".svg", Qt::CaseInsensitive)) {
        QSvgRenderer svg(fichier);
        if (!svg.isValid()) return false;
        PeintreToile p(toile);
        p->setRenderHint(QPainter::Antialiasing, true);
        svg.render(&*p, cible);
    } else {
        QImage i;
        if (!i.load(fichier)) return false;
        PeintreToile p(toile);
        p->setRenderHint(QPainter::SmoothPixmapTransform, true);
        p->drawImage(cible, i);
    }
    toile->marquer(cible.toAlignedRect().adjusted(-1, -1, 1, 1));
    return true;
}

void Surface::copierbloc(int xd, int yd, int largeur, int hauteur, const Surface& source, int xs,
                         int ys, Raster operation) {
    // Copies are made only between images: nothing happens while the destination paints through a
    // callback or when the source is drawn by one.
    if (toile->peintre || source.toile->peindre) return; // raster copies need images
    const QImage& s = source.toile->dessinable();
    QImage& d = toile->dessinable();
    // Clip against both images, moving the two corners together.
    if (xs < 0) {
        xd -= xs;
        largeur += xs;
        xs = 0;
    }
    if (ys < 0) {
        yd -= ys;
        hauteur += ys;
        ys = 0;
    }
    if (xd < 0) {
        xs -= xd;
        largeur += xd;
        xd = 0;
    }
    if (yd < 0) {
        ys -= yd;
        hauteur += yd;
        yd = 0;
    }
    // The width is then cut to what both images hold from their start points.
    largeur = std::min({largeur, s.width() - xs, d.width() - xd});
    hauteur = std::min({hauteur, s.height() - ys, d.height() - yd});
    if (largeur <= 0 || hauteur <= 0) return;
    // A copy within one surface (scrolling) reads from a copy of the source block.
    QImage bloc = s.copy(xs, ys, largeur, hauteur);
    for (int j = 0; j < hauteur; ++j) {
        const auto* a = reinterpret_cast<const QRgb*>(bloc.constScanLine(j));
        auto* b = reinterpret_cast<QRgb*>(d.scanLine(yd + j)) + xd;
        for (int i = 0; i < largeur; ++i) {
            switch (operation) {
            case Raster::copie:
                // Each result is forced opaque.
                b[i] = a[i] | 0xFF000000;
                break;
            case Raster::et:
                b[i] = (b[i] & a[i]) | 0xFF000000;
                break;
            case Raster::ou_exclusif:
                b[i] = (b[i] ^ a[i]) | 0xFF000000;
                break;
            }
        }
    }
    toile->marquer(QRect(xd, yd, largeur, hauteur));
}
