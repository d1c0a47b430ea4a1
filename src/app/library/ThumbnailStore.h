#pragma once

#include "io/RgbImage.h"
#include "util/Dispatch.h"
#include "util/Uuid.h"

#include <QObject>

#include <deque>
#include <filesystem>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <unordered_map>

namespace velmora {

using Thumbnail = std::shared_ptr<const RgbImage>;

// The small pictures of every photo: a quick one made from the file ("<UUID>_q.jpg") and an
// edited one handed in by the renderer ("<UUID>_e.jpg"), kept as JPEG files and in memory.
class ThumbnailStore : public QObject {
    Q_OBJECT
public:
    static constexpr int kQuickEdge = 480;       // pixels, longer side
    static constexpr int kJpegQuality = 80;
    static constexpr std::size_t kMemoryLimit = 3000;  // pictures kept in memory

    // The process-wide store, in the cache folder's "Thumbs".
    static ThumbnailStore& shared();
    explicit ThumbnailStore(std::filesystem::path directory);
    ~ThumbnailStore() override;

    const std::filesystem::path& directory() const { return m_directory; }

    // Main thread. The completion runs on the main thread: at once for a picture in memory,
    // later otherwise; none when no file and no source picture could be read.
    void load(const Uuid& id, const std::filesystem::path& url, bool edited, std::function<void(Thumbnail)> completion);
    bool hasEdited(const Uuid& id) const;
    // Main thread: the picture is served from memory at once; its file is written in the background.
    void saveEdited(const Uuid& id, RgbImage image);
    void removeEdited(const Uuid& id);
    void forget(const Uuid& id);

    static std::optional<RgbImage> makeQuick(const std::filesystem::path& url);
    static void writeJPEG(const RgbImage& image, const std::filesystem::path& file);

    std::filesystem::path quickFile(const Uuid& id) const { return m_directory / (id.string() + "_q.jpg"); }
    std::filesystem::path editedFile(const Uuid& id) const { return m_directory / (id.string() + "_e.jpg"); }
    // Waits for the background reads and writes (tests, shutdown).
    void waitUntilIdle() { m_queue.waitUntilIdle(); }

private:
    static std::string key(const Uuid& id, bool edited) { return id.string() + (edited ? "#true" : "#false"); }
    Thumbnail cached(const std::string& key) const;
    void cache(const std::string& key, Thumbnail image);
    void uncache(const std::string& key);

    const std::filesystem::path m_directory;
    mutable std::mutex m_memoryMutex;
    std::unordered_map<std::string, Thumbnail> m_memory;
    std::deque<std::string> m_memoryOrder;  // oldest first, for eviction
    DispatchQueue m_queue{"velmora.thumbnails.store", DispatchQueue::Kind::Concurrent, 4};
};

}  // namespace velmora
