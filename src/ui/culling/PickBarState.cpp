#include "culling/PickBarState.h"

#include "kit/LibraryBinding.h"
#include "library/BrowsingState.h"
#include "library/Library.h"
#include "library/PhotoCatalog.h"
#include "library/SelectionState.h"
#include "library/TrashBin.h"
#include "util/Localized.h"

namespace velmora::ui {

void PickBarState::setLibrary(Library* library) {
    if (!bindLibrary(m_library, library, this, {},
                     {.catalog = {&PhotoCatalog::albumsChanged},
                      .browsing = {&BrowsingState::sourceChanged, &BrowsingState::visibleChanged},
                      .selectionState = {&SelectionState::selectionChanged}},
                     [this] { Q_EMIT changed(); }))
        return;
    Q_EMIT libraryChanged();
    Q_EMIT changed();
}

int PickBarState::selectedCount() const { return m_library ? int(m_library->selectionState()->selection().size()) : 0; }

bool PickBarState::allSelected() const {
    return m_library && !m_library->browsing()->visible().empty() &&
           m_library->selectionState()->selection().size() == m_library->browsing()->visible().size();
}

void PickBarState::toggleAll(bool clear) {
    if (!m_library) return;
    if (clear) m_library->selectionState()->setSelection({});
    else m_library->selectionState()->selectAll();
}

MenuSections PickBarState::deleteSections() {
    if (!m_library) return {};
    Library& library = *m_library;
    // The selection on screen when the menu opened.
    const std::set<Uuid> selection = library.selectionState()->selection();
    std::vector<MenuItem> items;
    const LibrarySource& source = library.browsing()->source();
    if (source.kind == LibrarySource::Kind::Album)
        if (const Album* album = library.album(source.albumID); album && !album->kind.isSmart())
            items.push_back({.title = localized(QT_TRANSLATE_NOOP("Velmora", "Bỏ khỏi album")),
                             .icon = "rectangle.stack.badge.minus",
                             .action = [&library, selection, id = album->id] { library.remove(selection, id); }});
    items.push_back({.title = localized(QT_TRANSLATE_NOOP("Velmora", "Xóa khỏi thư viện (giữ file)…")),
                     .icon = "minus.circle",
                     .action = [&library, selection] { library.trashBin()->removeFromLibraryAsking(selection); }});
    items.push_back({.title = localized(QT_TRANSLATE_NOOP("Velmora", "Xóa file ảnh…")),
                     .icon = "trash",
                     .destructive = true,
                     .action = [&library, selection] { library.trashBin()->trash(selection); }});
    return {items};
}

}  // namespace velmora::ui
