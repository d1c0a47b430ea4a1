// What the edit canvas shows and when: the preview of the current photo, the sharp detail of a
// zoomed area, the full-resolution render it is cut from, and the edited thumbnails. Results
// carry the photo and the preview token they were made for; stale ones are dropped.
#include "library/Rendering.h"

#include "library/PhotoLoading.h"
#include "library/Screens.h"
#include "library/SelectionState.h"

#include "library/EditModuleRules.h"
#include "library/EditToolState.h"
#include "library/Navigation.h"
#include "library/PreviewEngine.h"
#include "library/ThumbnailStore.h"
#include "library/WorkStatus.h"
#include "render/AnalysisNeeds.h"
#include "render/EditRenderer.h"
#include "util/Dispatch.h"

#include <QPointer>
#include <QTimer>

#include <cmath>
#include <cstring>
#include <numbers>

namespace velmora {
namespace {

// The margin above 1 keeps a zoom that is 1 up to rounding from starting detail and full renders.
constexpr double kZoomedIn = 1.01;
// Counted from the latest scheduleDetail call, because each call cancels the one still waiting:
// continuous zooming or panning renders once it pauses.
constexpr double kDetailDelay = 0.35;
constexpr double kCoveredDetailDelay = 0.05;  // the full render only needs cutting
constexpr double kFullRenderDelay = 2.5;
constexpr double kSharpEnough = 1.1;  // of the proxy's resolution
// Slightly under 1, so a zoom that needs full resolution up to rounding still counts as such.
constexpr double kFullResolution = 0.999;
constexpr double kThumbnailBackgroundSide = 600;
constexpr double kThumbnailEdge = ThumbnailStore::kQuickEdge;

// What a full-resolution render works in: the decoded frame and the render's own in half-float
// RGBA, and for a face retouch several full-size layers more (its bands, masks and strengths).
std::size_t fullRenderWorkingBytes(const PhotoItem& item, const EditSettings& settings) {
    // Eight bytes per pixel: a 6000 × 4000 photo takes 192 MB per frame, so 384 MB for a plain
    // render and about 1.5 GB with a face retouch. A missing analysis counts as no retouch.
    const double frame = std::max(0.0, item.fullSize.width * item.fullSize.height * 8);
    const bool retouch = item.analysis && retouchesFaces(*item.analysis, settings);
    return std::size_t(frame * (retouch ? 8 : 2));
}

// An 8-bit sRGB picture of the whole image; none when it cannot be rendered.
std::optional<RgbImage> srgbPicture(const EditRenderer& renderer, const Image& image) {
    const Rect e = image.extent();
    const auto bitmap = renderer.context().createBitmap(image, e, PixelFormat::RGBA8, ColorSpace::sRGB);
    if (!bitmap || bitmap->width <= 0 || bitmap->height <= 0) return std::nullopt;
    RgbImage picture(bitmap->width, bitmap->height);
    for (int y = 0; y < picture.height; ++y) {
        const std::uint8_t* from = bitmap->row(y);
        std::uint8_t* to = picture.row(y);
        // Four bytes in, three out: the alpha byte is skipped.
        for (int x = 0; x < picture.width; ++x, from += 4, to += 3) to[0] = from[0], to[1] = from[1], to[2] = from[2];
    }
    return picture;
}

}  // namespace

// The later members are built from m_parts, which works as long as it is declared before them,
// since members are initialised in declaration order.
Rendering::Rendering(Parts parts)
    : m_parts(parts),
      m_previewEngine(std::make_unique<PreviewEngine>(m_parts.renderer)),
      m_backgrounds(*this, m_parts.renderer) {}

Rendering::~Rendering() = default;

bool Rendering::isCurrent(const Uuid& photo) const { return m_parts.selection.currentID() == photo; }

// The timer is bound to this object and dies with it. Cancelling the item does not stop the timer;
// the timer still fires, but the cancelled work does not run.
std::shared_ptr<WorkItem> Rendering::after(double delaySeconds, std::function<void()> work) {
    auto item = std::make_shared<WorkItem>(std::move(work));
    QTimer::singleShot(std::chrono::milliseconds(std::llround(delaySeconds * 1000)), this, [item] { item->perform(); });
    return item;
}

// Leaves m_lastPreviewRequest alone: it carries the photo's id, so renderPreview sees by itself
// that the photo changed. Results still on their way for the old photo are turned away by
// isCurrent when they arrive.
void Rendering::clearForNewPhoto() {
    m_preview = nullptr;
    m_previewBefore = nullptr;
    Q_EMIT previewChanged();
    setDetail(std::nullopt);
    m_fullRender.reset();
    if (m_fullRenderWork) m_fullRenderWork->cancel();
}

// Frees the large pictures but keeps the preview on screen. Nothing is scheduled again here; the
// next scheduleDetail or scheduleFullRender makes them anew.
void Rendering::forgetFullRenderAndDetail() {
    if (m_fullRenderWork) m_fullRenderWork->cancel();
    m_fullRender.reset();
    setDetail(std::nullopt);
}

// A detail cut from the full render owns copied rows, so the two are added without counting memory
// twice.
std::size_t Rendering::fullRenderAndDetailBytes() const {
    const auto bytesOf = [](const Picture& picture) {
        return picture ? picture->rowBytes * std::size_t(std::max(picture->height, 0)) : 0;
    };
    std::size_t bytes = 0;
    if (m_fullRender) bytes += bytesOf(m_fullRender->image) + bytesOf(m_fullRender->before);
    if (m_detail) bytes += bytesOf(m_detail->image) + bytesOf(m_detail->before);
    return bytes;
}

// The settings the canvas renders, as opposed to the photo's stored ones. The result also serves
// as a key: a full render is used only while its settings equal this value, so opening a tool or
// bypassing a module makes it stale without any explicit invalidation.
EditSettings Rendering::renderSettings(const PhotoItem& item) const {
    EditSettings settings = item.settings();
    // Reset before the crop is examined, so the tests below see the crop as it will be rendered.
    if (const auto& bypassed = m_parts.editTools.bypassedModule()) moduleReset(*bypassed).reset(settings);
    if (m_parts.editTools.retouchEditing() && keepsCropOnScreen(settings.crop)) {
        // The default crop replaces everything, angle and flips included, unlike the branch below,
        // which clears only the frame and the quarter turns.
        settings.crop = CropSettings{};
        return settings;
    }
    if (m_parts.editTools.cropEditing() || m_parts.editTools.retouchEditing() || m_parts.editTools.maskEditing()) {
        // The whole frame while framing or painting on it; straightening and perspective stay.
        settings.crop.x = 0;
        settings.crop.y = 0;
        settings.crop.width = 1;
        settings.crop.height = 1;
        // This also keeps details available for a turned photo while a tool is open, since
        // renderDetail gives up on any quarter turn.
        settings.crop.quarterTurns = 0;
    }
    return settings;
}

// True for a crop that changes something and has neither a transform nor an unconstrained
// rotation. A 2° angle counts with `constrain` set and not without it; a width of 0.9998 alone is
// within the tolerance and counts as uncropped.
bool Rendering::keepsCropOnScreen(const CropSettings& crop) {
    if (crop.hasTransform()) return false;
    if (!crop.constrain && std::fabs(crop.angle) >= 0.01) return false;
    return crop.x > 0.0005 || crop.y > 0.0005 || crop.width < 0.9995 || crop.height < 0.9995 ||
           std::fabs(crop.angle) > 0.01 || crop.flipH || crop.flipV;
}

// How much a frame must grow so that, turned by the crop's angle, it still covers its own upright
// outline. For 3000 × 2000 at 5° the height needs 0.996 + 1.5 × 0.087 ≈ 1.127 and the width about
// 1.054, so the result is 1.127. The sign of the angle does not matter, and an empty size gives 1.
double Rendering::cropFillScale(const CropSettings& crop, SizeD size) {
    const double theta = std::fabs(crop.angle) * std::numbers::pi / 180;
    const double w = size.width, h = size.height;
    if (!(theta > 0.0001) || !(w > 0) || !(h > 0)) return 1;
    const double c = std::cos(theta), s = std::sin(theta);
    return std::max((h * c + w * s) / h, (w * c + h * s) / w);
}

BackgroundPictures::Lookup Rendering::backgroundImage(const EditSettings& settings, std::optional<double> maxSide,
                                                      std::function<void()> then) {
    // Ready without a picture means that the settings need none. When the lookup is not ready,
    // callers return at once and rely on `then` to start them over, so `then` must read the state
    // afresh.
    const BackgroundSettings& background = settings.background;
    if (background.mode != BackgroundSettings::Mode::Image || !background.imagePath) return {true, std::nullopt};
    return m_backgrounds.find(*background.imagePath, maxSide, m_parts.loading.urgentQueue(), std::move(then));
}

void Rendering::setRendering(bool rendering) {
    m_rendering = rendering;
    // Cleared before the signal, so listeners never see a description of work that has ended.
    if (!rendering) m_renderingWhat.reset();
    Q_EMIT renderingChanged();
}

void Rendering::setDetail(std::optional<Detail> detail) {
    m_detail = std::move(detail);
    Q_EMIT detailChanged();
}

// Can be called at any time: it does nothing until the current photo has both its proxy and its
// analysis. Otherwise it issues a new token, asks the engine for the picture and decides whether
// the sharp detail on screen stays or goes.
void Rendering::renderPreview() {
    const PhotoRef item = m_parts.selection.current();
    if (m_parts.navigation.viewMode() != ViewMode::Edit || !item || !item->proxy || !item->analysis) return;
    const EditSettings settings = renderSettings(*item);
    // A chosen background picture decodes off the main thread first; the render waits for it.
    auto background = backgroundImage(settings, PhotoLoading::kProxySide, [this] { renderPreview(); });
    // The callback runs this method again from the top, with whatever photo and settings are
    // current by then.
    if (!background.ready) return;
    const bool samePhoto = m_lastPreviewRequest && m_lastPreviewRequest->first == item->id;
    // Compared with the last settings requested, whether or not their picture has arrived.
    const bool slow = samePhoto && EditRenderer::slowChange(m_lastPreviewRequest->second, settings);
    if (m_fingerOnSlider && slow) {
        // m_lastPreviewRequest stays as it is, so the render after the release is still compared
        // with what was last requested.
        m_previewHeld = true;  // the slider's release renders the newest settings
        return;
    }
    if (m_quietRender != m_fingerOnSlider) m_quietRender = m_fingerOnSlider;
    // From here on, results carrying an earlier token can no longer end the rendering state or
    // replace the detail.
    m_previewToken = Uuid::random();
    if (samePhoto) {
        // When no change can be named, the previous description stays.
        if (auto what = WorkStatus::changes(m_lastPreviewRequest->second, settings)) m_renderingWhat = std::move(what);
    } else {
        // Nothing of this photo was rendered just before, so its whole edit is described as the
        // change from neutral.
        m_renderingWhat = WorkStatus::changes(EditSettings::neutral(), settings);
    }
    m_rendering = true;
    Q_EMIT renderingChanged();
    m_lastPreviewRequest = {item->id, settings};

    PreviewEngine::Request request{*item->proxy,   item->analysis, settings, std::move(background.image),
                                   m_previewToken, false};
    // The engine may answer after this object has gone; the guarded pointer is then null and the
    // result is dropped.
    QPointer<Rendering> self = this;
    m_previewEngine->request(std::move(request), [self, id = item->id](Picture image, Picture before,
                                                                       std::optional<Histogram> histogram, Uuid token) {
        if (self) self->previewArrived(id, std::move(image), std::move(before), std::move(histogram), token);
    });

    const bool zoomed = m_parts.editTools.zoom() > kZoomedIn;
    if (slow && zoomed && m_detail) {
        // While this token is held, the preview's arrival does not end the rendering state;
        // releaseHeldDetail does, once the detail is settled.
        m_heldDetailToken = m_previewToken;  // the old sharp detail beats a blurrier preview
    } else {
        m_heldDetailToken.reset();
        setDetail(std::nullopt);
    }
    if (zoomed) scheduleDetail();
    Q_EMIT maskOverlayWanted();
}

// An older picture of the current photo is still shown, so the canvas keeps moving while newer
// requests run. Only the newest token may end the rendering state and schedule the full render.
// Picture and histogram are handled separately, as either may come without the other.
void Rendering::previewArrived(const Uuid& photo, Picture image, Picture before, std::optional<Histogram> histogram,
                               const Uuid& token) {
    if (!isCurrent(photo)) return;
    const bool cameImage = bool(image);
    if (image) {
        m_preview = std::move(image);
        m_previewBefore = std::move(before);
        Q_EMIT previewChanged();
    }
    if (histogram) {
        m_histogram = std::move(histogram);
        Q_EMIT histogramChanged();
    }
    if (cameImage) Q_EMIT previewImageArrived();
    if (token != m_previewToken) return;
    // Remembered for releaseHeldDetail, which has to know whether the preview came before the
    // detail.
    m_arrivedPreviewToken = token;
    if (m_heldDetailToken != token) setRendering(false);
    if (cameImage) scheduleFullRender();
}

// Stores and announces the area only; a detail for it has to be requested through scheduleDetail.
void Rendering::setViewport(std::optional<Viewport> viewport) {
    if (viewport == m_viewport) return;
    m_viewport = viewport;
    Q_EMIT viewportChanged();
}

void Rendering::scheduleDetail() {
    if (m_detailWork) m_detailWork->cancel();
    const PhotoRef item = m_parts.selection.current();
    // Covered means the full render shows this photo with exactly these settings, so the detail is
    // a copy of rows and need not wait for the longer delay.
    const bool covered =
        item && m_fullRender && m_fullRender->id == item->id && m_fullRender->settings == renderSettings(*item);
    m_detailWork = after(covered ? kCoveredDetailDelay : kDetailDelay, [this] { renderDetail(); });
    if (!covered) scheduleFullRender();
}

// A held detail and its preview can finish in either order. If the preview came first, the
// rendering state ends here; if not, the emptied token lets previewArrived end it. A token that is
// no longer the newest changes nothing, as a later render owns the state.
void Rendering::releaseHeldDetail() {
    if (!m_heldDetailToken) return;
    const Uuid released = *std::exchange(m_heldDetailToken, std::nullopt);
    if (m_arrivedPreviewToken == released && released == m_previewToken) setRendering(false);
}

// Chooses between no detail, a cut from the full render and a render of the visible area. Paths
// that settle the detail also call releaseHeldDetail; without that the rendering state would stay
// on after a slow change.
void Rendering::renderDetail() {
    // The previous request's state ends first, because several paths below return without starting
    // another.
    if (m_detailRendering) {
        m_detailRendering = false;
        Q_EMIT detailRenderingChanged();
    }
    const PhotoRef item = m_parts.selection.current();
    const auto drop = [this] {
        setDetail(std::nullopt);
        releaseHeldDetail();
    };
    if (!item || !item->analysis || !m_viewport || item->fullSize.width <= 0) return drop();
    const EditSettings settings = renderSettings(*item);
    if (settings.crop.quarterTurns != 0) return drop();
    // Screen pixels per pixel of the full-size photo. With an uncropped 6000-pixel width and a
    // 2048-pixel proxy, the proxy's scale is 0.341 and the limit 0.375: a screen width of 3000
    // needs 0.5 and gets a detail, 2200 needs 0.367 and the preview is sharp enough.
    const double need = m_viewport->screenWidth / std::max(1.0, settings.crop.width * item->fullSize.width);
    const double proxyScale = (item->proxy ? item->proxy->extent().width : 1) / item->fullSize.width;
    if (!(need > kSharpEnough * proxyScale)) return drop();

    const RectD& v = m_viewport->rect;
    const bool fullRendered =
        m_fullRender && m_fullRender->id == item->id && m_fullRender->settings == settings && m_fullRender->image;
    if (fullRendered) {
        const double w = m_fullRender->image->width, h = m_fullRender->image->height;
        // The vertical axis is flipped between viewport and picture rows. With y 0.1 and height
        // 0.3 on 4000 rows, the cut starts at row 2400 and spans 1200; the detail's rectangle
        // below turns this back into 1 − 3600/4000 = 0.1. Clamping keeps the copied rows inside
        // the picture.
        const Rect cut =
            Rect{v.x * w, (1 - (v.y + v.height)) * h, v.width * w, v.height * h}.integral().intersected({0, 0, w, h});
        if (cut.width >= 1 && cut.height >= 1) {
            // Used for the edited picture and the one before editing with the same pixel
            // rectangle, so both must have the same size.
            const auto crop = [&cut](const Picture& from) -> Picture {
                if (!from) return nullptr;
                auto part =
                    Bitmap::allocate(std::int64_t(cut.width), std::int64_t(cut.height), from->format, from->colorSpace);
                if (!part) return nullptr;
                // Copied row by row, since the cut and its source have different row lengths.
                const std::size_t bytes = std::size_t(cut.width) * std::size_t(bytesPerPixel(from->format));
                for (int y = 0; y < part->height; ++y)
                    std::memcpy(
                        part->bytes.get() + std::size_t(y) * part->rowBytes,
                        from->row(int(cut.y) + y) + std::size_t(cut.x) * std::size_t(bytesPerPixel(from->format)),
                        bytes);
                return std::make_shared<const Bitmap>(std::move(*part));
            };
            // If the copy cannot be allocated, control falls through to a render of the area
            // itself.
            if (Picture image = crop(m_fullRender->image)) {
                // The rectangle comes from the whole-pixel cut, not from the viewport, so the
                // detail lies exactly where its pixels belong.
                setDetail(Detail{
                    image, crop(m_fullRender->before), {cut.x / w, 1 - cut.maxY() / h, cut.width / w, cut.height / h}});
                releaseHeldDetail();
                return;
            }
        }
    }
    // At full resolution a portrait's retouch reads the whole face wherever the area lies, so a
    // detail of its own would run the whole frame's retouch beside the full render's: it is cut
    // from the full render (scheduled with this detail) instead. One already here that could not
    // be cut leaves the detail to render its own area.
    if (need >= kFullResolution && retouchesFaces(*item->analysis, settings) && !fullRendered && !m_fullRenderFailed)
        return;
    // Capped at 1, as the file holds no more pixels than that.
    requestOwnDetail(*item, settings, std::min(need, 1.0));
}

// Needs a viewport, which renderDetail has checked. It renders from the file rather than the
// proxy, and only the visible area.
void Rendering::requestOwnDetail(const PhotoItem& photo, const EditSettings& settings, double scale) {
    // Once the picture is decoded, the whole decision is made again, as the viewport may have
    // moved meanwhile.
    auto background = backgroundImage(settings, std::nullopt, [this] { renderDetail(); });
    if (!background.ready) return;
    m_detailRendering = true;
    Q_EMIT detailRenderingChanged();
    PreviewEngine::DetailRequest request{photo.url,        photo.analysis, settings,      std::move(background.image),
                                         m_viewport->rect, scale,          m_previewToken};
    QPointer<Rendering> self = this;
    m_previewEngine->requestDetail(
        std::move(request), [self, id = photo.id](Picture image, Picture before, RectD rect, Uuid token) {
            if (!self) return;
            // A result with an older token leaves the flag alone, because it may now belong to a
            // newer request.
            const bool newest = token == self->m_previewToken;
            if (newest && self->m_detailRendering) {
                self->m_detailRendering = false;
                Q_EMIT self->detailRenderingChanged();
            }
            if (!self->isCurrent(id) || !newest) return;
            // A failed render removes the detail and still releases the hold, so the preview shows
            // and the rendering state can end.
            self->setDetail(image ? std::optional(Detail{std::move(image), std::move(before), rect}) : std::nullopt);
            self->releaseHeldDetail();
        });
}

// Each call restarts the 2.5 s wait, and a call while not zoomed in just cancels it.
void Rendering::scheduleFullRender() {
    if (m_fullRenderWork) m_fullRenderWork->cancel();
    // Forgetting the failure gives a portrait's detail another chance to wait for a full render
    // instead of rendering its own area.
    m_fullRenderFailed = false;
    const PhotoRef item = m_parts.selection.current();
    if (!(m_parts.editTools.zoom() > kZoomedIn) || !item || !item->analysis) return;
    const EditSettings settings = renderSettings(*item);
    if (m_fullRender && m_fullRender->id == item->id && m_fullRender->settings == settings) return;
    m_fullRenderWork = after(kFullRenderDelay, [this, item, settings] {
        // Checked now and again on arrival, since photo, edit or open tool can change during the
        // wait and during the render.
        if (!isCurrent(item->id) || renderSettings(*item) != settings) return;
        // A background still decoding starts the scheduling over, delay included.
        auto background = backgroundImage(settings, std::nullopt, [this] { scheduleFullRender(); });
        if (!background.ready) return;
        PreviewEngine::DetailRequest request{
            item->url, item->analysis, settings, std::move(background.image), {0, 0, 1, 1}, 1.0, m_previewToken};
        // Sent before the render is requested, so directly connected listeners have finished by
        // the time it begins.
        Q_EMIT fullRenderStarting(fullRenderWorkingBytes(*item, settings));
        QPointer<Rendering> self = this;
        m_previewEngine->renderFull(std::move(request), [self, item, settings](Picture image, Picture before) {
            // Settings are compared instead of the token: a preview requested again with equal
            // settings does not waste this render.
            if (!self || !self->isCurrent(item->id) || self->renderSettings(*item) != settings) return;
            // Set before renderDetail runs, which reads it to decide against waiting any longer.
            self->m_fullRenderFailed = !image;
            if (!image) {
                // A detail waiting to be cut from it renders its own area instead.
                if (self->m_parts.editTools.zoom() > kZoomedIn) self->renderDetail();
                return;
            }
            self->m_fullRender = FullRender{item->id, settings, std::move(image), std::move(before)};
            // With the full render stored, this call can cut the detail from it.
            if (self->m_parts.editTools.zoom() > kZoomedIn) self->renderDetail();
        });
    });
}

void Rendering::setThumbnailsPending(int count) {
    m_thumbnailsPending = count;
    Q_EMIT thumbnailsPendingChanged();
}

// Renders the thumbnail of an edited photo after a delay, or goes back to the original's for an
// unedited one. A repeated call for the same photo replaces the one still waiting, so a series of
// edits renders once; work that has already started runs on.
void Rendering::refreshThumbnail(const PhotoRef& item, double delaySeconds) {
    if (const auto pending = m_thumbWork.find(item->id); pending != m_thumbWork.end()) pending->second->cancel();
    if (!item->isEdited()) {
        ThumbnailStore::shared().removeEdited(item->id);
        item->setThumbnail(nullptr);
        QPointer<PhotoItem> photo = item.get();
        ThumbnailStore::shared().load(item->id, item->url, false, [photo](Thumbnail picture) {
            if (photo) photo->setThumbnail(std::move(picture));
        });
        return;
    }
    m_thumbWork[item->id] = after(delaySeconds, [this, item] {
        // Counted before ensureLoaded, which calls back at once for a loaded photo. Each way out
        // below takes the count down once.
        setThumbnailsPending(thumbnailsPending() + 1);
        m_parts.loading.ensureLoaded(item, isCurrent(item->id), [this, item] {
            // The callback also runs after a failed load, when there is nothing to render.
            if (!item->proxy || !item->analysis) return setThumbnailsPending(thumbnailsPending() - 1);
            // The stored settings, not renderSettings: an open tool or a bypassed module does not
            // show in thumbnails.
            const EditSettings settings = item->settings();
            auto found =
                backgroundImage(settings, kThumbnailBackgroundSide, [this, item] { refreshThumbnail(item, 0); });
            // The count is given back here because the callback starts a fresh refresh that counts
            // itself.
            if (!found.ready) return setThumbnailsPending(thumbnailsPending() - 1);
            auto background = std::move(found.image);
            // The queue stops before the rendering goes; what it posts back after that is dropped.
            m_parts.thumbnailQueue.async([this, item, settings, proxy = *item->proxy, analysis = item->analysis,
                                          background = std::move(background), renderer = &m_parts.renderer] {
                const Rect e = proxy.extent();
                // The longer side is brought to the thumbnail's edge; a proxy already smaller is
                // not enlarged.
                const double s = std::min(kThumbnailEdge / std::max(e.width, e.height), 1.0);
                const Image scaled = s < 1 ? proxy.applyingFilter("CILanczosScaleTransform",
                                                                  {{"inputScale", s}, {"inputAspectRatio", 1.0}})
                                           : proxy;
                // Scaling can leave a fraction of a pixel at the edge: a height of 300.4 is cut to
                // 300.
                const Image small = scaled.cropped({0, 0, std::floor(e.width * s), std::floor(e.height * s)});
                auto picture = srgbPicture(*renderer, renderer->render(small, *analysis, settings, background));
                QMetaObject::invokeMethod(
                    this,
                    [this, item, settings, picture = std::move(picture)]() mutable {
                        // Done before the checks, so failed and outdated renders are counted off
                        // too.
                        setThumbnailsPending(thumbnailsPending() - 1);
                        // Settings changed meanwhile: the next delayed refresh renders them.
                        if (!picture || item->settings() != settings) return;
                        // Copied for display first, because the next line moves the picture into
                        // the store.
                        auto shown = std::make_shared<const RgbImage>(*picture);
                        ThumbnailStore::shared().saveEdited(item->id, std::move(*picture));
                        item->setThumbnail(std::move(shown));
                    },
                    Qt::QueuedConnection);
            });
        });
    });
}

// An edited photo without a stored edited thumbnail gets the original's for now, and a refresh
// half a second later replaces it.
void Rendering::requestThumbnail(const PhotoRef& item) {
    if (item->thumbnail()) return;
    const bool edited = item->isEdited() && ThumbnailStore::shared().hasEdited(item->id);
    QPointer<PhotoItem> photo = item.get();
    ThumbnailStore::shared().load(item->id, item->url, edited, [photo](Thumbnail picture) {
        // A thumbnail set while this one was loading is newer and stays.
        if (photo && !photo->thumbnail()) photo->setThumbnail(std::move(picture));
    });
    if (!edited && item->isEdited()) refreshThumbnail(item, 0.5);
}

void Rendering::sliderBegan() { m_fingerOnSlider = true; }

void Rendering::sliderEnded() {
    // Cleared before renderPreview, which would otherwise hold the slow change again. The held
    // flag is emptied in the same step, so one release renders at most once.
    m_fingerOnSlider = false;
    if (!std::exchange(m_previewHeld, false)) return;
    renderPreview();
}

}  // namespace velmora
