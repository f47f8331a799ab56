// The activity pictures of the shipped library, drawn the way the activities
// draw them: the cube through its mask gives exact pixels and fits the grid of
// the cube stacks; the protractor leaves room for the graduation drawn on it.
#include "../../tools/contenu/contenu.h"

#include "core/etat.h"
#include "platform/controles.h"
#include "platform/image.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {
const fs::path donnees = QUADRIVEL_DATA;
const fs::path sources = fs::path(QUADRIVEL_DATA).parent_path() / "content";

Couleur couleurhex(const std::string& h) {
    const unsigned long v = std::stoul(h.substr(1), nullptr, 16);
    return static_cast<Couleur>(((v >> 16) & 0xFF) | (v & 0xFF00) | ((v & 0xFF) << 16));
}

Image charger(int n) {
    Image i;
    EXPECT_TRUE(i.charger((donnees / "images" / (std::to_string(n) + ".svg")).string())) << n;
    return i;
}

// Sprite size of the cube at scale 1, in design units (48 pixels).
constexpr double cote = 720;
constexpr int pixels = 48;

// A window at scale 1 with a background of 640 x 300 pixels, striped in two
// colours so that a pixel left untouched is told from one drawn over, and the
// cube and its mask each in a picture box of their own.
struct Cubes : ::testing::Test {
    Fenetre fenetre{nullptr, 9600, 4500, 1};
    Dessin fond{fenetre}, cube{fenetre}, masque{fenetre};
    contenu::Figure source;
    std::map<char, Couleur> palette;

    void SetUp() override {
        initialiseretat();
        const contenu::Contenu c = contenu::lirecontenu(sources);
        ASSERT_TRUE(c.figures.count(1007));
        source = c.figures.at(1007);
        for (const auto& [car, hex] : source.palette)
            palette[car] = couleurhex(hex);
        fond.placer(0, 0, 9600, 4500);
        peindrefond();
        ASSERT_EQ(fond.largeurpixels(), 640);
        for (Dessin* d : {&cube, &masque}) {
            d->placer(0, 0, cote, cote);
            // A ground that the picture must paint over entirely.
            d->couleurfond(0x7F7F7F);
        }
        cube.dessinerimage(charger(1007), 0, 0, cote, cote);
        masque.dessinerimage(charger(1008), 0, 0, cote, cote);
        ASSERT_EQ(cube.largeurpixels(), pixels);
    }

    void peindrefond() {
        fond.couleurfond(0x3080C0);
        for (int k = 0; k < 9600; k += 90)
            fond.boitepleine(k, 0, k + 44, 4500, 0x50E070);
    }

    // The cube at pixel (x, y) of the background, as the volumes activity
    // draws it: the mask by AND, then the cube by XOR.
    void poser(int x, int y) {
        fond.copierbloc(x, y, pixels, pixels, masque, 0, 0, Raster::et);
        fond.copierbloc(x, y, pixels, pixels, cube, 0, 0, Raster::ou_exclusif);
    }

    // What the background must hold after cubes at these pixels, laid from
    // the source's pixels over the background as it was.
    std::vector<std::vector<Couleur>> attendu(const std::vector<std::pair<int, int>>& cubes) {
        std::vector<std::vector<Couleur>> r(300, std::vector<Couleur>(640));
        for (int y = 0; y < 300; ++y)
            for (int x = 0; x < 640; ++x)
                r[static_cast<size_t>(y)][static_cast<size_t>(x)] = fond.pixel(x, y);
        for (const auto& [cx, cy] : cubes)
            for (size_t py = 0; py < source.trame.size(); ++py)
                for (size_t px = 0; px < source.trame[py].size(); ++px) {
                    const char ch = source.trame[py][px];
                    if (ch != '.')
                        r[static_cast<size_t>(cy) + py][static_cast<size_t>(cx) + px] =
                            palette.at(ch);
                }
        return r;
    }

    void comparer(const std::vector<std::vector<Couleur>>& r) {
        int fautes = 0;
        for (int y = 0; y < 300 && fautes < 10; ++y)
            for (int x = 0; x < 640 && fautes < 10; ++x)
                if (fond.pixel(x, y) != r[static_cast<size_t>(y)][static_cast<size_t>(x)]) {
                    ++fautes;
                    ADD_FAILURE() << "pixel (" << x << ", " << y << ") " << std::hex
                                  << fond.pixel(x, y) << " au lieu de "
                                  << r[static_cast<size_t>(y)][static_cast<size_t>(x)];
                }
    }
};
} // namespace

TEST_F(Cubes, TheCubeAndItsMaskArePixelPicturesOfTheSpriteSize) {
    ASSERT_EQ(source.trame.size(), static_cast<size_t>(pixels));
    for (const std::string& r : source.trame)
        EXPECT_EQ(r.size(), static_cast<size_t>(pixels));
    // Every pixel of both pictures is exactly black, white or a colour of the cube.
    for (int y = 0; y < pixels; ++y)
        for (int x = 0; x < pixels; ++x) {
            const char ch = source.trame[static_cast<size_t>(y)][static_cast<size_t>(x)];
            EXPECT_EQ(masque.pixel(x, y), ch == '.' ? blanc : noir) << x << ", " << y;
            EXPECT_EQ(cube.pixel(x, y), ch == '.' ? noir : palette.at(ch)) << x << ", " << y;
        }
}

