// The session panel and the camera remote: which shows, on which tab, and the hand-over between
// them (one sheet goes before the other comes).
#include "library/BrowsingState.h"
#include "library/CameraUse.h"
#include "library/Navigation.h"
#include "library/PhotoCatalog.h"
#include "library/Screens.h"
#include "library/SelectionState.h"
#include "library/Upkeep.h"

namespace velmora {

// Without a tab, an open camera session leads to Session and anything else to Camera; an explicit
// tab wins over both. Without a project, the one being browsed stays as it is.
void CameraUse::openSessionPanel(std::optional<SessionTab> tab, std::optional<Uuid> project) {
    // Comes before any state changes, so a refused project leaves the screen, tab and panel as
    // they were.
    if (project && m_parts.upkeep.refuseMissing(*project)) return;
    if (project) {
        // A project that is already browsed is not opened again and the active session is left
        // alone.
        const Album* browsed = m_parts.browsing.currentProject();
        if (!browsed || browsed->id != *project) {
            m_parts.navigation.openProject(*project);
            setActiveSession(*project);
        }
    }
    if (m_parts.navigation.viewMode() != ViewMode::Grid) m_parts.navigation.setViewMode(ViewMode::Grid);
    setSessionTab(tab.value_or(cameraSessionOpen() ? SessionTab::Session : SessionTab::Camera));
    setShowTether(true);
}

void CameraUse::openCameraRemote() {
    if (m_cameraRemote) return;
    // setShowTether() does not touch m_tetherSheetOpen, which has its own setter, so this tests
    // whether the sheet is really up rather than whether it was asked for.
    if (!m_tetherSheetOpen) {
        setCameraRemote(true);
        return;
    }
    // The sheet closes first; the remote opens once it has gone.
    m_reopenPanelAfterRemote = true;
    setShowTether(false);
    later(m_handOvers.remote, [this] { setCameraRemote(true); });
}

// Brings the session panel back only if openCameraRemote() had to close it; a remote opened with
// no sheet up closes to nothing.
void CameraUse::closeCameraRemote() {
    if (m_cameraRemote) setCameraRemote(false);
    if (usingTrialShots()) endCameraUse();
    if (!m_reopenPanelAfterRemote) return;
    // Cleared before the panel is scheduled, so a second close does not schedule it again.
    m_reopenPanelAfterRemote = false;
    later(m_handOvers.remote, [this] { setShowTether(true); });
}

void CameraUse::showFromCameraRemote(const PhotoRef& item, bool edit) {
    // Cleared first, so that a later closeCameraRemote() does not bring the panel up over the
    // photo now being shown.
    m_reopenPanelAfterRemote = false;
    setCameraRemote(false);
    if (edit) {
        m_parts.navigation.open(item);
        return;
    }
    m_parts.selection.setCurrentID(item->id);
    m_parts.selection.assignSelection({item->id});
    m_parts.selection.setSelectionAnchor(item->id);
    m_parts.navigation.setScreen(Screen::Project);
    m_parts.navigation.setViewMode(ViewMode::Grid);
}

void CameraUse::setShowTether(bool show) {
    m_showTether = show;
    Q_EMIT showTetherChanged();
}

void CameraUse::setSessionTab(SessionTab tab) {
    m_sessionTab = tab;
    Q_EMIT sessionTabChanged();
}

void CameraUse::setTetherSheetOpen(bool open) {
    m_tetherSheetOpen = open;
    Q_EMIT tetherSheetOpenChanged();
}

void CameraUse::setCameraRemote(bool open) {
    m_cameraRemote = open;
    Q_EMIT cameraRemoteChanged();
}

}  // namespace velmora
