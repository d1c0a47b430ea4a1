/*
 * Holds the listed community items as a flat Qt list model and fills it page by page through
 * asynchronous requests. Both loads read the filter members when they start, wait for the reply,
 * and then apply it only if the store still exists and the generation is unchanged. A reload
 * replaces the rows in one model reset, while a further page is inserted behind them. The private
 * setters notify only on a real change, and loading is cleared last, once rows, hasMore and error
 * are settled.
 */
#include "presets/CommunityStore.h"

#include <QDateTime>
#include <QStringList>

#include <algorithm>
#include <set>

namespace velmora {
namespace {

// page() converts these enums by number, so reordering either side without the other must fail to
// compile.
static_assert(int(CommunityStore::Kind::Preset) == int(CommunityKind::Preset) &&
              int(CommunityStore::Kind::LUT) == int(CommunityKind::LUT));
static_assert(int(CommunityStore::Sort::New) == int(CommunitySort::New) &&
              int(CommunityStore::Sort::Popular) == int(CommunitySort::Popular));

QString text(const std::string& value) { return QString::fromStdString(value); }
QString text(const std::optional<std::string>& value) { return value ? text(*value) : QString(); }

}  // namespace

CommunityStore::CommunityStore(QObject* parent) : QAbstractListModel(parent) {}

CommunityStore::~CommunityStore() = default;

// Changes neither the rows nor any request. After a filter change, reload() has to come before
// loadMore(), or the row count of the old list would be used as an offset into the new one.
void CommunityStore::setKind(Kind kind) {
    if (kind == m_kind) return;
    m_kind = kind;
    Q_EMIT kindChanged();
}

void CommunityStore::setSort(Sort sort) {
    if (sort == m_sort) return;
    m_sort = sort;
    Q_EMIT sortChanged();
}

void CommunityStore::setQuery(std::string query) {
    if (query == m_query) return;
    m_query = std::move(query);
    Q_EMIT queryChanged();
}

void CommunityStore::setMine(bool mine) {
    if (mine == m_mine) return;
    m_mine = mine;
    Q_EMIT mineChanged();
}

void CommunityStore::setAuth(AuthManager* auth) {
    if (auth == m_auth) return;
    m_auth = auth;
    Q_EMIT authChanged();
}

// The account is held by a QPointer, so one that has been destroyed counts as signed out.
std::optional<std::string> CommunityStore::token() const { return m_auth ? m_auth->sessionToken() : std::nullopt; }

QCoro::Task<API::Reply<CommunityAPI::Page>> CommunityStore::page(long long offset,
                                                                 std::optional<std::string> token) const {
    return CommunityAPI::list(CommunityKind(m_kind), CommunitySort(m_sort), m_query, m_mine, offset, std::move(token));
}

QCoro::Task<> CommunityStore::reload(std::optional<std::string> token) {
    // Each reload takes a new number. If one starts as 5 and another as 6 before the first reply,
    // that reply finds 6 and leaves without touching anything, including the loading flag, which
    // now belongs to the second.
    const std::uint64_t generation = ++m_generation;
    setLoading(true);
    setError(std::nullopt);
    QPointer<CommunityStore> self(this);
    auto request = page(0, std::move(token));
    auto reply = co_await std::move(request);
    // The pointer is tested first, because m_generation is itself a member of the store that may
    // be gone.
    if (!self || m_generation != generation) co_return;
    if (reply) {
        beginResetModel();
        m_items = std::move(reply->items);
        for (CommunityItem& item : m_items) item.payload.reset();  // listed items never keep one
        endResetModel();
        // Sent after the reset is complete, so handlers read the new rows.
        Q_EMIT countChanged();
        setHasMore(reply->hasMore);
    } else {
        // Only the error changes; the rows from before stay listed.
        setError(CommunityAPI::message(reply.error()));
    }
    // Comes last so that a handler of loadingChanged may call loadMore() and find the new rows and
    // hasMore in place.
    setLoading(false);
}

QCoro::Task<> CommunityStore::loadMore(std::optional<std::string> token) {
    // hasMore starts out false, so this does nothing until a first reload has succeeded.
    if (!m_hasMore || m_loading) co_return;
    // Taken without counting up: further pages do not outdate one another, but a reload started
    // meanwhile outdates this one.
    const std::uint64_t generation = m_generation;
    setLoading(true);
    QPointer<CommunityStore> self(this);
    auto request = page(count(), std::move(token));
    auto reply = co_await std::move(request);
    if (!self || m_generation != generation) co_return;
    if (reply) {
        // Offsets shift when items are added or removed on the service between two requests, so a
        // page can repeat items already listed. The set catches these as well as repeats within
        // the page itself.
        std::set<std::string> listed;
        for (const CommunityItem& item : m_items) listed.insert(item.id);
        std::vector<CommunityItem> fresh;
        for (CommunityItem& item : reply->items)
            if (listed.insert(item.id).second) {
                item.payload.reset();
                fresh.push_back(std::move(item));
            }
        // Qt does not accept an empty row range, so a page with nothing new inserts no rows.
        if (!fresh.empty()) {
            // The last row is inclusive: 18 new items behind 40 listed ones become rows 40 to 57.
            // The count is read again here, since remove() may have run during the wait.
            beginInsertRows({}, count(), count() + int(fresh.size()) - 1);
            std::move(fresh.begin(), fresh.end(), std::back_inserter(m_items));
            endInsertRows();
            Q_EMIT countChanged();
        }
        setHasMore(reply->hasMore);
    } else {
        setError(CommunityAPI::message(reply.error()));
    }
    setLoading(false);
}

// Dropping the task does not stop the coroutine; it runs on and reports through the properties.
void CommunityStore::reload() { [[maybe_unused]] auto task = reload(token()); }

void CommunityStore::loadMore() { [[maybe_unused]] auto task = loadMore(token()); }

void CommunityStore::update(CommunityItem item) {
    const auto found =
        std::find_if(m_items.begin(), m_items.end(), [&](const CommunityItem& listed) { return listed.id == item.id; });
    if (found == m_items.end()) return;
    item.payload.reset();
    *found = std::move(item);
    // The item is replaced in its place, so a single changed row is enough and the count stays.
    const QModelIndex changed = index(int(found - m_items.begin()));
    Q_EMIT dataChanged(changed, changed);
}

void CommunityStore::remove(const QString& id) { remove(id.toStdString()); }

void CommunityStore::remove(const std::string& id) {
    bool removed = false;
    // Runs from the last row to the first, so an erase never shifts a row still to be visited.
    // Each match gets its own remove notice, as matches need not be adjacent.
    for (int row = count() - 1; row >= 0; --row) {
        if (m_items[std::size_t(row)].id != id) continue;
        beginRemoveRows({}, row, row);
        m_items.erase(m_items.begin() + row);
        endRemoveRows();
        removed = true;
    }
    if (removed) Q_EMIT countChanged();
}

// A list model has children only under the invalid root index; a valid parent is a row and has
// none.
int CommunityStore::rowCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : count(); }

