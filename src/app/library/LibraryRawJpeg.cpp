// The RAW+JPEG choice of a project: every pair among its photos switches to the chosen file.
#include "library/Library.h"
#include "library/ThumbnailStore.h"
#include "render/EditRenderer.h"
#include "util/Localized.h"

#include <algorithm>

namespace velmora {

// Photos keep their ids, so album memberships need no change; a photo whose partner is already
// a library photo of its own stays as it is.
void Library::setPreferJPEG(bool useJPEG, const Uuid& project) {
    const auto found = std::find_if(m_albums.begin(), m_albums.end(), [&](const Album& a) { return a.id == project; });
    if (found == m_albums.end()) return;
    found->preferJPEG = useJPEG;
    Q_EMIT albumsChanged();

    FolderListings listings;
    std::vector<Uuid> switched;
    for (const PhotoRef& photo : photos(LibrarySource::album(project))) {
        if (photo->copyOf || EditRenderer::isRAW(photo->url) != useJPEG) continue;
        const auto pair = pairFile(photo->url, listings);
        if (!pair || photoAtPath(pair->string())) continue;
        const Uuid original = photo->id;
        m_byPath.erase(photo->url.string());
        for (PhotoRef& member : m_items) {
            if (member->id != original && member->copyOf != original) continue;
            PhotoRecord record = member->record();
            record.path = pair->string();
            auto moved = std::make_shared<PhotoItem>(record);
            if (!moved->copyOf) m_byPath[record.path] = moved;
            m_byID[moved->id] = moved;
            member = moved;
            ThumbnailStore::shared().forget(moved->id);
            refreshThumbnail(moved, 0);
            switched.push_back(moved->id);
        }
    }
    if (!switched.empty()) {
        Q_EMIT itemsChanged();
        recheckStaleUploads(switched);
        if (m_currentID && std::find(switched.begin(), switched.end(), *m_currentID) != switched.end()) currentChanged();
        refreshVisible(true);
    }
    scheduleSave();
    if (switched.empty()) {
        setLastMessage(std::nullopt);
        return;
    }
    setLastMessage(localized(useJPEG ? QT_TRANSLATE_NOOP("Velmora", "Đã dùng JPEG cho %lld ảnh")
                                     : QT_TRANSLATE_NOOP("Velmora", "Đã dùng RAW cho %lld ảnh"),
                             {std::to_string(switched.size())}));
}

}  // namespace velmora
