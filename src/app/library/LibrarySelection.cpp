// The current photo and the selection: clicks, keys and the photos an action applies to, and
// the main window's navigation between home, project, edit view and Nimbra.
#include "library/Exports.h"
#include "library/Library.h"
#include "library/MainWindowRequests.h"
#include "library/TrashBin.h"

#include <algorithm>

namespace velmora {

namespace {

// Keeps the current photo, the selected set and the anchor in step while the user clicks, moves by
// keys and removes photos. Ranges, key steps and replacement photos follow the order of the
// visible list. Actions read the outcome back through targets and syncSource, where a still
// selected anchor is preferred over the current photo. Removal takes photos out of the browsed
// album or hands them to the trash bin, and the last functions switch screens and view modes.
std::optional<std::size_t> positionOf(const std::vector<PhotoRef>& list, const Uuid& id) {
    const auto it = std::find_if(list.begin(), list.end(), [&](const PhotoRef& p) { return p->id == id; });
    if (it == list.end()) return std::nullopt;
    return std::size_t(it - list.begin());
}

}  // namespace

// Expects m_currentID to hold the new value already: old is compared with it, and an unchanged
// photo does no work.
void Library::currentIDChangedEffect(const std::optional<Uuid>& old) {
    if (old == m_currentID) return;
    // Leaving a photo is when an edit may have made its uploaded copies outdated.
    if (old) recheckStaleUploads({*old});
    currentChanged();
}

PhotoRef Library::current() const { return m_currentID ? photo(*m_currentID) : nullptr; }

void Library::select(const PhotoRef& item, bool extend, bool range) {
    const Uuid id = item->id;
    const bool anchorHolds = m_selectionAnchor && m_selection.contains(*m_selectionAnchor);
    // The anchor survives extending and range clicks while it is still selected; a plain click, or
    // an anchor deselected earlier, moves it to the clicked photo.
    if (!((extend || range) && anchorHolds)) setSelectionAnchor(id);

    // A range runs from the current photo, not from the anchor, and adds to the selection.
    std::optional<std::size_t> from, to;
    if (range && m_currentID) {
        from = positionOf(m_visible, *m_currentID);
        to = positionOf(m_visible, id);
    }
    // Both ends must be visible, otherwise the click counts as an extending or plain one. With B
    // current and D clicked, B, C and D join the selection; min and max make an upward range work
    // too.
    if (from && to) {
        std::set<Uuid> grown = m_selection;
        for (std::size_t i = std::min(*from, *to); i <= std::max(*from, *to); ++i) grown.insert(m_visible[i]->id);
        assignSelection(std::move(grown));
    } else if (extend) {
        if (m_selection.contains(id) && m_selection.size() >= 2) {
            std::set<Uuid> shrunk = m_selection;
            shrunk.erase(id);
            assignSelection(std::move(shrunk));
            if (m_currentID && m_currentID != id && m_selection.contains(*m_currentID)) return;
            // The current photo was deselected: the nearest selected one after it, else before it.
            const std::size_t k = positionOf(m_visible, id).value_or(0);
            std::optional<Uuid> next;
            // The clicked photo has just left the selection, so the scan can start at its own
            // position. With A, B and D selected among A to D, deselecting the current B gives k =
            // 1 and stops at D; without D, the scan back finds A.
            for (std::size_t i = k; i < m_visible.size() && !next; ++i)
                if (m_selection.contains(m_visible[i]->id)) next = m_visible[i]->id;
            for (std::size_t i = std::min(k, m_visible.size()); i-- > 0 && !next;)
                if (m_selection.contains(m_visible[i]->id)) next = m_visible[i]->id;
            setCurrentID(next);
            return;
        }
        std::set<Uuid> grown = m_selection;
        grown.insert(id);  // a lone selected photo cannot be deselected this way
        assignSelection(std::move(grown));
    } else {
        assignSelection({id});
    }

    // In the edit view a command- or shift-click grows the selection around the edited photo.
    const bool keepEdited =
        m_viewMode == ViewMode::Edit && (extend || range) && m_currentID && m_selection.contains(*m_currentID);
    if (!keepEdited) setCurrentID(id);
}

void Library::selectAll() {
    if (!m_selectionAnchor || !m_selection.contains(*m_selectionAnchor)) setSelectionAnchor(m_currentID);
    std::set<Uuid> all;
    for (const PhotoRef& photo : m_visible) all.insert(photo->id);
    assignSelection(std::move(all));
}

void Library::setSelection(std::set<Uuid> selection) {
    assignSelection(std::move(selection));
    // An anchor outside the new set gives way to the first selected photo in visible order, or to
    // none when no selected photo is visible.
    if (m_selectionAnchor && m_selection.contains(*m_selectionAnchor)) return;
    std::optional<Uuid> anchor;
    for (const PhotoRef& photo : m_visible)
        if (m_selection.contains(photo->id)) {
            anchor = photo->id;
            break;
        }
    setSelectionAnchor(anchor);
}

void Library::step(int offset) {
    if (m_visible.empty()) return;
    const std::size_t i = m_currentID ? positionOf(m_visible, *m_currentID).value_or(0) : 0;
    const long long last = (long long)m_visible.size() - 1;
    // Signed arithmetic keeps a step back from the first photo at 0 instead of wrapping round.
    // With five photos, index 3 and offset 4 give 7, clamped to 4.
    const Uuid id = m_visible[std::size_t(std::clamp((long long)i + offset, 0LL, last))]->id;
    setCurrentID(id);
    assignSelection({id});
    setSelectionAnchor(id);
}

std::vector<PhotoRef> Library::selectedItems() const {
    std::vector<PhotoRef> selected;
    for (const PhotoRef& photo : m_visible)
        if (m_selection.contains(photo->id)) selected.push_back(photo);
    return selected;
}

// Up to one selected photo, the current photo is the target, whatever the selection holds. With
// more, selected photos that are not visible are left out.
std::vector<PhotoRef> Library::targets() const {
    if (m_selection.size() > 1) return selectedItems();
    if (PhotoRef photo = current()) return {photo};
    return {};
}

PhotoRef Library::syncSource() const {
    if (m_selectionAnchor && m_selection.contains(*m_selectionAnchor))
        if (PhotoRef anchor = photo(*m_selectionAnchor)) return anchor;
    return current();
}

void Library::removeSelection() {
    std::set<Uuid> ids = m_selection;
    if (ids.empty()) {
        if (!m_currentID) return;
        ids.insert(*m_currentID);
    }
    // A smart album's membership cannot be edited by remove, so there, as with no project browsed,
    // the removal is from the library.
    if (const Album* browsed = currentProject(); browsed && !browsed->kind.isSmart()) {
        remove(ids, browsed->id);
        return;
    }
    m_trashBin->removeFromLibraryAsking(ids);
}

void Library::remove(const std::set<Uuid>& ids, const Uuid& fromAlbum) {
    Album* it = m_catalog.albumToChange(fromAlbum);
    if (!it || it->kind.isSmart()) return;
    // Uploads are withdrawn for this project alone, before its list loses the photos.
    if (it->kind.isSession()) unpublish(ids, {fromAlbum});
    std::erase_if(it->photoIDs, [&](const Uuid& id) { return ids.contains(id); });
    m_catalog.announce(PhotoCatalog::Change::Albums);
    refreshVisible(true);
    scheduleSave();
}

void Library::open(const PhotoRef& item) {
    setCurrentID(item->id);
    assignSelection({item->id});
    setSelectionAnchor(item->id);
    setScreen(Screen::Project);
    enterEdit();
}

void Library::backToProject() {
    if (m_viewMode == ViewMode::Edit) setViewMode(ViewMode::Grid);
    else goHome();
}

void Library::goHome() {
    setViewMode(ViewMode::Grid);
    setScreen(Screen::Home);
}

void Library::openNimbra(std::optional<std::string> album) {
    // Without an album, the one chosen earlier stays selected.
    if (album) {
        m_nimbraSelected = std::move(album);
        Q_EMIT nimbraSelectedChanged();
    }
    m_exports->setShowExportJobs(false);
    setScreen(Screen::Nimbra);
}

}  // namespace velmora
