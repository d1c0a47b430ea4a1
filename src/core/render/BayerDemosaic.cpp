#include "render/BayerDemosaic.h"

#include "util/SpareMemory.h"

#include <tbb/blocked_range.h>
#include <tbb/enumerable_thread_specific.h>
#include <tbb/parallel_for.h>

#include <algorithm>
#include <cmath>
#include <iterator>
#include <memory>
#include <vector>

namespace velmora {

namespace {

constexpr int kBandRows = 128;
// Every step reads a few photosites around; 16 covers all of them together, so the rows and
// columns a band hands out never see the band's own edges.
constexpr int kMargin = 16;
constexpr int kMinSide = kMargin + 1;
constexpr float kEps = 1e-5f, kEpsSq = 1e-10f;

// Mirror about the first and last photosite: an even shift, so colours stay where they were.
int mirrored(int i, int size) {
    if (i < 0) i = -i;
    if (i >= size) i = 2 * (size - 1) - i;
    return i;
}

// Scratch that keeps its memory from band to band and is never cleared: every step writes the
// positions it or a later step reads, and clearing cost as much as a step.
template <class T>
struct Plane {
    T* values = nullptr;  // in the band's block

    T* data() { return values; }
    T& operator[](std::size_t i) { return values[i]; }
    const T& operator[](std::size_t i) const { return values[i]; }
};

// One band's planes, rows [first - kMargin, end + kMargin), columns [-kMargin, width + kMargin),
// in one block per thread: about 16 MB for a 24 MP sensor's rows. The blocks come from the spare
// memory and go back to it, so the photos of a batch do not fault every thread's block in afresh.
struct Band {
    int w = 0, h = 0;
    Plane<float> cfa, lpf, vh, pq, rgb[3];
    Plane<float> row;             // one row's values before they are put in their plane
    Plane<unsigned char> colour;  // of each buffer position

