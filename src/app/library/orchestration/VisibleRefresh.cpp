/*
 * Rebuilds the visible list on each refreshWanted, then brings the selection back in line with it.
 * The candidates go through blur marking, filtering, sorting and stack folding before the result
 * replaces the old list. The replaced list is held until the end of the call, because the
 * neighbours of a current photo that has dropped out can be found only there.
 */
#include "library/orchestration/VisibleRefresh.h"

#include "library/BrowsingState.h"
#include "library/Culling.h"
#include "library/PhotoItem.h"
#include "library/SelectionState.h"

#include <set>
#include <unordered_set>
#include <utility>

namespace velmora {

VisibleRefresh::VisibleRefresh(BrowsingState& browsing, Culling& culling, SelectionState& selection)
    : m_browsing(browsing), m_culling(culling), m_selection(selection) {
    connect(&m_browsing, &BrowsingState::refreshWanted, this, &VisibleRefresh::refresh);
}

void VisibleRefresh::refresh(bool keepCurrent) {
    m_browsing.markVisibleFresh();
    const std::vector<PhotoRef> candidates = m_browsing.photos(m_browsing.source());
    m_culling.markBlurryFrames(candidates);
    std::vector<PhotoRef> list = m_culling.collapseStacks(m_browsing.filteredSorted(candidates));

    const std::optional<Uuid>& currentID = m_selection.currentID();
    // Looked up before replaceVisible, since a photo that drops out has no position in the new
    // list.
    std::optional<std::size_t> oldPosition;
    if (currentID)
        for (std::size_t i = 0; i < m_browsing.visible().size(); ++i)
            if (m_browsing.visible()[i]->id == *currentID) {
                oldPosition = i;
                break;
            }
    const std::vector<PhotoRef> previous = m_browsing.replaceVisible(std::move(list));
    const std::vector<PhotoRef>& visible = m_browsing.visible();

    std::unordered_set<Uuid> ids;
    ids.reserve(visible.size());
    for (const PhotoRef& photo : visible) ids.insert(photo->id);
    std::set<Uuid> narrowed;
    for (const Uuid& id : m_selection.selection())
        if (ids.contains(id)) narrowed.insert(id);
    m_selection.assignSelection(std::move(narrowed));  // the anchor is left as it is

    if (keepCurrent && currentID && ids.contains(*currentID)) return;

    std::optional<Uuid> chosen;
    if (keepCurrent && oldPosition) {
        // Later photos are tried first, then earlier ones: with A B C D shown and B current, a
        // vanished B gives C, else D, else A.
        for (std::size_t i = *oldPosition + 1; i < previous.size() && !chosen; ++i)
            if (ids.contains(previous[i]->id)) chosen = previous[i]->id;
        for (std::size_t i = *oldPosition; i-- > 0 && !chosen;)
            if (ids.contains(previous[i]->id)) chosen = previous[i]->id;
    }
    // Ascending lists and lists sorted by name default to their last photo, the others to their
    // first.
    const bool lastFirst = m_browsing.sortAscending() || m_browsing.sortKey() == SortKey::Name;
    if (!chosen && !visible.empty()) chosen = lastFirst ? visible.back()->id : visible.front()->id;

    if (chosen != currentID) m_selection.setCurrentID(chosen);
    m_selection.assignSelection(chosen ? std::set<Uuid>{*chosen} : std::set<Uuid>{});
    m_selection.setSelectionAnchor(chosen);
}

}  // namespace velmora
