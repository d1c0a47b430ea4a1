// The main window's navigation between home, project, edit view and Nimbra.
#include "library/Exports.h"
#include "library/Library.h"
#include "library/SelectionState.h"
#include "library/Uploads.h"

namespace velmora {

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

}  // namespace velmora