    void resize(int width, int height) {
        w = width, h = height;
        const std::size_t n = std::size_t(w) * std::size_t(h);
        if (n <= m_capacity) return;
        Plane<float>* planes[] = {&cfa, &lpf, &vh, &pq, &rgb[0], &rgb[1], &rgb[2]};
        const std::size_t floats = std::size(planes) * n + std::size_t(w);
        const std::size_t total = floats + (n + sizeof(float) - 1) / sizeof(float);  // the colours' bytes last
        m_block = spares::Lent();  // back to the spares before a larger one is taken
        m_block = spares::Lent(spares::takeOrAllocate(total * sizeof(float)));
        float* block = m_block.as<float>();
        for (std::size_t i = 0; i < std::size(planes); ++i) planes[i]->values = block + i * n;
        row.values = block + std::size(planes) * n;
        colour.values = reinterpret_cast<unsigned char*>(block + floats);
        m_capacity = n;
    }

private:
    spares::Lent m_block;
    std::size_t m_capacity = 0;
};

// The steps run row by row over the band's planes, each a loop the vectoriser takes whole: distinct
// planes (restrict), every position computed and the value a site keeps chosen after, not branched
// to. Each position's operations are those of one scalar formula, in the same order (no fused
// multiply-adds in this file), so vectors of any width give the same bits.
#define VELMORA_STEP [[gnu::always_inline]] inline

VELMORA_STEP float sq(float v) { return v * v; }
VELMORA_STEP float notBelowZero(float v) { return std::max(0.0f, v); }

VELMORA_STEP float discriminated(const float* __restrict dir, std::size_t i, std::size_t w) {
    const float central = dir[i];
    const float around = 0.25f * (dir[i - w - 1] + dir[i - w + 1] + dir[i + w - 1] + dir[i + w + 1]);
    return std::fabs(0.5f - central) < std::fabs(0.5f - around) ? around : central;
}

// Which way the mosaic varies less: squared differences along columns against rows.
VELMORA_STEP void directionRow(const float* __restrict cfa, float* __restrict vh, std::size_t w, std::size_t from,
                               std::size_t to) {
    for (std::size_t i = from; i < to; ++i) {
        const auto alongColumn = [&](std::size_t p) {
            return sq(cfa[p - w] - cfa[p + w]) + sq(cfa[p - 2 * w] - cfa[p]) + sq(cfa[p] - cfa[p + 2 * w]);
        };
        const auto alongRow = [&](std::size_t p) {
            return sq(cfa[p - 1] - cfa[p + 1]) + sq(cfa[p - 2] - cfa[p]) + sq(cfa[p] - cfa[p + 2]);
        };
        float v = kEpsSq, hz = kEpsSq;
        v += alongColumn(i - 1), v += alongColumn(i), v += alongColumn(i + 1);
        hz += alongRow(i - w), hz += alongRow(i), hz += alongRow(i + w);
        vh[i] = v / (v + hz);
    }
}

// A low-pass of the mosaic that weighs every colour alike round each photosite.
VELMORA_STEP void lowPassRow(const float* __restrict cfa, float* __restrict lpf, std::size_t w, std::size_t from,
                             std::size_t to) {
    for (std::size_t i = from; i < to; ++i)
        lpf[i] = cfa[i] + 0.5f * (cfa[i - w] + cfa[i + w] + cfa[i - 1] + cfa[i + 1]) +
                 0.25f * (cfa[i - w - 1] + cfa[i - w + 1] + cfa[i + w - 1] + cfa[i + w + 1]);
}

// Green at red and blue sites: each neighbour scaled by the low-pass ratio, weighed against the
// gradient on its side, the two directions blended by the discrimination.
VELMORA_STEP void greenRow(const float* __restrict cfa, const float* __restrict lpf, const float* __restrict vh,
                           const unsigned char* __restrict colour, float* __restrict green, std::size_t w,
                           std::size_t from, std::size_t to) {
    const std::size_t w1 = w, w2 = 2 * w1, w3 = 3 * w1, w4 = 4 * w1;
    for (std::size_t i = from; i < to; ++i) {
        const float nGrad = kEps + std::fabs(cfa[i - w1] - cfa[i + w1]) + std::fabs(cfa[i] - cfa[i - w2]) +
                            std::fabs(cfa[i - w1] - cfa[i - w3]) + std::fabs(cfa[i - w2] - cfa[i - w4]);
        const float sGrad = kEps + std::fabs(cfa[i + w1] - cfa[i - w1]) + std::fabs(cfa[i] - cfa[i + w2]) +
                            std::fabs(cfa[i + w1] - cfa[i + w3]) + std::fabs(cfa[i + w2] - cfa[i + w4]);
        const float wGrad = kEps + std::fabs(cfa[i - 1] - cfa[i + 1]) + std::fabs(cfa[i] - cfa[i - 2]) +
                            std::fabs(cfa[i - 1] - cfa[i - 3]) + std::fabs(cfa[i - 2] - cfa[i - 4]);
        const float eGrad = kEps + std::fabs(cfa[i + 1] - cfa[i - 1]) + std::fabs(cfa[i] - cfa[i + 2]) +
                            std::fabs(cfa[i + 1] - cfa[i + 3]) + std::fabs(cfa[i + 2] - cfa[i + 4]);
        const float l = 2 * lpf[i];
        const float nEst = cfa[i - w1] * l / (kEps + lpf[i] + lpf[i - w2]);
        const float sEst = cfa[i + w1] * l / (kEps + lpf[i] + lpf[i + w2]);
        const float wEst = cfa[i - 1] * l / (kEps + lpf[i] + lpf[i - 2]);
        const float eEst = cfa[i + 1] * l / (kEps + lpf[i] + lpf[i + 2]);
        const float vEst = (sGrad * nEst + nGrad * sEst) / (nGrad + sGrad);
        const float hEst = (eGrad * wEst + wGrad * eEst) / (eGrad + wGrad);
        const float t = discriminated(vh, i, w);
        const float interpolated = notBelowZero(vEst + t * (hEst - vEst));
        green[i] = colour[i] == 1 ? cfa[i] : interpolated;
    }
}

// Diagonal discrimination, for red at blue sites and blue at red ones.
VELMORA_STEP void diagonalRow(const float* __restrict cfa, float* __restrict pq, std::size_t w, std::size_t from,
                              std::size_t to) {
    for (std::size_t i = from; i < to; ++i) {
        const auto falling = [&](std::size_t c) {
            return sq(cfa[c - w - 1] - cfa[c + w + 1]) + sq(cfa[c - 2 * w - 2] - cfa[c]) +
                   sq(cfa[c] - cfa[c + 2 * w + 2]);
        };
        const auto rising = [&](std::size_t c) {
            return sq(cfa[c - w + 1] - cfa[c + w - 1]) + sq(cfa[c - 2 * w + 2] - cfa[c]) +
                   sq(cfa[c] - cfa[c + 2 * w - 2]);
        };
        float p = kEpsSq, q = kEpsSq;
        p += falling(i - 1), p += falling(i), p += falling(i + 1);
        q += rising(i - 1), q += rising(i), q += rising(i + 1);
        pq[i] = p / (p + q);
    }
}

// The colour `c` a red or blue site lacks: green plus the colour difference of its diagonals. Green
// sites keep what they hold.
VELMORA_STEP void acrossRow(const float* __restrict cfa, const float* __restrict green, const float* __restrict pq,
                            const unsigned char* __restrict colour, float* __restrict plane, int c, std::size_t w,
                            std::size_t from, std::size_t to) {
    for (std::size_t i = from; i < to; ++i) {
        const std::size_t nw = i - w - 1, ne = i - w + 1, sw = i + w - 1, se = i + w + 1;
        const float nwGrad = kEps + std::fabs(cfa[nw] - cfa[se]) + std::fabs(cfa[nw] - cfa[nw - 2 * w - 2]) +
                             std::fabs(green[i] - green[i - 2 * w - 2]);
        const float seGrad = kEps + std::fabs(cfa[se] - cfa[nw]) + std::fabs(cfa[se] - cfa[se + 2 * w + 2]) +
                             std::fabs(green[i] - green[i + 2 * w + 2]);
        const float neGrad = kEps + std::fabs(cfa[ne] - cfa[sw]) + std::fabs(cfa[ne] - cfa[ne - 2 * w + 2]) +
                             std::fabs(green[i] - green[i - 2 * w + 2]);
        const float swGrad = kEps + std::fabs(cfa[sw] - cfa[ne]) + std::fabs(cfa[sw] - cfa[sw + 2 * w - 2]) +
                             std::fabs(green[i] - green[i + 2 * w - 2]);
        const float pEst = (nwGrad * (cfa[se] - green[se]) + seGrad * (cfa[nw] - green[nw])) / (nwGrad + seGrad);
        const float qEst = (neGrad * (cfa[sw] - green[sw]) + swGrad * (cfa[ne] - green[ne])) / (neGrad + swGrad);
        const float t = discriminated(pq, i, w);
        const float interpolated = notBelowZero(green[i] + pEst + t * (qEst - pEst));
        plane[i] = colour[i] == c ? cfa[i] : colour[i] == 1 ? plane[i] : interpolated;
    }
}

// acrossRow on a row with no site of the other colour: only the sites of colour `c` change.
VELMORA_STEP void ownColourRow(const float* __restrict cfa, const unsigned char* __restrict colour,
                               float* __restrict plane, int c, std::size_t from, std::size_t to) {
    for (std::size_t i = from; i < to; ++i) plane[i] = colour[i] == c ? cfa[i] : plane[i];
}

// Red or blue at green sites: colour differences of the four axial neighbours, computed into
// `row` from the plane's other sites and then put at the green ones.
VELMORA_STEP void alongRow(const float* __restrict green, const float* __restrict vh,
                           const unsigned char* __restrict colour, float* __restrict plane, float* __restrict row,
                           std::size_t w, std::size_t from, std::size_t to) {
    const std::size_t w1 = w, w2 = 2 * w1, w3 = 3 * w1;
    for (std::size_t i = from; i < to; ++i) {
        const float nGrad = kEps + std::fabs(green[i] - green[i - w2]) + std::fabs(plane[i - w1] - plane[i + w1]) +
                            std::fabs(plane[i - w1] - plane[i - w3]);
        const float sGrad = kEps + std::fabs(green[i] - green[i + w2]) + std::fabs(plane[i + w1] - plane[i - w1]) +
                            std::fabs(plane[i + w1] - plane[i + w3]);
        const float wGrad = kEps + std::fabs(green[i] - green[i - 2]) + std::fabs(plane[i - 1] - plane[i + 1]) +
                            std::fabs(plane[i - 1] - plane[i - 3]);
        const float eGrad = kEps + std::fabs(green[i] - green[i + 2]) + std::fabs(plane[i + 1] - plane[i - 1]) +
                            std::fabs(plane[i + 1] - plane[i + 3]);
        const float vEst =
            (nGrad * (plane[i + w1] - green[i + w1]) + sGrad * (plane[i - w1] - green[i - w1])) / (nGrad + sGrad);
        const float hEst =
            (wGrad * (plane[i + 1] - green[i + 1]) + eGrad * (plane[i - 1] - green[i - 1])) / (wGrad + eGrad);
        const float t = discriminated(vh, i, w);
        row[i - from] = notBelowZero(green[i] + vEst + t * (hEst - vEst));
    }
    for (std::size_t i = from; i < to; ++i) plane[i] = colour[i] == 1 ? row[i - from] : plane[i];
}

// Each step fills the columns at least its reach from the buffer's edge (the reaches add up to
// less than kMargin), and the rows that the band's own rows, [kMargin, h - kMargin), read through
// the steps after it: the colours along fill the band's rows, the colours across the three rows
// beyond that those read, green the two beyond those, and so on. The steps run together down the
// band, each as many rows behind the one before as the rows it reads below the row it fills, so a
// row is read again while it is still in the cache: step after step over the whole band, each
// waited on memory.
VELMORA_STEP void interpolateBand(Band& b) {
    const std::size_t w = std::size_t(b.w);
    const int h = b.h;
    const float* cfa = b.cfa.data();
    const unsigned char* colour = b.colour.data();
    float *vh = b.vh.data(), *lpf = b.lpf.data(), *pq = b.pq.data(), *green = b.rgb[1].data();
    float* const redAndBlue[] = {b.rgb[0].data(), b.rgb[2].data()};
    // The rows each step fills, as the distance from the buffer's top and bottom.
    constexpr int kAlongRows = kMargin, kAcrossRows = kAlongRows - 3, kGreenRows = kAcrossRows - 2,
                  kDiagonalRows = kAcrossRows - 1, kDirectionRows = kGreenRows - 1, kLowPassRows = kGreenRows - 2;
    // Green reads the low-pass two rows below its own, the colours across read green two rows
    // below (and the discrimination one), the colours along read those across three rows below.
    constexpr int kGreenBehind = 2, kAcrossBehind = kGreenBehind + 3, kAlongBehind = kAcrossBehind + 3;
    const auto inside = [&](int y, int rows) { return y >= rows && y < h - rows; };
    const auto from = [&](int y, int reach) { return std::size_t(y) * w + std::size_t(reach); };
    const auto to = [&](int y, int reach) { return std::size_t(y) * w + w - std::size_t(reach); };
    for (int t = 0; t < h + kAlongBehind; ++t) {
        if (inside(t, kDirectionRows)) directionRow(cfa, vh, w, from(t, 3), to(t, 3));
        if (inside(t, kLowPassRows)) lowPassRow(cfa, lpf, w, from(t, 1), to(t, 1));
        if (inside(t, kDiagonalRows)) diagonalRow(cfa, pq, w, from(t, 4), to(t, 4));
        if (const int y = t - kGreenBehind; inside(y, kGreenRows))
            greenRow(cfa, lpf, vh, colour, green, w, from(y, 4), to(y, 4));
        if (const int y = t - kAcrossBehind; inside(y, kAcrossRows)) {
            // A row holds the sites of one of red and blue: the other plane only takes its own
            // colour's values there.
            const std::size_t first = from(y, 7);
            const bool holdsBlue = colour[first] == 2 || colour[first + 1] == 2;
            for (const int c : {0, 2}) {
                float* plane = redAndBlue[c / 2];
                if (holdsBlue == (c == 0)) acrossRow(cfa, green, pq, colour, plane, c, w, first, to(y, 7));
                else ownColourRow(cfa, colour, plane, c, first, to(y, 7));
            }
        }
        if (const int y = t - kAlongBehind; inside(y, kAlongRows)) {
            alongRow(green, vh, colour, redAndBlue[0], b.row.data(), w, from(y, 10), to(y, 10));
            alongRow(green, vh, colour, redAndBlue[1], b.row.data(), w, from(y, 10), to(y, 10));
        }
    }
}

#undef VELMORA_STEP

[[gnu::target("avx2")]] void interpolateAvx2(Band& b) { interpolateBand(b); }
void interpolatePortable(Band& b) { interpolateBand(b); }

}  // namespace

bool BayerMosaic::isBayer() const {
    int counts[3] = {0, 0, 0};
    for (int c : pattern) {
        if (c < 0 || c > 2) return false;
        ++counts[c];
    }
    const bool greensOnADiagonal = (pattern[0] == 1 && pattern[3] == 1) || (pattern[1] == 1 && pattern[2] == 1);
    return counts[0] == 1 && counts[1] == 2 && counts[2] == 1 && greensOnADiagonal;
}

bool demosaicRatioCorrected(const BayerMosaic& mosaic, const DemosaicRowSink& sink, DemosaicBuild build) {
    if (!mosaic.isBayer() || mosaic.width < kMinSide || mosaic.height < kMinSide || !mosaic.readRow) return false;
    const int width = mosaic.width, height = mosaic.height;
    const int bands = (height + kBandRows - 1) / kBandRows;
    const auto interpolate =
        build == DemosaicBuild::Widest && __builtin_cpu_supports("avx2") ? interpolateAvx2 : interpolatePortable;
    tbb::enumerable_thread_specific<Band> scratch;
    tbb::parallel_for(tbb::blocked_range<int>(0, bands, 1), [&](const tbb::blocked_range<int>& range) {
        Band& b = scratch.local();
        for (int band = range.begin(); band < range.end(); ++band) {
            const int first = band * kBandRows, end = std::min(height, first + kBandRows);
            b.resize(width + 2 * kMargin, end - first + 2 * kMargin);
            for (int y = 0; y < b.h; ++y) {
                const int row = mirrored(first - kMargin + y, height);
                float* cfa = b.cfa.data() + std::size_t(y) * std::size_t(b.w);
                // The row lands in the middle; the margins mirror it (an even shift: the colours
                // go by the column's parity alone).
                mosaic.readRow(row, cfa + kMargin);
                for (int x = 0; x < kMargin; ++x) {
                    cfa[x] = cfa[kMargin + mirrored(x - kMargin, width)];
                    cfa[b.w - 1 - x] = cfa[kMargin + mirrored(b.w - 1 - x - kMargin, width)];
                }
                unsigned char* colour = b.colour.data() + std::size_t(y) * std::size_t(b.w);
                const auto even = (unsigned char)mosaic.colourAt(row, 0), odd = (unsigned char)mosaic.colourAt(row, 1);
                for (int x = 0; x < b.w; ++x) colour[x] = (x - kMargin) & 1 ? odd : even;
            }
            interpolate(b);
            for (int row = first; row < end; ++row) {
                const std::size_t at = std::size_t(row - first + kMargin) * std::size_t(b.w) + kMargin;
                sink(row, b.rgb[0].data() + at, b.rgb[1].data() + at, b.rgb[2].data() + at);
            }
        }
    });
    return true;
}

}  // namespace velmora
