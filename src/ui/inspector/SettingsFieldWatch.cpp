#include "inspector/SettingsFieldWatch.h"

#include "library/Editing.h"
#include "library/Library.h"
#include "library/PhotoCatalog.h"
#include "library/SelectionState.h"

#include <utility>

namespace velmora::ui {

SettingsFieldWatch& SettingsFieldWatch::of(Library& library) {
    if (auto* watch = library.findChild<SettingsFieldWatch*>(QString(), Qt::FindDirectChildrenOnly)) return *watch;
    return *new SettingsFieldWatch(library);  // owned by the library as its child
}

SettingsFieldWatch::SettingsFieldWatch(Library& library) : QObject(&library), m_library(library) {
    connect(&library.catalog(), &PhotoCatalog::itemsChanged, this, &SettingsFieldWatch::followCurrent);
    connect(library.selectionState(), &SelectionState::currentIDChanged, this, &SettingsFieldWatch::followCurrent);
    connect(library.editing(), &Editing::photoEdited, this, [this](const Uuid& id) {
        const PhotoRef photo = m_library.selectionState()->current();
        if (!photo || photo->id != id) return;
        EditSettings before = std::exchange(m_current, photo->settings());
        Q_EMIT edited(before, m_current);
    });
    const PhotoRef photo = library.selectionState()->current();
    m_current = photo ? photo->settings() : EditSettings{};
}

void SettingsFieldWatch::followCurrent() {
    const PhotoRef photo = m_library.selectionState()->current();
    m_current = photo ? photo->settings() : EditSettings{};
    Q_EMIT replaced();
}

}  // namespace velmora::ui
