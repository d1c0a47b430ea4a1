// Entry points where the library's flow hands over to its other parts. Each is called at the
// point its caller needs it; the part named beside it gives it its body.
#include "library/Library.h"

#include "library/EditToolState.h"
#include "library/Navigation.h"
#include "library/PhotoLoading.h"
#include "library/Rendering.h"
#include "library/SelectionState.h"
#include "library/Uploads.h"

namespace velmora {

void Library::openAlbumLink(const AlbumLink& link) { m_uploads->openAlbumLink(link); }

// The current photo changed: the canvas and the tools start afresh, and its load (or the
// prefetch of it) starts.
void Library::currentChanged() {
    m_rendering->clearForNewPhoto();
    editTools()->setBeautyPerson(std::nullopt);  // a face index of the photo before

    const PhotoRef item = m_selectionState->current();
    std::optional<Uuid> firstLocal, firstComponent;
    if (item && !item->settings().local.empty()) {
        const LocalAdjustment& first = item->settings().local.front();
        firstLocal = first.id;
        if (!first.components.empty()) firstComponent = first.components.front().id;
    }
    editTools()->setSelectedLocalID(firstLocal);
    editTools()->setSelectedComponentID(firstComponent);
    editTools()->setZoom(1.0);
    editTools()->setPan({});
    if (!item) return;
    const bool editing = m_navigation->viewMode() == ViewMode::Edit;
    if (editing || item->status().kind == PhotoItem::Status::Kind::Ready) m_loading->ensureLoaded(item, true);
    else m_loading->prefetch(item);
    m_rendering->renderPreview();
    if (editing) m_loading->preloadNeighbours(item);
}

}  // namespace velmora
