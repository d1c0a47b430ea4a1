// Album membership: adding photos to an album, taking them out, and the albums that hold a photo.
#include "library/BrowsingState.h"
#include "library/Library.h"
#include "library/Navigation.h"
#include "library/Uploads.h"
#include "util/Localized.h"

#include <algorithm>

namespace velmora {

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
    m_navigation->setLastMessage(
        localizedCount(QT_TRANSLATE_N_NOOP("Velmora", "Đã thêm %n ảnh vào “%@”"), added.size(), {target->name}));
    if (browsing()->source().kind == LibrarySource::Kind::Album && browsing()->source().albumID == albumID)
        m_browsing->refreshVisible(true);
    scheduleSave();
}

void Library::remove(const std::set<Uuid>& ids, const Uuid& fromAlbum) {
    Album* it = m_catalog.albumToChange(fromAlbum);
    if (!it || it->kind.isSmart()) return;
    if (it->kind.isSession()) m_uploads->unpublish(ids, {fromAlbum});
    std::erase_if(it->photoIDs, [&](const Uuid& id) { return ids.contains(id); });
    m_catalog.announce(PhotoCatalog::Change::Albums);
    m_browsing->refreshVisible(true);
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
