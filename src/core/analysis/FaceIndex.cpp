/*
 * Finds the faces in a picture, turns them into quantised feature vectors, and searches an index
 * of such vectors with the vector of a selfie. The detector runs over the whole picture and, when
 * that is large, over four overlapping corner tiles; repeated finds are dropped, each face is
 * aligned by its five points, and the recognizer gives its vector. Indexed vectors are signed
 * bytes in records that appendRecord writes and matches reads, while a selfie keeps its floats.
 * Both models are loaded on first use, and one lock is held while vectors and selfie work with
 * them.
 */
#include "analysis/FaceIndex.h"

#include "analysis/OnnxNet.h"
#include "io/Jpeg.h"
#include "io/Orientation.h"
#include "io/Png.h"

#include <tbb/parallel_for.h>
#include <tbb/task_arena.h>
#include <algorithm>
#include <cmath>
#include <cstring>
#include <opencv2/imgproc.hpp>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace velmora {
namespace {

constexpr int kDetectorSide = face_detection::kInputSide;
// Large pictures lose small faces when reduced to the detector's 192 pixels: in a picture 4000
// wide, a face of 200 shrinks to under 10 pixels, but to about 17 in a tile of 2200.
constexpr int kTileFrom = 1000;
// More than half, so that neighbouring tiles overlap and a face on the middle line can lie whole
// in one of them: at a width of 1000 they cover 0 to 550 and 450 to 1000.
constexpr double kTileFraction = 0.55;
constexpr double kMaxOverlap = 0.3;
constexpr int kSelfieSide = 1280;

// Shared area over joint area, 0 for boxes that lie apart. Two 10 × 10 boxes shifted by 5 along
// one side share 50 of 150, or 0.33, which is above kMaxOverlap. The areas must not both be zero;
// the detector's decoding leaves out empty boxes.
double intersectionOverUnion(const RectD& a, const RectD& b) {
    const double w = std::max(0.0, std::min(a.maxX(), b.maxX()) - std::max(a.x, b.x));
    const double h = std::max(0.0, std::min(a.maxY(), b.maxY()) - std::max(a.y, b.y));
    const double overlap = w * h;
    return overlap / (a.area() + b.area() - overlap);
}

bool isPng(std::span<const std::uint8_t> bytes) {
    static constexpr std::uint8_t kSignature[] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    return bytes.size() >= sizeof kSignature && std::memcmp(bytes.data(), kSignature, sizeof kSignature) == 0;
}

// 8-bit RGB of a stored picture, without its alpha (not composited). A 16-bit sample keeps its high
// byte, as libpng strips 16 bits to 8, so face vectors already in an index still match the picture.
RgbImage eightBitRgb(StoredPicture picture) {
    RgbImage rgb;
    rgb.width = picture.width;
    rgb.height = picture.height;
    if (picture.bitsPerSample == 8) {
        rgb.pixels = std::move(picture.data);
        return rgb;
    }
    // Two bytes make one sample, so half as many bytes are needed. The shift works on the sample's
    // value: 0xABCD becomes 0xAB.
    rgb.pixels.resize(picture.data.size() / 2);
    const auto* samples = reinterpret_cast<const std::uint16_t*>(picture.data.data());
    for (std::size_t i = 0; i < rgb.pixels.size(); ++i) rgb.pixels[i] = std::uint8_t(samples[i] >> 8);
    return rgb;
}

// A JPEG or PNG as 8-bit RGB, turned upright by its EXIF orientation; absent when it does not decode.
std::optional<RgbImage> uprightPicture(std::span<const std::uint8_t> encoded) {
    // Whatever lacks the PNG signature is tried as a JPEG.
    auto picture = isPng(encoded) ? png::decode(encoded).map(eightBitRgb) : jpeg::decode(encoded);
    if (!picture || picture->empty()) return std::nullopt;
    if (const int orientation = exifOrientation(encoded); orientation != 1) return oriented(*picture, orientation);
    return std::move(*picture);
}

}  // namespace

