// Virtual copies: more photos on one file, each with its own settings.
#include "library/BrowsingState.h"
#include "library/Library.h"
#include "library/SelectionState.h"

#include <algorithm>

namespace velmora {

void Library::createVirtualCopy() {
    const PhotoRef original = m_selectionState->current();
    if (!original) return;
    const Uuid base = original->copyOf.value_or(original->id);
    long long number = 0;
    for (const PhotoRef& photo : items())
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
    registerPhoto(copy);

    m_catalog.editAlbums([&](std::vector<Album>& albums) {
        bool changed = false;
        for (Album& album : albums) {
            if (std::find(album.photoIDs.begin(), album.photoIDs.end(), original->id) == album.photoIDs.end()) continue;
            album.photoIDs.push_back(copy->id);
            changed = true;
        }
        return changed;
    });
    m_browsing->refreshVisible(true);
    scheduleSave();
    m_selectionState->setCurrentID(copy->id);
    m_selectionState->setSelection({copy->id});
    m_selectionState->setSelectionAnchor(copy->id);
}

}  // namespace velmora
