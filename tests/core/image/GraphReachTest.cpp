// What a render reaches, read off the graph: the part of a node that a region of the output reads,
// and where a result may differ from the image it was made from.

#include "image/GeometryNodes.h"
#include "image/GraphReach.h"
#include "image/Node.h"

#include <gtest/gtest.h>

#include <memory>

namespace velmora {
namespace {

const Rect kFrame{0, 0, 400, 300};

Image grey(float value) { return Image::constant({value, value, value, 1}).cropped(kFrame); }

Image inset(const Image& outer, const Image& inner, const Rect& rect) {
    return Image(std::make_shared<InsetNode>(outer, inner, rect));
}

TEST(GraphReach, AnAreaReadsOfANodeWhatItsRegionsOfInterestReach) {
    const Image target = grey(0.5f);
    const Image inner = target.applyColor("brightPass", {0.1f});
    const Rect patch{100, 100, 80, 60};
    const Image laid = inset(grey(0.2f), inner, patch);
    const Image blurred = laid.applyingFilter("CIGaussianBlur", {{"inputRadius", 4.0}}).cropped(kFrame);
    struct Case {
        const char* name;
        Image image;
        Rect area;
        bool reads;
    };
    const Case cases[] = {
        {"inside the inset's rectangle", laid, {120, 110, 10, 10}, true},
        {"beside the rectangle", laid, {0, 0, 90, 300}, false},
        {"beside it, within a blur's reach", blurred, {0, 0, 98, 300}, true},
        {"beside it, past the blur's reach", blurred, {0, 0, 60, 300}, false},
        {"the node itself", target, {10, 10, 5, 5}, true},
    };
    for (const Case& c : cases) {
        const Rect read = areaRead(c.image, c.area, *target.node());
        EXPECT_EQ(!read.isEmpty(), c.reads) << c.name;
        if (!read.isEmpty()) EXPECT_TRUE(target.extent().contains(read)) << c.name;
    }
    // Inside the rectangle, exactly the part under the area (a colour kernel reads pixel for pixel).
    EXPECT_EQ(areaRead(laid, {120, 110, 10, 10}, *target.node()), (Rect{120, 110, 10, 10}));
    // A part known to hold no target is not walked into.
    EXPECT_TRUE(areaRead(laid, kFrame, *target.node(), inner.node()).isEmpty());
}

TEST(GraphReach, ANodeReadByManyGetsTheUnionOfTheirRegions) {
    const Image target = grey(0.5f);
    const Image left = inset(grey(0), target, {0, 0, 100, 300});
    const Image both = inset(left, target, {300, 0, 100, 300});
    const Rect read = areaRead(both, kFrame, *target.node());
    EXPECT_EQ(read, (Rect{0, 0, 400, 300}));
    EXPECT_TRUE(areaRead(both, {150, 0, 100, 300}, *target.node()).isEmpty());
}

TEST(GraphReach, ChangedOverFollowsInsetsAndCropsAndKnowsNothingElse) {
    const Image base = grey(0.5f);
    const Image once = inset(base, grey(1), {10, 20, 30, 40});
    const Image twice = inset(once.cropped(kFrame), grey(0), {100, 100, 10, 10});
    EXPECT_EQ(changedOver(base, base), Rect());
    EXPECT_EQ(changedOver(once, base), (Rect{10, 20, 30, 40}));
    EXPECT_EQ(changedOver(twice, base), (Rect{10, 20, 100, 90}));
    EXPECT_FALSE(changedOver(base.applyColor("brightPass", {0.1f}), base)) << "a kernel may change anything";
    EXPECT_FALSE(changedOver(once, grey(0.5f))) << "another image, however alike";
    EXPECT_FALSE(changedOver(once.cropped({0, 0, 200, 200}), base)) << "a crop that cuts the frame";
}

}  // namespace
}  // namespace velmora
