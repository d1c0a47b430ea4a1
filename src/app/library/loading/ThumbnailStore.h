#pragma once

#include "io/RgbImage.h"
#include "library/ThumbnailMemory.h"
#include "util/Dispatch.h"
#include "util/Uuid.h"

#include <QObject>

#include <atomic>
#include <cstdint>
#include <deque>
#include <filesystem>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

namespace velmora {

// The small pictures of every photo: a quick one made from the file ("<UUID>_q.jpg") and an
// edited one handed in by the renderer ("<UUID>_e.jpg"), kept as JPEG files and in memory.
// Requests for the same picture while one is being read share that one read; the grid cancels
// the requests of cells scrolled away and moves the visible ones to the front.
class ThumbnailStore : public QObject {
    Q_OBJECT
public:
    static constexpr int kQuickEdge = 480;  // pixels, longer side
    // The most pixels a thumbnail decodes: a panorama or scan beyond it shows its embedded
    // thumbnail, or none, rather than holding gigabytes for 480 pixels.
    static constexpr std::int64_t kMostSourcePixels = 64'000'000;
    static constexpr int kJpegQuality = 80;
    static constexpr int kReaders = 4;
    // What the pictures in memory may hold on a machine of `machineBytes`: a 128th of it, at least
    // 64 MB (some 140 grid cells) and at most 256 MB; memoryBudget() for this machine.
    static std::size_t memoryBudgetFor(std::int64_t machineBytes);
    static std::size_t memoryBudget();

    struct Options {
        std::size_t memoryBudget = ThumbnailStore::memoryBudget();
        int readers = kReaders;
        // Runs on the reading thread before each read (tests hold the readers with it).
        std::function<void()> beforeRead;
    };

    // A request's handle for cancel and prioritise; 0 for one answered at once.
    using Ticket = std::uint64_t;
    using Completion = std::function<void(Thumbnail)>;

    // The process-wide store, in the cache folder's "Thumbs".
    static ThumbnailStore& shared();
    explicit ThumbnailStore(std::filesystem::path directory);
    ThumbnailStore(std::filesystem::path directory, Options options);
    ~ThumbnailStore() override;
    // Reads nobody will see are dropped; the one under way and file writes already queued finish.
    void endReads();

    const std::filesystem::path& directory() const { return m_directory; }

    // Main thread. The completion runs on the main thread: at once for a picture in memory,
    // later otherwise; none when no file and no source picture could be read.
    Ticket load(const Uuid& id, const std::filesystem::path& url, bool edited, Completion completion);
    // Main thread. The request's completion never runs; a read nobody waits for any more is
    // dropped unless it has started.
    void cancel(Ticket ticket);
    // Main thread. A waiting read goes before every other waiting read.
    void prioritise(Ticket ticket);

    bool hasEdited(const Uuid& id) const;
    // Main thread: the picture is served from memory at once; its file is written in the background.
    void saveEdited(const Uuid& id, RgbImage image);
    void removeEdited(const Uuid& id);
    void forget(const Uuid& id);

    static std::optional<RgbImage> makeQuick(const std::filesystem::path& url);
    // Cache files are written whole but not flushed to disk: a lost one is made again.
    static void writeJPEG(const RgbImage& image, const std::filesystem::path& file);

    std::filesystem::path quickFile(const Uuid& id) const { return m_directory / (id.string() + "_q.jpg"); }
    std::filesystem::path editedFile(const Uuid& id) const { return m_directory / (id.string() + "_e.jpg"); }
    // Waits for the background reads and writes (tests, shutdown).
    void waitUntilIdle() { m_queue.waitUntilIdle(); }

    const ThumbnailMemory& memory() const { return m_memory; }
    // The pictures in memory, least recently used first, until at most `bytes` are held.
    void trimMemoryTo(std::size_t bytes) { m_memory.trimTo(bytes); }
    // Source files decoded so far (each costs far more than reading a cache file).
    int sourceDecodes() const { return m_sourceDecodes.load(); }

private:
    struct Read {
        Uuid id;
        std::filesystem::path url;
        bool edited = false;
        std::string key;
        std::vector<std::pair<Ticket, Completion>> waiters;
        bool started = false;
        bool stale = false;  // the picture changed while it was read: serve memory's instead
    };

    static std::string key(const Uuid& id, bool edited) { return id.string() + (edited ? "#true" : "#false"); }
    void readNext();
    Thumbnail readPicture(const Read& read);
    void finish(const std::shared_ptr<Read>& read, Thumbnail picture);
    void markStale(const Uuid& id);

    const std::filesystem::path m_directory;
    const Options m_options;
    ThumbnailMemory m_memory;
    std::atomic<int> m_sourceDecodes{0};

    std::mutex m_readsMutex;                                         // the fields below
    std::unordered_map<std::string, std::shared_ptr<Read>> m_reads;  // by memory key
    std::deque<std::shared_ptr<Read>> m_waiting;                     // next first
    std::unordered_map<Ticket, std::string> m_tickets;
    Ticket m_lastTicket = 0;

    DispatchQueue m_queue;
};

}  // namespace velmora
