/*
 * Hands out output paths that differ within one job, testing and recording each under one lock;
 * files already on disk are not looked at.
 */
#include "render/ExportJobNames.h"

namespace velmora {

std::filesystem::path ExportJobNames::claim(const std::filesystem::path& folder, const std::string& fileName) {
    const std::lock_guard lock(m_mutex);
    const std::filesystem::path name(fileName);
    const std::string stem = name.stem().string(), extension = name.extension().string();
    std::filesystem::path candidate = folder / fileName;
    // Normalised paths are compared, so "a/./x.jpg" and "a/x.jpg" count as one.
    for (int n = 2; m_used.count(candidate.lexically_normal()); ++n)
        candidate = folder / (stem + " (" + std::to_string(n) + ")" + extension);
    m_used.insert(candidate.lexically_normal());
    return candidate;
}

}  // namespace velmora
