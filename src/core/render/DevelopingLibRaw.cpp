#include "render/DevelopingLibRaw.h"

#include "image/Parallel.h"
#include "render/BayerDemosaic.h"
#include "render/MosaicRows.h"
#include "util/SpareMemory.h"
#include "util/TargetClones.h"

#include <algorithm>
#include <array>
#include <atomic>
#include <cstring>
#include <utility>
#include <vector>

#include <tbb/combinable.h>
#include <unistd.h>

#if defined(__x86_64__)
#include <immintrin.h>
#endif

namespace velmora {

namespace {

// A photosite scaled by its colour's multiplier: a product and a comparison, so every build, and
// the copy that scales as it goes, gives the same value.
[[gnu::always_inline]] inline std::uint16_t scaledValue(std::uint16_t value, float mul) {
    const float scaled = float(value) * mul;
    return scaled >= 65535.0f ? 65535 : scaled > 0 ? std::uint16_t(scaled) : 0;
}

// One row's photosites scaled, four values each: in a loop the vectoriser takes whole (this file
// builds as the image library's pixel loops do), with an AVX2 build beside the portable one.
[[VELMORA_CLONES("avx2", "default")]] void scaleRow(std::uint16_t (*pixels)[4], int width, const float* mul) {
    for (int x = 0; x < width; ++x)
        for (int k = 0; k < 4; ++k) pixels[x][k] = scaledValue(pixels[x][k], mul[k]);
}

// The first three values of each of `count` pixels.
[[VELMORA_CLONES("avx2", "default")]] void copyThreeOfFour(const std::uint16_t (*pixels)[4], int count,
                                                           std::uint16_t* out) {
    for (int i = 0; i < count; ++i)
        for (int k = 0; k < 3; ++k) out[3 * i + k] = pixels[i][k];
}

// A photosite with the black level of its colour taken off, as LibRaw takes it.
[[gnu::always_inline]] inline std::uint16_t blackTakenOff(std::uint16_t value, std::uint16_t black) {
    return value > black ? std::uint16_t(value - black) : 0;
}

// One row of photosites into the working image with the black level taken off, as LibRaw copies
// it: `black` by colour, the colours those of the row's even and odd photosites, one photosite to a
// pixel at full size. The brightest value written.
// Each pixel is written whole, its own channel set and the others 0, never read first: LibRaw
// hands over the working image zeroed, so the values are those of a store to the one channel,
// and each fresh page faults in once, for the write, instead of for a read and then again for
// the write. Read first, the page is mapped to the shared zero page, and its copy on the write
// has the system flush it from every core's translation cache.
// With `Scaled`, each value written is also scaled by its colour's multiplier in `mul`, as scaleRow
// scales it; the brightest value is the one before scaling still.
template <bool Scaled>
[[gnu::always_inline]] inline std::uint16_t copyPhotositePairs(const std::uint16_t* raw, int pairs,
                                                               std::array<int, 2> colours, const std::uint16_t* black,
                                                               const float* mul, std::uint16_t (*out)[4]) {
    const int first = 16 * colours[0], second = 16 * colours[1];
    const std::uint16_t firstBlack = black[colours[0]], secondBlack = black[colours[1]];
    const float firstMul = Scaled ? mul[colours[0]] : 1.0f, secondMul = Scaled ? mul[colours[1]] : 1.0f;
    std::uint16_t brightest = 0;
    for (int p = 0; p < pairs; ++p) {
        const std::uint16_t takenA = blackTakenOff(raw[2 * p], firstBlack);
        const std::uint16_t takenB = blackTakenOff(raw[2 * p + 1], secondBlack);
        brightest = std::max(brightest, std::max(takenA, takenB));
        const std::uint16_t a = Scaled ? scaledValue(takenA, firstMul) : takenA;
        const std::uint16_t b = Scaled ? scaledValue(takenB, secondMul) : takenB;
        const std::uint64_t pixels[2] = {std::uint64_t(a) << first, std::uint64_t(b) << second};
        std::memcpy(out[2 * p], pixels, sizeof pixels);
    }
    return brightest;
}

// The photosites of a row LibRaw's own way, one channel store each: for rows whose even and odd
// photosites share a colour. Scaled as copyPhotositePairs when `mul` is given.
std::uint16_t copyPhotositesOneByOne(const std::uint16_t* raw, int from, int columns, int shrink,
                                     std::array<int, 2> colours, const std::uint16_t* black, std::uint16_t (*out)[4],
                                     const float* mul = nullptr) {
    std::uint16_t brightest = 0;
    for (int column = from; column < columns; ++column) {
        const int own = column & 1 ? colours[1] : colours[0];
        const std::uint16_t taken = blackTakenOff(raw[column], black[own]);
        brightest = std::max(brightest, taken);
        out[column >> shrink][own] = mul ? scaledValue(taken, mul[own]) : taken;
    }
    return brightest;
}

[[VELMORA_CLONES("avx2", "default")]] std::uint16_t copyPhotositeRow(const std::uint16_t* raw, int columns,
                                                                     std::array<int, 2> colours,
                                                                     const std::uint16_t* black, const float* mul,
                                                                     std::uint16_t (*out)[4]) {
    if (colours[0] == colours[1]) return copyPhotositesOneByOne(raw, 0, columns, 0, colours, black, out, mul);
    const int pairs = columns / 2;
    const std::uint16_t brightest = mul ? copyPhotositePairs<true>(raw, pairs, colours, black, mul, out)
                                        : copyPhotositePairs<false>(raw, pairs, colours, black, nullptr, out);
    return std::max(brightest, copyPhotositesOneByOne(raw, 2 * pairs, columns, 0, colours, black, out, mul));
}

#if defined(__x86_64__)
// scaledValue of eight values in 32-bit lanes by their factors.
[[gnu::target("avx2")]] inline __m256i scaledLanes(__m256i values, __m256 factors) {
    const __m256 product = _mm256_mul_ps(_mm256_cvtepi32_ps(values), factors);
    const __m256i whole = _mm256_and_si256(
        _mm256_cvttps_epi32(product), _mm256_castps_si256(_mm256_cmp_ps(product, _mm256_setzero_ps(), _CMP_GT_OQ)));
    return _mm256_blendv_epi8(whole, _mm256_set1_epi32(65535),
                              _mm256_castps_si256(_mm256_cmp_ps(product, _mm256_set1_ps(65535.0f), _CMP_GE_OQ)));
}

// copyPhotositePairs eight pairs at a time, the pixels written with streaming stores: a full-size
// working image (66 MB for 8 MP) is far larger than the caches, and a plain store reads each line
// it fills first. The same values: the black taken off with a saturating subtraction, the scaling
// as scaledValue works it (a product, then the two comparisons). `out` is 16-byte aligned; the
// pairs written are `done`, the rest left to copyPhotositePairs.
template <bool Scaled>
[[gnu::target("avx2")]] std::uint16_t streamPhotositePairs(const std::uint16_t* raw, int pairs,
                                                           std::array<int, 2> colours, const std::uint16_t* black,
                                                           const float* mul, std::uint16_t (*out)[4], int& done) {
    const __m256i below =
        _mm256_set1_epi32(int(std::uint32_t(black[colours[0]]) | std::uint32_t(black[colours[1]]) << 16));
    const __m256i shifts = _mm256_setr_epi64x(16 * colours[0], 16 * colours[1], 16 * colours[0], 16 * colours[1]);
    const __m256 factors = Scaled ? _mm256_setr_ps(mul[colours[0]], mul[colours[1]], mul[colours[0]], mul[colours[1]],
                                                   mul[colours[0]], mul[colours[1]], mul[colours[0]], mul[colours[1]])
                                  : _mm256_setzero_ps();
    // A pair is 16 bytes: one written the plain way puts the rest on 32-byte boundaries.
    int p = 0;
    std::uint16_t brightest = 0;
    if ((reinterpret_cast<std::uintptr_t>(out) & 31) != 0 && pairs > 0) {
        brightest = copyPhotositePairs<Scaled>(raw, 1, colours, black, mul, out);
        p = 1;
    }
    __m256i brightestSoFar = _mm256_setzero_si256();
    for (; p + 8 <= pairs; p += 8) {
        __m256i taken = _mm256_subs_epu16(_mm256_loadu_si256(reinterpret_cast<const __m256i*>(raw + 2 * p)), below);
        brightestSoFar = _mm256_max_epu16(brightestSoFar, taken);
        if constexpr (Scaled) {
            const __m256i zeros = _mm256_setzero_si256();
            taken = _mm256_packus_epi32(scaledLanes(_mm256_unpacklo_epi16(taken, zeros), factors),
                                        scaledLanes(_mm256_unpackhi_epi16(taken, zeros), factors));
        }
        const __m128i first = _mm256_castsi256_si128(taken), second = _mm256_extracti128_si256(taken, 1);
        auto* to = reinterpret_cast<__m256i*>(out[2 * p]);
        _mm256_stream_si256(to, _mm256_sllv_epi64(_mm256_cvtepu16_epi64(first), shifts));
        _mm256_stream_si256(to + 1, _mm256_sllv_epi64(_mm256_cvtepu16_epi64(_mm_srli_si128(first, 8)), shifts));
        _mm256_stream_si256(to + 2, _mm256_sllv_epi64(_mm256_cvtepu16_epi64(second), shifts));
        _mm256_stream_si256(to + 3, _mm256_sllv_epi64(_mm256_cvtepu16_epi64(_mm_srli_si128(second, 8)), shifts));
    }
    _mm_sfence();  // the streamed pixels are seen before the row counts as copied
    alignas(32) std::uint16_t lanes[16];
    _mm256_store_si256(reinterpret_cast<__m256i*>(lanes), brightestSoFar);
    for (const std::uint16_t lane : lanes) brightest = std::max(brightest, lane);
    done = p;
    return brightest;
}

// copyPhotositeRow for rows whose two colours differ, its pairs streamed (see streamPhotositePairs).
[[gnu::target("avx2")]] std::uint16_t streamPhotositeRow(const std::uint16_t* raw, int columns,
                                                         std::array<int, 2> colours, const std::uint16_t* black,
                                                         const float* mul, std::uint16_t (*out)[4]) {
    const int pairs = columns / 2;
    int done = 0;
    std::uint16_t brightest = mul ? streamPhotositePairs<true>(raw, pairs, colours, black, mul, out, done)
                                  : streamPhotositePairs<false>(raw, pairs, colours, black, nullptr, out, done);
    const std::uint16_t* rest = raw + 2 * done;
    std::uint16_t(*restOut)[4] = out + 2 * done;
    brightest =
        std::max(brightest, mul ? copyPhotositePairs<true>(rest, pairs - done, colours, black, mul, restOut)
                                : copyPhotositePairs<false>(rest, pairs - done, colours, black, nullptr, restOut));
    return std::max(brightest, copyPhotositesOneByOne(raw, 2 * pairs, columns, 0, colours, black, out, mul));
}
#endif

// One row of photosites at full size, streamed where the processor and the row's layout allow.
std::uint16_t copyFullSizeRow(const std::uint16_t* raw, int columns, std::array<int, 2> colours,
                              const std::uint16_t* black, const float* mul, std::uint16_t (*out)[4]) {
#if defined(__x86_64__)
    static const bool avx2 = __builtin_cpu_supports("avx2");
    if (avx2 && colours[0] != colours[1] && (reinterpret_cast<std::uintptr_t>(out) & 15) == 0)
        return streamPhotositeRow(raw, columns, colours, black, mul, out);
#endif
    return copyPhotositeRow(raw, columns, colours, black, mul, out);
}

// The two rows of photosites a half-size pixel row takes (`lower` null past the last row), the
// upper row's two colours first, then the lower row's, each pair of pairs one pixel written whole
// (see copyPhotositePairs): in the order LibRaw stores them, so a colour the two rows share holds
// the lower row's value, as LibRaw leaves it. Each row's two colours differ.
template <bool Lower>
[[gnu::always_inline]] inline std::uint16_t copyHalfSizeBlocks(const std::uint16_t* upper, const std::uint16_t* lower,
                                                               int blocks, std::array<int, 4> colours,
                                                               const std::uint16_t* black, std::uint16_t (*out)[4]) {
    int shift[4];
    std::uint64_t cleared[4];
    std::uint16_t below[4];
    for (std::size_t k = 0; k < 4; ++k) {
        shift[k] = 16 * colours[k];
        cleared[k] = ~(std::uint64_t(0xFFFF) << shift[k]);
        below[k] = black[colours[k]];
    }
    std::uint16_t brightest = 0;
    for (int p = 0; p < blocks; ++p) {
        const std::uint16_t a = blackTakenOff(upper[2 * p], below[0]);
        const std::uint16_t b = blackTakenOff(upper[2 * p + 1], below[1]);
        brightest = std::max(brightest, std::max(a, b));
        std::uint64_t pixel = std::uint64_t(a) << shift[0];
        pixel = (pixel & cleared[1]) | std::uint64_t(b) << shift[1];
        if constexpr (Lower) {
            const std::uint16_t c = blackTakenOff(lower[2 * p], below[2]);
            const std::uint16_t d = blackTakenOff(lower[2 * p + 1], below[3]);
            brightest = std::max(brightest, std::max(c, d));
            pixel = (pixel & cleared[2]) | std::uint64_t(c) << shift[2];
            pixel = (pixel & cleared[3]) | std::uint64_t(d) << shift[3];
        }
        std::memcpy(out[p], &pixel, sizeof pixel);
    }
    return brightest;
}

[[VELMORA_CLONES("avx2", "default")]] std::uint16_t copyHalfSizeRow(const std::uint16_t* upper,
                                                                    const std::uint16_t* lower, int columns,
                                                                    std::array<int, 4> colours,
                                                                    const std::uint16_t* black,
                                                                    std::uint16_t (*out)[4]) {
    const int blocks = columns / 2;
    std::uint16_t brightest = lower ? copyHalfSizeBlocks<true>(upper, lower, blocks, colours, black, out)
                                    : copyHalfSizeBlocks<false>(upper, nullptr, blocks, colours, black, out);
    // An odd last column: its two photosites, upper then lower.
    brightest = std::max(brightest,
                         copyPhotositesOneByOne(upper, 2 * blocks, columns, 1, {colours[0], colours[1]}, black, out));
    if (lower)
        brightest = std::max(
            brightest, copyPhotositesOneByOne(lower, 2 * blocks, columns, 1, {colours[2], colours[3]}, black, out));
    return brightest;
}

}  // namespace

DevelopingLibRaw::DevelopingLibRaw() {
    callbacks.interpolate_bayer_cb = [](void* self) { static_cast<DevelopingLibRaw*>(self)->interpolateBayer(); };
}

bool DevelopingLibRaw::readsDevelopedInPlace() const {
    const auto& s = imgdata.sizes;
    const auto& p = imgdata.params;
    return imgdata.image && libraw_internal_data.output_data.histogram &&
           libraw_internal_data.internal_output_params.fuji_width == 0 && s.iwidth == s.width &&
           s.iheight == s.height && p.output_bps == 16 && p.gamm[0] == 1.0 && p.gamm[1] == 1.0 && p.bright == 1.0f &&
           p.no_auto_bright && (imgdata.idata.colors == 3 || imgdata.idata.colors == 4);
}

std::ptrdiff_t DevelopingLibRaw::sourceOf(int row, int column) const {
    const int flip = imgdata.sizes.flip, width = imgdata.sizes.width, height = imgdata.sizes.height;
    // Where the memory image's pixel comes from in the working image: its row and column turned.
    int r = row, c = column;
    if (flip & 4) std::swap(r, c);
    if (flip & 2) r = height - 1 - r;
    if (flip & 1) c = width - 1 - c;
    return std::ptrdiff_t(r) * width + c;
}

std::ptrdiff_t DevelopingLibRaw::stepAlongRow(int row, int column, int count) const {
    return count > 1 ? sourceOf(row, column + 1) - sourceOf(row, column) : 1;
}

void DevelopingLibRaw::developedRow(int row, int column, int count, std::uint16_t* out) const {
    const int colors = imgdata.idata.colors;
    if (count <= 0) return;
    // The turn is the same along the row: a fixed step between the pixels read, one for a photo
    // not turned, whose row is copied in a loop the vectoriser takes.
    const std::ptrdiff_t first = sourceOf(row, column), step = stepAlongRow(row, column, count);
    if (step == 1 && colors == 3) return copyThreeOfFour(imgdata.image + first, count, out);
    for (int i = 0; i < count; ++i, out += colors) {
        const auto& pixel = imgdata.image[first + step * i];
        for (int k = 0; k < colors; ++k) out[k] = pixel[k];
    }
}

const std::uint16_t* DevelopingLibRaw::developedRowInPlace(int row, int column, int count) const {
    if (count <= 0 || imgdata.idata.colors != 3 || stepAlongRow(row, column, count) != 1) return nullptr;
    return imgdata.image[sourceOf(row, column)];
}

void DevelopingLibRaw::freePhotosites() {
    auto& raw = imgdata.rawdata;
    free(raw.raw_alloc);  // LibRaw's own free: its memory manager forgets the block too
    raw.raw_alloc = nullptr;
    raw.raw_image = nullptr;
    raw.color4_image = nullptr;
    raw.color3_image = nullptr;
    raw.float_image = nullptr;
    raw.float3_image = nullptr;
    raw.float4_image = nullptr;
}

void DevelopingLibRaw::takeWorkingImageFromSpares() {
    const auto& s = imgdata.sizes;
    const auto& p = imgdata.params;
    // The image LibRaw would allocate: one pixel a photosite, uncropped, not Fuji's turned layout.
    const bool cropped = ~p.cropbox[2] && ~p.cropbox[3];
    if (imgdata.image || p.half_size || imgdata.idata.filters <= 1000 || cropped ||
        libraw_internal_data.internal_output_params.fuji_width != 0 || s.width == 0 || s.height == 0)
        return;
    const std::size_t bytes = std::size_t(s.width) * std::size_t(s.height) * sizeof(*imgdata.image);
    if (spares::bytes() < bytes / 2) return;
    // LibRaw's allocator: its memory manager keeps the block, reallocates it to the same size
    // (the same block) and frees it as its own.
    auto* image = static_cast<std::byte*>(malloc(bytes));
    if (!image) return;
    // The whole pages inside it, from a huge page's boundary on, so that huge spare pages stay
    // whole where they move.
    constexpr std::uintptr_t kHugePage = std::uintptr_t(2) << 20;
    const auto at = reinterpret_cast<std::uintptr_t>(image);
    const std::uintptr_t first = (at + kHugePage - 1) & ~(kHugePage - 1);
    const std::uintptr_t page = std::uintptr_t(sysconf(_SC_PAGESIZE));
    const std::uintptr_t end = (at + bytes) & ~(page - 1);
    if (end > first) spares::moveSparesInto(reinterpret_cast<std::byte*>(first), end - first);
    imgdata.image = reinterpret_cast<std::uint16_t(*)[4]>(image);
}

// LibRaw's loop for a black level already taken off (as it is once the photosites are read),
// row by row in parallel: the same values. A multiplier that a damaged file makes huge or not a
// number gives white or black, where LibRaw's integer conversion would be undefined. Other black
// levels keep LibRaw's loop. Nothing is left to do when the copy scaled the photosites by these
// multipliers already; a copy scaled by others is made again as it came first.
void DevelopingLibRaw::scale_colors_loop(float scale_mul[4]) {
    const auto& c = imgdata.color;
    const bool blackTakenOff =
        !((c.cblack[4] && c.cblack[5]) || c.cblack[0] || c.cblack[1] || c.cblack[2] || c.cblack[3]);
    const std::array<float, 4> mul{scale_mul[0], scale_mul[1], scale_mul[2], scale_mul[3]};
    if (const auto scaledBy = std::exchange(m_copyScaledBy, std::nullopt)) {
        if (blackTakenOff && *scaledBy == mul) return;
        copyPhotosites(m_copyBlack, nullptr);
    }
    if (!blackTakenOff) {
        m_lastScale.reset();
        LibRaw::scale_colors_loop(scale_mul);
        return;
    }
    m_lastScale = LastScale{mul, m_copyBlack};
    const int width = imgdata.sizes.iwidth;
    auto* image = imgdata.image;
    parallelRows(0, imgdata.sizes.iheight, width,
                 [&](int row) { scaleRow(image + std::size_t(row) * std::size_t(width), width, mul.data()); });
}

bool DevelopingLibRaw::copyMayScale(const std::array<std::uint16_t, 4>& black) const {
    const auto& p = imgdata.params;
    // Anything that reads or changes the copied photosites before they are scaled, or in place
    // of it, wants them as they came.
    const bool readBeforeScaling = p.no_auto_scale || p.bad_pixels || p.dark_frame || p.green_matching ||
                                   libraw_internal_data.internal_output_params.zero_is_bad ||
                                   callbacks.pre_subtractblack_cb || callbacks.pre_scalecolors_cb;
    return !readBeforeScaling && m_lastScale && m_lastScale->black == black &&
           libraw_internal_data.internal_output_params.shrink == 0;
}

// LibRaw's copy of a Bayer mosaic's photosites into its working image, without its call per
// photosite for the colour and in parallel bands of whole pairs of rows (the two rows a half-size
// pixel takes its photosites from, in LibRaw's order): the same values and the same brightest
// value. The pixels are written, never read (see copyPhotositePairs); at half size both rows of a
// pair go into their pixel row in one pass. Other layouts (and no photosites) keep LibRaw's copy.
// Every development of the same photosites scales them by the same multipliers: a full-size one
// after another scales them as it copies them, sparing a pass over a frame of four values a
// pixel, three of them 0.
void DevelopingLibRaw::copy_bayer(unsigned short cblack[4], unsigned short* dmaxp) {
    const unsigned filters = imgdata.idata.filters;
    if (filters <= 1000 || !imgdata.rawdata.raw_image) {
        LibRaw::copy_bayer(cblack, dmaxp);
        return;
    }
    m_copyBlack = {cblack[0], cblack[1], cblack[2], cblack[3]};
    m_copyScaledBy.reset();
    if (copyMayScale(m_copyBlack)) m_copyScaledBy = m_lastScale->mul;
    *dmaxp = std::max(*dmaxp, copyPhotosites(m_copyBlack, m_copyScaledBy ? m_copyScaledBy->data() : nullptr));
}

std::uint16_t DevelopingLibRaw::copyPhotosites(const std::array<std::uint16_t, 4>& black, const float* mul) {
    const auto& s = imgdata.sizes;
    const std::uint16_t* photosites = imgdata.rawdata.raw_image;
    const int rows = std::min(int(s.height), int(s.raw_height) - int(s.top_margin));
    const int columns = std::min(int(s.width), int(s.raw_width) - int(s.left_margin));
    if (rows <= 0 || columns <= 0) return 0;
    const int shrink = libraw_internal_data.internal_output_params.shrink;
    const std::size_t pitch = s.raw_pitch / 2, width = s.iwidth;
    auto* image = imgdata.image;
    std::atomic<std::uint16_t> brightest{0};
    parallelBands(0, (rows + 1) / 2, 2 * columns, [&](int firstPair, int endPair) {
        std::uint16_t local = 0;
        const auto photositesOf = [&](int row) {
            return photosites + std::size_t(row + s.top_margin) * pitch + s.left_margin;
        };
        for (int pair = firstPair; pair < endPair; ++pair) {
            const int upper = 2 * pair, lower = upper + 1;
            const std::array colours{colourAt(upper, 0), colourAt(upper, 1), colourAt(lower, 0), colourAt(lower, 1)};
            if (shrink == 1 && colours[0] != colours[1] && colours[2] != colours[3]) {
                local =
                    std::max(local, copyHalfSizeRow(photositesOf(upper), lower < rows ? photositesOf(lower) : nullptr,
                                                    columns, colours, black.data(), image + std::size_t(pair) * width));
                continue;
            }
            for (int row = upper; row < std::min(rows, lower + 1); ++row) {
                const std::array rowColours{colourAt(row, 0), colourAt(row, 1)};
                std::uint16_t(*out)[4] = image + std::size_t(row >> shrink) * width;
                local = std::max(
                    local, shrink == 0 ? copyFullSizeRow(photositesOf(row), columns, rowColours, black.data(), mul, out)
                                       : copyPhotositesOneByOne(photositesOf(row), 0, columns, shrink, rowColours,
                                                                black.data(), out));
            }
        }
        for (std::uint16_t seen = brightest.load(); seen < local && !brightest.compare_exchange_weak(seen, local);) {}
    });
    return brightest.load();
}

// With the camera's own colours kept (as we develop), LibRaw's loop only counts the histogram of
// the result: counted in parallel, the same counts. Only the output's automatic brightening reads
// them; without it (as the app develops) nothing is counted.
void DevelopingLibRaw::convert_to_rgb_loop(float out_cam[3][4]) {
    if (!libraw_internal_data.internal_output_params.raw_color) {
        LibRaw::convert_to_rgb_loop(out_cam);
        return;
    }
    // LIBRAW_HISTOGRAM_SIZE bins for each of four channels, twice: neighbouring pixels, often in
    // the same bins, count into different copies, so one count need not wait for the last.
    using Histogram = std::vector<int>;
    constexpr std::size_t kBins = LIBRAW_HISTOGRAM_SIZE, kCopy = 4 * kBins;
    if (imgdata.params.no_auto_bright) {
        std::fill_n(&libraw_internal_data.output_data.histogram[0][0], kCopy, 0);
        return;
    }
    tbb::combinable<Histogram> counts([] { return Histogram(2 * kCopy, 0); });
    const int width = imgdata.sizes.width, colors = imgdata.idata.colors;
    const auto* image = imgdata.image;
    parallelBands(0, imgdata.sizes.height, width, [&](int first, int end) {
        int* even = counts.local().data();
        int* odd = even + kCopy;
        const auto* pixel = image + std::size_t(first) * std::size_t(width);
        std::size_t i = 0;
        const std::size_t n = std::size_t(end - first) * std::size_t(width);
        if (colors == 3)
            for (; i + 1 < n; i += 2, pixel += 2)
                for (std::size_t k = 0; k < 3; ++k) {
                    ++even[k * kBins + (pixel[0][k] >> 3)];
                    ++odd[k * kBins + (pixel[1][k] >> 3)];
                }
        for (; i < n; ++i, ++pixel)
            for (int k = 0; k < colors; ++k) ++even[std::size_t(k) * kBins + ((*pixel)[k] >> 3)];
    });
    auto* histogram = libraw_internal_data.output_data.histogram;
    std::fill_n(&histogram[0][0], kCopy, 0);
    counts.combine_each([&](const Histogram& local) {
        for (std::size_t k = 0; k < 4; ++k)
            for (std::size_t b = 0; b < kBins; ++b)
                histogram[k][b] += local[k * kBins + b] + local[kCopy + k * kBins + b];
    });
}

void DevelopingLibRaw::interpolateBayer() {
    BayerMosaic mosaic;
    mosaic.width = imgdata.sizes.iwidth;
    mosaic.height = imgdata.sizes.iheight;
    for (int i = 0; i < 4; ++i) mosaic.pattern[std::size_t(i)] = colourAt(i / 2, i % 2);
    bool everyTwoRows = imgdata.idata.colors == 3;
    for (int row = 2; row < 16 && everyTwoRows; ++row)
        for (int column = 0; column < 2; ++column)
            everyTwoRows = everyTwoRows && colourAt(row, column) == colourAt(row & 1, column);
    auto* image = imgdata.image;
    const int width = mosaic.width;
    const auto coloursOf = [&](int row) { return std::array{mosaic.colourAt(row, 0), mosaic.colourAt(row, 1)}; };
    // Each photosite's own channel is read, the two others written: no value is both.
    mosaic.readRow = [&](int row, float* out) {
        readMosaicRow(image + std::size_t(row) * std::size_t(width), width, coloursOf(row), out);
    };
    const auto sink = [&](int row, const float* red, const float* green, const float* blue) {
        writeDemosaicedRow(image + std::size_t(row) * std::size_t(width), width, coloursOf(row), red, green, blue);
    };
    if (!everyTwoRows || !demosaicRatioCorrected(mosaic, sink)) ahd_interpolate();
}

}  // namespace velmora
