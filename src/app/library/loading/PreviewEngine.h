#pragma once

#include "analysis/PhotoAnalysis.h"
#include "edit/EditSettings.h"
#include "image/Image.h"
#include "library/PreviewHistogram.h"
#include "render/EditRenderer.h"
#include "render/ExportStop.h"
#include "util/Dispatch.h"
#include "util/Geometry.h"
#include "util/Uuid.h"

#include <QObject>

#include <chrono>
#include <condition_variable>
#include <filesystem>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>

namespace velmora {

// The interactive renderer behind the edit canvas: previews of the proxy with a histogram,
// full-resolution details of a zoomed area, and full-size renders. Each kind keeps only its
// newest waiting request (a replaced one never completes), so a slider drag renders the newest
// settings only. Renders run off the main thread; completions arrive on the main thread.
class PreviewEngine {
public:
    // Every picture delivered is 8-bit RGBA in sRGB: Qt Quick draws the bytes unconverted, and
    // the screens it draws on are taken as sRGB, the space of the thumbnails and default exports.
    using Picture = std::shared_ptr<const Bitmap>;
    static constexpr ColorSpace kDisplaySpace = ColorSpace::sRGB;

    struct Request {
        Image proxy;  // the photo's working image
        std::shared_ptr<const PhotoAnalysis> analysis;
        EditSettings settings;
        std::optional<Image> background;
        Uuid token;
        bool exact = false;  // false lets the renderer take its approximate path
    };
    // Detail and full-size requests; full-size renders use neither area, scale nor token.
    struct DetailRequest {
        std::filesystem::path url;
        std::shared_ptr<const PhotoAnalysis> analysis;
        EditSettings settings;
        std::optional<Image> background;
        RectD area{0, 0, 1, 1};  // unit coordinates of the rendered image, origin bottom left
        double scale = 1;        // of full resolution; 0.999 and above is full resolution
        Uuid token;
    };

    using PreviewCompletion = std::function<void(Picture image, Picture before, std::optional<Histogram>, Uuid token)>;
    using DetailCompletion = std::function<void(Picture image, Picture before, RectD delivered, Uuid token)>;
    using FullCompletion = std::function<void(Picture image, Picture before)>;

    struct Options {
        std::chrono::milliseconds refineDelay{400};  // after an approximate preview
        // Runs on the preview thread before each preview render (tests count and hold renders).
        std::function<void(const Request&)> beforePreview;
        // Runs on the full-render thread, under the render's stop token, before each full render.
        std::function<void()> beforeFull;
    };

    explicit PreviewEngine(const EditRenderer& renderer);
    PreviewEngine(const EditRenderer& renderer, Options options);
    // Waiting requests are dropped without their completions; a running full render is stopped.
    ~PreviewEngine();
    PreviewEngine(const PreviewEngine&) = delete;
    PreviewEngine& operator=(const PreviewEngine&) = delete;

    // Any thread. Replaces the waiting preview and stops a running full-size render.
    void request(Request request, PreviewCompletion completion);
    // Any thread. Replaces the waiting detail; it runs once no preview waits.
    void requestDetail(DetailRequest request, DetailCompletion completion);
    // Any thread. Replaces the waiting full-size render.
    void renderFull(DetailRequest request, FullCompletion completion);

    const EditRenderer& renderer() const { return m_renderer; }

    // The renders behind the requests, on the calling thread (the queues call them; benchmarks too).
    struct PreviewResult {
        Picture image;
        Picture before;
        std::optional<Histogram> histogram;
        bool approximate = false;  // took the renderer's approximate path: an exact render should follow
    };
    PreviewResult renderPreview(const Request& request) const;
    struct DetailResult {
        Picture image;
        Picture before;
        RectD rect;  // delivered part, unit coordinates of the rendered image
    };
    DetailResult renderDetail(const DetailRequest& request);
    // Blocks until both queues are idle (tests, benchmarks).
    void waitUntilIdle();
    // Any thread. Drops the kept full-resolution decode once the full render under way is done.
    void releaseFullImage();
    // Any thread. Drops the full-resolution decode and the render stages kept for full renders'
    // next slider steps, of every file but `kept`: what the editor's next photo has no use for.
    void releaseFullRendersBut(const std::filesystem::path& kept);

private:
    struct PendingPreview {
        Request request;
        PreviewCompletion completion;
    };
    struct PendingDetail {
        DetailRequest request;
        DetailCompletion completion;
    };
    struct PendingFull {
        DetailRequest request;
        FullCompletion completion;
    };

    void drain();
    void runPreview(PendingPreview job, std::uint64_t serial);
    void runDetail(PendingDetail job);
    // A full render made: what it was asked and made (no picture when the file was unreadable).
    struct FullDone {
        DetailRequest request;
        Picture image;
        Picture before;
    };

    void drainFull();
    // Until no preview or detail runs, or `stop` is stopped.
    void waitForPreviews(const ExportStop& stop);
    // Wakes a full render waiting in waitForPreviews after its stop was set.
    void wakeFullRender();
    // What the render made, for its caller to hand on; none when it was stopped.
    std::optional<FullDone> runFull(const PendingFull& job, const ExportStop& stop);
    void refineLater(Request request, PreviewCompletion completion, std::uint64_t serial);
    // The file decoded at full resolution, read as half floats; one file is kept.
    std::optional<Image> fullImage(const std::filesystem::path& url);
    Picture picture(const Image& image, const Rect& rect) const;
    // The unedited proxy under the request's crop; a slider drag keeps asking for the same one.
    Picture beforePicture(const Request& request) const;
    Picture stripPicture(const Image& image) const;
    void onMain(std::function<void()> work);

    const EditRenderer& m_renderer;
    const Options m_options;

    std::mutex m_lock;                       // the request slots, running flags, fullStop and serial
    std::condition_variable m_previewsDone;  // the preview queue ran dry, or a full render was stopped
    std::optional<PendingPreview> m_pending;
    std::optional<PendingDetail> m_pendingDetail;
    bool m_running = false;
    std::optional<PendingFull> m_pendingFull;
    bool m_fullRunning = false;
    std::shared_ptr<ExportStop> m_fullStop;
    std::uint64_t m_serial = 0;

    struct BeforeKey {
        std::uint64_t proxy = 0;
        bool sceneLinear = false;
        CropSettings crop;
        bool operator==(const BeforeKey&) const = default;
    };
    mutable std::mutex m_beforeLock;
    mutable std::optional<std::pair<BeforeKey, Picture>> m_before;

    std::mutex m_cacheLock;  // held through a decode, so two jobs needing one file decode it once
    // Held through a detail or full render that retouches faces at full resolution: each works in
    // gigabytes on a 24 MP frame, so the two wait for each other instead of adding up. Taken before
    // m_cacheLock.
    std::mutex m_retouchLock;
    std::optional<std::pair<std::filesystem::path, Image>> m_fullCache;

    // Completions and the refine timer are posted through this main-thread object; destroying
    // it with the engine drops those still on their way.
    std::unique_ptr<QObject> m_main;
    DispatchQueue m_queue{"velmora.preview"};
    DispatchQueue m_fullQueue{"velmora.full"};
};

}  // namespace velmora
