// Keeping the library in step with the disk and with earlier runs: the parts' start-up, photos
// whose files and projects whose folders were deleted behind the library's back.
#include "library/Upkeep.h"

#include "edit/BuiltInLUTs.h"
#include "edit/LUTStore.h"
#include "library/BrowsingState.h"
#include "library/CameraUse.h"
#include "library/CatalogKeeper.h"
#include "library/EditToolState.h"
#include "library/Importer.h"
#include "library/Library.h"
#include "library/Navigation.h"
#include "library/PhotoLoading.h"
#include "library/PresetUse.h"
#include "library/Screens.h"
#include "util/Localized.h"

#include <QPointer>

#include <filesystem>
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

Upkeep::Upkeep(Library& library, std::stop_token stop) : m_library(library), m_stop(std::move(stop)) {}

void Upkeep::startUp() {
    m_library.presetUse()->restorePresets();
    // Imported and downloaded LUTs live here; the folder is made by the first one stored.
    LUTStore::shared().setDirectory(LUTStore::defaultDirectory());
    // The built-in LUTs reach the store off the main thread, before a panel asks for them.
    m_library.loading()->backgroundQueue().async([] { BuiltInLUTs::refs(); });
    m_library.editTools()->restoreEditTab();
    startWarmUp();
    m_library.cameraUse()->applyCameraImportTypes(m_library.importer()->importSettings().cameraFileTypes);
    m_library.catalogKeeper()->open();
}

void Upkeep::startWarmUp() {}  // the gate's splash runs the warm-up (warmUp) when it shows

void Upkeep::applicationBecameActive() { checkMissingProjects(); }

// A photo is missing when its file is gone but its folder is still there: a whole folder gone
// (an unplugged disk, a renamed folder) marks nothing. Virtual copies follow their original.
void Upkeep::checkMissingPhotos() {
    std::vector<std::pair<Uuid, fs::path>> files;
    std::vector<std::pair<Uuid, Uuid>> copies;
    for (const PhotoRef& item : m_library.items()) {
        if (item->copyOf) copies.emplace_back(item->id, *item->copyOf);
        else files.emplace_back(item->id, item->url);
    }
    // Scans run side by side on the concurrent queue and may end in any order.
    const std::uint64_t scan = ++m_missingPhotosScan;
    m_library.loading()->backgroundQueue().async(
        [files = std::move(files), copies = std::move(copies), self = QPointer<Upkeep>(this), scan, stop = m_stop] {
            std::set<Uuid> missing;
            for (const auto& [id, url] : files) {
                if (stop.stop_requested()) return;  // quitting: a partial result would be wrong anyway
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
    for (const Album& project : m_library.albums()) {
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
    if (m_library.activeSessionID() && missing.contains(*m_library.activeSessionID())) {
        m_library.setActiveSessionID(std::nullopt);
        m_library.scheduleSave();
    }
    const Album* browsed = m_library.browsing()->currentProject();
    if (browsed && missing.contains(browsed->id) && m_library.navigation()->screen() == Screen::Project)
        m_library.navigation()->goHome();
    m_library.navigation()->setLastMessage(message);
}

bool Upkeep::refuseMissing(const Uuid& project) {
    const Album* found = m_library.album(project);
    if (!found || !m_missingProjects.contains(project)) return false;
    m_library.navigation()->setLastMessage(
        localized(QT_TRANSLATE_NOOP("Velmora",
                                    "Thư mục của dự án “%@” đã bị xóa khỏi ổ đĩa. Xóa dự án "
                                    "để bỏ khỏi danh sách."),
                  {found->name}));
    return true;
}

}  // namespace velmora
