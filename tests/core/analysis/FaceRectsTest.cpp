#include "analysis/FaceRects.h"

#include "FakeDetectors.h"
#include "analysis/PhotoAnalyzer.h"

#include <gtest/gtest.h>

namespace velmora::PhotoAnalyzer {
namespace {

Image grey(double w, double h) { return Image::constant({0.5f, 0.5f, 0.5f, 1}).cropped({0, 0, w, h}); }

TEST(TileGrid, CoversTheImageWithOverlappingTiles) {
    const TileGrid g = tileGrid(6000, 4000);
    EXPECT_EQ(g.columns, 4);
    EXPECT_EQ(g.rows, 3);
    EXPECT_DOUBLE_EQ(g.tileWidth, 1950);
    EXPECT_NEAR(g.tileHeight, 1733.333, 1e-3);
    EXPECT_NEAR(g.scale, 0.7876923, 1e-7);
    ASSERT_EQ(g.xs.size(), 4u);
    EXPECT_DOUBLE_EQ(g.xs[0], 0);
    EXPECT_DOUBLE_EQ(g.xs[1], 1275.75);
    EXPECT_DOUBLE_EQ(g.xs[2], 2775.75);
    EXPECT_DOUBLE_EQ(g.xs[3], 4050);  // limited by W − tw
    EXPECT_DOUBLE_EQ(g.ys[0], 0);
    EXPECT_NEAR(g.ys[1], 1134, 1e-9);
    EXPECT_NEAR(g.ys[2], 2266.667, 1e-3);

    const TileGrid tall = tileGrid(4000, 6000);
    EXPECT_EQ(tall.columns, 3);
    EXPECT_EQ(tall.rows, 4);
    const TileGrid square = tileGrid(1000, 1000);
    EXPECT_EQ(square.columns, 4);
    EXPECT_EQ(square.rows, 3);
}

TEST(TiledFaceRects, MapsTileBoxesAndKeepsEachFaceOnce) {
    test::FakeFaceDetector detector;
    // Every tile "finds" a face in its middle; neighbouring tiles overlap, so the same face seen
    // twice is dropped while faces of distant tiles stay.
    detector.tileRects = {{0.4, 0.4, 0.2, 0.2}};
    const auto rects = tiledFaceRects(grey(600, 400), detector);
    EXPECT_EQ(detector.rectangleCalls, 12);
    ASSERT_FALSE(rects.empty());
    const TileGrid g = tileGrid(600, 400);
    EXPECT_EQ(rects[0], (RectD{0.4 * g.tileWidth / 600, 0.4 * g.tileHeight / 400, 0.2 * g.tileWidth / 600,
                               0.2 * g.tileHeight / 400}));
    for (std::size_t i = 0; i < rects.size(); ++i)
        for (std::size_t j = 0; j < i; ++j) EXPECT_FALSE(overlapsMore(rects[i], rects[j], 0.3));

    detector.rectangleCalls = 0;
    EXPECT_TRUE(tiledFaceRects(grey(63, 400), detector).empty());
    EXPECT_EQ(detector.rectangleCalls, 0);
}

TEST(FaceRects, OverlapIsMeasuredAgainstTheSmallerBox) {
    const RectD big{0, 0, 1, 1};
    EXPECT_FALSE(overlapsMore(big, {0.95, 0, 0.3, 0.1}, 0.3));  // a sixth of the small box
    EXPECT_TRUE(overlapsMore(big, {0.9, 0, 0.3, 0.1}, 0.3));    // a third of it
    EXPECT_TRUE(overlapsMore(big, {0.5, 0.5, 0.1, 0.1}, 0.3));
    EXPECT_FALSE(overlapsMore({0, 0, 0.3, 1}, {0.2, 0, 0.3, 1}, 0.5));  // a third: not above a half
    EXPECT_FALSE(overlapsMore({0, 0, 1, 1}, {2, 2, 1, 1}, 0));
}

TEST(PaddedFaceRects, MapsBackAndClipsToThePicture) {
    test::FakeFaceDetector detector;
    // In the padded picture: one face cut by the top border, one tiny face, one whole face.
    detector.paddedPass = {{{0.3, 0.8, 0.3, 0.25}, std::nullopt},
                           {{0.5, 0.5, 0.05, 0.05}, std::nullopt},
                           {{0.2, 0.2, 0.3, 0.3}, std::nullopt}};
    const auto rects = paddedFaceRects(Bitmap8(100, 80, 4), detector);
    ASSERT_EQ(rects.size(), 2u);
    EXPECT_NEAR(rects[0].x, 0.24, 1e-12);
    EXPECT_NEAR(rects[0].y, 0.89, 1e-12);
    EXPECT_NEAR(rects[0].height, 0.11, 1e-12);  // clipped at the top edge
    EXPECT_NEAR(rects[1].width, 0.39, 1e-12);
}

TEST(StageTimer, RecordsEachStageOnceInOrder) {
    StageTimer timer;
    timer.lap("test stage a");
    timer.lap("test stage b");
    timer.lap("test stage a");
    std::vector<std::string> names;
    for (const auto& [name, seconds] : timings()) {
        if (name.rfind("test stage", 0) == 0) names.push_back(name);
        EXPECT_GE(seconds, 0);
    }
    EXPECT_EQ(names, (std::vector<std::string>{"test stage a", "test stage b"}));
}

}  // namespace
}  // namespace velmora::PhotoAnalyzer
