#include "BeautyTesting.h"
#include "beauty/LitTiles.h"
#include "image/Node.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <vector>

namespace velmora {
namespace {

// Every pixel of `got` over `rect` is the changed image's inside a run and the input's elsewhere,
// to the bit.
void expectRunsOverInput(const Image& got, const Image& input, const Image& changed, const std::vector<Rect>& runs,
                         const Rect& rect) {
    const PixelBuffer out = render(got, rect), in = render(input, rect), fix = render(changed, rect);
    for (int y = int(rect.y); y < int(rect.maxY()); ++y)
        for (int x = int(rect.x); x < int(rect.maxX()); ++x) {
            const bool inRun = std::any_of(runs.begin(), runs.end(), [&](const Rect& r) {
                return r.contains(Rect{double(x), double(y), 1, 1});
            });
            const float4 a = out.at(x, y), b = inRun ? fix.at(x, y) : in.at(x, y);
            ASSERT_EQ(std::memcmp(&a, &b, sizeof a), 0) << x << ", " << y << (inRun ? " in a run" : " around the runs");
        }
}

// The runs' pixels come from the changed image and every other pixel of the bounds from the
// input, whatever the runs' layout and whether the input's pixels are in memory or worked out.
TEST(WithRuns, RunsOverTheInputAndTheInputAroundThem) {
    const Image stored = test::picture(200, 160, [](int x, int top) {
        return float4{0.01f * float(x % 37), 0.02f * float(top % 23), 0.5f, 1};
    });
    const Image lazy =
        stored.clampedToExtent().applyingFilter("CIGaussianBlur", {{"inputRadius", 2.0}}).cropped(stored.extent());
    const Image changed = Image::constant({0.9f, 0.1f, 0.3f, 1}).cropped(stored.extent());
    const Rect bounds{20, 10, 150, 130};
    const struct {
        std::vector<Rect> runs;
        const char* why;
    } cases[] = {
        {{{20, 10, 64, 64}}, "one run in the bounds' corner"},
        {{{20, 10, 150, 20}, {40, 70, 30, 10}}, "a run across the whole width, another inside"},
        {{{50, 30, 60, 40}, {80, 50, 70, 40}}, "overlapping runs"},
        {{{106, 76, 64, 64}, {20, 76, 10, 64}}, "runs flush with the bounds' right, bottom and left edges"},
        {{{20, 10, 150, 130}}, "one run over all of the bounds"},
    };
    for (const Image& input : {stored, lazy})
        for (const auto& c : cases) {
            SCOPED_TRACE(testing::Message() << c.why << (input.node() == stored.node() ? ", stored" : ", lazy"));
            const Image got = beauty::withRuns(input, changed, c.runs, bounds);
            ASSERT_TRUE(got.node()->view(bounds));  // rendered now
            expectRunsOverInput(got, input, changed, c.runs, stored.extent());
        }
}

}  // namespace
}  // namespace velmora