QVariant CommunityStore::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || index.row() < 0 || index.row() >= count()) return {};
    return itemData(m_items[std::size_t(index.row())], role);
}

QVariant CommunityStore::itemData(const CommunityItem& item, int role) {
    switch (role) {
    case IdRole: return text(item.id);
    case KindRole: return QVariant::fromValue(item.isLUT() ? Kind::LUT : Kind::Preset);
    case TitleRole: return text(item.title);
    case DescriptionRole: return text(item.description);
    case TagsRole: {
        QStringList tags;
        for (const std::string& tag : item.tags) tags.append(text(tag));
        return tags;
    }
    case ThumbnailURLRole: return text(item.thumbnailURL);
    case DownloadsRole: return qlonglong(item.downloads);
    case LikesRole: return qlonglong(item.likes);
    case CreatedRole: {
        const auto created = item.created();
        if (!created) return QDateTime();
        // Seconds become whole milliseconds, rounded to the nearest: 12.3456 s gives 12346.
        return QDateTime::fromMSecsSinceEpoch(qint64(std::llround(created->unixSeconds() * 1000)));
    }
    case AuthorNameRole: return text(item.author.shownName());
    case AuthorPictureRole: return text(item.author.picture);
    case LikedRole: return item.liked;
    case MineRole: return item.mine;
    case HiddenRole: return item.status == "hidden";
    case CompareBeforeRole: return item.compare ? text(item.compare->before) : QString();
    case CompareAfterRole: return item.compare ? text(item.compare->after) : QString();
    }
    // Roles outside the list, such as Qt::DisplayRole, give an invalid value.
    return {};
}

QHash<int, QByteArray> CommunityStore::roleNames() const { return itemRoleNames(); }

// QML delegates bind to these names, so renaming one breaks them. The first is "itemId" because id
// is reserved in QML.
QHash<int, QByteArray> CommunityStore::itemRoleNames() {
    return {{IdRole, "itemId"},
            {KindRole, "kind"},
            {TitleRole, "title"},
            {DescriptionRole, "description"},
            {TagsRole, "tags"},
            {ThumbnailURLRole, "thumbnailURL"},
            {DownloadsRole, "downloads"},
            {LikesRole, "likes"},
            {CreatedRole, "created"},
            {AuthorNameRole, "authorName"},
            {AuthorPictureRole, "authorPicture"},
            {LikedRole, "liked"},
            {MineRole, "mine"},
            {HiddenRole, "hidden"},
            {CompareBeforeRole, "compareBefore"},
            {CompareAfterRole, "compareAfter"}};
}

void CommunityStore::setLoading(bool loading) {
    if (loading == m_loading) return;
    m_loading = loading;
    Q_EMIT loadingChanged();
}

void CommunityStore::setHasMore(bool hasMore) {
    if (hasMore == m_hasMore) return;
    m_hasMore = hasMore;
    Q_EMIT hasMoreChanged();
}

void CommunityStore::setError(std::optional<std::string> error) {
    if (error == m_error) return;
    m_error = std::move(error);
    Q_EMIT errorChanged();
}

}  // namespace velmora
