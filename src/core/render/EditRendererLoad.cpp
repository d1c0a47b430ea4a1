#include "render/EditRenderer.h"

#include "io/PictureFile.h"
#include "render/PictureConversion.h"
#include "render/RawDecode.h"

namespace velmora {

std::optional<Image> EditRenderer::load(const std::filesystem::path& file, long long neededLongEdge) {
    if (isRAW(file))
        if (auto developed = developRaw(file, neededLongEdge)) return developed;
    const auto picture = readStoredPicture(file);
    if (!picture || picture->empty()) return std::nullopt;
    return Image::fromPixels(linearPixels(*picture));
}

}  // namespace velmora
