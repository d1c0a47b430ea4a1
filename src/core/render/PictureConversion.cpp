#include "render/PictureConversion.h"

#include "image/KernelAdapter.h"
#include "image/Parallel.h"
#include "image/SourceNodes.h"
#include "io/Orientation.h"
#include "io/PictureColor.h"
#include "util/Srgb.h"

#include <lcms2.h>
#include <opencv2/core.hpp>

#include <array>
#include <cmath>
#include <memory>
#include <optional>
#include <vector>

namespace velmora {

namespace {

using Transform = IccTransform;

template <int Levels>
const std::array<float, Levels>& srgbToLinear() {
    static const std::array<float, Levels> table = [] {
        std::array<float, Levels> t{};
        for (int i = 0; i < Levels; ++i) t[std::size_t(i)] = srgbDecode(float(i) / (Levels - 1));
        return t;
    }();
    return table;
}

IccProfile linearSRGBProfile() {
    const cmsCIExyY d65{0.3127, 0.3290, 1.0};
    const cmsCIExyYTRIPLE primaries{{0.64, 0.33, 1.0}, {0.30, 0.60, 1.0}, {0.15, 0.06, 1.0}};
    const std::unique_ptr<cmsToneCurve, decltype(&cmsFreeToneCurve)> linear(cmsBuildGamma(nullptr, 1.0),
                                                                            &cmsFreeToneCurve);
    cmsToneCurve* curves[3] = {linear.get(), linear.get(), linear.get()};
    return IccProfile(cmsCreateRGBProfile(&d65, &primaries, curves));
}

// A matrix-shaper profile (sRGB, Adobe RGB, Display P3, ...) to linear sRGB as lcms2 computes it,
// per-channel curves then one matrix, but as tables: a general transform costs some 250 ns a
// pixel, this a few.
struct ShaperConversion {
    std::array<std::vector<float>, 3> curves;  // one entry per stored level
    std::array<float, 9> matrix{};             // row-major, applied after the curves
};

std::optional<ShaperConversion> shaperConversion(void* source, void* target, int levels) {
    if (!cmsIsMatrixShaper(source)) return std::nullopt;
    const Transform exact(cmsCreateTransform(source, TYPE_RGB_FLT, target, TYPE_RGB_FLT, INTENT_RELATIVE_COLORIMETRIC,
                                             cmsFLAGS_NOCACHE | cmsFLAGS_NOOPTIMIZE));
    if (!exact) return std::nullopt;
    ShaperConversion conversion;
    const cmsTagSignature tags[3] = {cmsSigRedTRCTag, cmsSigGreenTRCTag, cmsSigBlueTRCTag};
    for (int c = 0; c < 3; ++c) {
        const auto* curve = static_cast<const cmsToneCurve*>(cmsReadTag(source, tags[c]));
        if (!curve) return std::nullopt;
        auto& table = conversion.curves[std::size_t(c)];
        table.resize(std::size_t(levels));
        for (int i = 0; i < levels; ++i)
            table[std::size_t(i)] = cmsEvalToneCurveFloat(curve, float(i) / float(levels - 1));
        // The matrix's column c is where the pure primary goes (its curve takes 1 to 1).
        float primary[3] = {0, 0, 0}, out[3];
        primary[c] = 1;
        cmsDoTransform(exact.get(), primary, out, 1);
        const float top = table.back();
        if (!(top > 0)) return std::nullopt;
        for (int r = 0; r < 3; ++r) conversion.matrix[std::size_t(r * 3 + c)] = out[r] / top;
    }
    // Trust the tables only where they agree with lcms2 itself.
    for (const std::array<int, 3> probe : {std::array{0, levels / 2, levels - 1},
                                           {levels / 5, levels / 3, levels / 7},
                                           {levels - 1, levels / 9, levels / 2}}) {
        float in[3], want[3];
        for (int c = 0; c < 3; ++c) in[c] = float(probe[std::size_t(c)]) / float(levels - 1);
        cmsDoTransform(exact.get(), in, want, 1);
        for (int r = 0; r < 3; ++r) {
            float got = 0;
            for (int c = 0; c < 3; ++c)
                got += conversion.matrix[std::size_t(r * 3 + c)] *
                       conversion.curves[std::size_t(c)][std::size_t(probe[std::size_t(c)])];
            if (!(std::abs(got - want[r]) <= 1e-4f)) return std::nullopt;
        }
    }
    return conversion;
}

template <class Sample>
void convertRow(const ShaperConversion& k, const Sample* src, int width, float4* dst, std::ptrdiff_t step) {
    const float* m = k.matrix.data();
    const float *cr = k.curves[0].data(), *cg = k.curves[1].data(), *cb = k.curves[2].data();
    for (int x = 0; x < width; ++x, src += 3, dst += step) {
        const float r = cr[src[0]], g = cg[src[1]], b = cb[src[2]];
        *dst = {m[0] * r + m[1] * g + m[2] * b, m[3] * r + m[4] * g + m[5] * b, m[6] * r + m[7] * g + m[8] * b, 1.0f};
    }
}

// Where stored pixel (x, y) (top-down) lands in the upright buffer, as memory offsets:
// base + x·dx + y·dy, the buffer's rows running bottom-up.
struct Placement {
    std::ptrdiff_t base = 0, dx = 1, dy = 0;
};

Placement placement(int orientation, int width, int height, int outWidth, int outHeight) {
    // The upright column u and top-down row v of stored pixel (x, y): u = ux·x + uy·y + u0, v likewise.
    int ux = 1, uy = 0, u0 = 0, vx = 0, vy = 1, v0 = 0;
    switch (orientation) {
    case 2: ux = -1, u0 = width - 1; break;
    case 3: ux = -1, u0 = width - 1, vy = -1, v0 = height - 1; break;
    case 4: vy = -1, v0 = height - 1; break;
    case 5: ux = 0, uy = 1, vx = 1, vy = 0; break;
    case 6: ux = 0, uy = -1, u0 = height - 1, vx = 1, vy = 0; break;
    case 7: ux = 0, uy = -1, u0 = height - 1, vx = -1, vy = 0, v0 = width - 1; break;
    case 8: ux = 0, uy = 1, vx = -1, vy = 0, v0 = width - 1; break;
    default: break;
    }
    const std::ptrdiff_t stride = outWidth;
    return {std::ptrdiff_t(outHeight - 1 - v0) * stride + u0, ux - vx * stride, uy - vy * stride};
}

// Working pixels carry premultiplied alpha: each converted colour of row y times its coverage.
void premultiplyRow(const StoredPicture& picture, int y, float4* dst, std::ptrdiff_t step) {
    const std::size_t first = std::size_t(y) * std::size_t(picture.width);
    const auto apply = [&](const auto* coverage, float top) {
        for (int x = 0; x < picture.width; ++x, dst += step) {
            const float a = float(coverage[first + std::size_t(x)]) / top;
            *dst = {dst->r * a, dst->g * a, dst->b * a, a};
        }
    };
    if (picture.bitsPerSample == 16) apply(reinterpret_cast<const std::uint16_t*>(picture.alpha.data()), 65535);
    else apply(picture.alpha.data(), 255);
}

}  // namespace

PixelBuffer linearPixels(const StoredPicture& picture) {
    const bool swap = swapsSides(picture.orientation);
    const int outWidth = swap ? picture.height : picture.width, outHeight = swap ? picture.width : picture.height;
    PixelBuffer pixels(Rect{0, 0, double(outWidth), double(outHeight)});
    const Placement place = placement(picture.orientation, picture.width, picture.height, outWidth, outHeight);
    float4* const out = pixels.span().data;

    const bool deep = picture.bitsPerSample == 16;
    const IccProfile source = embeddedProfile(picture);
    std::optional<ShaperConversion> shaper;
    Transform transform;
    if (source) {
        const IccProfile target = linearSRGBProfile();
        shaper = shaperConversion(source.get(), target.get(), deep ? 65536 : 256);
        // No cache: rows are converted from several threads at once.
        if (!shaper)
            transform.reset(cmsCreateTransform(source.get(), storedFormat(picture), target.get(), TYPE_RGB_FLT,
                                               INTENT_RELATIVE_COLORIMETRIC, cmsFLAGS_NOCACHE));
    }
    const bool coverage = !picture.alpha.empty() && picture.alpha.size() == std::size_t(picture.width) *
                                                                                std::size_t(picture.height) *
                                                                                std::size_t(picture.bitsPerSample / 8);
    parallelRows(0, picture.height, picture.width, [&](int y) {
        float4* dst = out + place.base + std::ptrdiff_t(y) * place.dy;
        if (shaper) {
            if (deep) convertRow(*shaper, picture.row16(y), picture.width, dst, place.dx);
            else convertRow(*shaper, picture.row(y), picture.width, dst, place.dx);
        } else if (transform) {
            std::vector<float> row(std::size_t(picture.width) * 3);
            cmsDoTransform(transform.get(), picture.row(y), row.data(), cmsUInt32Number(picture.width));
            for (int x = 0; x < picture.width; ++x, dst += place.dx)
                *dst = {row[3 * x], row[3 * x + 1], row[3 * x + 2], 1.0f};
        } else if (deep) {
            const auto& linear = srgbToLinear<65536>();
            const std::uint16_t* src = picture.row16(y);
            for (int x = 0; x < picture.width; ++x, src += 3, dst += place.dx)
                *dst = {linear[src[0]], linear[src[1]], linear[src[2]], 1.0f};
        } else {
            const auto& linear = srgbToLinear<256>();
            const std::uint8_t* src = picture.row(y);
            for (int x = 0; x < picture.width; ++x, src += 3, dst += place.dx)
                *dst = {linear[src[0]], linear[src[1]], linear[src[2]], 1.0f};
        }
        if (coverage) premultiplyRow(picture, y, out + place.base + std::ptrdiff_t(y) * place.dy, place.dx);
    });
    return pixels;
}

namespace {

using LinearTable = std::array<float, 256>;

// The linear values of the 8-bit codes rounded to half floats and back, as materialize keeps them
// (the same OpenCV conversion as its half-float output).
const LinearTable& halfRoundedLinearTable() {
    static const LinearTable table = [] {
        LinearTable rounded = srgbToLinearTable();
        std::array<std::uint16_t, 256> halves;
        cv::Mat floats(1, int(rounded.size()), CV_32F, rounded.data());
        cv::Mat half(1, int(halves.size()), CV_16F, halves.data());
        floats.convertTo(half, CV_16F);
        half.convertTo(floats, CV_32F);
        return rounded;
    }();
    return table;
}

// 8-bit sRGB samples, three a pixel, rows top-down, converted to linear floats through `table` as
// they are read: with srgbToLinearTable, the values linearPixels gives them, to the bit.
class SrgbBytesNode final : public RowSourceNode {
public:
    SrgbBytesNode(StoredPicture picture, const LinearTable& table, std::string name)
        : m_picture(std::move(picture)), m_table(table), m_name(std::move(name)) {}
    std::string name() const override { return m_name; }
    Rect extent() const override { return {0, 0, double(m_picture.width), double(m_picture.height)}; }

