// The colour cube: a 3-D table looked up with trilinear interpolation on sRGB-encoded colours,
// as tone curves and LUT files are authored.

#include "image/Filters.h"
#include "image/Node.h"
#include "image/Parallel.h"
#include "image/TableIndex.h"
#include "util/ColorCube.h"
#include "util/Srgb.h"

#include <cmath>

namespace velmora {

namespace {

// The encoded input range the lattice spans, per channel: the first entry sits at `min`, the last
// at `max`. Encoded values outside it take the nearest face of the lattice.
struct CubeDomain {
    float min[3] = {0, 0, 0};
    float max[3] = {1, 1, 1};
};

// Input 0 is the image, input 1 the table: a dimension × dimension² image at the origin whose
// pixel (r, g + dimension × b) is entry (r, g, b).
class ColorCubeNode final : public Node {
public:
    ColorCubeNode(const Image& input, const Image& cube, int dimension, CubeDomain domain)
        : Node({input, cube}), m_dimension(dimension), m_domain(domain) {}

    std::string name() const override { return "CIColorCubeWithColorSpace"; }
    Rect extent() const override { return inputs()[0].extent(); }
    NodeParams params() const override {
        const auto& d = m_domain;
        return {{"inputCubeDimension", double(m_dimension)},
                {"inputDomainMin", std::vector<double>{d.min[0], d.min[1], d.min[2]}},
                {"inputDomainMax", std::vector<double>{d.max[0], d.max[1], d.max[2]}}};
    }
    Rect regionOfInterest(int input, const Rect& out) const override { return input == 1 ? inputs()[1].extent() : out; }

    void render(const Rect& out, const NodeInputs& in, PixelSpan dst) const override {
        const PixelView& src = in[0];
        const PixelView& cube = in[1];
        const int n = m_dimension;
        const float top = float(n - 1);
        float scale[3], offset[3];
        for (int c = 0; c < 3; ++c) {
            scale[c] = top / (m_domain.max[c] - m_domain.min[c]);
            offset[c] = -m_domain.min[c] * scale[c];
        }
        const auto entry = [&](int r, int g, int b) { return cube.row(g + n * b)[r]; };
        const int x0 = int(out.x), x1 = int(out.maxX());
        parallelRows(int(out.y), int(out.maxY()), int(out.width), [&](int y) {
            const float4* from = src.row(y);
            float4* to = dst.row(y);
            for (int x = x0; x < x1; ++x) {
                const float4 s = from[x];
                // Looked up on unpremultiplied colour, as the table describes colours, not coverage.
                const float ia = s.a > 0 && s.a < 1 ? 1 / s.a : 1.0f;
                // Extended encoding: values beyond 0…1 reach the lattice when the domain covers them.
                const float encoded[3] = {srgbEncode(s.r * ia), srgbEncode(s.g * ia), srgbEncode(s.b * ia)};
                int i[3];
                float f[3];
                for (int c = 0; c < 3; ++c) {
                    const float raw = encoded[c] * scale[c] + offset[c];
                    const float p = raw > 0 ? std::min(raw, top) : 0.0f;  // also sends NaN to the first entry
                    i[c] = std::min(int(p), n - 2);
                    f[c] = p - float(i[c]);
                }
                const auto along = [&](int g, int b) { return mix(entry(i[0], g, b), entry(i[0] + 1, g, b), f[0]); };
                const float4 lower = mix(along(i[1], i[2]), along(i[1] + 1, i[2]), f[1]);
                const float4 upper = mix(along(i[1], i[2] + 1), along(i[1] + 1, i[2] + 1), f[1]);
                const float4 e = mix(lower, upper, f[2]);
                const float a = s.a * e.a;
                to[x] = {srgbDecode(e.r) * a, srgbDecode(e.g) * a, srgbDecode(e.b) * a, a};
            }
        });
    }

private:
    int m_dimension;
    CubeDomain m_domain;
};

// "inputCubeDimension" (2…129), "inputCubeData", the table as an image (see ColorCubeNode), and
// "inputDomainMin" / "inputDomainMax", the encoded input range the table spans (0…1 by default).
// The lookup space is always sRGB: the one space every caller asks for. A table whose size does
// not match its dimension, or an empty or reversed domain, gives no image, as a filter with
// unusable input does.
Image colorCube(const Image& in, const FilterParams& p) {
    const int dimension = int(numberParam(p, "inputCubeDimension", 2));
    const Image cube = imageParam(p, "inputCubeData");
    const float4 low = vectorParam(p, "inputDomainMin", {0, 0, 0, 0});
    const float4 high = vectorParam(p, "inputDomainMax", {1, 1, 1, 0});
    if (in.isEmpty()) return in;
    if (dimension < kMinCubeDimension || dimension > kMaxCubeDimension ||
        cube.extent() != Rect{0, 0, double(dimension), double(dimension) * dimension})
        return {};
    const CubeDomain domain{{low.r, low.g, low.b}, {high.r, high.g, high.b}};
    for (int c = 0; c < 3; ++c)
        if (!(domain.max[c] - domain.min[c] > 1e-6f) || !std::isfinite(domain.max[c] - domain.min[c])) return {};
    return Image(std::make_shared<ColorCubeNode>(in, cube, dimension, domain));
}

}  // namespace

void registerCubeFilters(Filters& f) { f.add("CIColorCubeWithColorSpace", colorCube); }

}  // namespace velmora
