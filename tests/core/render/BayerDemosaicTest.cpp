/*
 * Checks the demosaic by sampling a known scene through a Bayer pattern, running the demosaic on
 * that mosaic and comparing the rows it writes. The tests share one path: a scene gives a colour
 * per pixel, develop keeps one channel of it per photosite, and the rebuilt rows are held against
 * the scene, a stored hash or a second build. Smooth scenes and edges are judged within
 * tolerances, while the hash and the build comparison look at exact bits. The last test covers
 * mosaics that must be refused.
 */
#include "render/BayerDemosaic.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <functional>
#include <mutex>
#include <string>
#include <vector>

namespace velmora {
namespace {

struct Rgb {
    float r, g, b;
};

// Samples a scene through a Bayer pattern and demosaics it; each row's colours as written.
struct Developed {
    bool ok = false;
    // Indexed as rows[y][x], and sized before the demosaic runs, so a row that is never written
    // stays zero.
    std::vector<std::vector<Rgb>> rows;
    // How often each row was handed over; anything but 1 means a row was missed or repeated.
    std::vector<int> writes;
};

// The scene is called as scene(x, y), column first, while the mosaic's own calls take the row
// first. Swapping the two would transpose the picture or shift the pattern.
template <class Scene>
Developed develop(int width, int height, std::array<int, 4> pattern, Scene scene,
                  DemosaicBuild build = DemosaicBuild::Widest) {
    BayerMosaic mosaic;
    mosaic.width = width, mosaic.height = height, mosaic.pattern = pattern;
    mosaic.readRow = [&](int row, float* out) {
        for (int x = 0; x < width; ++x) {
            const Rgb c = scene(x, row);
            const int k = mosaic.colourAt(row, x);
            // Pattern codes are 0 for red, 1 for green and anything else for blue. With {0, 1, 1,
            // 2}, the scene colour {0.2, 0.5, 0.3} is stored as 0.2 at a red photosite and as 0.5
            // at a green one; the other two channels are dropped and must be rebuilt.
            out[x] = k == 0 ? c.r : k == 1 ? c.g : c.b;
        }
    };
    Developed d;
    d.rows.assign(std::size_t(height), std::vector<Rgb>(std::size_t(width)));
    d.writes.assign(std::size_t(height), 0);
    std::mutex lock;
    d.ok = demosaicRatioCorrected(
        mosaic,
        [&](int row, const float* r, const float* g, const float* b) {
            // Serialises the callback, so the counts and copies hold even if rows arrive from
            // several threads.
            std::lock_guard guard(lock);
            ++d.writes[std::size_t(row)];
            for (int x = 0; x < width; ++x) d.rows[std::size_t(row)][std::size_t(x)] = {r[x], g[x], b[x]};
        },
        build);
    return d;
}

// The largest absolute difference over the three channels of every pixel, borders included; 0 for
// an empty picture.
float worstError(const Developed& d, auto scene) {
    float worst = 0;
    for (std::size_t y = 0; y < d.rows.size(); ++y)
        for (std::size_t x = 0; x < d.rows[y].size(); ++x) {
            const Rgb want = scene(int(x), int(y)), got = d.rows[y][x];
            worst = std::max({worst, std::fabs(got.r - want.r), std::fabs(got.g - want.g), std::fabs(got.b - want.b)});
        }
    return worst;
}

TEST(BayerDemosaic, RebuildsSmoothScenesInEveryPatternAndWritesEachRowOnce) {
    // Taller than one band, so band edges lie inside the picture.
    const auto flat = [](int, int) { return Rgb{0.2f, 0.5f, 0.3f}; };
    // On 150 by 300 pixels red runs from 0.1 to about 0.4, green from 0.3 to about 0.6 and blue
    // from 0.6 down to about 0.15, so each channel has its own slope and none reaches 0.
    const auto ramp = [](int x, int y) {
        return Rgb{0.1f + 0.002f * float(x), 0.3f + 0.001f * float(y), 0.6f - 0.001f * float(x + y)};
    };
    const auto bright = [](int x, int) { return Rgb{1.6f, 1.4f, 1.2f + 0.001f * float(x)}; };  // above 1 is kept
    for (const auto& pattern :
         {std::array{0, 1, 1, 2}, std::array{2, 1, 1, 0}, std::array{1, 0, 2, 1}, std::array{1, 2, 0, 1}}) {
        SCOPED_TRACE(testing::Message() << pattern[0] << pattern[1] << pattern[2] << pattern[3]);
        // The scenes capture nothing, so they convert to plain function pointers and fit one tuple
        // type despite being different lambdas.
        for (const auto& [what, scene, tolerance] :
             {std::tuple<const char*, Rgb (*)(int, int), float>{"flat", flat, 1e-5f},
              {"ramp", ramp, 4e-3f},
              {"bright", bright, 2e-3f}}) {
            SCOPED_TRACE(what);
            const Developed d = develop(150, 300, pattern, scene);
            ASSERT_TRUE(d.ok);
            // Counting the ones catches both faults at once: a row written twice and a row never
            // written each lower the count below 300.
            EXPECT_EQ(std::count(d.writes.begin(), d.writes.end(), 1), 300);
            EXPECT_LE(worstError(d, scene), tolerance);
        }
    }
}

TEST(BayerDemosaic, AHardEdgeStaysSharpWithoutFalseColour) {
    // A vertical black-white edge: pixels two columns away from it keep their grey exactly enough.
    const auto edge = [](int x, int) { return x < 40 ? Rgb{0.05f, 0.05f, 0.05f} : Rgb{0.8f, 0.8f, 0.8f}; };
    const Developed d = develop(80, 64, {0, 1, 1, 2}, edge);
    ASSERT_TRUE(d.ok);
    for (std::size_t y = 0; y < 64; ++y)
        for (int x : {37, 42}) {
            // The channels are compared with each other, not with the scene, so this measures
            // false colour and not brightness. Column 39 is the last dark one and 40 the first
            // bright one.
            const Rgb c = d.rows[y][std::size_t(x)];
            EXPECT_NEAR(c.r, c.g, 0.02f) << x << ", " << y;
            EXPECT_NEAR(c.b, c.g, 0.02f) << x << ", " << y;
        }
}

TEST(BayerDemosaic, EdgesAlongRowsAndColumnsShowNoZipper) {
    // The scene is constant along each edge, so every photosite beside it must come out alike along
    // the edge: a zipper alternates with the row or column parity there.
    const auto dark = Rgb{0.05f, 0.08f, 0.06f}, light = Rgb{0.9f, 0.7f, 0.8f};
    const auto across = [=](int x, int) { return x < 41 ? dark : light; };
    const auto down = [=](int, int y) { return y < 41 ? dark : light; };
    for (const bool vertical : {true, false}) {
        SCOPED_TRACE(vertical ? "edge down the columns" : "edge along the rows");
        const Developed d = vertical ? develop(80, 80, {0, 1, 1, 2}, across) : develop(80, 80, {0, 1, 1, 2}, down);
        ASSERT_TRUE(d.ok);
        // Maps a position along the edge and one across it to a pixel, so one loop serves both
        // directions.
        const auto at = [&](int along, int offset) {
            return vertical ? d.rows[std::size_t(along)][std::size_t(offset)]
                            : d.rows[std::size_t(offset)][std::size_t(along)];
        };
        // Five lines on either side of the edge: 36 to 40 are dark, 41 to 45 light.
        for (int offset = 36; offset < 46; ++offset) {
            float low[3] = {1e9f, 1e9f, 1e9f}, high[3] = {-1e9f, -1e9f, -1e9f};
            // Leaves out 8 pixels at each end, so the picture's borders don't count as zipper.
            for (int along = 8; along < 72; ++along) {
                const Rgb c = at(along, offset);
                const float v[3] = {c.r, c.g, c.b};
                for (int k = 0; k < 3; ++k) low[k] = std::min(low[k], v[k]), high[k] = std::max(high[k], v[k]);
            }
            for (int k = 0; k < 3; ++k) EXPECT_LE(high[k] - low[k], 0.01f) << "offset " << offset << ", channel " << k;
        }
    }
}

// FNV-1a over the bits of every value the demosaic wrote, row by row.
std::uint64_t fingerprint(const Developed& d) {
    std::uint64_t hash = 0xcbf29ce484222325u;
    for (const auto& row : d.rows)
        for (const Rgb& c : row)
            for (const float v : {c.r, c.g, c.b}) {
                std::uint32_t bits = 0;
                std::memcpy(&bits, &v, sizeof bits);
                // Takes the bytes lowest first by shifting, so the hash doesn't depend on the
                // machine's byte order. The product wraps modulo 2^64, as unsigned arithmetic
                // does.
                for (int k = 0; k < 4; ++k) hash = (hash ^ ((bits >> (8 * k)) & 0xff)) * 0x100000001b3u;
            }
    return hash;
}

// The demosaic's values to the bit, so a faster build of its formulas shows any value it changes: a
// scene of noise, edges and highlights above 1 in each Bayer pattern, on sizes that leave partial
// bands and vectors.
TEST(BayerDemosaic, GivesTheSameBitsOnEveryProcessor) {
    const auto scene = [](int x, int y) {
        const std::uint32_t n = (std::uint32_t(x) * 73856093u) ^ (std::uint32_t(y) * 19349663u);
        const float noise = float(n % 1000) / 4000.0f;
        const float edge = (x / 7 + y / 5) % 3 == 0 ? 0.6f : 0.05f;
        // Only the pictures wider than 201 pixels get highlights. There red is at least 0.05 + 1.3
        // = 1.35, while green and blue stay below 1.
        const float bright = x > 200 && y < 40 ? 1.3f : 0.0f;
        return Rgb{edge + noise + bright, 0.5f * edge + noise, 0.2f + noise * 0.5f + 0.5f * bright};
    };
    const struct {
        std::array<int, 4> pattern;
        int width, height;
        // The expected fingerprint. It depends on the scene, size and pattern as well as on the
        // formulas, so changing any of them calls for a new value.
        std::uint64_t want;
    } cases[] = {
        {{0, 1, 1, 2}, 301, 203, 11275644075697508287u},
        {{2, 1, 1, 0}, 301, 203, 762800907609325518u},
        {{1, 0, 2, 1}, 257, 130, 15466521749059385551u},
        {{1, 2, 0, 1}, 33, 17, 8576269762682960496u},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.pattern[0]) + std::to_string(c.pattern[1]) + std::to_string(c.pattern[2]) +
                     std::to_string(c.pattern[3]));
        const Developed d = develop(c.width, c.height, c.pattern, scene);
        ASSERT_TRUE(d.ok);
        // The message prints the hash in hexadecimal, while the table holds decimal.
        EXPECT_EQ(fingerprint(d), c.want) << std::hex << fingerprint(d);
    }
}

