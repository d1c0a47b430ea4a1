#include "render/BayerDemosaic.h"

#include "util/SpareMemory.h"

#include <tbb/blocked_range.h>
#include <tbb/enumerable_thread_specific.h>
#include <tbb/parallel_for.h>

#include <algorithm>
#include <cmath>
#include <functional>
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
// A plane's row holds its even columns, then its odd ones: the sites of one colour lie side by
// side, so a step that only one colour of a row needs runs on that half alone.
struct Band {
    int w = 0, h = 0;  // columns and rows, margins included
    int half = 0;      // the even columns' count, where a row's odd columns start
    int stride = 0;    // values from one row to the next: both halves
    Plane<float> cfa, lpf, vh, pq, rgb[3];
    Plane<float> line[3];                  // a row read, or the three colours of a finished row, in column order
    std::vector<unsigned char> even, odd;  // the colours of each row's even and odd columns

    void resize(int width, int height) {
        w = width, h = height;
        half = (w + 1) / 2;
        stride = 2 * half;
        even.resize(std::size_t(h));
        odd.resize(std::size_t(h));
        Plane<float>* planes[] = {&cfa, &lpf, &vh, &pq, &rgb[0], &rgb[1], &rgb[2]};
        const std::size_t n = std::size_t(stride) * std::size_t(h);
        const std::size_t total = std::size(planes) * n + std::size(line) * std::size_t(stride);
        if (total > m_capacity) {
            m_block = spares::Lent();  // back to the spares before a larger one is taken
            m_block = spares::Lent(spares::takeOrAllocate(total * sizeof(float)));
            m_capacity = total;
        }
        float* block = m_block.as<float>();
        for (std::size_t i = 0; i < std::size(planes); ++i) planes[i]->values = block + i * n;
        for (std::size_t i = 0; i < std::size(line); ++i)
            line[i].values = block + std::size(planes) * n + i * std::size_t(stride);
    }

    // A row in column order into row y of a plane, and back.
    void split(const float* from, int y, float* plane) const {
        float* evens = plane + std::size_t(y) * std::size_t(stride);
        float* odds = evens + half;
        for (int x = 0; x < w / 2; ++x) evens[x] = from[2 * x], odds[x] = from[2 * x + 1];
        if (w & 1) evens[w / 2] = from[w - 1];
    }
    void join(const float* plane, int y, float* to) const {
        const float* evens = plane + std::size_t(y) * std::size_t(stride);
        const float* odds = evens + half;
        for (int x = 0; x < w / 2; ++x) to[2 * x] = evens[x], to[2 * x + 1] = odds[x];
        if (w & 1) to[w - 1] = evens[w / 2];
    }

private:
    spares::Lent m_block;
    std::size_t m_capacity = 0;
};

// The steps run row by row over the band's planes, each a loop the vectoriser takes whole: distinct
// planes (restrict), every site of the loop's colour computed, not branched to. Each position's
// operations are those of one scalar formula, in the same order (no fused multiply-adds in this
// file), so vectors of any width give the same bits.
#define VELMORA_STEP [[gnu::always_inline]] inline

VELMORA_STEP float sq(float v) { return v * v; }
VELMORA_STEP float notBelowZero(float v) { return std::max(0.0f, v); }

// Where the neighbour dy rows down and dx columns along lies from a site of a column of parity P,
// in the planes' layout.
template <int P>
struct Near {
    std::ptrdiff_t stride, half;
    VELMORA_STEP std::ptrdiff_t operator()(int dy, int dx) const {
        return dy * stride + (((P + dx) & 1) - P) * half + ((P + dx) >> 1);
    }
};

// The sites of parity P of row y with columns [reach, w - reach), as positions in the planes.
struct Sites {
    std::size_t first, end;
};
template <int P>
Sites sitesOf(const Band& b, int y, int reach) {
    const std::size_t row = std::size_t(y) * std::size_t(b.stride) + std::size_t(P) * std::size_t(b.half);
    const int from = (reach - P + 1) / 2, to = (b.w - reach - P + 1) / 2;
    return {row + std::size_t(from), row + std::size_t(std::max(from, to))};
}

// Between the two directions by the site's own discrimination, or its diagonal neighbours' when
// theirs is the surer.
VELMORA_STEP float discriminated(const float* __restrict dir, std::size_t i, std::ptrdiff_t nw, std::ptrdiff_t ne,
                                 std::ptrdiff_t sw, std::ptrdiff_t se) {
    const float central = dir[i];
    const float around = 0.25f * (dir[i + nw] + dir[i + ne] + dir[i + sw] + dir[i + se]);
    return std::fabs(0.5f - central) < std::fabs(0.5f - around) ? around : central;
}

