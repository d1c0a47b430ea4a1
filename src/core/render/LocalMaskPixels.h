#pragma once

// The masks of a render's local adjustments, each rendered once before the pipeline reads it. As
// lazy graphs read by several stages, every mask became a frame of working pixels held for the
// whole render (sixteen bytes a pixel each, all at once), so a settings file with a few hundred
// adjustments took gigabytes. Made one at a time into one channel of half floats over the area
// the mask can be above zero, and charged to one budget, they cost two bytes a pixel of that area.

#include "image/Image.h"
#include "image/Rect.h"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace velmora {

// A render whose local masks would take more memory than their budget allows: it stops with this
// rather than running the machine out of memory. The message is the user's, localised.
class LocalMaskBudgetError : public std::runtime_error {
public:
    LocalMaskBudgetError(std::size_t needed, std::size_t budget);
    std::size_t needed() const { return m_needed; }
    std::size_t budget() const { return m_budget; }

private:
    std::size_t m_needed;
    std::size_t m_budget;
};

// The memory every mask of one render draws on: each allocation asks first, and one that would
// pass the budget throws LocalMaskBudgetError before anything is allocated.
class LocalMaskBudget {
public:
    explicit LocalMaskBudget(std::size_t bytes) : m_bytes(bytes) {}
    // Half of the memory budget for decoded pictures: a quarter of the machine's memory.
    static std::size_t standard();

    void charge(std::size_t bytes);
    std::size_t used() const { return m_used; }
    std::size_t total() const { return m_bytes; }

private:
    std::size_t m_bytes;
    std::size_t m_used = 0;
};

// One mask's pixels: the red channel of a grey mask over whole-pixel `area`, as half floats.
class LocalMaskPixels : public std::enable_shared_from_this<LocalMaskPixels> {
public:
    static std::size_t bytesFor(const Rect& area);

    // Renders `mask` over `area` in bands of rows, so that no more than a band of working pixels
    // exists at once.
    static std::shared_ptr<const LocalMaskPixels> render(const Image& mask, const Rect& area);

    const Rect& area() const { return m_area; }
    // The `count` values from (x, y), inside the area.
    void readRow(int x, int y, int count, float* out) const;
    // A node of its own for each reader: a node read by one reader only is made as that reader
    // reads it, never held as a frame of working pixels for several readers.
    Image image() const;

private:
    explicit LocalMaskPixels(const Rect& area);
    Rect m_area;
    std::vector<std::uint16_t> m_halves;  // rows bottom-up
};

}  // namespace velmora
