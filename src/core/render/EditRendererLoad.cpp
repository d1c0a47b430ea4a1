#include "render/EditRenderer.h"

#include "io/PictureFile.h"
#include "render/PictureConversion.h"
#include "render/RawDecode.h"

namespace velmora {

Result<Image> EditRenderer::open(const std::filesystem::path& file, long long neededLongEdge) {
    if (isRAW(file)) {
        auto developed = developRawFile(file, neededLongEdge);
        if (developed || !developed.error().message.starts_with(kNotRaw)) return developed;
    }
    auto picture = readStoredPicture(file);
    if (!picture) return tl::unexpected(picture.error());
    if (picture->empty()) return failure("Empty picture: " + file.filename().string());
    return Image::fromPixels(linearPixels(*picture));
}

std::optional<Image> EditRenderer::load(const std::filesystem::path& file, long long neededLongEdge) {
    auto opened = open(file, neededLongEdge);
    if (!opened) return std::nullopt;
    return std::move(*opened);
}

}  // namespace velmora
