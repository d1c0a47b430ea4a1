/*
 * Keeps a copy of the current photo's settings so that each edit can be announced with the
 * document before and after it. Bindings get the one shared instance through of, and a change of
 * current photo refreshes the copy without a comparison.
 */
#include "inspector/SettingsFieldWatch.h"

#include "library/Editing.h"
#include "library/SelectionState.h"

#include <utility>

namespace velmora::ui {

SettingsFieldWatch& SettingsFieldWatch::of(SelectionState& selection, Editing& editing) {
    // Only direct children are searched, which is where the constructor puts the watch.
    if (auto* watch = selection.findChild<SettingsFieldWatch*>(QString(), Qt::FindDirectChildrenOnly)) return *watch;
    return *new SettingsFieldWatch(selection, editing);  // owned by the selection as its child
}

SettingsFieldWatch::SettingsFieldWatch(SelectionState& selection, Editing& editing)
    : QObject(&selection), m_selection(selection) {
    connect(&selection, &SelectionState::currentPhotoChanged, this, &SettingsFieldWatch::followCurrent);
    connect(&editing, &Editing::photoEdited, this, [this](const Uuid& id) {
        const PhotoRef photo = m_selection.current();
        if (!photo || photo->id != id) return;
        // The copy is updated before the signal, so a slot that calls current() already sees the
        // edited document.
        EditSettings before = std::exchange(m_current, photo->settings());
        Q_EMIT edited(before, m_current);
    });
    // Without this first copy, the first edit would be compared with an empty default document.
    const PhotoRef photo = selection.current();
    m_current = photo ? photo->settings() : EditSettings{};
}

void SettingsFieldWatch::followCurrent() {
    const PhotoRef photo = m_selection.current();
    m_current = photo ? photo->settings() : EditSettings{};
    Q_EMIT replaced();
}

}  // namespace velmora::ui
