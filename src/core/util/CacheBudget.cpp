#include "util/CacheBudget.h"

#include <algorithm>
#include <numeric>

namespace velmora {

CacheBudget CacheBudget::forMachine(std::int64_t machineBytes) {
    const auto share = std::size_t(std::max<std::int64_t>(machineBytes, 0)) / 16;
    return {std::clamp(share, std::size_t(256) << 20, std::size_t(1024) << 20)};
}

CacheBudget::Plan CacheBudget::plan(const std::vector<Cache>& caches, std::size_t working) const {
    Plan plan;
    plan.keep.reserve(caches.size());
    for (const Cache& cache : caches) plan.keep.push_back(cache.bytes);
    const auto held = [&] { return std::accumulate(plan.keep.begin(), plan.keep.end(), std::size_t(0)); };

    std::vector<std::size_t> order(caches.size());
    std::iota(order.begin(), order.end(), std::size_t(0));
    std::stable_sort(order.begin(), order.end(),
                     [&](std::size_t a, std::size_t b) { return caches[a].lastUsed < caches[b].lastUsed; });

    // Memory a cache lends to the work counts toward the work, not beside it.
    std::size_t lent = 0;
    for (std::size_t i = 0; i < caches.size(); ++i)
        if (caches[i].lendsToWork) lent += std::min(caches[i].bytes, working);
    lent = std::min(lent, working);
    const std::size_t wanted = working - lent;

    for (const std::size_t i : order) {
        const std::size_t total = held() + wanted;
        if (total <= totalBytes) break;
        const Cache& cache = caches[i];
        const std::size_t floor =
            std::min(cache.bytes, std::max(cache.keptAtLeast, cache.lendsToWork ? working : std::size_t(0)));
        plan.keep[i] = std::max(floor, cache.bytes - std::min(cache.bytes, total - totalBytes));
    }
    const std::size_t kept = held();
    plan.granted = std::min(working, totalBytes + lent > kept ? totalBytes + lent - kept : 0);
    return plan;
}

}  // namespace velmora
