#pragma once

#include "edit/EditSettings.h"

#include <QObject>
#include <QPointer>

namespace velmora {
class Library;
}

namespace velmora::ui {

// The current photo's edit document as the edit bindings last saw it, one per library and shared
// by its bindings: after an edit of the current photo each binding compares its own field of the
// document before and after (`edited`), so a slider tick wakes only the bindings on that field;
// a new current photo, or a new catalog, wakes them all (`replaced`).
class SettingsFieldWatch : public QObject {
    Q_OBJECT

public:
    // The library's watch, made as its child on first use.
    static SettingsFieldWatch& of(Library& library);

    // The current photo's document; the default one when there is none.
    const EditSettings& current() const { return m_current; }

Q_SIGNALS:
    void edited(const velmora::EditSettings& before, const velmora::EditSettings& after);
    void replaced();

private:
    explicit SettingsFieldWatch(Library& library);
    void followCurrent();

    Library& m_library;
    EditSettings m_current;
};

}  // namespace velmora::ui
