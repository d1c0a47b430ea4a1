#include "PixelTesting.h"
#include "image/Kernels.h"
#include "image/Node.h"

#include <gtest/gtest.h>

#include <atomic>

namespace velmora {
namespace {

float2 shiftBy(float2 offset, destination d) { return d.coord() + offset; }
float4 firstOf(sampler s, destination d) { return s.sample(d.coord()); }

// Pixels that ran through `counted`, an image only the kernel reading it needs.
std::atomic<int> countedPixels{0};
float4 counted(sample_t o) {
    ++countedPixels;
    return o;
}
// Lit at half where x ≥ 300 on every third row, clear elsewhere.
float4 litStripes(destination d) {
    const float2 p = d.coord();
    const bool lit = p.x >= 300 && int(p.y) % 3 == 0;
    return {lit ? 0.5f : 0.0f, 0, 0, 1};
}
float4 addWhereLit(sample_t o, sample_t extra, sample_t m, float amount) {
    const float k = m.r * amount;
    if (k <= 0) return o;
    return withAlpha(o.rgb() + extra.rgb() * k, o.a);
}
bool litKeeps(sample_t m, const float* values) { return m.r * values[0] <= 0; }

TEST(Kernels, TheTableHoldsEveryKernelOfTheLibrary) {
    const std::vector<std::string> expected{"addDetail",
                                            "addGlow",
                                            "addGrain",
                                            "addMasked",
                                            "aiBlemishWeight",
                                            "aiResidual",
                                            "bandResidual",
                                            "basicTone",
                                            "blemishCap",
                                            "blemishEnvelope",
                                            "blemishSpots",
                                            "blendByMask",
                                            "blendWithMasks",
                                            "brightPass",
                                            "browTint",
                                            "bulge",
                                            "bumpDetail",
                                            "bumpSpots",
                                            "bumpTensor",
                                            "catchlight",
                                            "chromaDenoise",
                                            "clearSkinWeight",
                                            "clipWarning",
                                            "colorGrade",
                                            "colorRangeMask",
                                            "colorize",
                                            "creaseMask",
                                            "cutout",
                                            "darkHairs",
                                            "darkenMask",
                                            "defringe",
                                            "deglare",
                                            "dehaze",
                                            "deshine",
                                            "dodgeBurn",
                                            "dodgeCreases",
                                            "evenTone",
                                            "eyeBrighten",
                                            "eyeWhites",
                                            "fakeFlash",
                                            "fakeSun",
                                            "filmGrain",
                                            "filmGrainNoise",
                                            "fineChange",
                                            "flakeFix",
                                            "flakeMask",
                                            "flattenFolds",
                                            "flowSmooth",
                                            "gainMasked",
                                            "gfCoef",
                                            "gfFinal",
                                            "gfRegional",
                                            "gfStats",
                                            "grainNoise",
                                            "grayHair",
                                            "healSpot",
                                            "hslAdjust",
                                            "lensDistort",
                                            "lensTint",
                                            "lensVignette",
                                            "levelsMask",
                                            "liquifyWarp",
                                            "localContrast",
                                            "lumRangeMask",
                                            "lumTensor",
                                            "maskedMean",
                                            "maxMasks",
                                            "maxScaled",
                                            "minChannel",
                                            "mixMask",
                                            "moleSpots",
                                            "monitorFalseColor",
                                            "monitorPeaking",
                                            "monitorZebra",
                                            "multiplyMasks",
                                            "packCtrl",
                                            "packMoments",
                                            "packMomentsLow",
                                            "paintMask",
                                            "parsedSkin",
                                            "partFill",
                                            "partMask",
                                            "pointColor",
                                            "premultiplyByInverseMask",
                                            "premultiplyByMask",
                                            "rawLook",
                                            "rectWeight",
                                            "redEye",
                                            "reduceRedness",
                                            "regionMatch",
                                            "rejectLines",
                                            "scaleMask",
                                            "scalpFill",
                                            "segPinch",
                                            "shadowBand",
                                            "shadowPattern",
                                            "shadowTint",
                                            "sharpenMasked",
                                            "shiftRegion",
                                            "sidePinch",
                                            "skinAdaptive",
                                            "skinBands",
                                            "skinColor",
                                            "skinGloss",
                                            "skinProbability",
                                            "skinTone",
                                            "skyAIBlend",
                                            "skyBlend",
                                            "skyGen",
                                            "slim",
                                            "slimAxis",
                                            "smoothSkin",
                                            "strandMap",
                                            "strandMask",
                                            "teethWhiten",
                                            "toGamma",
                                            "toneCoef",
                                            "toneMask",
                                            "toneMoments",
                                            "transferRatio",
                                            "twistRegion",
                                            "unpremultiplyOver",
                                            "vignette",
                                            "vignetteShaped",
                                            "vstretch"};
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
    EXPECT_DEATH(Kernels::shared().warp("lensDistorted", test::photo({0, 0, 4, 4}), {}),
                 "Missing warp kernel lensDistorted");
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
    EXPECT_EQ(
        test::firstDifference(render(a, src.extent()), render(src.applyColor("brightPass", {0.1f}), src.extent())), "");
}

TEST(Kernels, AKernelThatKeepsItsInputWhereAMaskIsClearSkipsThoseSpansWithTheSameResult) {
    Kernels local;
    local.addColor<addWhereLit>("plain");
    local.addColorKeeping<addWhereLit, litKeeps>("keeping", 2);
    local.addColor<litStripes>("litStripes");
    local.addColor<counted>("counted");
    // Spans of 256 pixels: on a lit row the first is clear, the second partly lit, the third lit.
    const Rect E{0, 0, 700, 12};
    const Image photo = test::photo(E);
    const auto apply = [&](const char* name, const Image& first) {
        const Image extra = local.color("counted").apply(E, {photo.applyColor("brightPass", {0.2f})});
        return local.color(name).apply(E, {first, extra, local.color("litStripes").apply(E, {}), 0.5f});
    };
    const std::pair<const char*, Image> firsts[] = {{"a photo", photo},
                                                    {"one colour", Image::constant({0.2f, 0.3f, 0.4f, 1}).cropped(E)},
                                                    {"an earlier stage", photo.applyColor("brightPass", {0.1f})}};
    for (const auto& [what, first] : firsts) {
        for (const bool later : {false, true}) {
            const auto graph = [&](const char* name) {
                const Image out = apply(name, first);
                return later ? out.applyColor("brightPass", {0.05f}) : out;
            };
            countedPixels = 0;
            const PixelBuffer plain = render(graph("plain"), E);
            EXPECT_EQ(countedPixels, 700 * 12) << what;
            countedPixels = 0;
            const PixelBuffer keeping = render(graph("keeping"), E);
            EXPECT_EQ(test::firstDifference(keeping, plain), "") << what << (later ? ", a stage after" : "");
            EXPECT_EQ(countedPixels, 4 * (700 - 256)) << what << ": only spans with a lit pixel read the other image";
        }
    }
}

TEST(KernelsDeathTest, AKernelKeepsItsInputOnlyByAnotherImageItTakes) {
    Kernels local;
    EXPECT_DEATH((local.addColorKeeping<addWhereLit, litKeeps>("byItself", 0)), "keeps its first image by an image");
    EXPECT_DEATH((local.addColorKeeping<addWhereLit, litKeeps>("byNone", 3)), "keeps its first image by an image");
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