// The vector build against the portable one, value for value: flat black, white and above-white
// mosaics, a hard edge, noise, and not-a-number photosites, in each pattern, on a width that leaves a
// partial vector at the end of every row.
TEST(BayerDemosaic, TheVectorBuildGivesThePortableBits) {
    const auto noise = [](int x, int y) {
        const std::uint32_t n = (std::uint32_t(x) * 2654435761u) ^ (std::uint32_t(y) * 40503u);
        return float(n % 4096) / 2730.0f;  // 0 to 1.5
    };
    const float nan = std::nanf("");
    const struct {
        const char* name;
        // A std::function, because some scenes capture the noise and the not-a-number value and so
        // can't be function pointers.
        std::function<Rgb(int, int)> scene;
    } scenes[] = {
        {"zero",
         [](int, int) {
             return Rgb{0, 0, 0};
         }},
        {"one",
         [](int, int) {
             return Rgb{1, 1, 1};
         }},
        {"above one",
         [](int, int) {
             return Rgb{4, 2.5f, 1.5f};
         }},
        {"edge",
         [](int x, int) {
             return x < 61 ? Rgb{0, 0, 0} : Rgb{1, 0.9f, 0.8f};
         }},
        {"noise",
         [&](int x, int y) {
             return Rgb{noise(x, y), noise(y, x), noise(x + 7, y)};
         }},
        {"not a number",
         [&](int x, int y) {
             // All three channels share the value, so the not-a-number reaches the mosaic
             // whichever colour the photosite samples. At width 131 it falls in columns 5, 42, 79
             // and 116.
             const float v = x % 37 == 5 && y % 11 == 3 ? nan : noise(x, y);
             return Rgb{v, v, v};
         }},
    };
    // A not-a-number matches any other, whatever its payload bits. Other values must agree bit for
    // bit, so 0 and -0 differ.
    const auto sameBits = [](float a, float b) {
        return (std::isnan(a) && std::isnan(b)) || std::memcmp(&a, &b, sizeof a) == 0;
    };
    for (const std::array<int, 4> pattern : {std::array{0, 1, 1, 2}, {2, 1, 1, 0}, {1, 0, 2, 1}, {1, 2, 0, 1}})
        for (const auto& scene : scenes) {
            // The first two codes are enough to tell the four patterns apart: 01, 21, 10 and 12.
            SCOPED_TRACE(std::string(scene.name) + " " + std::to_string(pattern[0]) + std::to_string(pattern[1]));
            const Developed wide = develop(131, 150, pattern, scene.scene, DemosaicBuild::Widest);
            const Developed portable = develop(131, 150, pattern, scene.scene, DemosaicBuild::Portable);
            ASSERT_TRUE(wide.ok && portable.ok);
            // Counts differing pixels instead of stopping at the first, so a failure shows how
            // widespread the difference is.
            int differing = 0;
            for (std::size_t y = 0; y < wide.rows.size(); ++y)
                for (std::size_t x = 0; x < wide.rows[y].size(); ++x) {
                    const Rgb a = wide.rows[y][x], b = portable.rows[y][x];
                    differing += !sameBits(a.r, b.r) || !sameBits(a.g, b.g) || !sameBits(a.b, b.b);
                }
            EXPECT_EQ(differing, 0);
        }
}

// Each call breaks one condition and keeps the others: {0, 1, 2, 1} has two greens but in one
// column, and the width of 12 comes with a pattern that is accepted elsewhere.
TEST(BayerDemosaic, RefusesWhatItDoesNotCover) {
    const auto grey = [](int, int) { return Rgb{0.5f, 0.5f, 0.5f}; };
    EXPECT_FALSE(develop(64, 64, {0, 1, 2, 1}, grey).ok) << "greens not on a diagonal";
    EXPECT_FALSE(develop(64, 64, {0, 0, 1, 2}, grey).ok) << "two reds";
    EXPECT_FALSE(develop(12, 64, {0, 1, 1, 2}, grey).ok) << "too narrow";
}

}  // namespace
}  // namespace velmora
