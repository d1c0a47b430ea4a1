#include "PixelTesting.h"
#include "image/GammaRuns.h"
#include "image/GeometryNodes.h"
#include "image/GreySourceNode.h"
#include "image/KernelAdapter.h"
#include "image/Kernels.h"
#include "image/Node.h"
#include "image/Render.h"
#include "image/SourceNodes.h"
#include "image/SpanSink.h"
#include "render/kernels/ColorKernels.h"
#include "render/kernels/DetailKernels.h"
#include "render/kernels/FilmKernels.h"
#include "render/kernels/LensKernels.h"
#include "render/kernels/MaskKernels.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <cstring>
#include <functional>

namespace velmora {
namespace {

using test::Float4Near;

const Rect kGraphFrame{10, 20, 40, 30};
constexpr float4 kClear{0, 0, 0, 0};

TEST(ImageGraph, RendersClearOutsideTheExtent) {
    const Image src = test::photo(kGraphFrame);
    const PixelBuffer out = render(src, kGraphFrame.outset(3));
    EXPECT_EQ(out.at(9, 25), kClear);
    EXPECT_EQ(out.at(50, 25), kClear);
    EXPECT_EQ(out.at(12, 19), kClear);
    EXPECT_EQ(out.at(12, 20), test::photoPixels(kGraphFrame).at(12, 20));
    EXPECT_EQ(render(Image(), Rect{0, 0, 4, 4}).at(1, 1), kClear) << "an empty image renders clear";
}

TEST(ImageGraph, GeometryOperations) {
    const PixelBuffer pixels = test::photoPixels(kGraphFrame);
    const Image src = test::photo(kGraphFrame);

    const Image crop = src.cropped({15, 25, 5, 5});
    EXPECT_EQ(crop.extent(), (Rect{15, 25, 5, 5}));
    EXPECT_EQ(render(crop, kGraphFrame).at(14, 26), kClear);
    EXPECT_EQ(render(crop, kGraphFrame).at(16, 26), pixels.at(16, 26));

    const Image moved = src.translated(-10, 5);
    EXPECT_EQ(moved.extent(), (Rect{0, 25, 40, 30}));
    EXPECT_EQ(render(moved, moved.extent()).at(3, 30), pixels.at(13, 25));

    // Half a pixel to the right: each pixel is the mean of two neighbours.
    const Image half = src.translated(0.5, 0);
    EXPECT_THAT(render(half, half.extent().integral()).at(20, 30),
                Float4Near((pixels.at(19, 30) + pixels.at(20, 30)) * 0.5f, 1e-6f));

    const Image clamped = src.clampedToExtent();
    EXPECT_TRUE(clamped.extent().isInfinite());
    const PixelBuffer far = render(clamped, {-500, -500, 1100, 1100});
    EXPECT_EQ(far.at(-400, 30), pixels.at(10, 30)) << "left of the extent: the left column";
    EXPECT_EQ(far.at(400, 400), pixels.at(49, 49)) << "beyond a corner: the corner pixel";
    EXPECT_EQ(far.at(30, -300), pixels.at(30, 20));

    // A quarter turn about the origin maps pixel centres onto pixel centres.
    const Image turned = src.transformed(Affine{0, 1, -1, 0, 0, 0});
    EXPECT_EQ(turned.extent().integral(), (Rect{-50, 10, 30, 40}));
    EXPECT_THAT(render(turned, turned.extent().integral()).at(-21, 12), Float4Near(pixels.at(12, 20), 1e-5f));
}

// A scale and shift reads each pixel exactly as a bilinear sample of its source point, the border
// rows and columns included, whole or in tiles (its rows and columns are worked out once).
TEST(ImageGraph, AScaleEqualsBilinearSamplesOfTheSource) {
    const PixelBuffer pixels = test::photoPixels(kGraphFrame);
    for (const Affine scale : {Affine::scale(2.5, 2.5).then(Affine::translation(0.3, -0.7)), Affine::scale(0.4, 1.7)}) {
        const Image scaled = test::photo(kGraphFrame).transformed(scale);
        const Rect area = scaled.extent().integral();
        const PixelBuffer out = render(scaled, area);
        EXPECT_EQ(test::firstDifference(test::renderTiled(scaled, area, 16), out), "");
        const Affine back = scale.inverted();
        for (int y = int(area.y); y < int(area.maxY()); ++y)
            for (int x = int(area.x); x < int(area.maxX()); ++x)
                ASSERT_EQ(out.at(x, y), pixels.view().sample(back.apply(float2{float(x) + 0.5f, float(y) + 0.5f})))
                    << x << ", " << y;
    }
}

TEST(ImageGraph, CompositingOverCoversBothExtents) {
    const Image bg = Image::constant({0.2f, 0.4f, 0.6f, 1}).cropped({0, 0, 10, 10});
    const Image fg = Image::constant({0.5f, 0, 0, 0.5f}).cropped({5, 5, 10, 10});
    const Image over = fg.compositedOver(bg);
    EXPECT_EQ(over.extent(), (Rect{0, 0, 15, 15}));
    const PixelBuffer out = render(over, over.extent());
    EXPECT_THAT(out.at(7, 7), Float4Near({0.5f + 0.1f, 0.2f, 0.3f, 1}, 1e-6f)) << "premultiplied source-over";
    EXPECT_EQ(out.at(2, 2), (float4{0.2f, 0.4f, 0.6f, 1}));
    EXPECT_EQ(out.at(12, 12), (float4{0.5f, 0, 0, 0.5f}));
    EXPECT_EQ(out.at(2, 12), kClear);
}

TEST(ImageGraph, MaterializedImagesKeepTheirPixelsAsHalfFloats) {
    const Image src = test::photo(kGraphFrame).applyColor("brightPass", {0.1f});
    const Image kept = src.materialized();
    EXPECT_EQ(kept.node()->name(), "halfPixels");
    EXPECT_EQ(kept.extent(), src.extent());
    const PixelBuffer a = render(src, kGraphFrame), b = render(kept, kGraphFrame);
    for (int y = 20; y < 50; y += 7)
        for (int x = 10; x < 50; x += 5) EXPECT_THAT(b.at(x, y), Float4Near(a.at(x, y), 2e-3f)) << x << ", " << y;
}

// Bit for bit what a half-float source of the same pixels gives, over a sweep of every kind of
// float (denormals, halfway cases, overflow, infinities and NaNs), in rows whose last values fall
// outside a whole vector.
TEST(ImageGraph, RoundingToHalfPrecisionGivesTheHalfSourcesPixels) {
    constexpr int kWidth = 37;
    constexpr std::uint32_t kStep = 4099;
    const int rows = int((std::uint64_t(1) << 32) / kStep / (4 * kWidth)) + 1;
    PixelBuffer floats(Rect{-3, 5, kWidth, double(rows)});
    std::uint32_t bits = 0;
    for (int y = 5; y < 5 + rows; ++y)
        for (int x = -3; x < kWidth - 3; ++x)
            for (float* value : {&floats(x, y).r, &floats(x, y).g, &floats(x, y).b, &floats(x, y).a}) {
                std::memcpy(value, &bits, sizeof bits);
                bits += kStep;
            }
    const PixelBuffer halves = render(Image(std::make_shared<HalfPixelSourceNode>(floats)), floats.rect());
    roundToHalfPrecision(floats.span());
    for (int y = 5; y < 5 + rows; ++y)
        ASSERT_EQ(std::memcmp(floats.view().row(y) - 3, halves.view().row(y) - 3, kWidth * sizeof(float4)), 0) << y;
}

// Exactly, bit for bit: the fused pass runs the kernels' formulas across pixels (vectorised), and
// must neither round differently nor lose pixels at span boundaries or the row's last short span.
TEST(ImageGraph, AFusedChainEqualsTheKernelsAppliedOneByOne) {
    const Rect frame{-7, 20, 613, 9};  // two whole spans and a short one per row
    const Image src = test::photo(frame);
    const Image other = test::photo(frame.translated(3, -2)).cropped(frame);
    const Image mask = test::photo(frame.translated(-5, 1)).cropped(frame);
    const float2 c{300, 25};
    const Image chain = src.applyColor("lensVignette", {c, 250.0f, 0.5f, 0.4f})
                            .applyColor("chromaDenoise", {other, 0.7f})
                            .applyColor("brightPass", {0.2f})
                            .applyColor("hslAdjust", {float4{0.2f, -0.1f, 0.3f, 0}, float4{0, 0.1f, -0.2f, 0.4f},
                                                      float4{0.3f, 0, -0.2f, 0.1f}, float4{0.2f, 0.2f, 0, -0.3f},
                                                      float4{0.1f, -0.2f, 0.3f, 0}, float4{0, 0, 0.2f, -0.1f}})
                            .applyColor("blendByMask", {other, mask})
                            .applyColor("filmGrain", {float4{0.3f, 1.5f, 0.4f, 0}});
    const PixelBuffer out = render(chain, frame);
    const PixelBuffer in = test::photoPixels(frame), second = render(other, frame), third = render(mask, frame);
    for (int y = int(frame.y); y < int(frame.maxY()); ++y)
        for (int x = int(frame.x); x < int(frame.maxX()); ++x) {
            const destination d{{float(x) + 0.5f, float(y) + 0.5f}};
            float4 want = kernels::lensVignette({in.at(x, y)}, c, 250, 0.5f, 0.4f, d);
            want = kernels::chromaDenoise({want}, {second.at(x, y)}, 0.7f);
            want = kernels::brightPass({want}, 0.2f);
            want = kernels::hslAdjust({want}, {0.2f, -0.1f, 0.3f, 0}, {0, 0.1f, -0.2f, 0.4f}, {0.3f, 0, -0.2f, 0.1f},
                                      {0.2f, 0.2f, 0, -0.3f}, {0.1f, -0.2f, 0.3f, 0}, {0, 0, 0.2f, -0.1f});
            want = kernels::blendByMask({want}, {second.at(x, y)}, {third.at(x, y)});
            want = kernels::filmGrain({want}, {0.3f, 1.5f, 0.4f, 0}, d);
            ASSERT_EQ(out.at(x, y), want) << x << ", " << y;
        }
}

// A chain over a materialised image converts its half floats span by span as it reads them: the
// same pixels as converting the whole image first, whole or in tiles.
TEST(ImageGraph, AChainOverHalfFloatsEqualsTheChainOverTheirFloats) {
    const Rect frame{-7, 20, 613, 9};
    const Image kept = test::photo(frame).materialized();
    const Image floats = Image::fromPixels(render(kept, frame));
    const auto chain = [](const Image& in) {
        return in.applyColor("brightPass", {0.1f}).applyColor("lensVignette", {float2{300, 25}, 250.0f, 0.5f, 0.4f});
    };
    const PixelBuffer want = render(chain(floats), frame);
    EXPECT_EQ(test::firstDifference(render(chain(kept), frame), want), "");
    EXPECT_EQ(test::firstDifference(test::renderTiled(chain(kept), frame, 256), want), "");
}

// A colour kernel reads an input of one colour (a constant, cropped or shifted) as a value: the
// pixels are those of the same colour held in memory, whole or in tiles, and no frame of the
// colour is rendered. Where a crop leaves part of the area clear, its pixels are rendered as before.
TEST(ImageGraph, AOneColourInputReadsAsAValue) {
    const Rect frame{-7, 20, 613, 37};
    const float4 colour{0.3f, 0.6f, 0.2f, 0.8f};
    const Image src = test::photo(frame);
    PixelBuffer filled(frame.outset(40));
    filled.span().fill(colour);
    const Image held = Image::fromPixels(std::move(filled));
    const Image constant = Image::constant(colour);
    const Rect half{frame.x, frame.y, 300, frame.height};
    struct Case {
        const char* what;
        std::function<Image(const Image&)> graph;  // of the one-colour image
        int renders;                               // nodes a whole render counts
    };
    const std::vector<Case> cases = {
        {"second input, cropped",
         [&](const Image& c) {
             return src.applyColor("chromaDenoise", {c.cropped(frame), 0.7f});
         },
         1},
        {"mask of a blend, shifted",
         [&](const Image& c) {
             return src.applyColor("blendByMask",
                                   {src.translated(3, 0).cropped(frame), c.translated(5, -2).cropped(frame)});
         },
         2},
        {"first input of a chain",
         [&](const Image& c) {
             return c.cropped(frame).applyColor("brightPass", {0.2f}).applyColor("chromaDenoise", {src, 0.4f});
         },
         2},
        {"same input read twice in a chain",
         [&](const Image& c) {
             const Image m = c.cropped(frame);
             return src.applyColor("chromaDenoise", {m, 0.5f}).applyColor("blendByMask", {src, m});
         },
         2},
        {"crop covering part of the area",
         [&](const Image& c) {
             return src.applyColor("chromaDenoise", {c.cropped(half), 0.7f});
         },
         2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const Image image = c.graph(constant);
        const PixelBuffer want = render(c.graph(held), frame);
        const std::uint64_t before = renderedNodeCount();
        const PixelBuffer whole = render(image, frame);
        EXPECT_EQ(renderedNodeCount() - before, std::uint64_t(c.renders));
        EXPECT_EQ(test::firstDifference(whole, want), "");
        EXPECT_EQ(test::firstDifference(test::renderTiled(image, frame, 100), want), "");
    }
}

// A scale of a smaller image that a chain alone reads (a lowered mask or blur scaled back up) is
// resampled span by span inside the chain, with no buffer as large as the area: the same pixels as
// reading the scale from memory, whole or in tiles, as a later input or the first, through a crop,
// at the border where taps read clear, and counted as one render. With a second reader it is
// rendered once into a buffer both share.
// `graph` of `input`, rendered whole and in tiles, gives the pixels of the same graph of `input`
// rendered into memory first, with the nodes a whole render counts and the working buffers it takes.
void expectFusedInput(const std::function<Image(const Image&)>& graph, const Image& input, const Rect& frame,
                      int renders, int buffers) {
    const Image image = graph(input);
    const PixelBuffer want = render(graph(Image::fromPixels(render(input, frame))), frame);
    const std::uint64_t before = renderedNodeCount();
    PixelBuffer whole(frame);
    RenderResources resources;
    renderInto(image, whole.span(), resources);
    EXPECT_EQ(renderedNodeCount() - before, std::uint64_t(renders));
    EXPECT_EQ(resources.pool().idleBlocks(), std::size_t(buffers));
    EXPECT_EQ(test::firstDifference(whole, want), "");
    EXPECT_EQ(test::firstDifference(test::renderTiled(image, frame, 100), want), "");
}

TEST(ImageGraph, AChainResamplesAScaledInputItAloneReads) {
    const Rect frame{-7, 20, 613, 37};
    const Image src = test::photo(frame);
    const Image small = test::photo(Rect{-2, 5, 160, 12});
    // Clamped: the scale reads a clamped copy a pixel wider than the small image (one render).
    const Image clamped = small.clampedToExtent().transformed(Affine::scale(3.7, 3.7)).cropped(frame);
    const Image edged = small.transformed(Affine::scale(4, 4));  // finite: the first rows' taps read clear
    struct Case {
        const char* what;
        std::function<Image(const Image&)> graph;  // of the scaled image
        Image scaled;
        int renders;  // nodes a whole render counts
        int buffers;  // working buffers the render takes
    };
    const std::vector<Case> cases = {
        {"later input, through a crop",
         [&](const Image& m) {
             return src.applyColor("blendByMask", {src, m});
         },
         clamped, 3, 1},
        {"later input at the border",
         [&](const Image& m) {
             return src.applyColor("chromaDenoise", {m, 0.6f});
         },
         edged, 2, 0},
        {"first input of a chain",
         [&](const Image& m) {
             return m.applyColor("brightPass", {0.2f}).applyColor("chromaDenoise", {src, 0.4f});
         },
         clamped, 4, 1},
        {"read by two stages",
         [&](const Image& m) {
             return src.applyColor("chromaDenoise", {m, 0.5f}).applyColor("blendByMask", {src, m});
         },
         edged, 3, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        expectFusedInput(c.graph, c.scaled, frame, c.renders, c.buffers);
    }
}

// A scale down of a colour chain that nothing else reads (a masked image lowered for its
// statistics) is made band by band where the scale reads it, with no frame of the chain: the same
// pixels as the scale of the chain's pixels held in memory, whole or in tiles, for the chain
// itself and for the chain inside an inset over one colour whose rectangle cuts across the bands.
TEST(ImageGraph, AScaleDownOfAChainItAloneReadsMakesItBandByBand) {
    const Rect frame{-9, 14, 1403, 811};  // over a megapixel: a smaller chain stays one frame
    const Image src = test::photo(frame);
    const Image other = test::photo(Rect{-30, 0, 1500, 900});
    const Image clear = Image::constant(kClear).cropped(frame);
    const auto chain = [&](const Image& image) {
        return image.applyColor("chromaDenoise", {other, 0.5f}).applyColor("brightPass", {0.2f});
    };
    struct Case {
        const char* what;
        std::function<Image(const Image&)> input;  // what the scale reads, of the chain
    };
    const std::vector<Case> cases = {
        {"the chain", [](const Image& c) { return c; }},
        {"inside an inset over one colour, through a crop",
         [&](const Image& c) {
             return Image(std::make_shared<InsetNode>(clear, c, Rect{40, 101, 900, 517}))
                 .cropped(Rect{-9, 14, 1350, 800});
         }},
    };
    const Affine scales[] = {Affine::scale(0.5, 0.5), Affine::scale(0.37, 0.41).then(Affine::translation(3.3, -1.6))};
    for (const Case& c : cases)
        for (const Affine& scale : scales) {
            SCOPED_TRACE(c.what);
            const auto graph = [&](const Image& made) { return c.input(made).transformed(scale); };
            const Image image = graph(chain(src));
            const Rect out = image.extent().integral();
            const PixelBuffer want = render(graph(Image::fromPixels(render(chain(src), frame))), out);
            PixelBuffer whole(out);
            RenderResources resources;
            renderInto(image, whole.span(), resources);
            EXPECT_EQ(resources.pool().idleBlocks(), std::size_t(0));
            EXPECT_EQ(test::firstDifference(whole, want), "");
            EXPECT_EQ(test::firstDifference(test::renderTiled(image, out, 100), want), "");
        }
}

// Stored pixels that a chain reads more than once over each span (as its first input, as a later
// stage's image, inside a chain a stage reads) are put into planes once: the pixels of the same
// graph reading a copy of its own each time, whole or in tiles.
TEST(ImageGraph, AChainReadingStoredPixelsSeveralTimesEqualsOneReadingACopyEachTime) {
    const Rect frame{-7, 20, 613, 37};
    const auto stored = [&] { return Image::fromPixels(test::photoPixels(frame)); };
    const Image mask = test::photo(frame.translated(-5, 1)).cropped(frame);
    struct Case {
        const char* what;
        std::function<Image(const Image&, const Image&, const Image&)> graph;  // of the three reads
    };
    const std::vector<Case> cases = {
        {"first input and a later stage's",
         [&](const Image& a, const Image& b, const Image&) {
             return a.applyColor("brightPass", {0.2f}).applyColor("blendByMask", {b, mask});
         }},
        {"a later stage's and inside a chain a stage reads",
         [&](const Image& a, const Image& b, const Image& c) {
             return a.applyColor("brightPass", {0.2f})
                 .applyColor("blendByMask", {b, c.applyColor("brightPass", {0.1f}).cropped(frame)});
         }},
        {"twice by one stage",
         [&](const Image& a, const Image& b, const Image& c) {
             return mask.applyColor("blendByMask", {a, b}).applyColor("chromaDenoise", {c, 0.5f});
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const Image once = stored();
        const Image image = c.graph(once, once, once);
        const PixelBuffer want = render(c.graph(stored(), stored(), stored()), frame);
        EXPECT_EQ(test::firstDifference(render(image, frame), want), "");
        EXPECT_EQ(test::firstDifference(test::renderTiled(image, frame, 100), want), "");
    }
}

// A colour chain that one stage alone reads (a mask made of gradients and kernels, through a crop
// that covers the area) runs inside that stage span by span: no buffer of its own, every node
// counted once, and the pixels of the same graph with that chain rendered into memory first.
TEST(ImageGraph, AChainRunsAColourChainItAloneReadsInsideTheStageThatReadsIt) {
    const Rect frame{-7, 20, 613, 37};
    const Image src = test::photo(frame);
    const Image other = test::photo(Rect{-40, 0, 700, 80}).applyColor("brightPass", {0.3f});
    const Image disc = Image().applyingFilter(
        "CIRadialGradient", {{"inputCenter", float2{200, 40}}, {"inputRadius0", 20.0f}, {"inputRadius1", 90.0f}});
    struct Case {
        const char* what;
        std::function<Image(const Image&)> graph;  // of the mask
        Image mask;
        int renders;  // nodes a whole render counts
        int buffers;  // working buffers the render takes
    };
    const std::vector<Case> cases = {
        {"a chain of the photo",
         [&](const Image& m) {
             return src.applyColor("blendByMask", {src.applyColor("brightPass", {0.1f}), m});
         },
         other.applyColor("brightPass", {0.2f}), 4, 0},
        {"a gradient through a crop",
         [&](const Image& m) {
             return src.applyColor("blendByMask", {other, m});
         },
         disc.applyColor("brightPass", {0.05f}).cropped(frame), 4, 0},
        {"a chain reading a chain",
         [&](const Image& m) {
             return src.applyColor("chromaDenoise", {m, 0.6f});
         },
         src.applyColor("blendByMask", {other, disc.cropped(frame)}).cropped(frame), 4, 0},
        {"read by two stages",
         [&](const Image& m) {
             return src.applyColor("chromaDenoise", {m, 0.5f}).applyColor("blendByMask", {src, m});
         },
         other.applyColor("brightPass", {0.2f}), 4, 1},
        {"a chain that starts through a crop",
         [&](const Image& m) {
             return src.applyColor("blendByMask", {other, m});
         },
         disc.cropped(frame).applyColor("brightPass", {0.05f}), 4, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        expectFusedInput(c.graph, c.mask, frame, c.renders, c.buffers);
    }
}

// A held mask (its grey values in memory inside its rectangle, a graph round it) that a chain reads
// inside that rectangle is read there span by span: no frame of it in the working format, not even
// when two stages read it, and nothing of the graph round it rendered. The same pixels as reading
// the mask from memory, whole or in tiles; an area reaching past the rectangle renders as before.
TEST(ImageGraph, AChainReadsAHeldMasksGreyValuesInPlace) {
    const Rect frame{-7, 20, 613, 37};
    const Image src = test::photo(frame);
    const Rect held{-20, 10, 700, 60};
    PixelBuffer greys(held);
    for (int y = int(held.y); y < int(held.maxY()); ++y)
        for (int x = int(held.x); x < int(held.maxX()); ++x) {
            const float v = float((x * 7 + y * 13) % 29) / 28;
            greys(x, y) = {v, v, v, 1};
        }
    auto grey = std::make_shared<GreySourceNode>(held);
    ASSERT_TRUE(grey->store(greys.view()));
    // Round the held rectangle, the mask is a graph of its own: rendered only where a read reaches.
    const Image around = test::photo(Rect{-40, 0, 700, 80}).applyColor("brightPass", {0.3f});
    const Image mask(std::make_shared<InsetNode>(around, Image(grey), held));
    const Image narrow(std::make_shared<InsetNode>(around, Image(grey), Rect{0, 10, 300, 60}));
    struct Case {
        const char* what;
        std::function<Image(const Image&)> graph;  // of the mask
        Image mask;
        int renders;  // nodes a whole render counts
        int buffers;  // working buffers the render takes
    };
    const std::vector<Case> cases = {
        {"later input",
         [&](const Image& m) {
             return src.applyColor("blendByMask", {src.applyColor("brightPass", {0.1f}), m});
         },
         mask, 2, 0},
        {"first input of a chain, through a crop",
         [&](const Image& m) {
             return m.cropped(frame).applyColor("brightPass", {0.2f}).applyColor("chromaDenoise", {src, 0.4f});
         },
         mask, 2, 0},
        {"read by two stages",
         [&](const Image& m) {
             return src.applyColor("chromaDenoise", {m, 0.5f}).applyColor("blendByMask", {src, m});
         },
         mask, 2, 0},
        {"an area past the held rectangle",
         [&](const Image& m) {
             return src.applyColor("chromaDenoise", {m, 0.5f}).applyColor("blendByMask", {src, m});
         },
         narrow, 4, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        expectFusedInput(c.graph, c.mask, frame, c.renders, c.buffers);
    }
}

// A held mask in black (its grey values inside its rectangle, one colour round it) that a chain
// reads across the rectangle's edges is read span by span too: the colour round it, the grey values
// inside, and no frame of the inset. The same pixels as reading the mask from memory, whole or in
// tiles that lie inside, outside or across the rectangle.
TEST(ImageGraph, AChainReadsAHeldMaskInBlackSpanBySpanAcrossItsEdges) {
    const Rect frame{-7, 20, 613, 37};
    const Image src = test::photo(frame);
    const Image black = Image::constant({0, 0, 0, 1}).cropped(Rect{-40, 0, 700, 80});
    const auto heldInBlack = [&](const Rect& held) {
        PixelBuffer greys(held);
        for (int y = int(held.y); y < int(held.maxY()); ++y)
            for (int x = int(held.x); x < int(held.maxX()); ++x) {
                const float v = float((x * 5 + y * 11) % 23) / 22;
                greys(x, y) = {v, v, v, 1};
            }
        auto grey = std::make_shared<GreySourceNode>(held);
        EXPECT_TRUE(grey->store(greys.view()));
        return Image(std::make_shared<InsetNode>(black, Image(grey), held));
    };
    // Across the sides of every row it spans, and across the frame's left and top edges.
    const Image masks[] = {heldInBlack(Rect{95, 27, 310, 19}), heldInBlack(Rect{-30, 10, 200, 30})};
    struct Case {
        const char* what;
        std::function<Image(const Image&)> graph;  // of the mask
        int renders;                               // nodes a whole render counts
    };
    const std::vector<Case> cases = {
        {"later input",
         [&](const Image& m) {
             return src.applyColor("chromaDenoise", {m, 0.5f});
         },
         1},
        {"first input of a chain, through a crop",
         [&](const Image& m) {
             return m.cropped(frame).applyColor("brightPass", {0.2f}).applyColor("chromaDenoise", {src, 0.4f});
         },
         2},
        {"read by two stages",
         [&](const Image& m) {
             return src.applyColor("chromaDenoise", {m, 0.5f}).applyColor("blendByMask", {src, m});
         },
         2},
    };
    for (const Case& c : cases)
        for (const Image& m : masks) {
            SCOPED_TRACE(c.what);
            expectFusedInput(c.graph, m, frame, c.renders, 0);
        }
}

// A scale inside an inset over one colour (an unheld mask scaled up inside black) that a chain
// alone reads is resampled span by span inside the rectangle, the colour taken round it: no frame
// of the inset is made. The same pixels as reading the inset from memory, whole or in tiles that
// lie inside, outside or across the rectangle.
TEST(ImageGraph, AChainResamplesAScaleInsideAnInsetOverOneColour) {
    const Rect frame{-7, 20, 613, 37};
    const Image src = test::photo(frame);
    const Image black = Image::constant({0, 0, 0, 1}).cropped(Rect{-40, 0, 700, 80});
    const Image small = test::photo(Rect{-2, 5, 160, 12});
    const Image scaled = small.clampedToExtent().transformed(Affine::scale(3.7, 3.7)).cropped(frame);
    const auto inBlack = [&](const Rect& rect) { return Image(std::make_shared<InsetNode>(black, scaled, rect)); };
    // Across the sides of every row it spans, reading the small image inside; and across the
    // frame's left and top edges, reading a clamped copy of it a pixel wider (one render more).
    const struct {
        Image mask;
        int copies;
    } masks[] = {{inBlack(Rect{95, 27, 310, 19}), 0}, {inBlack(Rect{-30, 10, 200, 30}), 1}};
    struct Case {
        const char* what;
        std::function<Image(const Image&)> graph;  // of the mask
        int renders;                               // nodes a whole render counts besides the copy
    };
    const std::vector<Case> cases = {
        {"later input",
         [&](const Image& m) {
             return src.applyColor("chromaDenoise", {m, 0.5f});
         },
         2},
        {"later input of a later stage",
         [&](const Image& m) {
             return src.applyColor("brightPass", {0.2f}).applyColor("blendByMask", {src, m});
         },
         3},
    };
    for (const Case& c : cases)
        for (const auto& m : masks) {
            SCOPED_TRACE(c.what);
            expectFusedInput(c.graph, m.mask, frame, c.renders + m.copies, m.copies);
        }
}

// Wholly on one side of its rectangle an inset is that side: held pixels are read in place and a
// constant one reads as a value; across the edge it is neither.
TEST(ImageGraph, AnInsetIsReadInPlaceOnEitherSideOfItsRectangle) {
    const Rect frame{0, 0, 120, 90}, inside{30, 20, 50, 40};
    const PixelBuffer held = render(test::photo(frame), inside);
    const Image inner = Image::fromPixels(render(test::photo(frame), inside));
    const InsetNode overBlack(Image::constant({0, 0, 0, 1}).cropped(frame), inner, inside);
    const auto inPlace = overBlack.view({35, 25, 20, 20});
    ASSERT_TRUE(inPlace);
    EXPECT_EQ(std::memcmp(inPlace->row(30) + 40, held.view().row(30) + 40, sizeof(float4)), 0);
    EXPECT_EQ(inPlace->row(30) + 40, inner.node()->view(inside)->row(30) + 40);  // the held pixels themselves
    EXPECT_FALSE(overBlack.view({20, 25, 20, 20}));                              // across the left edge
    EXPECT_EQ(overBlack.uniformColour({90, 0, 30, 90}), (float4{0, 0, 0, 1}));
    EXPECT_FALSE(overBlack.uniformColour({70, 0, 30, 90}));
    EXPECT_FALSE(overBlack.view({100, 80, 30, 20}));  // past the frame
    const InsetNode overPhoto(inner, Image::constant({1, 1, 1, 1}).cropped(frame), inside);
    EXPECT_EQ(overPhoto.uniformColour({35, 25, 20, 20}), (float4{1, 1, 1, 1}));
}

// An inset renders its outer image only around its rectangle: a read inside the rectangle (a
// checkpoint's work area) never renders the outer image, and every area gives the same pixels.
TEST(ImageGraph, AnInsetRendersItsOuterImageOnlyAroundItsRectangle) {
    const Rect frame{0, 0, 120, 90}, inside{30, 20, 50, 40};
    const Image outer = test::photo(frame).applyColor("brightPass", {0.2f});
    const Image inner = Image::fromPixels(render(test::photo(frame).translated(3, 0).cropped(frame), inside));
    const Image inset(std::make_shared<InsetNode>(outer, inner, inside));
    const PixelBuffer around = render(outer, frame), within = render(inner, frame);
    PixelBuffer want(frame);
    for (int y = 0; y < 90; ++y)
        for (int x = 0; x < 120; ++x)
            want(x, y) = inside.contains(Rect{double(x), double(y), 1, 1}) ? within.at(x, y) : around.at(x, y);
    struct Case {
        const char* what;
        Rect area;
        int renders;  // the inner pixels' copy, and the outer image's colour kernel where it shows
    };
    // Round a thin ring the outer image is rendered part by part, never under the rectangle.
    const Case cases[] = {{"inside", {35, 25, 20, 20}, 1},
                          {"across one edge", {10, 25, 40, 20}, 2},
                          {"across a corner", {60, 50, 40, 30}, 2},
                          {"around it", frame, 2},
                          {"a thin ring round it", inside.outset(3), 5}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const std::uint64_t before = renderedNodeCount();
        const PixelBuffer got = render(inset, c.area);
        EXPECT_EQ(renderedNodeCount() - before, std::uint64_t(c.renders));
        PixelBuffer expected(c.area);
        for (int y = int(c.area.y); y < int(c.area.maxY()); ++y)
            for (int x = int(c.area.x); x < int(c.area.maxX()); ++x) expected(x, y) = want.at(x, y);
        EXPECT_EQ(test::firstDifference(got, expected), "");
    }
    EXPECT_EQ(test::firstDifference(test::renderTiled(inset, frame, 17), want), "");
}

// Steps that change only a rectangle sit as insets on one clear frame they share. Each fills the
// frame's parts round its rectangle with its colour: the render makes no frame of that colour for
// them to share, and gives the same pixels as over a frame held in memory.
TEST(ImageGraph, InsetsSharingAOneColourFrameFillItInsteadOfSharingItsPixels) {
    const Rect frame{0, 0, 160, 120};
    const auto graph = [&](const Image& clear) {
        const Image photo = test::photo(frame);
        const Image lower(
            std::make_shared<InsetNode>(clear, photo.applyColor("brightPass", {0.2f}), Rect{20, 10, 60, 50}));
        const Image upper(
            std::make_shared<InsetNode>(clear, photo.applyColor("brightPass", {0.5f}), Rect{70, 40, 70, 60}));
        return photo.applyColor("blendByMask", {lower, upper});
    };
    PixelBuffer filled(frame);
    filled.span().fill(kClear);
    const PixelBuffer want = render(graph(Image::fromPixels(std::move(filled))), frame);
    const Image image = graph(Image::constant(kClear).cropped(frame));
    PixelBuffer whole(frame);
    RenderResources resources;
    renderInto(image, whole.span(), resources);
    EXPECT_EQ(resources.pool().idleBlocks(), 2u) << "a buffer of the frame's colour was made";
    EXPECT_EQ(test::firstDifference(whole, want), "");
    EXPECT_EQ(test::firstDifference(test::renderTiled(image, frame, 50), want), "");
}

// Checkpoints stack as insets of stored pixels. Around the top one's rectangle the one under it is
// copied part by part straight into place, never first into a buffer of its own and then again.
TEST(ImageGraph, StackedCheckpointsAreCopiedStraightIntoPlace) {
    const Rect frame{0, 0, 120, 90}, lower{20, 10, 80, 70}, upper{40, 30, 30, 20};
    const Image photo = Image::fromPixels(render(test::photo(frame), frame));
    const Image first = Image::fromPixels(render(test::photo(frame).applyColor("brightPass", {0.2f}), lower));
    const Image second = Image::fromPixels(render(test::photo(frame).translated(3, 0).cropped(frame), upper));
    const Image stacked(
        std::make_shared<InsetNode>(Image(std::make_shared<InsetNode>(photo, first, lower)), second, upper));
    const auto want = [&](int x, int y) {
        const Rect pixel{double(x), double(y), 1, 1};
        const Image& from = upper.contains(pixel) ? second : lower.contains(pixel) ? first : photo;
        return from.node()->view(pixel)->at(x, y);
    };
    for (const Rect area : {frame, Rect{10, 20, 100, 30}, Rect{45, 5, 20, 80}}) {
        SCOPED_TRACE(testing::Message() << area.x << "," << area.y << " " << area.width << "x" << area.height);
        RenderResources resources;
        PixelBuffer got(area);
        renderInto(stacked, got.span(), resources);
        EXPECT_EQ(resources.pool().idleBlocks(), 0u) << "a buffer was made for the lower checkpoint";
        PixelBuffer expected(area);
        for (int y = int(area.y); y < int(area.maxY()); ++y)
            for (int x = int(area.x); x < int(area.maxX()); ++x) expected(x, y) = want(x, y);
        EXPECT_EQ(test::firstDifference(got, expected), "");
    }
}

// A photo made row by row as it is read (decoded bytes), counting the pixels it makes.
class CountedRows final : public RowSourceNode {
public:
    explicit CountedRows(const Rect& extent)
        : m_extent(extent), m_pixels(velmora::render(test::photo(extent), extent)) {}
    std::string name() const override { return "countedRows"; }
    Rect extent() const override { return m_extent; }
    void readRow(int x, int y, int count, float4* out) const override {
        m_made += count;
        std::copy_n(m_pixels.view().row(y) + x, count, out);
    }
    long made() const { return m_made; }

private:
    Rect m_extent;
    PixelBuffer m_pixels;
    mutable std::atomic<long> m_made{0};
};

// Checkpoints stacked on a photo made row by row: the photo is made only where it shows, around
// the lower checkpoint's rectangle, and the lower checkpoint copied only around the upper one's.
TEST(ImageGraph, StackedCheckpointsOverAPhotoMadeRowByRowMakeItOnlyWhereItShows) {
    const Rect frame{0, 0, 120, 90}, lower{20, 10, 80, 70}, upper{40, 30, 30, 20};
    const auto rows = std::make_shared<CountedRows>(frame);
    const Image photo(rows);
    const Image first = Image::fromPixels(render(test::photo(frame).applyColor("brightPass", {0.2f}), lower));
    const Image second = Image::fromPixels(render(test::photo(frame).translated(3, 0).cropped(frame), upper));
    const Image stacked(
        std::make_shared<InsetNode>(Image(std::make_shared<InsetNode>(photo, first, lower)), second, upper));
    const PixelBuffer whole = render(test::photo(frame), frame);
    const auto want = [&](int x, int y) {
        const Rect pixel{double(x), double(y), 1, 1};
        if (upper.contains(pixel)) return second.node()->view(pixel)->at(x, y);
        return lower.contains(pixel) ? first.node()->view(pixel)->at(x, y) : whole.at(x, y);
    };
    for (const Rect area : {frame, Rect{10, 20, 100, 30}, Rect{0, 0, 120, 15}}) {
        SCOPED_TRACE(testing::Message() << area.x << "," << area.y << " " << area.width << "x" << area.height);
        const long before = rows->made();
        RenderResources resources;
        PixelBuffer got(area);
        renderInto(stacked, got.span(), resources);
        const Rect under = area.intersected(lower);
        EXPECT_EQ(rows->made() - before, long(area.width * area.height - under.width * under.height));
        EXPECT_EQ(resources.pool().idleBlocks(), 0u) << "a buffer was made for a layer under the top one";
        PixelBuffer expected(area);
        for (int y = int(area.y); y < int(area.maxY()); ++y)
            for (int x = int(area.x); x < int(area.maxX()); ++x) expected(x, y) = want(x, y);
        EXPECT_EQ(test::firstDifference(got, expected), "");
    }
}

// Inside its input's extent a clamp is its input, rendered straight into place; past it the edge
// pixels repeat.
TEST(ImageGraph, AClampInsideItsInputIsItsInputWithoutACopy) {
    const Rect frame{0, 0, 120, 90};
    const Image graded = test::photo(frame).applyColor("brightPass", {0.2f});
    const Image clamped = graded.clampedToExtent();
    const PixelBuffer want = render(graded, frame);
    {
        const Rect inside{10, 20, 60, 50};
        RenderResources resources;
        PixelBuffer got(inside);
        renderInto(clamped, got.span(), resources);
        EXPECT_EQ(resources.pool().idleBlocks(), 0u) << "the input was rendered into a buffer first";
        PixelBuffer expected(inside);
        for (int y = 20; y < 70; ++y)
            for (int x = 10; x < 70; ++x) expected(x, y) = want.at(x, y);
        EXPECT_EQ(test::firstDifference(got, expected), "");
    }
    const PixelBuffer past = render(clamped, Rect{100, 80, 30, 20});
    EXPECT_EQ(past.at(125, 95), want.at(119, 89));
    EXPECT_EQ(past.at(110, 85), want.at(110, 85));
}

// A node that reads its whole input serves tiles from its whole result, made once and kept; asked
// for all of it at once (into a frame with a clear margin, too), it is made straight in place and
// nothing is kept: the same bits either way.
TEST(ImageGraph, AWholeReadingNodeAskedForAllOfItIsMadeInPlace) {
    const Image half = test::photo({0, 0, 64, 48}).applyingFilter("CILanczosScaleTransform", {{"inputScale", 0.5}});
    const Rect extent = half.extent();
    RenderResources tiles;
    PixelBuffer want(extent);
    for (const Rect& band : {Rect{0, 0, 32, 10}, Rect{0, 10, 32, 14}}) renderInto(half, want.span().sub(band), tiles);
    ASSERT_NE(tiles.wholeResult(half.node()->serial()), nullptr);
    for (const Rect& frame : {extent, extent.outset(3)}) {
        RenderResources resources;
        PixelBuffer got(frame);
        renderInto(half, got.span(), resources);
        EXPECT_EQ(resources.wholeResult(half.node()->serial()), nullptr) << "a copy kept for tiles that never come";
        if (frame != extent) {
            EXPECT_EQ(got.at(-1, 5), kClear);
        }
        PixelBuffer inside(extent);
        for (int y = 0; y < 24; ++y)
            for (int x = 0; x < 32; ++x) inside(x, y) = got.at(x, y);
        EXPECT_EQ(test::firstDifference(inside, want), "");
    }
}

// A scale of checkpoints over the photo, read across their edges, samples each image where it
// shows: the same bits as scaling them put together first, with no frame made for it, rendered
// alone or read by a colour chain; for one checkpoint, for one stacked on another, and for one
// over a photo that is not stored (rendered for the scale where it shows).
TEST(ImageGraph, AScaleAcrossCheckpointEdgesReadsEachImageWhereItShows) {
    const Rect frame{0, 0, 120, 90}, lower{20, 10, 80, 70}, upper{40, 30, 30, 20};
    const Image photo = Image::fromPixels(render(test::photo(frame), frame));
    const Image first = Image::fromPixels(render(test::photo(frame).applyColor("brightPass", {0.2f}), lower));
    const Image second = Image::fromPixels(render(test::photo(frame).translated(3, 0).cropped(frame), upper));
    const Image one(std::make_shared<InsetNode>(photo, first, lower));
    const Image two(std::make_shared<InsetNode>(one, second, upper));
    const Image graded(std::make_shared<InsetNode>(test::photo(frame).applyColor("brightPass", {0.4f}), second, upper));
    for (const double scale : {0.37, 0.5, 1.7})
        for (const Image& stacked : {one, two, graded}) {
            const Image together = Image::fromPixels(render(stacked, frame));
            const bool stored = stacked.node() != graded.node();
            SCOPED_TRACE(testing::Message() << "scale " << scale
                                            << (stacked.node() == two.node() ? ", two checkpoints"
                                                : stored                     ? ", one"
                                                                             : ", over a graph"));
            const Affine by = Affine::scale(scale, scale);
            const Rect scaled{0, 0, frame.width * scale, frame.height * scale};
            const Rect area = scaled.integral().outset(-1);
            {
                RenderResources resources;
                PixelBuffer got(area);
                renderInto(stacked.transformed(by), got.span(), resources);
                if (stored) {
                    EXPECT_EQ(resources.pool().idleBlocks(), 0u) << "they were put together into a frame first";
                }
                EXPECT_EQ(test::firstDifference(got, render(together.transformed(by), area)), "");
            }
            const Image base = test::photo(scaled.integral());
            const Image mask = base.applyColor("brightPass", {0.5f});
            const auto chain = [&](const Image& scaled) { return base.applyColor("blendByMask", {scaled, mask}); };
            EXPECT_EQ(test::firstDifference(render(chain(stacked.transformed(by)), area),
                                            render(chain(together.transformed(by)), area)),
                      "");
        }
}

// A reader that reads a shared node through a crop or a clamp reads the shared pixels in place:
// the render holds the shared node's buffer and no copy of it.
TEST(ImageGraph, ASharedNodeReadThroughACropOrClampIsReadInPlace) {
    const Rect frame{0, 0, 120, 90}, area{10, 10, 100, 70};
    const auto blurred = [&] { return test::photo(frame).applyingFilter("CIGaussianBlur", {{"inputRadius", 2}}); };
    const Image mask = test::photo(frame).applyColor("brightPass", {0.5f});
    for (const bool clamp : {false, true}) {
        SCOPED_TRACE(clamp ? "clamp" : "crop");
        const auto through = [&](const Image& image) { return clamp ? image.clampedToExtent() : image.cropped(frame); };
        const Image shared = blurred();
        const Image graph = shared.applyColor("blendByMask", {through(shared), mask});
        RenderResources resources;
        PixelBuffer got(area);
        renderInto(graph, got.span(), resources);
        EXPECT_EQ(resources.pool().idleBlocks(), 1u) << "the shared pixels were copied for the second reader";
        const Image apart = blurred().applyColor("blendByMask", {through(blurred()), mask});
        EXPECT_EQ(test::firstDifference(got, render(apart, area)), "");
    }
}

// A step confined to a box reads the image it changes: the inset over that image shares it with
// the step. Where nothing else reads it, the image is made straight into the output and the box
// put over it, with no frame of its own; read from elsewhere too, or under a box that covers most
// of it, it is made apart as before. The same pixels every way, whole and in tiles.
TEST(ImageGraph, AnInsetsOuterImageReadByItsInnerOneIsMadeInPlace) {
    const Rect frame{0, 0, 120, 90};
    const std::size_t frameBytes = std::size_t(frame.pixelCount()) * sizeof(float4);
    struct Case {
        const char* what;
        Rect box;
        bool readElsewhere;
        bool inPlace;
    };
    const Case cases[] = {{"a small box", {30, 20, 40, 30}, false, true},
                          {"read by a blend over the inset too", {30, 20, 40, 30}, true, false},
                          {"a box over most of the frame", {5, 5, 110, 80}, false, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const auto graph = [&](const Image& outer) {
            const Image step = outer.applyingFilter("CIGaussianBlur", {{"inputRadius", 2}}).cropped(c.box);
            const Image inset(std::make_shared<InsetNode>(outer, step, c.box));
            return c.readElsewhere ? inset.applyColor("blendByMask", {outer, test::photo(frame)}) : inset;
        };
        const Image outer = test::photo(frame).applyColor("brightPass", {0.2f});
        const Image image = graph(outer);
        const PixelBuffer want = render(graph(Image::fromPixels(render(outer, frame))), frame);
        RenderResources resources;
        PixelBuffer got(frame);
        renderInto(image, got.span(), resources);
        EXPECT_EQ(resources.pool().idleBytes() < frameBytes, c.inPlace) << resources.pool().idleBytes();
        EXPECT_EQ(test::firstDifference(got, want), "");
        EXPECT_EQ(test::firstDifference(test::renderTiled(image, frame, 37), want), "");
    }
}

TEST(ImageGraph, NodesTellTheirNamesAndParameters) {
    const Image src = test::photo(kGraphFrame);
    const Image graded = src.applyColor("brightPass", {0.25f});
    EXPECT_EQ(graded.node()->name(), "brightPass");
    EXPECT_EQ(graded.node()->param("values"), ParamValue(std::vector<double>{0.25}));
    EXPECT_EQ(graded.node()->inputs().at(0).node(), src.node());

    const Image blurred = src.applyingFilter("CIGaussianBlur", {{"inputRadius", 20}});
    EXPECT_EQ(blurred.node()->name(), "CIGaussianBlur");
    EXPECT_EQ(blurred.node()->param("sigma"), ParamValue(20.0));
    EXPECT_EQ(blurred.extent(), kGraphFrame.outset(60)) << "grows by the kernel's reach, 3 sigma";

    const Image warped = Kernels::shared().warp("lensDistort", src, {float2{30, 35}, 25.0f, 0.1f});
    EXPECT_EQ(warped.node()->name(), "lensDistort");
    EXPECT_EQ(warped.node()->param("values"), ParamValue(std::vector<double>{30, 35, 25, 0.1f}));
}

// Puts the spans it is handed into pixels, turning gamma values back to linear as the stage that
// left them would have.
class CollectingSink final : public SpanSink {
public:
    CollectingSink(const Rect& rect, bool takesGamma)
        : m_pixels(rect), m_span(m_pixels.span()), m_takesGamma(takesGamma) {}
    bool takesGamma() const override { return m_takesGamma; }
    void take(int x, int y, int count, const float* planes, Values values) const override {
        float linear[4 * kSpanPixels];
        std::copy_n(planes, 4 * kSpanPixels, linear);
        if (values == Values::Gamma) {
            ++gammaSpans;
            for (int p = 0; p < 3; ++p) decodeGammaRun(linear + p * kSpanPixels, linear + p * kSpanPixels, count);
        }
        ++spans;
        fromPlanes(linear, m_span.row(y) + x, count);
    }
    const PixelBuffer& pixels() const { return m_pixels; }

    mutable std::atomic<int> spans{0}, gammaSpans{0};

private:
    PixelBuffer m_pixels;
    PixelSpan m_span;
    bool m_takesGamma;
};

Image toneCurveOf(const Image& image) {
    return image.applyingFilter("CIToneCurve", {{"inputPoint0", float2{0, 0.05f}},
                                                {"inputPoint1", float2{0.25f, 0.2f}},
                                                {"inputPoint2", float2{0.5f, 0.55f}},
                                                {"inputPoint3", float2{0.75f, 0.8f}},
                                                {"inputPoint4", float2{1, 0.95f}}});
}

// A colour chain over all of the area (under crops and whole-pixel shifts) runs into the sink span
// by span: the pixels a render into memory gives, every span handed once, and as gamma values only
// to a sink that takes them from a last stage that works in gamma. Anything else is left to a
// render into memory.
TEST(ImageGraph, AChainHandsItsSpansToASinkAsItWouldWriteThem) {
    const Rect frame{-7, 20, 613, 9};  // two whole spans and a short one per row
    const Rect inside{-7, 22, 613, 5};
    const Image src = test::photo(frame);
    const Image vignetted = src.applyColor("lensVignette", {float2{300, 25}, 250.0f, 0.5f, 0.4f});
    const struct {
        Image image;
        Rect area;
        bool handed;
        bool gamma;  // handed as gamma values, to a sink that takes them
        const char* why;
    } cases[] = {
        {toneCurveOf(vignetted), frame, true, true, "a last stage in gamma"},
        {toneCurveOf(vignetted).cropped({-7, 21, 613, 7}), inside, true, true, "under a crop that covers the area"},
        {vignetted, frame, true, false, "a last stage that works in linear values"},
        {toneCurveOf(src), frame, true, true, "a chain of one stage"},
        {toneCurveOf(vignetted).cropped({-7, 23, 613, 3}), frame, false, false, "a crop that cuts into the area"},
        {toneCurveOf(vignetted).translated(2, -1).cropped({-6, 18, 613, 9}),
         {-5, 19, 610, 7},
         true,
         true,
         "under a whole-pixel shift"},
        {toneCurveOf(vignetted).translated(2, 0), frame, false, false, "shifted off part of the area"},
        {toneCurveOf(vignetted).translated(0.5, 0), frame, false, false, "no colour chain at the top"},
        {src, frame, false, false, "stored pixels"},
    };
    for (const auto& c : cases)
        for (const bool takesGamma : {true, false}) {
            SCOPED_TRACE(testing::Message() << c.why << (takesGamma ? ", a sink that takes gamma" : ""));
            CollectingSink sink(c.area, takesGamma);
            RenderResources resources;
            ASSERT_EQ(renderIntoSink(c.image, c.area, sink, resources), c.handed);
            if (!c.handed) {
                EXPECT_EQ(sink.spans, 0);
                continue;
            }
            EXPECT_EQ(sink.spans, int(c.area.height) * int(std::ceil(c.area.width / kSpanPixels)));
            EXPECT_EQ(sink.gammaSpans, c.gamma && takesGamma ? sink.spans.load() : 0);
            EXPECT_EQ(test::firstDifference(sink.pixels(), render(c.image, c.area)), "");
        }
}

}  // namespace
}  // namespace velmora