    void readRow(int x, int y, int count, float4* out) const override {
        const LinearTable& linear = m_table;
        const std::uint8_t* src = samples(x, y);
        for (int i = 0; i < count; ++i, src += 3) out[i] = {linear[src[0]], linear[src[1]], linear[src[2]], 1.0f};
    }

    void readPlanes(int x, int y, int count, float* planes) const override {
        requireSpanPixels(count);
        const LinearTable& linear = m_table;
        const std::uint8_t* src = samples(x, y);
        for (int i = 0; i < count; ++i, src += 3) {
            planes[i] = linear[src[0]];
            planes[kSpanPixels + i] = linear[src[1]];
            planes[2 * kSpanPixels + i] = linear[src[2]];
            planes[3 * kSpanPixels + i] = 1.0f;
        }
    }

private:
    // Image rows run up from the bottom, stored rows down from the top.
    const std::uint8_t* samples(int x, int y) const {
        return m_picture.row(m_picture.height - 1 - y) + std::size_t(x) * 3;
    }

    StoredPicture m_picture;
    const LinearTable& m_table;
    std::string m_name;
};

}  // namespace

bool keepsBytes(const StoredPicture& picture) {
    const bool upright = picture.orientation < 2 || picture.orientation > 8;
    return picture.bitsPerSample == 8 && picture.iccProfile.empty() && picture.alpha.empty() && upright &&
           !picture.empty();
}

Image linearImage(StoredPicture picture) {
    if (keepsBytes(picture))
        return Image(std::make_shared<SrgbBytesNode>(std::move(picture), srgbToLinearTable(), "srgbBytes"));
    return Image::fromPixels(linearPixels(picture));
}

Image halfRoundedBytesImage(StoredPicture picture) {
    return Image(std::make_shared<SrgbBytesNode>(std::move(picture), halfRoundedLinearTable(), "srgbBytesAsHalves"));
}

}  // namespace velmora