FaceIndex& FaceIndex::shared() {
    // Built on the first call, and just once even when several threads make that call together.
    static FaceIndex instance;
    return instance;
}

void FaceIndex::load() {
    std::lock_guard guard(lock);
    if (loaded) return;
    // Set before the models are looked up, so a model that is not found is not looked for again by
    // later calls.
    loaded = true;
    detector = OnnxNet::installed(face_detection::kModelFile);
    recognizer = OnnxNet::installed(kRecognizerFile);
}

bool FaceIndex::isAvailable() {
    // load takes and releases the lock itself, so it has to run before this guard.
    load();
    std::lock_guard guard(lock);
    return detector && recognizer;
}

// Answers without waiting and without loading anything. It says true while another thread holds
// the lock and true before the first load, and turns false once a load has left a model missing. A
// true is therefore no promise that the models are there; isAvailable settles that, at the price
// of loading them.
bool FaceIndex::isOffered() {
    std::unique_lock guard(lock, std::try_to_lock);
    if (!guard.owns_lock()) return true;
    return !loaded || (detector && recognizer);
}

std::optional<std::vector<std::int8_t>> FaceIndex::vectors(std::span<const std::uint8_t> encoded) {
    // Checked before the decoding, which would be wasted work without the models.
    if (!isAvailable()) return std::nullopt;
    const auto pixels = decode(encoded);
    if (!pixels) return std::nullopt;
    return vectors(*pixels);
}

// The result is the faces' vectors laid end to end, kVectorSize bytes each. Absent means that no
// answer could be had, because a model is missing or the recognizer failed; an empty block means
// that the picture was searched and holds no usable face.
std::optional<std::vector<std::int8_t>> FaceIndex::vectors(const Pixels& pixels) {
    load();
    std::lock_guard guard(lock);
    if (!detector || !recognizer) return std::nullopt;
    std::vector<std::int8_t> block;
    int n = 0;
    for (const Face& face : faces(pixels, *detector)) {
        // Faces come strongest first, so the limit drops those with the lowest scores. Faces
        // skipped below do not count towards it.
        if (n == maxFaces) break;
        if (face.box.width < kMinIndexedWidth) continue;
        const auto aligned = align(pixels, face.points);
        if (!aligned) continue;  // landmarks that cannot be aligned: not a usable face
        const auto vector = feature(*aligned, *recognizer);
        // One failure gives up the whole block, so a partial result is not mistaken for a complete
        // one.
        if (!vector) return std::nullopt;
        const auto quantised = int8(*vector);
        block.insert(block.end(), quantised.begin(), quantised.end());
        ++n;
    }
    return block;
}

std::optional<std::vector<float>> FaceIndex::selfie(std::span<const std::uint8_t> encoded) {
    if (!isAvailable()) return std::nullopt;
    const auto pixels = decode(encoded, kSelfieSide);
    if (!pixels) return std::nullopt;
    // Taken after the decoding, so that a slow picture does not keep the lock from others.
    std::lock_guard guard(lock);
    const auto aligned = largestFace(*pixels, *detector);
    if (!aligned) return std::nullopt;
    return feature(*aligned, *recognizer);
}

