#pragma once

#include "delivery/UploadQueueRecords.h"

#include <condition_variable>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <mutex>
#include <optional>
#include <string>
#include <thread>

namespace velmora {

// Encodes and writes queue file snapshots on its own thread, newest first: a snapshot handed in
// while an older one still waits replaces it, so a burst of enqueues costs one write. Writes are
// numbered; `written` hears the number of each completed write (on the writer's thread), which
// covers every snapshot submitted up to it. The file is private (0600): it holds album PINs.
class UploadQueueWriter {
public:
    struct Written {
        std::uint64_t ticket = 0;
        bool ok = false;
        std::size_t bytes = 0;
        std::string problem;  // why it failed
    };
    using Listener = std::function<void(const Written&)>;

    explicit UploadQueueWriter(Listener written);
    // Writes what is still waiting, then ends the thread.
    ~UploadQueueWriter();
    UploadQueueWriter(const UploadQueueWriter&) = delete;
    UploadQueueWriter& operator=(const UploadQueueWriter&) = delete;

    std::uint64_t submit(std::filesystem::path file, UploadQueueState state);
    // Blocks until every submission so far is on disk.
    void flush();
    std::uint64_t lastSubmitted() const;
    // The number of the newest write that reached the disk (0: none yet).
    std::uint64_t lastStored() const;

private:
    struct Pending {
        std::uint64_t ticket = 0;
        std::filesystem::path file;
        UploadQueueState state;
    };
    void run();

    Listener m_written;
    mutable std::mutex m_mutex;
    std::condition_variable m_changed;
    std::optional<Pending> m_pending;
    std::uint64_t m_lastTicket = 0;
    std::uint64_t m_doneTicket = 0;
    std::uint64_t m_storedTicket = 0;
    bool m_ending = false;
    std::thread m_thread;
};

}  // namespace velmora
