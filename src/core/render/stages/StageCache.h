#pragma once

#include "image/Image.h"
#include "image/ImageStore.h"

#include <cstdint>
#include <functional>
#include <list>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>

namespace velmora {

// Flat stage images kept between renders under text keys that name everything a stage's result
// depends on; least recently used first out once their bytes pass the budget. A photo's products
// (its held masks, a spot pass's finds, the retouch's band split) stay ahead of the stage results
// every slider step adds: over the budget the oldest stage result goes first, and products go
// only once they pass half of it, so a long drag of one slider never pushes out what a step of
// another needs.
class StageCache final : public ImageStore {
public:
    static constexpr std::int64_t kDefaultBudget = 300'000'000;  // about 37 MP of half-float RGBA

    explicit StageCache(std::int64_t budget = kDefaultBudget) : m_budget(budget) {}
    StageCache(const StageCache&) = delete;
    StageCache& operator=(const StageCache&) = delete;

    // A hit becomes the most recently used entry.
    std::optional<Image> get(const std::string& key) override;
    // Replaces any entry of the key, then evicts the oldest entries while the sum of the costs is
    // over the budget, stage results before products; the newest entry always stays, alone if it
    // must.
    void put(const std::string& key, const Image& image) override;
    // The same for a product, after the oldest products while theirs is over half the budget.
    void putProduct(const std::string& key, const Image& image) override;
    void drop();
    // From now on the entries keep to `budget`, and are trimmed to it now.
    void setBudget(std::int64_t budget);
    // Evicts the oldest entries until the costs sum to at most `bytes`, stage results before products;
    // the newest entry stays.
    void trimTo(std::int64_t bytes);
    // Drops the entries whose keys `unwanted` names: renders no longer asked for.
    void dropIf(const std::function<bool(std::string_view key)>& unwanted);

    std::int64_t budget() const {
        std::lock_guard lock(m_lock);
        return m_budget;
    }
    // The keys, least recently used first.
    std::vector<std::string> keys() const;
    std::int64_t totalCost() const;

    // Bytes of the image as half-float RGBA: whole extent pixels × 8; an infinite extent costs
    // the most there is.
    static std::int64_t cost(const Image& image);

private:
    struct Entry {
        std::string key;
        Image image;
        std::int64_t cost = 0;
        bool product = false;
    };

    void add(const std::string& key, const Image& image, bool product);

    mutable std::mutex m_lock;
    std::list<Entry> m_entries;  // least recently used first
    std::int64_t m_budget;
};

}  // namespace velmora
