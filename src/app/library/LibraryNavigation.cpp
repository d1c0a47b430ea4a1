// The main window's navigation between home, project, edit view and Nimbra.
#include "library/BrowsingState.h"
#include "library/Exports.h"
#include "library/Importer.h"
#include "library/Library.h"
#include "library/SelectionState.h"
#include "library/Uploads.h"
#include "util/Localized.h"

namespace velmora {

bool Library::refuseMissing(const Uuid& project) {
    const Album* found = album(project);
    if (!found || !m_missingProjects.contains(project)) return false;
    setLastMessage(localized(QT_TRANSLATE_NOOP("Velmora",
                                               "Thư mục của dự án “%@” đã bị xóa khỏi ổ đĩa. Xóa dự án "
                                               "để bỏ khỏi danh sách."),
                             {found->name}));
    return true;
}

// Browsing a project leaves the active project (the one receiving camera shots) as it is.
void Library::openProject(const Uuid& id) {
    if (refuseMissing(id)) return;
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

}  // namespace velmora
