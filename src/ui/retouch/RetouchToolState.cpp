/*
 * Joins the tool state, the edit operations and the current photo into the single signal changed,
 * and holds the one path by which tools write the manual layer. A new part is first held, then
 * followed, and then announced.
 */
#include "retouch/RetouchToolState.h"

namespace velmora::ui {

void RetouchToolState::setEditTools(EditToolState* tools) {
    if (!m_editTools.hold(tools)) return;
    // Each of these signals can alter a value the panels read, so all of them lead to refresh().
    m_editTools.follow(
        {&EditToolState::retouchToolChanged, &EditToolState::brushSizesChanged, &EditToolState::editTabChanged,
         &EditToolState::liquifyChanged, &EditToolState::healOverlayChanged, &EditToolState::bodyManualChanged,
         &EditToolState::twoFingersChanged},
        this, [this] { refresh(); });
    Q_EMIT partsChanged();
    refresh();
}

void RetouchToolState::setEditOperations(EditOperations* operations) {
    if (!m_operations.hold(operations)) return;
    m_operations.follow({&EditOperations::retouchSelectionChanged, &EditOperations::healFeatherChanged,
                         &EditOperations::healVisualizeChanged},
                        this, [this] { refresh(); });
    Q_EMIT partsChanged();
    refresh();
}

void RetouchToolState::setEditing(Editing* editing) {
    if (editing == m_editing) return;
    m_editing = editing;
    // Editing is used for writing only, so no shown value changes with it and changed is not
    // emitted.
    Q_EMIT partsChanged();
}

void RetouchToolState::refresh() { Q_EMIT changed(); }

void RetouchToolState::currentPhotoChanged() {
    // Compares the manual layer with the one last shown, so an edit elsewhere in the photo's
    // settings does not refresh the tools.
    if (m_shown.changedTo(manual())) refresh();
}

void RetouchToolState::currentPhotoMoved() {
    // Another photo may have an equal layer, for example an empty one. Forgetting the last one
    // first makes the comparison count as a change.
    m_shown.forget();
    currentPhotoChanged();
}

const ManualRetouch& RetouchToolState::manual() const {
    // Static, because the function returns a reference that has to outlive the call.
    static const ManualRetouch none;
    const PhotoRef photo = current();
    return photo ? photo->settings().manual : none;
}

bool RetouchToolState::changeManual(const std::function<void(ManualRetouch&)>& change) {
    const PhotoRef photo = current();
    if (!photo || !m_editing) return false;
    // Copies all settings, so that those outside the manual layer are handed back unchanged.
    EditSettings settings = photo->settings();
    change(settings.manual);
    m_editing->setSettings(settings, photo, true);
    return true;
}

}  // namespace velmora::ui
