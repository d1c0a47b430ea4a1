#pragma once

#include "edit/EditSettings.h"
#include "image/Image.h"
#include "util/Dispatch.h"
#include "util/Uuid.h"

#include <QImage>
#include <QObject>

#include <atomic>
#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>

namespace velmora {
class EditRenderer;
struct PhotoAnalysis;
}  // namespace velmora

namespace velmora::ui {

// The looks browser's thumbnails: the current photo rendered with each preset or LUT, one at a
// time on the serial queue "velmora.look-thumbs", from a copy of at most 240 pixels made once per
// photo and proxy. Finished pictures (8-bit sRGB) are kept, the oldest going first beyond 150, and
// reused while the look's settings and the photo's proxy are the same. Requests and the cache live
// on the thread that owns this object; only the render leaves it.
class LookThumbs : public QObject {
    Q_OBJECT

public:
    static constexpr std::size_t kCacheLimit = 150;
    static constexpr double kSmallSide = 240;

    // What to render: the key names the photo and the look ("<photo id>|p:<preset id>").
    struct Job {
        std::string key;
        EditSettings settings;
        bool operator==(const Job&) const = default;
    };
    // The photo's parts a render reads; no proxy or no analysis renders nothing.
    struct Photo {
        Uuid id;
        std::optional<Image> proxy;
        std::shared_ptr<const PhotoAnalysis> analysis;
    };
    // A request waiting for its turn: cancelling it before the render starts skips the render.
    class Ticket {
    public:
        void cancel();
        bool cancelled() const;

    private:
        mutable std::mutex m_lock;
        bool m_on = false;
    };

    explicit LookThumbs(const EditRenderer& renderer, QObject* parent = nullptr);
    ~LookThumbs() override;

    static std::string keyOf(const Uuid& photo, const std::string& look);

    // The kept picture of the job when it was rendered with equal settings from the same proxy.
    std::optional<QImage> cached(const Job& job, const Photo& photo) const;
    // Queues the render; `done` runs on this object's thread with the picture (null when nothing
    // was rendered or the ticket was cancelled first). A rendered picture is kept either way. The
    // ticket is the caller's own when given (a cell's), else a new one.
    std::shared_ptr<Ticket> render(Job job, Photo photo, std::function<void(QImage)> done,
                                   std::shared_ptr<Ticket> ticket = {});

    // How many renders ran, and on which thread the last one did (for tests and diagnostics).
    int renderCount() const { return m_renders.load(); }
    bool lastRenderOffThread() const { return m_offThread.load(); }
    // Blocks until the queue has nothing left.
    void waitUntilIdle() { m_queue.waitUntilIdle(); }

private:
    struct Entry {
        std::string key;
        QImage image;
        EditSettings settings;
        std::uint64_t proxy = 0;
    };
    // The copy of one photo's proxy that every look starts from; touched only on the queue.
    struct SmallCopy {
        Uuid id;
        std::uint64_t proxy = 0;
        std::optional<Image> image;
    };

    QImage work(const Job& job, const Photo& photo);
    Image smallCopyOf(const Photo& photo);
    void keep(Entry entry);

    const EditRenderer& m_renderer;
    std::deque<Entry> m_cache;  // oldest first
    SmallCopy m_small;
    std::atomic<int> m_renders{0};
    std::atomic<bool> m_offThread{false};
    DispatchQueue m_queue{"velmora.look-thumbs"};  // last: its end waits for a render in progress
};

}  // namespace velmora::ui
