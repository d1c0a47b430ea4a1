/*
 * Keeps two connections, one to the selection and one to its current photo, and re-aims the second
 * whenever the first fires or the selection is replaced.
 */
#include "kit/SelectedPhotoView.h"

namespace velmora::ui {

void SelectedPhotoView::setSelectionState(SelectionState* selection) {
    if (selection == m_selection) return;
    disconnect(m_moved);
    m_selection = selection;
    if (m_selection)
        m_moved = connect(m_selection, &SelectionState::currentPhotoChanged, this, &SelectedPhotoView::followCurrent);
    followCurrent();
    Q_EMIT selectionStateChanged();
}

void SelectedPhotoView::followCurrent() {
    // The old photo is let go first, or its later edits would still refresh this view.
    disconnect(m_photo);
    m_photo = {};
    if (const PhotoRef photo = current())
        m_photo = connect(photo.get(), &PhotoItem::changed, this, [this] { currentPhotoChanged(); });
    currentPhotoMoved();
}

}  // namespace velmora::ui
