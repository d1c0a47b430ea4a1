// Keeping the projects in step with the disk and with earlier catalogs: projects whose folder
// was deleted and photos that belong to no project.
#include "library/Importer.h"
#include "library/Library.h"
#include "util/Localized.h"

#include <algorithm>
#include <filesystem>
#include <map>
#include <unordered_set>

namespace velmora {
namespace {

bool existsOnDisk(const std::filesystem::path& path) {
    std::error_code ignored;
    return std::filesystem::exists(path, ignored);
}

Date captureTime(const PhotoItem& photo) {
    return photo.meta && photo.meta->captureDate ? *photo.meta->captureDate : photo.added;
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

// One project per folder holding loose photos; a "Goc" folder is named after its parent.
void Library::groupLooseIntoProjects() {
    std::unordered_set<Uuid> inProjects;
    for (const Album& album : albums())
        if (album.kind.isSession()) inProjects.insert(album.photoIDs.begin(), album.photoIDs.end());
    std::map<std::string, std::vector<PhotoRef>> byFolder;  // ordered by folder path
    std::size_t loose = 0;
    for (const PhotoRef& photo : items()) {
        if (inProjects.contains(photo->id)) continue;
        byFolder[photo->url.parent_path().string()].push_back(photo);
        ++loose;
    }
    for (auto& [folder, photos] : byFolder) {
        std::stable_sort(photos.begin(), photos.end(),
                         [](const PhotoRef& a, const PhotoRef& b) { return captureTime(*a) < captureTime(*b); });
        const std::filesystem::path path(folder);
        Album project;
        project.id = Uuid::random();
        project.name = (path.filename() == "Goc" ? path.parent_path() : path).filename().string();
        project.kind = Album::Kind::session(folder);
        for (const PhotoRef& photo : photos) project.photoIDs.push_back(photo->id);
        project.created = (*std::min_element(photos.begin(), photos.end(), [](const PhotoRef& a, const PhotoRef& b) {
                              return a->added < b->added;
                          }))->added;
        m_catalog.albumsToChange().push_back(std::move(project));
    }
    if (!byFolder.empty()) {
        m_catalog.announce(PhotoCatalog::Change::Albums);
        setLastMessage(localizedCount(QT_TRANSLATE_N_NOOP("Velmora", "Đã gom %n ảnh thành %@ theo thư mục"), loose,
                                      {localizedCount(QT_TRANSLATE_N_NOOP("Velmora", "%n dự án"), byFolder.size())}));
    }
    scheduleSave();
}

}  // namespace velmora