// Which way the mosaic varies less: squared differences along columns against rows.
template <int P>
VELMORA_STEP void directionRow(const float* __restrict cfa, float* __restrict vh, Near<P> at, Sites s) {
    // Named by the row (u up, d down, one or two rows) and the column (m minus, p plus).
    const std::ptrdiff_t u1m1 = at(-1, -1), u10 = at(-1, 0), u1p1 = at(-1, 1), d1m1 = at(1, -1), d10 = at(1, 0),
                         d1p1 = at(1, 1);
    const std::ptrdiff_t u2m1 = at(-2, -1), u20 = at(-2, 0), u2p1 = at(-2, 1), d2m1 = at(2, -1), d20 = at(2, 0),
                         d2p1 = at(2, 1);
    const std::ptrdiff_t u1m2 = at(-1, -2), u1p2 = at(-1, 2), d1m2 = at(1, -2), d1p2 = at(1, 2);
    const std::ptrdiff_t m2 = at(0, -2), m1 = at(0, -1), p1 = at(0, 1), p2 = at(0, 2);
    for (std::size_t i = s.first; i < s.end; ++i) {
        // Along the columns left of, through and right of the site.
        const float columnLeft =
            sq(cfa[i + u1m1] - cfa[i + d1m1]) + sq(cfa[i + u2m1] - cfa[i + m1]) + sq(cfa[i + m1] - cfa[i + d2m1]);
        const float column = sq(cfa[i + u10] - cfa[i + d10]) + sq(cfa[i + u20] - cfa[i]) + sq(cfa[i] - cfa[i + d20]);
        const float columnRight =
            sq(cfa[i + u1p1] - cfa[i + d1p1]) + sq(cfa[i + u2p1] - cfa[i + p1]) + sq(cfa[i + p1] - cfa[i + d2p1]);
        // Along the rows above, through and below it.
        const float rowAbove =
            sq(cfa[i + u1m1] - cfa[i + u1p1]) + sq(cfa[i + u1m2] - cfa[i + u10]) + sq(cfa[i + u10] - cfa[i + u1p2]);
        const float row = sq(cfa[i + m1] - cfa[i + p1]) + sq(cfa[i + m2] - cfa[i]) + sq(cfa[i] - cfa[i + p2]);
        const float rowBelow =
            sq(cfa[i + d1m1] - cfa[i + d1p1]) + sq(cfa[i + d1m2] - cfa[i + d10]) + sq(cfa[i + d10] - cfa[i + d1p2]);
        float v = kEpsSq, hz = kEpsSq;
        v += columnLeft, v += column, v += columnRight;
        hz += rowAbove, hz += row, hz += rowBelow;
        vh[i] = v / (v + hz);
    }
}

// A low-pass of the mosaic that weighs every colour alike round each photosite.
template <int P>
VELMORA_STEP void lowPassRow(const float* __restrict cfa, float* __restrict lpf, Near<P> at, Sites s) {
    const std::ptrdiff_t n = at(-1, 0), so = at(1, 0), w = at(0, -1), e = at(0, 1);
    const std::ptrdiff_t nw = at(-1, -1), ne = at(-1, 1), sw = at(1, -1), se = at(1, 1);
    for (std::size_t i = s.first; i < s.end; ++i)
        lpf[i] = cfa[i] + 0.5f * (cfa[i + n] + cfa[i + so] + cfa[i + w] + cfa[i + e]) +
                 0.25f * (cfa[i + nw] + cfa[i + ne] + cfa[i + sw] + cfa[i + se]);
}

