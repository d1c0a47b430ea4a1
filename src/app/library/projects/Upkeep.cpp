// Keeping the library in step with the disk: photos whose files and projects whose folders were
// deleted behind the library's back.
#include "library/Upkeep.h"

#include "library/BrowsingState.h"
#include "library/Navigation.h"
#include "library/PhotoCatalog.h"
#include "library/Screens.h"
#include "util/Dispatch.h"
#include "util/Localized.h"

#include <QPointer>

#include <filesystem>
#include <string>
#include <system_error>
#include <utility>
#include <vector>

namespace velmora {
namespace {

namespace fs = std::filesystem;

bool existsOnDisk(const fs::path& path) {
    std::error_code ignored;
    return fs::exists(path, ignored);
}

}  // namespace

Upkeep::Upkeep(Parts parts) : m_parts(std::move(parts)) {}

void Upkeep::setActiveSession(std::optional<Uuid> id) {
    m_parts.catalog.setActiveSessionID(id);
    Q_EMIT activeSessionChosen();
}

void Upkeep::applicationBecameActive() { checkMissingProjects(); }

// A photo is missing when its file is gone but its folder is still there: a whole folder gone
// (an unplugged disk, a renamed folder) marks nothing. Virtual copies follow their original.
void Upkeep::checkMissingPhotos() {
    // The paths go to the scan as their text: a path's copy would also copy each of its parts,
    // which for a large catalog costs the main thread a noticeable pause.
    std::vector<std::pair<Uuid, std::string>> files;
    std::vector<std::pair<Uuid, Uuid>> copies;
    files.reserve(m_parts.catalog.items().size());
    for (const PhotoRef& item : m_parts.catalog.items()) {
        if (item->copyOf) copies.emplace_back(item->id, *item->copyOf);
        else files.emplace_back(item->id, item->url.native());
    }
    // Scans run side by side on the concurrent queue and may end in any order.
    const std::uint64_t scan = ++m_missingPhotosScan;
    m_parts.scans.async([files = std::move(files), copies = std::move(copies), self = QPointer<Upkeep>(this), scan,
                         stop = m_parts.stop] {
        std::set<Uuid> missing;
        for (const auto& [id, text] : files) {
            if (stop.stop_requested()) return;  // quitting: a partial result would be wrong anyway
            const fs::path url(text);
            if (!existsOnDisk(url) && existsOnDisk(url.parent_path())) missing.insert(id);
        }
        std::vector<Uuid> missingCopies;
        for (const auto& [copy, original] : copies)
            if (missing.contains(original)) missingCopies.push_back(copy);
        missing.insert(missingCopies.begin(), missingCopies.end());
        QMetaObject::invokeMethod(
            self.data(),
            [self, scan, missing = std::move(missing)] {
                if (!self || self->m_missingPhotosScan != scan || self->m_missingPhotos == missing) return;
                self->m_missingPhotos = missing;
                Q_EMIT self->missingPhotosChanged();
            },
            Qt::QueuedConnection);
    });
}

void Upkeep::forgetMissingPhotos(const std::set<Uuid>& ids) {
    for (const Uuid& id : ids) m_missingPhotos.erase(id);
    Q_EMIT missingPhotosChanged();
}

// A folder counts as deleted only while its parent is there: a project on a disk that is not
// connected is not missing.
void Upkeep::checkMissingProjects() {
    checkMissingPhotos();
    std::set<Uuid> missing;
    std::vector<const Album*> fresh;
    for (const Album& project : m_parts.catalog.albums()) {
        const std::string* folder = project.kind.sessionPath();
        if (!folder) continue;
        const fs::path path(*folder);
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
    if (m_parts.catalog.activeSessionID() && missing.contains(*m_parts.catalog.activeSessionID())) {
        setActiveSession(std::nullopt);
        m_parts.catalog.scheduleSave();
    }
    const Album* browsed = m_parts.browsing.currentProject();
    if (browsed && missing.contains(browsed->id) && m_parts.navigation.screen() == Screen::Project)
        m_parts.navigation.goHome();
    m_parts.navigation.setLastMessage(message);
}

bool Upkeep::refuseMissing(const Uuid& project) {
    const Album* found = m_parts.catalog.album(project);
    if (!found || !m_missingProjects.contains(project)) return false;
    m_parts.navigation.setLastMessage(
        localized(QT_TRANSLATE_NOOP("Velmora",
                                    "Thư mục của dự án “%@” đã bị xóa khỏi ổ đĩa. Xóa dự án "
                                    "để bỏ khỏi danh sách."),
                  {found->name}));
    return true;
}

}  // namespace velmora
