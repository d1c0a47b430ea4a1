// Auto level: the current photo's tilt measured off the main thread from its proxy, written as
// the crop angle with undo. No horizon detector is at hand on this platform, so the line
// detector alone decides.
#include "library/EditOperations.h"
#include "library/Library.h"
#include "library/Navigation.h"
#include "library/Rendering.h"

#include "library/LineTilt.h"
#include "library/PhotoLoading.h"
#include "library/SelectionState.h"
#include "render/EditRenderer.h"
#include "util/Localized.h"

#include <QPointer>

#include <cmath>
#include <cstdio>

namespace velmora {
namespace {

constexpr double kLargestTilt = 45;  // degrees; more is no tilt but a mistaken line
constexpr double kAlreadyStraight = 0.05;

}  // namespace

void EditOperations::autoLevel(std::function<void(std::optional<double>)> done) {
    const PhotoRef photo = m_library.selectionState()->current();
    if (!photo || !photo->proxy || !photo->analysis) {
        done(std::nullopt);
        return;
    }
    m_library.loading()->backgroundQueue().async(
        [self = QPointer<EditOperations>(this), renderer = &m_library.rendering()->renderer(), proxy = *photo->proxy,
         analysis = photo->analysis, id = photo->id, done = std::move(done)]() mutable {
            const Image shown = renderer->display(proxy, *analysis);
            const auto bitmap =
                renderer->context().createBitmap(shown, shown.extent(), PixelFormat::RGBA8, ColorSpace::sRGB);
            const std::optional<double> tilt = bitmap ? lineTilt(*bitmap) : std::nullopt;
            QMetaObject::invokeMethod(
                self.data(),
                [self, id, tilt, done = std::move(done)] {
                    if (self) self->applyLevel(id, tilt, done);
                },
                Qt::QueuedConnection);
        });
}

void EditOperations::applyLevel(const Uuid& photo, std::optional<double> tilt,
                                const std::function<void(std::optional<double>)>& done) {
    const PhotoRef item = m_library.selectionState()->current();
    if (!item || item->id != photo) {
        done(std::nullopt);
        return;
    }
    if (!tilt || std::abs(*tilt) > kLargestTilt) {
        m_library.navigation()->setLastMessage(
            localized(QT_TRANSLATE_NOOP("Velmora", "Không tìm thấy đường thẳng để cân bằng")));
        done(std::nullopt);
        return;
    }
    // A mirrored photo turns the other way.
    const double angle = item->settings().crop.flipH != item->settings().crop.flipV ? -*tilt : *tilt;
    EditSettings settings = item->settings();
    settings.crop.angle = angle;
    m_library.setSettings(settings, item, true);
    if (std::abs(*tilt) < kAlreadyStraight) {
        m_library.navigation()->setLastMessage(localized(QT_TRANSLATE_NOOP("Velmora", "Ảnh đã thẳng")));
    } else {
        char degrees[32];
        std::snprintf(degrees, sizeof degrees, "%+.1f", angle);
        m_library.navigation()->setLastMessage(
            localized(QT_TRANSLATE_NOOP("Velmora", "Đã cân bằng: xoay %@°"), {degrees}));
    }
    done(angle);
}

}  // namespace velmora
