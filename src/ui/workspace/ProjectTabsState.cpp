#include "workspace/ProjectTabsState.h"

#include "kit/LibraryBinding.h"

#include "library/Library.h"
#include "library/Navigation.h"
#include "library/PhotoCatalog.h"
#include "library/Screens.h"
#include "library/SelectionState.h"

namespace velmora::ui {

void ProjectTabsState::setLibrary(Library* library) {
    if (!bindLibrary(m_library, library, this, {},
                     {.navigation = {&Navigation::viewModeChanged},
                      .catalog = {&PhotoCatalog::itemsChanged},
                      .selectionState = {&SelectionState::currentIDChanged}},
                     [this] { Q_EMIT changed(); }))
        return;
    Q_EMIT libraryChanged();
    Q_EMIT changed();
}

bool ProjectTabsState::editing() const { return m_library && m_library->navigation()->viewMode() == ViewMode::Edit; }

bool ProjectTabsState::canEdit() const { return m_library && m_library->selectionState()->current(); }

void ProjectTabsState::showGrid() {
    if (m_library) m_library->navigation()->setViewMode(ViewMode::Grid);
}

void ProjectTabsState::showEditor() {
    if (canEdit()) m_library->navigation()->enterEdit();
}

}  // namespace velmora::ui
