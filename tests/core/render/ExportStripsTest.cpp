/*
 * Checks how exportStripRows cuts a picture into horizontal strips under its three layouts.
 * stripsOf replays the calls an export would make, asking for the rows at the current top and
 * moving down by the answer, and both tests judge the resulting list. The first test checks rules
 * that hold across many sizes: full coverage, a cap on the strip height and the order of the
 * heights. The second checks how the strips shrink, pins exact lists for one size and limits the
 * number of strips in a very tall picture.
 */
#include "render/ExportStrips.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

namespace velmora {
namespace {

std::vector<int> stripsOf(int height, int width, StripLayout layout) {
    std::vector<int> strips;
    for (int top = 0; top < height;) {
        const int rows = exportStripRows(top, height - top, width, layout);
        // An answer of zero or less while rows remain would loop forever. Leaving early gives a
        // list that is too short, which the check of the total then reports.
        if (rows <= 0) break;
        strips.push_back(rows);
        top += rows;
    }
    return strips;
}

const char* nameOf(StripLayout layout) {
    // Without a default label, compilers can warn when a layout is added and not named here.
    switch (layout) {
    case StripLayout::Whole: return "whole";
    case StripLayout::Shrinking: return "shrinking";
    case StripLayout::GrowingThenShrinking: return "growing, then shrinking";
    }
    return "?";
}

TEST(ExportStrips, CoverThePictureOnceInStripsOfAFewMegapixels) {
    const struct {
        int width, height;
    } sizes[] = {{3522, 2348}, {6000, 4000}, {1, 1}, {5, 17}, {40000, 100}, {100, 65}, {100, 1}};
    for (const auto& c : sizes)
        for (const StripLayout layout :
             {StripLayout::Whole, StripLayout::Shrinking, StripLayout::GrowingThenShrinking}) {
            SCOPED_TRACE(std::to_string(c.width) + " × " + std::to_string(c.height) + ", " + nameOf(layout));
            const auto strips = stripsOf(c.height, c.width, layout);
            int total = 0;
            for (const int rows : strips) total += rows;
            EXPECT_EQ(total, c.height);
            // The pixel budget divided by the width, rounded down, but at least 16 rows, so a very
            // wide picture still gets strips of a workable height.
            const int most = std::max(16, kExportStripPixels / c.width);
            EXPECT_EQ(exportStripMostRows(c.width), most);
            EXPECT_LE(*std::max_element(strips.begin(), strips.end()), most);
            // The cap wins where it is smaller than the usual least height, as it can be for a
            // very wide picture.
            const int least = std::min(most, kExportLeastStripRows);
            if (layout != StripLayout::GrowingThenShrinking) {
                EXPECT_EQ(strips.front(), *std::max_element(strips.begin(), strips.end()))
                    << "the first is the largest";
                // Ascending when read from the back means no strip is taller than the one before
                // it. Equal neighbours are allowed, as in 1135, 1135, 78.
                EXPECT_TRUE(std::is_sorted(strips.rbegin(), strips.rend())) << "none larger than the one before";
                continue;
            }
            // The encoder starts after a small first strip, and never waits on one larger than all
            // it has taken before.
            EXPECT_LE(strips.front(), least) << "the first is small";
            // done is the number of rows above strip i: it starts as the first strip and takes in
            // strips[i] as i moves on. In 64, 64, 128, 256 the strip of 128 is allowed because 64
            // + 64 rows came before it.
            for (std::size_t i = 1, done = std::size_t(strips.front()); i < strips.size(); done += strips[i++])
                EXPECT_LE(strips[i], std::max(int(done), least)) << "strip " << i;
        }
    // With no rows left the answer is 0, also for a layout that otherwise has a least height.
    EXPECT_EQ(exportStripRows(10, 0, 100, StripLayout::GrowingThenShrinking), 0);
}

TEST(ExportStrips, ThoseEncodedBesideTheRenderShrinkTowardsTheBottom) {
    for (const StripLayout layout : {StripLayout::Shrinking, StripLayout::GrowingThenShrinking}) {
        SCOPED_TRACE(nameOf(layout));
        for (const int height : {2348, 4000, 65}) {
            const auto strips = stripsOf(height, 6000, layout);
            for (std::size_t i = 0, done = 0; i < strips.size(); done += strips[i++]) {
                // Half of what is left, rounded up, is the limit: 331 rows allow 331 - 165 = 166.
                // Near the bottom the least height takes over, so with 82 rows left a strip of 64
                // is fine, and with 18 left the strip is those 18.
                const int left = height - int(done);
                EXPECT_LE(strips[i], std::max(left - left / 2, std::min(left, kExportLeastStripRows)))
                    << height << " rows, strip " << i << ": more than half of what was left";
            }
        }
    }
    // A 8 MP RAW: three strips of up to 4 MP would leave half the picture to encode after the last,
    // and have the encoder wait for the first of them, half the picture, before it starts.
    EXPECT_EQ(stripsOf(2348, 3522, StripLayout::GrowingThenShrinking),
              (std::vector<int>{64, 64, 128, 256, 512, 662, 331, 166, 83, 64, 18}));
    // Half of 2348 is 1174, which the cap cuts to 1135. Of the 1213 left it takes 607, then 303,
    // 152 and 76; half of the remaining 75 is below the least height, so 64 follow and the last 11
    // close the picture.
    EXPECT_EQ(stripsOf(2348, 3522, StripLayout::Shrinking), (std::vector<int>{1135, 607, 303, 152, 76, 64, 11}))
        << "a render with neighbourhood filters keeps to few strips";
    // 1135 rows of 3522 pixels are 3,997,470 pixels, and one more row would pass four million. Two
    // such strips leave 2348 - 2270 = 78 rows.
    EXPECT_EQ(stripsOf(2348, 3522, StripLayout::Whole), (std::vector<int>{1135, 1135, 78}))
        << "a PNG renders in whole strips";
    // However tall, only a few strips more than the largest ones.
    for (const StripLayout layout : {StripLayout::Shrinking, StripLayout::GrowingThenShrinking})
        EXPECT_LE(stripsOf(60000, 6000, layout).size(), stripsOf(60000, 6000, StripLayout::Whole).size() + 12)
            << nameOf(layout);
}

}  // namespace
}  // namespace velmora
