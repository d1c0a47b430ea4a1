#include "image/AreaReduce.h"

#include "image/GeometryNodes.h"
#include "image/KernelAdapter.h"
#include "image/Node.h"
#include "image/Parallel.h"
#include "util/Error.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <vector>

namespace velmora {

namespace {

// The input pixels one output pixel covers along one axis, with their overlap as weights.
struct Footprint {
    int first = 0;
    std::vector<float> weights;  // for pixels first, first + 1, …
    float total = 0;
};

// Footprints of output pixels [from, to) for scale s, counting only input pixels in [lo, hi).
std::vector<Footprint> footprints(int from, int to, double s, int lo, int hi) {
    std::vector<Footprint> out(std::size_t(std::max(0, to - from)));
    for (int o = from; o < to; ++o) {
        const double a = std::max(o / s, double(lo)), b = std::min((o + 1) / s, double(hi));
        Footprint& f = out[std::size_t(o - from)];
        if (!(b > a)) continue;
        f.first = int(std::floor(a));
        const int last = int(std::ceil(b)) - 1;
        for (int i = f.first; i <= last; ++i) {
            const float w = float(std::min(b, i + 1.0) - std::max(a, double(i)));
            f.weights.push_back(w);
            f.total += w;
        }
    }
    return out;
}

// Output rows [first, end) of a reduction: each row's input rows summed by weight into one row,
// then each output pixel's columns of it. Built for each processor; every clone sums in the same
// order, so all give the same bits.
[[gnu::flatten, VELMORA_SPAN_CLONES]] void reduceBand(const PixelView& src, const std::vector<Footprint>& columns,
                                                      const std::vector<Footprint>& rows, int x0, int x1, int y0,
                                                      int first, int end, PixelSpan dst) {
    const Rect bounds = src.rect;
    const int width = int(bounds.width), bx = int(bounds.x);
    std::vector<float4> sum(std::size_t(std::max(width, 0)));  // one weighted row of the input, per band
    for (int y = first; y < end; ++y) {
        const Footprint& fy = rows[std::size_t(y - y0)];
        float4* to = dst.row(y);
        std::fill(sum.begin(), sum.end(), float4{0, 0, 0, 0});
        for (std::size_t k = 0; k < fy.weights.size(); ++k) {
            const float4* from = src.row(fy.first + int(k)) + bx;
            const float w = fy.weights[k];
            for (int i = 0; i < width; ++i) sum[std::size_t(i)] = sum[std::size_t(i)] + from[i] * w;
        }
        for (int x = x0; x < x1; ++x) {
            const Footprint& fx = columns[std::size_t(x - x0)];
            const float total = fx.total * fy.total;
            float4 acc{0, 0, 0, 0};
            for (std::size_t k = 0; k < fx.weights.size(); ++k)
                acc = acc + sum[std::size_t(fx.first - bx) + k] * fx.weights[k];
            to[x] = total > 0 ? acc * (1 / total) : float4{0, 0, 0, 0};
        }
    }
}

class AreaReduceNode final : public Node {
public:
    AreaReduceNode(const Image& input, double sx, double sy) : Node({input}), m_sx(sx), m_sy(sy) {}

    std::string name() const override { return "areaReduce"; }
    Rect extent() const override {
        const Rect e = inputs()[0].extent();
        return e.isInfinite() ? e : Rect{e.x * m_sx, e.y * m_sy, e.width * m_sx, e.height * m_sy};
    }
    NodeParams params() const override { return {{"scale", std::vector<double>{m_sx, m_sy}}}; }
    Rect regionOfInterest(int, const Rect& out) const override {
        const Rect covered = Rect{out.x / m_sx, out.y / m_sy, out.width / m_sx, out.height / m_sy}.integral();
        const Rect e = inputs()[0].extent();
        return e.isInfinite() ? covered : covered.intersected(e.integral());
    }

    void render(const Rect& out, const NodeInputs& in, PixelSpan dst) const override {
        const PixelView& src = in[0];
        const Rect bounds = src.rect;  // the covered pixels that lie inside the input
        const int x0 = int(out.x), x1 = int(out.maxX());
        const auto columns = footprints(x0, x1, m_sx, int(bounds.minX()), int(bounds.maxX()));
        const auto rows = footprints(int(out.y), int(out.maxY()), m_sy, int(bounds.minY()), int(bounds.maxY()));
        // An output row reads about width / (sx sy) input pixels: bands sized by their output alone
        // leave a strong reduction a handful of them for all the cores.
        const int rowCost = int(std::min(out.width / (m_sx * m_sy), double(std::numeric_limits<int>::max())));
        parallelBands(int(out.y), int(out.maxY()), rowCost,
                      [&](int first, int end) { reduceBand(src, columns, rows, x0, x1, int(out.y), first, end, dst); });
    }

private:
    double m_sx, m_sy;
};

}  // namespace

Image areaReduced(const Image& image, double sx, double sy) {
    if (!(sx > 0 && sx <= 1 && sy > 0 && sy <= 1)) fatal("An area reduction needs factors in (0, 1]");
    if (image.isEmpty()) return image;
    return Image(std::make_shared<AreaReduceNode>(image, sx, sy));
}

Image scaledDown(const Image& image, double sx, double sy) {
    if (sx < 0.5 || sy < 0.5) return areaReduced(image, std::min(sx, 1.0), std::min(sy, 1.0));
    return image.transformed(Affine::scale(sx, sy));
}

}  // namespace velmora
