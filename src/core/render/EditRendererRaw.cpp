/*
 * Converts a RAW file's as-shot white to temperature and tint, giving nothing for other files or
 * when no white is found.
 */
#include "render/EditRenderer.h"

#include "render/RawDecode.h"

namespace velmora {

std::optional<whitebalance::TemperatureTint> EditRenderer::rawAsShot(const std::filesystem::path& file) {
    if (!isRAW(file)) return std::nullopt;
    const auto white = rawAsShotWhite(file);
    if (!white) return std::nullopt;
    return whitebalance::temperatureTint(*white);
}

}  // namespace velmora