// Chooses by box area, not by score, and returns the aligned pixels of the chosen face. When the
// picture gives no face that can be aligned, it is searched once more in the middle of a black
// canvas twice its size, where a face that filled the frame is half as large to the detector and
// has space around it.
std::optional<std::vector<float>> FaceIndex::largestFace(const Pixels& pixels, const OnnxNet& detector) {
    const auto largest = [](const Pixels& picture, const std::vector<Face>& found) {
        const Face* best = nullptr;
        std::optional<std::vector<float>> aligned;
        for (const Face& face : found) {
            if (best && !(face.box.area() > best->box.area())) continue;
            auto a = align(picture, face.points);
            // best moves on after a successful alignment, so a large face that cannot be aligned
            // does not hide a smaller one that can.
            if (!a) continue;
            best = &face;
            aligned = std::move(a);
        }
        return aligned;
    };
    if (auto aligned = largest(pixels, faces(pixels, detector))) return aligned;
    if (pixels.width <= 0 || pixels.height <= 0) return std::nullopt;
    Pixels canvas{2 * pixels.width, 2 * pixels.height, {}};
    // An 800 × 600 picture gets a 1600 × 1200 canvas and starts at (400, 300) in it.
    canvas.data.assign(std::size_t(canvas.width) * canvas.height * 4, 0);
    const std::size_t rowBytes = std::size_t(pixels.width) * 4;
    for (int y = 0; y < pixels.height; ++y)
        std::copy_n(pixels.data.data() + std::size_t(y) * rowBytes, rowBytes,
                    canvas.data.data() +
                        (std::size_t(y + pixels.height / 2) * canvas.width + std::size_t(pixels.width / 2)) * 4);
    // One pass without tiles. Overlapping finds need no thinning, as a single face is picked. The
    // points are in canvas pixels, so the alignment has to read the canvas and not the picture.
    return largest(canvas, detect(canvas, {0, 0, canvas.width, canvas.height}, detector));
}

// Returns the keys whose best face reaches the threshold, best first. A record is a four-byte key,
// a count byte and that many vectors of kVectorSize signed bytes. The selfie's vector must have
// length 1, as feature leaves it, for the scores to be comparable with the threshold. A key that
// has several records can be returned several times.
std::vector<std::uint32_t> FaceIndex::matches(std::span<const float> selfie, std::span<const std::uint8_t> index) {
    if (selfie.size() < std::size_t(kVectorSize)) return {};
    std::vector<std::pair<std::uint32_t, float>> results;
    std::size_t offset = 0;
    while (offset + 5 <= index.size()) {
        const std::size_t count = index[offset + 4];
        const std::size_t end = offset + 5 + std::size_t(kVectorSize) * count;
        // A record cut short ends the search, and the matches found before it still count.
        if (end > index.size()) break;
        if (count > 0) {
            float best = -1;
            for (std::size_t f = 0; f < count; ++f) {
                const std::uint8_t* face = index.data() + offset + 5 + f * kVectorSize;
                float dot = 0;
                for (int k = 0; k < kVectorSize; ++k) dot += float(std::int8_t(face[k])) * selfie[std::size_t(k)];
                best = std::max(best, dot);
            }
            // The stored bytes are 127 times the values of a unit vector, so this brings the sum
            // back to a cosine, give or take rounding: equal vectors score about 1.
            const float score = best / 127.0f;
            if (score >= threshold) {
                // Lowest byte first, as appendRecord writes it: the bytes 1, 2, 0, 0 make 2 × 256
                // + 1 = 513.
                const std::uint32_t key = std::uint32_t(index[offset]) | std::uint32_t(index[offset + 1]) << 8 |
                                          std::uint32_t(index[offset + 2]) << 16 |
                                          std::uint32_t(index[offset + 3]) << 24;
                results.emplace_back(key, score);
            }
        }
        offset = end;
    }
    // Equal scores keep the order of the index.
    std::stable_sort(results.begin(), results.end(), [](const auto& a, const auto& b) { return a.second > b.second; });
    std::vector<std::uint32_t> keys;
    for (const auto& r : results) keys.push_back(r.first);
    return keys;
}

void FaceIndex::appendRecord(std::vector<std::uint8_t>& index, std::uint32_t key, std::span<const std::int8_t> block) {
    // The count has to fit one byte, so vectors after the 255th are left out, as are trailing
    // bytes that do not fill a vector. With no vector at all, nothing is written.
    const std::size_t count = std::min<std::size_t>(block.size() / kVectorSize, 255);
    if (count == 0) return;
    for (int shift = 0; shift < 32; shift += 8) index.push_back(std::uint8_t(key >> shift));
    index.push_back(std::uint8_t(count));
    for (std::size_t i = 0; i < count * kVectorSize; ++i) index.push_back(std::uint8_t(block[i]));
}

