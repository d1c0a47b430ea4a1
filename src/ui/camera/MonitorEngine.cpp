/*
 * Takes frames from a feed, starts aids and scope jobs when each is due, and publishes their
 * results as bitmaps. Jobs work on copies and shared pointers taken at launch, and hand their
 * result back through a queued call, so the engine's fields are touched only on its own thread.
 * The run number ties each result to the start or stop it was launched under, and the busy flags
 * keep each renderer to one job at a time.
 */
#include "camera/MonitorEngine.h"

#include "analysis/LiveScopes.h"

#include <cstring>

namespace velmora::ui {
namespace {

// A scope image as a bitmap the picture items draw.
std::shared_ptr<const Bitmap> bitmapOf(const std::optional<RgbaImage>& image) {
    if (!image || image->width <= 0 || image->height <= 0) return nullptr;
    auto bitmap =
        Bitmap::allocate(image->width, image->height, PixelFormat::RGBA8, ColorSpace::sRGB, Clearing::Overwritten);
    if (!bitmap) return nullptr;
    const std::size_t rowBytes = std::size_t(image->width) * 4;
    // Copied row by row because the bitmap's rows may be longer than width times 4.
    for (int y = 0; y < image->height; ++y)
        std::memcpy(bitmap->bytes.get() + std::size_t(y) * bitmap->rowBytes, image->at(0, y), rowBytes);
    return std::make_shared<const Bitmap>(std::move(*bitmap));
}

// The colour of an opaque RGBA8 picture as an RGB image.
std::optional<RgbImage> rgbOf(const Bitmap& picture) {
    if (picture.format != PixelFormat::RGBA8 || !picture.bytes) return std::nullopt;
    RgbImage rgb(picture.width, picture.height);
    for (int y = 0; y < picture.height; ++y) {
        const std::uint8_t* from = picture.row(y);
        std::uint8_t* to = rgb.row(y);
        // Takes three of every four bytes, leaving the alpha out.
        for (int x = 0; x < picture.width; ++x) std::memcpy(to + 3 * x, from + 4 * x, 3);
    }
    return rgb;
}

// What the scopes measure: with a LUT the graded small copy (the ungraded copy when the LUT
// gives nothing), else the frame itself.
RgbImage scopeSource(const RgbImage& frame, const std::optional<std::string>& lut, MonitorRenderer& renderer) {
    if (!lut) return frame;
    // Shrinking first means the LUT is applied to the small copy, not to every pixel of the frame.
    RgbImage small = stretched(frame, LiveScopes::kWidth, LiveScopes::kHeight);
    // Only the LUT is set, so the other aids drawn over the picture never reach the measurement.
    MonitorAids graded;
    graded.lut = lut;
    renderer.setAids(graded);
    if (const auto rendered = renderer.render(small))
        if (auto rgb = rgbOf(*rendered)) return std::move(*rgb);
    return small;
}

}  // namespace

MonitorEngine::MonitorEngine(QObject* parent) : QObject(parent) {
    m_launch = [this](std::function<void()> job) { m_work.async(std::move(job)); };
}

// The work queue goes first and waits for the jobs that run, so none posts to a half-gone engine.
MonitorEngine::~MonitorEngine() = default;

void MonitorEngine::start(LiveViewFeed* feed, CameraUse::RemoteUse use) {
    ++m_run;
    m_use = use;
    // m_use must be set before this, since setTools saves under it.
    setTools(MonitorTools::load(use));
    QObject::disconnect(m_frames);
    const bool wasRunning = running();
    m_feed = feed;
    if (feed) m_frames = connect(feed, &LiveViewFeed::frameChanged, this, [this] { take(m_feed->frame()); });
    if (wasRunning != running()) Q_EMIT runningChanged();
    // The frame on show now counts as the first one.
    if (feed) take(feed->frame());
}

void MonitorEngine::stop() {
    // Makes jobs in flight stale. Their busy flags stay set until they report back, so a quick
    // restart cannot put a second job on a renderer still in use.
    ++m_run;
    QObject::disconnect(m_frames);
    const bool wasRunning = running();
    m_feed = nullptr;
    setPicture(nullptr);
    setScopes(std::nullopt);
    if (wasRunning) Q_EMIT runningChanged();
}

void MonitorEngine::setTools(const MonitorTools& tools) {
    if (tools == m_tools) return;
    m_tools = tools;
    m_tools.save(m_use);
    // Clears at once what the new tools no longer need, without waiting for a frame.
    if (!m_tools.needsAids()) setPicture(nullptr);
    if (!m_tools.needsScopes()) setScopes(std::nullopt);
    Q_EMIT toolsChanged();
}

void MonitorEngine::take(const std::shared_ptr<const RgbImage>& frame) {
    if (!frame) return setPicture(nullptr);
    const auto now = m_now();
    // The interval counts from the start of the last job, and a frame that comes too early is
    // skipped. With frames every 16.7 ms and an interval of 41.7 ms, those at 16.7 and 33.3 are
    // passed over and the one at 50 starts a job.
    if (m_tools.needsAids() && !m_aidsBusy && (!m_aidsAt || now - *m_aidsAt >= kAidsInterval)) {
        m_aidsAt = now;
        startAids(frame);
    }
    if (m_tools.needsScopes() && !m_scopesBusy && (!m_scopesAt || now - *m_scopesAt >= kScopesInterval)) {
        m_scopesAt = now;
        startScopes(frame);
    }
}

void MonitorEngine::startAids(std::shared_ptr<const RgbImage> frame) {
    m_aidsBusy = true;
    ++m_aidsStarted;
    // Copied here so that the job never reads m_tools, which may change meanwhile; aidsDone
    // compares this copy with the tools of that moment.
    const MonitorAids aids = m_tools.aids();
    m_launch(
        [self = QPointer<MonitorEngine>(this), run = m_run, frame = std::move(frame), aids, renderer = m_aidsRenderer] {
            renderer->setAids(aids);
            std::shared_ptr<const Bitmap> picture = renderer->render(*frame);
            // Posted to the engine's thread, where aidsDone may change fields and emit signals
            // without a lock.
            QMetaObject::invokeMethod(
                self.data(),
                [self, run, picture = std::move(picture), aids]() mutable {
                    if (self) self->aidsDone(run, std::move(picture), aids);
                },
                Qt::QueuedConnection);
        });
}

void MonitorEngine::startScopes(std::shared_ptr<const RgbImage> frame) {
    m_scopesBusy = true;
    ++m_scopesStarted;
    const auto kind = m_tools.parade ? LiveScopes::Waveform::parade : LiveScopes::Waveform::luma;
    m_launch([self = QPointer<MonitorEngine>(this), run = m_run, frame = std::move(frame), kind, lut = m_tools.lut,
              renderer = m_scopeRenderer] {
        // Stays empty when no scopes come out, which clears the ones on show.
        std::optional<ScopePictures> pictures;
        if (const auto scopes = LiveScopes::of(scopeSource(*frame, lut, *renderer), kind))
            pictures = ScopePictures{bitmapOf(scopes->waveform), bitmapOf(scopes->vectorscope)};
        QMetaObject::invokeMethod(
            self.data(),
            [self, run, pictures = std::move(pictures)]() mutable {
                if (self) self->scopesDone(run, std::move(pictures));
            },
            Qt::QueuedConnection);
    });
}

void MonitorEngine::aidsDone(std::uint64_t run, std::shared_ptr<const Bitmap> picture, const MonitorAids& madeFor) {
    // Cleared before the stale check: returning with it set would keep any further aids job from
    // starting.
    m_aidsBusy = false;
    // A result of an earlier run, or made for aids since changed, is stale; the next frame makes a fresh one.
    if (run != m_run || m_tools.aids() != madeFor) return;
    setPicture(std::move(picture));
}

void MonitorEngine::scopesDone(std::uint64_t run, std::optional<ScopePictures> scopes) {
    m_scopesBusy = false;
    // If the scopes were switched off while the job ran, setTools has already cleared them, and a
    // late result must not bring them back.
    if (run != m_run || !m_tools.needsScopes()) return;
    setScopes(std::move(scopes));
}

void MonitorEngine::setPicture(std::shared_ptr<const Bitmap> picture) {
    if (picture == m_picture) return;
    m_picture = std::move(picture);
    Q_EMIT pictureChanged();
}

void MonitorEngine::setScopes(std::optional<ScopePictures> scopes) {
    // Only going from none to none is silent; any new pair of pictures is announced without
    // comparing.
    if (!scopes && !m_scopes) return;
    m_scopes = std::move(scopes);
    Q_EMIT scopesChanged();
}

PictureRef MonitorEngine::pictureRef() const { return PictureRef(m_picture); }

PictureRef MonitorEngine::waveformRef() const { return PictureRef(m_scopes ? m_scopes->waveform : nullptr); }

PictureRef MonitorEngine::vectorscopeRef() const { return PictureRef(m_scopes ? m_scopes->vectorscope : nullptr); }

}  // namespace velmora::ui