// Green at red and blue sites: each neighbour scaled by the low-pass ratio, weighed against the
// gradient on its side, the two directions blended by the discrimination.
template <int P>
VELMORA_STEP void greenRow(const float* __restrict cfa, const float* __restrict lpf, const float* __restrict vh,
                           float* __restrict green, Near<P> at, Sites s) {
    const std::ptrdiff_t n1 = at(-1, 0), n2 = at(-2, 0), n3 = at(-3, 0), n4 = at(-4, 0);
    const std::ptrdiff_t s1 = at(1, 0), s2 = at(2, 0), s3 = at(3, 0), s4 = at(4, 0);
    const std::ptrdiff_t w1 = at(0, -1), w2 = at(0, -2), w3 = at(0, -3), w4 = at(0, -4);
    const std::ptrdiff_t e1 = at(0, 1), e2 = at(0, 2), e3 = at(0, 3), e4 = at(0, 4);
    const std::ptrdiff_t nw = at(-1, -1), ne = at(-1, 1), sw = at(1, -1), se = at(1, 1);
    for (std::size_t i = s.first; i < s.end; ++i) {
        const float nGrad = kEps + std::fabs(cfa[i + n1] - cfa[i + s1]) + std::fabs(cfa[i] - cfa[i + n2]) +
                            std::fabs(cfa[i + n1] - cfa[i + n3]) + std::fabs(cfa[i + n2] - cfa[i + n4]);
        const float sGrad = kEps + std::fabs(cfa[i + s1] - cfa[i + n1]) + std::fabs(cfa[i] - cfa[i + s2]) +
                            std::fabs(cfa[i + s1] - cfa[i + s3]) + std::fabs(cfa[i + s2] - cfa[i + s4]);
        const float wGrad = kEps + std::fabs(cfa[i + w1] - cfa[i + e1]) + std::fabs(cfa[i] - cfa[i + w2]) +
                            std::fabs(cfa[i + w1] - cfa[i + w3]) + std::fabs(cfa[i + w2] - cfa[i + w4]);
        const float eGrad = kEps + std::fabs(cfa[i + e1] - cfa[i + w1]) + std::fabs(cfa[i] - cfa[i + e2]) +
                            std::fabs(cfa[i + e1] - cfa[i + e3]) + std::fabs(cfa[i + e2] - cfa[i + e4]);
        const float l = 2 * lpf[i];
        const float nEst = cfa[i + n1] * l / (kEps + lpf[i] + lpf[i + n2]);
        const float sEst = cfa[i + s1] * l / (kEps + lpf[i] + lpf[i + s2]);
        const float wEst = cfa[i + w1] * l / (kEps + lpf[i] + lpf[i + w2]);
        const float eEst = cfa[i + e1] * l / (kEps + lpf[i] + lpf[i + e2]);
        const float vEst = (sGrad * nEst + nGrad * sEst) / (nGrad + sGrad);
        const float hEst = (eGrad * wEst + wGrad * eEst) / (eGrad + wGrad);
        const float t = discriminated(vh, i, nw, ne, sw, se);
        green[i] = notBelowZero(vEst + t * (hEst - vEst));
    }
}

// Sites that keep what they hold: the mosaic's own value.
VELMORA_STEP void ownRow(const float* __restrict cfa, float* __restrict plane, Sites s) {
    for (std::size_t i = s.first; i < s.end; ++i) plane[i] = cfa[i];
}

// Diagonal discrimination, for red at blue sites and blue at red ones.
template <int P>
VELMORA_STEP void diagonalRow(const float* __restrict cfa, float* __restrict pq, Near<P> at, Sites s) {
    // Named by the row (u up, d down, one or two rows) and the column (m minus, p plus).
    const std::ptrdiff_t u1m2 = at(-1, -2), u1m1 = at(-1, -1), u10 = at(-1, 0), u1p1 = at(-1, 1), u1p2 = at(-1, 2);
    const std::ptrdiff_t d1m2 = at(1, -2), d1m1 = at(1, -1), d10 = at(1, 0), d1p1 = at(1, 1), d1p2 = at(1, 2);
    const std::ptrdiff_t u2m3 = at(-2, -3), u2m2 = at(-2, -2), u2m1 = at(-2, -1), u2p1 = at(-2, 1), u2p2 = at(-2, 2),
                         u2p3 = at(-2, 3);
    const std::ptrdiff_t d2m3 = at(2, -3), d2m2 = at(2, -2), d2m1 = at(2, -1), d2p1 = at(2, 1), d2p2 = at(2, 2),
                         d2p3 = at(2, 3);
    const std::ptrdiff_t m1 = at(0, -1), p1 = at(0, 1);
    for (std::size_t i = s.first; i < s.end; ++i) {
        // Falling through c: (c - w - 1, c + w + 1), (c - 2w - 2, c), (c, c + 2w + 2), for c = i - 1, i, i + 1.
        const float fallingLeft =
            sq(cfa[i + u1m2] - cfa[i + d10]) + sq(cfa[i + u2m3] - cfa[i + m1]) + sq(cfa[i + m1] - cfa[i + d2p1]);
        const float falling =
            sq(cfa[i + u1m1] - cfa[i + d1p1]) + sq(cfa[i + u2m2] - cfa[i]) + sq(cfa[i] - cfa[i + d2p2]);
        const float fallingRight =
            sq(cfa[i + u10] - cfa[i + d1p2]) + sq(cfa[i + u2m1] - cfa[i + p1]) + sq(cfa[i + p1] - cfa[i + d2p3]);
        // Rising through c: (c - w + 1, c + w - 1), (c - 2w + 2, c), (c, c + 2w - 2).
        const float risingLeft =
            sq(cfa[i + u10] - cfa[i + d1m2]) + sq(cfa[i + u2p1] - cfa[i + m1]) + sq(cfa[i + m1] - cfa[i + d2m3]);
        const float rising =
            sq(cfa[i + u1p1] - cfa[i + d1m1]) + sq(cfa[i + u2p2] - cfa[i]) + sq(cfa[i] - cfa[i + d2m2]);
        const float risingRight =
            sq(cfa[i + u1p2] - cfa[i + d10]) + sq(cfa[i + u2p3] - cfa[i + p1]) + sq(cfa[i + p1] - cfa[i + d2m1]);
        float p = kEpsSq, q = kEpsSq;
        p += fallingLeft, p += falling, p += fallingRight;
        q += risingLeft, q += rising, q += risingRight;
        pq[i] = p / (p + q);
    }
}

