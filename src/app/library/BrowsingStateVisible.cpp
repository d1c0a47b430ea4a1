// The visible photo list: what each source offers, the filter, the sort and the stacking, and
// how the current photo and the selection follow each new list.
#include "library/Album.h"
#include "library/BrowsingState.h"
#include "library/Culling.h"
#include "library/Library.h"
#include "library/PhotoCatalog.h"
#include "library/PhotoItem.h"
#include "library/PhotoOrder.h"
#include "library/SelectionState.h"
#include "util/Localized.h"

#include <algorithm>
#include <unordered_set>

namespace velmora {

namespace {

template <class Keep>
std::vector<PhotoRef> itemsWhere(const std::vector<PhotoRef>& items, Keep keep) {
    std::vector<PhotoRef> kept;
    for (const PhotoRef& photo : items)
        if (keep(*photo)) kept.push_back(photo);
    return kept;
}

}  // namespace

std::vector<PhotoRef> BrowsingState::photos(const LibrarySource& source) const {
    using Kind = LibrarySource::Kind;
    const PhotoCatalog& catalog = m_library.catalog();
    const std::vector<PhotoRef>& items = catalog.items();
    const std::optional<Uuid>& lastImportBatch = catalog.lastImportBatch();
    switch (source.kind) {
    case Kind::Album: {
        const Album* found = catalog.album(source.albumID);
        if (!found) return {};
        if (const SmartRule* rule = found->kind.smartRule()) {
            const Date now = Date::now();
            return itemsWhere(items, [&](const PhotoItem& p) { return rule->matches(p, now); });
        }
        std::vector<PhotoRef> members;
        for (const Uuid& id : found->photoIDs)
            if (PhotoRef member = catalog.photo(id)) members.push_back(std::move(member));
        return members;
    }
    case Kind::Folder:
        return itemsWhere(items, [&](const PhotoItem& p) { return p.url.parent_path().string() == source.folder; });
    case Kind::Overview:
    case Kind::All: return items;
    case Kind::Recent:
        if (!lastImportBatch) return {};
        return itemsWhere(items, [&](const PhotoItem& p) { return p.importBatch == lastImportBatch; });
    case Kind::Picks: return itemsWhere(items, [](const PhotoItem& p) { return p.flag() == PhotoFlag::Pick; });
    case Kind::Edited: return itemsWhere(items, [](const PhotoItem& p) { return p.isEdited(); });
    case Kind::Exported: return itemsWhere(items, [](const PhotoItem& p) { return p.exportedURL().has_value(); });
    case Kind::Tethered: return itemsWhere(items, [](const PhotoItem& p) { return p.fromCamera; });
    case Kind::Rejected: return itemsWhere(items, [](const PhotoItem& p) { return p.flag() == PhotoFlag::Reject; });
    case Kind::Unfiled: {
        std::unordered_set<Uuid> inProjects;
        for (const Album& a : catalog.albums())
            if (a.kind.isSession()) inProjects.insert(a.photoIDs.begin(), a.photoIDs.end());
        return itemsWhere(items, [&](const PhotoItem& p) { return !inProjects.contains(p.id); });
    }
    }
    return {};
}

void BrowsingState::refreshVisible(bool keepCurrent) {
    using Kind = LibrarySource::Kind;
    m_visibleStale = false;
    const std::vector<PhotoRef> candidates = photos(m_source);
    Culling& culling = *m_library.culling();
    culling.markBlurryFrames(candidates);

    LibraryFilter working = m_filter;
    if (m_source.kind == Kind::Rejected || m_source.kind == Kind::Picks) working.flag = LibraryFilter::FlagFilter::All;
    std::vector<PhotoRef> list = itemsWhere(candidates, [&](const PhotoItem& p) { return working.matches(p); });
    sortPhotos(list, m_sortKey, m_sortAscending);
    list = culling.collapseStacks(list);

    SelectionState& selection = *m_library.selectionState();
    const std::optional<Uuid>& currentID = selection.currentID();
    std::optional<std::size_t> oldPosition;
    if (currentID)
        for (std::size_t i = 0; i < m_visible.size(); ++i)
            if (m_visible[i]->id == *currentID) {
                oldPosition = i;
                break;
            }
    const std::vector<PhotoRef> previous = std::exchange(m_visible, std::move(list));
    Q_EMIT visibleChanged();

    std::unordered_set<Uuid> ids;
    ids.reserve(m_visible.size());
    for (const PhotoRef& photo : m_visible) ids.insert(photo->id);
    std::set<Uuid> narrowed;
    for (const Uuid& id : selection.selection())
        if (ids.contains(id)) narrowed.insert(id);
    selection.assignSelection(std::move(narrowed));  // the anchor is left as it is

    if (keepCurrent && currentID && ids.contains(*currentID)) return;

    std::optional<Uuid> chosen;
    if (keepCurrent && oldPosition) {
        for (std::size_t i = *oldPosition + 1; i < previous.size() && !chosen; ++i)
            if (ids.contains(previous[i]->id)) chosen = previous[i]->id;
        for (std::size_t i = *oldPosition; i-- > 0 && !chosen;)
            if (ids.contains(previous[i]->id)) chosen = previous[i]->id;
    }
    if (!chosen && !m_visible.empty())
        chosen = m_sortAscending || m_sortKey == SortKey::Name ? m_visible.back()->id : m_visible.front()->id;

    if (chosen != currentID) selection.setCurrentID(chosen);
    selection.assignSelection(chosen ? std::set<Uuid>{*chosen} : std::set<Uuid>{});
    selection.setSelectionAnchor(chosen);
}

std::vector<Album> BrowsingState::sessions() const {
    std::vector<Album> projects;
    for (const Album& a : m_library.catalog().albums())
        if (a.kind.isSession()) projects.push_back(a);
    const auto key = [](const Album& a) { return a.touched ? std::max(*a.touched, a.created) : a.created; };
    std::stable_sort(projects.begin(), projects.end(), [&](const Album& a, const Album& b) { return key(a) > key(b); });
    return projects;
}

const Album* BrowsingState::currentProject() const {
    return m_source.kind == LibrarySource::Kind::Album ? m_library.catalog().album(m_source.albumID) : nullptr;
}

const Album* BrowsingState::activeSession() const {
    const PhotoCatalog& catalog = m_library.catalog();
    return catalog.activeSessionID() ? catalog.album(*catalog.activeSessionID()) : nullptr;
}

std::string BrowsingState::title(const LibrarySource& source) const {
    using Kind = LibrarySource::Kind;
    switch (source.kind) {
    case Kind::Album: {
        const Album* found = m_library.catalog().album(source.albumID);
        return found ? found->name : localized(QT_TRANSLATE_NOOP("Velmora", "Album"));
    }
    case Kind::Folder: return std::filesystem::path(source.folder).filename().string();
    case Kind::Overview: return localized(QT_TRANSLATE_NOOP("Velmora", "Tổng quan bộ ảnh"));
    case Kind::All: return localized(QT_TRANSLATE_NOOP("Velmora", "Tất cả ảnh"));
    case Kind::Recent: return localized(QT_TRANSLATE_NOOP("Velmora", "Nhập gần đây"));
    case Kind::Picks: return localized(QT_TRANSLATE_NOOP("Velmora", "Ảnh đã chọn"));
    case Kind::Edited: return localized(QT_TRANSLATE_NOOP("Velmora", "Đã chỉnh"));
    case Kind::Exported: return localized(QT_TRANSLATE_NOOP("Velmora", "Đã xuất"));
    case Kind::Tethered: return localized(QT_TRANSLATE_NOOP("Velmora", "Chụp có dây"));
    case Kind::Rejected: return localized(QT_TRANSLATE_NOOP("Velmora", "Ảnh bị loại"));
    case Kind::Unfiled: return localized(QT_TRANSLATE_NOOP("Velmora", "Ảnh chưa thuộc dự án"));
    }
    return {};
}

}  // namespace velmora
