/*
 * Turns what the library browses into a flat list of rows, with the sorting kept off the main
 * thread. A change signal leads to scheduleOrdering, startOrdering gathers rows from m_cache,
 * m_queue filters and sorts them, and applyOrder posts the result back into m_rows and m_rowOf. A
 * change of one photo takes the shorter path through photoChanged, which replaces its row and asks
 * for an ordering only when movesInOrder says so. The cache and the shown rows are touched on the
 * model's thread only; the queue works on its own vector of shared, constant rows.
 */
#include "library/PhotoListModel.h"

#include "library/BrowsingState.h"
#include "library/PhotoCatalog.h"
#include "library/PhotoOrder.h"

namespace velmora {

PhotoListModel::PhotoListModel(const PhotoCatalog& catalog, const BrowsingState& browsing, QObject* parent)
    : QAbstractListModel(parent), m_browsing(browsing) {
    // Photos joining or leaving, and album memberships, come from the catalog; a change of one
    // photo, its marks included, comes from the photo itself (photoChanged).
    for (const auto change :
         {&PhotoCatalog::itemsChanged, &PhotoCatalog::albumsChanged, &PhotoCatalog::lastImportBatchChanged})
        connect(&catalog, change, this, [this, &catalog] {
            // Changes of marks alone are left to photoChanged, which decides photo by photo
            // whether an ordering is needed.
            if (!catalog.marksOnly()) scheduleOrdering();
        });
    for (const auto change :
         {&BrowsingState::sourceChanged, &BrowsingState::filterChanged, &BrowsingState::sortChanged})
        connect(&m_browsing, change, this, &PhotoListModel::scheduleOrdering);
    // The first ordering starts at once, but its result arrives through the event loop, so the
    // model is empty right after construction.
    startOrdering();
}

// Drops the orderings that have not begun. A result already posted to this object is discarded by
// Qt when the object goes.
PhotoListModel::~PhotoListModel() { m_queue.cancelPending(); }

// Gives the place in the rows shown now. A candidate that the filter hides has no row and yields
// no value.
std::optional<int> PhotoListModel::rowOf(const Uuid& id) const {
    const auto found = m_rowOf.find(id);
    return found == m_rowOf.end() ? std::nullopt : std::optional<int>(found->second);
}

void PhotoListModel::scheduleOrdering() {
    // Setting source, filter and sort in one turn of the event loop queues one startOrdering,
    // which reads all three new values. It clears the flag as it begins, so a later change queues
    // another.
    if (m_orderingQueued) return;
    m_orderingQueued = true;
    setOrdering(true);
    QMetaObject::invokeMethod(this, &PhotoListModel::startOrdering, Qt::QueuedConnection);
}

// Whether a photo's new row can move it in or out of the list or to another place in it.
bool PhotoListModel::movesInOrder(const PhotoRow& before, const PhotoRow& after) const {
    using Kind = LibrarySource::Kind;
    const LibrarySource& source = m_browsing.source();
    // These sources choose their photos by marks, edits or rules.
    if (source.kind != Kind::All && source.kind != Kind::Folder && source.kind != Kind::Recent &&
        source.kind != Kind::Unfiled && source.kind != Kind::Album)
        return true;
    if (const Album* album = m_browsing.currentProject(); album && album->kind.isSmart()) return true;
    // m_filter is the filter of the last ordering, so this asks whether the photo would now join
    // or leave the list that ordering made.
    if (m_filter.matches(before) != m_filter.matches(after)) return true;
    switch (m_browsing.sortKey()) {
    case SortKey::CaptureDate: return before.captured != after.captured;
    case SortKey::Added: return before.added != after.added;
    case SortKey::Name: return before.name != after.name;
    // With the rating key, a new capture time counts as a move too. A new name does not, so
    // renaming a photo then costs one dataChanged and no ordering.
    case SortKey::Rating: return before.rating != after.rating || before.captured != after.captured;
    }
    // A key not handled above counts as a move, at the price of an ordering that may change
    // nothing.
    return true;
}

// Returns the cached row or makes one. A photo dropped from the cache may come back while its
// connection still stands; the unique connection then keeps photoChanged from running twice for
// one change.
PhotoListModel::RowRef PhotoListModel::rowFor(PhotoItem& photo) {
    const auto held = m_cache.find(photo.id);
    if (held != m_cache.end()) return held->second;
    // Connected once per photo; the connection ends with the photo.
    connect(&photo, &PhotoItem::changed, this, &PhotoListModel::photoChanged, Qt::UniqueConnection);
    return m_cache.emplace(photo.id, std::make_shared<const PhotoRow>(PhotoRow::of(photo))).first->second;
}

void PhotoListModel::startOrdering() {
    m_orderingQueued = false;
    setOrdering(true);
    const LibrarySource& source = m_browsing.source();
    const std::vector<PhotoRef> candidates = m_browsing.photos(source);
    // Rows of photos that left the candidates go now and then, not on every ordering.
    if (m_cache.size() > 2 * candidates.size() + 1024) {
        // With 500 candidates this happens above 2024 cached rows. A dropped photo stays
        // connected, but photoChanged ignores it until rowFor takes a new row for it.
        std::unordered_map<Uuid, RowRef> kept;
        kept.reserve(candidates.size());
        for (const PhotoRef& photo : candidates)
            if (const auto held = m_cache.find(photo->id); held != m_cache.end()) kept.emplace(*held);
        m_cache = std::move(kept);
    }
    std::vector<RowRef> rows;
    rows.reserve(candidates.size());
    for (const PhotoRef& photo : candidates) rows.push_back(rowFor(*photo));

    // Kept as a member as well as handed to the queue, so that movesInOrder judges later changes
    // by the filter this ordering used.
    m_filter = m_browsing.filter();
    // The picks and rejects lists show their flag whatever the flag filter says.
    if (source.kind == LibrarySource::Kind::Rejected || source.kind == LibrarySource::Kind::Picks)
        m_filter.flag = LibraryFilter::FlagFilter::All;
    // Makes every earlier ordering stale. If ordering 4 finishes after 5 has started, applyOrder
    // sees 4 against 5 and drops it.
    const std::uint64_t generation = ++m_generation;
    // The queue gets its own copies of filter, key and direction. The rows are shared but
    // constant: photoChanged swaps in a new row instead of editing one, so no lock is needed here.
    m_queue.async([this, generation, rows = std::move(rows), filter = m_filter, key = m_browsing.sortKey(),
                   ascending = m_browsing.sortAscending()]() mutable {
        std::erase_if(rows, [&](const RowRef& row) { return !filter.matches(*row); });
        sortPhotos(rows, key, ascending);
        // Only the ids go back; applyOrder looks up the rows again.
        std::vector<Uuid> order;
        order.reserve(rows.size());
        for (const RowRef& row : rows) order.push_back(row->id);
        QMetaObject::invokeMethod(
            this, [this, generation, order = std::move(order)]() mutable { applyOrder(generation, std::move(order)); },
            Qt::QueuedConnection);
    });
}

// Rows come from the cache, so a photo that changed while the order was made shows its new row.
void PhotoListModel::applyOrder(std::uint64_t generation, std::vector<Uuid> order) {
    if (generation != m_generation) return;  // a newer ordering is under way
    setOrdering(false);
    // Only ids are compared, because photoChanged puts a changed photo's row into m_rows itself
    // and announces it.
    const bool same =
        order.size() == m_rows.size() && std::equal(order.begin(), order.end(), m_rows.begin(),
                                                    [](const Uuid& id, const RowRef& row) { return row->id == id; });
    if (same) return;
    // Must be worked out before m_rows is cleared below.
    const bool countChanges = order.size() != m_rows.size();
    beginResetModel();
    m_rows.clear();
    m_rowOf.clear();
    m_rows.reserve(order.size());
    m_rowOf.reserve(order.size());
    for (const Uuid& id : order) {
        const auto held = m_cache.find(id);
        if (held == m_cache.end()) continue;  // left the source since; the next ordering follows
        // The size before the push is the row's place, so the numbering stays without gaps when an
        // id is skipped.
        m_rowOf.emplace(id, int(m_rows.size()));
        m_rows.push_back(held->second);
    }
    endResetModel();
    if (countChanges) Q_EMIT countChanged();
}

void PhotoListModel::photoChanged() {
    // Depends on sender(), so this must be reached through the photo's signal and not by a plain
    // call.
    const auto* photo = qobject_cast<PhotoItem*>(sender());
    if (!photo) return;
    const auto held = m_cache.find(photo->id);
    if (held == m_cache.end()) return;  // not among the candidates
    auto fresh = std::make_shared<const PhotoRow>(PhotoRow::of(*photo));
    if (*fresh == *held->second) return;  // photos announce equal assignments too
    // Has to come before the cache is updated, since held->second is still the old row here.
    if (movesInOrder(*held->second, *fresh)) scheduleOrdering();
    // The cache takes the new row even when the photo is not shown, so the next ordering filters
    // and sorts by its new values.
    held->second = fresh;
    const auto at = m_rowOf.find(photo->id);
    // A candidate hidden by the filter has no row to update; the ordering scheduled above brings
    // it in if it now matches.
    if (at == m_rowOf.end()) return;
    m_rows[std::size_t(at->second)] = std::move(fresh);
    // Until a scheduled ordering arrives, the photo shows its new values at its old place.
    const QModelIndex changed = index(at->second);
    Q_EMIT dataChanged(changed, changed);
}

void PhotoListModel::setOrdering(bool ordering) {
    // Both scheduleOrdering and startOrdering set true, so equal values are not announced.
    if (ordering == m_ordering) return;
    m_ordering = ordering;
    Q_EMIT orderingChanged();
}

// The list is flat: a valid parent is a row, and rows have no children.
int PhotoListModel::rowCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : int(m_rows.size()); }

