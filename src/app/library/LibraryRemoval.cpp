// Removing photos from the library and every album; their files stay.
#include "library/BrowsingState.h"
#include "library/Library.h"
#include "library/ThumbnailStore.h"
#include "library/Uploads.h"

#include <algorithm>

namespace velmora {

void Library::removeFromLibrary(const std::set<Uuid>& ids, bool keepCloud) {
    if (!keepCloud) {
        std::vector<Uuid> every;
        for (const Album& a : albums()) every.push_back(a.id);
        m_uploads->unpublish(ids, every);
    }
    const PhotoCatalog::Batch batch(m_catalog);
    m_catalog.removePhotos(ids);
    if (!keepCloud)
        for (const Uuid& id : ids) ThumbnailStore::shared().forget(id);
    m_catalog.editAlbums([&](std::vector<Album>& albums) {
        for (Album& a : albums) std::erase_if(a.photoIDs, [&](const Uuid& id) { return ids.contains(id); });
        return true;
    });
    m_browsing->refreshVisible(true);
    scheduleSave();
}

}  // namespace velmora
