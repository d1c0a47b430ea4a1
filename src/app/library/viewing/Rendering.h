#pragma once

#include "edit/EditSettings.h"
#include "library/BackgroundPictures.h"
#include "library/PhotoItem.h"
#include "library/PreviewHistogram.h"
#include "render/RendererContext.h"
#include "util/Geometry.h"
#include "util/Uuid.h"

#include <QObject>

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <utility>

namespace velmora {

class DispatchQueue;
class EditRenderer;
class EditToolState;
class Navigation;
class PhotoLoading;
class SelectionState;
class PreviewEngine;
class WorkItem;

// What the edit canvas shows and when: the preview of the current photo, the sharp detail of a
// zoomed area, the full-resolution render it is cut from, and the edited thumbnails. Owns the
// canvas's render engine. Main thread only; results carry the photo
// and the preview token they were made for, and stale ones are dropped.
class Rendering : public QObject {
    Q_OBJECT

public:
    using Picture = std::shared_ptr<const Bitmap>;  // 8-bit RGBA, sRGB
    struct Detail {
        Picture image;
        Picture before;
        RectD rect;  // of the rendered image, unit coordinates, origin bottom left
    };
    // What the canvas shows: `rect` the visible part of the image (unit coordinates, origin
    // bottom left), `screenWidth` the width of the whole displayed image in device pixels.
    struct Viewport {
        RectD rect;
        double screenWidth = 0;
        friend bool operator==(const Viewport&, const Viewport&) = default;
    };
    struct FullRender {
        Uuid id;
        EditSettings settings;
        Picture image;
        Picture before;
    };

    // The parts it reads and loads through, the interactive renderer it draws with and the queue
    // of the edited thumbnails; all outlive it, and the queues stop before it goes.
    struct Parts {
        const SelectionState& selection;
        const EditToolState& editTools;
        const Navigation& navigation;
        PhotoLoading& loading;
        const EditRenderer& renderer;
        DispatchQueue& thumbnailQueue;
    };
    explicit Rendering(Parts parts);
    ~Rendering() override;

    // The interactive renderer (previews, thumbnails, edit tools) and the canvas's render engine.
    const EditRenderer& renderer() const { return m_parts.renderer; }
    // The loads of the photos it renders; they go before it.
    PhotoLoading& loading() { return m_parts.loading; }
    PreviewEngine& previewEngine() { return *m_previewEngine; }

