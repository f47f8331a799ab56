#include "platform/controles.h"
#include "platform/principale.h"

#include <QApplication>
#include <QImage>
#include <QFontMetricsF>
#include <QPushButton>
#include <QStyle>
#include <QWidget>

#include <gtest/gtest.h>

namespace {
// A window at scale 1 with three picture boxes of 20 x 10 pixels.
struct Surfaces : ::testing::Test {
    Fenetre fenetre{nullptr, 3000, 1500, 1};
    Dessin fond{fenetre}, masque{fenetre}, sprite{fenetre};
    void SetUp() override {
        for (Dessin* d : {&fond, &masque, &sprite})
            d->placer(0, 0, 300, 150);
    }
};
} // namespace

TEST_F(Surfaces, ASpriteDrawnWithItsMaskByAndThenXorKeepsTheBackgroundAroundIt) {
    ASSERT_EQ(fond.largeurpixels(), 20);
    ASSERT_EQ(fond.hauteurpixels(), 10);
    // Background: a pattern of two colours.
    fond.couleurfond(0x336699);
    fond.boitepleine(150, 0, 300, 150, 0x00C000);
    // Mask: white everywhere but black where the sprite stands (pixels 4..8).
    masque.couleurfond(blanc);
    masque.boitepleine(60, 30, 120, 90, noir);
    // Sprite: black everywhere but its colour where it stands.
    sprite.couleurfond(noir);
    sprite.boitepleine(60, 30, 120, 90, 0x1020F0);
    fond.copierbloc(0, 0, 20, 10, masque, 0, 0, Raster::et);
    fond.copierbloc(0, 0, 20, 10, sprite, 0, 0, Raster::ou_exclusif);
    EXPECT_EQ(fond.pixel(5, 3), 0x1020F0u);
    EXPECT_EQ(fond.pixel(0, 0), 0x336699u);
    EXPECT_EQ(fond.pixel(15, 8), 0x00C000u);
    EXPECT_EQ(fond.pixel(8, 3), 0x1020F0u); // both corners belong to a box
    EXPECT_EQ(fond.pixel(9, 3), 0x336699u);
    // XOR twice gives the picture back: the way a moving sprite is erased.
    fond.copierbloc(0, 0, 20, 10, sprite, 0, 0, Raster::ou_exclusif);
    EXPECT_EQ(fond.pixel(5, 3), 0x000000u);
}

TEST_F(Surfaces, RasterOperationsAreBitwiseAndClipped) {
    fond.couleurfond(0xF0F0F0);
    sprite.couleurfond(0x0FF00F);
    fond.copierbloc(18, 8, 10, 10, sprite, 0, 0, Raster::et); // only 2 x 2 pixels fit
    EXPECT_EQ(fond.pixel(19, 9), 0xF0F0F0u & 0x0FF00Fu);
    EXPECT_EQ(fond.pixel(17, 9), 0xF0F0F0u);
    fond.copierbloc(-5, 0, 7, 1, sprite, 0, 0, Raster::ou_exclusif);
    EXPECT_EQ(fond.pixel(1, 0), 0xF0F0F0u ^ 0x0FF00Fu);
    EXPECT_EQ(fond.pixel(2, 0), 0xF0F0F0u);
    // Scrolling within one surface reads the block before writing it.
    fond.couleurfond(noir);
    fond.point(0, 0, blanc);
    fond.copierbloc(1, 0, 19, 1, fond, 0, 0, Raster::copie);
    EXPECT_EQ(fond.pixel(1, 0), 0xFFFFFFu);
    EXPECT_EQ(fond.pixel(2, 0), 0x000000u);
}

TEST_F(Surfaces, DrawingPersistsAndTheInvertingModeInverts) {
    fond.couleurfond(0x102030);
    fond.boitepleine(0, 0, 75, 75, 0x405060);
    fond.modeinverse(true);
    fond.boitepleine(0, 0, 150, 150, noir);
    EXPECT_EQ(fond.pixel(2, 2), 0x405060u ^ 0xFFFFFFu);
    EXPECT_EQ(fond.pixel(7, 7), 0x102030u ^ 0xFFFFFFu);
    fond.boitepleine(0, 0, 150, 150, noir);
    EXPECT_EQ(fond.pixel(2, 2), 0x405060u);
    fond.modeinverse(false);
    fond.effacer();
    EXPECT_EQ(fond.pixel(2, 2), 0x102030u);
}

