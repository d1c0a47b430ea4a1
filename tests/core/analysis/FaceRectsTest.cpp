#include "analysis/FaceRects.h"

#include "FakeDetectors.h"
#include "analysis/FaceIndex.h"
#include "analysis/PhotoAnalyzer.h"
#include "util/Srgb.h"

#include <gtest/gtest.h>

#include <array>
#include <mutex>
#include <random>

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

// On every tile, the detector's input as the tile offers it averaged against the box average of
// its rendered rows; finds nothing.
struct TileInputs final : FaceDetector {
    mutable std::mutex lock;
    mutable int tiles = 0;
    mutable int largest = 0;  // of one colour value, in levels
    mutable double total = 0;
    mutable std::size_t values = 0;

    std::vector<FaceObservation> faceLandmarks(const Bitmap8&) const override { return {}; }
    std::vector<FaceObservation> faceLandmarks(const Bitmap8&, const std::vector<RectD>&) const override { return {}; }
    std::vector<RectD> faceRectangles(const Bitmap8&) const override { return {}; }
    std::vector<RectD> faceRectangles(const RowsOfPicture& picture) const override {
        const auto fit = FaceIndex::detectorFit(picture.width, picture.height);
        FaceIndex::BoxAverage average(picture.width, picture.height, fit.width, fit.height);
        picture.rows([&](int row, const std::uint8_t* rgba) { average.addRow(row, rgba); });
        const auto rendered = average.result();
        const auto averaged = picture.averaged ? picture.averaged(fit.width, fit.height) : std::vector<std::uint8_t>{};
        std::lock_guard guard(lock);
        ++tiles;
        if (averaged.size() != rendered.size()) return largest = 256, std::vector<RectD>{};
        for (std::size_t i = 0; i < rendered.size(); i += 4)
            for (std::size_t k = i; k < i + 3; ++k) {
                const int d = std::abs(int(rendered[k]) - int(averaged[k]));
                largest = std::max(largest, d), total += d, ++values;
            }
        return {};
    }
};

// The detector that reads the tiles averaged down gets them from the image's pixels: the same
// tiles at the detector's size as their rendered rows make, within two levels, a few hundredths on average, on a
// textured picture placed away from the origin (every tile, the corners' included).
TEST(TiledFaceRects, OffersEachTileAveragedDownAsItsRowsShowIt) {
    PixelBuffer pixels(Rect{-40, 25, 900, 600});
    std::mt19937 random(5);
    std::uniform_real_distribution<float> noise(0.9f, 1.1f);
    for (int y = 25; y < 625; ++y)
        for (int x = -40; x < 860; ++x)
            pixels(x, y) = {(0.05f + 0.001f * float(x + 40)) * noise(random),
                            (0.1f + 0.0012f * float(y - 25)) * noise(random), 0.3f * noise(random), 1};
    TileInputs inputs;
    EXPECT_TRUE(tiledFaceRects(Image::fromPixels(std::move(pixels)), inputs).empty());
    EXPECT_EQ(inputs.tiles, 12);
    EXPECT_LE(inputs.largest, 2);
    EXPECT_LT(inputs.total / double(inputs.values), 0.08);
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

// The detector sees the picture in a grey frame of 15 % on each side, the frame opaque.
TEST(PaddedFaceRects, TheDetectorSeesThePictureInAGreyFrame) {
    struct Seen final : FaceDetector {
        mutable Bitmap8 picture;
        std::vector<FaceObservation> faceLandmarks(const Bitmap8& p) const override {
            picture = p;
            return {};
        }
        std::vector<FaceObservation> faceLandmarks(const Bitmap8&, const std::vector<RectD>&) const override {
            return {};
        }
        std::vector<RectD> faceRectangles(const Bitmap8&) const override { return {}; }
    } detector;
    Bitmap8 picture(20, 10, 4);
    for (int y = 0; y < 10; ++y)
        for (int x = 0; x < 20; ++x) {
            std::uint8_t* p = picture.row(y) + 4 * x;
            p[0] = std::uint8_t(x), p[1] = std::uint8_t(y), p[2] = 7, p[3] = 9;
        }
    EXPECT_TRUE(paddedFaceRects(picture, detector).empty());
    const Bitmap8& seen = detector.picture;
    ASSERT_EQ(seen.width, 26);
    ASSERT_EQ(seen.height, 13);
    const std::uint8_t grey = linearToSrgb8(0.5f);
    const int left = 3, top = 2;  // 15 % of 20 and of 10, rounded
    for (int y = 0; y < seen.height; ++y)
        for (int x = 0; x < seen.width; ++x) {
            const std::uint8_t* p = seen.row(y) + 4 * x;
            const bool inside = x >= left && x < left + 20 && y >= top && y < top + 10;
            const std::array<std::uint8_t, 4> expected =
                inside ? std::array<std::uint8_t, 4>{std::uint8_t(x - left), std::uint8_t(y - top), 7, 9}
                       : std::array<std::uint8_t, 4>{grey, grey, grey, 255};
            ASSERT_EQ((std::array<std::uint8_t, 4>{p[0], p[1], p[2], p[3]}), expected) << x << ", " << y;
        }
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
