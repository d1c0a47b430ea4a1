// The culling marks on the targets of an action.
#include "library/Culling.h"

#include "library/BrowsingState.h"
#include "library/Navigation.h"
#include "library/PhotoCatalog.h"
#include "library/Screens.h"
#include "library/SelectionState.h"
#include "util/Localized.h"

#include <algorithm>

namespace velmora {

Culling::Culling(PhotoCatalog& catalog, BrowsingState& browsing, SelectionState& selection, Navigation& navigation,
                 DispatchQueue& background, std::stop_token stop)
    : m_catalog(catalog),
      m_browsing(browsing),
      m_selection(selection),
      m_navigation(navigation),
      m_background(background),
      m_stop(std::move(stop)) {}

// Whether marks just set on these photos can change the visible list: who is in it, its order or
// a stack's representative. When they cannot, a mark key spares the refresh of the whole list.
bool Culling::marksMoveVisible(const std::vector<PhotoRef>& marked) const {
    const BrowsingState& browsing = m_browsing;
    // Under a rating sort a new rating can reorder the list even when the same photos stay in it.
    if (browsing.visibleStale() || browsing.sortKey() == SortKey::Rating) return true;
    if (const Album* browsed = browsing.currentProject(); browsed && browsed->kind.isSmart()) return true;
    LibraryFilter working = m_browsing.filter();
    // The picks and rejected lists ignore the flag filter, so it is lifted here as well. Otherwise
    // a photo shown there could seem to fail the filter and force a refresh on every mark.
    if (m_browsing.source().kind == LibrarySource::Kind::Rejected ||
        m_browsing.source().kind == LibrarySource::Kind::Picks)
        working.flag = LibraryFilter::FlagFilter::All;
    for (const PhotoRef& photo : marked) {
        // The marks are already set, so this compares the old list with the new state. With a
        // minimum rating of 3, a shown photo going from 4 to 2 no longer matches and needs a
        // refresh, while one going from 4 to 5 does not.
        const bool shown = std::ranges::find(browsing.visible(), photo) != browsing.visible().end();
        if (shown != working.matches(*photo)) return true;
        // A stack member may be folded out of sight, yet its mark can change which frame
        // represents the stack, so any membership counts.
        for (const auto& [representative, members] : m_stacks)
            if (std::ranges::find(members, photo->id) != members.end()) return true;
    }
    return false;
}

void Culling::setFlag(PhotoFlag flag, bool advance) {
    // Each photo toggles by its own flag: picking one picked and one unflagged photo clears the
    // first and picks the second.
    for (const PhotoRef& photo : m_selection.targets()) photo->setFlag(photo->flag() == flag ? PhotoFlag::None : flag);
    // The message names the request, not the outcome of each toggle.
    switch (flag) {
    case PhotoFlag::Pick: m_navigation.setLastMessage(localized(QT_TRANSLATE_NOOP("Velmora", "Đã gắn cờ chọn"))); break;
    case PhotoFlag::Reject:
        m_navigation.setLastMessage(localized(QT_TRANSLATE_NOOP("Velmora", "Đã đánh dấu loại")));
        break;
    case PhotoFlag::None: m_navigation.setLastMessage(localized(QT_TRANSLATE_NOOP("Velmora", "Bỏ cờ"))); break;
    }
    // Refreshes without asking marksMoveVisible, unlike ratings and labels.
    m_browsing.refreshVisible(true);
    m_catalog.announce(PhotoCatalog::Change::Items);
    m_catalog.scheduleSave();
    // Moves on only for a single photo, and not when the request is None. It follows the refresh,
    // so the step starts from the updated list.
    if (advance && m_navigation.viewMode() == ViewMode::Edit && flag != PhotoFlag::None &&
        m_selection.selection().size() < 2)
        m_selection.step(1);
}

void Culling::setRating(long long rating) {
    // Taken once, so the photos tested below are the ones that were marked.
    const std::vector<PhotoRef> marked = m_selection.targets();
    for (const PhotoRef& photo : marked) photo->setRating(rating);
    m_navigation.setLastMessage("★ " + std::to_string(rating));
    // Must follow the marking, since the test reads the photos' new state.
    if (marksMoveVisible(marked)) m_browsing.refreshVisible(true);
    m_catalog.announceMarks();  // the photo list itself stays
    m_catalog.scheduleSave();
}

void Culling::setLabel(ColorLabel label) {
    const std::vector<PhotoRef> marked = m_selection.targets();
    // Toggles per photo like the flag, whereas a rating is simply assigned and giving it twice
    // keeps it.
    for (const PhotoRef& photo : marked) photo->setLabel(photo->label() == label ? ColorLabel::None : label);
    if (marksMoveVisible(marked)) m_browsing.refreshVisible(true);
    m_catalog.announceMarks();
    m_catalog.scheduleSave();
}

void Culling::unflagTargets() {
    for (const PhotoRef& photo : m_selection.targets()) photo->setFlag(PhotoFlag::None);
    m_browsing.refreshVisible(true);
    m_catalog.scheduleSave();
}

}  // namespace velmora
