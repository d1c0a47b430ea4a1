// Opening a project for browsing, and refusing one whose folder is gone from disk.
#include "library/Library.h"
#include "util/Localized.h"

#include <algorithm>
#include <filesystem>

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

void Library::newSession(const std::string& name) {
    std::string cleaned = name;
    const auto first = cleaned.find_first_not_of(" \t");
    cleaned = first == std::string::npos ? std::string() : cleaned.substr(first, cleaned.find_last_not_of(" \t") - first + 1);
    std::replace(cleaned.begin(), cleaned.end(), '/', '-');
    if (cleaned.empty()) cleaned = "Phien";

    const auto taken = [&](const std::string& path) {
        return std::any_of(m_albums.begin(), m_albums.end(), [&](const Album& a) {
            const std::string* folder = a.kind.sessionPath();
            return folder && *folder == path;
        });
    };
    const std::filesystem::path root(m_importSettings.rootFolder);
    std::string folder = (root / cleaned).string();
    for (int n = 2; taken(folder); ++n) folder = (root / (cleaned + " (" + std::to_string(n) + ")")).string();
    std::error_code ignored;  // a project without its folder is marked missing later, not refused here
    std::filesystem::create_directories(std::filesystem::path(folder) / "Goc", ignored);

    Album project;
    project.id = Uuid::random();
    project.name = std::filesystem::path(folder).filename().string();
    project.kind = Album::Kind::session(folder);
    project.created = Date::now();
    m_albums.push_back(project);
    Q_EMIT albumsChanged();
    setActiveSessionID(project.id);
    setSource(LibrarySource::album(project.id));
    scheduleSave();
}

void Library::rename(const Uuid& album, const std::string& name) {
    const auto it = std::find_if(m_albums.begin(), m_albums.end(), [&](const Album& a) { return a.id == album; });
    if (it == m_albums.end() || name.empty()) return;
    it->name = name;
    Q_EMIT albumsChanged();
    scheduleSave();
}

}  // namespace velmora
