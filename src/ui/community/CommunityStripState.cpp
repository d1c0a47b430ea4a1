/*
 * Fills a short row of popular community items and turns taps into CommunityStart values. The
 * constructor queues the first load; later ones follow a change of account, each numbered by m_run
 * so that a late reply to an older load is thrown away. A reply replaces the whole list in one
 * model reset.
 */
#include "community/CommunityStripState.h"

#include "presets/CommunityAPI.h"
#include "service/AuthManager.h"
#include "service/Usage.h"

namespace velmora::ui {

CommunityStripState::CommunityStripState(QObject* parent) : QAbstractListModel(parent) {
    // Loads once the properties are set, on the next turn of the loop.
    QMetaObject::invokeMethod(this, &CommunityStripState::accountMaybeChanged, Qt::QueuedConnection);
}

CommunityStripState::~CommunityStripState() = default;

void CommunityStripState::setAuth(AuthManager* auth) {
    if (auth == m_auth) return;
    if (m_auth) disconnect(m_auth, nullptr, this, nullptr);
    m_auth = auth;
    if (auth) connect(auth, &AuthManager::stateChanged, this, &CommunityStripState::accountMaybeChanged);
    Q_EMIT authChanged();
    // Before the first load nothing is done here, as the queued call will read the manager set by
    // then.
    if (m_started) accountMaybeChanged();
}

void CommunityStripState::setKind(CommunityStore::Kind kind) {
    if (kind == m_kind) return;
    m_kind = kind;
    Q_EMIT kindChanged();
}

void CommunityStripState::accountMaybeChanged() {
    const auto& account = m_auth ? m_auth->state().account : std::nullopt;
    const std::string key = account ? account->id : std::string();
    // stateChanged may come without a change of account. m_started lets the first load through
    // when signed out, where both keys are empty.
    if (m_started && key == m_accountKey) return;  // once per account
    m_started = true;
    m_accountKey = key;
    [[maybe_unused]] auto task = load(++m_run);
}

QCoro::Task<> CommunityStripState::load(std::uint64_t run) {
    QPointer<CommunityStripState> self(this);
    auto call = CommunityAPI::list(CommunityKind(m_kind), CommunitySort::Popular, std::string(), false, 0,
                                   m_auth ? m_auth->sessionToken() : std::nullopt);
    auto reply = co_await std::move(call);
    // self is tested first, because comparing m_run already reads a member.
    if (!self || run != m_run) co_return;
    beginResetModel();
    m_items.clear();
    // A failed reply leaves the list empty, yet still counts as loaded.
    if (reply)
        for (CommunityItem& item : reply->items) {
            if (item.status == "hidden") continue;
            // The payload is dropped here, so a start made by openItem carries an item without
            // one.
            item.payload.reset();
            m_items.push_back(std::move(item));
            // Hidden items were skipped above and don't use up any of the kMaxTiles places.
            if (m_items.size() == kMaxTiles) break;
        }
    m_loaded = true;
    endResetModel();
    Q_EMIT itemsChanged();
}

CommunityStart CommunityStripState::openItem(int row) {
    // A row out of range gives an unset start, which opens nothing, and adds no usage count.
    if (row < 0 || row >= count()) return {};
    Usage::shared().add("community.home.item");
    return CommunityStart::of(m_items[std::size_t(row)]);
}

CommunityStart CommunityStripState::seeAll() {
    countSeeAll();
    return m_kind == CommunityStore::Kind::LUT ? CommunityStart::browseLUTs() : CommunityStart::browse();
}

void CommunityStripState::countSeeAll() { Usage::shared().add("community.home"); }

int CommunityStripState::rowCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : count(); }

QVariant CommunityStripState::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || index.row() < 0 || index.row() >= count()) return {};
    return CommunityStore::itemData(m_items[std::size_t(index.row())], role);
}

QHash<int, QByteArray> CommunityStripState::roleNames() const { return CommunityStore::itemRoleNames(); }

}  // namespace velmora::ui
