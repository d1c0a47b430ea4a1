/*
 * Makes a second catalog photo on the current photo's file and brings it into view. The copy is
 * filled in completely before it is registered, then joins the albums, and only after the visible
 * list is refreshed does it become the current photo, the selection and the anchor.
 */
#include "library/VirtualCopies.h"

#include "library/BrowsingState.h"
#include "library/PhotoCatalog.h"
#include "library/SelectionState.h"

#include <algorithm>

namespace velmora {

VirtualCopies::VirtualCopies(PhotoCatalog& catalog, BrowsingState& browsing, SelectionState& selection)
    : m_catalog(catalog), m_browsing(browsing), m_selection(selection) {}

void VirtualCopies::create() {
    const PhotoRef original = m_selection.current();
    if (!original) return;
    // A copy of a copy belongs to the first photo, so families stay one level deep.
    const Uuid base = original->copyOf.value_or(original->id);
    long long number = 0;
    for (const PhotoRef& photo : m_catalog.items())
        if (photo->copyOf == base) number = std::max(number, photo->copyNumber.value_or(0));

    auto copy = std::make_shared<PhotoItem>(Uuid::random(), original->url, original->settings(), original->fromCamera);
    copy->copyOf = base;
    copy->copyNumber = number + 1;
    copy->setRating(original->rating());
    copy->setFlag(original->flag());
    copy->setLabel(original->label());
    copy->setKeywords(original->keywords());
    copy->added = original->added;
    copy->meta = original->meta;
    copy->importBatch = original->importBatch;
    m_catalog.registerPhoto(copy);

    m_catalog.editAlbums([&](std::vector<Album>& albums) {
        bool changed = false;
        for (Album& album : albums) {
            // Albums without the original are left alone; in the others the copy goes to the end.
            if (std::find(album.photoIDs.begin(), album.photoIDs.end(), original->id) == album.photoIDs.end()) continue;
            album.photoIDs.push_back(copy->id);
            changed = true;
        }
        return changed;
    });
    m_browsing.refreshVisible(true);
    m_catalog.scheduleSave();
    m_selection.setCurrentID(copy->id);
    m_selection.setSelection({copy->id});
    m_selection.setSelectionAnchor(copy->id);
}

}  // namespace velmora
