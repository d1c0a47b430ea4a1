// The culling marks on the targets of an action.
#include "library/Culling.h"

#include "library/BrowsingState.h"
#include "library/LibraryParts.h"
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
    const BrowsingState& browsing = browsingOf(m_library);
    if (browsing.visibleStale() || browsing.sortKey() == SortKey::Rating) return true;
    if (const Album* browsed = browsing.currentProject(); browsed && browsed->kind.isSmart()) return true;
    LibraryFilter working = browsingOf(m_library).filter();
    if (browsingOf(m_library).source().kind == LibrarySource::Kind::Rejected ||
        browsingOf(m_library).source().kind == LibrarySource::Kind::Picks)
        working.flag = LibraryFilter::FlagFilter::All;
    for (const PhotoRef& photo : marked) {
        const bool shown = std::ranges::find(browsing.visible(), photo) != browsing.visible().end();
        if (shown != working.matches(*photo)) return true;
        for (const auto& [representative, members] : m_stacks)
            if (std::ranges::find(members, photo->id) != members.end()) return true;
    }
    return false;
}

void Culling::setFlag(PhotoFlag flag, bool advance) {
    for (const PhotoRef& photo : selectionStateOf(m_library).targets())
        photo->setFlag(photo->flag() == flag ? PhotoFlag::None : flag);
    // The message names the request, not the outcome of each toggle.
    switch (flag) {
    case PhotoFlag::Pick:
        navigationOf(m_library).setLastMessage(localized(QT_TRANSLATE_NOOP("Velmora", "Đã gắn cờ chọn")));
        break;
    case PhotoFlag::Reject:
        navigationOf(m_library).setLastMessage(localized(QT_TRANSLATE_NOOP("Velmora", "Đã đánh dấu loại")));
        break;
    case PhotoFlag::None:
        navigationOf(m_library).setLastMessage(localized(QT_TRANSLATE_NOOP("Velmora", "Bỏ cờ")));
        break;
    }
    browsingOf(m_library).refreshVisible(true);
    catalogOf(m_library).announce(PhotoCatalog::Change::Items);
    catalogOf(m_library).scheduleSave();
    if (advance && navigationOf(m_library).viewMode() == ViewMode::Edit && flag != PhotoFlag::None &&
        selectionStateOf(m_library).selection().size() < 2)
        selectionStateOf(m_library).step(1);
}

void Culling::setRating(long long rating) {
    const std::vector<PhotoRef> marked = selectionStateOf(m_library).targets();
    for (const PhotoRef& photo : marked) photo->setRating(rating);
    navigationOf(m_library).setLastMessage("★ " + std::to_string(rating));
    if (marksMoveVisible(marked)) browsingOf(m_library).refreshVisible(true);
    catalogOf(m_library).announceMarks();  // the photo list itself stays
    catalogOf(m_library).scheduleSave();
}

void Culling::setLabel(ColorLabel label) {
    const std::vector<PhotoRef> marked = selectionStateOf(m_library).targets();
    for (const PhotoRef& photo : marked) photo->setLabel(photo->label() == label ? ColorLabel::None : label);
    if (marksMoveVisible(marked)) browsingOf(m_library).refreshVisible(true);
    catalogOf(m_library).announceMarks();
    catalogOf(m_library).scheduleSave();
}

void Culling::unflagTargets() {
    for (const PhotoRef& photo : selectionStateOf(m_library).targets()) photo->setFlag(PhotoFlag::None);
    browsingOf(m_library).refreshVisible(true);
    catalogOf(m_library).scheduleSave();
}

}  // namespace velmora