// The colour a red or blue site lacks: green plus the colour difference of its diagonals.
template <int P>
VELMORA_STEP void acrossRow(const float* __restrict cfa, const float* __restrict green, const float* __restrict pq,
                            float* __restrict plane, Near<P> at, Sites s) {
    const std::ptrdiff_t nw = at(-1, -1), ne = at(-1, 1), sw = at(1, -1), se = at(1, 1);
    const std::ptrdiff_t nw2 = at(-2, -2), ne2 = at(-2, 2), sw2 = at(2, -2), se2 = at(2, 2);
    const std::ptrdiff_t nw3 = at(-3, -3), ne3 = at(-3, 3), sw3 = at(3, -3), se3 = at(3, 3);
    for (std::size_t i = s.first; i < s.end; ++i) {
        const float nwGrad = kEps + std::fabs(cfa[i + nw] - cfa[i + se]) + std::fabs(cfa[i + nw] - cfa[i + nw3]) +
                             std::fabs(green[i] - green[i + nw2]);
        const float seGrad = kEps + std::fabs(cfa[i + se] - cfa[i + nw]) + std::fabs(cfa[i + se] - cfa[i + se3]) +
                             std::fabs(green[i] - green[i + se2]);
        const float neGrad = kEps + std::fabs(cfa[i + ne] - cfa[i + sw]) + std::fabs(cfa[i + ne] - cfa[i + ne3]) +
                             std::fabs(green[i] - green[i + ne2]);
        const float swGrad = kEps + std::fabs(cfa[i + sw] - cfa[i + ne]) + std::fabs(cfa[i + sw] - cfa[i + sw3]) +
                             std::fabs(green[i] - green[i + sw2]);
        const float pEst =
            (nwGrad * (cfa[i + se] - green[i + se]) + seGrad * (cfa[i + nw] - green[i + nw])) / (nwGrad + seGrad);
        const float qEst =
            (neGrad * (cfa[i + sw] - green[i + sw]) + swGrad * (cfa[i + ne] - green[i + ne])) / (neGrad + swGrad);
        const float t = discriminated(pq, i, nw, ne, sw, se);
        plane[i] = notBelowZero(green[i] + pEst + t * (qEst - pEst));
    }
}

