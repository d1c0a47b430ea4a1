#include "PixelTesting.h"
#include "image/Filters.h"
#include "image/Render.h"

#include <gtest/gtest.h>

namespace velmora {
namespace {

using test::Float4Near;

TEST(DissolveTransition, MixesTowardTheTargetWithTime) {
    const Image source = Image::constant({1, 0, 0, 1}).cropped({0, 0, 2, 2});
    const Image target = Image::constant({0, 0, 1, 1}).cropped({0, 0, 2, 2});
    const auto at = [&](float time) {
        return render(
                   source.applyingFilter("CIDissolveTransition", {{"inputTargetImage", target}, {"inputTime", time}}),
                   {0, 0, 2, 2})
            .at(1, 1);
    };
    EXPECT_THAT(at(0), Float4Near({1, 0, 0, 1}, 0));
    EXPECT_THAT(at(0.25f), Float4Near({0.75f, 0, 0.25f, 1}, 1e-6f));
    EXPECT_THAT(at(1), Float4Near({0, 0, 1, 1}, 0));
    EXPECT_THAT(at(1.5f), Float4Near({0, 0, 1, 1}, 0)) << "time is held to 0…1";
}

}  // namespace
}  // namespace velmora
