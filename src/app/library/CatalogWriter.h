#pragma once

#include "library/CatalogFile.h"
#include "library/CatalogStore.h"
#include "util/Error.h"

#include <condition_variable>
#include <cstdint>
#include <deque>
#include <filesystem>
#include <functional>
#include <mutex>
#include <optional>
#include <thread>

namespace velmora {

// Encodes and writes catalog snapshots on its own thread, one at a time and in order. A snapshot
// handed in while an older one of the same file still waits replaces it: only the newest state
// of a file is worth writing. One thread submits and waits (the main thread).
class CatalogWriter {
public:
    struct Written {
        std::uint64_t ticket = 0;  // the newest submission this write covers
        std::filesystem::path file;
        Result<catalog::SaveOutcome> outcome;
    };
    // Runs on the writer's thread after each write.
    using Listener = std::function<void(const Written&)>;

    // Writes reach the disk through `ops`, which must outlive the writer.
    explicit CatalogWriter(Listener written, files::FileOps& ops = files::FileOps::posix());
    // Writes what is still waiting, then ends the thread: nothing handed in is lost.
    ~CatalogWriter();
    CatalogWriter(const CatalogWriter&) = delete;
    CatalogWriter& operator=(const CatalogWriter&) = delete;

    // Queues the snapshot and returns its ticket at once.
    std::uint64_t submit(std::filesystem::path file, CatalogSnapshot snapshot);
    // Blocks until the submission (or a newer one that replaced it) is written; its outcome.
    Result<catalog::SaveOutcome> wait(std::uint64_t ticket);
    // Whether a write is waiting or under way.
    bool busy() const;

private:
    struct Job {
        std::uint64_t ticket = 0;
        std::filesystem::path file;
        CatalogSnapshot snapshot;
    };
    void run();

    Listener m_written;
    files::FileOps& m_ops;
    mutable std::mutex m_mutex;
    std::condition_variable m_changed;
    std::deque<Job> m_pending;
    bool m_writing = false;
    bool m_ending = false;
    std::uint64_t m_lastTicket = 0;
    std::uint64_t m_doneTicket = 0;
    std::optional<Result<catalog::SaveOutcome>> m_lastOutcome;
    std::thread m_thread;  // started by the first submission
};

}  // namespace velmora
