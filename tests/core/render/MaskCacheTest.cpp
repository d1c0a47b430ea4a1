/*
 * Checks what MaskCache keeps and drops, and how its small copies are averaged. Small copies are
 * dropped one at a time, the oldest first, whereas the sky and brush stores are emptied as a whole
 * when a store finds them past their limit.
 */
#include "render/MaskCache.h"

#include "MaskTesting.h"

#include <gtest/gtest.h>

namespace velmora {
namespace {

// The content is irrelevant here, and each call makes a new object, so the counts depend on the
// keys alone.
MaskImage grey() { return std::make_shared<const Bitmap8>(2, 2, 1); }

TEST(MaskCache, KeepsThreeSmallCopiesOldestOutFirst) {
    MaskCache cache;
    const auto key = [](std::uint64_t analysis) { return MaskCache::SmallKey{analysis, 40, 30}; };
    for (std::uint64_t a = 1; a <= 3; ++a) cache.store(std::make_shared<const MaskCache::Small>(), key(a));
    // Storing a key again replaces it (and makes it the newest) without growing the list.
    const auto again = std::make_shared<const MaskCache::Small>();
    cache.store(again, key(1));
    EXPECT_EQ(cache.smallCount(), 3u);
    EXPECT_EQ(cache.small(key(1)), again);

    // The order from oldest to newest is now 2, 3, 1, so photo 4 pushes out 2. Had storing key 1
    // again kept its old place, 1 would be the one to go.
    cache.store(std::make_shared<const MaskCache::Small>(), key(4));  // a fourth photo
    EXPECT_EQ(cache.smallCount(), 3u);
    EXPECT_EQ(cache.small(key(2)), nullptr) << "the oldest goes";
    EXPECT_NE(cache.small(key(1)), nullptr);
    EXPECT_NE(cache.small(key(4)), nullptr);
    EXPECT_EQ(cache.small({4, 40, 31}), nullptr) << "the size is part of the key";
}

TEST(MaskCache, SkyAndBrushStoresEmptyThemselvesPastTheirLimits) {
    MaskCache cache;
    for (std::uint64_t a = 1; a <= 9; ++a) cache.storeSky(grey(), {a, 10, 10});
    EXPECT_EQ(cache.skyCount(), 9u) << "a store that finds eight keeps them";
    // The limit is tested before the new entry goes in. The ninth store found eight and kept them,
    // but this one finds nine, empties the store and then adds itself, which leaves one. The value
    // none() counts as an entry like any other.
    cache.storeSky(MaskCache::none(), {10, 10, 10});
    EXPECT_EQ(cache.skyCount(), 1u);
    EXPECT_EQ(cache.sky({10, 10, 10}), MaskCache::none());

    for (std::size_t k = 1; k <= 25; ++k) cache.storeBrush(grey(), k);
    EXPECT_EQ(cache.brushCount(), 25u);
    // The same rule with a higher limit: 25 entries are found, they are dropped, and only the new
    // one remains.
    cache.storeBrush(grey(), 26);
    EXPECT_EQ(cache.brushCount(), 1u) << "the 26th brush mask empties the store";
    EXPECT_NE(cache.brush(26), nullptr);
}

TEST(MaskCache, AverageCountsOnlyPixelsInsideThePicture) {
    // Red is the column × 10, green the row from the top × 10, blue 255.
    const auto small = test::smallOf(4, 3, [](int x, int top) {
        return std::array<std::uint8_t, 3>{std::uint8_t(x * 10), std::uint8_t(top * 10), 255};
    });
    const auto centre = small.average(0.5, 0.5, 1);  // pixel (2, 1): columns 1…3, rows 0…2
    EXPECT_FLOAT_EQ(centre.r, 20.0f / 255);
    EXPECT_FLOAT_EQ(centre.g, 10.0f / 255);
    EXPECT_FLOAT_EQ(centre.b, 1.0f);
    // Only four of the nine pixels in the window exist. Their red values 0, 10, 0 and 10 add up to
    // 20, and dividing by 4 gives 5. Dividing by 9 would darken the average near the borders.
    const auto corner = small.average(0.0, 0.0, 1);  // columns 0…1, rows 0…1
    EXPECT_FLOAT_EQ(corner.r, 5.0f / 255);
    EXPECT_FLOAT_EQ(corner.g, 5.0f / 255);
    const auto beyond = small.average(1.7, -3, 0);  // held to the last column and the first row
    EXPECT_FLOAT_EQ(beyond.r, 30.0f / 255);
    EXPECT_FLOAT_EQ(beyond.g, 0.0f);
}

}  // namespace
}  // namespace velmora
