#include "PixelTesting.h"
#include "image/Kernels.h"
#include "image/Node.h"

#include <gtest/gtest.h>

namespace velmora {
namespace {

float2 shiftBy(float2 offset, destination d) { return d.coord() + offset; }
float4 firstOf(sampler s, destination d) { return s.sample(d.coord()); }

TEST(Kernels, TheTableHoldsEveryKernelOfTheLibrary) {
    const std::vector<std::string> expected{
        "addDetail", "addGlow", "addGrain", "addMasked", "aiBlemishWeight", "aiResidual", "bandResidual",
        "basicTone", "blemishCap", "blemishEnvelope", "blemishSpots", "blendByMask", "blendWithMasks", "brightPass",
        "browTint", "bulge", "bumpDetail", "bumpSpots", "bumpTensor", "catchlight", "chromaDenoise",
        "clearSkinWeight", "clipWarning", "colorGrade", "colorRangeMask", "colorize", "creaseMask", "cutout",
        "darkHairs", "darkenMask", "defringe", "deglare", "dehaze", "deshine", "dodgeBurn", "dodgeCreases",
        "evenTone", "eyeBrighten", "eyeWhites", "fakeFlash", "fakeSun", "filmGrain", "filmGrainNoise", "fineChange",
        "flakeFix", "flakeMask", "flattenFolds", "flowSmooth", "gainMasked", "gfCoef", "gfFinal", "gfRegional",
        "gfStats", "grainNoise", "grayHair", "healSpot", "hslAdjust", "lensDistort", "lensTint", "lensVignette",
        "levelsMask", "liquifyWarp", "localContrast", "lumRangeMask", "lumTensor", "maskedMean", "maxMasks",
        "maxScaled", "minChannel", "mixMask", "moleSpots", "monitorFalseColor", "monitorPeaking", "monitorZebra",
        "multiplyMasks", "packCtrl", "packMoments", "packMomentsLow", "paintMask", "parsedSkin", "partFill",
        "partMask", "pointColor", "premultiplyByInverseMask", "premultiplyByMask", "rawLook", "rectWeight", "redEye",
        "reduceRedness", "regionMatch", "rejectLines", "scaleMask", "scalpFill", "segPinch", "shadowBand",
        "shadowPattern", "shadowTint", "sharpenMasked", "shiftRegion", "sidePinch", "skinAdaptive", "skinBands",
        "skinColor", "skinGloss", "skinProbability", "skinTone", "skyAIBlend", "skyBlend", "skyGen", "slim",
        "slimAxis", "smoothSkin", "strandMap", "strandMask", "teethWhiten", "toGamma", "toneCoef", "toneMask",
        "toneMoments", "transferRatio", "twistRegion", "unpremultiplyOver", "vignette", "vignetteShaped", "vstretch"};
    EXPECT_EQ(Kernels::shared().names(), expected);
    EXPECT_EQ(Kernels::shared().find("lensDistort")->kind(), Kernel::Kind::Warp);
    EXPECT_EQ(&Kernels::shared(), &Kernels::shared()) << "built once";
}

TEST(KernelsDeathTest, MissingNamesStopTheProgram) {
    EXPECT_DEATH(Kernels::shared().color("noSuchKernel"), "Missing kernel noSuchKernel");
    EXPECT_DEATH(Kernels::shared().color("lensDistort"), "Missing kernel lensDistort") << "a warp through color";
    EXPECT_DEATH(Kernels::shared().sampled("noSuchKernel", {0, 0, 4, 4}, 0, {}), "Missing kernel noSuchKernel");
    EXPECT_DEATH(Kernels::shared().warp("brightPass", test::photo({0, 0, 4, 4}), {0.5f}),
                 "Missing warp kernel brightPass");
    EXPECT_DEATH(Kernels::shared().warp("lensDistorted", test::photo({0, 0, 4, 4}), {}), "Missing warp kernel lensDistorted");
}

TEST(KernelsDeathTest, ArgumentsAreCheckedAgainstTheParameters) {
    const Image src = test::photo({0, 0, 4, 4});
    EXPECT_DEATH(src.applyColor("brightPass"), "brightPass takes 2 arguments, got 1");
    EXPECT_DEATH(src.applyColor("brightPass", {float2{1, 2}}), "brightPass: argument 2 has the wrong type");
}

TEST(Kernels, SampledAsksEachInputForTheOutputGrownByTheMargin) {
    Kernels local;
    local.addGeneral<firstOf>("firstOf");
    const Image src = test::photo({0, 0, 20, 20});
    const Rect out{4, 5, 6, 7};
    EXPECT_EQ(local.sampled("firstOf", src.extent(), 0, {src}).node()->regionOfInterest(0, out), out);
    EXPECT_EQ(local.sampled("firstOf", src.extent(), 3, {src}).node()->regionOfInterest(0, out), out.outset(3));
    // A colour kernel through sampled is accepted and computes what applyColor does.
    const Image a = Kernels::shared().sampled("brightPass", src.extent(), 5, {src, 0.1f});
    EXPECT_EQ(test::firstDifference(render(a, src.extent()), render(src.applyColor("brightPass", {0.1f}), src.extent())), "");
}

TEST(Kernels, AWarpKeepsTheExtentAndReadsBeyondItAsTheNearestEdge) {
    Kernels local;
    local.addWarp<shiftBy>("shiftBy");
    const Rect frame{-7, 11, 30, 20};
    const PixelBuffer pixels = test::photoPixels(frame);
    const Image src = Image::fromPixels(test::photoPixels(frame));
    const Image far = local.warp("shiftBy", src, {float2{-1000, 0}});
    EXPECT_EQ(far.extent(), frame);
    const PixelBuffer out = render(far, frame.outset(2));
    for (int y = 11; y < 31; y += 4) EXPECT_EQ(out.at(10, y), pixels.at(-7, y)) << "every point maps left of the image";
    EXPECT_EQ(out.at(-8, 15), (float4{0, 0, 0, 0})) << "cropped to the input's extent";
    // A whole-pixel shift inside the image moves pixels exactly.
    const PixelBuffer one = render(local.warp("shiftBy", src, {float2{1, -1}}), frame);
    EXPECT_EQ(one.at(0, 20), pixels.at(1, 19));
}

}  // namespace
}  // namespace velmora
