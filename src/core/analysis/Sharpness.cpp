#include "analysis/Sharpness.h"

#include "io/Jpeg.h"
#include "io/Orientation.h"
#include "io/PictureColor.h"
#include "io/PictureFile.h"
#include "io/Resample.h"

#include <algorithm>
#include <array>
#include <opencv2/imgproc.hpp>

namespace velmora::Sharpness {

ScoringSize scoringSize(int width, int height) {
    const double k = std::min(double(kSide) / std::max(width, height), 1.0);
    return {std::max(16, int(width * k)), std::max(16, int(height * k))};
}

namespace {

// The picture itself, upright and 8-bit sRGB; JPEGs decode at the DCT scale nearest the scoring size.
Result<RgbImage> decodedPicture(const std::filesystem::path& file) {
    if (sniffPictureFormat(file) == PictureFormat::Jpeg)
        return jpeg::decodeFile(file, kSide).map([&](const RgbImage& p) { return oriented(p, exifOrientation(file)); });
    return readStoredPicture(file).map([](const StoredPicture& p) { return oriented(srgbPicture(p), p.orientation); });
}

}  // namespace

std::optional<double> measure(const std::filesystem::path& file) {
    auto picture = embeddedThumbnail(file);
    if (!picture || picture->empty()) picture = decodedPicture(file);
    if (!picture || picture->empty()) return std::nullopt;
    return measure(fitWithin(*picture, kSide));
}

std::optional<double> measure(const RgbImage& picture) {
    if (picture.empty()) return std::nullopt;
    const auto [w, h] = scoringSize(picture.width, picture.height);
    const cv::Mat rgb(picture.height, picture.width, CV_8UC3, const_cast<std::uint8_t*>(picture.pixels.data()));
    cv::Mat grey, scaled;
    cv::cvtColor(rgb, grey, cv::COLOR_RGB2GRAY);
    const bool shrinking = w < picture.width || h < picture.height;
    cv::resize(grey, scaled, {w, h}, 0, 0, shrinking ? cv::INTER_AREA : cv::INTER_LINEAR);

    struct Cell {
        double sum = 0, squares = 0;
        long count = 0;
    };
    std::array<Cell, 16> cells{};
    for (int y = 1; y <= h - 2; ++y) {
        const std::uint8_t* up = scaled.ptr<std::uint8_t>(y - 1);
        const std::uint8_t* row = scaled.ptr<std::uint8_t>(y);
        const std::uint8_t* down = scaled.ptr<std::uint8_t>(y + 1);
        const int cellRow = std::min(4 * y / h, 3);
        for (int x = 1; x <= w - 2; ++x) {
            const int l = row[x - 1] + row[x + 1] + up[x] + down[x] - 4 * row[x];
            Cell& c = cells[std::size_t(cellRow * 4 + std::min(4 * x / w, 3))];
            c.sum += l;
            c.squares += double(l) * l;
            ++c.count;
        }
    }
    double best = 0;
    for (const Cell& c : cells) {
        if (c.count == 0) continue;
        const double mean = c.sum / double(c.count);
        best = std::max(best, c.squares / double(c.count) - mean * mean);
    }
    return best;
}

bool isBlurry(double score, std::optional<double> reference) {
    const double floor = reference && *reference > 0 ? *reference * kRelativeFloor : kAbsoluteFloor;
    return score < floor;
}

}  // namespace velmora::Sharpness
