#include "analysis/SkinScales.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>

namespace velmora {
namespace {

using PhotoAnalyzer::buildSkinScales;
using PhotoAnalyzer::scaleGridRows;

PhotoAnalysis::Face faceAt(double cx, double cy, double width, std::optional<int> instance = std::nullopt) {
    PhotoAnalysis::Face face;
    face.bounds = {cx - width / 2, cy - width / 2, width, width};
    face.instance = instance;
    return face;
}

// A W × H mask, white where `inside(x, top)`.
MaskImage instance(int W, int H, const std::function<bool(int x, int top)>& inside) {
    auto mask = std::make_shared<Bitmap8>(W, H, 1);
    for (int top = 0; top < H; ++top)
        for (int x = 0; x < W; ++x) mask->data[std::size_t(top) * W + x] = inside(x, top) ? 255 : 0;
    return mask;
}

int weightAt(const PhotoAnalysis::SkinScale& scale, int column, int row) {
    return scale.weight->data[std::size_t(row) * 160 + column];
}

TEST(SkinScales, GridRowsFollowTheAspect) {
    const struct {
        int width, height, rows;
    } cases[] = {{1000, 1000, 160}, {1536, 512, 53}, {1536, 154, 16}, {1536, 40, 8}, {0, 10, 1600}};
    for (const auto& c : cases) EXPECT_EQ(scaleGridRows(c.width, c.height), c.rows) << c.width << " × " << c.height;
}

TEST(SkinScales, FacesOfSimilarSizeShareOneLevelWithoutWeight) {
    const struct {
        std::vector<PhotoAnalysis::Face> faces;
        double width;
    } cases[] = {
        {{faceAt(0.5, 0.5, 0.2)}, 0.2},
        {{faceAt(0.5, 0.5, 0.001)}, 0.002},                                        // raised to the smallest width
        {{faceAt(0.3, 0.5, 0.1), faceAt(0.7, 0.5, 0.13)}, std::sqrt(0.1 * 0.13)},  // less than √2 apart
    };
    for (const auto& c : cases) {
        PhotoAnalysis record;
        record.faces = c.faces;
        const auto scales = buildSkinScales(record, 400, 300);
        ASSERT_EQ(scales.size(), 1u);
        EXPECT_NEAR(scales[0].faceWidth, c.width, 1e-12);
        EXPECT_FALSE(scales[0].weight);
        EXPECT_EQ(scales[0].rect, (RectD{0, 0, 1, 1}));
    }
}

TEST(SkinScales, ANearAndAFarPersonEachGetTheirOwnFaceWidth) {
    // 320 × 160: a = 0.5 and G = 80. The near person fills the left half, the far one the right.
    PhotoAnalysis record;
    record.personInstances = {instance(320, 160, [](int x, int) { return x < 160; }),
                              instance(320, 160, [](int x, int) { return x >= 160; })};
    record.faces = {faceAt(0.25, 0.7, 0.2, 0), faceAt(0.75, 0.7, 0.05, 1)};
    const auto scales = buildSkinScales(record, 320, 160);
    ASSERT_EQ(scales.size(), 2u);
    EXPECT_NEAR(scales[0].faceWidth, 0.05, 1e-12);
    EXPECT_FALSE(scales[0].weight);
    EXPECT_NEAR(scales[1].faceWidth, 0.2, 1e-12);
    ASSERT_TRUE(scales[1].weight);
    EXPECT_EQ(scales[1].weight->width, 160);
    EXPECT_EQ(scales[1].weight->height, 80);
    // Two 5 × 5 means spread the border at column 80 over four cells each way.
    for (int row = 0; row < 80; ++row) {
        for (int c = 0; c <= 75; ++c) ASSERT_EQ(weightAt(scales[1], c, row), 255) << c << ", " << row;
        for (int c = 84; c < 160; ++c) ASSERT_EQ(weightAt(scales[1], c, row), 0) << c << ", " << row;
        for (int c = 77; c <= 82; ++c) {
            EXPECT_GT(weightAt(scales[1], c, row), 0);
            EXPECT_LT(weightAt(scales[1], c, row), 255);
        }
    }
    // The non-zero cells (columns 0…83, every row) grown by one cell, within the picture.
    EXPECT_NEAR(scales[1].rect.x, 0, 1e-12);
    EXPECT_NEAR(scales[1].rect.width, 85.0 / 160, 1e-12);
    EXPECT_NEAR(scales[1].rect.y, 0, 1e-12);
    EXPECT_NEAR(scales[1].rect.height, 1, 1e-12);
}

TEST(SkinScales, AFaceOutsideEveryInstanceNeverWinsInsideOne) {
    // Instance 0, the left half, holds the wide face; the narrower face at x 0.45 belongs to no one.
    // Without the instance rule it would take the cells round x 0.4; outside the instance it wins
    // from x 0.5 to 0.65, where it is nearer in multiples of its own width.
    PhotoAnalysis record;
    record.personInstances = {instance(320, 160, [](int x, int) { return x < 160; })};
    record.faces = {faceAt(0.25, 0.5, 0.2, 0), faceAt(0.45, 0.5, 0.1)};
    const auto scales = buildSkinScales(record, 320, 160);
    ASSERT_EQ(scales.size(), 2u);
    EXPECT_NEAR(scales[1].faceWidth, 0.2, 1e-12);
    EXPECT_EQ(weightAt(scales[1], 64, 40), 255);
    EXPECT_EQ(weightAt(scales[1], 92, 40), 0);
    EXPECT_EQ(weightAt(scales[1], 140, 40), 255);

    // A cell is inside an instance only where its raster is above 128.
    for (const std::uint8_t value : {128, 129}) {
        record.personInstances = {instance(320, 160, [](int x, int) { return x < 160; })};
        auto faint = std::make_shared<Bitmap8>(*record.personInstances[0]);
        for (auto& v : faint->data) v = v ? value : 0;
        record.personInstances = {faint};
        const auto levels = buildSkinScales(record, 320, 160);
        ASSERT_EQ(levels.size(), 2u);
        EXPECT_EQ(weightAt(levels[1], 68, 40), value > 128 ? 255 : 0) << int(value);
    }
}

TEST(SkinScales, WithoutFacesThePeopleGiveTheSizes) {
    // Two instances with boxes 0.78125 and 0.25 of the height high: a tenth of that, in widths.
    PhotoAnalysis record;
    record.personInstances = {instance(512, 256, [](int x, int top) { return x < 128 && top >= 56; }),
                              instance(512, 256, [](int x, int top) { return x >= 384 && top >= 192; })};
    auto scales = buildSkinScales(record, 512, 256);
    ASSERT_EQ(scales.size(), 2u);
    EXPECT_NEAR(scales[0].faceWidth, 0.25 * 0.5 * 0.1, 1e-9);
    EXPECT_NEAR(scales[1].faceWidth, 0.78125 * 0.5 * 0.1, 1e-9);

    // No instance with a box: the person mask reaching up to 0.9 from the bottom edge.
    PhotoAnalysis onePerson;
    onePerson.personMask = instance(400, 200, [](int, int) { return true; });
    onePerson.personTop = 0.9;
    scales = buildSkinScales(onePerson, 400, 200);
    ASSERT_EQ(scales.size(), 1u);
    EXPECT_NEAR(scales[0].faceWidth, std::max(0.5 * 0.09, 0.01), 1e-12);

    // Nothing detected.
    EXPECT_TRUE(buildSkinScales(PhotoAnalysis::empty(), 400, 200).empty());
}

}  // namespace
}  // namespace velmora