std::vector<std::int8_t> FaceIndex::int8(std::span<const float> values) {
    std::vector<std::int8_t> out;
    out.reserve(values.size());
    for (float v : values) {
        const double q = std::round(double(v) * 127);  // std::round: halves away from zero
        // 0.5 gives 63.5 and so 64, and -1 gives -127; -128 is not used, which keeps the range
        // symmetric. A value that is not finite becomes 0, as converting it to an integer would be
        // undefined.
        out.push_back(std::int8_t(std::isfinite(q) ? std::clamp(q, -127.0, 127.0) : 0));
    }
    return out;
}

std::optional<FaceIndex::Pixels> FaceIndex::decode(std::span<const std::uint8_t> encoded, std::optional<int> maxSide) {
    auto upright = uprightPicture(encoded);
    if (!upright) return std::nullopt;
    // The Mat borrows the picture's memory without owning it, so upright has to live as long as
    // picture refers to it.
    cv::Mat picture(upright->height, upright->width, CV_8UC3, upright->pixels.data());
    const int longer = std::max(picture.cols, picture.rows);
    // Pictures are made smaller but not larger.
    if (maxSide && *maxSide > 0 && *maxSide < longer) {
        const double s = double(*maxSide) / longer;
        cv::Mat smaller;
        // A side must not round to 0: 5000 × 1 reduced to 1280 gives s = 0.256 and a height of
        // 0.256, which is raised to 1.
        cv::resize(
            picture, smaller,
            cv::Size(std::max(1, int(std::lround(picture.cols * s))), std::max(1, int(std::lround(picture.rows * s)))),
            0, 0, cv::INTER_AREA);
        picture = smaller;
    }
    Pixels pixels{picture.cols, picture.rows, std::vector<std::uint8_t>(std::size_t(picture.cols) * picture.rows * 4)};
    // Wraps the memory of pixels. Size and type already match what the conversion produces, so it
    // writes there instead of allocating a buffer of its own.
    cv::Mat rgbx(picture.rows, picture.cols, CV_8UC4, pixels.data.data());
    cv::cvtColor(picture, rgbx, cv::COLOR_RGB2RGBA);
    return pixels;
}

// The whole picture first, then the tiles, each set against a corner so that the right and bottom
// edges are reached whatever the truncation cuts off. At 4000 × 3000 the tiles are 2200 × 1650 and
// start at x = 0 or 1800 and y = 0 or 1350. A side of 1 gives tiles with a side of 0, which are
// passed over later.
std::vector<FaceIndex::Region> FaceIndex::passes(int W, int H) {
    std::vector<Region> regions{{0, 0, W, H}};
    if (std::max(W, H) >= kTileFrom) {
        const int tw = int(W * kTileFraction), th = int(H * kTileFraction);
        for (const auto& [x, y] : {std::pair{0, 0}, {W - tw, 0}, {0, H - th}, {W - tw, H - th}})
            regions.push_back({x, y, tw, th});
    }
    return regions;
}

// Thins out a face found by several passes or neighbouring cells. Going from the highest score
// down, a face stays if it overlaps no face already kept by more than the limit. A dropped face
// does not drop others.
std::vector<FaceIndex::Face> FaceIndex::keepStrongest(std::vector<Face> all) {
    std::stable_sort(all.begin(), all.end(), [](const Face& a, const Face& b) { return a.score > b.score; });
    std::vector<Face> kept;
    for (const Face& face : all) {
        const bool overlaps = std::any_of(kept.begin(), kept.end(), [&](const Face& k) {
            return intersectionOverUnion(face.box, k.box) > kMaxOverlap;
        });
        if (!overlaps) kept.push_back(face);
    }
    return kept;
}

