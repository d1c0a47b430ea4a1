#include "../render/MaskTesting.h"
#include "beauty/InPlaceCheckpoint.h"
#include "image/GeometryNodes.h"
#include "image/Node.h"
#include "image/Render.h"
#include "image/SourceNodes.h"
#include "render/EditRenderer.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <memory>
#include <optional>

namespace velmora {
namespace {

const Rect kHeldRect{20, 10, 160, 120};
// Two steps' insets over the checkpoint, the second reading round the first's.
const Rect kFirstStep{40, 30, 30, 25}, kSecondStep{60, 45, 40, 30};

// Values no half float holds, so that a pixel left unrounded shows.
Image unroundedPhoto() {
    return test::picture(200, 150, [](int x, int top) {
        return float4{0.3f + 0.001f * float(x), 0.2f + 0.0013f * float(top), float(std::sin(0.1 * x * top)), 1};
    });
}

// A step that reads round its rectangle: a blur of what is below it, inset there.
Image blurStepOver(const Image& image, const Rect& rect) {
    const Image blurred = image.clampedToExtent().applyingFilter("CIGaussianBlur", {{"inputRadius", 4}});
    return Image(std::make_shared<InsetNode>(image, blurred.cropped(rect), rect));
}

// The last checkpoint as the skin stages hold one: its pixels rounded, inset on the photo.
struct HeldStages {
    Image outer = unroundedPhoto();
    Image checkpoint;
    Image steps;  // the two steps stacked on it
};
HeldStages heldStagesOver(const EditRenderer& renderer) {
    HeldStages s;
    const Image held = renderer.materializeHeld(s.outer.cropped(kHeldRect).applyColor("toGamma"));
    s.checkpoint = Image(std::make_shared<InsetNode>(s.outer, held, kHeldRect));
    s.steps = blurStepOver(blurStepOver(s.checkpoint, kFirstStep), kSecondStep);
    return s;
}

// The checkpoint as it is made by copying: the steps rendered over all of it, rounded where they act.
PixelBuffer copiedCheckpoint(const EditRenderer& renderer, const Image& steps) {
    const Image held = renderer.materializeHeldChanged(steps.cropped(kHeldRect), {kFirstStep, kSecondStep});
    return render(held, kHeldRect);
}

bool sameFloats(const PixelView& a, const PixelView& b) {
    if (!(a.rect == b.rect)) return false;
    for (int y = a.y0(); y < a.y0() + a.height(); ++y)
        if (std::memcmp(a.row(y) + a.x0(), b.row(y) + b.x0(), std::size_t(a.width()) * sizeof(float4)) != 0)
            return false;
    return true;
}

TEST(InPlaceCheckpoint, WritesTheCopiedCheckpointsPixelsIntoTheLastOnesBuffer) {
    const EditRenderer renderer;
    HeldStages s = heldStagesOver(renderer);
    const PixelBuffer expected = copiedCheckpoint(renderer, s.steps);
    const float4* old = s.checkpoint.node()->inputs()[1].node()->view(kHeldRect)->data;
    std::shared_ptr<const Node> last = s.checkpoint.nodePointer();
    s.checkpoint = Image();
    const auto written = beauty::writtenOver(renderer, s.steps, std::move(last), kFirstStep.united(kSecondStep));
    ASSERT_TRUE(written);
    EXPECT_FALSE(s.steps.node()) << "the graph is let go";
    const auto view = written->node()->view(kHeldRect);
    ASSERT_TRUE(view);
    EXPECT_EQ(view->data, old) << "the last checkpoint's own buffer";
    EXPECT_TRUE(sameFloats(*view, expected.view()));
}

// Anything that may still read the last checkpoint's pixels keeps them as they were: the graph
// is left as it was, to be rendered into a copy.
TEST(InPlaceCheckpoint, LeavesACheckpointSomethingElseHoldsUntouched) {
    const EditRenderer renderer;
    const struct {
        const char* held;
        Image (*keep)(const HeldStages&);
    } cases[] = {
        {"the checkpoint", [](const HeldStages& s) { return s.checkpoint; }},
        {"its pixels", [](const HeldStages& s) { return s.checkpoint.node()->inputs()[1]; }},
        {"a step between", [](const HeldStages& s) { return s.steps.node()->inputs()[0]; }},
        {"the graph itself", [](const HeldStages& s) { return s.steps; }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.held);
        HeldStages s = heldStagesOver(renderer);
        const Image kept = c.keep(s);
        const PixelBuffer before = render(s.checkpoint, kHeldRect);
        const Node* steps = s.steps.node();
        std::shared_ptr<const Node> last = s.checkpoint.nodePointer();
        if (kept.node() != s.checkpoint.node()) s.checkpoint = Image();
        EXPECT_FALSE(beauty::writtenOver(renderer, s.steps, last, kFirstStep.united(kSecondStep)));
        EXPECT_EQ(s.steps.node(), steps);
        EXPECT_TRUE(sameFloats(render(Image(last), kHeldRect).view(), before.view()));
    }
}

}  // namespace
}  // namespace velmora
