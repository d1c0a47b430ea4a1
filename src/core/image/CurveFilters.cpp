// Per-channel curves: three 1-D tables looked up on sRGB-encoded colours, as tone curves are
// drawn. Exact to the table's resolution, where a colour cube of the same curves would blur them.

#include "image/Filters.h"
#include "image/Node.h"
#include "image/Parallel.h"
#include "util/Srgb.h"

#include <algorithm>

namespace velmora {

namespace {

// Input 0 is the image, input 1 the tables: an n × 1 image at the origin whose pixel i holds the
// red, green and blue outputs for the encoded input i / (n − 1).
class ColorCurvesNode final : public Node {
public:
    ColorCurvesNode(const Image& input, const Image& tables, int size) : Node({input, tables}), m_size(size) {}

    std::string name() const override { return "CIColorCurves"; }
    Rect extent() const override { return inputs()[0].extent(); }
    NodeParams params() const override { return {{"size", double(m_size)}}; }
    Rect regionOfInterest(int input, const Rect& out) const override { return input == 1 ? inputs()[1].extent() : out; }

    void render(const Rect& out, const NodeInputs& in, PixelSpan dst) const override {
        const PixelView& src = in[0];
        const float4* table = in[1].row(0);
        const float top = float(m_size - 1);
        // Inputs beyond the curve's 0…1 take its end points; NaN takes the first entry.
        const auto lookup = [&](float linear, float float4::*channel) {
            const float raw = srgbEncode(linear) * top;
            const float p = raw > 0 ? std::min(raw, top) : 0.0f;
            const int i = std::min(int(p), m_size - 2);
            const float f = p - float(i);
            const float lo = table[i].*channel, hi = table[i + 1].*channel;
            return srgbDecode(lo + (hi - lo) * f);
        };
        const int x0 = int(out.x), x1 = int(out.maxX());
        parallelRows(int(out.y), int(out.maxY()), int(out.width), [&](int y) {
            const float4* from = src.row(y);
            float4* to = dst.row(y);
            for (int x = x0; x < x1; ++x) {
                const float4 s = from[x];
                // Looked up on unpremultiplied colour, as the curves describe colours, not coverage.
                const float ia = s.a > 0 && s.a < 1 ? 1 / s.a : 1.0f;
                to[x] = {lookup(s.r * ia, &float4::r) * s.a, lookup(s.g * ia, &float4::g) * s.a,
                         lookup(s.b * ia, &float4::b) * s.a, s.a};
            }
        });
    }

private:
    int m_size;
};

// "inputCurvesData": the tables as an n × 1 image at the origin, n ≥ 2 (see ColorCurvesNode).
// Anything else gives no image, as a filter with unusable input does.
Image colorCurves(const Image& in, const FilterParams& p) {
    const Image tables = imageParam(p, "inputCurvesData");
    if (in.isEmpty()) return in;
    const Rect e = tables.extent();
    if (e.x != 0 || e.y != 0 || e.height != 1 || !(e.width >= 2) || e.width > 1 << 16) return {};
    return Image(std::make_shared<ColorCurvesNode>(in, tables, int(e.width)));
}

}  // namespace

void registerCurveFilters(Filters& f) { f.add("CIColorCurves", colorCurves); }

}  // namespace velmora
