/*
 * Tests how kernels are registered, looked up and run, both in the shared table and in local
 * Kernels objects that a test fills with the small functions defined first. Applying a kernel
 * yields an Image, render turns it into pixels, and these are compared with a second route to the
 * same result or with values worked out by the per-pixel functions. gammaLowered has a per-pixel
 * form and a span form, which must agree bit for bit. countedPixels is shared by renders, so it is
 * set to 0 before each render whose count is checked. Wrong names and arguments end the program,
 * so they run as death tests.
 */
#include "PixelTesting.h"
#include "image/FixedPower.h"
#include "image/GammaRuns.h"
#include "image/Kernels.h"
#include "image/Node.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <bit>
#include <cmath>
#include <cstdint>
#include <limits>
#include <utility>
#include <vector>

namespace velmora {
namespace {

// Gives the position to read from, not the one to write to: an offset of {1, -1} fills pixel (0,
// 20) from (1, 19).
float2 shiftBy(float2 offset, destination d) { return d.coord() + offset; }
// Reads its image at the output pixel's own position, so any growth of the region it asks for
// comes from the margin given to sampled.
float4 firstOf(sampler s, destination d) { return s.sample(d.coord()); }

// Pixels that ran through `counted`, an image only the kernel reading it needs.
std::atomic<int> countedPixels{0};
// Passes the pixel through unchanged, so placing it in a graph affects the count and not the
// picture.
float4 counted(sample_t o) {
    // The increment is atomic, so the total stays exact even if spans are rendered on several
    // threads.
    ++countedPixels;
    return o;
}
// Lit at half where x ≥ 300 on every third row, clear elsewhere.
float4 litStripes(destination d) {
    const float2 p = d.coord();
    // In an image of 12 rows this lights rows 0, 3, 6 and 9. The cast drops any fraction of the
    // coordinate before the row is tested.
    const bool lit = p.x >= 300 && int(p.y) % 3 == 0;
    return {lit ? 0.5f : 0.0f, 0, 0, 1};
}
// Adds `extra`, scaled by mask times amount, to the colour and leaves alpha as it was. A mask of
// 0.5 with an amount of 0.5 adds a quarter of `extra`.
float4 addWhereLit(sample_t o, sample_t extra, sample_t m, float amount) {
    const float k = m.r * amount;
    // Returns o itself, so the result here does not depend on `extra`. That is what allows the
    // keeping form to leave the other image unread.
    if (k <= 0) return o;
    return withAlpha(o.rgb() + extra.rgb() * k, o.a);
}
// Has to agree with the k <= 0 test in addWhereLit; values[0] is its amount, the one argument that
// is not an image. If this were true where k is above 0, lit pixels would be passed on without
// their added light. A NaN product makes both tests false, so such a pixel is computed.
bool litKeeps(sample_t m, const float* values) { return m.r * values[0] <= 0; }

// std::max returns its first argument when the comparison is false, so NaN and −0 reach the power
// as they are, while −0.2 becomes 0.
float toGamma(float v) { return gammaEncodingPower(std::max(v, 0.0f)); }
// Negative values arise from the subtraction between the two conversions: 0.1 − 0.125 gives
// −0.025, which is floored to 0 before decoding.
float toLinear(float v) { return gammaDecodingPower(std::max(v, 0.0f)); }

// Lowers the gamma values of red, green and blue by its value.
float4 gammaLowered(sample_t s, float by) {
    // The span form must reproduce this order of encode, subtract and decode, because the chain
    // test compares bits. Alpha passes through.
    return {toLinear(toGamma(s.r) - by), toLinear(toGamma(s.g) - by), toLinear(toGamma(s.b) - by), s.a};
}
// Its span form, which takes and gives gamma planes when a call says so, as the tone filters' do.
void gammaLoweredSpan(const ColorSpanCall& c) {
    // Planes lie kSpanPixels apart whatever c.count is, so a shorter span at the end of a row
    // still finds green one full span after red.
    for (int p = 0; p < 3; ++p) {
        const float* in = c.in[0] + p * kSpanPixels;
        float* out = c.out + p * kSpanPixels;
        // Values that arrive in gamma need just the floor at 0, which the skipped decode would
        // have applied. Encoding them again would apply the curve twice.
        c.gammaIn ? floorGammaRun(in, out, c.count) : encodeGammaRun(in, out, c.count);
        for (int i = 0; i < c.count; ++i) out[i] -= c.values[0];
        // With gammaOut set, negative results are handed on as they are, and the stage that takes
        // them does the flooring. Otherwise the plane is decoded in place.
        if (!c.gammaOut) decodeGammaRun(out, out, c.count);
    }
    // Alpha has no gamma form, so it is copied the same way under both flags.
    std::copy_n(c.in[0] + 3 * kSpanPixels, c.count, c.out + 3 * kSpanPixels);
}

// Its three image parameters give the uniformImages kernel three bits to report. The test expects
// the numbers written by the span form below, not this sum.
float4 threeImages(sample_t a, sample_t b, sample_t c) { return {a.r + b.r + c.r, 0, 0, 1}; }

// Writes which of its images the chain says hold one colour throughout, as red.
void uniformImagesSpan(const ColorSpanCall& c) {
    for (int i = 0; i < c.count; ++i) {
        // Bit i stands for image i, counted from 0: if just the second image holds one colour, the
        // mask is 0b010 and red becomes 2.
        c.out[i] = float(c.uniformImages);
        c.out[kSpanPixels + i] = c.out[2 * kSpanPixels + i] = 0;
        c.out[3 * kSpanPixels + i] = 1;
    }
}

// A float's bits, with every NaN as one.
std::uint32_t comparableBits(float v) { return std::isnan(v) ? 0x7FC00000u : std::bit_cast<std::uint32_t>(v); }

TEST(Kernels, TheTableHoldsEveryKernelOfTheLibrary) {
    // The comparison includes the order, which is by character code with capitals before small
    // letters: darkHairs comes before darkenMask, and skyAIBlend before skyBlend. A kernel added
    // to the library needs its name here at its sorted place.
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
                                            "bumpDetailAboveGamma",
                                            "bumpDetailOfGamma",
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
                                            "gainMap",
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
                                            "lowInGamma",
                                            "lumRangeMask",
                                            "lumTensor",
                                            "maskedMean",
                                            "maxMasks",
                                            "maxScaled",
                                            "minChannel",
                                            "mixMask",
                                            "moleSpots",
                                            "moleSpotsBelow",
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
                                            "skinBrighten",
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
    // Warps share the table with colour kernels and are told apart by their kind.
    EXPECT_EQ(Kernels::shared().find("lensDistort")->kind(), Kernel::Kind::Warp);
    // Compares addresses, so two equal tables built by separate calls would not pass.
    EXPECT_EQ(&Kernels::shared(), &Kernels::shared()) << "built once";
}

// EXPECT_DEATH runs its statement in a child process and matches the text on stderr, so the checks
// after it still run.
TEST(KernelsDeathTest, MissingNamesStopTheProgram) {
    EXPECT_DEATH(Kernels::shared().color("noSuchKernel"), "Missing kernel noSuchKernel");
    EXPECT_DEATH(Kernels::shared().color("lensDistort"), "Missing kernel lensDistort") << "a warp through color";
    EXPECT_DEATH(Kernels::shared().sampled("noSuchKernel", {0, 0, 4, 4}, 0, {}), "Missing kernel noSuchKernel");
    // brightPass exists, but as a colour kernel, so asking for it as a warp counts as missing and
    // is reported in the warp wording.
    EXPECT_DEATH(Kernels::shared().warp("brightPass", test::photo({0, 0, 4, 4}), {0.5f}),
                 "Missing warp kernel brightPass");
    // The name begins with that of a real warp, lensDistort, so this shows that a matching
    // beginning is not enough.
    EXPECT_DEATH(Kernels::shared().warp("lensDistorted", test::photo({0, 0, 4, 4}), {}),
                 "Missing warp kernel lensDistorted");
}

TEST(KernelsDeathTest, ArgumentsAreCheckedAgainstTheParameters) {
    const Image src = test::photo({0, 0, 4, 4});
    // The image itself is argument 1, so a call without further arguments passes 1 of the 2.
    EXPECT_DEATH(src.applyColor("brightPass"), "brightPass takes 2 arguments, got 1");
    // The count is right this time, so the type check is reached: a float2 stands where brightPass
    // takes a float. Positions are counted from 1, with the image first.
    EXPECT_DEATH(src.applyColor("brightPass", {float2{1, 2}}), "brightPass: argument 2 has the wrong type");
}

TEST(Kernels, SampledAsksEachInputForTheOutputGrownByTheMargin) {
    // A table of the test's own keeps its kernels out of the shared one, whose names are compared
    // in full above.
    Kernels local;
    local.addGeneral<firstOf>("firstOf");
    const Image src = test::photo({0, 0, 20, 20});
    const Rect out{4, 5, 6, 7};
    EXPECT_EQ(local.sampled("firstOf", src.extent(), 0, {src}).node()->regionOfInterest(0, out), out);
    // The margin is added on all four sides, so {4, 5, 6, 7} becomes {1, 2, 12, 13}: the origin
    // moves by 3, and width and height grow by 6.
    EXPECT_EQ(local.sampled("firstOf", src.extent(), 3, {src}).node()->regionOfInterest(0, out), out.outset(3));
    // A colour kernel through sampled is accepted and computes what applyColor does.
    const Image a = Kernels::shared().sampled("brightPass", src.extent(), 5, {src, 0.1f});
    // The margin of 5 may widen the region asked for but must leave no trace in the pixels.
    EXPECT_EQ(
        test::firstDifference(render(a, src.extent()), render(src.applyColor("brightPass", {0.1f}), src.extent())), "");
}

TEST(Kernels, AKernelThatKeepsItsInputWhereAMaskIsClearSkipsThoseSpansWithTheSameResult) {
    Kernels local;
    local.addColor<addWhereLit>("plain");
    // The 2 is the mask's place among the images counted from 0: o is 0, extra 1 and m 2. The
    // pixel function is the same as in "plain", so a difference between the two can come only from
    // the skipping.
    local.addColorKeeping<addWhereLit, litKeeps>("keeping", 2);
    local.addColor<litStripes>("litStripes");
    local.addColor<counted>("counted");
    // Spans of 256 pixels: on a lit row the first is clear, the second partly lit, the third lit.
    const Rect E{0, 0, 700, 12};
    const Image photo = test::photo(E);
    const auto apply = [&](const char* name, const Image& first) {
        // `counted` is the last step before the tested kernel, so the count tells how many pixels
        // of `extra` were computed for it.
        const Image extra = local.color("counted").apply(E, {photo.applyColor("brightPass", {0.2f})});
        return local.color(name).apply(E, {first, extra, local.color("litStripes").apply(E, {}), 0.5f});
    };
    // The image to be kept comes as stored pixels, as a constant and as the result of another
    // stage, and a skipped span must come out right from each.
    const std::pair<const char*, Image> firsts[] = {{"a photo", photo},
                                                    {"one colour", Image::constant({0.2f, 0.3f, 0.4f, 1}).cropped(E)},
                                                    {"an earlier stage", photo.applyColor("brightPass", {0.1f})}};
    for (const auto& [what, first] : firsts) {
        // With `later` set, a kept span is not the final output but the input of one more stage,
        // which must receive the same pixels as from a computed span.
        for (const bool later : {false, true}) {
            const auto graph = [&](const char* name) {
                const Image out = apply(name, first);
                return later ? out.applyColor("brightPass", {0.05f}) : out;
            };
            // The counter carries over from render to render, so without this the total would
            // include the earlier ones.
            countedPixels = 0;
            const PixelBuffer plain = render(graph("plain"), E);
            EXPECT_EQ(countedPixels, 700 * 12) << what;
            countedPixels = 0;
            const PixelBuffer keeping = render(graph("keeping"), E);
            EXPECT_EQ(test::firstDifference(keeping, plain), "") << what << (later ? ", a stage after" : "");
            // Each of the 4 lit rows computes the spans from 256 to 511 and from 512 to 699, 444
            // pixels in all, which makes 1776. The 44 clear pixels from 256 to 299 count too,
            // since a span is skipped or computed as a whole.
            EXPECT_EQ(countedPixels, 4 * (700 - 256)) << what << ": only spans with a lit pixel read the other image";
        }
    }
}

// Consecutive stages of a chain hand gamma planes over where one gives them and the next takes
// them: the decode and encode between them are skipped, and the next stage sees the gamma values
// floored at 0 (−0 as +0, NaN and ∞ kept). Anywhere else both conversions run.
TEST(Kernels, AChainHandsGammaPlanesFromAStageThatGivesThemToOneThatTakesThem) {
    Kernels local;
    // The four kernels share both functions and differ just in their flags, so the flags alone
    // decide which conversions a chain may skip.
    local.addColorSpan<gammaLowered>("both", gammaLoweredSpan, {.takes = true, .gives = true});
    local.addColorSpan<gammaLowered>("takes", gammaLoweredSpan, {.takes = true});
    local.addColorSpan<gammaLowered>("gives", gammaLoweredSpan, {.gives = true});
    local.addColorSpan<gammaLowered>("neither", gammaLoweredSpan);
    using L = std::numeric_limits<float>;
    const float specials[] = {0,     -0.0f,          1e-30f,        1e-7f,          0.18f,           0.5f, 1, 4, 60,
                              -0.2f, L::quiet_NaN(), L::infinity(), -L::infinity(), L::denorm_min(), 1e30f};
    const Rect E{0, 0, 300, 1};  // a span and a part of one
    PixelBuffer pixels(E);
    for (int x = 0; x < 300; ++x) {
        const float v = specials[std::size_t(x) % std::size(specials)], ramp = float(x) / 200;
        // Red cycles through the 15 special values and blue takes them negated at odd x. As 15 is
        // odd, 30 pixels bring each one to an odd x. At even x blue falls from 1 and drops below 0
        // after x = 200.
        pixels(x, 0) = {v, ramp, x % 2 ? -v : 1 - ramp, float(x % 5) / 4};
    }
    const Image input = Image::fromPixels(std::move(pixels));
    // The expected values start from this rendering, since `pixels` has been moved from by now.
    PixelBuffer in = render(input, E);
    const float by[] = {0.125f, -0.25f, 0.0625f};  // negative gamma values after the first
    const struct {
        std::vector<const char*> stages;
        // There is one entry per joint, so one fewer than stages. It is true where the stage
        // before gives and the stage after takes: "takes" then "gives" has neither, and "gives"
        // then "gives" lacks a taker.
        std::vector<bool> linked;  // stage i's planes go to stage i + 1 in gamma
    } chains[] = {
        {{"both", "both", "both"}, {true, true}},
        {{"gives", "takes"}, {true}},
        {{"takes", "gives"}, {false}},
        {{"both", "neither", "both"}, {false, false}},
        {{"gives", "gives", "takes"}, {false, true}},
    };
    for (const auto& chain : chains) {
        Image out = input;
        // Each stage is applied to the result of the one before and lowers by its own amount,
        // by[i].
        for (std::size_t i = 0; i < chain.stages.size(); ++i) out = local.color(chain.stages[i]).apply(E, {out, by[i]});
        PixelBuffer got = render(out, E);
        for (int x = 0; x < 300; ++x)
            for (int c = 0; c < 4; ++c) {
                // Reaches channel c from the address of r, which relies on float4 holding r, g, b
                // and a next to each other.
                float v = (&in(x, 0).r)[c];
                for (std::size_t i = 0; c < 3 && i < chain.stages.size(); ++i) {
                    // The first stage has no joint before it and so encodes, and the last has none
                    // after it and so decodes.
                    const bool gammaIn = i > 0 && chain.linked[i - 1],
                               gammaOut = i < chain.linked.size() && chain.linked[i];
                    // Adding 0.0f turns −0 into +0, and std::max lets NaN through. A gamma value
                    // of 0.1 leaves the first stage as −0.025; over a linked joint it is floored
                    // to 0, and lowering by −0.25 makes it 0.25.
                    const float g = (gammaIn ? std::max(v, 0.0f) + 0.0f : toGamma(v)) - by[i];
                    v = gammaOut ? g : toLinear(g);
                }
                // Comparing bits tells −0 from +0, which == would not, and lets a NaN match a NaN.
                ASSERT_EQ(comparableBits((&got(x, 0).r)[c]), comparableBits(v))
                    << chain.stages.front() << "… at " << x << " channel " << c << ": " << (&got(x, 0).r)[c] << " for "
                    << v;
            }
    }
}

// A kernel may test a one-colour image's span by its first pixel: the chain marks exactly the
// images that hold one colour in every pixel, its own input included, never a photo or the
// result of an earlier stage.
TEST(Kernels, AChainTellsAStageWhichOfItsImagesHoldOneColour) {
    Kernels local;
    local.addColorSpan<threeImages>("uniformImages", uniformImagesSpan);
    const Rect E{0, 0, 300, 2};  // a span and a part of one
    const Image photo = test::photo(E);
    const Image grey = Image::constant({0.5f, 0.5f, 0.5f, 1}).cropped(E);
    const Image earlier = photo.applyColor("brightPass", {0.1f});
    const struct {
        Image first, second, third;
        // Bit 0 is the image the chain starts from, bits 1 and 2 the other two. One colour in the
        // first and third gives 0b101, read back from red as 5.
        unsigned want;
        const char* why;
    } cases[] = {
        {photo, grey, photo, 0b010, "one colour among photos"},
        {grey, photo, grey, 0b101, "the chain's input of one colour"},
        {earlier, photo, grey, 0b100, "after an earlier stage"},
        {photo, photo, photo, 0, "photos alone"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.why);
        PixelBuffer out = render(local.color("uniformImages").apply(E, {c.first, c.second, c.third}), E);
        // The first pixel lies in a full span and the last in the part span of 44, so both lengths
        // are checked.
        for (const auto [x, y] : {std::pair{0, 0}, std::pair{299, 1}}) EXPECT_EQ(out(x, y).r, float(c.want));
    }
}

TEST(KernelsDeathTest, AKernelKeepsItsInputOnlyByAnotherImageItTakes) {
    Kernels local;
    // Index 0 is the very image to be kept. The extra parentheses stop the macro from splitting
    // its argument at the comma between the template arguments.
    EXPECT_DEATH((local.addColorKeeping<addWhereLit, litKeeps>("byItself", 0)), "keeps its first image by an image");
    // addWhereLit takes images 0 to 2, so 3 lies past the last of them.
    EXPECT_DEATH((local.addColorKeeping<addWhereLit, litKeeps>("byNone", 3)), "keeps its first image by an image");
}

TEST(Kernels, AWarpKeepsTheExtentAndReadsBeyondItAsTheNearestEdge) {
    Kernels local;
    local.addWarp<shiftBy>("shiftBy");
    const Rect frame{-7, 11, 30, 20};
    const PixelBuffer pixels = test::photoPixels(frame);
    // Builds the same pixels a second time, so `pixels` stays available for comparison.
    const Image src = Image::fromPixels(test::photoPixels(frame));
    // Pixel x = 10 would read x = −990, which is held to the leftmost column, −7.
    const Image far = local.warp("shiftBy", src, {float2{-1000, 0}});
    EXPECT_EQ(far.extent(), frame);
    // Rendering 2 pixels beyond the frame brings x = −8 into the buffer, so the crop can be seen.
    const PixelBuffer out = render(far, frame.outset(2));
    for (int y = 11; y < 31; y += 4) EXPECT_EQ(out.at(10, y), pixels.at(-7, y)) << "every point maps left of the image";
    EXPECT_EQ(out.at(-8, 15), (float4{0, 0, 0, 0})) << "cropped to the input's extent";
    // A whole-pixel shift inside the image moves pixels exactly.
    const PixelBuffer one = render(local.warp("shiftBy", src, {float2{1, -1}}), frame);
    // y grows by −1 here, so the value comes from the row with the next lower number.
    EXPECT_EQ(one.at(0, 20), pixels.at(1, 19));
}

}  // namespace
}  // namespace velmora
