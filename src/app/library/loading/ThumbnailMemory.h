#pragma once

#include "io/RgbImage.h"

#include <cstddef>
#include <list>
#include <memory>
#include <mutex>
#include <string>
#include <unordered_map>

namespace velmora {

using Thumbnail = std::shared_ptr<const RgbImage>;

// Thumbnails in memory under a byte budget: a read makes an entry the most recently used, and
// the least recently used go first when a new one does not fit. Safe from any thread.
class ThumbnailMemory {
public:
    explicit ThumbnailMemory(std::size_t budgetBytes) : m_budget(budgetBytes) {}

    Thumbnail find(const std::string& key);
    // A picture larger than the whole budget is not kept.
    void insert(const std::string& key, Thumbnail picture);
    void erase(const std::string& key);
    // Lets the least recently used go until at most `bytes` are held.
    void trimTo(std::size_t bytes);

    std::size_t bytes() const;
    std::size_t count() const;
    std::size_t budget() const { return m_budget; }

    static std::size_t bytesOf(const RgbImage& picture) { return picture.pixels.size() + sizeof(RgbImage); }

private:
    struct Entry {
        std::string key;
        Thumbnail picture;
        std::size_t bytes = 0;
    };
    void eraseLocked(std::list<Entry>::iterator entry);

    const std::size_t m_budget;
    mutable std::mutex m_mutex;
    std::list<Entry> m_order;  // most recently used first
    std::unordered_map<std::string, std::list<Entry>::iterator> m_entries;
    std::size_t m_bytes = 0;
};

}  // namespace velmora
