#include "beauty/HeldMasks.h"

#include "beauty/BeautyOperations.h"
#include "image/GeometryNodes.h"
#include "image/Render.h"

#include <tbb/task_arena.h>
#include <memory>

namespace velmora::beauty {

std::optional<Image> HeldMasks::mask(const MaskImage& stored) {
    if (!stored) return std::nullopt;
    std::lock_guard lock(m_masksLock);
    if (const auto it = m_masks.find(stored.get()); it != m_masks.end()) return it->second;
    std::optional<Image> scaledUp = PhotoAnalysis::mask(stored, m_extent);
    // Isolated: while its render waits for its bands, this thread takes no other work that could
    // ask for a mask under the lock it holds.
    if (scaledUp)
        tbb::this_task_arena::isolate([&] {
            scaledUp = held(*scaledUp, maskBounds(stored, 0, m_extent).value_or(m_extent),
                            "mask " + std::to_string(stored->serial.value()));
        });
    return m_masks.emplace(stored.get(), scaledUp).first->second;
}

Image HeldMasks::held(const Image& image, const Rect& bounds, const std::optional<std::string>& name) const {
    if (!m_work) return image;
    const Rect rect = m_work->intersected(bounds).integral();
    if (rect.isEmpty()) return image;
    // Full float: the pixels are those the scaled mask gives there, to the bit. Around them a
    // read past the bounds is black without scaling the mask up there.
    std::optional<std::string> key;
    if (m_store && name)
        key = m_prefix + "|held|" + *name + "|" + std::to_string(rect.x) + "," + std::to_string(rect.y) + "," +
              std::to_string(rect.width) + "," + std::to_string(rect.height);
    const Image pixels =
        key ? keptProduct(m_store, key, [&] { return image.cropped(rect); }) : heldPixels(image.cropped(rect));
    return Image(std::make_shared<InsetNode>(within(black(m_extent), image, bounds), pixels, rect));
}

}  // namespace velmora::beauty
