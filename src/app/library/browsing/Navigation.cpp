// The main window's navigation between home, project, edit view and Nimbra, and the status line.
#include "library/Navigation.h"

#include "service/Usage.h"
#include "util/Localized.h"

#include <utility>

namespace velmora {

void Navigation::setScreen(Screen screen) {
    m_screen = screen;
    Q_EMIT screenChanged();
}

// The old mode is taken before the assignment, because the effect needs both ends of the change.
// Listeners of viewModeChanged run before editLeft goes out.
void Navigation::setViewMode(ViewMode mode) {
    const ViewMode old = std::exchange(m_viewMode, mode);
    Q_EMIT viewModeChanged();
    viewModeChangedEffect(old);
}

void Navigation::viewModeChangedEffect(ViewMode old) {
    // Only Edit to Grid counts. Setting Grid while already in Grid still emits viewModeChanged,
    // but not editLeft.
    if (old == ViewMode::Edit && m_viewMode == ViewMode::Grid) Q_EMIT editLeft();
}

void Navigation::setLastMessage(std::optional<std::string> message) {
    m_lastMessage = std::move(message);
    Q_EMIT lastMessageChanged();
}

void Navigation::reportDialogFailure() {
    setLastMessage(localized(QT_TRANSLATE_NOOP("Velmora", "Không mở được hộp thoại chọn tệp hoặc thư mục")));
}

void Navigation::openProject(const Uuid& id) { Q_EMIT projectWanted(id); }

void Navigation::open(const PhotoRef& item) { Q_EMIT openWanted(item); }

void Navigation::backToProject() {
    if (m_viewMode == ViewMode::Edit) setViewMode(ViewMode::Grid);
    else goHome();
}

void Navigation::goHome() {
    // The mode goes first: when home is reached from the edit view, editLeft is emitted while
    // screen() still returns the screen being left.
    setViewMode(ViewMode::Grid);
    setScreen(Screen::Home);
}

void Navigation::openNimbra(std::optional<std::string> album) { Q_EMIT nimbraWanted(std::move(album)); }

void Navigation::enterEdit() {
    Usage::shared().add("edit.open");
    // The mode is set before editEntered, so whoever answers that signal already reads Edit from
    // viewMode().
    setViewMode(ViewMode::Edit);
    Q_EMIT editEntered();
}

}  // namespace velmora
