// The colour cube: a 3-D table looked up with trilinear interpolation on sRGB-encoded colours,
// as tone curves and LUT files are authored.

#include "image/Filters.h"
#include "image/Node.h"
#include "image/Parallel.h"
#include "image/TableIndex.h"

#include <cmath>

namespace velmora {

namespace {

// The exact sRGB transfer curve, extended: the table's domain is 0…1, so inputs are clamped.
float encodeSrgb(float linear) {
    const float v = clamp(linear, 0, 1);
    return v <= 0.0031308f ? 12.92f * v : 1.055f * std::pow(v, 1 / 2.4f) - 0.055f;
}

float decodeSrgb(float encoded) {
    const float v = std::max(encoded, 0.0f);
    return v <= 0.04045f ? v / 12.92f : std::pow((v + 0.055f) / 1.055f, 2.4f);
}

// Input 0 is the image, input 1 the table: a dimension × dimension² image at the origin whose
// pixel (r, g + dimension × b) is entry (r, g, b).
class ColorCubeNode final : public Node {
public:
    ColorCubeNode(const Image& input, const Image& cube, int dimension) : Node({input, cube}), m_dimension(dimension) {}

    std::string name() const override { return "CIColorCubeWithColorSpace"; }
    Rect extent() const override { return inputs()[0].extent(); }
    NodeParams params() const override { return {{"inputCubeDimension", double(m_dimension)}}; }
    Rect regionOfInterest(int input, const Rect& out) const override { return input == 1 ? inputs()[1].extent() : out; }

    void render(const Rect& out, const NodeInputs& in, PixelSpan dst) const override {
        const PixelView& src = in[0];
        const PixelView& cube = in[1];
        const int n = m_dimension;
        const float top = float(n - 1);
        const auto entry = [&](int r, int g, int b) { return cube.row(g + n * b)[r]; };
        const int x0 = int(out.x), x1 = int(out.maxX());
        parallelRows(int(out.y), int(out.maxY()), int(out.width), [&](int y) {
            const float4* from = src.row(y);
            float4* to = dst.row(y);
            for (int x = x0; x < x1; ++x) {
                const float4 s = from[x];
                // Looked up on unpremultiplied colour, as the table describes colours, not coverage.
                const float ia = s.a > 0 && s.a < 1 ? 1 / s.a : 1.0f;
                const float p[3] = {encodeSrgb(s.r * ia) * top, encodeSrgb(s.g * ia) * top, encodeSrgb(s.b * ia) * top};
                int i[3];
                float f[3];
                for (int c = 0; c < 3; ++c) {
                    const TablePosition at = tablePosition(p[c], n);
                    i[c] = at.index;
                    f[c] = at.fraction;
                }
                const auto along = [&](int g, int b) { return mix(entry(i[0], g, b), entry(i[0] + 1, g, b), f[0]); };
                const float4 lower = mix(along(i[1], i[2]), along(i[1] + 1, i[2]), f[1]);
                const float4 upper = mix(along(i[1], i[2] + 1), along(i[1] + 1, i[2] + 1), f[1]);
                const float4 e = mix(lower, upper, f[2]);
                const float a = s.a * e.a;
                to[x] = {decodeSrgb(e.r) * a, decodeSrgb(e.g) * a, decodeSrgb(e.b) * a, a};
            }
        });
    }

private:
    int m_dimension;
};

// "inputCubeDimension" (2…64) and "inputCubeData", the table as an image (see ColorCubeNode).
// The lookup space is always sRGB: the one space every caller asks for. A table whose size does
// not match its dimension gives no image, as a filter with unusable input does.
Image colorCube(const Image& in, const FilterParams& p) {
    const int dimension = int(numberParam(p, "inputCubeDimension", 2));
    const Image cube = imageParam(p, "inputCubeData");
    if (in.isEmpty()) return in;
    if (dimension < 2 || dimension > 64 || cube.extent() != Rect{0, 0, double(dimension), double(dimension) * dimension})
        return {};
    return Image(std::make_shared<ColorCubeNode>(in, cube, dimension));
}

}  // namespace

void registerCubeFilters(Filters& f) { f.add("CIColorCubeWithColorSpace", colorCube); }

}  // namespace velmora
