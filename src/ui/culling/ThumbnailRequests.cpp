/*
 * Queues picture loads and caps how many run at once. A request keeps its callback under a ticket
 * and its details in a waiting list; pump() starts loads while slots are free, and finish() frees
 * the slot, delivers and pumps again. Cancelling removes the callback, so a picture that comes
 * later is dropped.
 */
#include "culling/ThumbnailRequests.h"

#include <algorithm>

namespace velmora::ui {

ThumbnailRequests& ThumbnailRequests::shared() {
    static ThumbnailRequests requests(
        [](const Uuid& id, const std::filesystem::path& url, bool edited, std::function<void(Thumbnail)> done) {
            ThumbnailStore::shared().load(id, url, edited, std::move(done));
        });
    return requests;
}

ThumbnailRequests::ThumbnailRequests(Load load, int inFlight)
    : m_load(std::move(load)), m_inFlight(std::max(1, inFlight)) {}

ThumbnailRequests::Ticket ThumbnailRequests::request(const Uuid& id, const std::filesystem::path& url, bool edited,
                                                     std::function<void(Thumbnail)> deliver) {
    const Ticket ticket = m_next++;
    m_deliveries.emplace(ticket, std::move(deliver));
    m_waiting.push_back({ticket, id, url, edited});
    pump();
    return ticket;
}

void ThumbnailRequests::cancel(Ticket ticket) {
    if (!m_deliveries.erase(ticket)) return;
    // A load already handed to the store runs on (its picture lands in the store's memory).
    std::erase_if(m_waiting, [ticket](const Request& r) { return r.ticket == ticket; });
}

void ThumbnailRequests::pump() {
    while (m_running < m_inFlight && !m_waiting.empty()) {
        Request next = std::move(m_waiting.back());
        m_waiting.pop_back();
        ++m_running;
        // The load may call back before it returns, so the request is popped and the slot counted
        // beforehand; finish() can then re-enter pump().
        m_load(next.id, next.url, next.edited,
               [this, ticket = next.ticket](Thumbnail picture) { finish(ticket, std::move(picture)); });
    }
}

void ThumbnailRequests::finish(Ticket ticket, Thumbnail picture) {
    --m_running;
    if (const auto found = m_deliveries.find(ticket); found != m_deliveries.end()) {
        // Taken out of the map first, as the callback may itself request or cancel.
        auto deliver = std::move(found->second);
        m_deliveries.erase(found);
        deliver(std::move(picture));
    }
    pump();
}

}  // namespace velmora::ui
