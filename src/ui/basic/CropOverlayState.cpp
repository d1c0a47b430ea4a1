#include "basic/CropOverlayState.h"

#include "library/CropGeometry.h"
#include "library/Editing.h"
#include "library/Library.h"
#include "library/PhotoCatalog.h"
#include "library/SelectionState.h"

namespace velmora::ui {
namespace {

RectD toRect(const QRectF& r) { return {r.x(), r.y(), r.width(), r.height()}; }
QRectF toQRect(const RectD& r) { return {r.x, r.y, r.width, r.height}; }

}  // namespace

void CropOverlayState::setLibrary(Library* library) {
    const auto refresh = [this] {
        m_photo.follow(m_library, this, [this] { Q_EMIT changed(); });
        Q_EMIT changed();
    };
    if (!bindLibrary(m_library, library, this, {},
                     {.catalog = {&PhotoCatalog::itemsChanged}, .selectionState = {&SelectionState::currentIDChanged}},
                     refresh))
        return;
    if (m_library) connect(m_library->editing(), &Editing::photoEdited, this, [this] { Q_EMIT changed(); });
    Q_EMIT libraryChanged();
    refresh();
}

void CropOverlayState::setWidth(double width) {
    if (width == m_width) return;
    m_width = width;
    Q_EMIT changed();
}

void CropOverlayState::setHeight(double height) {
    if (height == m_height) return;
    m_height = height;
    Q_EMIT changed();
}

QRectF CropOverlayState::stored() const {
    const PhotoRef photo = m_library ? m_library->selectionState()->current() : nullptr;
    const CropSettings crop = photo ? photo->settings().crop : CropSettings{};
    return {crop.x * m_width, crop.y * m_height, crop.width * m_width, crop.height * m_height};
}

QRectF CropOverlayState::frame() const { return m_draft ? *m_draft : stored(); }

void CropOverlayState::drag(int corner, double dx, double dy) {
    const PhotoRef photo = m_library ? m_library->selectionState()->current() : nullptr;
    if (!photo || !(m_width > 0) || !(m_height > 0) || corner < -1 || corner > 3) return;
    if (!m_start) m_start = stored();
    const crop::FrameBounds bounds{m_width, m_height};
    const RectD start = toRect(*m_start);
    const RectD candidate = corner < 0 ? RectD{start.x + dx, start.y + dy, start.width, start.height}
                                       : crop::resize(start, corner, {dx, dy}, bounds, photo->settings().crop.aspect);
    m_draft = toQRect(crop::clamp(candidate, bounds));
    Q_EMIT changed();
}

void CropOverlayState::finish() {
    const PhotoRef photo = m_library ? m_library->selectionState()->current() : nullptr;
    if (photo && m_draft) {
        // Written into the settings as they are now, whatever changed during the drag.
        if (const auto crop = crop::committed(photo->settings().crop, toRect(*m_draft), {m_width, m_height})) {
            EditSettings settings = photo->settings();
            settings.crop = *crop;
            m_library->setSettings(settings, photo, true);
        }
    }
    m_start.reset();
    m_draft.reset();
    Q_EMIT changed();
}

}  // namespace velmora::ui
