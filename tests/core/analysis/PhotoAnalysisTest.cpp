#include "analysis/PhotoAnalysis.h"

#include "image/Render.h"

#include <gtest/gtest.h>

#include <atomic>
#include <thread>

namespace velmora {
namespace {

TEST(PhotoAnalysis, StartsEmptyWithNeutralValues) {
    const PhotoAnalysis& a = PhotoAnalysis::empty();
    EXPECT_EQ(a.skinRect, (RectD{0, 0, 1, 1}));
    EXPECT_EQ(a.headroom, 1);
    EXPECT_EQ(a.autoTone.gains, (PhotoAnalysis::AutoTone::Gains{1, 1, 1}));
    EXPECT_EQ(a.autoTone.ev, 0);
    EXPECT_EQ(a.autoTone.referenceSide, 1);
    EXPECT_FALSE(a.autoTone.whiteBalance);
    EXPECT_TRUE(a.autoTone.filters.empty());
    EXPECT_EQ(a.armpitRadius, 0);
    EXPECT_FALSE(a.personMask || a.skinMask || a.eyeMask || a.noseMask || a.armpitMask);
    EXPECT_FALSE(a.hasAIPendingImage());
    EXPECT_FALSE(a.sceneLinear);
    EXPECT_EQ(&PhotoAnalysis::empty(), &a);
}

TEST(PhotoAnalysis, WithoutFacesNoAIModelRuns) {
    PhotoAnalysis a;
    int runs = 0;
    EXPECT_TRUE(a.resolvedAIFaces([&](const Bitmap8&, const std::vector<RectD>&) {
                     ++runs;
                     return std::vector<PhotoAnalysis::AIFace>{{}};
                 }).empty());
    EXPECT_EQ(runs, 0);
}

TEST(PhotoAnalysis, TheAIModelRunsOnceForConcurrentCallers) {
    PhotoAnalysis a;
    a.faces.push_back({.bounds = {0.1, 0.2, 0.3, 0.4}});
    a.setAIPendingImage(std::make_shared<const Bitmap8>(8, 8, 4));
    std::atomic<int> runs = 0;
    const PhotoAnalysis::AIFaceModel model = [&](const Bitmap8& image, const std::vector<RectD>& faces) {
        ++runs;
        EXPECT_EQ(image.width, 8);
        EXPECT_EQ(faces, (std::vector<RectD>{{0.1, 0.2, 0.3, 0.4}}));
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
        return std::vector<PhotoAnalysis::AIFace>{{.rect = {0, 0, 0.5, 0.5}}};
    };
    std::vector<PhotoAnalysis::AIFace> first, second;
    std::thread one([&] { first = a.resolvedAIFaces(model); });
    std::thread two([&] { second = a.resolvedAIFaces(model); });
    one.join();
    two.join();
    EXPECT_EQ(runs, 1);
    ASSERT_EQ(first.size(), 1u);
    ASSERT_EQ(second.size(), 1u);
    EXPECT_EQ(a.resolvedAIFaces(model).size(), 1u);
    EXPECT_EQ(runs, 1);
    EXPECT_FALSE(a.hasAIPendingImage());
}

TEST(PhotoAnalysis, MissingAIModelsAreNotTriedAgain) {
    PhotoAnalysis a;
    a.faces.push_back({});
    a.setAIPendingImage(std::make_shared<const Bitmap8>(4, 4, 4));
    EXPECT_TRUE(a.resolvedAIFaces({}).empty());
    EXPECT_FALSE(a.hasAIPendingImage());
}

TEST(PhotoAnalysis, AMaskStretchesFromTheOriginAndRepeatsItsEdges) {
    // Quadrants of 2 × 2 pixels: top left white, top right black, bottom left black, bottom right 128.
    auto mask = std::make_shared<Bitmap8>(4, 4, 1);
    mask->data = {255, 255, 0, 0, 255, 255, 0, 0, 0, 0, 128, 128, 0, 0, 128, 128};
    EXPECT_FALSE(PhotoAnalysis::mask(nullptr, {0, 0, 10, 10}));

    const auto image = PhotoAnalysis::mask(mask, {0, 0, 40, 40});
    ASSERT_TRUE(image);
    EXPECT_EQ(image->extent(), (Rect{0, 0, 40, 40}));
    const PixelBuffer px = render(*image, {0, 0, 40, 40});
    EXPECT_FLOAT_EQ(px.at(5, 30).r, 1);  // y grows upwards: the top rows are the mask's first
    EXPECT_FLOAT_EQ(px.at(30, 30).r, 0);
    EXPECT_FLOAT_EQ(px.at(30, 5).g, 128 / 255.0f);
    EXPECT_FLOAT_EQ(px.at(39, 39).a, 1);  // opaque to the edge

    // An extent away from the origin: the mask still covers (0, 0)-(w, h); beyond it, its edges.
    const auto shifted = PhotoAnalysis::mask(mask, {5, 5, 20, 20});
    ASSERT_TRUE(shifted);
    EXPECT_EQ(shifted->extent(), (Rect{5, 5, 20, 20}));
    const PixelBuffer far = render(*shifted, {5, 5, 20, 20});
    EXPECT_FLOAT_EQ(far.at(7, 17).r, 1);             // the stretched mask's top-left quadrant
    EXPECT_FLOAT_EQ(far.at(17, 7).r, 128 / 255.0f);  // its bottom right
    EXPECT_FLOAT_EQ(far.at(22, 7).r, 128 / 255.0f);  // beyond it: the right edge repeated
    EXPECT_FLOAT_EQ(far.at(7, 22).r, 1);             // and the top edge
    EXPECT_FLOAT_EQ(far.at(22, 22).a, 1);
}

}  // namespace
}  // namespace velmora
