#pragma once

#include "library/ThumbnailStore.h"
#include "util/Uuid.h"

#include <cstdint>
#include <filesystem>
#include <functional>
#include <unordered_map>
#include <vector>

namespace velmora::ui {

// Hands the thumbnail store's loads out to the pictures on screen: a few at a time, the newest
// request first (what scrolled into view last is what the user looks at), and a request whose
// picture left the screen before its turn is dropped without touching the disk. Main thread.
class ThumbnailRequests {
public:
    using Ticket = std::uint64_t;
    using Load =
        std::function<void(const Uuid&, const std::filesystem::path&, bool edited, std::function<void(Thumbnail)>)>;
    static constexpr int kInFlight = 6;  // the store decodes on 4 threads; a little more keeps them fed

    // The requests of every view, over the shared thumbnail store.
    static ThumbnailRequests& shared();
    explicit ThumbnailRequests(Load load, int inFlight = kInFlight);

    // `deliver` runs on the main thread with the picture (null when none could be made), unless
    // the ticket was cancelled first. A picture the store holds in memory is delivered at once.
    Ticket request(const Uuid& id, const std::filesystem::path& url, bool edited,
                   std::function<void(Thumbnail)> deliver);
    void cancel(Ticket ticket);

    int waiting() const { return int(m_waiting.size()); }
    int running() const { return m_running; }

private:
    struct Request {
        Ticket ticket;
        Uuid id;
        std::filesystem::path url;
        bool edited;
    };
    void pump();
    void finish(Ticket ticket, Thumbnail picture);

    Load m_load;
    int m_inFlight;
    int m_running = 0;
    Ticket m_next = 1;
    std::vector<Request> m_waiting;  // oldest first; the back goes next
    std::unordered_map<Ticket, std::function<void(Thumbnail)>> m_deliveries;
};

}  // namespace velmora::ui
