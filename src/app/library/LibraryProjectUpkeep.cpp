// Keeping the projects in step with the disk and with earlier catalogs: projects whose folder
// was deleted and photos that belong to no project.
#include "library/Importer.h"
#include "library/Library.h"
#include "util/Localized.h"

#include <algorithm>
#include <filesystem>

namespace velmora {
namespace {

bool existsOnDisk(const std::filesystem::path& path) {
    std::error_code ignored;
    return std::filesystem::exists(path, ignored);
}

}  // namespace

// A folder counts as deleted only while its parent is there: a project on a disk that is not
// connected is not missing.
void Library::checkMissingProjects() {
    checkMissingPhotos();
    std::set<Uuid> missing;
    std::vector<const Album*> fresh;
    for (const Album& project : albums()) {
        const std::string* folder = project.kind.sessionPath();
        if (!folder) continue;
        const std::filesystem::path path(*folder);
        if (existsOnDisk(path) || !existsOnDisk(path.parent_path())) continue;
        missing.insert(project.id);
        if (!m_missingProjects.contains(project.id)) fresh.push_back(&project);
    }
    if (missing != m_missingProjects) {
        m_missingProjects = missing;
        Q_EMIT missingProjectsChanged();
    }
    if (fresh.empty()) return;
    const std::string message =
        fresh.size() == 1
            ? localized(QT_TRANSLATE_NOOP("Velmora", "Thư mục của dự án “%@” đã bị xóa khỏi ổ đĩa"), {fresh[0]->name})
            : localizedCount(QT_TRANSLATE_N_NOOP("Velmora", "Thư mục của %n dự án đã bị xóa khỏi ổ đĩa"), fresh.size());
    if (activeSessionID() && missing.contains(*activeSessionID())) {
        setActiveSessionID(std::nullopt);
        scheduleSave();
    }
    const Album* browsed = currentProject();
    if (browsed && missing.contains(browsed->id) && m_screen == Screen::Project) goHome();
    setLastMessage(message);
}

}  // namespace velmora
