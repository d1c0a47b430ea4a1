// The culling marks on the targets of an action.
#include "library/Culling.h"

#include "library/BrowsingState.h"
#include "library/Library.h"
#include "library/Navigation.h"
#include "library/PhotoCatalog.h"
#include "library/Screens.h"
#include "library/SelectionState.h"
#include "util/Localized.h"

#include <algorithm>

namespace velmora {

Culling::Culling(Library& library) : m_library(library) {}

// Whether marks just set on these photos can change the visible list: who is in it, its order or
// a stack's representative. When they cannot, a mark key spares the refresh of the whole list.
bool Culling::marksMoveVisible(const std::vector<PhotoRef>& marked) const {
    const BrowsingState& browsing = *m_library.browsing();
    // A stale list needs its rebuild whatever the marks say, and in rating order a new rating can
    // move a photo.
    if (browsing.visibleStale() || browsing.sortKey() == SortKey::Rating) return true;
    // A smart album counts as affected without its rules being tested.
    if (const Album* browsed = browsing.currentProject(); browsed && browsed->kind.isSmart()) return true;
    LibraryFilter working = m_library.browsing()->filter();
    // In these two sources the filter's flag part is left out of the test below; a photo they show
    // could otherwise fail it on its flag alone and look as if it had to move.
    if (m_library.browsing()->source().kind == LibrarySource::Kind::Rejected ||
        m_library.browsing()->source().kind == LibrarySource::Kind::Picks)
        working.flag = LibraryFilter::FlagFilter::All;
    for (const PhotoRef& photo : marked) {
        const bool shown = std::ranges::find(browsing.visible(), photo) != browsing.visible().end();
        // Being listed and passing the filter must agree. A listed photo that no longer passes has
        // to go, and an unlisted one that passes may have to come in.
        if (shown != working.matches(*photo)) return true;
        // Flag and rating help decide which member represents a stack, so a mark on any member
        // forces the refresh.
        for (const auto& [representative, members] : m_stacks)
            if (std::ranges::find(members, photo->id) != members.end()) return true;
    }
    return false;
}

void Culling::setFlag(PhotoFlag flag, bool advance) {
    // Each photo toggles by itself: asking for Pick on one picked and one unflagged photo leaves
    // the first unflagged and the second picked.
    for (const PhotoRef& photo : m_library.selectionState()->targets())
        photo->setFlag(photo->flag() == flag ? PhotoFlag::None : flag);
    // The message names the request, not the outcome of each toggle.
    switch (flag) {
    case PhotoFlag::Pick:
        m_library.navigation()->setLastMessage(localized(QT_TRANSLATE_NOOP("Velmora", "Đã gắn cờ chọn")));
        break;
    case PhotoFlag::Reject:
        m_library.navigation()->setLastMessage(localized(QT_TRANSLATE_NOOP("Velmora", "Đã đánh dấu loại")));
        break;
    case PhotoFlag::None:
        m_library.navigation()->setLastMessage(localized(QT_TRANSLATE_NOOP("Velmora", "Bỏ cờ")));
        break;
    }
    m_library.browsing()->refreshVisible(true);
    m_library.catalog().announce(PhotoCatalog::Change::Items);
    m_library.catalog().scheduleSave();
    // The test reads the requested flag, so a key press that took the flag off again also steps
    // on. With two or more photos selected the selection stays.
    if (advance && m_library.navigation()->viewMode() == ViewMode::Edit && flag != PhotoFlag::None &&
        m_library.selectionState()->selection().size() < 2)
        m_library.selectionState()->step(1);
}

void Culling::setRating(long long rating) {
    const std::vector<PhotoRef> marked = m_library.selectionState()->targets();
    for (const PhotoRef& photo : marked) photo->setRating(rating);
    m_library.navigation()->setLastMessage("★ " + std::to_string(rating));
    if (marksMoveVisible(marked)) m_library.browsing()->refreshVisible(true);
    m_library.catalog().announceMarks();  // the photo list itself stays
    m_library.catalog().scheduleSave();
}

void Culling::setLabel(ColorLabel label) {
    const std::vector<PhotoRef> marked = m_library.selectionState()->targets();
    // A label toggles per photo as a flag does, while setRating assigns its value outright.
    for (const PhotoRef& photo : marked) photo->setLabel(photo->label() == label ? ColorLabel::None : label);
    if (marksMoveVisible(marked)) m_library.browsing()->refreshVisible(true);
    m_library.catalog().announceMarks();
    m_library.catalog().scheduleSave();
}

void Culling::unflagTargets() {
    // Clears outright instead of toggling, so a second call changes no flag.
    for (const PhotoRef& photo : m_library.selectionState()->targets()) photo->setFlag(PhotoFlag::None);
    m_library.browsing()->refreshVisible(true);
    m_library.catalog().scheduleSave();
}

}  // namespace velmora
