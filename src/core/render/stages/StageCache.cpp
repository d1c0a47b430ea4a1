/*
 * Keeps rendered images in one list ordered by use: a hit and a new entry go to the back, and
 * eviction searches from the front. Totals are summed from the list when needed, so there is no
 * running count to keep in step. One mutex guards the list and the budget; the helpers that walk
 * the entries expect the caller to hold it.
 */
#include "render/stages/StageCache.h"

#include <cmath>
#include <iterator>
#include <limits>

namespace velmora {

std::int64_t StageCache::cost(const Image& image) {
    const Rect e = image.extent();
    if (e.isEmpty()) return 0;
    const double pixels = std::floor(e.width * e.height);
    constexpr auto kMost = std::numeric_limits<std::int64_t>::max();
    // Written as a negated comparison so that NaN also lands on the highest cost. double(kMost)
    // rounds up to 2^63, so the strict < keeps the cast below in range. 4000 × 3000 pixels cost
    // 96,000,000.
    if (e.isInfinite() || !(pixels * 8 < double(kMost))) return kMost;
    return std::int64_t(pixels) * 8;
}

namespace {

// Saturating: an entry of infinite cost must not wrap the total.
template <class Entries, class Counted>
std::int64_t summedCost(const Entries& entries, const Counted& counted) {
    std::int64_t sum = 0;
    for (const auto& e : entries)
        if (counted(e) && __builtin_add_overflow(sum, e.cost, &sum)) return std::numeric_limits<std::int64_t>::max();
    return sum;
}

template <class Entries>
std::int64_t summedCost(const Entries& entries) {
    return summedCost(entries, [](const auto&) { return true; });
}

// The oldest entry that `evictable` allows, never the newest; end() when there is none.
template <class Entries, class Evictable>
auto oldest(Entries& entries, const Evictable& evictable) {
    // This test also keeps std::prev off an empty list.
    if (entries.size() < 2) return entries.end();
    const auto newest = std::prev(entries.end());
    for (auto it = entries.begin(); it != newest; ++it)
        if (evictable(*it)) return it;
    return entries.end();
}

}  // namespace

std::optional<Image> StageCache::get(const std::string& key) {
    std::lock_guard lock(m_lock);
    for (auto it = m_entries.begin(); it != m_entries.end(); ++it)
        if (it->key == key) {
            // Relinks the node without copying the image; the iterator stays valid.
            m_entries.splice(m_entries.end(), m_entries, it);
            return m_entries.back().image;
        }
    return std::nullopt;
}

void StageCache::put(const std::string& key, const Image& image) { add(key, image, false); }

void StageCache::putProduct(const std::string& key, const Image& image) { add(key, image, true); }

void StageCache::add(const std::string& key, const Image& image, bool product) {
    const std::int64_t imageCost = cost(image);
    std::lock_guard lock(m_lock);
    // The old entry goes first, so that its bytes are not counted beside the new one's.
    m_entries.remove_if([&](const Entry& e) { return e.key == key; });
    m_entries.push_back({key, image, imageCost, product});
    const auto isProduct = [](const Entry& e) { return e.product; };
    // With the default budget, products of 100, 40 and 30 million bytes sum to 170, over the half
    // of 150: the oldest goes and 70 remain.
    while (summedCost(m_entries, isProduct) > m_budget / 2) {
        const auto it = oldest(m_entries, isProduct);
        if (it == m_entries.end()) break;
        m_entries.erase(it);
    }
    while (summedCost(m_entries) > m_budget) {
        auto it = oldest(m_entries, [](const Entry& e) { return !e.product; });
        // Reached when no stage result older than the newest entry is left. If this search fails
        // too, the newest stands alone and the loop must stop, even over the budget.
        if (it == m_entries.end()) it = oldest(m_entries, isProduct);
        if (it == m_entries.end()) break;
        m_entries.erase(it);
    }
}

void StageCache::trimTo(std::int64_t bytes) {
    // Locals are destroyed in reverse order, so the list has to be declared before the lock guard.
    std::list<Entry> dropped;  // freed after the lock: other renders need not wait for it
    std::lock_guard lock(m_lock);
    while (!m_entries.empty() && summedCost(m_entries) > bytes) {
        auto it = oldest(m_entries, [](const Entry& e) { return !e.product; });
        if (it == m_entries.end()) it = oldest(m_entries, [](const Entry& e) { return e.product; });
        if (it == m_entries.end()) break;
        dropped.splice(dropped.end(), m_entries, it);
    }
}

void StageCache::setBudget(std::int64_t budget) {
    {
        // The lock is released before trimTo takes it again: std::mutex is not recursive.
        std::lock_guard lock(m_lock);
        m_budget = budget;
    }
    trimTo(budget);
}

void StageCache::drop() {
    std::lock_guard lock(m_lock);
    m_entries.clear();
}

// `unwanted` runs with the lock held, so it must not call back into the cache.
void StageCache::dropIf(const std::function<bool(std::string_view key)>& unwanted) {
    std::list<Entry> dropped;  // freed after the lock: other renders need not wait for it
    std::lock_guard lock(m_lock);
    for (auto it = m_entries.begin(); it != m_entries.end();) {
        // Taken before the splice, after which `it` walks the other list.
        const auto next = std::next(it);
        if (unwanted(it->key)) dropped.splice(dropped.end(), m_entries, it);
        it = next;
    }
}

std::vector<std::string> StageCache::keys() const {
    std::lock_guard lock(m_lock);
    std::vector<std::string> result;
    for (const Entry& e : m_entries) result.push_back(e.key);
    return result;
}

std::int64_t StageCache::totalCost() const {
    std::lock_guard lock(m_lock);
    return summedCost(m_entries);
}

}  // namespace velmora
