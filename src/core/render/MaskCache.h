#pragma once

#include "analysis/Bitmap8.h"

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <unordered_map>
#include <utility>
#include <vector>

namespace velmora {

class PhotoAnalysis;

// The CPU-made masks kept between renders, so that dragging a slider does not repeat CPU work:
// small copies of photos, sky search results and brush masks. Entries go only by the size rules
// of each store; a new analysis gives new keys. Every access holds one lock; the work that makes
// an entry runs outside it, so two threads may make the same entry and the later store wins.
class MaskCache {
public:
    // A small 8-bit sRGB copy of a photo, at most 1600 pixels on its long side, rows from the top,
    // RGBA per pixel: what colour decisions sample.
    struct Small {
        int width = 0;
        int height = 0;
        std::vector<std::uint8_t> rgba;

        struct Colour {
            float r = 0, g = 0, b = 0;
        };
        // Mean colour (0…1) of the block of (2 × radius + 1)² pixels around a normalised point
        // (y from the top), cut at the edges.
        Colour average(double x, double y, int radius) const;
        const std::uint8_t* pixel(int x, int y) const { return rgba.data() + (std::size_t(y) * width + x) * 4; }
    };

    // A photo's analysis record (by its serial, never its address) and the whole-pixel size of the
    // image the entry was made from.
    struct SmallKey {
        std::uint64_t analysis = 0;
        std::int64_t width = 0;
        std::int64_t height = 0;
        friend bool operator==(const SmallKey&, const SmallKey&) = default;
    };
    struct SmallKeyHash {
        std::size_t operator()(const SmallKey& key) const noexcept;
    };

    static constexpr std::size_t kSmallLimit = 3;
    static constexpr std::size_t kSkyLimit = 8;     // emptied when a store finds more
    static constexpr std::size_t kBrushLimit = 24;  // emptied when a store finds more

    static MaskCache& shared();
    // The stored marker of a sky search that found no sky; only its identity matters.
    static const MaskImage& none();
    // Whether masks made with this analysis may be kept: the shared empty record stands for every
    // photo without an analysis, so its keys would mix different photos.
    static bool keeps(const PhotoAnalysis& analysis);
    static SmallKey keyOf(const PhotoAnalysis& analysis, std::int64_t width, std::int64_t height);

    MaskCache() = default;
    MaskCache(const MaskCache&) = delete;
    MaskCache& operator=(const MaskCache&) = delete;

    std::shared_ptr<const Small> small(const SmallKey& key) const;
    // Replaces an entry of the same key; beyond three entries the oldest goes.
    void store(std::shared_ptr<const Small> small, const SmallKey& key);

    MaskImage sky(const SmallKey& key) const;
    void storeSky(MaskImage mask, const SmallKey& key);

    MaskImage brush(std::size_t key) const;
    void storeBrush(MaskImage mask, std::size_t key);

    std::size_t smallCount() const;
    std::size_t skyCount() const;
    std::size_t brushCount() const;

private:
    mutable std::mutex m_lock;
    std::vector<std::pair<SmallKey, std::shared_ptr<const Small>>> m_smalls;  // oldest first
    std::unordered_map<SmallKey, MaskImage, SmallKeyHash> m_skies;
    std::unordered_map<std::size_t, MaskImage> m_brushes;
};

}  // namespace velmora
