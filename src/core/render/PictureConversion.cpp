#include "render/PictureConversion.h"

#include "image/Parallel.h"
#include "io/Orientation.h"

#include <lcms2.h>

#include <array>
#include <cmath>
#include <memory>
#include <vector>

namespace velmora {

namespace {

struct ProfileCloser {
    void operator()(void* profile) const { cmsCloseProfile(profile); }
};
using Profile = std::unique_ptr<void, ProfileCloser>;
struct TransformDeleter {
    void operator()(void* transform) const { cmsDeleteTransform(transform); }
};
using Transform = std::unique_ptr<void, TransformDeleter>;

double srgbDecode(double v) { return v <= 0.04045 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4); }

template <int Levels> const std::array<float, Levels>& srgbToLinear() {
    static const std::array<float, Levels> table = [] {
        std::array<float, Levels> t{};
        for (int i = 0; i < Levels; ++i) t[std::size_t(i)] = float(srgbDecode(double(i) / (Levels - 1)));
        return t;
    }();
    return table;
}

// The embedded profile when lcms2 reads it as an RGB profile; none otherwise (sRGB is assumed).
Profile embeddedProfile(const StoredPicture& picture) {
    if (picture.iccProfile.empty()) return {};
    Profile profile(cmsOpenProfileFromMem(picture.iccProfile.data(), cmsUInt32Number(picture.iccProfile.size())));
    if (profile && cmsGetColorSpace(profile.get()) != cmsSigRgbData) profile.reset();
    return profile;
}

Profile linearSRGBProfile() {
    const cmsCIExyY d65{0.3127, 0.3290, 1.0};
    const cmsCIExyYTRIPLE primaries{{0.64, 0.33, 1.0}, {0.30, 0.60, 1.0}, {0.15, 0.06, 1.0}};
    const std::unique_ptr<cmsToneCurve, decltype(&cmsFreeToneCurve)> linear(cmsBuildGamma(nullptr, 1.0), &cmsFreeToneCurve);
    cmsToneCurve* curves[3] = {linear.get(), linear.get(), linear.get()};
    return Profile(cmsCreateRGBProfile(&d65, &primaries, curves));
}

cmsUInt32Number storedFormat(const StoredPicture& picture) { return picture.bitsPerSample == 16 ? TYPE_RGB_16 : TYPE_RGB_8; }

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

}  // namespace

PixelBuffer linearPixels(const StoredPicture& picture) {
    const bool swap = swapsSides(picture.orientation);
    const int outWidth = swap ? picture.height : picture.width, outHeight = swap ? picture.width : picture.height;
    PixelBuffer pixels(Rect{0, 0, double(outWidth), double(outHeight)});
    const Placement place = placement(picture.orientation, picture.width, picture.height, outWidth, outHeight);
    float4* const out = pixels.span().data;

    const Profile source = embeddedProfile(picture);
    Transform transform;
    if (source) {
        const Profile target = linearSRGBProfile();
        // No cache: rows are converted from several threads at once.
        transform.reset(cmsCreateTransform(source.get(), storedFormat(picture), target.get(), TYPE_RGB_FLT,
                                           INTENT_RELATIVE_COLORIMETRIC, cmsFLAGS_NOCACHE));
    }
    const bool deep = picture.bitsPerSample == 16;
    parallelRows(0, picture.height, picture.width, [&](int y) {
        float4* dst = out + place.base + std::ptrdiff_t(y) * place.dy;
        if (transform) {
            std::vector<float> row(std::size_t(picture.width) * 3);
            cmsDoTransform(transform.get(), picture.row(y), row.data(), cmsUInt32Number(picture.width));
            for (int x = 0; x < picture.width; ++x, dst += place.dx) *dst = {row[3 * x], row[3 * x + 1], row[3 * x + 2], 1.0f};
        } else if (deep) {
            const auto& linear = srgbToLinear<65536>();
            const std::uint16_t* src = picture.row16(y);
            for (int x = 0; x < picture.width; ++x, src += 3, dst += place.dx) *dst = {linear[src[0]], linear[src[1]], linear[src[2]], 1.0f};
        } else {
            const auto& linear = srgbToLinear<256>();
            const std::uint8_t* src = picture.row(y);
            for (int x = 0; x < picture.width; ++x, src += 3, dst += place.dx) *dst = {linear[src[0]], linear[src[1]], linear[src[2]], 1.0f};
        }
    });
    return pixels;
}

RgbImage srgbPicture(const StoredPicture& picture) {
    RgbImage out(picture.width, picture.height);
    if (const Profile source = embeddedProfile(picture)) {
        const Profile target(cmsCreate_sRGBProfile());
        const Transform transform(cmsCreateTransform(source.get(), storedFormat(picture), target.get(), TYPE_RGB_8,
                                                     INTENT_RELATIVE_COLORIMETRIC, cmsFLAGS_NOCACHE));
        if (transform) {
            for (int y = 0; y < picture.height; ++y) cmsDoTransform(transform.get(), picture.row(y), out.row(y), cmsUInt32Number(picture.width));
            return out;
        }
    }
    if (picture.bitsPerSample == 8) {
        out.pixels = picture.data;
        return out;
    }
    for (int y = 0; y < picture.height; ++y) {
        const std::uint16_t* src = picture.row16(y);
        std::uint8_t* dst = out.row(y);
        for (int i = 0; i < picture.width * 3; ++i) dst[i] = std::uint8_t((unsigned(src[i]) * 255 + 32767) / 65535);
    }
    return out;
}

}  // namespace velmora
