#pragma once

#include "util/Dispatch.h"
#include "util/Uuid.h"

#include <QObject>

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <unordered_map>
#include <vector>

namespace velmora {

class BrowsingState;
class EditRenderer;
class PhotoCatalog;
class PhotoItem;
class SelectionState;
struct EditSettings;
struct PhotoLoad;
using PhotoRef = std::shared_ptr<PhotoItem>;

// Which photos are decoded and analysed, in which order and how many at once, on the two load
// queues; the bounded set of decoded photos; and the start-up warm-up of the image engine and the
// on-device models. Main thread only.
class PhotoLoading : public QObject {
    Q_OBJECT

public:
    struct Options {
        // What the decoded photos may hold together (working proxies, pictures shown, analyses).
        std::size_t loadedBytes = 0;
    };
    // Loads the photos of `catalog` with `renderer`, keeping the current photo of `selection` and
    // preloading the neighbours in what `browsing` shows; all outlive it. Without options the
    // decoded photos hold at most defaultLoadedBytes().
    PhotoLoading(const PhotoCatalog& catalog, const SelectionState& selection, const BrowsingState& browsing,
                 const EditRenderer& renderer);
    PhotoLoading(const PhotoCatalog& catalog, const SelectionState& selection, const BrowsingState& browsing,
                 const EditRenderer& renderer, Options options);
    ~PhotoLoading() override;

    // Decodes and analyses the photo off the main thread unless it is loaded; `then` runs once it
    // is (before returning when it already is), after a failed load too: callers check `status`.
    // Urgent loads (two at a time) go to the current photo and to callers that wait; background
    // loads (one at a time) run only while no urgent load runs or waits. Newest request first.
    void ensureLoaded(const PhotoRef& photo, bool urgent, std::function<void()> then = {});
    // An export's read of the file, which shows the photo as loading, ended: the library's load
    // that callers wait for meanwhile starts now.
    void exportReadEnded(const PhotoRef& photo);
    // Loads the photo urgently 0.35 s later if it is still current then.
    void prefetch(const PhotoRef& photo);
    // Queues the previous and the next visible photo for background loading.
    void preloadNeighbours(const PhotoRef& photo);
    // Photos holding decoded data, least recently used first; beyond protected ones 16 at most,
    // and no more than the loaded bytes allow.
    const std::vector<Uuid>& loadedOrder() const { return m_loadedOrder; }
    // The bytes the loaded photos hold.
    std::size_t loadedBytes() const;
    // What a photo's decoded data holds: its proxy, the picture shown and its analyses.
    static std::size_t loadedBytesOf(const PhotoItem& photo);
    // A share of the machine's memory: a laptop keeps fewer decoded photos than a workstation.
    static std::size_t defaultLoadedBytes();
    static std::size_t loadedBytesFor(std::int64_t machineBytes);
    // The catalog's photos went: none of them counts as loaded any more.
    void forgetLoaded() { m_loadedOrder.clear(); }
    // Unloads every loaded photo but `kept` and those someone waits for.
    void unloadAllBut(const std::optional<Uuid>& kept);
    void unloadAllBut(const std::set<Uuid>& kept);
    // Unloads the least recently used photos, but the current one and those someone waits for,
    // until the loaded photos hold at most `bytes`.
    void unloadDownTo(std::size_t bytes);
    // What the current photo and the photos someone waits for hold: unloadDownTo keeps them.
    std::size_t keptLoadedBytes() const;
    // Whether a load of the library's own is running or waiting.
    bool loadsUnderWay() const {
        return !m_loadsInFlight.empty() || !m_urgentWaiting.empty() || !m_loadWaiting.empty();
    }
    static constexpr std::size_t kLoadedLimit = 16;
    static constexpr double kProxySide = 2048;

    // Queues of the urgent and the background photo loads; other decoding work joins the latter.
    DispatchQueue& urgentQueue() { return m_urgentQueue; }
    DispatchQueue& backgroundQueue() { return m_backgroundQueue; }
    // Drops the loads not yet started and waits for those under way: the parts whose work these
    // queues carry can then go before the queues do.
    void stopQueues();

    // Names, file numbers and times of the model files with the build number: a change makes
    // the next start a first setup.
    static std::string modelsSignature();
    // The sample edit the warm-up renders, switching on the portrait and background stages.
    static EditSettings warmUpSettings();
    // Prepares kernels and models in the background, writing "TIMING" lines to standard error;
    // `report` (step title, progress 0…1) and `done` run on the main thread.
    void warmUp(std::function<void(const std::string& title, double progress)> report, std::function<void()> done);

Q_SIGNALS:
    // The current photo finished loading: its preview can be drawn.
    void currentLoaded();

private:
    void touch(const PhotoRef& photo);
    // Unloads the least recently used photos, but the current one and those someone waits for,
    // while more than `count` are loaded or they hold more than `bytes`.
    void unloadOldestBeyond(std::size_t count, std::size_t bytes);
    void requestUrgent(const PhotoRef& photo);
    void pumpLoads();
    void startLoad(const PhotoRef& photo, bool urgent);
    void loadCompleted(const PhotoRef& photo, bool urgent, PhotoLoad loaded);
    // Runs `work` on the main thread after `delay` unless the returned item is cancelled first.
    std::shared_ptr<WorkItem> after(double delaySeconds, std::function<void()> work);

    const PhotoCatalog& m_catalog;
    const SelectionState& m_selection;
    const BrowsingState& m_browsing;
    const EditRenderer& m_renderer;
    const Options m_options;
    int m_urgentLoads = 0;
    std::vector<Uuid> m_urgentWaiting;  // newest last
    int m_loadsRunning = 0;
    std::vector<Uuid> m_loadWaiting;  // newest last
    std::set<Uuid> m_loadsInFlight;   // the library's own loads under way (an export's read is not one)
    std::unordered_map<Uuid, std::vector<std::function<void()>>> m_loadCallbacks;
    std::vector<Uuid> m_loadedOrder;
    std::shared_ptr<WorkItem> m_prefetchWork;
    // The warm-up steps cannot be interrupted: an early quit waits for the step under way.
    // Decoding and analysis run below the GUI thread and the uploads (the queues' background priority).
    DispatchQueue m_warmUpQueue{"velmora.warmup", DispatchQueue::Kind::Serial, 0, DispatchQueue::Priority::Background};
    DispatchQueue m_urgentQueue{"velmora.load.urgent", DispatchQueue::Kind::Concurrent, 0,
                                DispatchQueue::Priority::Background};
    DispatchQueue m_backgroundQueue{"velmora.load.background", DispatchQueue::Kind::Concurrent, 0,
                                    DispatchQueue::Priority::Background};
};

}  // namespace velmora
