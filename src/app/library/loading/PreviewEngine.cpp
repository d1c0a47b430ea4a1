/*
 * Renders edited photos on two worker queues, one for previews and details, the other for full
 * renders, and posts their results to the main thread. A request goes into a one-place slot under
 * m_lock, replacing what waits there, and a running flag per queue tells whether a drain loop must
 * be started. A new preview request also stops the full render under way. Details and full renders
 * share one decoded file under its own lock, and take turns through another when they retouch
 * faces.
 */
#include "library/PreviewEngine.h"

#include "render/AnalysisNeeds.h"
#include "render/FlatRender.h"
#include "render/stages/GPUGate.h"
#include "util/ProcessMemory.h"
#include "util/SpareMemory.h"

#include <QCoreApplication>
#include <QMetaObject>
#include <QTimer>

#include <cmath>
#include <mutex>
#include <string>
#include <utility>

namespace velmora {
namespace {

// A render this black while the photo is not comes from a broken cached stage.
constexpr double kBrokenBlackShare = 0.995;
// A photo at or above this share is dark enough for a black render to be taken as real.
constexpr double kPhotoBlackShare = 0.9;
// From this scale up a detail uses the decoded file as it is, without resampling.
constexpr double kFullResolution = 0.999;
// Full renders keep their stages under keys of this start, one family per file.
constexpr const char* kFullRenderKey = "full|";

// The engine may be built on a worker, so the receiver of posted results is moved to the
// application's thread. Without an application it stays on the thread that made it.
std::unique_ptr<QObject> mainThreadObject() {
    auto object = std::make_unique<QObject>();
    if (auto* application = QCoreApplication::instance()) object->moveToThread(application->thread());
    return object;
}

// Leaves out a partly covered last column or row: an extent of 1000.6 by 667 becomes 1000 by 667,
// with its origin unchanged.
Rect wholePixels(const Image& image) {
    const Rect e = image.extent();
    return {e.x, e.y, std::floor(e.width), std::floor(e.height)};
}

}  // namespace

PreviewEngine::PreviewEngine(const EditRenderer& renderer) : PreviewEngine(renderer, Options{}) {}

PreviewEngine::PreviewEngine(const EditRenderer& renderer, Options options)
    : m_renderer(renderer), m_options(std::move(options)), m_main(mainThreadObject()) {}

// The slots are emptied first, so that the drain loops find nothing more to start. The full render
// is then stopped and woken, as it may be asleep waiting for the previews. Last comes the wait for
// both queues, whose jobs use this object.
PreviewEngine::~PreviewEngine() {
    std::shared_ptr<ExportStop> stop;
    {
        std::lock_guard lock(m_lock);
        m_pending.reset();
        m_pendingDetail.reset();
        m_pendingFull.reset();
        stop = m_fullStop;
    }
    if (stop) stop->stop();
    wakeFullRender();
    m_queue.waitUntilIdle();
    m_fullQueue.waitUntilIdle();
}

// Queued even when called on the main thread, so a completion never runs inside the call that
// posts it.
void PreviewEngine::onMain(std::function<void()> work) {
    QMetaObject::invokeMethod(m_main.get(), std::move(work), Qt::QueuedConnection);
}

// Completions already posted may still be waiting for the main thread's event loop when this
// returns.
void PreviewEngine::waitUntilIdle() {
    m_queue.waitUntilIdle();
    m_fullQueue.waitUntilIdle();
}

// The newest request wins: one still waiting in the slot is replaced, and its completion never
// runs.
void PreviewEngine::request(Request request, PreviewCompletion completion) {
    bool wasRunning = false;
    std::shared_ptr<ExportStop> stop;
    {
        std::lock_guard lock(m_lock);
        // Lets a delayed refinement see that another preview has been asked for since.
        ++m_serial;
        m_pending = PendingPreview{std::move(request), std::move(completion)};
        // Only the caller that turns the flag from false to true starts a loop, so no second one
        // runs beside it.
        wasRunning = std::exchange(m_running, true);
        stop = m_fullStop;
    }
    if (stop) {
        stop->stop();  // the full render would be of settings that are already gone
        wakeFullRender();
    }
    if (!wasRunning) drain();
}

// Leaves the serial and the full render alone: a detail neither cancels a delayed refinement nor
// stops a full render.
void PreviewEngine::requestDetail(DetailRequest request, DetailCompletion completion) {
    bool wasRunning = false;
    {
        std::lock_guard lock(m_lock);
        m_pendingDetail = PendingDetail{std::move(request), std::move(completion)};
        wasRunning = std::exchange(m_running, true);
    }
    if (!wasRunning) drain();
}

void PreviewEngine::drain() {
    m_queue.async([this] {
        for (;;) {
            std::optional<PendingPreview> preview;
            std::optional<PendingDetail> detail;
            std::uint64_t serial = 0;
            {
                std::lock_guard lock(m_lock);
                preview = std::exchange(m_pending, std::nullopt);
                // Read under the same lock that takes the request, so the number belongs to that
                // request or to nothing newer than it.
                serial = m_serial;
                // A detail waits while a preview does: the preview is what the user sees first.
                if (!preview) detail = std::exchange(m_pendingDetail, std::nullopt);
                // The flag falls under the lock that found both slots empty. A request placed just
                // afterwards sees false and starts a new loop, so none is left lying in its slot.
                if (!preview && !detail) {
                    m_running = false;
                    m_previewsDone.notify_all();
                    return;
                }
            }
            // Called without m_lock, so newer requests can still be placed during the wait.
            GPUGate::waitForeground();
            if (preview) runPreview(std::move(*preview), serial);
            else runDetail(std::move(*detail));
        }
    });
}

PreviewEngine::Picture PreviewEngine::picture(const Image& image, const Rect& rect) const {
    auto bitmap = m_renderer.context().createBitmap(image, rect, PixelFormat::RGBA8, kDisplaySpace);
    if (!bitmap) return nullptr;
    return std::make_shared<const Bitmap>(std::move(*bitmap));
}

PreviewEngine::Picture PreviewEngine::stripPicture(const Image& image) const {
    auto bitmap = m_renderer.createCGImageInStrips(image, PixelFormat::RGBA8, kDisplaySpace);
    if (!bitmap) return nullptr;
    return std::make_shared<const Bitmap>(std::move(*bitmap));
}

void PreviewEngine::runPreview(PendingPreview job, std::uint64_t serial) {
    if (m_options.beforePreview) m_options.beforePreview(job.request);
    PreviewResult result = renderPreview(job.request);
    // Comes before the completion is moved away below, because the refinement needs a copy of it.
    if (result.approximate) refineLater(job.request, job.completion, serial);
    onMain([completion = std::move(job.completion), result = std::move(result), token = job.request.token] {
        completion(result.image, result.before, result.histogram, token);
    });
}

// Without an analysis or a proxy the result is empty, and the completion still runs with null
// pictures.
PreviewEngine::PreviewResult PreviewEngine::renderPreview(const Request& r) const {
    if (!r.analysis || r.proxy.isEmpty()) return {};
    // Renders of one proxy share cached stages; a new proxy starts afresh.
    const std::string key = "preview|" + std::to_string(r.proxy.serial());
    // Rendered once into pixels, from which both the picture and the histogram are read in place.
    RenderResources resources;
    // Declared outside the lambda because the image reads the leased pixels in place: the lease
    // must last until the histogram and the picture are taken.
    std::optional<PixelPool::Lease> flat;
    const auto renderOnce = [&](bool approximate) {
        const Image graph = m_renderer.render(r.proxy, *r.analysis, r.settings, r.background, key, approximate);
        flat = renderFlat(m_renderer, graph, resources);
        return flat ? flatImage(*flat) : m_renderer.materialize(graph);
    };
    PreviewResult result;
    Image rendered = renderOnce(!r.exact);
    // Asked straight after the render, before another one can change the answer. An exact request
    // never counts as approximate.
    result.approximate = !r.exact && m_renderer.lastRenderApproximate();

    HistogramReading reading = measureHistogram(rendered, m_renderer.context());
    // A render 0.999 black from a photo that measures 0.2 drops the cached stages and is made once
    // more, exactly. With the photo itself at 0.95 the black picture stands. The photo is measured
    // only when the render looks broken, so ordinary previews do not pay for it.
    if (reading.blackShare > kBrokenBlackShare &&
        measureHistogram(m_renderer.display(r.proxy, *r.analysis), m_renderer.context()).blackShare <
            kPhotoBlackShare) {
        m_renderer.dropStageCache();
        rendered = renderOnce(false);
        reading = measureHistogram(rendered, m_renderer.context());
    }
    result.histogram = reading.histogram;
    result.image = picture(rendered, wholePixels(rendered));
    // An uncropped photo gets no picture here, so a null `before` is not in itself a failure.
    if (!r.settings.crop.isIdentity()) result.before = beforePicture(r);
    return result;
}

// Keeps the last unedited picture, whose key holds the crop but no other setting, so moving a
// slider reuses it. The lock is not held while rendering, and a picture that failed is not kept,
// so the next call tries again.
PreviewEngine::Picture PreviewEngine::beforePicture(const Request& r) const {
    const BeforeKey key{r.proxy.serial(), r.analysis->sceneLinear, r.settings.crop};
    {
        std::lock_guard lock(m_beforeLock);
        if (m_before && m_before->first == key) return m_before->second;
    }
    const Image unedited = m_renderer.crop(m_renderer.display(r.proxy, *r.analysis), r.settings.crop);
    Picture before = picture(unedited, wholePixels(unedited));
    std::lock_guard lock(m_beforeLock);
    if (before) m_before.emplace(key, before);
    return before;
}

// Goes to the main thread first, because the timer needs a thread with an event loop.
void PreviewEngine::refineLater(Request request, PreviewCompletion completion, std::uint64_t serial) {
    request.exact = true;
    onMain([this, request = std::move(request), completion = std::move(completion), serial]() mutable {
        QTimer::singleShot(m_options.refineDelay, m_main.get(),
                           [this, request = std::move(request), completion = std::move(completion), serial]() mutable {
                               {
                                   std::lock_guard lock(m_lock);
                                   if (m_serial != serial || m_pending) return;  // something newer came
                               }
                               // This raises the serial like any other request. Being exact, its
                               // result is not marked approximate, so the refinement does not ask
                               // for another.
                               this->request(std::move(request), std::move(completion));
                           });
    });
}

// The lock is held through the decode: when a detail and a full render want the same file at once,
// the second waits and then finds it decoded. A failed decode leaves the cache empty.
std::optional<Image> PreviewEngine::fullImage(const std::filesystem::path& url) {
    std::lock_guard lock(m_cacheLock);
    if (m_fullCache && m_fullCache->first == url) return m_fullCache->second;
    m_fullCache.reset();  // another file's decode would sit beside this one's
    const auto pixels = m_renderer.loadToKeep(url);
    if (!pixels) return std::nullopt;
    m_fullCache.emplace(url, *pixels);
    return pixels;
}

void PreviewEngine::runDetail(PendingDetail job) {
    DetailResult result = renderDetail(job.request);
    onMain([completion = std::move(job.completion), result = std::move(result), token = job.request.token] {
        completion(result.image, result.before, result.rect, token);
    });
}

namespace {

// Gives back a lock that holds nothing when no face is retouched, so such renders do not wait for
// each other. Otherwise the caller keeps its turn for as long as it keeps the returned lock.
std::unique_lock<std::mutex> retouchTurn(std::mutex& lock, const PreviewEngine::DetailRequest& r) {
    if (!r.analysis || !retouchesFaces(*r.analysis, r.settings)) return {};
    std::unique_lock turn(lock);
    // The retouch works in gigabytes of frames of its own sizes: the spare blocks kept for a plain
    // photo's frames and the heap's free pages would mostly sit beside them.
    spares::clear();
    giveBackFreeMemory();
    return turn;
}

}  // namespace

PreviewEngine::DetailResult PreviewEngine::renderDetail(const DetailRequest& r) {
    const auto turn = retouchTurn(m_retouchLock, r);
    // A missing analysis also ends in an empty `full`, so the one check below covers both and the
    // analysis can be dereferenced after it.
    const auto full = r.analysis ? fullImage(r.url) : std::nullopt;
    if (!full) return {};
    const Image scaled =
        r.scale < kFullResolution
            ? full->applyingFilter("CILanczosScaleTransform", {{"inputScale", r.scale}, {"inputAspectRatio", 1.0}})
            : *full;
    const Image base = scaled.cropped(wholePixels(scaled));
    const Image rendered = m_renderer.render(base, *r.analysis, r.settings, r.background);
    const Rect e = rendered.extent();
    // The area is in fractions of the rendered, cropped picture. On one 4000 wide starting at 0, x
    // 0.25 and width 0.5 select the pixels from 1000 to 3000.
    const Rect wanted = Rect{e.minX() + r.area.x * e.width, e.minY() + r.area.y * e.height, r.area.width * e.width,
                             r.area.height * e.height}
                            .integral()
                            .intersected(e);
    // Written as a negation so that a size that is not a number is refused too, along with an area
    // outside the picture.
    if (!(wanted.width >= 1 && wanted.height >= 1)) return {};
    DetailResult result;
    result.image = stripPicture(rendered.cropped(wanted));
    // Takes the same crop as the edited picture, so that `wanted` can cut both.
    const Image unedited = m_renderer.crop(m_renderer.display(base, *r.analysis), r.settings.crop);
    result.before = stripPicture(unedited.cropped(wanted));
    // Tells the place of the pixels really cut, which rounding to whole pixels can move from the
    // area asked for.
    result.rect = {(wanted.minX() - e.minX()) / e.width, (wanted.minY() - e.minY()) / e.height, wanted.width / e.width,
                   wanted.height / e.height};
    return result;
}

// Does not stop a full render under way: the request waits in its slot, replacing an earlier one
// there.
void PreviewEngine::renderFull(DetailRequest request, FullCompletion completion) {
    bool wasRunning = false;
    {
        std::lock_guard lock(m_lock);
        m_pendingFull = PendingFull{std::move(request), std::move(completion)};
        wasRunning = std::exchange(m_fullRunning, true);
    }
    if (!wasRunning) drainFull();
}

namespace {

// Whether two full renders make the same pictures: neither area, scale nor token counts for them.
bool sameFullRender(const PreviewEngine::DetailRequest& a, const PreviewEngine::DetailRequest& b) {
    // Backgrounds are compared by node, not by pixels, so equal pictures held by different nodes
    // count as different.
    const auto backgroundNode = [](const std::optional<Image>& image) { return image ? image->node() : nullptr; };
    return a.url == b.url && a.analysis == b.analysis && a.settings == b.settings &&
           bool(a.background) == bool(b.background) && backgroundNode(a.background) == backgroundNode(b.background);
}

}  // namespace

void PreviewEngine::drainFull() {
    m_fullQueue.async([this] {
        // A request made while the render of the same pictures ran (a refined preview asks again)
        // takes its pictures: rendered anew, a portrait's retouch would run its gigabytes a second
        // time, beside whatever the editor does next. One made after they were handed on renders
        // anew, however soon.
        std::optional<FullDone> last;
        for (;;) {
            std::optional<PendingFull> job;
            auto stop = std::make_shared<ExportStop>();
            bool repeated = false;
            {
                std::lock_guard lock(m_lock);
                job = std::exchange(m_pendingFull, std::nullopt);
                if (!job) {
                    m_fullRunning = false;
                    return;
                }
                repeated = last && sameFullRender(job->request, last->request);
                // Published under the lock that takes the job, so a preview request coming later
                // finds the stop to set.
                if (!repeated) m_fullStop = stop;
            }
            if (repeated) {
                onMain([completion = job->completion, image = last->image, before = last->before] {
                    completion(image, before);
                });
                continue;
            }
            // Lets go of the earlier pictures before rendering others, so that two full-size sets
            // are not held through the render.
            last.reset();
            std::optional<FullDone> rendered;
            ExportStop::run(stop, [&] { rendered = runFull(*job, *stop); });
            bool askedMeanwhile = false;
            {
                std::lock_guard lock(m_lock);
                // Withdrawn before delivery: a preview request from now on has nothing to stop,
                // and finished pictures still arrive.
                if (m_fullStop == stop) m_fullStop.reset();
                askedMeanwhile = m_pendingFull.has_value();
            }
            if (!rendered) continue;  // a stopped render delivers nothing
            onMain([completion = job->completion, image = rendered->image, before = rendered->before] {
                completion(image, before);
            });
            // Kept only when a request already waits. If the same render is asked for again while
            // it runs, the next pass answers from here; with an empty slot the pictures are let go
            // when the loop ends. A missing picture is not reused, so that request renders again.
            if (askedMeanwhile && rendered->image) last = std::move(rendered);
        }
    });
}

void PreviewEngine::wakeFullRender() {
    // Taken once the stop is set: a waiter is then either still to look at it or asleep.
    { std::lock_guard lock(m_lock); }
    // Without the empty lock above, this notice could fall between a waiter's check and its sleep
    // and be lost.
    m_previewsDone.notify_all();
}

// Returns for a stop as well as for idle previews, so the caller has to look at the stop
// afterwards.
void PreviewEngine::waitForPreviews(const ExportStop& stop) {
    std::unique_lock lock(m_lock);
    m_previewsDone.wait(lock, [&] { return !m_running || stop.isStopped(); });
}

// Gives nothing for a stopped render, which drops its completion. A file that cannot be read gives
// a result with null pictures instead, and the completion runs. The stop is looked at between the
// costly steps.
std::optional<PreviewEngine::FullDone> PreviewEngine::runFull(const PendingFull& job, const ExportStop& stop) {
    const DetailRequest& r = job.request;
    // A group portrait's exact preview retouches its faces for seconds, in a gigabyte or more, and
    // the full render's retouch works in gigabytes of its own: started beside it, the two added up.
    // It starts once the previews asked so far are done (a newer request stops it anyway).
    if (r.analysis && retouchesFaces(*r.analysis, r.settings)) waitForPreviews(stop);
    if (m_options.beforeFull) m_options.beforeFull();
    // Taken only after the wait for the previews. A detail on the preview queue may need this same
    // lock, and waiting for that queue while holding it would leave each waiting for the other.
    const auto turn = retouchTurn(m_retouchLock, r);
    Picture image, before;
    const auto full = r.analysis && !stop.isStopped() ? fullImage(r.url) : std::nullopt;
    if (full) {
        const Image base = full->cropped(wholePixels(*full));
        // The key carries the file's path, by which releaseFullRendersBut tells one file's stages
        // from another's.
        const Image rendered =
            m_renderer.render(base, *r.analysis, r.settings, r.background, kFullRenderKey + r.url.string());
        const Rect whole = rendered.extent().integral();
        if (!stop.isStopped()) image = stripPicture(rendered.cropped(whole));
        const Image unedited = m_renderer.crop(m_renderer.display(base, *r.analysis), r.settings.crop);
        if (!stop.isStopped()) before = stripPicture(unedited.cropped(whole));
    }
    if (stop.isStopped()) return std::nullopt;
    return FullDone{r, image, before};
}

// Runs on the full queue, so the caller does not wait for a decode that holds the cache lock, and
// a full render under way finishes first.
void PreviewEngine::releaseFullImage() {
    m_fullQueue.async([this] {
        std::lock_guard lock(m_cacheLock);
        m_fullCache.reset();
    });
}

void PreviewEngine::releaseFullRendersBut(const std::filesystem::path& kept) {
    m_fullQueue.async([this, kept] {
        {
            std::lock_guard lock(m_cacheLock);
            if (m_fullCache && m_fullCache->first != kept) m_fullCache.reset();
        }
        // The closing bar keeps apart a path that merely begins with the kept one: with /p/a kept,
        // a key starting full|/p/ab| does not match full|/p/a| and is dropped. Stages outside the
        // full-render family, such as those of previews, stay.
        const std::string keptKey = kFullRenderKey + kept.string() + "|";
        m_renderer.stages().dropIf(
            [&](std::string_view key) { return key.starts_with(kFullRenderKey) && !key.starts_with(keptKey); });
    });
}

}  // namespace velmora
