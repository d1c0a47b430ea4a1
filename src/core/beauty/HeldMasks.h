#pragma once

// The analysis masks of one beauty pass, each scaled to the photo once and shared by every step
// that reads it. On a large photo whose skin work is confined to a rectangle, each mask is also
// rendered once over that rectangle, so every checkpoint there reads its pixels instead of
// scaling the stored mask up again.

#include "analysis/PhotoAnalysis.h"
#include "image/Image.h"
#include "image/Rect.h"

#include <map>
#include <optional>

namespace velmora::beauty {

class HeldMasks {
public:
    explicit HeldMasks(const Rect& extent) : m_extent(extent) {}

    // From now on masks are held over `work` (already built ones are left as they are).
    void holdWithin(const Rect& work) { m_work = work; }
    const std::optional<Rect>& work() const { return m_work; }

    // The stored mask over the extent; nothing when there is none.
    std::optional<Image> mask(const MaskImage& stored);
    // `image`, black outside `bounds`, rendered once over the work rectangle's part of `bounds`
    // and left as it is elsewhere. Unchanged without a work rectangle.
    Image held(const Image& image, const Rect& bounds) const;

private:
    Rect m_extent;
    std::optional<Rect> m_work;
    std::map<const Bitmap8*, std::optional<Image>> m_masks;
};

}  // namespace velmora::beauty
