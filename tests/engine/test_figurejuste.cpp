// The search that tells whether a point figure's conditions pin its shape:
// the figures a pupil can reach, the shapes compared, and a figure the
// conditions let through.
#include "engine/figurejuste.h"

#include "core/etat.h"

#include <gtest/gtest.h>

#include <set>

namespace {
struct FigureJuste : ::testing::Test {
    void SetUp() override { initialiseretat(); }
};
} // namespace

TEST_F(FigureJuste, ThePupilMovesEveryPointOrOnlyTheOneTheModeChooses) {
    EXPECT_EQ(pointsmobiles(4, 0), (std::vector<int>{0, 1, 2, 3}));
    EXPECT_EQ(pointsmobiles(4, 1), (std::vector<int>{2}));
    EXPECT_EQ(pointsmobiles(4, 2), (std::vector<int>{3}));
    // With one movable point every position is tried, from the start and the solution.
    std::set<int> vues;
    parcourirfigures({12, 17, 57, 59}, {12, 17, 54, 59}, 1, 1000, 1, [&](const auto& f) {
        EXPECT_EQ(f[0], 12);
        EXPECT_EQ(f[3], 59);
        vues.insert(f[2]);
        return true;
    });
    EXPECT_EQ(vues.size(), 100u);
}

TEST_F(FigureJuste, ShapesAreComparedBySidesAndAnglesFromAnyCorner) {
    const std::vector<int> carre = {23, 26, 56, 53};
    struct Cas {
        std::vector<int> autre;
        int mode;
        bool meme;
    };
    const std::vector<Cas> cas = {
        {{67, 64, 34, 37}, 0, true},  // the same square read from C, the other way round
        {{11, 14, 44, 41}, 0, true},  // moved elsewhere
        {{5, 27, 45, 23}, 0, false},  // a square of another size
        {{23, 26, 66, 63}, 0, false}, // a rectangle
        {{23, 26, 56, 53}, 1, true},
        {{26, 23, 56, 53}, 1, true},  // segment AB and path CD: no angle between them
        {{23, 26, 56, 52}, 1, false}, // CD longer
    };
    for (const Cas& k : cas)
        EXPECT_EQ(memeforme(carre, k.autre, k.mode), k.meme) << k.autre[0] << " " << k.mode;
}

TEST_F(FigureJuste, ATeachersLooseConditionsLetAnotherShapeThrough) {
    // Lesson 27, item 3 as it was: two right angles do not make a square.
    const auto f = figureacceptee({22, 25, 65, 52}, {22, 25, 55, 52}, 0, {"BCD=90", "CDA=90"});
    ASSERT_TRUE(f.has_value());
    EXPECT_FALSE(memeforme(*f, {22, 25, 55, 52}, 0));
    Conditions c({"BCD=90", "CDA=90"}, 4);
    EXPECT_TRUE(c.tenues(*f));
    // Sides and diagonals read to a hundredth pin it.
    EXPECT_FALSE(figureacceptee({22, 25, 65, 52}, {22, 25, 55, 52}, 0,
                                {"DAB=90", "100AB=100BC", "100BC=100CD", "100CD=100DA",
                                 "100AC=100BD", "100AB=300"})
                     .has_value());
}