    const Picture& preview() const { return m_preview; }
    const Picture& previewBefore() const { return m_previewBefore; }
    const std::optional<Detail>& detail() const { return m_detail; }
    bool rendering() const { return m_rendering; }
    const std::optional<std::string>& renderingWhat() const { return m_renderingWhat; }
    bool quietRender() const { return m_quietRender; }
    bool detailRendering() const { return m_detailRendering; }
    const std::optional<Histogram>& histogram() const { return m_histogram; }
    const std::optional<FullRender>& fullRender() const { return m_fullRender; }
    const std::optional<Viewport>& viewport() const { return m_viewport; }
    // Written by the canvas whenever zoom, pan or its size change; a change is announced.
    void setViewport(std::optional<Viewport> viewport);
    // The settings shown on screen for a photo under the active tool.
    EditSettings renderSettings(const PhotoItem& item) const;
    // A plain crop the retouch tools drop from the render.
    static bool keepsCropOnScreen(const CropSettings& crop);
    // How much a photo of that size must grow so that, turned by the crop's angle, it still
    // covers its whole frame; 1 when it is not turned.
    static double cropFillScale(const CropSettings& crop, SizeD size);
    // The replacement background of the settings, decoded once per path and size on the urgent
    // load queue. Not ready while it decodes; `then` runs on the main thread once it is in.
    BackgroundPictures::Lookup backgroundImage(const EditSettings& settings, std::optional<double> maxSide,
                                               std::function<void()> then);
    // How many decoded background pictures are kept (a few at most).
    std::size_t keptBackgrounds() const { return m_backgrounds.keptCount(); }
    // Sends the current photo with its on-screen settings to the preview engine.
    void renderPreview();
    // Debounced detail of the visible area when zoomed (0.35 s; 0.05 s when a full render serves).
    void scheduleDetail();
    // Drops the kept full render and the detail, so the next detail renders its area from the
    // source (the zoom self-test compares the two ways).
    void forgetFullRenderAndDetail();
    // The bytes of the kept full render and detail pictures.
    std::size_t fullRenderAndDetailBytes() const;
    void renderDetail();
    // The detail of the visible area rendered apart from the full render, at `scale` of full resolution.
    void requestOwnDetail(const PhotoItem& photo, const EditSettings& settings, double scale);
    // A full-resolution render of the current photo 2.5 s after the last change, when zoomed.
    void scheduleFullRender();
    // Another photo became current: what was shown of the one before goes.
    void clearForNewPhoto();
    // Re-renders the photo's edited thumbnail after `delaySeconds` and hands it to the thumbnail
    // store (`ThumbnailStore::saveEdited`); the render engine's thumbnail render fills it.
    void refreshThumbnail(const PhotoRef& photo, double delaySeconds);
    // Fills a missing thumbnail from the store; an edited photo without its edited thumbnail
    // gets one rendered.
    void requestThumbnail(const PhotoRef& item);
    // Thumbnail renders under way.
    int thumbnailsPending() const { return m_thumbnailsPending; }
    void setThumbnailsPending(int count);
    // The slider touch hooks: while a finger is down, slow changes wait for its release.
    void sliderBegan();
    void sliderEnded();
    bool fingerOnSlider() const { return m_fingerOnSlider; }
    bool previewHeld() const { return m_previewHeld; }

Q_SIGNALS:
    void previewChanged();
    void detailChanged();
    void renderingChanged();
    void detailRenderingChanged();
    void histogramChanged();
    void viewportChanged();
    void thumbnailsPendingChanged();
    // A full-resolution render is about to start; it works in about `workingBytes` (connected
    // directly, so the caches can give back before it runs).
    void fullRenderStarting(std::size_t workingBytes);
    // A new preview was asked for; the mask overlay drawn over it follows.
    void maskOverlayWanted();
    // A new preview image came; the overlays drawn from it follow.
    void previewImageArrived();

private:
    void setRendering(bool rendering);
    void setDetail(std::optional<Detail> detail);
    void releaseHeldDetail();
    void previewArrived(const Uuid& photo, Picture image, Picture before, std::optional<Histogram> histogram,
                        const Uuid& token);
    // Runs `work` on the main thread after `delay` unless the returned item is cancelled first.
    std::shared_ptr<WorkItem> after(double delaySeconds, std::function<void()> work);
    bool isCurrent(const Uuid& photo) const;

    Parts m_parts;
    std::unique_ptr<PreviewEngine> m_previewEngine;
    BackgroundPictures m_backgrounds;

    Picture m_preview;
    Picture m_previewBefore;
    std::optional<Detail> m_detail;
    bool m_rendering = false;
    std::optional<std::string> m_renderingWhat;
    bool m_quietRender = false;
    bool m_detailRendering = false;
    std::optional<Histogram> m_histogram;
    std::optional<FullRender> m_fullRender;
    std::shared_ptr<WorkItem> m_fullRenderWork;
    bool m_fullRenderFailed = false;  // the last full render delivered no picture
    std::shared_ptr<WorkItem> m_detailWork;
    Uuid m_previewToken = Uuid::random();
    std::optional<Uuid> m_heldDetailToken;
    std::optional<Uuid> m_arrivedPreviewToken;
    std::optional<std::pair<Uuid, EditSettings>> m_lastPreviewRequest;
    bool m_fingerOnSlider = false;
    bool m_previewHeld = false;
    std::unordered_map<Uuid, std::shared_ptr<WorkItem>> m_thumbWork;
    int m_thumbnailsPending = 0;
    std::optional<Viewport> m_viewport;
};

}  // namespace velmora
