#include "analysis/FaceClassifier.h"

#include "TestEnvironment.h"
#include "TinyOnnx.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace velmora {
namespace {

using Group = PersonGroup;

std::vector<float> ages(float child, float teen, float elder) {
    std::vector<float> a(9, 0.0f);
    a[0] = child;
    a[2] = teen;
    a[7] = elder;
    return a;
}

TEST(FaceClassifier, DecidesTheGroupInTheTablesOrder) {
    struct Case {
        float pWoman, pChild, pTeen, pElder;
        Group group;
        double confidence;
    };
    const Case cases[] = {
        {0.1f, 0.3f, 0.5f, 0.9f, Group::Child, 0.55},  // y = 0.55 wins over gender and age
        {0.9f, 0.8f, 0.8f, 0.0f, Group::Child, 1.0},   // y over 1 counts as 1
        {0.9f, 0.2f, 0.0f, 0.6f, Group::ElderWoman, 0.54},
        {0.2f, 0.4f, 0.0f, 0.3f, Group::Man, 0.8 * (1 - 0.32)},  // 0.544
        {0.5f, 0.0f, 0.0f, 0.0f, Group::Woman, 0.5},             // pWoman 0.5 is a woman
        {0.5f, 0.0f, 0.0f, 0.7f, Group::ElderWoman, 0.35},
        {0.3f, 0.5f, 0.0f, 0.0f, Group::Man, 0.7 * 0.6},  // y exactly 0.5 is no child
        {0.3f, 0.0f, 1.0f, 0.0f, Group::Man, 0.7 * 0.6},  // nor is a sure teenager alone
        {0.3f, 0.0f, 0.0f, 0.5f, Group::Man, 0.7 * 0.6},  // pElder exactly 0.5 is not elderly
    };
    for (const Case& c : cases) {
        const std::vector<float> gender{1 - c.pWoman, c.pWoman};
        const auto e = FaceClassifier::decide(gender, ages(c.pChild, c.pTeen, c.pElder));
        ASSERT_TRUE(e) << c.pWoman << " " << c.pChild << " " << c.pTeen << " " << c.pElder;
        EXPECT_EQ(e->group, c.group) << c.pWoman << " " << c.pChild << " " << c.pTeen << " " << c.pElder;
        EXPECT_NEAR(e->confidence, c.confidence, 1e-6)
            << c.pWoman << " " << c.pChild << " " << c.pTeen << " " << c.pElder;
        EXPECT_NEAR(e->pWoman, c.pWoman, 1e-6);
        EXPECT_NEAR(e->pChild, c.pChild, 1e-6);
        EXPECT_NEAR(e->pTeen, c.pTeen, 1e-6);
        EXPECT_NEAR(e->pElder, c.pElder, 1e-6);
    }
}

TEST(FaceClassifier, SumsTheChildAndElderBands) {
    const std::vector<float> a{0.1f, 0.15f, 0.1f, 0.05f, 0.0f, 0.0f, 0.1f, 0.25f, 0.25f};
    const auto e = FaceClassifier::decide(std::vector<float>{0.4f, 0.6f}, a);
    ASSERT_TRUE(e);
    EXPECT_NEAR(e->pChild, 0.25, 1e-6);
    EXPECT_NEAR(e->pTeen, 0.1, 1e-6);
    EXPECT_NEAR(e->pElder, 0.5, 1e-6);
    EXPECT_EQ(e->group, Group::Woman);
}

TEST(FaceClassifier, RefusesAnswersOfTheWrongSizeOrNotFinite) {
    const std::vector<float> gender{0.4f, 0.6f}, age = ages(0, 0, 0);
    EXPECT_FALSE(FaceClassifier::decide(std::vector<float>{0.6f}, age));
    EXPECT_FALSE(FaceClassifier::decide(std::vector<float>{0.2f, 0.3f, 0.5f}, age));
    EXPECT_FALSE(FaceClassifier::decide(gender, std::vector<float>(8, 0.1f)));
    EXPECT_FALSE(FaceClassifier::decide(gender, std::vector<float>(10, 0.1f)));
    EXPECT_FALSE(FaceClassifier::decide(gender, std::vector<float>{}));
    EXPECT_FALSE(FaceClassifier::decide(std::vector<float>{0.5f, std::numeric_limits<float>::quiet_NaN()}, age));
    auto infinite = age;
    infinite[4] = std::numeric_limits<float>::infinity();
    EXPECT_FALSE(FaceClassifier::decide(gender, infinite));
}

TEST(FaceClassifier, CropsARaisedSquareCutByThePicture) {
    using Rect = FaceClassifier::PixelRect;
    // A 100-pixel face in the middle of 400 × 400: side 160, raised by 8.
    EXPECT_EQ(FaceClassifier::cropRect(400, 400, {0.375, 0.375, 0.25, 0.25}), (Rect{120, 112, 160, 160}));
    // A 32-pixel face in the bottom-left corner of 256 × 128: side 51.2 from (−9.6, 83.84), cut by the picture.
    EXPECT_EQ(FaceClassifier::cropRect(256, 128, {0, 0, 0.125, 0.25}), (Rect{0, 83, 42, 45}));
    // A face whose larger side is 14 pixels: a 22.4-pixel crop widens to 24 whole pixels, too small.
    EXPECT_FALSE(FaceClassifier::cropRect(100, 100, {0.4, 0.4, 0.14, 0.1}));
    // Mostly outside the picture: what is left is too thin.
    EXPECT_FALSE(FaceClassifier::cropRect(400, 400, {0.98, 0.4, 0.1, 0.1}));
    EXPECT_FALSE(FaceClassifier::cropRect(400, 400, {std::nan(""), 0.4, 0.1, 0.1}));
}

// A stand-in model: the woman probability is the crop's mean red (R ÷ 255), the age bands constant.
void writeModel(const std::filesystem::path& file, std::vector<float> ageBands) {
    test::TinyOnnx m;
    const long side = FaceClassifier::kInputSide;
    m.input("input", {1, 3, side, side});
    m.conv1x1("input", "g", {{0, 0, 0}, {1 / 255.0f, 0, 0}}, {0.5f, 0});
    m.globalAveragePool("g", "gender");
    m.conv1x1("input", "a", std::vector<std::vector<float>>(9, {0, 0, 0}), ageBands);
    m.globalAveragePool("a", "age");
    m.output("gender", {1, 2, 1, 1});
    m.output("age", {1, 9, 1, 1});
    m.write(file);
}

TEST(FaceClassifier, RunsTheModelOnTheCropOfTheFace) {
    const auto folder = test::freshDirectory("face-classifier");
    FaceClassifier missing(folder);
    Bitmap8 picture(400, 400, 4);
    EXPECT_FALSE(missing.estimate(picture, {0.375, 0.375, 0.25, 0.25})) << "no model";
    EXPECT_FALSE(missing.isAvailable());

    writeModel(folder / "face_classifier.onnx", {0, 0, 0, 0.1f, 0.2f, 0.1f, 0, 0.3f, 0.3f});
    FaceClassifier classifier(folder);
    ASSERT_TRUE(classifier.isAvailable());
    // Red exactly where the crop of the face is (120, 112, 160 × 160), black around it: a crop
    // anywhere else, or upside down, sees less red.
    for (int y = 0; y < 400; ++y)
        for (int x = 0; x < 400; ++x) {
            std::uint8_t* px = picture.row(y) + 4 * x;
            px[0] = (x >= 120 && x < 280 && y >= 112 && y < 272) ? 255 : 0, px[3] = 255;
        }
    const auto e = classifier.estimate(picture, {0.375, 0.375, 0.25, 0.25});
    ASSERT_TRUE(e);
    EXPECT_GT(e->pWoman, 0.98);
    EXPECT_NEAR(e->pElder, 0.6, 1e-3);
    EXPECT_EQ(e->group, Group::ElderWoman);
    EXPECT_NEAR(e->confidence, e->pWoman * e->pElder, 1e-9);

    EXPECT_FALSE(classifier.estimate(picture, {0.4, 0.4, 0.035, 0.02})) << "a 14-pixel face";
    EXPECT_FALSE(classifier.estimate(Bitmap8(400, 400, 1), {0.375, 0.375, 0.25, 0.25})) << "not RGBA";
    classifier.warmUp();
}

}  // namespace
}  // namespace velmora