std::vector<FaceIndex::Face> FaceIndex::faces(const PixelsView& pixels, const OnnxNet& detector) {
    // The passes share nothing but the picture: side by side, their finds joined in pass order.
    // Isolated: a caller may hold a lock (the index's), and its thread takes no other work while
    // it waits.
    const std::vector<Region> regions = passes(pixels.width, pixels.height);
    // One slot for each pass, made beforehand: every task writes to its own, so they need no lock.
    // Joining them in pass order makes equal scores sort the same way whichever task ends first.
    std::vector<std::vector<Face>> found(regions.size());
    tbb::this_task_arena::isolate([&] {
        tbb::parallel_for(std::size_t(0), regions.size(),
                          [&](std::size_t i) { found[i] = detect(pixels, regions[i], detector); });
    });
    std::vector<Face> all;
    for (const auto& pass : found) all.insert(all.end(), pass.begin(), pass.end());
    return keepStrongest(std::move(all));
}

// The same search for a picture that arrives row by row and is not held whole. Each row goes into
// the averages of the regions it crosses, and detection starts when rows returns. The sink has to
// get every row once, counted from the top, from one thread at a time, since the sums are added
// without a lock. The order of the rows does not matter, but a missing row darkens its boxes.
std::vector<FaceIndex::Face> FaceIndex::faces(int width, int height, const std::function<void(const RowSink&)>& rows,
                                              const OnnxNet& detector) {
    std::vector<Region> regions = passes(width, height);
    // Empty regions go first, because detectorFit divides by the longer side. From here on
    // regions, fits, averages and found share one index, so nothing may be removed later.
    std::erase_if(regions, [](const Region& r) { return r.width <= 0 || r.height <= 0; });
    std::vector<DetectorFit> fits;
    std::vector<BoxAverage> averages;
    for (const Region& r : regions) {
        fits.push_back(detectorFit(r.width, r.height));
        averages.emplace_back(r.width, r.height, fits.back().width, fits.back().height);
    }
    rows([&](int y, const std::uint8_t* rgbx) {
        for (std::size_t i = 0; i < regions.size(); ++i)
            if (y >= regions[i].y && y < regions[i].y + regions[i].height)
                averages[i].addRow(y - regions[i].y, rgbx + std::size_t(regions[i].x) * 4);
    });
    // As the passes over a picture held whole: side by side, isolated, their finds joined in order.
    std::vector<std::vector<Face>> found(regions.size());
    tbb::this_task_arena::isolate([&] {
        tbb::parallel_for(std::size_t(0), regions.size(), [&](std::size_t i) {
            const PointD origin{double(regions[i].x), double(regions[i].y)};
            found[i] = detectFitted(averages[i].result(), fits[i], origin, detector);
        });
    });
    std::vector<Face> all;
    for (const auto& pass : found) all.insert(all.end(), pass.begin(), pass.end());
    return keepStrongest(std::move(all));
}

std::vector<FaceIndex::Face> FaceIndex::detect(const PixelsView& pixels, const Region& region,
                                               const OnnxNet& detector) {
    if (region.width <= 0 || region.height <= 0) return {};
    const DetectorFit fit = detectorFit(region.width, region.height);
    const auto scaled = resize(pixels, region, fit.width, fit.height);
    if (!scaled) return {};
    // The origin moves finds from the tile to the picture: x = 96 in the input of a tile 2200 wide
    // that starts at 1800 becomes 96 / (192 / 2200) + 1800 = 2900.
    return detectFitted(*scaled, fit, {double(region.x), double(region.y)}, detector);
}

// Brings the longer side to 192 and keeps the proportions: 4000 × 3000 gives g = 0.048 and 192 ×
// 144. Smaller regions are enlarged in the same way. A very thin region still gets one pixel: 1000
// × 2 would otherwise round to a height of 0.
FaceIndex::DetectorFit FaceIndex::detectorFit(int width, int height) {
    const double g = double(kDetectorSide) / std::max(width, height);
    return {g, std::max(1, int(std::round(width * g))), std::max(1, int(std::round(height * g)))};
}

std::vector<FaceIndex::Face> FaceIndex::detectFitted(std::span<const std::uint8_t> fitted, const DetectorFit& fit,
                                                     PointD origin, const OnnxNet& detector) {
    const auto input = face_detection::inputTensor(fitted, fit.width, fit.height);
    return face_detection::run(detector, input, fit.scale, origin);
}

