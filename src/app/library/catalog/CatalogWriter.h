#pragma once

#include "library/CatalogEncoder.h"
#include "library/CatalogFile.h"
#include "library/CatalogJournal.h"
#include "library/CatalogStore.h"
#include "util/Error.h"

#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <filesystem>
#include <functional>
#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <thread>

namespace velmora {

// Encodes and writes catalog snapshots on its own thread, one at a time and in order. A snapshot
// handed in while an older one of the same file still waits replaces it: only the newest state
// of a file is worth writing. One thread submits and waits (the main thread).
//
// A large catalog is not written whole for every change: once the writer knows what its file and
// journal hold (`continueJournal`, or its own last whole write), a save of changes appends only
// the records that changed to the journal. The whole file is written again (compacted) when the
// journal passes a share of the catalog's size, after a while without saves, and whenever asked.
class CatalogWriter {
public:
    struct Written {
        std::uint64_t ticket = 0;  // the newest submission this write covers
        std::filesystem::path file;
        Result<catalog::SaveOutcome> outcome;
    };
    // Runs on the writer's thread after each write.
    using Listener = std::function<void(const Written&)>;

    struct Options {
        std::uintmax_t journalAbove = std::uintmax_t(16) << 20;  // a smaller catalog is always written whole
        double compactAtShare = 0.25;  // of the catalog's size, the journal's size that compacts it
        std::chrono::milliseconds compactAfterIdle = std::chrono::minutes(3);
    };

    // How a submission reaches the disk: the whole file (quit, switch, hand-over), or what changed.
    enum class Write { Whole, Changes };

    // Writes reach the disk through `ops`, which must outlive the writer.
    explicit CatalogWriter(Listener written, files::FileOps& ops = files::FileOps::posix());
    CatalogWriter(Listener written, files::FileOps& ops, Options options);
    // Writes what is still waiting, then ends the thread: nothing handed in is lost.
    ~CatalogWriter();
    CatalogWriter(const CatalogWriter&) = delete;
    CatalogWriter& operator=(const CatalogWriter&) = delete;

    // Queues the snapshot and returns its ticket at once.
    std::uint64_t submit(std::filesystem::path file, CatalogSnapshot snapshot, Write write = Write::Whole);
    // Saves of changes to `file` may append to its journal from here on: `loaded` is exactly what
    // the file with its journal (described by `journal`) holds.
    void continueJournal(std::filesystem::path file, CatalogSnapshot loaded, catalog::JournalState journal);
    // Blocks until the submission (or a newer one that replaced it) is written; its outcome.
    Result<catalog::SaveOutcome> wait(std::uint64_t ticket);
    // Whether a write is waiting or under way.
    bool busy() const;

    // What the writer did, for benchmarks and diagnostics.
    struct Counts {
        std::uint64_t wholeWrites = 0;
        std::uint64_t compactions = 0;  // whole writes in place of a journal record, or at idle
        std::uint64_t journalRecords = 0;
        std::uint64_t bytesWritten = 0;
    };
    Counts counts() const;

private:
    enum class Kind { Whole, Changes, Baseline };
    struct Job {
        std::uint64_t ticket = 0;  // none for a baseline
        std::filesystem::path file;
        CatalogSnapshot snapshot;
        Kind kind = Kind::Whole;
        catalog::JournalState journal;  // a baseline's
    };
    // The file whose journal saves append to, as the writer last left it (writer's thread only).
    struct Journaling {
        std::filesystem::path file;
        catalog::JournalState journal;
        CatalogSnapshot written;  // what file and journal hold
        std::string rest;         // its keys besides the photos, as one encoding
        std::map<std::string, std::string> keys;
        std::chrono::steady_clock::time_point lastRecord;
    };

    void run();
    Result<catalog::SaveOutcome> writeWhole(const Job& job);
    Result<catalog::SaveOutcome> writeChanges(const Job& job);
    void adopt(const Job& job);
    bool compactionDue(std::size_t recordBytes) const;
    void count(std::uint64_t Counts::*field, std::uint64_t by = 1);

    Listener m_written;
    files::FileOps& m_ops;
    Options m_options;
    CatalogEncoder m_encoder;  // each unchanged record's bytes, from one save to the next
    std::optional<Journaling> m_journaling;
    mutable std::mutex m_mutex;
    std::condition_variable m_changed;
    std::deque<Job> m_pending;
    bool m_writing = false;
    bool m_ending = false;
    std::uint64_t m_lastTicket = 0;
    std::uint64_t m_doneTicket = 0;
    std::optional<Result<catalog::SaveOutcome>> m_lastOutcome;
    Counts m_counts;
    std::thread m_thread;  // started by the first submission
};

}  // namespace velmora