// Red or blue at green sites: colour differences of the four axial neighbours. The plane's values
// it reads are at the other colour's sites, so the values it writes are none of them.
template <int P>
VELMORA_STEP void alongRow(const float* __restrict green, const float* __restrict vh, float* __restrict plane,
                           Near<P> at, Sites s) {
    const std::ptrdiff_t n1 = at(-1, 0), n2 = at(-2, 0), n3 = at(-3, 0), s1 = at(1, 0), s2 = at(2, 0), s3 = at(3, 0);
    const std::ptrdiff_t w1 = at(0, -1), w2 = at(0, -2), w3 = at(0, -3), e1 = at(0, 1), e2 = at(0, 2), e3 = at(0, 3);
    const std::ptrdiff_t nw = at(-1, -1), ne = at(-1, 1), sw = at(1, -1), se = at(1, 1);
    for (std::size_t i = s.first; i < s.end; ++i) {
        const float nGrad = kEps + std::fabs(green[i] - green[i + n2]) + std::fabs(plane[i + n1] - plane[i + s1]) +
                            std::fabs(plane[i + n1] - plane[i + n3]);
        const float sGrad = kEps + std::fabs(green[i] - green[i + s2]) + std::fabs(plane[i + s1] - plane[i + n1]) +
                            std::fabs(plane[i + s1] - plane[i + s3]);
        const float wGrad = kEps + std::fabs(green[i] - green[i + w2]) + std::fabs(plane[i + w1] - plane[i + e1]) +
                            std::fabs(plane[i + w1] - plane[i + w3]);
        const float eGrad = kEps + std::fabs(green[i] - green[i + e2]) + std::fabs(plane[i + e1] - plane[i + w1]) +
                            std::fabs(plane[i + e1] - plane[i + e3]);
        const float vEst =
            (nGrad * (plane[i + s1] - green[i + s1]) + sGrad * (plane[i + n1] - green[i + n1])) / (nGrad + sGrad);
        const float hEst =
            (wGrad * (plane[i + e1] - green[i + e1]) + eGrad * (plane[i + w1] - green[i + w1])) / (wGrad + eGrad);
        const float t = discriminated(vh, i, nw, ne, sw, se);
        plane[i] = notBelowZero(green[i] + vEst + t * (hEst - vEst));
    }
}

// Each step fills the columns at least its reach from the buffer's edge (the reaches add up to
// less than kMargin), and the rows that the band's own rows, [kMargin, h - kMargin), read through
// the steps after it: the colours along fill the band's rows, the colours across the three rows
// beyond that those read, green the two beyond those, and so on. A step fills only the sites the
// later steps read: the low-pass, the diagonal discrimination and green at red and blue sites,
// the colours along at green ones. G is the parity of the green columns of the step's row.
constexpr int kAlongRows = kMargin, kAcrossRows = kAlongRows - 3, kGreenRows = kAcrossRows - 2,
              kDiagonalRows = kAcrossRows - 1, kDirectionRows = kGreenRows - 1, kLowPassRows = kGreenRows - 2;

template <int G>
VELMORA_STEP void mosaicSteps(Band& b, int y) {
    constexpr int O = 1 - G;
    const Near<G> atGreen{b.stride, b.half};
    const Near<O> atOther{b.stride, b.half};
    const auto inside = [&](int rows) { return y >= rows && y < b.h - rows; };
    if (inside(kDirectionRows)) {
        directionRow(b.cfa.data(), b.vh.data(), atGreen, sitesOf<G>(b, y, 3));
        directionRow(b.cfa.data(), b.vh.data(), atOther, sitesOf<O>(b, y, 3));
    }
    if (inside(kLowPassRows)) lowPassRow(b.cfa.data(), b.lpf.data(), atOther, sitesOf<O>(b, y, 1));
    if (inside(kDiagonalRows)) diagonalRow(b.cfa.data(), b.pq.data(), atOther, sitesOf<O>(b, y, 4));
}

template <int G>
VELMORA_STEP void greenSteps(Band& b, int y) {
    constexpr int O = 1 - G;
    ownRow(b.cfa.data(), b.rgb[1].data(), sitesOf<G>(b, y, 4));
    greenRow(b.cfa.data(), b.lpf.data(), b.vh.data(), b.rgb[1].data(), Near<O>{b.stride, b.half}, sitesOf<O>(b, y, 4));
}

// A row holds the sites of one of red and blue: the other plane only takes its own colour's values
// there.
template <int G>
VELMORA_STEP void acrossSteps(Band& b, int y) {
    constexpr int O = 1 - G;
    const bool holdsBlue = (O ? b.odd : b.even)[std::size_t(y)] == 2;
    float* across = b.rgb[holdsBlue ? 0 : 2].data();
    float* own = b.rgb[holdsBlue ? 2 : 0].data();
    acrossRow(b.cfa.data(), b.rgb[1].data(), b.pq.data(), across, Near<O>{b.stride, b.half}, sitesOf<O>(b, y, 7));
    ownRow(b.cfa.data(), own, sitesOf<O>(b, y, 7));
}

template <int G>
VELMORA_STEP void alongSteps(Band& b, int y) {
    for (const int c : {0, 2})
        alongRow(b.rgb[1].data(), b.vh.data(), b.rgb[c].data(), Near<G>{b.stride, b.half}, sitesOf<G>(b, y, 10));
}

// What a band's interpolation calls as it goes down the band: to bring in row y of the mosaic,
// and to hand on row y once its three colours are final.
struct BandRows {
    const std::function<void(int y)>& read;
    const std::function<void(int y)>& finished;
};