TEST_F(Cubes, OneCubeCoversItsPixelsAndLeavesTheBackgroundAroundIt) {
    for (const auto& [x, y] : std::vector<std::pair<int, int>>{{100, 100}, {101, 37}, {0, 0}}) {
        SCOPED_TRACE(std::to_string(x) + ", " + std::to_string(y));
        const auto r = attendu({{x, y}});
        poser(x, y);
        comparer(r);
        peindrefond();
    }
}

TEST_F(Cubes, AStackFitsTheGridOfColumnsLayersAndRowsWithoutGaps) {
    // Cells as the volumes activity visits them: layers from the bottom, rows
    // from the back, columns from the left; a cube at pixel
    // (410 - 14 r + 32 (c + 1), 170 + 11 r - 36 h).
    struct Cellule {
        int c, r, h;
    };
    const std::vector<Cellule> pile = {
        {0, 0, 0}, {1, 0, 0}, {2, 0, 0}, {0, 1, 0}, {1, 1, 0}, {2, 1, 0}, {0, 2, 0},
        {1, 2, 0}, {2, 2, 0}, {0, 0, 1}, {1, 0, 1}, {0, 1, 1}, {1, 1, 1}, {0, 0, 2},
    };
    std::vector<std::pair<int, int>> places;
    for (const Cellule& k : pile)
        places.push_back({410 - 14 * k.r + 32 * (k.c + 1) - 200, 170 + 11 * k.r - 36 * k.h});
    const auto r = attendu(places);
    for (const auto& [x, y] : places)
        poser(x, y);
    comparer(r);
    // The cubes touch: along every row and every column of the screen the
    // stack's pixels form one run, with no background showing between cubes.
    const Couleur a = 0x3080C0, b = 0x50E070;
    auto pile_ = [&](int x, int y) {
        const Couleur p = fond.pixel(x, y);
        return p != a && p != b;
    };
    for (int y = 0; y < 300; ++y) {
        int runs = 0;
        for (int x = 0; x < 640; ++x)
            runs += pile_(x, y) && (x == 0 || !pile_(x - 1, y));
        EXPECT_LE(runs, 1) << "rangée " << y;
    }
    for (int x = 0; x < 640; ++x) {
        int runs = 0;
        for (int y = 0; y < 300; ++y)
            runs += pile_(x, y) && (y == 0 || !pile_(x, y - 1));
        EXPECT_LE(runs, 1) << "colonne " << x;
    }
}

TEST(ImagesActivites, EachHasTheSizeItsActivityDrawsItAt) {
    struct Cas {
        int numero;
        double largeur, hauteur; // design units; 0: stretched by the activity
    };
    const std::vector<Cas> cas = {
        {1001, 4110, 2055}, {1002, 0, 0},     {1003, 500, 500}, {1004, 0, 0},
        {1005, 330, 330},   {1006, 330, 330}, {1007, 720, 720}, {1008, 720, 720},
    };
    for (const Cas& k : cas) {
        const Image i = charger(k.numero);
        ASSERT_FALSE(i.vide()) << k.numero;
        if (k.largeur > 0) {
            EXPECT_EQ(i.largeur(), k.largeur) << k.numero;
            EXPECT_EQ(i.hauteur(), k.hauteur) << k.numero;
        }
    }
}

TEST(ImagesActivites, TheProtractorIsWhiteWhereTheGraduationIsDrawnOnIt) {
    initialiseretat();
    Fenetre f{nullptr, 4110, 2055, 1};
    Dessin d{f};
    d.placer(0, 0, 4110, 2055);
    d.couleurfond(0x00C0C0);
    d.dessinerimage(charger(1001), 0, 0, 4110, 2055);
    // Centre C at pixel (137, 137); radius 137 pixels, the white part 125.
    struct Sonde {
        int x, y;
        const char* quoi;
        bool blanche, fond;
    };
    const std::vector<Sonde> sondes = {
        {137, 30, "sous le nombre 90", true, false},
        {40, 120, "près du 180", true, false},
        {137, 132, "près du centre", true, false},
        {137, 4, "dans la bande du bord", false, false},
        {3, 3, "coin", false, true},
        {272, 5, "autre coin", false, true},
    };
    for (const Sonde& s : sondes) {
        const Couleur p = d.pixel(s.x, s.y);
        EXPECT_EQ(p == blanc, s.blanche) << s.quoi << " " << std::hex << p;
        EXPECT_EQ(p == 0x00C0C0u, s.fond) << s.quoi << " " << std::hex << p;
    }
}

TEST(ImagesActivites, TheTwoFramesOfTheBallDiffer) {
    initialiseretat();
    Fenetre f{nullptr, 660, 330, 1};
    Dessin un{f}, deux{f};
    un.placer(0, 0, 330, 330);
    deux.placer(330, 0, 330, 330);
    un.dessinerimage(charger(1005), 0, 0, 330, 330);
    deux.dessinerimage(charger(1006), 0, 0, 330, 330);
    int differents = 0;
    for (int y = 0; y < 22; ++y)
        for (int x = 0; x < 22; ++x)
            differents += un.pixel(x, y) != deux.pixel(x, y);
    EXPECT_GT(differents, 22 * 22 / 10);
}
