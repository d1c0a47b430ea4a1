/*
 * Turns pointer drags over the drawn photo into a draft frame in points, and makes it the photo's
 * crop when the drag ends. The first drag() step keeps the stored frame as its start, later steps
 * rebuild the draft from that start, and finish() writes through Editing and drops both. The
 * stored crop is held as fractions, which the width and height scale to points.
 */
#include "basic/CropOverlayState.h"

#include "library/CropGeometry.h"
#include "library/Editing.h"
#include "library/SelectionState.h"

namespace velmora::ui {
namespace {

RectD toRect(const QRectF& r) { return {r.x(), r.y(), r.width(), r.height()}; }
QRectF toQRect(const RectD& r) { return {r.x, r.y, r.width, r.height}; }

}  // namespace

void CropOverlayState::setEditing(Editing* editing) {
    if (editing == m_editing) return;
    // Drop the link to the previous object first, or its edits would go on emitting changed()
    // here.
    disconnect(m_edits);
    m_editing = editing;
    if (m_editing) m_edits = connect(m_editing, &Editing::photoEdited, this, [this] { Q_EMIT changed(); });
    Q_EMIT editingChanged();
    Q_EMIT changed();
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
    const PhotoRef photo = current();
    const CropSettings crop = photo ? photo->settings().crop : CropSettings{};
    return {crop.x * m_width, crop.y * m_height, crop.width * m_width, crop.height * m_height};
}

QRectF CropOverlayState::frame() const { return m_draft ? *m_draft : stored(); }

void CropOverlayState::drag(int corner, double dx, double dy) {
    const PhotoRef photo = current();
    // Written as !(size > 0) so that a NaN size is turned away along with zero and negative ones.
    if (!photo || !(m_width > 0) || !(m_height > 0) || corner < -1 || corner > 3) return;
    // dx and dy count from the press, so each step starts from this kept frame: travels of 10 and
    // then 15 leave it 15 away, not 25.
    if (!m_start) m_start = stored();
    const crop::FrameBounds bounds{m_width, m_height};
    const RectD start = toRect(*m_start);
    const RectD candidate = corner < 0 ? RectD{start.x + dx, start.y + dy, start.width, start.height}
                                       : crop::resize(start, corner, {dx, dy}, bounds, photo->settings().crop.aspect);
    m_draft = toQRect(crop::clamp(candidate, bounds));
    Q_EMIT changed();
}

void CropOverlayState::finish() {
    const PhotoRef photo = current();
    if (photo && m_draft && m_editing) {
        // Written into the settings as they are now, whatever changed during the drag.
        if (const auto crop = crop::committed(photo->settings().crop, toRect(*m_draft), {m_width, m_height})) {
            EditSettings settings = photo->settings();
            settings.crop = *crop;
            m_editing->setSettings(settings, photo, true);
        }
    }
    m_start.reset();
    m_draft.reset();
    Q_EMIT changed();
}

}  // namespace velmora::ui