// The steps run together down the band, each as many rows behind the one before as the rows it
// reads below the row it fills, so a row is read again while it is still in the cache: step after
// step over the whole band, each waited on memory. For the same reason the mosaic's rows come in
// just ahead of the first step, and each row goes out as soon as the last step has filled it.
VELMORA_STEP void interpolateBand(Band& b, const BandRows& rows) {
    const int h = b.h;
    // Green reads the low-pass two rows below its own, the colours across read green two rows
    // below (and the discrimination one), the colours along read those across three rows below.
    constexpr int kGreenBehind = 2, kAcrossBehind = kGreenBehind + 3, kAlongBehind = kAcrossBehind + 3;
    // The steps at t read the mosaic at most two rows below t (the first steps, and green from
    // its row two behind, four down); two more spare.
    constexpr int kReadAhead = 4;
    const auto greenIsOdd = [&](int y) { return b.even[std::size_t(y)] != 1; };
    int nextRead = 0;
    for (int t = 0; t < h + kAlongBehind; ++t) {
        for (; nextRead < std::min(h, t + kReadAhead + 1); ++nextRead) rows.read(nextRead);
        if (t < h) greenIsOdd(t) ? mosaicSteps<1>(b, t) : mosaicSteps<0>(b, t);
        if (const int y = t - kGreenBehind; y >= kGreenRows && y < h - kGreenRows)
            greenIsOdd(y) ? greenSteps<1>(b, y) : greenSteps<0>(b, y);
        if (const int y = t - kAcrossBehind; y >= kAcrossRows && y < h - kAcrossRows)
            greenIsOdd(y) ? acrossSteps<1>(b, y) : acrossSteps<0>(b, y);
        // No later step writes a row the colours along have filled.
        if (const int y = t - kAlongBehind; y >= kAlongRows && y < h - kAlongRows) {
            greenIsOdd(y) ? alongSteps<1>(b, y) : alongSteps<0>(b, y);
            rows.finished(y);
        }
    }
}

#undef VELMORA_STEP

[[gnu::target("avx2")]] void interpolateAvx2(Band& b, const BandRows& rows) { interpolateBand(b, rows); }
[[gnu::target("avx512f")]] void interpolateAvx512(Band& b, const BandRows& rows) { interpolateBand(b, rows); }
void interpolatePortable(Band& b, const BandRows& rows) { interpolateBand(b, rows); }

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
    const bool widest = build == DemosaicBuild::Widest;
    const auto interpolate = widest && __builtin_cpu_supports("avx512f") ? interpolateAvx512
                             : widest && __builtin_cpu_supports("avx2")  ? interpolateAvx2
                                                                         : interpolatePortable;
    tbb::enumerable_thread_specific<Band> scratch;
    tbb::parallel_for(tbb::blocked_range<int>(0, bands, 1), [&](const tbb::blocked_range<int>& range) {
        Band& b = scratch.local();
        for (int band = range.begin(); band < range.end(); ++band) {
            const int first = band * kBandRows, end = std::min(height, first + kBandRows);
            b.resize(width + 2 * kMargin, end - first + 2 * kMargin);
            // The lines are free between the calls: a row read is split before the next call, a
            // finished row handed on before it.
            const std::function<void(int)> read = [&](int y) {
                float* line = b.line[0].data();
                const int row = mirrored(first - kMargin + y, height);
                // The row lands in the middle; the margins mirror it (an even shift: the colours
                // go by the column's parity alone).
                mosaic.readRow(row, line + kMargin);
                for (int x = 0; x < kMargin; ++x) {
                    line[x] = line[kMargin + mirrored(x - kMargin, width)];
                    line[b.w - 1 - x] = line[kMargin + mirrored(b.w - 1 - x - kMargin, width)];
                }
                b.split(line, y, b.cfa.data());
                b.even[std::size_t(y)] = (unsigned char)mosaic.colourAt(row, 0);
                b.odd[std::size_t(y)] = (unsigned char)mosaic.colourAt(row, 1);
            };
            const std::function<void(int)> finished = [&](int y) {
                for (int c = 0; c < 3; ++c) b.join(b.rgb[c].data(), y, b.line[c].data());
                sink(first + y - kMargin, b.line[0].data() + kMargin, b.line[1].data() + kMargin,
                     b.line[2].data() + kMargin);
            };
            interpolate(b, {read, finished});
        }
    });
    return true;
}

}  // namespace velmora