TEST_F(Surfaces, ThePenMovesAfterPrintedText) {
    fond.couleurfond(blanc);
    fond.police(Police{"Arial", 12, true, false});
    fond.encre(noir);
    fond.x = 30;
    fond.y = 15;
    const double l = fond.largeurtexte("Quadrivel");
    EXPECT_GT(l, 900);
    fond.imprimer("Quadrivel");
    EXPECT_DOUBLE_EQ(fond.x, 30 + l);
    EXPECT_DOUBLE_EQ(fond.y, 15);
    fond.imprimer("", true);
    EXPECT_EQ(fond.x, 0);
    EXPECT_DOUBLE_EQ(fond.y, 15 + fond.hauteurtexte("Q"));
    bool encre = false;
    for (int x = 2; x < 20; ++x)
        for (int y = 1; y < 10; ++y)
            encre |= fond.pixel(x, y) != 0xFFFFFFu;
    EXPECT_TRUE(encre);
}

TEST(Controles, PlacedInDesignUnitsTimesTheScale) {
    Fenetre f(nullptr, 9600, 6645, 2);
    EXPECT_EQ(f.largeurpixels(), 1280);
    Bouton b(f, "&OK");
    b.placer(4680, 3720, 855, 435);
    EXPECT_EQ(b.gauche(), 4680);
    EXPECT_EQ(b.texte(), "&OK");
}

// A box drawn at each paint: what shows is what its drawing gives, straight on
// the window, and clearing it leaves its ground. grab() paints the widget as the
// window would.
TEST_F(Surfaces, ABoxDrawnAtEachPaintShowsItsDrawingAndIsClearedForGood) {
    int peintures = 0;
    fond.peinture([&] {
        ++peintures;
        fond.couleurfond(0x336699);
        fond.boitepleine(150, 0, 300, 150, 0x00C000);
        fond.ligne(0, 75, 135, 75, 0x0000FF);
    });
    QImage vue = fond.interieur()->grab().toImage();
    EXPECT_GE(peintures, 1);
    EXPECT_EQ(vue.pixel(2, 1), qRgb(0x99, 0x66, 0x33));
    EXPECT_EQ(vue.pixel(15, 8), qRgb(0x00, 0xC0, 0x00));
    EXPECT_EQ(vue.pixel(3, 5), qRgb(0xFF, 0x00, 0x00));
    // Drawing during a paint asks for no other paint: one grab, one paint.
    const int avant = peintures;
    fond.interieur()->grab();
    EXPECT_EQ(peintures, avant + 1);
    // Cleared outside a paint, the drawing is gone for good.
    fond.effacer();
    vue = fond.interieur()->grab().toImage();
    EXPECT_EQ(vue.pixel(15, 8), qRgb(0x99, 0x66, 0x33));
    EXPECT_EQ(peintures, avant + 1);
    // And the box draws into an image of its own again.
    fond.boitepleine(0, 0, 30, 30, 0x0000FF);
    EXPECT_EQ(fond.pixel(1, 1), 0x0000FFu);
}

// Scroll bars keep their width of a 1024 x 768 screen and grow with larger
// screens, as the text does.
TEST(Principale, ScrollBarsGrowWithTheScale) {
    FenetrePrincipale f;
    f.echellemenus(1.6);
    const int base = QApplication::style()->pixelMetric(QStyle::PM_ScrollBarExtent);
    ASSERT_GT(base, 4);
    f.echellemenus(3.2);
    EXPECT_NEAR(QApplication::style()->pixelMetric(QStyle::PM_ScrollBarExtent), 2 * base, 1);
    f.echellemenus(1.0);
    EXPECT_EQ(QApplication::style()->pixelMetric(QStyle::PM_ScrollBarExtent), base);
}

// A button's text keeps a margin at both ends: too long for its button, it is
// drawn smaller (never cut); a short one keeps its size.
TEST(Controles, AButtonTextTooLongIsDrawnSmallerNotCut) {
    Fenetre f(nullptr, 9600, 6645, 3);
    struct Cas {
        const char* texte;
        bool reduit;
    } cas[] = {{"Choisir un autre &nom", true}, {"&OK", false}};
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.texte);
        Bouton b(f, c.texte);
        b.placer(100, 100, 1700, 375);
        b.police(Police{"Arial", 9.75, true, false});
        auto* w = static_cast<QPushButton*>(b.widget());
        QString t = w->text();
        t.remove('&');
        const double largeur = QFontMetricsF(w->font()).horizontalAdvance(t);
        EXPECT_LE(largeur + 2 * std::max(4.0, w->height() * 0.3), w->width() + 1.0);
        const QFont voulue = w->font();
        b.texte(c.texte); // the same again: nothing grows or shrinks further
        EXPECT_EQ(w->font(), voulue);
        Bouton temoin(f, "x");
        temoin.police(Police{"Arial", 9.75, true, false});
        EXPECT_EQ(w->font().pointSizeF() < temoin.widget()->font().pointSizeF() ||
                      w->font().pixelSize() < temoin.widget()->font().pixelSize(),
                  c.reduit);
    }
}
