/*
 * Shrinks 8-bit pictures by area averaging. fitWithin has spans work out, once for the columns and
 * once for the rows, which source pixels each output pixel covers and by how much. It then sums
 * the weighted source rows into one float row at a time and divides by the covered area.
 */
#include "io/Resample.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace velmora {
namespace {

// One output pixel's share of each source column or row: the span [first, last] and the
// weights of its partly covered ends.
struct Span {
    int first = 0, last = 0;
    float firstWeight = 1, lastWeight = 1, total = 1;
};

// Cuts the source into equal stretches. For source 5 and target 2 the scale is 2.5: the first span
// is pixels 0 to 2 with end weights 1 and 0.5, the second pixels 2 to 4 with 0.5 and 1, so pixel 2
// is shared between them.
std::vector<Span> spans(int source, int target) {
    std::vector<Span> result(target);
    const double scale = double(source) / target;
    for (int i = 0; i < target; ++i) {
        // Without the cap, rounding could push the end past the source and make last an index
        // outside it.
        const double begin = i * scale, end = std::min<double>(source, (i + 1) * scale);
        Span& s = result[i];
        s.first = int(begin);
        s.last = std::max(s.first, int(std::ceil(end)) - 1);
        s.firstWeight = float(std::min<double>(s.first + 1, end) - begin);
        s.lastWeight = s.last == s.first ? s.firstWeight : float(end - s.last);
        s.total = float(end - begin);
    }
    return result;
}

}  // namespace

RgbImage fitWithin(const RgbImage& image, int maxEdge) {
    const int longer = std::max(image.width, image.height);
    if (image.empty() || maxEdge <= 0 || longer <= maxEdge) return image;
    const double scale = double(maxEdge) / longer;
    // A very thin picture would otherwise round to nothing: 5000 × 1 fitted to 100 has a scale of
    // 0.02, and its height stays 1.
    const int width = std::max(1, int(std::lround(image.width * scale)));
    const int height = std::max(1, int(std::lround(image.height * scale)));
    const auto columns = spans(image.width, width);
    const auto rows = spans(image.height, height);

    // Rows first into a float buffer of output width, then columns into the picture.
    std::vector<float> accumulated(std::size_t(width) * 3);
    RgbImage out(width, height);
    for (int y = 0; y < height; ++y) {
        std::fill(accumulated.begin(), accumulated.end(), 0.0f);
        const Span& r = rows[y];
        for (int sy = r.first; sy <= r.last; ++sy) {
            // The first test must win when the span is one row, since firstWeight then holds its
            // whole share.
            const float rowWeight = sy == r.first ? r.firstWeight : sy == r.last ? r.lastWeight : 1.0f;
            const std::uint8_t* src = image.row(sy);
            for (int x = 0; x < width; ++x) {
                const Span& c = columns[x];
                float sum[3] = {0, 0, 0};
                for (int sx = c.first; sx <= c.last; ++sx) {
                    const float w = sx == c.first ? c.firstWeight : sx == c.last ? c.lastWeight : 1.0f;
                    const std::uint8_t* p = src + std::size_t(sx) * 3;
                    sum[0] += w * p[0];
                    sum[1] += w * p[1];
                    sum[2] += w * p[2];
                }
                float* a = accumulated.data() + std::size_t(x) * 3;
                a[0] += rowWeight * sum[0];
                a[1] += rowWeight * sum[1];
                a[2] += rowWeight * sum[2];
            }
        }
        std::uint8_t* dst = out.row(y);
        for (int x = 0; x < width; ++x) {
            // The weights of a span add up to its total, so this division gives the mean; adding
            // 0.5 rounds it.
            const float area = columns[x].total * r.total;
            for (int c = 0; c < 3; ++c)
                dst[x * 3 + c] =
                    std::uint8_t(std::clamp(accumulated[std::size_t(x) * 3 + c] / area + 0.5f, 0.0f, 255.0f));
        }
    }
    return out;
}

}  // namespace velmora
