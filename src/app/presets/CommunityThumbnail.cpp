#include "presets/CommunityThumbnail.h"

#include "io/Jpeg.h"
#include "io/Resample.h"

#include <QByteArray>

#include <cmath>

namespace velmora::CommunityThumbnail {
namespace {

constexpr double kQualities[] = {0.78, 0.65, 0.5, 0.35};
constexpr double kCompareQuality = 0.85;

// A quality fraction q as libjpeg's percentage: its standard tables scaled by 1 − q (50 + 50q, the
// range where libjpeg scales linearly), at full colour resolution, so a grade's colour edges
// survive. Read as a plain percentage, 0.35 would quantise so hard that no 400-pixel picture
// reached the size cap, leaving it without effect.
Result<std::vector<std::uint8_t>> encoded(const RgbImage& image, double quality) {
    return jpeg::encode(image, int(std::lround(50 + 50 * quality)), jpeg::ChromaSubsampling::Full);
}

}  // namespace

std::optional<std::string> dataURL(const RgbImage& image) {
    if (image.empty()) return std::nullopt;
    const RgbImage small = fitWithin(image, kThumbnailSide);
    for (const double quality : kQualities) {
        const auto bytes = encoded(small, quality);
        if (!bytes) return std::nullopt;
        if (bytes->size() > kMaxThumbnailBytes) continue;
        const QByteArray data(reinterpret_cast<const char*>(bytes->data()), qsizetype(bytes->size()));
        return "data:image/jpeg;base64," + data.toBase64().toStdString();
    }
    return std::nullopt;
}

std::optional<std::vector<std::uint8_t>> compareJPEG(const RgbImage& image) {
    if (image.empty()) return std::nullopt;
    auto bytes = encoded(fitWithin(image, kCompareSide), kCompareQuality);
    if (!bytes) return std::nullopt;
    return std::move(*bytes);
}

}  // namespace velmora::CommunityThumbnail
