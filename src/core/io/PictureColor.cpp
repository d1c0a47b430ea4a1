#include "io/PictureColor.h"

#include "util/Srgb.h"

#include <lcms2.h>

namespace velmora {

void IccProfileCloser::operator()(void* profile) const { cmsCloseProfile(profile); }

void IccTransformDeleter::operator()(void* transform) const { cmsDeleteTransform(transform); }

IccProfile embeddedProfile(const StoredPicture& picture) {
    if (picture.iccProfile.empty()) return {};
    IccProfile profile(cmsOpenProfileFromMem(picture.iccProfile.data(), cmsUInt32Number(picture.iccProfile.size())));
    if (profile && cmsGetColorSpace(profile.get()) != cmsSigRgbData) profile.reset();
    return profile;
}

std::uint32_t storedFormat(const StoredPicture& picture) {
    return picture.bitsPerSample == 16 ? TYPE_RGB_16 : TYPE_RGB_8;
}

namespace {

RgbImage colourAsSrgb(const StoredPicture& picture) {
    RgbImage out(picture.width, picture.height);
    if (const IccProfile source = embeddedProfile(picture)) {
        const IccProfile target(cmsCreate_sRGBProfile());
        const IccTransform transform(cmsCreateTransform(source.get(), storedFormat(picture), target.get(), TYPE_RGB_8,
                                                        INTENT_RELATIVE_COLORIMETRIC, cmsFLAGS_NOCACHE));
        if (transform) {
            for (int y = 0; y < picture.height; ++y)
                cmsDoTransform(transform.get(), picture.row(y), out.row(y), cmsUInt32Number(picture.width));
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

// Coverage flattened on white in linear light, as exports without alpha show it.
void flattenOnWhite(const StoredPicture& picture, RgbImage& out) {
    const auto& linear = srgbToLinearTable();
    const std::size_t pixels = std::size_t(picture.width) * std::size_t(picture.height);
    for (std::size_t i = 0; i < pixels; ++i) {
        const float a = picture.bitsPerSample == 16
                            ? float(reinterpret_cast<const std::uint16_t*>(picture.alpha.data())[i]) / 65535
                            : float(picture.alpha[i]) / 255;
        std::uint8_t* p = out.pixels.data() + i * 3;
        for (int c = 0; c < 3; ++c) p[c] = linearToSrgb8(linear[p[c]] * a + (1 - a));
    }
}

}  // namespace

RgbImage srgbPicture(const StoredPicture& picture) {
    RgbImage out = colourAsSrgb(picture);
    if (!picture.alpha.empty() && picture.alpha.size() == std::size_t(picture.width) * std::size_t(picture.height) *
                                                              std::size_t(picture.bitsPerSample / 8))
        flattenOnWhite(picture, out);
    return out;
}

}  // namespace velmora
