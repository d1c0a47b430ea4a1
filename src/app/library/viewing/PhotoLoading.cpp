// The photo load pipeline: which photos are decoded and analysed, in which order and how many at
// once; the work itself on the two load queues; the bounded set of decoded photos; and what a
// change of the current photo starts.
#include "library/PhotoLoading.h"
#include "library/SelectionState.h"

#include "library/BrowsingState.h"
#include "library/PhotoCatalog.h"
#include "library/PhotoLoad.h"
#include "render/EditRenderer.h"
#include "util/Localized.h"
#include "util/ProcessMemory.h"

#include <QMetaObject>
#include <QPointer>
#include <QTimer>

#include <algorithm>
#include <cmath>
#include <limits>

namespace velmora {
namespace {

constexpr int kUrgentSlots = 2;
constexpr double kPrefetchDelay = 0.35;
// Loads nobody waits for that are kept waiting (the neighbours of the photos shown, the shots a
// burst moved past); older ones are dropped, so a burst leaves no backlog of shots nobody opened.
constexpr std::size_t kIdleLoadsKept = 4;

void erase(std::vector<Uuid>& list, const Uuid& id) { std::erase(list, id); }

bool contains(const std::vector<Uuid>& list, const Uuid& id) {
    return std::find(list.begin(), list.end(), id) != list.end();
}

}  // namespace

PhotoLoading::PhotoLoading(const PhotoCatalog& catalog, const SelectionState& selection, const BrowsingState& browsing,
                           const EditRenderer& renderer)
    : PhotoLoading(catalog, selection, browsing, renderer, Options{defaultLoadedBytes()}) {}

PhotoLoading::PhotoLoading(const PhotoCatalog& catalog, const SelectionState& selection, const BrowsingState& browsing,
                           const EditRenderer& renderer, Options options)
    : m_catalog(catalog), m_selection(selection), m_browsing(browsing), m_renderer(renderer), m_options(options) {}

std::size_t PhotoLoading::loadedBytesFor(std::int64_t machineBytes) {
    // A thirty-second of the machine, at least what four 24 MP photos hold.
    constexpr std::size_t kLeast = std::size_t(256) << 20;
    return std::max(kLeast, std::size_t(std::max<std::int64_t>(machineBytes, 0)) / 32);
}

std::size_t PhotoLoading::defaultLoadedBytes() {
    static const std::size_t bytes = loadedBytesFor(machineMemory().value_or(0));
    return bytes;
}

std::size_t PhotoLoading::loadedBytesOf(const PhotoItem& photo) {
    std::size_t bytes = 0;
    if (photo.proxy) {
        const Rect e = photo.proxy->extent();
        if (!e.isInfinite()) bytes += std::size_t(std::max(0.0, e.width * e.height)) * 8;  // half-float RGBA
    }
    if (photo.before) bytes += photo.before->rowBytes * std::size_t(std::max(photo.before->height, 0));
    if (photo.analysis) bytes += photo.analysis->memoryCost();
    if (photo.exportAnalysis && photo.exportAnalysis != photo.analysis) bytes += photo.exportAnalysis->memoryCost();
    return bytes;
}

std::size_t PhotoLoading::loadedBytes() const {
    std::size_t bytes = 0;
    for (const Uuid& id : m_loadedOrder)
        if (const PhotoRef photo = m_catalog.photo(id)) bytes += loadedBytesOf(*photo);
    return bytes;
}

PhotoLoading::~PhotoLoading() = default;

void PhotoLoading::stopQueues() {
    for (DispatchQueue* queue : {&m_urgentQueue, &m_backgroundQueue, &m_warmUpQueue}) queue->cancelPending();
    for (DispatchQueue* queue : {&m_urgentQueue, &m_backgroundQueue, &m_warmUpQueue}) queue->waitUntilIdle();
}

std::shared_ptr<WorkItem> PhotoLoading::after(double delaySeconds, std::function<void()> work) {
    auto item = std::make_shared<WorkItem>(std::move(work));
    QTimer::singleShot(std::chrono::milliseconds(std::llround(delaySeconds * 1000)), this, [item] { item->perform(); });
    return item;
}

void PhotoLoading::ensureLoaded(const PhotoRef& photo, bool urgent, std::function<void()> then) {
    using Kind = PhotoItem::Status::Kind;
    if (photo->status().kind == Kind::Ready && photo->proxy) {
        touch(photo);
        if (then) then();
        return;
    }
    if (then) m_loadCallbacks[photo->id].push_back(std::move(then));
    // Under way: the library's own load, or an export's read of the file, whose end starts the
    // library's load for the callbacks (exportReadEnded).
    if (photo->status().kind == Kind::Loading) {
        if (!urgent) return;
        if (contains(m_loadWaiting, photo->id)) {
            erase(m_loadWaiting, photo->id);
            requestUrgent(photo);
        } else if (contains(m_urgentWaiting, photo->id)) {
            erase(m_urgentWaiting, photo->id);
            m_urgentWaiting.push_back(photo->id);  // now the newest urgent request
        }
        return;
    }
    photo->setStatus({Kind::Loading, {}});
    if (urgent) {
        requestUrgent(photo);
    } else {
        m_loadWaiting.push_back(photo->id);
        pumpLoads();
    }
}

void PhotoLoading::exportReadEnded(const PhotoRef& photo) {
    using Kind = PhotoItem::Status::Kind;
    const Uuid& id = photo->id;
    if (!m_loadCallbacks.contains(id) || m_loadsInFlight.contains(id) || contains(m_loadWaiting, id) ||
        contains(m_urgentWaiting, id))
        return;
    if (photo->status().kind == Kind::Ready && photo->proxy) {
        if (const auto waiting = m_loadCallbacks.extract(id))
            for (const auto& then : waiting.mapped()) then();
        return;
    }
    photo->setStatus({Kind::Loading, {}});
    requestUrgent(photo);  // someone waits for it
}

void PhotoLoading::requestUrgent(const PhotoRef& photo) {
    if (m_urgentLoads < kUrgentSlots) startLoad(photo, true);
    else m_urgentWaiting.push_back(photo->id);
}

void PhotoLoading::pumpLoads() {
    using Kind = PhotoItem::Status::Kind;
    // Whatever an export's read of the photo made of its status, the library's load still waits.
    const auto waiting = [this](const Uuid& id) -> PhotoRef {
        const PhotoRef photo = m_catalog.photo(id);
        return photo && !(photo->status().kind == Kind::Ready && photo->proxy) ? photo : nullptr;
    };
    while (m_urgentLoads < kUrgentSlots && !m_urgentWaiting.empty()) {
        const Uuid id = m_urgentWaiting.back();
        m_urgentWaiting.pop_back();
        const PhotoRef photo = waiting(id);
        if (!photo) continue;
        // Urgent slots serve what the user looks at or someone waits for; the rest waits its turn.
        if (id == m_selection.currentID() || m_loadCallbacks.contains(id)) startLoad(photo, true);
        else m_loadWaiting.push_back(id);
    }
    for (std::size_t idle = 0, i = m_loadWaiting.size(); i-- > 0;) {
        const Uuid id = m_loadWaiting[i];
        if (m_loadCallbacks.contains(id) || ++idle <= kIdleLoadsKept) continue;
        m_loadWaiting.erase(m_loadWaiting.begin() + std::ptrdiff_t(i));
        if (const PhotoRef photo = m_catalog.photo(id); photo && photo->status().kind == Kind::Loading)
            photo->setStatus({Kind::Idle, {}});
    }
    while (m_urgentLoads == 0 && m_urgentWaiting.empty() && m_loadsRunning == 0 && !m_loadWaiting.empty()) {
        const Uuid id = m_loadWaiting.back();
        m_loadWaiting.pop_back();
        const PhotoRef photo = waiting(id);
        if (!photo) continue;
        ++m_loadsRunning;
        startLoad(photo, false);
    }
}

void PhotoLoading::startLoad(const PhotoRef& photo, bool urgent) {
    if (urgent) ++m_urgentLoads;
    m_loadsInFlight.insert(photo->id);
    const std::filesystem::path url = photo->url;
    const EditRenderer* renderer = &m_renderer;
    // The queue is this part's: it stops before the part goes, so `this` outlives the work;
    // what is posted back after that is dropped with the part.
    (urgent ? m_urgentQueue : m_backgroundQueue).async([this, photo, url, renderer, urgent] {
        const auto post = [this](std::function<void()> work) {
            QMetaObject::invokeMethod(this, std::move(work), Qt::QueuedConnection);
        };
        // The unedited photo shows while the analysis runs.
        PhotoLoad load = PhotoLoad::decode(url, *renderer, kProxySide, [&](PhotoLoad::Picture display) {
            post([photo, display] {
                if (photo->before) return;
                photo->before = display;
                Q_EMIT photo->changed();  // the canvas shows it at once
            });
        });
        load.analyse(url);
        post(
            [this, photo, urgent, load = std::move(load)]() mutable { loadCompleted(photo, urgent, std::move(load)); });
    });
}

void PhotoLoading::loadCompleted(const PhotoRef& photo, bool urgent, PhotoLoad loaded) {
    using Kind = PhotoItem::Status::Kind;
    --(urgent ? m_urgentLoads : m_loadsRunning);
    m_loadsInFlight.erase(photo->id);
    if (loaded.succeeded()) {
        photo->proxy = std::move(loaded.proxy);
        photo->analysis = std::move(loaded.analysis);
        photo->fullSize = loaded.fullSize;
        photo->before = std::move(loaded.display);
        photo->setStatus({Kind::Ready, {}});
        touch(photo);
        if (photo->id == m_selection.currentID()) Q_EMIT currentLoaded();
    } else {
        photo->setStatus({Kind::Failed, unreadablePhoto(loaded.problem)});
    }
    if (const auto waiting = m_loadCallbacks.extract(photo->id))
        for (const auto& then : waiting.mapped()) then();
    pumpLoads();
}

void PhotoLoading::touch(const PhotoRef& photo) {
    erase(m_loadedOrder, photo->id);
    m_loadedOrder.push_back(photo->id);
    unloadOldestBeyond(kLoadedLimit, m_options.loadedBytes);
}

void PhotoLoading::unloadDownTo(std::size_t bytes) {
    unloadOldestBeyond(std::numeric_limits<std::size_t>::max(), bytes);
}

void PhotoLoading::unloadOldestBeyond(std::size_t count, std::size_t bytes) {
    std::size_t held = loadedBytes();
    for (auto it = m_loadedOrder.begin();
         (m_loadedOrder.size() > count || held > bytes) && it != m_loadedOrder.end();) {
        // The current photo and photos someone waits for stay, even beyond the limits.
        if (*it == m_selection.currentID() || m_loadCallbacks.contains(*it)) {
            ++it;
            continue;
        }
        if (const PhotoRef photo = m_catalog.photo(*it)) {
            held -= std::min(held, loadedBytesOf(*photo));
            photo->unload();
        }
        it = m_loadedOrder.erase(it);
    }
}

std::size_t PhotoLoading::keptLoadedBytes() const {
    std::size_t bytes = 0;
    for (const Uuid& id : m_loadedOrder)
        if (id == m_selection.currentID() || m_loadCallbacks.contains(id))
            if (const PhotoRef photo = m_catalog.photo(id)) bytes += loadedBytesOf(*photo);
    return bytes;
}

void PhotoLoading::unloadAllBut(const std::optional<Uuid>& kept) {
    unloadAllBut(kept ? std::set<Uuid>{*kept} : std::set<Uuid>{});
}

void PhotoLoading::unloadAllBut(const std::set<Uuid>& kept) {
    std::erase_if(m_loadedOrder, [&](const Uuid& id) {
        if (kept.contains(id) || m_loadCallbacks.contains(id)) return false;
        if (const PhotoRef photo = m_catalog.photo(id)) photo->unload();
        return true;
    });
}

void PhotoLoading::prefetch(const PhotoRef& photo) {
    if (m_prefetchWork) m_prefetchWork->cancel();
    m_prefetchWork = after(kPrefetchDelay, [this, photo] {
        if (photo->id == m_selection.currentID() && photo->status().kind != PhotoItem::Status::Kind::Ready)
            ensureLoaded(photo, true);
    });
}

void PhotoLoading::preloadNeighbours(const PhotoRef& photo) {
    const std::vector<PhotoRef>& visible = m_browsing.visible();
    const auto at = std::find_if(visible.begin(), visible.end(), [&](const PhotoRef& p) { return p->id == photo->id; });
    if (at == visible.end()) return;
    const auto index = std::size_t(at - visible.begin());
    for (const std::size_t neighbour : {index - 1, index + 1}) {  // index - 1 wraps past the end for the first
        if (neighbour >= visible.size()) continue;
        const PhotoRef& near = visible[neighbour];
        if (near->status().kind != PhotoItem::Status::Kind::Ready) ensureLoaded(near, false);
    }
}

}  // namespace velmora
