/*
 * Pairs a recency list with a map from key to list position, so neither lookup nor eviction scans
 * the entries. List, map and byte total change together under one mutex; eraseLocked expects its
 * caller to hold it.
 */
#include "library/ThumbnailMemory.h"

namespace velmora {

Thumbnail ThumbnailMemory::find(const std::string& key) {
    std::lock_guard lock(m_mutex);
    const auto found = m_entries.find(key);
    if (found == m_entries.end()) return nullptr;
    // Splicing relinks the node without copying it, so the iterator stored in the map stays valid.
    m_order.splice(m_order.begin(), m_order, found->second);
    return found->second->picture;
}

void ThumbnailMemory::insert(const std::string& key, Thumbnail picture) {
    if (!picture) return;
    const std::size_t size = bytesOf(*picture);
    std::lock_guard lock(m_mutex);
    // The old entry goes even if the new picture proves too large, so a key never keeps serving a
    // replaced picture.
    if (const auto found = m_entries.find(key); found != m_entries.end()) eraseLocked(found->second);
    if (size > m_budget) return;
    while (m_bytes + size > m_budget && !m_order.empty()) eraseLocked(std::prev(m_order.end()));
    m_order.push_front({key, std::move(picture), size});
    m_entries.emplace(key, m_order.begin());
    m_bytes += size;
}

void ThumbnailMemory::erase(const std::string& key) {
    std::lock_guard lock(m_mutex);
    if (const auto found = m_entries.find(key); found != m_entries.end()) eraseLocked(found->second);
}

void ThumbnailMemory::trimTo(std::size_t bytes) {
    std::lock_guard lock(m_mutex);
    while (m_bytes > bytes && !m_order.empty()) eraseLocked(std::prev(m_order.end()));
}

void ThumbnailMemory::eraseLocked(std::list<Entry>::iterator entry) {
    m_bytes -= entry->bytes;
    // The key lives in the list node, so the map entry has to go before the node does.
    m_entries.erase(entry->key);
    m_order.erase(entry);
}

std::size_t ThumbnailMemory::bytes() const {
    std::lock_guard lock(m_mutex);
    return m_bytes;
}

std::size_t ThumbnailMemory::count() const {
    std::lock_guard lock(m_mutex);
    return m_entries.size();
}

}  // namespace velmora
