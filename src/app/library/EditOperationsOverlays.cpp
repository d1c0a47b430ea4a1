// Images the edit canvas lays over the preview: the tint of the selected mask and the heal
// visualisation. Both are made on the background queue from values handed over, and dropped
// when the photo or the switches changed meanwhile.
#include "library/EditOperations.h"
#include "library/EditToolState.h"
#include "library/Rendering.h"
#include "library/Screens.h"

#include "library/EditModule.h"
#include "library/Library.h"
#include "library/Navigation.h"
#include "library/PhotoLoading.h"
#include "library/SelectionState.h"
#include "render/EditRenderer.h"

#include <QPointer>

#include <algorithm>
#include <array>
#include <cmath>

namespace velmora {
namespace {

// Red 1.0, green 0.15, blue 0.25 at half opacity, premultiplied as the canvas composites it.
constexpr std::array<double, 3> kMaskTint{1.0, 0.15, 0.25};
constexpr double kMaskOpacity = 0.5;

// The mask (grey, weight in red) in the preview's geometry as the tinted overlay, RGBA8.
std::optional<Bitmap> tintedOverlay(const EditRenderer& renderer, const Image& proxy, const PhotoAnalysis& analysis,
                                    const EditSettings& settings, const LocalAdjustment& adjustment) {
    const Rect frame{0, 0, proxy.extent().width, proxy.extent().height};
    const Image source = renderer.display(proxy, analysis);
    const auto mask = renderer.localMask(adjustment, analysis, source);
    if (!mask) return std::nullopt;
    // A mask may end where its weight does (a radial one at its ellipse); laid over black it
    // covers the whole frame, so the overlay has the preview's size and origin.
    const Image black = Image::constant({0, 0, 0, 1}).cropped(frame);
    const Image whole = mask->cropped(frame).compositedOver(black);
    const Image placed = renderer.placedLikeRender(whole, analysis, settings);
    const Rect extent = placed.extent();
    if (extent.isEmpty() || extent.isInfinite()) return std::nullopt;
    // Working values, no transfer curve: the byte is the mask's weight.
    auto bitmap = renderer.context().createBitmap(placed, extent, PixelFormat::RGBA8, std::nullopt);
    if (!bitmap) return std::nullopt;
    bitmap->colorSpace = ColorSpace::sRGB;
    for (int y = 0; y < bitmap->height; ++y) {
        std::uint8_t* p = bitmap->bytes.get() + std::size_t(y) * bitmap->rowBytes;
        for (int x = 0; x < bitmap->width; ++x, p += 4) {
            const double alpha = kMaskOpacity * (p[0] / 255.0);  // premultiplied: zero outside the frame
            for (int c = 0; c < 3; ++c) p[c] = std::uint8_t(std::lround(kMaskTint[std::size_t(c)] * alpha * 255));
            p[3] = std::uint8_t(std::lround(alpha * 255));
        }
    }
    return bitmap;
}

}  // namespace

void EditOperations::setMaskOverlay(Picture overlay) {
    m_maskOverlay = std::move(overlay);
    Q_EMIT maskOverlayChanged();
}

void EditOperations::refreshMaskOverlay() {
    const PhotoRef photo = m_library.selectionState()->current();
    const LocalAdjustment* selected = nullptr;
    if (photo && m_library.editTools()->selectedLocalID())
        for (const LocalAdjustment& adjustment : photo->settings().local)
            if (adjustment.id == *m_library.editTools()->selectedLocalID()) {
                selected = &adjustment;
                break;
            }
    if (m_library.navigation()->viewMode() != ViewMode::Edit || m_library.editTools()->editTab() != EditModule::Local ||
        !m_library.editTools()->showMask() || !photo || !photo->proxy || !photo->analysis || !selected) {
        setMaskOverlay(nullptr);
        return;
    }
    LocalAdjustment full = *selected;
    full.amount = 1;  // the overlay shows the whole mask whatever its strength
    m_library.loading()->backgroundQueue().async(
        [self = QPointer<EditOperations>(this), renderer = &m_library.rendering()->renderer(), proxy = *photo->proxy,
         analysis = photo->analysis, settings = m_library.rendering()->renderSettings(*photo), full, id = photo->id] {
            auto overlay = tintedOverlay(*renderer, proxy, *analysis, settings, full);
            Picture picture = overlay ? std::make_shared<const Bitmap>(std::move(*overlay)) : nullptr;
            QMetaObject::invokeMethod(
                self.data(),
                [self, id, mask = full.id, picture = std::move(picture)] {
                    if (!self || self->m_library.selectionState()->currentID() != id ||
                        !self->m_library.editTools()->showMask() ||
                        self->m_library.editTools()->editTab() != EditModule::Local ||
                        self->m_library.editTools()->selectedLocalID() != mask)
                        return;
                    self->setMaskOverlay(picture);
                },
                Qt::QueuedConnection);
        });
}

void EditOperations::previewArrived() {
    if (m_showClipping) refreshClipping();
    if (m_healVisualize) refreshVisualize();
}

void EditOperations::setHealVisualize(bool on) {
    m_healVisualize = on;
    Q_EMIT healVisualizeChanged();
}

void EditOperations::setHealVisualizeLevel(double level) {
    m_healVisualizeLevel = level;
    Q_EMIT healVisualizeChanged();
    refreshVisualize();
}

void EditOperations::refreshVisualize() {
    if (!m_healVisualize || !m_library.editTools()->retouchEditing() ||
        m_library.editTools()->retouchTool() != EditToolState::RetouchTool::Heal || !m_library.rendering()->preview()) {
        m_visualizeImage.reset();
        Q_EMIT visualizeImageChanged();
        return;
    }
    m_library.loading()->backgroundQueue().async(
        [self = QPointer<EditOperations>(this), renderer = &m_library.rendering()->renderer(),
         preview = m_library.rendering()->preview(), level = m_healVisualizeLevel,
         id = m_library.selectionState()->currentID()] {
            auto spots = renderer->visualizeSpots(*preview, level);
            Picture picture = spots ? std::make_shared<const Bitmap>(std::move(*spots)) : nullptr;
            QMetaObject::invokeMethod(
                self.data(),
                [self, id, picture = std::move(picture)] {
                    if (!self || self->m_library.selectionState()->currentID() != id || !self->m_healVisualize) return;
                    self->m_visualizeImage = picture;
                    Q_EMIT self->visualizeImageChanged();
                },
                Qt::QueuedConnection);
        });
}

}  // namespace velmora
