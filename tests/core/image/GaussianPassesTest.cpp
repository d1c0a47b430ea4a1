/*
 * Runs Gaussian blur passes over synthetic pixels and compares their output bit for bit with the
 * portable form. weights() makes the kernel, rowsOf() the input, and each test hands the passes a
 * table of row pointers set at the middle row, so that a radius of rows lies on both sides. The
 * first test compares whole four-channel buffers, the second compares one-channel output with the
 * red channel of the four-channel result. Output buffers start at 9, so pixels a pass should leave
 * alone are compared too.
 */
#include "image/GaussianPasses.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <string>
#include <vector>

namespace velmora {
namespace {

// Returns half a symmetric kernel, the centre weight first and then one weight for each distance
// up to the radius. Every weight but the centre counts twice in the sum, so the full kernel adds
// up to 1 before rounding to float. Radius 1 takes the least sigma, 0.4: exp(-3.125) is about
// 0.044, the sum about 1.088, and the weights about 0.919 and 0.040.
std::vector<float> weights(int radius) {
    const double sigma = std::max(radius / 3.0, 0.4);
    std::vector<double> w(std::size_t(radius) + 1);
    double sum = 0;
    for (int k = 0; k <= radius; ++k) sum += (k ? 2 : 1) * (w[std::size_t(k)] = std::exp(-k * k / (2 * sigma * sigma)));
    std::vector<float> out;
    for (double v : w) out.push_back(float(v / sum));
    return out;
}

// Rows of fine detail with negative values and values far above 1, a different pattern per channel.
std::vector<float4> rowsOf(int width, int height) {
    std::vector<float4> pixels(std::size_t(width) * std::size_t(height));
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            const float t = std::sin(float(x) * 1.37f + float(y) * 0.61f);
            pixels[std::size_t(y) * std::size_t(width) + std::size_t(x)] = {
                t, 0.3f + 4.0f * t * t, -0.2f + 0.001f * float(x * y), float((x + 3 * y) % 7) / 7};
        }
    return pixels;
}

// Compares bytes, not values, so +0 and -0 differ while NaNs of the same bits match. It walks the
// length of a, so b must be at least as long; an empty result means no difference.
std::string firstDifference(const std::vector<float4>& a, const std::vector<float4>& b) {
    for (std::size_t i = 0; i < a.size(); ++i)
        if (std::memcmp(&a[i], &b[i], sizeof(float4)) != 0) return "pixel " + std::to_string(i);
    return "";
}

// Each form of the passes gives the bits of the portable form, for every width the registers
// split differently (one pixel, odd runs, runs of a whole number of registers and more), for
// runs starting mid-row, and for short and long kernels.
TEST(GaussianPasses, EveryFormGivesThePortableFormsBits) {
    const gaussian::Passes& fast = gaussian::passes();
    const gaussian::Passes& portable = gaussian::portablePasses();
    struct Case {
        int width, start, radius;
    };
    for (const Case c : {Case{1, 0, 1}, Case{2, 0, 3}, Case{3, 1, 1}, Case{5, 0, 8}, Case{16, 0, 2}, Case{17, 1, 36},
                         Case{33, 2, 5}, Case{70, 3, 12}}) {
        SCOPED_TRACE("width " + std::to_string(c.width) + " from " + std::to_string(c.start) + ", radius " +
                     std::to_string(c.radius));
        // Four centre rows, r to r + 3, each need r rows above and below, hence 2r + 4 rows. With
        // radius 8 that is 20 rows: centres 8 to 11, the last reading down to row 19.
        const int r = c.radius, columns = c.width + 2 * r, height = 2 * r + 4;
        const std::vector<float> w = weights(r);
        const std::vector<float4> input = rowsOf(columns, height);
        std::vector<const float4*> rows;
        for (int y = 0; y < height; ++y) rows.push_back(input.data() + std::size_t(y) * std::size_t(columns));
        const int s = c.start, e = columns;

        // Both buffers hold four rows and are not reset between the passes. Each comparison covers
        // them whole, so a mismatch left by an earlier pass shows again in the later ones.
        std::vector<float4> want(std::size_t(columns) * 4, float4{9, 9, 9, 9}), got = want;
        portable.across(rows.data() + r, s, e, w.data(), r, want.data());
        fast.across(rows.data() + r, s, e, w.data(), r, got.data());
        EXPECT_EQ(firstDifference(want, got), "") << "one row across";

        const auto outRows = [&](std::vector<float4>& out) {
            std::vector<float4*> p;
            for (int j = 0; j < 4; ++j) p.push_back(out.data() + std::size_t(j) * std::size_t(columns));
            return p;
        };
        const std::vector<float4*> wantRows = outRows(want), gotRows = outRows(got);
        portable.across4(rows.data() + r, s, e, w.data(), r, wantRows.data());
        fast.across4(rows.data() + r, s, e, w.data(), r, gotRows.data());
        EXPECT_EQ(firstDifference(want, got), "") << "four rows across";

        // Starting r pixels into the row leaves r pixels to read on either side of the width. Here
        // the run ends at the width, not at the full column count as it does for the passes
        // across.
        portable.along(rows[0] + r, s, c.width, w.data(), r, want.data());
        fast.along(rows[0] + r, s, c.width, w.data(), r, got.data());
        EXPECT_EQ(firstDifference(want, got), "") << "along";
    }
}

// The one-channel passes give the bits of the portable one-channel form, and those of the red
// channel of the four-channel passes, over the same table of widths, starts and radii.
TEST(GaussianPasses, OneChannelFormsGiveTheFourChannelFormsChannel) {
    const gaussian::Passes& four = gaussian::portablePasses();
    struct Case {
        int width, start, radius;
    };
    for (const Case c : {Case{1, 0, 1}, Case{2, 0, 3}, Case{3, 1, 1}, Case{9, 0, 8}, Case{33, 1, 2}, Case{70, 3, 36},
                         Case{97, 2, 5}, Case{300, 7, 12}}) {
        SCOPED_TRACE("width " + std::to_string(c.width) + " from " + std::to_string(c.start) + ", radius " +
                     std::to_string(c.radius));
        const int r = c.radius, columns = c.width + 2 * r, height = 2 * r + 1;
        const std::vector<float> w = weights(r);
        const std::vector<float4> input = rowsOf(columns, height);
        std::vector<float> reds;
        for (const float4& p : input) reds.push_back(p.r);
        std::vector<const float4*> rows;
        std::vector<const float*> greyRows;
        for (int y = 0; y < height; ++y) {
            rows.push_back(input.data() + std::size_t(y) * std::size_t(columns));
            greyRows.push_back(reds.data() + std::size_t(y) * std::size_t(columns));
        }
        const int s = c.start, e = columns;
        std::vector<float4> want(std::size_t(columns), float4{9, 9, 9, 9});
        // Reads want when called, so it must run after the four-channel pass it stands for and
        // before the next one overwrites it.
        const auto redsOf = [&] {
            std::vector<float> out;
            for (int x = 0; x < columns; ++x) out.push_back(x < s ? 9 : want[std::size_t(x)].r);
            return out;
        };
        const auto bitsEqual = [](const std::vector<float>& a, const std::vector<float>& b) {
            return a.size() == b.size() && std::memcmp(a.data(), b.data(), a.size() * sizeof(float)) == 0;
        };
        for (const gaussian::GreyPasses* grey : {&gaussian::portableGreyPasses(), &gaussian::greyPasses()}) {
            four.across(rows.data() + r, s, e, w.data(), r, want.data());
            std::vector<float> got(std::size_t(columns), 9);
            grey->across(greyRows.data() + r, s, e, w.data(), r, got.data());
            EXPECT_TRUE(bitsEqual(redsOf(), got)) << "across";

            four.along(rows[0] + r, s, c.width, w.data(), r, want.data());
            std::fill(got.begin(), got.end(), 9.0f);
            grey->along(greyRows[0] + r, s, c.width, w.data(), r, got.data());
            std::vector<float> wantAlong = redsOf();
            // The four-channel buffer still holds the result across beyond the width, while got
            // was refilled with 9. Resetting the tail makes both expect untouched values there:
            // for width 3 and radius 1, columns 3 and 4.
            std::fill(wantAlong.begin() + c.width, wantAlong.end(), 9.0f);
            EXPECT_TRUE(bitsEqual(wantAlong, got)) << "along";
        }
    }
}

}  // namespace
}  // namespace velmora
