// The analysis-region kinds of local masks on the record the analyzer builds for a drawn face.

#include "render/EditRenderer.h"

#include "../analysis/FakeDetectors.h"
#include "../analysis/SyntheticFace.h"
#include "analysis/PhotoAnalyzer.h"
#include "image/Render.h"

#include <gtest/gtest.h>

namespace velmora {
namespace {

using Kind = MaskComponent::Kind;
constexpr int N = test::kFaceCanvas;

class AnalysisMaskKinds : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        auto faces = std::make_shared<test::FakeFaceDetector>();
        faces->analysisWidth = N;
        faces->firstPass = {test::syntheticFace()};
        auto people = std::make_shared<test::FakePersonSegmenter>();
        Bitmap8 person(N, N, 1);  // the face and everything below it
        for (int top = 0; top < N; ++top)
            for (int x = 0; x < N; ++x) person.row(top)[x] = (x >= 110 && x < 290 && top >= N - 320) ? 255 : 0;
        people->mask = person;
        // A skin-coloured face on blue.
        PixelBuffer pixels(Rect{0, 0, N, N});
        for (int y = 0; y < N; ++y)
            for (int x = 0; x < N; ++x) {
                const double dx = (x + 0.5 - 200) / 80, dy = (y + 0.5 - 200) / 110;
                pixels(x, y) =
                    dx * dx + dy * dy <= 1 ? float4{0.751f, 0.421f, 0.267f, 1} : float4{0.073f, 0.214f, 0.604f, 1};
            }
        source = new Image(Image::fromPixels(std::move(pixels)));
        analysis = PhotoAnalyzer::analyze(*source, false, Detectors{.faces = faces, .people = people});
    }
    static void TearDownTestSuite() {
        delete source;
        analysis.reset();
    }

    // The mask's value at (x, y up) of the 400 × 400 source.
    static float at(const Image& mask, double x, double y) {
        return render(mask, Rect{std::floor(x), std::floor(y), 1, 1}).at(int(std::floor(x)), int(std::floor(y))).r;
    }

    static inline std::shared_ptr<PhotoAnalysis> analysis;
    static inline Image* source = nullptr;
    EditRenderer renderer;
};

TEST_F(AnalysisMaskKinds, EachRegionKindRendersItsRegion) {
    const struct {
        Kind kind;
        PointD inside, outside;
    } kinds[] = {
        {Kind::Eyes, {165, 225}, {200, 225}},    {Kind::Lips, {200, 153}, {200, 200}},
        {Kind::Brows, {162, 257}, {165, 225}},   {Kind::Skin, {150, 160}, {165, 225}},
        {Kind::FaceSkin, {200, 200}, {30, 200}}, {Kind::BodySkin, {150, 160}, {40, 40}},
        {Kind::Clothes, {200, 40}, {150, 160}},
    };
    for (const auto& k : kinds) {
        const auto mask = renderer.componentMask(MaskComponent(k.kind), *analysis, *source);
        ASSERT_TRUE(mask) << int(k.kind);
        EXPECT_EQ(mask->extent(), source->extent());
        EXPECT_GT(at(*mask, k.inside.x, k.inside.y), 0.5f) << int(k.kind);
        EXPECT_LT(at(*mask, k.outside.x, k.outside.y), 0.1f) << int(k.kind);

        // Inverted, the adjustment covers everything but the region.
        LocalAdjustment adjustment;
        adjustment.components = {MaskComponent(k.kind)};
        adjustment.invert = true;
        const auto inverse = renderer.localMask(adjustment, *analysis, *source);
        ASSERT_TRUE(inverse);
        EXPECT_LT(at(*inverse, k.inside.x, k.inside.y), 0.5f) << int(k.kind);
        EXPECT_GT(at(*inverse, k.outside.x, k.outside.y), 0.9f) << int(k.kind);
    }
    // Hair comes only from the skin parser, which has no model here.
    EXPECT_FALSE(renderer.componentMask(MaskComponent(Kind::Hair), *analysis, *source));
}

}  // namespace
}  // namespace velmora
