// The main window's navigation between home, project, edit view and Nimbra.
#include "library/BrowsingState.h"
#include "library/EditModule.h"
#include "library/EditToolState.h"
#include "library/Exports.h"
#include "library/Importer.h"
#include "library/Library.h"
#include "library/PhotoLoading.h"
#include "library/Rendering.h"
#include "library/SelectionState.h"
#include "library/Upkeep.h"
#include "library/Uploads.h"
#include "service/Usage.h"
#include "util/Localized.h"

#include <QPointer>

#include <memory>

namespace velmora {

// Browsing a project leaves the active project (the one receiving camera shots) as it is.
void Library::openProject(const Uuid& id) {
    if (m_upkeep->refuseMissing(id)) return;
    m_importer->setPendingPickToEdit(false);
    browsing()->setSource(LibrarySource::album(id));
    setViewMode(ViewMode::Grid);
    setScreen(Screen::Project);
}

void Library::remove(const std::set<Uuid>& ids, const Uuid& fromAlbum) {
    Album* it = m_catalog.albumToChange(fromAlbum);
    if (!it || it->kind.isSmart()) return;
    if (it->kind.isSession()) m_uploads->unpublish(ids, {fromAlbum});
    std::erase_if(it->photoIDs, [&](const Uuid& id) { return ids.contains(id); });
    m_catalog.announce(PhotoCatalog::Change::Albums);
    refreshVisible(true);
    scheduleSave();
}

void Library::open(const PhotoRef& item) {
    m_selectionState->setCurrentID(item->id);
    m_selectionState->assignSelection({item->id});
    m_selectionState->setSelectionAnchor(item->id);
    setScreen(Screen::Project);
    enterEdit();
}

void Library::backToProject() {
    if (m_viewMode == ViewMode::Edit) setViewMode(ViewMode::Grid);
    else goHome();
}

void Library::goHome() {
    setViewMode(ViewMode::Grid);
    setScreen(Screen::Home);
}

void Library::openNimbra(std::optional<std::string> album) {
    if (album) m_uploads->setNimbraSelected(std::move(album));
    m_exports->setShowExportJobs(false);
    setScreen(Screen::Nimbra);
}

void Library::enterEdit() {
    Usage::shared().add("edit.open");
    setViewMode(ViewMode::Edit);
    if (const PhotoRef photo = m_selectionState->current()) {
        QPointer<Library> self = this;
        // The portrait panel has nothing to do without a face: the editor opens on colour instead,
        // unless a tab was chosen (even the portrait one) or another photo meanwhile.
        const bool onPortrait = editTools()->editTab() == EditModule::Portrait;
        auto tabChosen = std::make_shared<bool>(false);
        auto watch = std::make_shared<QMetaObject::Connection>(
            connect(m_editTools.get(), &EditToolState::editTabChanged, this, [tabChosen] { *tabChosen = true; }));
        m_loading->ensureLoaded(photo, true, [self, photo, onPortrait, tabChosen, watch] {
            QObject::disconnect(*watch);
            if (!self) return;
            const bool stillOpening =
                !*tabChosen && self->viewMode() == ViewMode::Edit && self->selectionState()->current() == photo;
            if (onPortrait && stillOpening && photo->analysis && photo->analysis->faces.empty())
                self->editTools()->setEditTab(EditModule::Color);
            self->m_rendering->renderPreview();
        });
    }
}

}  // namespace velmora
