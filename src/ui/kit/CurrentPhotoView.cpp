/*
 * Keeps a view on the current photo in two layers: bindLibrary reports when another photo may be
 * current, and the watch reports changes inside that photo.
 */
#include "kit/CurrentPhotoView.h"

#include "library/Library.h"
#include "library/PhotoCatalog.h"
#include "library/SelectionState.h"

namespace velmora::ui {

void CurrentPhotoView::setLibrary(Library* library) {
    if (!bindLibrary(m_library, library, this, {},
                     {.catalog = {&PhotoCatalog::itemsChanged}, .selectionState = {&SelectionState::currentIDChanged}},
                     [this] { followCurrent(); }))
        return;
    wire(m_library.get());
    followCurrent();
    Q_EMIT libraryChanged();
}

void CurrentPhotoView::followCurrent() {
    // Runs even when the photo is the same one, since follow drops its old connection first.
    m_watch.follow(m_library, this, [this] { currentPhotoChanged(); });
    currentPhotoMoved();
}

}  // namespace velmora::ui
