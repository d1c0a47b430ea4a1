/*
 * Switches between grid and editor by driving the navigation, and reports which one is on. Nothing
 * is cached: editing and canEdit ask the parts on each call, so the setters only forward the
 * parts' signals to changed.
 */
#include "workspace/ProjectTabsState.h"

#include "library/Screens.h"

namespace velmora::ui {

void ProjectTabsState::setNavigation(Navigation* navigation) {
    if (navigation == m_navigation) return;
    // Otherwise the earlier navigation would go on emitting changed here. On the first call the
    // handle is empty and this does nothing.
    disconnect(m_viewMode);
    m_navigation = navigation;
    if (m_navigation)
        m_viewMode = connect(m_navigation, &Navigation::viewModeChanged, this, &ProjectTabsState::changed);
    Q_EMIT partsChanged();
    Q_EMIT changed();
}

void ProjectTabsState::setSelectionState(SelectionState* selection) {
    if (selection == m_selection) return;
    disconnect(m_current);
    m_selection = selection;
    if (m_selection)
        m_current = connect(m_selection, &SelectionState::currentPhotoChanged, this, &ProjectTabsState::changed);
    Q_EMIT partsChanged();
    Q_EMIT changed();
}

bool ProjectTabsState::editing() const { return m_navigation && m_navigation->viewMode() == ViewMode::Edit; }

bool ProjectTabsState::canEdit() const { return m_selection && m_selection->current(); }

void ProjectTabsState::showGrid() {
    if (m_navigation) m_navigation->setViewMode(ViewMode::Grid);
}

void ProjectTabsState::showEditor() {
    // Checked here too, so a call from QML without a current photo leaves the view mode alone.
    if (canEdit() && m_navigation) m_navigation->enterEdit();
}

}  // namespace velmora::ui
