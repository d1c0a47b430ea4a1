#include "render/ExportBackground.h"

#include "io/PictureProblem.h"
#include "render/EditRenderer.h"

#include <algorithm>
#include <cctype>
#include <cmath>

namespace velmora::Exporter {

namespace {

bool isPictureFile(const std::filesystem::path& file) {
    std::error_code ec;
    if (!std::filesystem::is_regular_file(file, ec)) return false;
    std::string extension = file.extension().string();
    if (extension.size() < 2) return false;
    extension.erase(0, 1);
    std::transform(extension.begin(), extension.end(), extension.begin(),
                   [](unsigned char c) { return char(std::tolower(c)); });
    return EditRenderer::imageExtensions().contains(extension);
}

}  // namespace

ExportResult<std::optional<Image>> backgroundPicture(const BackgroundSettings& background, const Rect& frame) {
    if (background.mode != BackgroundSettings::Mode::Image || !background.imagePath || background.imagePath->empty())
        return std::nullopt;
    const std::filesystem::path file = *background.imagePath;
    const auto unreadable = [&](const std::string& why) {
        return tl::unexpected(ExportError{ExportError::Kind::CannotRead, file, "background picture: " + why});
    };
    std::error_code ec;
    if (!std::filesystem::is_regular_file(file, ec)) return unreadable(std::string(kCannotOpenPicture) + file.string());
    if (!isPictureFile(file)) return unreadable("not a picture file");
    auto opened = EditRenderer::open(file);  // the readers refuse sizes beyond the photo limits
    if (!opened) return unreadable(opened.error().message);
    std::optional<Image> picture = std::move(*opened);
    if (picture->isEmpty() || picture->extent().isInfinite()) return unreadable("an empty picture");
    if (EditRenderer::isRAW(file)) picture = EditRenderer::rawLook(*picture);
    // The background is scaled to fill the frame and cut: a larger picture is brought down to
    // that size once here, instead of being resampled for every strip of the export.
    const Rect b = picture->extent();
    const double fill = std::max(frame.width / b.width, frame.height / b.height);
    if (fill < 1) {
        const auto longEdge = (long long)std::ceil(std::max(b.width, b.height) * fill - 1e-6);
        picture = scaledToLongEdge(*picture, std::max(longEdge, 1LL)).materialized();
    }
    return picture;
}

}  // namespace velmora::Exporter