std::optional<std::vector<std::uint8_t>> FaceIndex::resize(const PixelsView& pixels, const Region& region, int ow,
                                                           int oh) {
    const auto [rx, ry, rw, rh] = region;
    // addRow does not check its bounds, so a region that reaches outside the picture has to be
    // refused here.
    if (ow <= 0 || oh <= 0 || rx < 0 || ry < 0 || rx + rw > pixels.width || ry + rh > pixels.height)
        return std::nullopt;
    BoxAverage average(rw, rh, ow, oh);
    const std::size_t rowBytes = std::size_t(pixels.width) * 4;
    for (int y = 0; y < rh; ++y)
        average.addRow(y, pixels.data.data() + std::size_t(ry + y) * rowBytes + std::size_t(rx) * 4);
    return average.result();
}

// Divides side pixels into count spans, each from first up to but not including end. 10 pixels in
// 4 spans give 0–2, 2–5, 5–7 and 7–10, without gaps.
std::vector<FaceIndex::BoxAverage::Span> FaceIndex::BoxAverage::boxes(int side, int count) {
    std::vector<Span> spans;
    spans.reserve(std::size_t(std::max(count, 0)));
    for (int i = 0; i < count; ++i) {
        const int first = int(double(side) / count * i);
        // A span holds at least one pixel, so result does not divide by zero. When enlarging,
        // spans repeat: 2 pixels in 4 spans give 0–1, 0–1, 1–2 and 1–2.
        spans.push_back({first, std::max(std::min(side, int(double(side) / count * (i + 1))), first + 1)});
    }
    return spans;
}

FaceIndex::BoxAverage::BoxAverage(int width, int height, int outputWidth, int outputHeight)
    : m_outputWidth(outputWidth), m_outputHeight(outputHeight), m_sums(std::size_t(outputWidth) * outputHeight * 4) {
    for (const Span& s : boxes(width, outputWidth)) m_x0.push_back(s.first), m_x1.push_back(s.end);
    for (const Span& s : boxes(height, outputHeight)) m_y0.push_back(s.first), m_y1.push_back(s.end);
}

namespace {

#if defined(__SSE2__)
// The four bytes of each pixel from x to end summed into four 32-bit lanes, four pixels a load
// (SSE2, which every x86-64 processor has): two pixels' bytes widened to 16 bits may be added
// before they are widened again, as 2 × 255 fits.
inline __m128i boxRowSum(const std::uint8_t* src, int count) {
    const __m128i zero = _mm_setzero_si128();
    __m128i sum = zero;
    int x = 0;
    for (; x + 4 <= count; x += 4, src += 16) {
        // Loads 16 bytes at once, so it runs while four whole pixels remain. The loop after it
        // takes the rest singly and does not read past the span.
        const __m128i pixels = _mm_loadu_si128(reinterpret_cast<const __m128i*>(src));
        // Adds pixel 0 to pixel 2 and pixel 1 to pixel 3; the next line widens both pairs and adds
        // them together.
        const __m128i pairs = _mm_add_epi16(_mm_unpacklo_epi8(pixels, zero), _mm_unpackhi_epi8(pixels, zero));
        sum = _mm_add_epi32(sum, _mm_add_epi32(_mm_unpacklo_epi16(pairs, zero), _mm_unpackhi_epi16(pairs, zero)));
    }
    for (; x < count; ++x, src += 4) {
        std::int32_t pixel;
        std::memcpy(&pixel, src, 4);
        sum = _mm_add_epi32(sum, _mm_unpacklo_epi16(_mm_unpacklo_epi8(_mm_cvtsi32_si128(pixel), zero), zero));
    }
    return sum;
}
#endif

}  // namespace

