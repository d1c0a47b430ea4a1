// The current photo and the selection: clicks, keys and the photos an action applies to.
#include "library/SelectionState.h"

#include "library/BrowsingState.h"
#include "library/Navigation.h"
#include "library/PhotoCatalog.h"
#include "library/Screens.h"

#include <algorithm>
#include <utility>

namespace velmora {

namespace {

// Searches from the front and gives the index in the list passed in; a photo that is not in that
// list, such as one not visible, gives no value.
std::optional<std::size_t> positionOf(const std::vector<PhotoRef>& list, const Uuid& id) {
    const auto it = std::find_if(list.begin(), list.end(), [&](const PhotoRef& p) { return p->id == id; });
    if (it == list.end()) return std::nullopt;
    return std::size_t(it - list.begin());
}

}  // namespace

SelectionState::SelectionState(const PhotoCatalog& catalog, const BrowsingState& browsing, const Navigation& navigation)
    : m_catalog(catalog), m_browsing(browsing), m_navigation(navigation) {}

// The new id is stored before any signal goes out, so listeners already read the new state.
// currentIDChanged is emitted even for the same id; currentSwitched follows only when the id
// differs, and carries the old one.
void SelectionState::setCurrentID(std::optional<Uuid> id) {
    const std::optional<Uuid> old = std::exchange(m_currentID, id);
    Q_EMIT currentIDChanged();
    currentIDChangedEffect(old);
}

void SelectionState::currentIDChangedEffect(const std::optional<Uuid>& old) {
    if (old == m_currentID) return;
    Q_EMIT currentSwitched(old);
}

// The other methods change the selection through here, so that selectionChanged goes out each
// time, even when the set is the same.
void SelectionState::assignSelection(std::set<Uuid> selection) {
    m_selection = std::move(selection);
    Q_EMIT selectionChanged();
}

void SelectionState::setPicking(bool picking) {
    m_picking = picking;
    Q_EMIT pickingChanged();
    pickingChangedEffect();
}

void SelectionState::pickingChangedEffect() {}  // app shell: multi-select key modifier

void SelectionState::setSelectionAnchor(std::optional<Uuid> anchor) {
    m_selectionAnchor = anchor;
    Q_EMIT selectionAnchorChanged();
}

PhotoRef SelectionState::current() const { return m_currentID ? m_catalog.photo(*m_currentID) : nullptr; }

void SelectionState::select(const PhotoRef& item, SelectionClick click) {
    const bool extend = click.extend;
    const bool range = click.range;
    const Uuid id = item->id;
    // The anchor holds only while it is still selected. A plain click always moves it to the
    // clicked photo; an extending or range click moves it only when it no longer holds.
    const bool anchorHolds = m_selectionAnchor && m_selection.contains(*m_selectionAnchor);
    if (!((extend || range) && anchorHolds)) setSelectionAnchor(id);

    // A range runs from the current photo, not from the anchor, and adds to the selection.
    const std::vector<PhotoRef>& visible = m_browsing.visible();
    // Both stay empty unless a range was asked for and there is a current photo. If either end is
    // not visible, the click falls through to the extend or plain branch.
    std::optional<std::size_t> from, to;
    if (range && m_currentID) {
        from = positionOf(visible, *m_currentID);
        to = positionOf(visible, id);
    }
    if (from && to) {
        std::set<Uuid> grown = m_selection;
        // Works in both directions: with the current photo at 5 and a click at 2, positions 2 to 5
        // are added.
        for (std::size_t i = std::min(*from, *to); i <= std::max(*from, *to); ++i) grown.insert(visible[i]->id);
        assignSelection(std::move(grown));
    } else if (extend) {
        if (m_selection.contains(id) && m_selection.size() >= 2) {
            std::set<Uuid> shrunk = m_selection;
            shrunk.erase(id);
            assignSelection(std::move(shrunk));
            // Some other photo was deselected and the current one is still selected, so the
            // current photo stays as it is.
            if (m_currentID && m_currentID != id && m_selection.contains(*m_currentID)) return;
            // The current photo was deselected: the nearest selected one after it, else before it.
            const std::size_t k = positionOf(visible, id).value_or(0);
            std::optional<Uuid> next;
            for (std::size_t i = k; i < visible.size() && !next; ++i)
                if (m_selection.contains(visible[i]->id)) next = visible[i]->id;
            // The test compares before it decrements, so from k = 3 it visits 2, 1 and 0 and stops
            // without using a wrapped index. If no selected photo is visible, next stays empty and
            // there is no current photo.
            for (std::size_t i = std::min(k, visible.size()); i-- > 0 && !next;)
                if (m_selection.contains(visible[i]->id)) next = visible[i]->id;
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
    const bool keepEdited = m_navigation.viewMode() == ViewMode::Edit && (extend || range) && m_currentID &&
                            m_selection.contains(*m_currentID);
    // The test reads the selection as already updated above. In other cases the clicked photo
    // becomes current.
    if (!keepEdited) setCurrentID(id);
}

// The anchor is checked against the old selection, before it is replaced. Only visible photos are
// selected, and the current photo does not change.
void SelectionState::selectAll() {
    if (!m_selectionAnchor || !m_selection.contains(*m_selectionAnchor)) setSelectionAnchor(m_currentID);
    std::set<Uuid> all;
    for (const PhotoRef& photo : m_browsing.visible()) all.insert(photo->id);
    assignSelection(std::move(all));
}

// Keeps an anchor that is still selected; otherwise the first selected photo in visible order
// takes over, or none if no selected photo is visible.
void SelectionState::setSelection(std::set<Uuid> selection) {
    assignSelection(std::move(selection));
    if (m_selectionAnchor && m_selection.contains(*m_selectionAnchor)) return;
    std::optional<Uuid> anchor;
    for (const PhotoRef& photo : m_browsing.visible())
        if (m_selection.contains(photo->id)) {
            anchor = photo->id;
            break;
        }
    setSelectionAnchor(anchor);
}

void SelectionState::step(int offset) {
    const std::vector<PhotoRef>& visible = m_browsing.visible();
    if (visible.empty()) return;
    const std::size_t i = m_currentID ? positionOf(visible, *m_currentID).value_or(0) : 0;
    // Signed arithmetic is needed because the offset may be negative. The clamp stops at the ends:
    // among 5 photos, index 3 with offset 4 gives 7 and lands on 4.
    const long long last = (long long)visible.size() - 1;
    const Uuid id = visible[std::size_t(std::clamp((long long)i + offset, 0LL, last))]->id;
    setCurrentID(id);
    assignSelection({id});
    setSelectionAnchor(id);
}

// Follows the visible order, not the order of the id set, and leaves out selected photos that are
// not visible.
std::vector<PhotoRef> SelectionState::selectedItems() const {
    std::vector<PhotoRef> selected;
    for (const PhotoRef& photo : m_browsing.visible())
        if (m_selection.contains(photo->id)) selected.push_back(photo);
    return selected;
}

// A selection of one does not count: the action then goes to the current photo, even if a
// different one is selected.
std::vector<PhotoRef> SelectionState::targets() const {
    if (m_selection.size() > 1) return selectedItems();
    if (PhotoRef photo = current()) return {photo};
    return {};
}

PhotoRef SelectionState::syncSource() const {
    // The anchor must be selected and also be found in the catalog; failing either, the current
    // photo is the source.
    if (m_selectionAnchor && m_selection.contains(*m_selectionAnchor))
        if (PhotoRef anchor = m_catalog.photo(*m_selectionAnchor)) return anchor;
    return current();
}

void SelectionState::removeSelection() {
    // Works on a copy, since the set is moved into a signal while the selection itself stays. With
    // nothing selected the current photo is taken.
    std::set<Uuid> ids = m_selection;
    if (ids.empty()) {
        if (!m_currentID) return;
        ids.insert(*m_currentID);
    }
    // In an album that is not smart the request is to take the photos out of that album; in a
    // smart album, or with no album open, it concerns the library. Either way this only emits the
    // request.
    if (const Album* browsed = m_browsing.currentProject(); browsed && !browsed->kind.isSmart()) {
        Q_EMIT removalFromAlbumAsked(std::move(ids), browsed->id);
        return;
    }
    Q_EMIT removalFromLibraryAsked(std::move(ids));
}

}  // namespace velmora
