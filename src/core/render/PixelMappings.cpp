#include "render/PixelMappings.h"

#include <algorithm>
#include <mutex>
#include <sys/mman.h>
#include <utility>
#include <vector>

namespace velmora::PixelMappings {

namespace {

struct Kept {
    std::uint8_t* mapping = nullptr;
    std::size_t length = 0;
};

class Shelf {
public:
    static Shelf& shared() {
        static Shelf shelf;
        return shelf;
    }

    std::uint8_t* take(std::size_t length) {
        std::lock_guard lock(m_lock);
        const auto it = std::find_if(m_kept.rbegin(), m_kept.rend(), [&](const Kept& k) { return k.length == length; });
        if (it == m_kept.rend()) return nullptr;
        std::uint8_t* mapping = it->mapping;
        m_bytes -= length;
        m_kept.erase(std::next(it).base());
        return mapping;
    }

    void give(std::uint8_t* mapping, std::size_t length) {
        std::vector<Kept> dropped;  // unmapped outside the lock
        {
            std::lock_guard lock(m_lock);
            if (length > kMaxLength) {
                dropped.push_back({mapping, length});
            } else {
                m_kept.push_back({mapping, length});
                m_bytes += length;
                while (m_kept.size() > kMaxKept || m_bytes > kMaxKeptBytes) {
                    dropped.push_back(m_kept.front());
                    m_bytes -= m_kept.front().length;
                    m_kept.erase(m_kept.begin());
                }
            }
        }
        for (const Kept& k : dropped) munmap(k.mapping, k.length);
    }

private:
    std::mutex m_lock;
    std::vector<Kept> m_kept;  // oldest first
    std::size_t m_bytes = 0;
};

}  // namespace

std::uint8_t* take(std::size_t length) { return Shelf::shared().take(length); }

void give(std::uint8_t* mapping, std::size_t length) {
    if (mapping) Shelf::shared().give(mapping, length);
}

}  // namespace velmora::PixelMappings