QVariant PhotoListModel::data(const QModelIndex& index, int role) const {
    // A valid index never has a negative row, so only the upper end is checked.
    if (!index.isValid() || index.row() >= int(m_rows.size())) return {};
    const PhotoRow& row = *m_rows[std::size_t(index.row())];
    switch (Role(role)) {
    case PhotoIdRole: return QString::fromStdString(row.id.string());
    case NameRole: return row.name;
    case RatingRole: return int(row.rating);
    case FlagRole: return int(row.flag);
    case LabelRole: return int(row.label);
    case EditedRole: return row.edited;
    case ExportedRole: return row.exported;
    case BlurryRole: return row.blurry;
    case ThumbnailKeyRole: return row.thumbnailKey();
    }
    // Roles outside the enum, such as Qt::DisplayRole, end here with an empty value.
    return {};
}

// Delegates reach the values by these names. A new role needs its enumerator, its case in data and
// its entry here.
QHash<int, QByteArray> PhotoListModel::roleNames() const {
    return {{PhotoIdRole, "photoId"},   {NameRole, "name"},     {RatingRole, "rating"},
            {FlagRole, "flag"},         {LabelRole, "label"},   {EditedRole, "edited"},
            {ExportedRole, "exported"}, {BlurryRole, "blurry"}, {ThumbnailKeyRole, "thumbnailKey"}};
}

}  // namespace velmora
