#include "PixelTesting.h"
#include "image/GeometryNodes.h"
#include "image/GreySourceNode.h"
#include "image/Node.h"
#include "image/Render.h"
#include "image/SourceNodes.h"

#include <gtest/gtest.h>

#include <functional>

namespace velmora {
namespace {

// renderIntoRounded rounds each part where it is made: whatever writes it (a colour chain, a
// source's rows, a copy of stored pixels, a filter, a fill), the result must be bit for bit a
// render rounded afterwards, clear outside the image included.
TEST(RoundedRender, GivesTheRenderRoundedAfterwards) {
    const Rect frame{-7, 20, 613, 41};  // rows of two whole spans and a short one
    const Image photo = test::photo(frame);
    const Image chain = photo.applyColor("brightPass", {0.2f});
    const Rect box{40, 25, 300, 20};
    const auto inset = [](const Image& outer, const Image& inner, const Rect& rect) {
        return Image(std::make_shared<InsetNode>(outer, inner, rect));
    };
    PixelBuffer greys(frame);
    for (int y = int(frame.y); y < int(frame.maxY()); ++y)
        for (int x = int(frame.x); x < int(frame.maxX()); ++x) {
            const float v = float((x * 7 + y * 13) % 29) / 28;
            greys(x, y) = {v, v, v, 1};
        }
    auto grey = std::make_shared<GreySourceNode>(frame);
    ASSERT_TRUE(grey->store(greys.view()));
    const Image blurred = photo.applyingFilter("CIGaussianBlur", {{"inputRadius", 3}});
    const Image constant(std::make_shared<ConstantNode>(float4{0.1f, 0.3f, 0.7f, 0.9f}));
    struct Case {
        const char* what;
        Image image;
        Rect rect;
    };
    const Case cases[] = {
        {"stored pixels, with clear round them", photo, frame.outset(5)},
        {"a colour chain through a crop", chain.cropped(Rect{2, 29, 595, 23}), frame},
        {"a source made row by row", Image(grey), frame},
        {"a filter", blurred, frame},
        {"a chain boxed over stored pixels", inset(photo, chain.cropped(box), box), frame},
        {"a chain boxed over one colour", inset(constant, chain.cropped(box), box), frame},
        {"a chain boxed over a filter", inset(blurred, chain, box), frame},
        {"a box over most of a chain", inset(chain, blurred, Rect{-4, 23, 607, 35}), frame},
        {"a box whose inner image reads its outer one",
         inset(chain, chain.applyingFilter("CIGaussianBlur", {{"inputRadius", 2}}).cropped(box), box), frame},
        {"boxes stacked on a row source",
         inset(inset(Image(grey), chain.cropped(box), box), photo, Rect{70, 30, 240, 10}), frame},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        PixelBuffer want = render(c.image, c.rect);
        roundToHalfPrecision(want.span());
        PixelBuffer got(c.rect);
        RenderResources resources;
        renderIntoRounded(c.image, got.span(), resources);
        EXPECT_EQ(test::firstDifference(got, want), "");
    }
}

// Rounded inside given rectangles alone (where steps changed a checkpoint of half floats): every
// pixel inside them is rounded, and what reaches into none of them is left as rendered, whatever
// writes it.
TEST(RoundedRender, RoundsInsideTheGivenRectanglesAlone) {
    const Rect frame{-7, 20, 613, 41};
    const Image photo = test::photo(frame);
    const Image chain = photo.applyColor("brightPass", {0.2f});
    const Image blurred = photo.applyingFilter("CIGaussianBlur", {{"inputRadius", 3}});
    const Image constant(std::make_shared<ConstantNode>(float4{0.1f, 0.3f, 0.7f, 0.9f}));
    const Rect box{40, 25, 300, 20}, other{400, 40, 100, 15};
    // A checkpoint's half floats, as under the steps stacked on it: a part of the render that
    // reaches into a rectangle may be rounded all over.
    PixelBuffer halves = test::photoPixels(frame);
    roundToHalfPrecision(halves.span());
    const Image checkpoint = Image::fromPixels(std::move(halves));
    const auto inset = [](const Image& outer, const Image& inner, const Rect& rect) {
        return Image(std::make_shared<InsetNode>(outer, inner, rect));
    };
    struct Case {
        const char* what;
        Image image;
        std::vector<Rect> within;
    };
    const Case cases[] = {
        {"a chain boxed over stored pixels", inset(photo, chain.cropped(box), box), {box}},
        {"a filter boxed over one colour", inset(constant, blurred, box), {box}},
        {"a chain boxed over a filter", inset(blurred, chain, box), {box}},
        {"a filter boxed over the chain it reads",
         inset(chain, chain.applyingFilter("CIGaussianBlur", {{"inputRadius", 2}}), box),
         {box}},
        {"two boxes stacked", inset(inset(checkpoint, chain, box), blurred, other), {other, box}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        PixelBuffer want = render(c.image, frame);
        for (const Rect& rect : c.within) roundToHalfPrecision(want.span().sub(rect));
        PixelBuffer got(frame);
        RenderResources resources;
        renderIntoRounded(c.image, got.span(), resources, c.within);
        EXPECT_EQ(test::firstDifference(got, want), "");
    }
}

// Over 32 MB a chain's spans are written with streaming stores, rounded first.
TEST(RoundedRender, GivesTheRenderRoundedAfterwardsOverALargeChain) {
    const Rect frame{0, 0, 1600, 1400};
    const Image chain = test::photo(frame).applyColor("brightPass", {0.2f});
    PixelBuffer want = render(chain, frame);
    roundToHalfPrecision(want.span());
    PixelBuffer got(frame);
    RenderResources resources;
    renderIntoRounded(chain, got.span(), resources);
    EXPECT_EQ(test::firstDifference(got, want), "");
}

}  // namespace
}  // namespace velmora
