// Noise reduction: small luminance steps are noise and are smoothed away; larger ones are edges
// and are sharpened.

#include "image/Filters.h"
#include "image/Node.h"
#include "image/Parallel.h"

#include <cmath>

namespace velmora {

namespace {

inline float luma(float4 p) { return 0.2126f * p.r + 0.7152f * p.g + 0.0722f * p.b; }

// A 3 × 3 neighbourhood: the mean of the neighbours within `level` of the centre's luminance
// where the centre sits in flat noise, the centre pushed away from the local mean by `sharpness`
// where its step to that mean is larger than the noise level.
class NoiseReductionNode final : public Node {
public:
    NoiseReductionNode(const Image& input, float level, float sharpness)
        : Node({input}), m_level(level), m_sharpness(sharpness) {}

    std::string name() const override { return "CINoiseReduction"; }
    Rect extent() const override { return inputs()[0].extent(); }
    NodeParams params() const override {
        return {{"inputNoiseLevel", double(m_level)}, {"inputSharpness", double(m_sharpness)}};
    }
    Rect regionOfInterest(int, const Rect& out) const override { return out.outset(1); }

    void render(const Rect& out, const NodeInputs& in, PixelSpan dst) const override {
        const PixelView& src = in[0];
        const int x0 = int(out.x), x1 = int(out.maxX());
        parallelRows(int(out.y), int(out.maxY()), int(out.width), [&](int y) {
            float4* row = dst.row(y);
            for (int x = x0; x < x1; ++x) {
                const float4 c = src.at(x, y);
                const float lc = luma(c);
                float4 all{0, 0, 0, 0}, close{0, 0, 0, 0};
                float closeCount = 0;
                for (int dy = -1; dy <= 1; ++dy)
                    for (int dx = -1; dx <= 1; ++dx) {
                        const float4 n = src.at(x + dx, y + dy);
                        all = all + n;
                        if (std::fabs(luma(n) - lc) <= m_level) close = close + n, closeCount += 1;
                    }
                const float4 mean = all * (1.0f / 9);
                const float4 detail = c - mean;
                const float4 result = std::fabs(luma(detail)) > m_level ? c + detail * m_sharpness : close / closeCount;
                row[x] = {result.r, result.g, result.b, c.a};
            }
        });
    }

private:
    float m_level, m_sharpness;
};

Image noiseReduction(const Image& in, const FilterParams& p) {
    const float level = numberParam(p, "inputNoiseLevel", 0.02f);
    const float sharpness = numberParam(p, "inputSharpness", 0.4f);
    if (in.isEmpty()) return in;
    return Image(std::make_shared<NoiseReductionNode>(in, level, sharpness));
}

}  // namespace

void registerNoiseFilters(Filters& f) { f.add("CINoiseReduction", noiseReduction); }

}  // namespace velmora
