#include "analysis/SkinParser.h"

#include "TestEnvironment.h"
#include "TinyOnnx.h"

#include <gtest/gtest.h>

namespace velmora {
namespace {

Bitmap8 photo(int width, int height) {
    Bitmap8 p(width, height, 4);
    for (std::size_t i = 0; i < p.data.size(); i += 4)
        p.data[i] = 200, p.data[i + 1] = 150, p.data[i + 2] = 120, p.data[i + 3] = 255;
    return p;
}

std::filesystem::path folderWithParser(const std::string& name) {
    const auto folder = test::freshDirectory(name);
    test::writeConstantModel(folder / "SkinParser.onnx", SkinParser::kInputSide,
                             {{"skin", {0.2f, 0.4f, 0.6f}}, {"other", {0.8f, 0.1f, 0.3f}}});
    return folder;
}

TEST(SkinParser, WithoutAModelReportsAbsent) {
    SkinParser parser(test::freshDirectory("parser-none"));
    EXPECT_TRUE(parser.isOffered()) << "before the first load";
    EXPECT_FALSE(parser.parse(photo(64, 48), {}, {}));
    EXPECT_FALSE(parser.isAvailable());
    EXPECT_FALSE(parser.isOffered());
}

TEST(SkinParser, MergesTheScoresAtThePicturesSize) {
    SkinParser parser(folderWithParser("parser-maps"));
    EXPECT_TRUE(parser.isAvailable());
    EXPECT_TRUE(parser.isOffered());
    const auto maps = parser.parse(photo(120, 80), {{0.4, 0.5, 0.2, 0.3}}, {{0.3, 0.1, 0.3, 0.5}});
    ASSERT_TRUE(maps);
    for (const auto& [map, want] : {std::pair{maps->skin, std::array<int, 4>{51, 102, 153, 255}},
                                    std::pair{maps->other, std::array<int, 4>{204, 26, 77, 255}}}) {
        ASSERT_TRUE(map);
        EXPECT_EQ(map->width, 120);
        EXPECT_EQ(map->height, 80);
        ASSERT_EQ(map->channels, 4);
        for (const auto& [x, y] : {std::pair{0, 0}, std::pair{60, 40}, std::pair{119, 79}})
            for (int c = 0; c < 4; ++c) EXPECT_NEAR(map->row(y)[4 * x + c], want[std::size_t(c)], 1) << x << "," << y;
    }
}

TEST(SkinParser, DisabledActsAsIfThereWereNoModel) {
    SkinParser parser(folderWithParser("parser-disabled"));
    ASSERT_TRUE(parser.isAvailable());
    SkinParser::disabled = true;
    EXPECT_FALSE(parser.isAvailable());
    EXPECT_FALSE(parser.isOffered());
    EXPECT_FALSE(parser.parse(photo(64, 48), {}, {}));
    SkinParser::disabled = false;
    EXPECT_TRUE(parser.parse(photo(64, 48), {}, {}));
}

TEST(SkinParser, PlansCropsForPeopleThenFaces) {
    const int W = 1000, H = 500;
    const auto plan = SkinParser::cropPlan(W, H, {{0.01, 0.5, 0.05, 0.1}, {0.5, 0.5, 0.08, 0.1}, {0.7, 0.5, 0.05, 0.2}},
                                           {{0.2, 0.0, 0.1, 0.4}, {0.0, 0.0, 0.9, 0.9}, {0.5, 0.0, 0.2, 0.8}});
    ASSERT_EQ(plan.size(), 1u + 2 + 3);
    EXPECT_EQ(plan[0], (RectD{0, 0, W, H}));
    // People, largest first; the 900 × 450 box would need 1008 pixels ≥ 0.8 × 1000 and is left out.
    EXPECT_NEAR(plan[1].width, 1.12 * 400, 1e-9) << "the 200 × 400 person";
    EXPECT_NEAR(plan[1].x, 600 - 1.12 * 200, 1e-9);
    EXPECT_NEAR(plan[2].width, 1.12 * 200, 1e-9) << "the 100 × 200 person";
    // Faces widest first, equal widths in their own order, squares moved towards the shoulders.
    EXPECT_NEAR(plan[3].width, 3 * 80, 1e-9);
    EXPECT_NEAR(plan[3].y + plan[3].height / 2, 275 - 0.35 * 50, 1e-9);
    EXPECT_NEAR(plan[4].x + plan[4].width / 2, 35, 1e-9) << "first of the two 50-pixel-wide faces";
    EXPECT_NEAR(plan[5].width, 3 * 100, 1e-9) << "a tall face's square follows its height";
    EXPECT_LT(plan[4].x, 0) << "squares may pass the border; parse clips them";
}

}  // namespace
}  // namespace velmora
