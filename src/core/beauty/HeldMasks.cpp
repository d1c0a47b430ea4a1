#include "beauty/HeldMasks.h"

#include "beauty/BeautyOperations.h"
#include "image/GeometryNodes.h"
#include "image/GreySourceNode.h"
#include "image/Render.h"

#include <tbb/task_arena.h>
#include <algorithm>
#include <cmath>
#include <memory>
#include <optional>

namespace velmora::beauty {
namespace {

constexpr double kBandPixels = 2'000'000;

}  // namespace

// `image` over `rect`, rendered a band of rows at a time: each input a step reads whole (a held
// mask cut out of a larger frame, a blur's copy) is then as large as a band, not as the rectangle,
// and a mask graph reads a dozen of them. The bands are kept as grey values, a quarter of the
// working format, while every pixel is (v, v, v, 1) as a mask's are; from the first band that is
// not, the whole rectangle is kept in the working format.
Image heldMaskPixels(const Image& image, const Rect& rect) {
    RenderResources resources;
    const double rows = std::max(16.0, std::floor(kBandPixels / std::max(rect.width, 1.0)));
    auto grey = std::make_shared<GreySourceNode>(rect);
    PixelBuffer bandPixels(Rect{rect.x, rect.y, rect.width, std::min(rows, rect.height)});
    std::optional<PixelBuffer> full;
    for (double top = rect.y; top < rect.maxY(); top += rows) {
        const Rect band{rect.x, top, rect.width, std::min(rows, rect.maxY() - top)};
        if (full) {
            renderInto(image, full->span().sub(band), resources);
            continue;
        }
        const PixelSpan into{bandPixels.span().data, band, bandPixels.span().stride};
        renderInto(image, into, resources);
        if (grey->store(into.view())) continue;
        full.emplace(rect);
        const PixelSpan all = full->span();
        for (int y = int(rect.y); y < int(top); ++y)
            grey->readRow(int(rect.x), y, int(rect.width), all.row(y) + int(rect.x));
        for (int y = int(top); y < int(band.maxY()); ++y)
            std::copy_n(into.row(y) + int(rect.x), int(rect.width), all.row(y) + int(rect.x));
        grey.reset();
    }
    return full ? Image::fromPixels(std::move(*full)) : Image(std::move(grey));
}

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

std::optional<Image> HeldMasks::unheldMask(const MaskImage& stored) const {
    std::optional<Image> scaledUp = PhotoAnalysis::mask(stored, m_extent);
    if (!scaledUp || !m_work) return scaledUp;
    return inHeldsPlace(*scaledUp, maskBounds(stored, 0, m_extent).value_or(m_extent), *scaledUp);
}

void HeldMasks::release(const MaskImage& stored) {
    if (!stored) return;
    std::lock_guard lock(m_masksLock);
    m_masks.erase(stored.get());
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
    if (key && m_kept == Kept::FullFloat)
        return inHeldsPlace(image, bounds, keptProduct(m_store, key, [&] { return image.cropped(rect); }));
    if (key)
        if (const auto kept = m_store->get(*key)) return inHeldsPlace(image, bounds, *kept);
    const Image pixels = heldMaskPixels(image.cropped(rect), rect);
    if (key) m_store->putProduct(*key, pixels);
    return inHeldsPlace(image, bounds, pixels);
}

Image HeldMasks::inHeldsPlace(const Image& image, const Rect& bounds, const Image& inside) const {
    const Rect rect = m_work->intersected(bounds).integral();
    if (rect.isEmpty()) return image;
    // Outside pixels that cover the bounds the image is black: the graph that made them can go.
    const bool covered = rect.contains(bounds.intersected(m_extent));
    const Image outside = covered ? black(m_extent) : within(black(m_extent), image, bounds);
    return Image(std::make_shared<InsetNode>(outside, inside, rect));
}

}  // namespace velmora::beauty
