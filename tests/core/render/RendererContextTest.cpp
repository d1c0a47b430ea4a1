/*
 * Tests what surrounds the edit stages: reading the environment, rendering within a memory limit,
 * keeping rendered pixels in memory, encoding them for output, and allocating bitmaps. Most of the
 * pixel tests compare two routes to the same picture and demand equality, because bands, tiles and
 * held copies may change cost but not values. The plain route, a free render call or materialize,
 * serves as the reference. Limits are tried exactly at their value and just beyond it. The last
 * tests cover display, placement, the notes shown to the user and the geometry check for covering
 * points.
 */
#include "image/GeometryNodes.h"
#include "render/EditRenderer.h"
#include "render/FlatRender.h"
#include "util/SpareMemory.h"

#include "PixelTesting.h"
#include "RenderTesting.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>

namespace velmora {
namespace {

using test::flat;
using test::nodesNamed;

// The whole text has to be a number: a trailing unit, a leading space or nan gives the default of
// 1536 and not a partial reading. Fractions and exponents are accepted, and a side as small as 100
// is taken as it is.
TEST(RendererEnvironment, ReadsTheTileSideAsANumberOrFallsBack) {
    const struct {
        const char* text;
        double want;
    } cases[] = {
        {nullptr, 1536},    {"1024", 1024}, {"abc", 1536},  {"", 1536},     {"100", 100},
        {"2048.5", 2048.5}, {"1e3", 1000},  {"12px", 1536}, {" 512", 1536}, {"nan", 1536},
    };
    for (const auto& c : cases)
        EXPECT_EQ(RendererEnvironment::parseTileSide(c.text), c.want) << (c.text ? c.text : "unset");
}

// Text that does not parse means no limit at all, which differs from a limit of 0. One sign is
// allowed, a plus included, but not two. The last case is larger than 64 bits can hold and is
// refused instead of being held to the largest value.
TEST(RendererEnvironment, ReadsTheMemoryLimitOnlyAsASignedInteger) {
    const struct {
        const char* text;
        std::optional<std::int64_t> want;
    } cases[] = {
        {nullptr, std::nullopt},
        {"", std::nullopt},
        {"512", 512},
        {"+512", 512},
        {"-3", -3},
        {"512MB", std::nullopt},
        {" 512", std::nullopt},
        {"5 12", std::nullopt},
        {"+", std::nullopt},
        {"-", std::nullopt},
        {"+-1", std::nullopt},
        {"1.5", std::nullopt},
        {"99999999999999999999", std::nullopt},
    };
    for (const auto& c : cases)
        EXPECT_EQ(RendererEnvironment::parseMemoryLimit(c.text), c.want) << (c.text ? c.text : "unset");
}

TEST(RendererEnvironment, TileModeIsSharedUnlessSet) {
    EXPECT_EQ(RendererEnvironment::parseTileMode(nullptr), "shared");
    EXPECT_EQ(RendererEnvironment::parseTileMode("fresh"), "fresh");
}

TEST(RendererEnvironment, RendererTakesTheTileSideAndMemoryLimit) {
    // The memory limit comes first and the tile side second. Both are numbers, so swapping them
    // would still compile; the two different values catch it.
    const EditRenderer renderer(RendererEnvironment{512, 1024});
    EXPECT_EQ(renderer.tileSide(), 1024);
    EXPECT_EQ(renderer.context().options().memoryLimit, 512);
    EXPECT_EQ(renderer.context().options().name, "Velmora");
    EXPECT_EQ(renderer.stripPixels(), 8'000'000);
    EXPECT_EQ(renderer.stages().budget(), 300'000'000);
}

// One megabyte divided by 300 pixels of 16 bytes gives 218 rows, so 1000 rows take five bands, the
// last of 128. The blur reads rows beyond each band's edge, and a band that lacked them would show
// a seam. The comparison is byte for byte.
TEST(RenderContext, MemoryLimitRendersInBandsWithTheSamePixels) {
    const Rect rect{0, 0, 300, 1000};
    const Image image = test::photo(rect).applyingFilter("CIGaussianBlur", {{"inputRadius", 2.0}}).cropped(rect);
    const RenderContext unlimited({"a", std::nullopt}), banded({"b", 1});  // 1 MB: bands of 218 rows
    std::vector<float4> a(300000), b(300000);
    ASSERT_TRUE(unlimited.render(image, rect, a.data(), 300 * 16, PixelFormat::RGBAf, std::nullopt));
    ASSERT_TRUE(banded.render(image, rect, b.data(), 300 * 16, PixelFormat::RGBAf, std::nullopt));
    EXPECT_EQ(std::memcmp(a.data(), b.data(), a.size() * sizeof(float4)), 0);
    // A limit of zero must still make progress and not end up with bands of no rows.
    const RenderContext tiny({"c", 0});
    EXPECT_TRUE(tiny.render(image, rect, b.data(), 300 * 16, PixelFormat::RGBAf, std::nullopt));
}

// The extent runs from 0.5 to 10.5 on both axes and touches pixels 0 to 10, so the stored image is
// 11 pixels wide and high. Rounding to the nearest size would cut off partly covered edges.
TEST(Materialize, RendersTheWholePixelRectangleOfTheExtent) {
    const EditRenderer renderer;
    const Image image = flat({0.5, 0.5, 10, 10});
    const Image flatImage = renderer.materialize(image);
    EXPECT_EQ(flatImage.extent(), (Rect{0, 0, 11, 11}));
    ASSERT_TRUE(flatImage.node());
    EXPECT_EQ(flatImage.node()->name(), "bitmap");
}

// Stages after a materialized image still need values above 1 and below 0, which an integer format
// would clip. Pixels are addressed by their place in the image, not from the corner of the
// rectangle.
TEST(Materialize, KeepsExtendedRangeValues) {
    const EditRenderer renderer;
    const Image image = flat({3, 4, 5, 6}, {2.5f, -0.25f, 0.5f, 1});
    const PixelBuffer pixels = render(renderer.materialize(image), {3, 4, 5, 6});
    EXPECT_THAT(pixels.at(5, 6), test::Float4Near({2.5f, -0.25f, 0.5f, 1}, 0.002f));
}

// 4000 by 2000 is exactly the strip limit of 8,000,000 pixels and still gives a bitmap; one pixel
// more gives a surface. The second image is a single row, so it is the pixel count that decides
// and not the height. Reading its very last column shows that the tiles reach the end.
TEST(Materialize, GoesThroughTilesOnlyAboveTheStripLimit) {
    const EditRenderer renderer;
    test::MemHookLabels hook;
    const Image atLimit = renderer.materialize(flat({0, 0, 4000, 2000}));
    const Image above = renderer.materialize(flat({0, 0, 8'000'001, 1}));
    EXPECT_EQ(atLimit.node()->name(), "bitmap");
    EXPECT_EQ(above.node()->name(), "surface");
    EXPECT_EQ(above.extent(), (Rect{0, 0, 8'000'001, 1}));
    EXPECT_THAT(render(above, {7'999'990, 0, 11, 1}).at(8'000'000, 0),
                test::Float4Near({0.25f, 0.5f, 0.75f, 1}, 0.001f));
    EXPECT_EQ(hook.labels().front(), "materialize");
}

TEST(Materialize, LeavesAnEndlessImageAsItIs) {
    const EditRenderer renderer;
    const Image endless = Image::constant({1, 1, 1, 1});
    // Equal serials mean that the same image comes back, with no new node around it. An endless
    // extent has no finite set of pixels to store.
    EXPECT_EQ(renderer.materialize(endless).serial(), endless.serial());
}

TEST(Materialize, AFlatRenderHoldsTheVeryValuesAMaterialisedImageGives) {
    const EditRenderer renderer;
    const Rect frame{2, 3, 70, 40};
    const Image graph = test::photo(frame).applyColor("localContrast", {test::photo(frame), 0.7f, 1.0f});
    RenderResources resources;
    // renderFlat hands over the pixels themselves, where materialize wraps them in an image. It
    // returns nothing when it can't supply them in one piece, so callers have to test the result
    // before use.
    const auto pixels = renderFlat(renderer, graph, resources);
    ASSERT_TRUE(pixels);
    EXPECT_EQ(pixels->rect(), frame);
    const PixelBuffer kept = render(renderer.materialize(graph), frame);
    EXPECT_EQ(test::firstDifference(kept, render(flatImage(*pixels), frame)), "") << "rounded as half floats";
    EXPECT_FALSE(renderFlat(renderer, Image::constant({1, 1, 1, 1}), resources)) << "an endless image has no pixels";
    EXPECT_FALSE(renderFlat(renderer, flat({0, 0, 8'000'001, 1}), resources))
        << "above the strip limit tiles render it";
}

// Held in full float, a materialised image still gives the half floats' values, extended range
// included, and reads in place; with a memory limit it stays the half-float copy.
TEST(Materialize, AHeldCopyGivesTheVeryValuesOfTheHalfFloatOne) {
    const EditRenderer renderer;
    const Rect frame{2, 3, 70, 40};
    // The matrix turns red r into 2.7r - 0.31, so 1 becomes 2.39 and 0 becomes -0.31. Both ends
    // leave the normal range and would expose clipping in either copy.
    const Image graph = test::photo(frame)
                            .applyColor("localContrast", {test::photo(frame), 0.7f, 1.0f})
                            .applyingFilter("CIColorMatrix", {{"inputRVector", float4{2.7f, 0, 0, 0}},
                                                              {"inputBiasVector", float4{-0.31f, 0, 0, 0}}});
    const Image held = renderer.materializeHeld(graph);
    ASSERT_TRUE(held.node());
    // A view over the whole frame means later stages can read the stored pixels directly, without
    // rendering them into a buffer first.
    EXPECT_TRUE(held.node()->view(frame)) << "read in place";
    EXPECT_EQ(test::firstDifference(render(renderer.materialize(graph), frame), render(held, frame)), "");
    RendererEnvironment limited;
    limited.memoryLimit = 64;
    EXPECT_EQ(EditRenderer(limited).materializeHeld(graph).node()->name(), "bitmap");
}

// Rendered a band of rows at a time, a graph that reads rows around each pixel (a blur, a
// dilation) gives the very values of its one-piece held copy, rounded everywhere or only inside
// the changed rectangles, the last band shorter than the rest or the band taller than the frame;
// with a memory limit it stays the half-float copy.
TEST(Materialize, AHeldCopyInBandsGivesTheValuesOfTheOnePieceCopy) {
    const EditRenderer renderer;
    const Rect frame{2, 3, 70, 50};
    const Image graph = test::photo(frame)
                            .applyingFilter("CIGaussianBlur", {{"inputRadius", 4.0}})
                            .applyingFilter("CIMorphologyMaximum", {{"inputRadius", 3.0}})
                            .applyingFilter("CIColorMatrix", {{"inputRVector", float4{2.7f, 0, 0, 0}},
                                                              {"inputBiasVector", float4{-0.31f, 0, 0, 0}}})
                            .cropped(frame);
    // Taken from the one-piece copy, so that the loop below compares only the division into bands.
    const PixelBuffer whole = render(renderer.materializeHeld(graph), frame);
    // Rounded only inside these, as the one-piece copy of the same rectangles rounds.
    const std::vector<Rect> changed{{10, 5, 20, 12}, {40, 20, 50, 40}};
    // Needs a reference of its own: pixels outside the rectangles are not rounded here, so they
    // can differ from the fully rounded copy.
    const PixelBuffer wholeChanged = render(renderer.materializeHeldChanged(graph, changed), frame);
    // The frame is 70 wide and 50 high. Sixteen rows at a time leave a last band of 2, seventeen
    // leave one of 16, and the huge value takes all the rows at once.
    for (const double bandPixels : {70.0 * 16, 70.0 * 17, 1e9}) {
        const Image held = renderer.materializeHeldInBands(graph, bandPixels);
        ASSERT_TRUE(held.node());
        EXPECT_TRUE(held.node()->view(frame)) << "read in place";
        EXPECT_EQ(test::firstDifference(whole, render(held, frame)), "") << bandPixels;
        EXPECT_EQ(test::firstDifference(
                      wholeChanged, render(renderer.materializeHeldChangedInBands(graph, changed, bandPixels), frame)),
                  "")
            << bandPixels;
    }
    RendererEnvironment limited;
    limited.memoryLimit = 64;
    EXPECT_EQ(EditRenderer(limited).materializeHeldInBands(graph, 70 * 16).node()->name(), "bitmap");
}

// Above the strip size a held copy in bands is rendered in tiles of about the band's pixels, each
// as small as its working copies then are: the very half floats materialize keeps in its own
// tiles, the last row and column of tiles narrower. A band larger than those tiles keeps them.
TEST(Materialize, AWideHeldCopyInBandsGivesTheHalfFloatsOfMaterialize) {
    const EditRenderer renderer;
    const Rect frame{3, 1, 3001, 2803};
    // 3001 by 2803 is 8,411,803 pixels, just over the limit. This guards the test itself: a higher
    // strip limit would otherwise send it down the one-piece route unnoticed.
    ASSERT_GT(frame.width * frame.height, renderer.stripPixels());
    const Image graph = test::photo(frame)
                            .applyingFilter("CIGaussianBlur", {{"inputRadius", 6.0}})
                            .applyingFilter("CIMorphologyMaximum", {{"inputRadius", 3.0}})
                            .cropped(frame);
    const PixelBuffer whole = render(renderer.materialize(graph), frame);
    // A tile's side is the square root of the band's pixels: 90,000 gives 300 and 1,000,000 gives
    // 1000. 4,000,000 would give 2000, which is more than the default side of 1536, so that side
    // is kept. With sides of 300 and 1000 the last column of tiles is a single pixel wide.
    const struct {
        double bandPixels;
        const char* tiles;  // the label of the first row of tiles
    } cases[] = {{300.0 * 300, "tiles 0 (300 px)"}, {1e6, "tiles 0 (1000 px)"}, {4e6, "tiles 0 (1536 px)"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.bandPixels);
        // Created anew for each case, so that the labels of one size can't satisfy the search for
        // the next.
        const test::MemHookLabels labels;
        const Image held = renderer.materializeHeldInBands(graph, c.bandPixels);
        EXPECT_EQ(test::firstDifference(whole, render(held, frame)), "");
        const auto seen = labels.labels();
        EXPECT_NE(std::find(seen.begin(), seen.end(), c.tiles), seen.end());
    }
}

// Steps inset over a held copy: rounding only inside their rectangles gives the very values of
// rounding every pixel, the rectangles overlapping, reaching past the frame or lying outside it.
TEST(Materialize, RoundingOnlyTheChangedRectanglesOfHalfFloatsGivesTheWholeRounding) {
    const EditRenderer renderer;
    const Rect frame{2, 3, 70, 40};
    // The base is already rounded to half floats. That is the precondition for the shortcut:
    // outside the steps' rectangles nothing is left to round.
    const Image base = renderer.materializeHeld(test::photo(frame).applyColor("brightPass", {0.1f}));
    // The inset shows the changed picture inside the rectangle and the image under it elsewhere,
    // as a retouching step confined to a box does.
    const auto step = [&](const Image& under, const Rect& rect, float gain) {
        const Image changed = test::photo(frame).applyingFilter(
            "CIColorMatrix", {{"inputRVector", float4{gain, 0, 0, 0}}, {"inputBiasVector", float4{-0.31f, 0, 0, 0}}});
        return Image(std::make_shared<InsetNode>(under, changed, rect));
    };
    const std::vector<Rect> rects{{10, 5, 20, 12}, {15, 9, 30, 30}, {60, 30, 40, 40}, {200, 200, 5, 5}};
    Image stacked = base;
    // The gain depends on the rectangle's x, from 2.8 for the first to 4.7 for the last, so
    // overlapping steps give different values and a wrong stacking order would show.
    for (const Rect& rect : rects) stacked = step(stacked, rect, 2.7f + float(rect.x) * 0.01f);
    EXPECT_EQ(test::firstDifference(render(renderer.materializeHeld(stacked), frame),
                                    render(renderer.materializeHeldChanged(stacked, rects), frame)),
              "");
}

// Boxes over pixels in memory (a retouched face over a photo, a step inside it) give the pixels of
// the whole graph rendered at once, with every part in its place: boxes inside the rectangle, across
// its edges and off it, nested ones, under a shift, and over an image that is not in memory.
TEST(RenderContext, BoxesOverPixelsInMemoryGiveTheGraphsPixels) {
    const Rect frame{0, 0, 97, 61};
    const Image photo = test::photo(frame);
    // The box is computed from the image under it when rendered, whereas held below renders the
    // box first and insets finished pixels. The cases mix both kinds.
    const auto boxed = [](const Image& under, const Rect& box) {
        const Image changed = under.applyColor("lensVignette", {float2{40, 30}, 30.0f, 0.5f, 0.4f});
        return Image(std::make_shared<InsetNode>(under, changed, box));
    };
    const auto held = [&](const Image& under, const Rect& box) {
        const Image pixels = Image::fromPixels(render(boxed(under, box), box));
        return Image(std::make_shared<InsetNode>(under, pixels, box));
    };
    const Image face = held(photo, {20, 10, 50, 40});
    // Starts away from the origin and cuts through the frame, so a mistake in offsets can't hide
    // behind zeros. The shifted case moves this same region to the origin.
    const Rect tile{10, 5, 70, 50};
    const struct {
        Image image;
        Rect rect;
        const char* why;
    } cases[] = {
        {boxed(photo, {30, 20, 10, 8}), frame, "a box inside"},
        {boxed(photo, {-5, 50, 30, 30}), frame, "a box across two edges"},
        {boxed(photo, {200, 0, 5, 5}), frame, "a box off the rectangle"},
        {boxed(face, {35, 25, 12, 6}), frame, "a box inside a held one"},
        {boxed(face, {60, 40, 30, 30}), tile, "a box across the held one, a tile of the frame"},
        {boxed(face, {35, 25, 12, 6}).translated(-10, -5), {0, 0, 70, 50}, "under a whole-pixel shift"},
        {boxed(photo.applyingFilter("CIGaussianBlur", {{"inputRadius", 2.0}}).cropped(frame), {30, 20, 10, 8}), frame,
         "over an image not in memory"},
    };
    const RenderContext context({"boxes", std::nullopt});
    for (const auto& c : cases) {
        SCOPED_TRACE(c.why);
        // The free render function evaluates the graph and serves as the reference; the context's
        // own render is the one under test.
        const PixelBuffer expected = render(c.image, c.rect);
        const int width = int(c.rect.width), height = int(c.rect.height);
        std::vector<float4> rows(std::size_t(width) * std::size_t(height));
        ASSERT_TRUE(context.render(c.image, c.rect, rows.data(), width * 16, PixelFormat::RGBAf, std::nullopt));
        PixelBuffer got(c.rect);
        // The context writes the top row first, while a PixelBuffer counts y upwards: for the
        // 61-row frame, row 0 goes to y 60. A span's row is indexed by the image's x, so the
        // rectangle's left edge is added; for the tile that is 10.
        for (int i = 0; i < height; ++i)  // rows from the top
            std::copy_n(rows.data() + std::size_t(i) * std::size_t(width), width,
                        got.span().row(int(c.rect.maxY()) - 1 - i) + int(c.rect.x));
        EXPECT_EQ(test::firstDifference(got, expected), "");
    }
}

// Widths are rounded to whole pixels: 0.4 becomes 0 and is refused with the memory untouched,
// while 0.5 becomes 1. The accepted call then writes one column of four pixels, 16 bytes to a row,
// which fills the array exactly.
TEST(RenderSafely, RoundsTheBoundsAndRefusesAnEmptyTarget) {
    const EditRenderer renderer;
    const Image image = flat({0, 0, 4, 4}, {0.5f, 0.5f, 0.5f, 1});
    float4 memory[4] = {};
    EXPECT_FALSE(renderer.context().renderSafely(image, memory, 16, {0, 0, 0.4, 4}, PixelFormat::RGBAf, std::nullopt));
    EXPECT_EQ(memory[0], (float4{0, 0, 0, 0}));
    EXPECT_TRUE(renderer.context().renderSafely(image, memory, 16, {0, 0, 0.5, 4}, PixelFormat::RGBAf, std::nullopt));
    for (const float4& p : memory) EXPECT_EQ(p, (float4{0.5f, 0.5f, 0.5f, 1}));
    EXPECT_FALSE(renderer.context().renderSafely(image, nullptr, 16, {0, 0, 4, 4}, PixelFormat::RGBAf, std::nullopt));
}

TEST(OutputEncoding, EncodesEachFormatAndColourSpace) {
    const float4 grey{0.21586f, 0.21586f, 0.21586f, 1};  // sRGB 128
    std::uint8_t bytes[4];
    // Linear 0.21586 is about 0.502 after the sRGB curve, and 0.502 times 255 gives 128. Without a
    // colour space the curve is skipped, and 0.21586 times 255 gives 55.
    encodePixels(&grey, 1, PixelFormat::RGBA8, ColorSpace::sRGB, bytes);
    EXPECT_EQ(bytes[0], 128);
    EXPECT_EQ(bytes[3], 255);
    encodePixels(&grey, 1, PixelFormat::RGBA8, std::nullopt, bytes);
    EXPECT_EQ(bytes[0], 55);  // unconverted: the linear value
    const float4 red{1, 0, 0, 1};
    encodePixels(&red, 1, PixelFormat::RGBA8, ColorSpace::displayP3, bytes);
    EXPECT_EQ(bytes[0], 234);  // sRGB red lies inside the wider gamut
    EXPECT_EQ(bytes[1], 51);
    std::uint16_t words[4];
    const float4 over{1.5f, 0.5f, 0, 1};
    encodePixels(&over, 1, PixelFormat::RGBA16, ColorSpace::extendedLinearSRGB, words);
    EXPECT_EQ(words[0], 65535);  // integers clip
    // 0.5 times 65535 is 32767.5, which rounds up.
    EXPECT_EQ(words[1], 32768);
    float4 back{};
    encodePixels(&over, 1, PixelFormat::RGBAf, ColorSpace::sRGB, &back);
    EXPECT_GT(back.r, 1.0f);                             // floats keep the extended range
    const float4 half{0.1070f, 0.1070f, 0.1070f, 0.5f};  // premultiplied sRGB 0.5 at half alpha
    // Alpha has to be divided out before the curve and multiplied back after it: 0.107 / 0.5 =
    // 0.214, which encodes to 0.5, and half of that is 0.25 or 64. Applying the curve to the
    // premultiplied value would give about 92. Alpha itself gets no curve, so 0.5 becomes 128.
    encodePixels(&half, 1, PixelFormat::RGBA8, ColorSpace::sRGB, bytes);
    EXPECT_EQ(bytes[0], 64);
    EXPECT_EQ(bytes[3], 128);
}

// The second size still fits a 64-bit byte count, at about 44 terabytes, and is refused too. The
// third needs 6.4e19 bytes, which is more than 64 bits can hold; a wrapped product could look like
// a small, valid request.
TEST(Bitmap, RefusesSizesThatOverflow) {
    EXPECT_FALSE(Bitmap::allocate(0, 10, PixelFormat::RGBA8, std::nullopt));
    EXPECT_FALSE(Bitmap::allocate(std::int64_t(1) << 40, 10, PixelFormat::RGBA8, std::nullopt));
    EXPECT_FALSE(Bitmap::allocate(2'000'000'000, 2'000'000'000, PixelFormat::RGBAf, std::nullopt));
    const auto small = Bitmap::allocate(3, 2, PixelFormat::RGBA16, std::nullopt);
    ASSERT_TRUE(small);
    // Three pixels of four 16-bit channels take 24 bytes, so index 23 on row 1 is the last byte of
    // the bitmap.
    EXPECT_EQ(small->rowBytes, 24u);
    EXPECT_EQ(small->row(1)[23], 0);
}

// A picture's memory is kept for the next picture of its size; it must still arrive as zeros, as
// fresh memory does, never with the last picture's pixels.
TEST(Bitmap, ReusedMemoryArrivesCleared) {
    spares::clear();  // blocks other tests left would serve the requests below first
    const std::uint8_t* first = nullptr;
    // The bitmap is released at the end of each pass. The request for 300 in between must not use
    // up the larger block, so the third pass finds it again.
    for (const std::int64_t side : {1000, 300, 1000}) {
        SCOPED_TRACE(side);
        auto bitmap = Bitmap::allocate(side, side, PixelFormat::RGBA8, std::nullopt);
        ASSERT_TRUE(bitmap);
        const std::size_t size = bitmap->rowBytes * std::size_t(side);
        EXPECT_EQ(std::count(bitmap->bytes.get(), bitmap->bytes.get() + size, 0), std::ptrdiff_t(size));
        if (side == 1000 && first) {
            EXPECT_EQ(bitmap->bytes.get(), first) << "the kept block is taken again";
        }
        // Kept only as an address to compare with later; the memory goes back when the pass ends
        // and is not read through this pointer.
        if (side == 1000) first = bitmap->bytes.get();
        // Fills the block with a non-zero byte before its release, so that a reused block handed
        // out uncleared would fail the count above.
        std::memset(bitmap->bytes.get(), 0xAB, size);
    }
}

TEST(Display, UsesTheRawLookOnlyForSceneLinearPhotos) {
    const EditRenderer renderer;
    const Image image = flat({0, 0, 8, 8});
    PhotoAnalysis analysis;
    EXPECT_EQ(renderer.display(image, analysis).serial(), image.serial());
    analysis.sceneLinear = true;
    EXPECT_EQ(renderer.display(image, analysis).node()->name(), "rawLook");
}

// With nothing to move, the same image comes back, which the equal serials show. A quarter turn
// swaps the sides, from 30 by 20 to 20 by 30.
TEST(PlacedLikeRender, NeutralSettingsLeaveThePhotoInPlace) {
    const EditRenderer renderer;
    const Image image = flat({0, 0, 30, 20});
    EXPECT_EQ(renderer.placedLikeRender(image, PhotoAnalysis{}, EditSettings::neutral()).serial(), image.serial());
    EditSettings turned = EditSettings::neutral();
    turned.crop.quarterTurns = 1;
    EXPECT_EQ(renderer.placedLikeRender(image, PhotoAnalysis{}, turned).extent(), (Rect{0, 0, 20, 30}));
}

TEST(Notes, NameFacesAutoToneAndWhatTheAnalysisLacks) {
    const EditRenderer renderer;
    PhotoAnalysis analysis;
    EXPECT_EQ(renderer.notes(analysis, EditSettings::neutral()), std::vector<std::string>{"0 khuôn mặt"});

    EditSettings settings = EditSettings::neutral();
    settings.basic.autoTone = true;
    analysis.autoTone.ev = 0.5;
    // Any leg setting asks for the full-body joints, so even slimming brings up the note while
    // they are absent. Likewise, blurring the background needs a person mask, and smoothing with a
    // skin mask but no parsed skin brings up the note that the area was found by colour.
    settings.beauty.legSlim = -0.2;
    settings.background.mode = BackgroundSettings::Mode::Blur;
    settings.beauty.skinSmooth = 0.3;
    analysis.skinMask = std::make_shared<const Bitmap8>(4, 4);
    analysis.faces.resize(2);
    EXPECT_EQ(renderer.notes(analysis, settings),
              (std::vector<std::string>{"2 khuôn mặt", "tự sáng +0.50 EV", "kéo chân: cần ảnh toàn thân",
                                        "không tách được người", "vùng da: theo màu (chưa có mô hình AI)"}));

    // Hip, knee and ankle of one side are enough for a leg span. Together with the two masks they
    // remove the three notes about what was lacking; the face count and the gain stay, the gain
    // with its sign.
    analysis.joints = {{"leftHip", {0.5, 0.5}}, {"leftKnee", {0.5, 0.3}}, {"leftAnkle", {0.5, 0.1}}};
    analysis.personMask = std::make_shared<const Bitmap8>(4, 4);
    analysis.skinParse = std::make_shared<const Bitmap8>(4, 4);
    analysis.autoTone.ev = -0.25;
    EXPECT_EQ(renderer.notes(analysis, settings), (std::vector<std::string>{"2 khuôn mặt", "tự sáng -0.25 EV"}))
        << "a leg span, but only slimming: the legs are not lengthened";
    // The full-body note needs a lengthening to be asked for, not only the joints.
    settings.beauty.legLengthen = 0.5;
    analysis.personTop = 0.9;
    EXPECT_EQ(renderer.notes(analysis, settings),
              (std::vector<std::string>{"2 khuôn mặt", "tự sáng -0.25 EV", "toàn thân ✓"}));
}

// Points on the outline count as covered, here two corners of the square. The third argument
// enlarges the shape: at 1 the point at x 1.1 lies outside, at 2 it lies inside. The corners may
// run in either direction, so the test can't rely on one sign for the inside. With no points there
// is nothing left uncovered, and the answer is true.
TEST(CoverTest, UnitSquareCoversPointsInsideAndGrowsToCoverOthers) {
    const std::vector<PointD> square{{0, 0}, {1, 0}, {1, 1}, {0, 1}};
    EXPECT_TRUE(quadrilateralCovers(square, {{0, 0}, {1, 1}}, 1, 1, 1));
    EXPECT_FALSE(quadrilateralCovers(square, {{1.1, 0.5}}, 1, 1, 1));
    EXPECT_TRUE(quadrilateralCovers(square, {{1.1, 0.5}}, 2, 1, 1));
    const std::vector<PointD> clockwise{{0, 1}, {1, 1}, {1, 0}, {0, 0}};
    EXPECT_TRUE(quadrilateralCovers(clockwise, {{0.5, 0.5}}, 1, 1, 1));
    EXPECT_FALSE(quadrilateralCovers(clockwise, {{-0.5, 0.5}}, 1, 1, 1));
    EXPECT_TRUE(quadrilateralCovers(square, {}, 1, 1, 1));
}

TEST(CoverTestDeathTest, NeedsFourCorners) {
    // The call must end the process, so it runs in a child process, and the text is matched
    // against what that child prints to its error output. The empty point list shows that the
    // corners are checked even when there is nothing to cover.
    EXPECT_DEATH(quadrilateralCovers({{0, 0}, {1, 0}, {1, 1}}, {}, 1, 1, 1), "four corners");
}

}  // namespace
}  // namespace velmora
