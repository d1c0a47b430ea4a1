#include "workspace/ProjectTabsState.h"

#include "kit/LibraryBinding.h"

#include "library/LibraryParts.h"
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

bool ProjectTabsState::editing() const { return m_library && navigationOf(*m_library).viewMode() == ViewMode::Edit; }

bool ProjectTabsState::canEdit() const { return m_library && selectionStateOf(*m_library).current(); }

void ProjectTabsState::showGrid() {
    if (m_library) navigationOf(*m_library).setViewMode(ViewMode::Grid);
}

void ProjectTabsState::showEditor() {
    if (canEdit()) navigationOf(*m_library).enterEdit();
}

}  // namespace velmora::ui
