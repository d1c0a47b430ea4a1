// Opening a project for browsing, and refusing one whose folder is gone from disk.
#include "library/Library.h"
#include "util/Localized.h"

namespace velmora {

bool Library::refuseMissing(const Uuid& project) {
    const Album* found = album(project);
    if (!found || !m_missingProjects.contains(project)) return false;
    setLastMessage(localized(QT_TRANSLATE_NOOP("Velmora", "Thư mục của dự án “%@” đã bị xóa khỏi ổ đĩa. Xóa dự án "
                                                          "để bỏ khỏi danh sách."),
                             {found->name}));
    return true;
}

// Browsing a project leaves the active project (the one receiving camera shots) as it is.
void Library::openProject(const Uuid& id) {
    if (refuseMissing(id)) return;
    pendingPickToEdit = false;
    setSource(LibrarySource::album(id));
    setViewMode(ViewMode::Grid);
    setScreen(Screen::Project);
}

}  // namespace velmora
