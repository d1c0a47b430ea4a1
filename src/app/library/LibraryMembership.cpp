// Album membership and the scan for photos whose files were deleted behind the library's back.
#include "library/BrowsingState.h"
#include "library/Library.h"
#include "library/PhotoLoading.h"
#include "util/Localized.h"

#include <QPointer>

#include <algorithm>
#include <system_error>

namespace velmora {
namespace {

namespace fs = std::filesystem;

bool present(const fs::path& path) {
    std::error_code error;
    return fs::exists(path, error);
}

}  // namespace

// A photo is missing when its file is gone but its folder is still there: a whole folder gone
// (an unplugged disk, a renamed folder) marks nothing. Virtual copies follow their original.
void Library::checkMissingPhotos() {
    std::vector<std::pair<Uuid, fs::path>> files;
    std::vector<std::pair<Uuid, Uuid>> copies;
    for (const PhotoRef& item : items()) {
        if (item->copyOf) copies.emplace_back(item->id, *item->copyOf);
        else files.emplace_back(item->id, item->url);
    }
    // Scans run side by side on the concurrent queue and may end in any order.
    const std::uint64_t scan = ++m_missingPhotosScan;
    m_loading->backgroundQueue().async([files = std::move(files), copies = std::move(copies),
                                        self = QPointer<Library>(this), scan, stop = m_stopWork.get_token()] {
        std::set<Uuid> missing;
        for (const auto& [id, url] : files) {
            if (stop.stop_requested()) return;  // quitting: a partial result would be wrong anyway
            if (!present(url) && present(url.parent_path())) missing.insert(id);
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

void Library::add(const std::vector<Uuid>& ids, const Uuid& albumID) {
    Album* target = m_catalog.albumToChange(albumID);
    if (!target || target->kind.isSmart()) return;
    std::vector<Uuid> added;
    for (const Uuid& id : ids)
        if (std::find(target->photoIDs.begin(), target->photoIDs.end(), id) == target->photoIDs.end() && photo(id))
            added.push_back(id);
    target->photoIDs.insert(target->photoIDs.end(), added.begin(), added.end());
    if (!added.empty()) target->touched = Date::now();
    m_catalog.announce(PhotoCatalog::Change::Albums);
    setLastMessage(
        localizedCount(QT_TRANSLATE_N_NOOP("Velmora", "Đã thêm %n ảnh vào “%@”"), added.size(), {target->name}));
    if (browsing()->source().kind == LibrarySource::Kind::Album && browsing()->source().albumID == albumID)
        refreshVisible(true);
    scheduleSave();
}

std::vector<Album> Library::albumsContaining(const PhotoItem& item) const {
    std::vector<Album> holding;
    for (const Album& a : albums())
        if (!a.kind.isSmart() && std::find(a.photoIDs.begin(), a.photoIDs.end(), item.id) != a.photoIDs.end())
            holding.push_back(a);
    return holding;
}

}  // namespace velmora
