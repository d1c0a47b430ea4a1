#pragma once

// The analysis masks of one beauty pass, each scaled to the photo once and shared by every step
// that reads it. Where the skin work is confined to a rectangle, each mask is also rendered once
// over that rectangle, so every checkpoint there reads its pixels instead of scaling the stored
// mask up again; given a store, those pixels are kept for the next render of the photo.

#include "analysis/PhotoAnalysis.h"
#include "image/Image.h"
#include "image/ImageStore.h"
#include "image/Rect.h"

#include <map>
#include <mutex>
#include <optional>
#include <string>

namespace velmora::beauty {

// `image` rendered over `rect` a band of rows at a time, kept as grey values (a quarter of the
// working format) while every pixel is (v, v, v, 1) as a mask's are, else in the working format:
// the very pixels a render of the rectangle gives, in either case.
Image heldMaskPixels(const Image& image, const Rect& rect);

class HeldMasks {
public:
    explicit HeldMasks(const Rect& extent) : m_extent(extent) {}

    // From now on masks are held over `work` (already built ones are left as they are).
    void holdWithin(const Rect& work) { m_work = work; }
    // How held pixels are kept in a store: in full float, as a keyed render keeps its other
    // products, or as they are held (grey values while they are a mask's, see heldMaskPixels).
    enum class Kept { FullFloat, AsHeld };
    // From now on held masks are kept in the store under keys that start with `prefix`, which
    // names the photo's masks and the extent; a held image with a name is kept under it.
    void keepIn(ImageStore* store, std::string prefix, Kept kept = Kept::FullFloat) {
        m_store = store;
        m_prefix = std::move(prefix);
        m_kept = kept;
    }
    const std::optional<Rect>& work() const { return m_work; }

    // The stored mask over the extent; nothing when there is none. Safe beside another call.
    std::optional<Image> mask(const MaskImage& stored);
    // The stored mask with the very pixels mask() gives, computed where it is read instead of held:
    // for a mask that one held image alone reads. Not kept.
    std::optional<Image> unheldMask(const MaskImage& stored) const;
    // Drops this pass's hold on the stored mask once no later step reads it: over a group portrait
    // each is a frame of grey values. A graph that still reads it keeps its own reference, and a
    // later call of mask() holds it again.
    void release(const MaskImage& stored);
    // `image`, black outside `bounds`, rendered once over the work rectangle's part of `bounds`
    // and left as it is elsewhere. Unchanged without a work rectangle. `name` (everything the
    // image depends on, beyond the prefix) keeps its pixels in the store. When that part is all
    // of `bounds`, the result no longer reads `image`, nor keeps what its graph holds.
    Image held(const Image& image, const Rect& bounds, const std::optional<std::string>& name = std::nullopt) const;

private:
    // `inside` over the work rectangle's part of `bounds`, and `image` black outside `bounds` round it.
    Image inHeldsPlace(const Image& image, const Rect& bounds, const Image& inside) const;

    Rect m_extent;
    std::optional<Rect> m_work;
    ImageStore* m_store = nullptr;
    std::string m_prefix;
    Kept m_kept = Kept::FullFloat;
    std::mutex m_masksLock;  // a stage prepared on another thread reads masks too
    std::map<const Bitmap8*, std::optional<Image>> m_masks;
};

}  // namespace velmora::beauty
