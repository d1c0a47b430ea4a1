#include "render/ExportStrips.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

namespace velmora {
namespace {

std::vector<int> stripsOf(int height, int width, bool encodedBeside) {
    std::vector<int> strips;
    for (int top = 0; top < height;) {
        const int rows = exportStripRows(top, height - top, width, encodedBeside);
        if (rows <= 0) break;
        strips.push_back(rows);
        top += rows;
    }
    return strips;
}

TEST(ExportStrips, CoverThePictureOnceInStripsOfAFewMegapixels) {
    const struct {
        int width, height;
        bool encodedBeside;
    } cases[] = {
        {3522, 2348, true}, {3522, 2348, false}, {6000, 4000, true}, {1, 1, true},    {5, 17, true},
        {40000, 100, true}, {40000, 100, false}, {100, 65, true},    {100, 1, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.width) + " × " + std::to_string(c.height) + (c.encodedBeside ? " encoded" : ""));
        const auto strips = stripsOf(c.height, c.width, c.encodedBeside);
        int total = 0;
        for (const int rows : strips) total += rows;
        EXPECT_EQ(total, c.height);
        const int most = std::max(16, kExportStripPixels / c.width);
        EXPECT_EQ(exportStripMostRows(c.width), most);
        EXPECT_LE(*std::max_element(strips.begin(), strips.end()), most);
        if (!c.encodedBeside) {
            EXPECT_TRUE(std::is_sorted(strips.rbegin(), strips.rend())) << "whole strips, then the rest";
            continue;
        }
        // The encoder starts after the first strip, and a later one never waits on a strip larger
        // than all it has taken; nor is one more than half of what was left.
        EXPECT_LE(strips.front(), std::min(most, kExportLeastStripRows)) << "the first is small";
        for (int i = 1, done = strips.front(); i < int(strips.size()); done += strips[std::size_t(i)], ++i) {
            EXPECT_LE(strips[std::size_t(i)], std::max(done, std::min(most, kExportLeastStripRows))) << "strip " << i;
            const int left = c.height - done;
            EXPECT_LE(strips[std::size_t(i)], std::max(left - left / 2, std::min(left, kExportLeastStripRows)))
                << "strip " << i;
        }
    }
    EXPECT_EQ(exportStripRows(10, 0, 100, true), 0);
}

TEST(ExportStrips, ThoseEncodedBesideTheRenderGrowFromTheTopAndShrinkTowardsTheBottom) {
    // A 8 MP RAW: three strips of up to 4 MP would leave half the picture to encode after the last,
    // and have the encoder wait for the first of them, half the picture, before it starts.
    const auto encoded = stripsOf(2348, 3522, true);
    EXPECT_EQ(encoded, (std::vector<int>{64, 64, 128, 256, 512, 662, 331, 166, 83, 64, 18}));
    EXPECT_EQ(stripsOf(2348, 3522, false), (std::vector<int>{1135, 1135, 78})) << "a PNG renders in whole strips";
    // However tall, only a few strips more than the largest ones.
    EXPECT_LE(stripsOf(60000, 6000, true).size(), stripsOf(60000, 6000, false).size() + 8);
}

}  // namespace
}  // namespace velmora
