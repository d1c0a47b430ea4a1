#include "render/ExportColor.h"

#include "image/TableIndex.h"
#include "render/OutputEncoding.h"
#include "util/Error.h"
#include "util/Srgb.h"

#include <lcms2.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>

namespace velmora {

namespace {

struct ProfileDeleter {
    void operator()(void* profile) const { cmsCloseProfile(profile); }
};
using OwnedProfile = std::unique_ptr<void, ProfileDeleter>;

struct CurveDeleter {
    void operator()(cmsToneCurve* curve) const { cmsFreeToneCurve(curve); }
};
using Curve = std::unique_ptr<cmsToneCurve, CurveDeleter>;

constexpr cmsCIExyY kD65{0.3127, 0.3290, 1.0};
constexpr double kAdobeGamma = 563.0 / 256.0;  // Adobe RGB (1998): 2 51/256

// IEC 61966-2-1: the sRGB curve as ICC parametric type 4.
Curve srgbCurve() { return Curve(cmsBuildParametricToneCurve(nullptr, 4, kSrgbParametricCurve.data())); }

OwnedProfile rgbProfile(const cmsCIExyYTRIPLE& primaries, cmsToneCurve* curve, const char* description) {
    cmsToneCurve* curves[3] = {curve, curve, curve};
    OwnedProfile profile(cmsCreateRGBProfile(&kD65, &primaries, curves));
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

const cmsCIExyYTRIPLE& primaries(ExportSettings::ColorSpace space) {
    switch (space) {
    case ExportSettings::ColorSpace::SRGB: return kSrgbPrimaries;
    case ExportSettings::ColorSpace::DisplayP3: return kDisplayP3Primaries;
    case ExportSettings::ColorSpace::AdobeRGB: return kAdobeRgbPrimaries;
    }
    fatal("Unknown export colour space");
}

// The space's transfer curve, from encoded values to linear light.
Curve transferCurve(ExportSettings::ColorSpace space) {
    return space == ExportSettings::ColorSpace::AdobeRGB ? Curve(cmsBuildGamma(nullptr, kAdobeGamma)) : srgbCurve();
}

const char* description(ExportSettings::ColorSpace space) {
    switch (space) {
    case ExportSettings::ColorSpace::SRGB: return "sRGB";
    case ExportSettings::ColorSpace::DisplayP3: return "Display P3";
    case ExportSettings::ColorSpace::AdobeRGB: return "Adobe RGB (1998)";
    }
    fatal("Unknown export colour space");
}

OwnedProfile exportProfile(ExportSettings::ColorSpace space) {
    return rgbProfile(primaries(space), transferCurve(space).get(), description(space));
}

OutputPrimaries outputPrimaries(ExportSettings::ColorSpace space) {
    switch (space) {
    case ExportSettings::ColorSpace::SRGB: return OutputPrimaries::SRGB;
    case ExportSettings::ColorSpace::DisplayP3: return OutputPrimaries::DisplayP3;
    case ExportSettings::ColorSpace::AdobeRGB: return OutputPrimaries::AdobeRGB;
    }
    fatal("Unknown export colour space");
}

}  // namespace

namespace {

// The profile's creation date (the ICC header's dateTimeNumber, bytes 24–35): lcms stamps the
// time it made the profile, so without a fixed date the same photo exported a second later would
// not give the same file.
constexpr std::array<std::uint8_t, 12> kProfileDate{0x07, 0xe8, 0, 1, 0, 1, 0, 0, 0, 0, 0, 0};  // 2024-01-01

std::vector<std::uint8_t> serialised(ExportSettings::ColorSpace space) {
    const OwnedProfile profile = exportProfile(space);
    cmsUInt32Number size = 0;
    if (!cmsSaveProfileToMem(profile.get(), nullptr, &size)) fatal("Cannot serialise a colour profile");
    std::vector<std::uint8_t> bytes(size);
    if (!cmsSaveProfileToMem(profile.get(), bytes.data(), &size)) fatal("Cannot serialise a colour profile");
    if (bytes.size() < 128) fatal("Cannot serialise a colour profile");
    std::copy(kProfileDate.begin(), kProfileDate.end(), bytes.begin() + 24);
    return bytes;
}

}  // namespace

std::vector<std::uint8_t> exportIccProfile(ExportSettings::ColorSpace space) {
    // Made once per space: every export of a batch embeds the same bytes.
    static const std::array<std::vector<std::uint8_t>, 3> profiles{serialised(ExportSettings::ColorSpace::SRGB),
                                                                   serialised(ExportSettings::ColorSpace::DisplayP3),
                                                                   serialised(ExportSettings::ColorSpace::AdobeRGB)};
    switch (space) {
    case ExportSettings::ColorSpace::SRGB: return profiles[0];
    case ExportSettings::ColorSpace::DisplayP3: return profiles[1];
    case ExportSettings::ColorSpace::AdobeRGB: return profiles[2];
    }
    fatal("Unknown export colour space");
}

ExportColorConverter::ExportColorConverter(ExportSettings::ColorSpace space, Depth depth, bool withAlpha)
    : m_depth(depth),
      m_withAlpha(withAlpha),
      m_icc(exportIccProfile(space)),
      m_gamma(space == ExportSettings::ColorSpace::AdobeRGB ? kAdobeGamma : 2.2),
      m_matrix(primariesMatrix(outputPrimaries(space))),
      m_transfer(transferOf(outputPrimaries(space))) {}

ExportColorConverter::~ExportColorConverter() = default;

namespace {

// The same codes as every other output of the space (OutputEncoding), so an export matches the
// screen's bitmap to the code value.
template <class Sample, class Code>
void encodeRow(const float4* row, int width, bool withAlpha, const std::array<float, 9>& m, const Code& code,
               Sample* out) {
    constexpr float kMax = float(std::numeric_limits<Sample>::max());
    for (int x = 0; x < width; ++x) {
        const float4 p = row[x];
        const float a = unitClamped(p.a);
        const float k = a > 0 ? 1.0f / a : 0.0f;
        const float r = p.r * k, g = p.g * k, b = p.b * k;
        *out++ = code(m[0] * r + m[1] * g + m[2] * b);
        *out++ = code(m[3] * r + m[4] * g + m[5] * b);
        *out++ = code(m[6] * r + m[7] * g + m[8] * b);
        if (withAlpha) *out++ = Sample(a * kMax + 0.5f);
    }
}

}  // namespace

void ExportColorConverter::convertRow(const float4* row, int width, void* out) const {
    const OutputTransfer transfer = m_transfer;
    if (m_depth == Depth::Bits16) {
        encodeRow(
            row, width, m_withAlpha, m_matrix, [transfer](float v) { return wordCode(v, transfer); },
            static_cast<std::uint16_t*>(out));
    } else {
        const std::uint8_t* codes = byteCodes(transfer);
        encodeRow(
            row, width, m_withAlpha, m_matrix, [codes](float v) { return byteCode(codes, v); },
            static_cast<std::uint8_t*>(out));
    }
}

}  // namespace velmora
