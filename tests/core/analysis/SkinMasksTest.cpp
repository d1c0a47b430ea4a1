#include "analysis/SkinMasks.h"

#include "FakeDetectors.h"
#include "SyntheticFace.h"
#include "analysis/FeatureMasks.h"
#include "analysis/PhotoAnalyzer.h"

#include <gtest/gtest.h>

#include <functional>

namespace velmora {
namespace {

using PhotoAnalyzer::buildColourSkinMask;
using PhotoAnalyzer::buildParsedSkinMask;
using PhotoAnalyzer::handsMask;
using test::valueAt;

// Linear values of a typical skin tone (sRGB 224, 172, 140) and of a sky blue.
constexpr float4 kSkin{0.751f, 0.421f, 0.267f, 1};
constexpr float4 kBlue{0.073f, 0.214f, 0.604f, 1};

// A picture at the origin whose colour at (x, y up) is `colour(x, y)`.
Image picture(int W, int H, const std::function<float4(int x, int y)>& colour) {
    PixelBuffer pixels(Rect{0, 0, double(W), double(H)});
    for (int y = 0; y < H; ++y)
        for (int x = 0; x < W; ++x) pixels(x, y) = colour(x, y);
    return Image::fromPixels(std::move(pixels));
}

MaskImage flatMap(int W, int H, std::array<std::uint8_t, 4> rgba) {
    auto map = std::make_shared<Bitmap8>(W, H, 4);
    for (std::size_t i = 0; i < std::size_t(W) * H; ++i) std::copy(rgba.begin(), rgba.end(), map->data.begin() + 4 * i);
    return map;
}

MaskImage maskWhere(int W, int H, const std::function<bool(int x, int y)>& inside) {
    auto mask = std::make_shared<Bitmap8>(W, H, 1);
    for (int top = 0; top < H; ++top)
        for (int x = 0; x < W; ++x) mask->data[std::size_t(top) * W + x] = inside(x, H - 1 - top) ? 255 : 0;
    return mask;
}

PhotoAnalysis::Face faceBox(RectD bounds) {
    PhotoAnalysis::Face face;
    face.bounds = bounds;
    return face;
}

TEST(SkinMasks, ColourMaskSamplesTheFirstOfTheWidestFaces) {
    // Skin on the left half, blue on the right, a face of equal width on each.
    const Image photo = picture(200, 100, [](int x, int) { return x < 100 ? kSkin : kBlue; });
    for (const bool skinFirst : {true, false}) {
        PhotoAnalysis record;
        record.faces = {faceBox({0.1, 0.2, 0.3, 0.6}), faceBox({0.6, 0.2, 0.3, 0.6})};
        if (!skinFirst) std::swap(record.faces[0], record.faces[1]);
        const MaskImage mask = buildColourSkinMask(photo, record, nullptr, 200, 100);
        ASSERT_TRUE(mask);
        EXPECT_EQ(valueAt(mask, 50, 50), skinFirst ? 255 : 0);
        EXPECT_EQ(valueAt(mask, 150, 50), skinFirst ? 0 : 255);
    }
}

TEST(SkinMasks, ColourMaskIsLimitedByPersonAndProtection) {
    const Image photo = picture(200, 100, [](int, int) { return kSkin; });
    PhotoAnalysis record;
    EXPECT_FALSE(buildColourSkinMask(photo, record, nullptr, 200, 100)) << "neither faces nor a person";
    EXPECT_FALSE(buildParsedSkinMask(photo, record, nullptr, 200, 100));

    // No faces: fixed colour ranges inside the (eroded) person, the head cut out round the nose,
    // 0.6 × 0.2 W = 24 pixels wide when the shoulders are missing.
    record.personMask = maskWhere(200, 100, [](int x, int) { return x < 150; });
    record.joints = {{joint::kNose, {0.25, 0.5}}};
    const MaskImage protect =
        maskWhere(200, 100, [](int x, int y) { return !(x >= 100 && x < 120 && y >= 40 && y < 60); });
    MaskImage mask = buildColourSkinMask(photo, record, protect, 200, 100);
    ASSERT_TRUE(mask);
    EXPECT_EQ(valueAt(mask, 50, 50), 0);        // the nose
    EXPECT_LT(valueAt(mask, 50 + 19, 50), 10);  // within 0.85 of the radius
    EXPECT_EQ(valueAt(mask, 50 + 30, 50), 255);
    EXPECT_EQ(valueAt(mask, 110, 50), 0);  // protected
    EXPECT_EQ(valueAt(mask, 110, 80), 255);
    EXPECT_EQ(valueAt(mask, 170, 50), 0);  // outside the person

    // Shoulders 100 pixels apart: the cut reaches 60 pixels.
    record.joints[joint::kLeftShoulder] = {0.2, 0.2};
    record.joints[joint::kRightShoulder] = {0.7, 0.2};
    mask = buildColourSkinMask(photo, record, nullptr, 200, 100);
    EXPECT_LT(valueAt(mask, 50 + 45, 50), 10);
}

TEST(SkinMasks, ParsedMaskSamplesTheTwelveWidestFaces) {
    // Thirteen columns of 20 pixels: skin, except the last, which is blue and has the narrowest face.
    const int W = 260, H = 40;
    const Image photo = picture(W, H, [](int x, int) { return x < 240 ? kSkin : kBlue; });
    PhotoAnalysis record;
    for (int i = 0; i < 13; ++i) record.faces.push_back(faceBox({(20.0 * i + 2) / W, 0.1, (16 - 0.5 * i) / W, 0.8}));
    record.skinParse = flatMap(W, H, {255, 0, 0, 255});  // sure it is face skin
    record.skinParseOther = flatMap(W, H, {0, 0, 0, 255});
    MaskImage mask = buildParsedSkinMask(photo, record, nullptr, W, H);
    ASSERT_TRUE(mask);
    EXPECT_EQ(valueAt(mask, 10, 20), 255);
    EXPECT_NEAR(valueAt(mask, 250, 20), 0.12 * 255, 2) << "a colour matching no sampled face keeps 0.12";

    // Outside the person segmentation a sure, matching pixel keeps a quarter.
    record.faces.resize(1);
    record.personMask = maskWhere(W, H, [](int x, int) { return x < 130; });
    mask = buildParsedSkinMask(photo, record, nullptr, W, H);
    EXPECT_EQ(valueAt(mask, 60, 20), 255);
    EXPECT_NEAR(valueAt(mask, 200, 20), 0.25 * 255, 2);

    // Without the second map there is no parsed mask.
    record.skinParseOther = nullptr;
    EXPECT_FALSE(buildParsedSkinMask(photo, record, nullptr, W, H));
}

TEST(SkinMasks, HandsCountAsSkinInTheParsedMask) {
    PhotoAnalysis::Hand hand;
    hand.fingers = {{{0.6, 0.2}, {0.6, 0.5}, {0.6, 0.8}}};  // 60 pixels long on 200 × 100
    hand.palm = {{0.55, 0.1}, {0.65, 0.1}, {0.6, 0.2}};
    PhotoAnalysis::Hand tiny;
    tiny.fingers = {{{0.1, 0.1}, {0.105, 0.1}}};  // 1 pixel: not drawn

    const MaskImage hands = handsMask({hand, tiny}, 200, 100);
    ASSERT_TRUE(hands);
    EXPECT_GT(valueAt(hands, 120, 50), 200);
    EXPECT_EQ(valueAt(hands, 20, 10), 0);
    const MaskImage none = handsMask({tiny}, 200, 100);
    ASSERT_TRUE(none);
    EXPECT_EQ(test::maxValue(none), 0);
    EXPECT_FALSE(handsMask({}, 200, 100));

    // The parser found no skin at all; the hand becomes skin, clothes under it disappear.
    const Image photo = picture(200, 100, [](int, int) { return kSkin; });
    PhotoAnalysis record;
    record.faces = {faceBox({0.1, 0.2, 0.2, 0.4})};
    record.hands = {hand};
    record.skinParse = flatMap(200, 100, {0, 0, 0, 255});
    record.skinParseOther = flatMap(200, 100, {255, 0, 0, 255});
    const MaskImage mask = buildParsedSkinMask(photo, record, nullptr, 200, 100);
    ASSERT_TRUE(mask);
    EXPECT_GT(valueAt(mask, 120, 50), 200);
    EXPECT_EQ(valueAt(mask, 40, 50), 0);
}

TEST(SkinMasks, TheAnalyzerStoresTheColourMaskWithoutTheParser) {
    // A skin-coloured face on blue, found by a stand-in detector with the synthetic landmarks.
    const int N = test::kFaceCanvas;
    const Image photo = picture(N, N, [](int x, int y) {
        const double dx = (x + 0.5 - 200) / 80, dy = (y + 0.5 - 200) / 110;
        return dx * dx + dy * dy <= 1 ? kSkin : kBlue;
    });
    auto faces = std::make_shared<test::FakeFaceDetector>();
    faces->analysisWidth = N;
    faces->firstPass = {test::syntheticFace()};
    const auto record = PhotoAnalyzer::analyze(photo, false, Detectors{.faces = faces});
    ASSERT_EQ(record->faces.size(), 1u);
    ASSERT_TRUE(record->colourSkinMask);
    EXPECT_EQ(record->skinMask, record->colourSkinMask);
    EXPECT_GT(valueAt(record->skinMask, 150, 160), 240);  // a cheek
    EXPECT_LT(valueAt(record->skinMask, 165, 225), 20);   // an eye, protected
    EXPECT_LT(valueAt(record->skinMask, 200, 150), 20);   // the lips
    EXPECT_EQ(valueAt(record->skinMask, 40, 40), 0);      // the background
    // The skin box, grown by 0.01: the face ellipse spans x 120…280 and y 90…310.
    EXPECT_NEAR(record->skinRect.x, 0.29, 0.02);
    EXPECT_NEAR(record->skinRect.maxX(), 0.71, 0.02);
    EXPECT_NEAR(record->skinRect.y, 0.215, 0.02);
    EXPECT_NEAR(record->skinRect.maxY(), 0.785, 0.02);
    // One face: one skin scale of its width.
    ASSERT_EQ(record->skinScales.size(), 1u);
    EXPECT_NEAR(record->skinScales[0].faceWidth, 0.4, 1e-12);
    // The feature and zone masks are stored too.
    EXPECT_TRUE(record->eyeMask && record->mouthMask && record->lipsMask && record->browMask && record->faceMask &&
                record->blemishMask);
}

}  // namespace
}  // namespace velmora
