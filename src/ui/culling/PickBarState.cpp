/*
 * Supplies the pick mode bar with its count, its select-all toggle and its delete menu. The
 * setters follow the signals of the selection, the browsed source and the albums, and forward them
 * as `changed`, on which QML reads the properties again. deleteSections() builds the entries for
 * deleteMenu(), and runMenu() runs the chosen one.
 */
#include "culling/PickBarState.h"

#include "util/Localized.h"

namespace velmora::ui {

// When hold() returns false the setter stops, so nothing is followed again and no signal goes out.
void PickBarState::setSelectionState(SelectionState* selectionState) {
    if (!m_selectionState.hold(selectionState)) return;
    m_selectionState.follow({&SelectionState::selectionChanged}, this, &PickBarState::changed);
    Q_EMIT partsChanged();
    Q_EMIT changed();
}

void PickBarState::setBrowsing(BrowsingState* browsing) {
    if (!m_browsing.hold(browsing)) return;
    m_browsing.follow({&BrowsingState::sourceChanged, &BrowsingState::visibleChanged}, this, &PickBarState::changed);
    Q_EMIT partsChanged();
    Q_EMIT changed();
}

void PickBarState::setCatalog(PhotoCatalog* catalog) {
    if (!m_catalog.hold(catalog)) return;
    m_catalog.follow({&PhotoCatalog::albumsChanged}, this, &PickBarState::changed);
    Q_EMIT partsChanged();
    Q_EMIT changed();
}

// Emits no `changed`: neither the count nor allSelected reads this part, nor the trash bin.
void PickBarState::setProjects(Projects* projects) {
    if (m_projects.hold(projects)) Q_EMIT partsChanged();
}

void PickBarState::setTrashBin(TrashBin* trashBin) {
    if (m_trashBin.hold(trashBin)) Q_EMIT partsChanged();
}

int PickBarState::selectedCount() const { return m_selectionState ? int(m_selectionState->selection().size()) : 0; }

bool PickBarState::allSelected() const {
    // Without the empty test, no visible photos and no selection would compare as 0 == 0.
    return m_selectionState && m_browsing && !m_browsing->visible().empty() &&
           m_selectionState->selection().size() == m_browsing->visible().size();
}

void PickBarState::toggleAll(bool clear) {
    if (!m_selectionState) return;
    if (clear) m_selectionState->setSelection({});
    else m_selectionState->selectAll();
}

MenuSections PickBarState::deleteSections() {
    if (!m_selectionState || !m_browsing || !m_catalog || !m_projects || !m_trashBin) return {};
    // The actions capture these references, which bind to the parts themselves, so they stay valid
    // after this method returns for as long as the parts live.
    Projects& projects = *m_projects;
    TrashBin& trashBin = *m_trashBin;
    // The selection on screen when the menu opened.
    const std::set<Uuid> selection = m_selectionState->selection();
    std::vector<MenuItem> items;
    const LibrarySource& source = m_browsing->source();
    if (source.kind == LibrarySource::Kind::Album)
        if (const Album* album = m_catalog->album(source.albumID); album && !album->kind.isSmart())
            items.push_back({.title = localized(QT_TRANSLATE_NOOP("Velmora", "Bỏ khỏi album")),
                             .icon = "rectangle.stack.badge.minus",
                             .action = [&projects, selection, id = album->id] { projects.remove(selection, id); }});
    items.push_back({.title = localized(QT_TRANSLATE_NOOP("Velmora", "Xóa khỏi thư viện (giữ file)…")),
                     .icon = "minus.circle",
                     .action = [&trashBin, selection] { trashBin.removeFromLibraryAsking(selection); }});
    items.push_back({.title = localized(QT_TRANSLATE_NOOP("Velmora", "Xóa file ảnh…")),
                     .icon = "trash",
                     .destructive = true,
                     .action = [&trashBin, selection] { trashBin.trash(selection); }});
    return {items};
}

}  // namespace velmora::ui
