#include "render/EditRenderer.h"

#include "io/PictureFile.h"
#include "render/PictureConversion.h"
#include "render/RawDecode.h"

namespace velmora {

namespace {

// The file decoded, and its pixels made by `convert` unless it is a RAW file.
template <class Convert>
Result<Image> opened(const std::filesystem::path& file, long long neededLongEdge, const Convert& convert) {
    if (EditRenderer::isRAW(file)) {
        auto developed = developRawFile(file, neededLongEdge);
        if (developed || !developed.error().message.starts_with(kNotRaw)) return developed;
    }
    auto picture = readStoredPicture(file);
    if (!picture) return tl::unexpected(picture.error());
    if (picture->empty()) return failure("Empty picture: " + file.filename().string());
    return convert(std::move(*picture));
}

}  // namespace

Result<Image> EditRenderer::open(const std::filesystem::path& file, long long neededLongEdge) {
    return opened(file, neededLongEdge,
                  [](const StoredPicture& picture) { return Image::fromPixels(linearPixels(picture)); });
}

Result<Image> EditRenderer::openForOneRender(const std::filesystem::path& file, long long neededLongEdge) {
    return opened(file, neededLongEdge, [](StoredPicture picture) { return linearImage(std::move(picture)); });
}

std::optional<Image> EditRenderer::loadToKeep(const std::filesystem::path& file) const {
    bool asBytes = false;
    auto image = opened(file, 0, [&asBytes](StoredPicture picture) -> Result<Image> {
        asBytes = keepsBytes(picture);
        if (asBytes) return halfRoundedBytesImage(std::move(picture));
        return Image::fromPixels(linearPixels(picture));
    });
    if (!image) return std::nullopt;
    if (asBytes) return std::move(*image);
    Image pixels = materialize(*image);
    if (pixels.isEmpty()) return std::nullopt;
    return pixels;
}

std::optional<Image> EditRenderer::load(const std::filesystem::path& file, long long neededLongEdge) {
    auto opened = open(file, neededLongEdge);
    if (!opened) return std::nullopt;
    return std::move(*opened);
}

}  // namespace velmora
