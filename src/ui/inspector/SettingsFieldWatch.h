#pragma once

#include "edit/EditSettings.h"

#include <QObject>

namespace velmora {
class Editing;
class SelectionState;
}  // namespace velmora

namespace velmora::ui {

// The current photo's edit document as the edit bindings last saw it, one per selection and shared
// by its bindings: after an edit of the current photo each binding compares its own field of the
// document before and after (`edited`), so a slider tick wakes only the bindings on that field;
// a new current photo, or a new catalog, wakes them all (`replaced`).
class SettingsFieldWatch : public QObject {
    Q_OBJECT

public:
    // The watch of the selection's current photo and its edits, made as the selection's child on
    // first use; a library has one selection and one editing.
    static SettingsFieldWatch& of(SelectionState& selection, Editing& editing);

    // The current photo's document; the default one when there is none.
    const EditSettings& current() const { return m_current; }

Q_SIGNALS:
    void edited(const velmora::EditSettings& before, const velmora::EditSettings& after);
    void replaced();

private:
    SettingsFieldWatch(SelectionState& selection, Editing& editing);
    void followCurrent();

    SelectionState& m_selection;
    EditSettings m_current;
};

}  // namespace velmora::ui
