// Removing photos from the library and every album; their files stay.
#include "library/Library.h"
#include "library/Projects.h"
#include "library/ThumbnailStore.h"
#include "library/Uploads.h"

namespace velmora {

void Library::removeFromLibrary(const std::set<Uuid>& ids, bool keepCloud) {
    if (!keepCloud) {
        std::vector<Uuid> every;
        for (const Album& a : albums()) every.push_back(a.id);
        m_uploads->unpublish(ids, every);
        for (const Uuid& id : ids) ThumbnailStore::shared().forget(id);
    }
    m_projects->removePhotos(ids);
}

}  // namespace velmora
