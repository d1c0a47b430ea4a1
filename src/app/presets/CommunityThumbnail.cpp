#include "presets/CommunityThumbnail.h"

#include "io/Jpeg.h"
#include "io/Resample.h"

#include <QByteArray>

namespace velmora::CommunityThumbnail {
namespace {

constexpr int kQualities[] = {78, 65, 50, 35};
constexpr int kCompareQuality = 85;

}  // namespace

std::optional<std::string> dataURL(const RgbImage& image) {
    if (image.empty()) return std::nullopt;
    const RgbImage small = fitWithin(image, kThumbnailSide);
    for (const int quality : kQualities) {
        const auto bytes = jpeg::encode(small, quality);
        if (!bytes) return std::nullopt;
        if (bytes->size() > kMaxThumbnailBytes) continue;
        const QByteArray data(reinterpret_cast<const char*>(bytes->data()), qsizetype(bytes->size()));
        return "data:image/jpeg;base64," + data.toBase64().toStdString();
    }
    return std::nullopt;
}

std::optional<std::vector<std::uint8_t>> compareJPEG(const RgbImage& image) {
    if (image.empty()) return std::nullopt;
    auto bytes = jpeg::encode(fitWithin(image, kCompareSide), kCompareQuality);
    if (!bytes) return std::nullopt;
    return std::move(*bytes);
}

}  // namespace velmora::CommunityThumbnail