void FaceIndex::BoxAverage::addRow(int y, const std::uint8_t* rgbx) {
    // Boxes run down the picture in order: from the first that ends below y, while they start above.
    const auto first = std::upper_bound(m_y1.begin(), m_y1.end(), y) - m_y1.begin();
    // With the boxes 0–2, 2–5 and 5–7, row 2 belongs to the second alone. When enlarging, several
    // boxes hold the same row, and each of them gets it.
    for (auto l = first; l < m_outputHeight && m_y0[std::size_t(l)] <= y; ++l) {
        std::uint32_t* sums = m_sums.data() + std::size_t(l) * m_outputWidth * 4;
        for (int c = 0; c < m_outputWidth; ++c, sums += 4) {
            const int x0 = m_x0[std::size_t(c)], count = m_x1[std::size_t(c)] - x0;
            const std::uint8_t* src = rgbx + std::size_t(x0) * 4;
#if defined(__SSE2__)
            auto* at = reinterpret_cast<__m128i*>(sums);
            // Unaligned access, as the place in the table need not be a multiple of 16 bytes. The
            // fourth lane gathers the ignored byte, which result does not read.
            _mm_storeu_si128(at, _mm_add_epi32(_mm_loadu_si128(at), boxRowSum(src, count)));
#else
            // Summed apart from the table: a byte may alias it, so adding in place reloads it.
            std::uint32_t r = 0, g = 0, b = 0;
            for (int x = 0; x < count; ++x, src += 4) r += src[0], g += src[1], b += src[2];
            sums[0] += r, sums[1] += g, sums[2] += b;
#endif
        }
    }
}

std::vector<std::uint8_t> FaceIndex::BoxAverage::result() const {
    std::vector<std::uint8_t> out(std::size_t(m_outputWidth) * m_outputHeight * 4);
    for (int l = 0; l < m_outputHeight; ++l)
        for (int c = 0; c < m_outputWidth; ++c) {
            // The full size of the box, not the number of rows added, so result is right once all
            // rows are in.
            const std::uint32_t count = std::uint32_t((m_y1[std::size_t(l)] - m_y0[std::size_t(l)]) *
                                                      (m_x1[std::size_t(c)] - m_x0[std::size_t(c)]));
            const std::uint32_t* sums = m_sums.data() + (std::size_t(l) * m_outputWidth + c) * 4;
            std::uint8_t* dst = out.data() + (std::size_t(l) * m_outputWidth + c) * 4;
            // The division cuts off the fraction: 509 over 2 pixels gives 254. The fourth byte
            // stays 0.
            for (int k = 0; k < 3; ++k) dst[k] = std::uint8_t(sums[k] / count);
        }
    return out;
}

// Finds the turn, scale and shift, without mirroring, that bring the five points closest to
// kTemplate in the least-squares sense: (x, y) goes to (a·x - b·y + tx, b·x + a·y + ty). Measuring
// both sets from their means takes the shift out, and a and b then follow from three sums. Points
// twice the template's size and not turned give a = 0.5 and b = 0.
std::optional<FaceIndex::Similarity> FaceIndex::similarity(const std::array<PointD, 5>& p) {
    constexpr int n = 5;
    PointD pm, qm;
    for (int i = 0; i < n; ++i) {
        if (!std::isfinite(p[i].x) || !std::isfinite(p[i].y)) return std::nullopt;
        pm.x += p[i].x / n, pm.y += p[i].y / n;
        qm.x += kTemplate[i].x / n, qm.y += kTemplate[i].y / n;
    }
    double A = 0, B = 0, D = 0;
    for (int i = 0; i < n; ++i) {
        const double dx = p[i].x - pm.x, dy = p[i].y - pm.y;
        const double ux = kTemplate[i].x - qm.x, uy = kTemplate[i].y - qm.y;
        A += dx * ux + dy * uy;
        B += dx * uy - dy * ux;
        D += dx * dx + dy * dy;
    }
    // Points that (nearly) coincide give no scale: such a face cannot be aligned.
    if (!(D > 1e-9) || !std::isfinite(D)) return std::nullopt;
    Similarity s{A / D, B / D, 0, 0};
    // The shift takes the mean of the points exactly to the mean of the template.
    s.tx = qm.x - (s.a * pm.x - s.b * pm.y);
    s.ty = qm.y - (s.b * pm.x + s.a * pm.y);
    // align divides by a² + b², so a scale of almost nothing is refused here.
    if (!(s.a * s.a + s.b * s.b > 1e-12) || !std::isfinite(s.tx) || !std::isfinite(s.ty)) return std::nullopt;
    return s;
}

