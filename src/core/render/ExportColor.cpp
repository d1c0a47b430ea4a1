#include "render/ExportColor.h"

#include "util/Error.h"

#include <lcms2.h>

#include <algorithm>
#include <limits>

namespace velmora {

namespace {

struct ProfileDeleter {
    void operator()(void* profile) const { cmsCloseProfile(profile); }
};
using Profile = std::unique_ptr<void, ProfileDeleter>;

struct CurveDeleter {
    void operator()(cmsToneCurve* curve) const { cmsFreeToneCurve(curve); }
};
using Curve = std::unique_ptr<cmsToneCurve, CurveDeleter>;

constexpr cmsCIExyY kD65{0.3127, 0.3290, 1.0};
constexpr double kAdobeGamma = 563.0 / 256.0;  // Adobe RGB (1998): 2 51/256

// IEC 61966-2-1: the sRGB curve as ICC parametric type 4.
Curve srgbCurve() {
    const double params[] = {2.4, 1.0 / 1.055, 0.055 / 1.055, 1.0 / 12.92, 0.04045};
    return Curve(cmsBuildParametricToneCurve(nullptr, 4, params));
}

Profile rgbProfile(const cmsCIExyYTRIPLE& primaries, cmsToneCurve* curve, const char* description) {
    cmsToneCurve* curves[3] = {curve, curve, curve};
    Profile profile(cmsCreateRGBProfile(&kD65, &primaries, curves));
    if (!profile) fatal("Cannot build the colour profile " + std::string(description));
    cmsMLU* text = cmsMLUalloc(nullptr, 1);
    cmsMLUsetASCII(text, "en", "US", description);
    cmsWriteTag(profile.get(), cmsSigProfileDescriptionTag, text);
    cmsMLUfree(text);
    return profile;
}

constexpr cmsCIExyYTRIPLE kSrgbPrimaries{{0.64, 0.33, 1}, {0.30, 0.60, 1}, {0.15, 0.06, 1}};
constexpr cmsCIExyYTRIPLE kDisplayP3Primaries{{0.680, 0.320, 1}, {0.265, 0.690, 1}, {0.150, 0.060, 1}};
constexpr cmsCIExyYTRIPLE kAdobeRgbPrimaries{{0.64, 0.33, 1}, {0.21, 0.71, 1}, {0.15, 0.06, 1}};

Profile exportProfile(ExportSettings::ColorSpace space) {
    switch (space) {
    case ExportSettings::ColorSpace::SRGB: return rgbProfile(kSrgbPrimaries, srgbCurve().get(), "sRGB");
    case ExportSettings::ColorSpace::DisplayP3: return rgbProfile(kDisplayP3Primaries, srgbCurve().get(), "Display P3");
    case ExportSettings::ColorSpace::AdobeRGB: {
        const Curve gamma(cmsBuildGamma(nullptr, kAdobeGamma));
        return rgbProfile(kAdobeRgbPrimaries, gamma.get(), "Adobe RGB (1998)");
    }
    }
    fatal("Unknown export colour space");
}

Profile linearSrgbProfile() {
    const Curve linear(cmsBuildGamma(nullptr, 1.0));
    return rgbProfile(kSrgbPrimaries, linear.get(), "Linear sRGB");
}

}  // namespace

std::vector<std::uint8_t> exportIccProfile(ExportSettings::ColorSpace space) {
    const Profile profile = exportProfile(space);
    cmsUInt32Number size = 0;
    if (!cmsSaveProfileToMem(profile.get(), nullptr, &size)) fatal("Cannot serialise a colour profile");
    std::vector<std::uint8_t> bytes(size);
    if (!cmsSaveProfileToMem(profile.get(), bytes.data(), &size)) fatal("Cannot serialise a colour profile");
    return bytes;
}

struct ExportColorConverter::Transform {
    cmsHTRANSFORM handle = nullptr;
    ~Transform() {
        if (handle) cmsDeleteTransform(handle);
    }
};

ExportColorConverter::ExportColorConverter(ExportSettings::ColorSpace space, Depth depth, bool withAlpha)
    : m_depth(depth),
      m_withAlpha(withAlpha),
      m_icc(exportIccProfile(space)),
      m_gamma(space == ExportSettings::ColorSpace::AdobeRGB ? kAdobeGamma : 2.2),
      m_transform(std::make_unique<Transform>()) {
    const Profile input = linearSrgbProfile();
    const Profile output = exportProfile(space);
    // Float to float keeps colours outside sRGB that a wider space can hold; clipping and
    // quantising come after. Alpha passes through untouched as the fourth sample. No cache: the
    // one-pixel cache is shared state, and row bands run on several threads.
    m_transform->handle = cmsCreateTransform(input.get(), TYPE_RGBA_FLT, output.get(), TYPE_RGBA_FLT,
                                             INTENT_RELATIVE_COLORIMETRIC, cmsFLAGS_NOCACHE | cmsFLAGS_COPY_ALPHA);
    if (!m_transform->handle) fatal("Cannot build the export colour transform");
}

ExportColorConverter::~ExportColorConverter() = default;

namespace {

template <class Sample>
void quantise(const float4* pixels, int width, bool withAlpha, Sample* out) {
    constexpr float kMax = float(std::numeric_limits<Sample>::max());
    const auto q = [](float v) { return Sample(std::clamp(v, 0.0f, 1.0f) * kMax + 0.5f); };
    for (int x = 0; x < width; ++x) {
        const float4 p = pixels[x];
        *out++ = q(p.r);
        *out++ = q(p.g);
        *out++ = q(p.b);
        if (withAlpha) *out++ = q(p.a);
    }
}

}  // namespace

void ExportColorConverter::convertRow(const float4* row, int width, void* out, float4* scratch) const {
    for (int x = 0; x < width; ++x) {
        const float4 p = row[x];
        const float a = std::clamp(p.a, 0.0f, 1.0f);
        const float k = a > 0 ? 1.0f / a : 0.0f;
        scratch[x] = {p.r * k, p.g * k, p.b * k, a};
    }
    cmsDoTransform(m_transform->handle, scratch, scratch, cmsUInt32Number(width));
    if (m_depth == Depth::Bits16) quantise(scratch, width, m_withAlpha, static_cast<std::uint16_t*>(out));
    else quantise(scratch, width, m_withAlpha, static_cast<std::uint8_t*>(out));
}

}  // namespace velmora
