#include "HealSource.h"

#include <gmock/gmock.h>

namespace velmora {
namespace {

// 200 × 100: black on the left, white on the right, a grey stripe along the top.
std::shared_ptr<const PixelBuffer> twoHalves() {
    auto picture = std::make_shared<PixelBuffer>(Rect{0, 0, 200, 100});
    for (int y = 0; y < 100; ++y)
        for (int x = 0; x < 200; ++x) {
            const float v = y >= 90 ? 0.5f : x < 100 ? 0.0f : 1.0f;
            (*picture)(x, y) = {v, v, v, 1};
        }
    return picture;
}

TEST(HealSource, TakesAPatchWhoseSurroundingsMatch) {
    const auto find = healSourceFinder(twoHalves());
    // A spot in the black half, close to the white edge: the source must stay in the black.
    const LiquifyStroke::Point centre{0.4, 0.5};
    const auto source = find({centre}, 0.02, centre);
    EXPECT_LT(source.x, 0.5);
    EXPECT_GT(source.y, 0.1) << "not in the grey stripe at the top";
    EXPECT_NE(source, centre);

    // A spot too large for any candidate to fit inside the picture keeps its centre.
    EXPECT_EQ(find({centre}, 0.5, centre), centre);
}

}  // namespace
}  // namespace velmora
