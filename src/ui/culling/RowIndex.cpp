/*
 * Fills a hash table once with the position of each id in a list, then answers lookups by walking
 * the same probe path as the fill.
 */
#include "culling/RowIndex.h"

#include <bit>

namespace velmora::ui {

RowIndex::RowIndex(const std::vector<Uuid>& ids) {
    if (ids.empty()) return;
    // Twice the ids, rounded up: 3 ids get 8 slots. The power of two makes the mask work, and the
    // empty slots are what ends a probe.
    m_slots.resize(std::bit_ceil(ids.size() * 2));
    const std::size_t mask = m_slots.size() - 1;
    for (std::size_t row = 0; row < ids.size(); ++row) {
        std::size_t at = std::hash<Uuid>{}(ids[row]) & mask;
        while (m_slots[at].row >= 0 && m_slots[at].id != ids[row]) at = (at + 1) & mask;
        if (m_slots[at].row < 0) m_slots[at] = {ids[row], int(row)};  // a repeated id keeps its first row
    }
}

std::optional<int> RowIndex::find(const Uuid& id) const {
    if (m_slots.empty()) return std::nullopt;
    const std::size_t mask = m_slots.size() - 1;
    for (std::size_t at = std::hash<Uuid>{}(id)&mask;; at = (at + 1) & mask) {
        if (m_slots[at].row < 0) return std::nullopt;
        if (m_slots[at].id == id) return m_slots[at].row;
    }
}

}  // namespace velmora::ui
