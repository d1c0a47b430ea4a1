#pragma once

#include "io/RgbImage.h"

#include <QByteArray>

#include <filesystem>
#include <optional>

namespace velmora {

// The JPEG copies the cloud albums keep of a photo or a video's poster: the view for browsing,
// its thumbnail for grids, with the view's size.
struct WebCopy {
    QByteArray thumb;
    QByteArray view;
    int width = 0;
    int height = 0;
    friend bool operator==(const WebCopy&, const WebCopy&) = default;
};

// Stateless and safe on any thread; the upload runs them on workers. None on any failure.
namespace WebCopies {

inline constexpr int kViewEdge = 2048;
inline constexpr int kThumbEdge = 480;
inline constexpr int kViewQuality = 80;
inline constexpr int kThumbQuality = 75;
inline constexpr int kFullQuality = 90;

// The view is the file's first picture turned upright and fitted within 2048 pixels (never
// enlarged), at quality 0.8; the thumbnail is made from the encoded view.
std::optional<WebCopy> make(const std::filesystem::path& file);
// The copies with `image` as the view.
std::optional<WebCopy> make(const RgbImage& image);
// The whole picture as stored (not turned) at quality 0.9, with the file's metadata, its
// orientation tag included, and without any GPS data.
std::optional<QByteArray> full(const std::filesystem::path& file);

}  // namespace WebCopies

}  // namespace velmora
