#include "../render/MaskTesting.h"
#include "../render/RenderTesting.h"
#include "beauty/BeautyOperations.h"
#include "beauty/HeldMasks.h"
#include "image/Render.h"
#include "render/stages/StageCache.h"

#include <gtest/gtest.h>

#include <cstring>

namespace velmora {
namespace {

bool samePixels(const PixelBuffer& a, const PixelBuffer& b) {
    if (!(a.rect() == b.rect())) return false;
    for (int y = a.view().y0(); y < a.view().y0() + a.height(); ++y)
        if (std::memcmp(a.view().row(y) + a.view().x0(), b.view().row(y) + b.view().x0(),
                        sizeof(float4) * std::size_t(a.width())) != 0)
            return false;
    return true;
}

// A soft blob in a corner of a 40 × 30 stored mask, placed over a 400 × 300 photo.
MaskImage blob() {
    auto mask = std::make_shared<Bitmap8>(40, 30, 1);
    for (int top = 0; top < 30; ++top)
        for (int x = 0; x < 40; ++x)
            mask->data[std::size_t(top) * 40 + x] = x > 5 && x < 25 && top > 3 && top < 20 ? std::uint8_t(10 * x) : 0;
    return mask;
}

TEST(HeldMasks, AHeldMaskHasTheScaledMasksPixelsInsideAndAroundTheWorkRectangle) {
    const Rect extent{0, 0, 400, 300};
    const MaskImage stored = blob();
    const Image plain = *PhotoAnalysis::mask(stored, extent);
    // The work rectangle cuts through the blob; another misses it; the third holds it whole.
    for (const Rect work : {Rect{120, 90, 200, 150}, Rect{300, 0, 100, 60}, Rect{0, 0, 400, 300}}) {
        beauty::HeldMasks masks(extent);
        masks.holdWithin(work);
        const auto held = masks.mask(stored);
        ASSERT_TRUE(held);
        EXPECT_EQ(held->node(), masks.mask(stored)->node()) << "one image per stored mask";
        EXPECT_TRUE(samePixels(render(*held, extent), render(plain, extent)));
        // A tile across the rectangle's corner reads both sides of it.
        const Rect tile = Rect{work.x - 7, work.y - 5, 30, 20}.intersected(extent);
        EXPECT_TRUE(samePixels(render(*held, tile), render(plain, tile)));
    }
    beauty::HeldMasks unheld(extent);
    EXPECT_FALSE(unheld.mask(MaskImage{}));
    EXPECT_EQ(unheld.held(plain, extent).node(), plain.node()) << "without a work rectangle nothing is rendered";
}

// What a pass holds goes once no step reads it: a held image whose pixels cover its bounds no
// longer keeps the graph that made them, a released mask lasts only while an image reads it, and
// a mask read unheld has the held one's pixels.
TEST(HeldMasks, WhatIsHeldLastsOnlyWhileItIsRead) {
    const Rect extent{0, 0, 400, 300};
    const MaskImage stored = blob();
    const Image plain = *PhotoAnalysis::mask(stored, extent);
    const Rect blobBounds = *beauty::maskBounds(stored, 0, extent);
    const struct {
        Rect work;
        bool keepsGraph;
        const char* why;
    } cases[] = {
        {{120, 90, 200, 150}, true, "the rectangle cuts through the blob: the graph gives the rest of it"},
        {{300, 0, 100, 60}, true, "the rectangle misses the blob: the graph is the image itself"},
        {{0, 0, 400, 300}, false, "the rectangle holds the blob whole"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.why);
        beauty::HeldMasks masks(extent);
        masks.holdWithin(c.work);
        const auto unheld = masks.unheldMask(stored);
        ASSERT_TRUE(unheld);
        EXPECT_TRUE(samePixels(render(*unheld, extent), render(*masks.mask(stored), extent)));

        std::weak_ptr<const Node> graph;
        Image held;
        {
            const Image source(std::make_shared<const test::RecordingNode>(plain));
            graph = source.nodePointer();
            held = masks.held(source, blobBounds);
        }
        EXPECT_EQ(!graph.expired(), c.keepsGraph);
        EXPECT_TRUE(samePixels(render(held, extent), render(plain, extent)));

        std::weak_ptr<const Node> first = masks.mask(stored)->nodePointer();
        masks.release(stored);
        EXPECT_TRUE(first.expired()) << "nothing else reads the released mask";
        EXPECT_TRUE(samePixels(render(*masks.mask(stored), extent), render(plain, extent)));
    }
}

// A large work rectangle is rendered a band of rows at a time: a blurred mask, whose every pixel
// reads rows of the bands beside it, has the pixels it has rendered whole.
TEST(HeldMasks, AMaskHeldOverALargeRectangleHasThePixelsOfOneWholeRender) {
    const Rect extent{0, 0, 2400, 1800}, work{100, 60, 2200, 1700};
    const Image blurred = PhotoAnalysis::mask(blob(), extent)
                              ->clampedToExtent()
                              .applyingFilter("CIGaussianBlur", {{"inputRadius", 9.0}})
                              .cropped(extent);
    beauty::HeldMasks masks(extent);
    masks.holdWithin(work);
    const Image held = masks.held(blurred, extent);
    ASSERT_NE(held.node(), blurred.node());
    EXPECT_TRUE(samePixels(render(held, extent), render(blurred, extent)));
}

// Grey pixels, as a mask's are, are held in a quarter of the memory; a picture whose colour shows
// only in a later band of rows is held whole from then on, with every pixel it has.
TEST(HeldMasks, AHeldPictureKeepsItsPixelsWhetherGreyOrNot) {
    const Rect extent{0, 0, 2400, 1800}, work{100, 60, 2200, 1700};
    for (const bool tinted : {false, true}) {
        PixelBuffer pixels(extent);
        for (int y = 0; y < 1800; ++y)
            for (int x = 0; x < 2400; ++x) {
                const float v = float((x * 7 + y * 13) % 1000) / 999.0f;
                pixels(x, y) = {v, tinted && y >= 1500 ? v * 0.5f : v, v, 1};
            }
        pixels(500, 100) = {-0.0f, -0.0f, -0.0f, 1};
        const Image picture = Image::fromPixels(std::move(pixels));
        beauty::HeldMasks masks(extent);
        masks.holdWithin(work);
        const Image held = masks.held(picture, extent);
        ASSERT_EQ(held.node()->inputs().size(), 2u);
        EXPECT_EQ(held.node()->inputs()[1].node()->name(), tinted ? "pixels" : "greyPixels");
        EXPECT_TRUE(samePixels(render(held, extent), render(picture, extent))) << (tinted ? "tinted" : "grey");
    }
}

// Kept in a store, a named held image is rendered by the first pass that holds it; a later pass
// over the same store reads its pixels (those the image gives) without rendering it again. A
// keyed render keeps them in full float; an export, grey as they are held.
TEST(HeldMasks, ANamedHeldImageKeptInAStoreIsRenderedOnce) {
    const Rect extent{0, 0, 400, 300}, work{120, 90, 200, 150};
    const Image plain = *PhotoAnalysis::mask(blob(), extent);
    using Kept = beauty::HeldMasks::Kept;
    for (const auto& [kept, storedAs] : {std::pair{Kept::FullFloat, "pixels"}, std::pair{Kept::AsHeld, "greyPixels"}}) {
        SCOPED_TRACE(storedAs);
        const auto recorded = std::make_shared<const test::RecordingNode>(plain);
        StageCache store;
        for (int pass = 0; pass < 2; ++pass) {
            beauty::HeldMasks masks(extent);
            masks.holdWithin(work);
            masks.keepIn(&store, "photo", kept);
            const Image held = masks.held(Image(recorded), extent, "blob");
            EXPECT_EQ(recorded->renders(), 1 + pass) << "pass " << pass;
            EXPECT_TRUE(samePixels(render(held, work), render(plain, work)));
            // An unnamed image is never kept: its pixels may depend on more than the prefix names.
            (void)masks.held(Image(recorded), extent);
            EXPECT_EQ(recorded->renders(), 2 + pass) << "pass " << pass;
            (void)masks.held(Image(recorded), extent, "blob");
            EXPECT_EQ(recorded->renders(), 2 + pass) << "kept: pass " << pass;
        }
        ASSERT_EQ(store.keys().size(), 1u);
        EXPECT_EQ(store.get(store.keys().front())->node()->name(), storedAs);
    }
}

}  // namespace
}  // namespace velmora
