#include "../render/KernelTesting.h"
#include "BeautyTesting.h"
#include "beauty/AIResiduals.h"
#include "render/EditRenderer.h"
#include "render/kernels/AIRetouchKernels.h"

#include <gtest/gtest.h>

namespace velmora {
namespace {

using test::grey;
using test::px;

TEST(AIRetouch, ThresholdAndResidualFollowTheStrength) {
    EXPECT_DOUBLE_EQ(beauty::aiBlemishThreshold(0.25), 0.4625);
    EXPECT_DOUBLE_EQ(beauty::aiBlemishThreshold(1), 0.2);
    EXPECT_DOUBLE_EQ(beauty::aiBlemishThreshold(3), 0.2);
    // A residual of exactly 0.5 changes nothing, and negative input comes out as 0.
    EXPECT_THAT(kernels::aiResidual(px(0.2f, 0.4f, -0.1f, 0.5f), grey(0.5f), grey(1), 1),
                test::Float4Near({0.2f, 0.4f, 0, 0.5f}, 1e-6f));
    EXPECT_FLOAT_EQ(kernels::aiBlemishWeight(grey(0.4625f + 0.1f), grey(1), 0.4625f).r, 1);
    EXPECT_FLOAT_EQ(kernels::aiBlemishWeight(grey(0.4625f - 0.1f), grey(1), 0.4625f).r, 0);
}

// A model that counts its runs and answers one face crop whose residual lightens by 0.1.
struct CountingModel {
    int runs = 0;
    PhotoAnalysis::AIFaceModel model() {
        return [this](const Bitmap8&, const std::vector<RectD>&) {
            ++runs;
            PhotoAnalysis::AIFace face;
            face.rect = {0.25, 0.25, 0.5, 0.5};
            face.blemish = Image::constant({0.6f, 0.6f, 0.6f, 1}).cropped({0, 0, 64, 64});
            face.blemishProb = Image::constant({1, 1, 1, 1}).cropped({0, 0, 64, 64});
            return std::vector<PhotoAnalysis::AIFace>{face};
        };
    }
};

TEST(AIRetouch, BlemishResidualsLandInsideTheFeatheredCropOnTheSkin) {
    test::Portrait p;
    p.analysis.setAIPendingImage(std::make_shared<Bitmap8>(8, 8, 4));
    CountingModel counting;
    BeautyExtras x;
    const Rect e = p.image.extent();
    const Image skin = *PhotoAnalysis::mask(p.analysis.skinMask, e);

    x.aiBlemish = 0.01;
    EXPECT_EQ(beauty::applyAIRetouch(p.image, p.analysis, x, skin, counting.model()).node(), p.image.node());
    EXPECT_EQ(counting.runs, 0);

    x.aiBlemish = 0.5;
    const Image out = beauty::applyAIRetouch(p.image, p.analysis, x, skin, counting.model());
    EXPECT_EQ(counting.runs, 1);
    const auto gammaG = [](float4 c) { return std::pow(c.g, 1 / 2.2f); };
    // The crop is 60…180 pixels on both axes, feathered over 18 pixels inside each edge.
    EXPECT_NEAR(gammaG(test::pixelAt(out, 120, 120)) - gammaG(test::pixelAt(p.image, 120, 120)), 0.1, 1e-3);
    EXPECT_THAT(test::pixelAt(out, 59, 120),
                test::Float4Near(test::pixelAt(p.image, 59, 120), 1e-6f));  // skin beyond the crop
    EXPECT_LT(gammaG(test::pixelAt(out, 62, 120)) - gammaG(test::pixelAt(p.image, 62, 120)),
              0.01);  // inside the feather
    beauty::applyAIRetouch(p.image, p.analysis, x, skin, counting.model());
    EXPECT_EQ(counting.runs, 1);  // the model ran once for the analysis
}

}  // namespace
}  // namespace velmora
