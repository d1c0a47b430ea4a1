/*
 * Keeps three stores of finished masks and photo copies, looked up by key and guarded by the same
 * mutex. A lookup returns null for a missing key, and the caller then makes the entry and stores
 * it. Results are shared pointers, so an entry dropped by a later store stays valid for whoever
 * still holds it.
 */
#include "render/MaskCache.h"

#include "analysis/PhotoAnalysis.h"
#include "edit/HashCombine.h"

#include <algorithm>
#include <cmath>

namespace velmora {

MaskCache::Small::Colour MaskCache::Small::average(double x, double y, int radius) const {
    if (width <= 0 || height <= 0) return {};
    const auto cell = [](double v, int size) {
        // The clamp comes before the int conversion, which would be undefined for huge values.
        // With size 1600, 0.5 gives 800, 1.0 gives 1599, and NaN or infinity gives 0.
        const double scaled = std::isfinite(v) ? std::floor(v * size) : 0;
        return int(std::clamp(scaled, 0.0, double(size - 1)));
    };
    const int cx = cell(x, width), cy = cell(y, height);
    double r = 0, g = 0, b = 0;
    int count = 0;
    // Radius 2 covers 25 pixels well inside the picture but 9 at a corner; the sums are divided by
    // the pixels really read.
    for (int row = std::max(cy - radius, 0); row <= std::min(cy + radius, height - 1); ++row)
        for (int column = std::max(cx - radius, 0); column <= std::min(cx + radius, width - 1); ++column) {
            const std::uint8_t* p = pixel(column, row);
            r += p[0];
            g += p[1];
            b += p[2];
            ++count;
        }
    if (count == 0) return {};
    return {float(r / count / 255), float(g / count / 255), float(b / count / 255)};
}

std::size_t MaskCache::SmallKeyHash::operator()(const SmallKey& key) const noexcept {
    std::size_t seed = std::hash<std::uint64_t>{}(key.analysis);
    seed = hashCombine(seed, std::hash<std::int64_t>{}(key.width));
    return hashCombine(seed, std::hash<std::int64_t>{}(key.height));
}

MaskCache& MaskCache::shared() {
    static MaskCache cache;
    return cache;
}

const MaskImage& MaskCache::none() {
    static const MaskImage marker = std::make_shared<const Bitmap8>(1, 1, 1);
    return marker;
}

bool MaskCache::keeps(const PhotoAnalysis& analysis) { return &analysis != &PhotoAnalysis::empty(); }

MaskCache::SmallKey MaskCache::keyOf(const PhotoAnalysis& analysis, std::int64_t width, std::int64_t height) {
    return {analysis.serial.value(), width, height};
}

std::shared_ptr<const MaskCache::Small> MaskCache::small(const SmallKey& key) const {
    std::lock_guard lock(m_lock);
    for (const auto& [k, small] : m_smalls)
        if (k == key) return small;
    return nullptr;
}

void MaskCache::store(std::shared_ptr<const Small> small, const SmallKey& key) {
    std::lock_guard lock(m_lock);
    std::erase_if(m_smalls, [&](const auto& entry) { return entry.first == key; });
    // Taken after the same key is erased, so a replacement pushes out no other entry: three become
    // two, then three again. A new key makes four and the front one goes. Lookups do not renew an
    // entry's age.
    const bool full = m_smalls.size() >= kSmallLimit;
    m_smalls.emplace_back(key, std::move(small));
    if (full) m_smalls.erase(m_smalls.begin());
}

MaskImage MaskCache::sky(const SmallKey& key) const {
    std::lock_guard lock(m_lock);
    const auto found = m_skies.find(key);
    return found == m_skies.end() ? nullptr : found->second;
}

void MaskCache::storeSky(MaskImage mask, const SmallKey& key) {
    std::lock_guard lock(m_lock);
    // Tested before inserting, so nine entries can be held, and the next store clears them all
    // even when its key is already present.
    if (m_skies.size() > kSkyLimit) m_skies.clear();
    m_skies[key] = std::move(mask);
}

MaskImage MaskCache::brush(std::size_t key) const {
    std::lock_guard lock(m_lock);
    const auto found = m_brushes.find(key);
    return found == m_brushes.end() ? nullptr : found->second;
}

void MaskCache::storeBrush(MaskImage mask, std::size_t key) {
    std::lock_guard lock(m_lock);
    if (m_brushes.size() > kBrushLimit) m_brushes.clear();
    m_brushes[key] = std::move(mask);
}

std::size_t MaskCache::smallCount() const {
    std::lock_guard lock(m_lock);
    return m_smalls.size();
}

std::size_t MaskCache::skyCount() const {
    std::lock_guard lock(m_lock);
    return m_skies.size();
}

std::size_t MaskCache::brushCount() const {
    std::lock_guard lock(m_lock);
    return m_brushes.size();
}

}  // namespace velmora