// Goes from each output pixel back to its place in the picture and blends the four pixels around
// it, so enlarging leaves no holes. The result is three planes, R, G and B, with values from 0 to
// 255.
std::optional<std::vector<float>> FaceIndex::align(const Pixels& pixels, const std::array<PointD, 5>& points) {
    const auto s = similarity(points);
    if (!s) return std::nullopt;
    const double m = s->a * s->a + s->b * s->b;
    constexpr int side = kAlignedSide;
    constexpr std::size_t plane = std::size_t(side) * side;
    std::vector<float> out(3 * plane, 0.0f);
    const auto pixel = [&](int x, int y) -> const std::uint8_t* {
        // Null stands for a place outside the picture. Its share of the blend is left out, so the
        // face fades to black there.
        if (x < 0 || y < 0 || x >= pixels.width || y >= pixels.height) return nullptr;
        return pixels.data.data() + (std::size_t(y) * pixels.width + x) * 4;
    };
    for (int i = 0; i < side; ++i) {
        for (int j = 0; j < side; ++j) {
            const double u = j - s->tx, v = i - s->ty;
            // The inverse of the similarity. With a = 0.5, b = 0 and no shift, m is 0.25 and the
            // output pixel in column 10, row 20 reads the picture at (20, 40).
            const double x = (s->a * u + s->b * v) / m, y = (s->a * v - s->b * u) / m;
            const double fx0 = std::floor(x), fy0 = std::floor(y);
            // Checked before the conversion to int, which is undefined for values outside its
            // range. The negated form catches NaN too, and the pixel stays black.
            if (!(std::abs(fx0) < 1e9 && std::abs(fy0) < 1e9)) continue;
            const int x0 = int(fx0), y0 = int(fy0);
            const double fx = x - x0, fy = y - y0;
            // The four weights add up to 1: at x = 2.25, y = 5 the upper two are 0.75 and 0.25 and
            // the lower two are 0.
            const std::array<std::pair<const std::uint8_t*, double>, 4> taps{{{pixel(x0, y0), (1 - fx) * (1 - fy)},
                                                                              {pixel(x0 + 1, y0), fx * (1 - fy)},
                                                                              {pixel(x0, y0 + 1), (1 - fx) * fy},
                                                                              {pixel(x0 + 1, y0 + 1), fx * fy}}};
            double rgb[3] = {0, 0, 0};
            for (const auto& [src, weight] : taps)
                if (src)
                    for (int k = 0; k < 3; ++k) rgb[k] += src[k] * weight;
            const std::size_t at = std::size_t(i) * side + j;
            for (int k = 0; k < 3; ++k) out[k * plane + at] = float(rgb[k]);
        }
    }
    return out;
}

std::optional<std::vector<float>> FaceIndex::feature(std::span<const float> aligned, const OnnxNet& recognizer) {
    // The length has to match the shape given to the recognizer below.
    if (aligned.size() != 3 * std::size_t(kAlignedSide) * kAlignedSide) return std::nullopt;
    const auto out = recognizer.run(aligned, {1, 3, kAlignedSide, kAlignedSide}, {"feature"});
    if (!out || (*out)[0].values.size() < std::size_t(kVectorSize)) return std::nullopt;
    std::vector<float> v((*out)[0].values.begin(), (*out)[0].values.begin() + kVectorSize);
    double s = 0;
    for (float x : v) s += double(x) * x;
    // A vector of zeros or with values that are not finite has no direction, so it cannot be
    // brought to length 1.
    if (!(s > 0) || !std::isfinite(s)) return std::nullopt;
    const double norm = std::sqrt(s);
    // Length 1 makes the dot product in matches a cosine and keeps the values within -1…1, the
    // range int8 can hold without clamping.
    for (float& x : v) x = float(x / norm);
    return v;
}

}  // namespace velmora
