// The main window's navigation between home, project, edit view and Nimbra, and the status line.
#include "library/Navigation.h"

#include "library/BrowsingState.h"
#include "library/EditModule.h"
#include "library/EditToolState.h"
#include "library/Exports.h"
#include "library/Importer.h"
#include "library/Library.h"
#include "library/PhotoItem.h"
#include "library/PhotoLoading.h"
#include "library/Rendering.h"
#include "library/SelectionState.h"
#include "library/Upkeep.h"
#include "library/Uploads.h"
#include "service/Usage.h"
#include "util/Localized.h"

#include <QPointer>

#include <memory>
#include <utility>

namespace velmora {

Navigation::Navigation(Library& library) : m_library(library) {}

void Navigation::setScreen(Screen screen) {
    m_screen = screen;
    Q_EMIT screenChanged();
}

void Navigation::setViewMode(ViewMode mode) {
    const ViewMode old = std::exchange(m_viewMode, mode);
    Q_EMIT viewModeChanged();
    viewModeChangedEffect(old);
}

void Navigation::viewModeChangedEffect(ViewMode old) {
    if (old != ViewMode::Edit || m_viewMode != ViewMode::Grid) return;
    // Leaving the edit view: the edited photo may now differ from its uploaded copies.
    const std::optional<Uuid>& current = m_library.selectionState()->currentID();
    Uploads& uploads = *m_library.uploads();
    uploads.recheckStaleUploads(current ? std::vector<Uuid>{*current} : std::vector<Uuid>{});
    uploads.sendStaleAuto();
}

void Navigation::setLastMessage(std::optional<std::string> message) {
    m_lastMessage = std::move(message);
    Q_EMIT lastMessageChanged();
}

void Navigation::reportDialogFailure() {
    setLastMessage(localized(QT_TRANSLATE_NOOP("Velmora", "Không mở được hộp thoại chọn tệp hoặc thư mục")));
}

// Browsing a project leaves the active project (the one receiving camera shots) as it is.
void Navigation::openProject(const Uuid& id) {
    if (m_library.upkeep()->refuseMissing(id)) return;
    m_library.importer()->setPendingPickToEdit(false);
    m_library.browsing()->setSource(LibrarySource::album(id));
    setViewMode(ViewMode::Grid);
    setScreen(Screen::Project);
}

void Navigation::open(const PhotoRef& item) {
    SelectionState& selection = *m_library.selectionState();
    selection.setCurrentID(item->id);
    selection.assignSelection({item->id});
    selection.setSelectionAnchor(item->id);
    setScreen(Screen::Project);
    enterEdit();
}

void Navigation::backToProject() {
    if (m_viewMode == ViewMode::Edit) setViewMode(ViewMode::Grid);
    else goHome();
}

void Navigation::goHome() {
    setViewMode(ViewMode::Grid);
    setScreen(Screen::Home);
}

void Navigation::openNimbra(std::optional<std::string> album) {
    if (album) m_library.uploads()->setNimbraSelected(std::move(album));
    m_library.exports()->setShowExportJobs(false);
    setScreen(Screen::Nimbra);
}

void Navigation::enterEdit() {
    Usage::shared().add("edit.open");
    setViewMode(ViewMode::Edit);
    if (const PhotoRef photo = m_library.selectionState()->current()) {
        QPointer<Navigation> self = this;
        EditToolState& editTools = *m_library.editTools();
        // The portrait panel has nothing to do without a face: the editor opens on colour instead,
        // unless a tab was chosen (even the portrait one) or another photo meanwhile.
        const bool onPortrait = editTools.editTab() == EditModule::Portrait;
        auto tabChosen = std::make_shared<bool>(false);
        auto watch = std::make_shared<QMetaObject::Connection>(
            connect(&editTools, &EditToolState::editTabChanged, this, [tabChosen] { *tabChosen = true; }));
        m_library.loading()->ensureLoaded(photo, true, [self, photo, onPortrait, tabChosen, watch] {
            QObject::disconnect(*watch);
            if (!self) return;
            Library& library = self->m_library;
            const bool stillOpening =
                !*tabChosen && self->viewMode() == ViewMode::Edit && library.selectionState()->current() == photo;
            if (onPortrait && stillOpening && photo->analysis && photo->analysis->faces.empty())
                library.editTools()->setEditTab(EditModule::Color);
            library.rendering()->renderPreview();
        });
    }
}

}  // namespace velmora
