/*
 * Turns store signals and QML calls into one consistent sheet: a change of kind or of the
 * own-items filter drops the picks and reloads, a change of sort reloads, and a change of query
 * reloads after a delay. Details, menus and deletions look items up by id in the store's loaded
 * list. The detail and the share forms are children made afresh with the parts, account and hooks
 * of that moment, and their signals lead back to browsing. Deletions and reports run as coroutines
 * that check the sheet still exists before touching it.
 */
#include "community/CommunitySheetState.h"

#include "community/CommunityDetailState.h"
#include "community/CommunityLUTShareState.h"
#include "community/CommunityShareState.h"
#include "edit/Preset.h"
#include "kit/QtText.h"
#include "presets/CommunityAPI.h"
#include "presets/SharePreview.h"
#include "service/AuthManager.h"
#include "util/Localized.h"

#include <QTimer>
#include <QVariantMap>

#include <algorithm>

#include <qcoro/qcorotask.h>

namespace velmora::ui {
namespace {

QVariantMap entry(const QString& title, const QString& icon, const QString& command, bool destructive = false) {
    return {{QStringLiteral("title"), title},
            {QStringLiteral("icon"), icon},
            {QStringLiteral("role"), destructive ? QStringLiteral("destructive") : QStringLiteral("normal")},
            {QStringLiteral("command"), command}};
}

}  // namespace

CommunitySheetState::CommunitySheetState(QObject* parent)
    : QObject(parent), m_store(std::make_unique<CommunityStore>()) {
    m_search.setSingleShot(true);
    m_search.setInterval(kSearchDelayMs);
    // searchPending reads the timer, and a single-shot timer is already inactive at its timeout,
    // so this signal reports the end of the wait before the load begins.
    connect(&m_search, &QTimer::timeout, this, [this] {
        Q_EMIT searchPendingChanged();
        reload();
    });
    m_noticeTimer.setSingleShot(true);
    m_noticeTimer.setInterval(kNoticeMs);
    connect(&m_noticeTimer, &QTimer::timeout, this, [this] { clearNotice(m_notice); });

    CommunityStore* store = m_store.get();
    connect(store, &CommunityStore::kindChanged, this, [this] {
        Q_EMIT kindChanged();
        Q_EMIT emptyTextChanged();
        criteriaChanged();
    });
    connect(store, &CommunityStore::mineChanged, this, [this] {
        Q_EMIT emptyTextChanged();
        Q_EMIT selectOfferedChanged();
        criteriaChanged();
    });
    connect(store, &CommunityStore::sortChanged, this, &CommunitySheetState::reload);
    connect(store, &CommunityStore::queryChanged, this, [this] {
        Q_EMIT emptyTextChanged();
        m_search.start();  // a burst of keystrokes reloads once, after the last
        Q_EMIT searchPendingChanged();
    });
    // Rows may have come or gone: picks without a row are dropped, and selectOffered depends on
    // the count.
    connect(store, &CommunityStore::countChanged, this, [this] {
        prunePicks();
        Q_EMIT selectOfferedChanged();
    });
    // A reset can replace the rows while their number stays the same, so the picks are checked
    // here as well.
    connect(store, &QAbstractItemModel::modelReset, this, &CommunitySheetState::prunePicks);

    // The default hooks read m_auth and m_rendering when they are called, so parts set or replaced
    // after construction are used; without them there is no sign-in and no picture.
    m_hooks.signIn = [this] {
        if (m_auth) [[maybe_unused]]
            auto task = m_auth->signIn();
    };
    m_hooks.render = [this](EditSettings settings, PhotoRef photo,
                            int maxSide) -> QCoro::Task<std::optional<RgbImage>> {
        if (!m_rendering) co_return std::nullopt;
        auto render = renderSharePreview(*m_rendering, std::move(settings), photo, maxSide);
        co_return co_await std::move(render);
    };
}

CommunitySheetState::~CommunitySheetState() = default;

template <class Part>
void CommunitySheetState::setPart(QPointer<Part>& held, Part* part) {
    if (held == part) return;
    held = part;
    Q_EMIT partsChanged();
}

void CommunitySheetState::setPresetUse(PresetUse* presetUse) { setPart(m_parts.presets, presetUse); }
void CommunitySheetState::setNavigation(Navigation* navigation) { setPart(m_parts.navigation, navigation); }
void CommunitySheetState::setSelectionState(SelectionState* selection) { setPart(m_parts.selection, selection); }
void CommunitySheetState::setEditing(Editing* editing) { setPart(m_parts.editing, editing); }
void CommunitySheetState::setRendering(Rendering* rendering) { setPart(m_rendering, rendering); }

void CommunitySheetState::setAuth(AuthManager* auth) {
    if (auth == m_auth) return;
    // Without this a replaced manager would go on signalling the sheet about an account it no
    // longer shows.
    if (m_auth) disconnect(m_auth, nullptr, this, nullptr);
    m_auth = auth;
    // The store gets the new manager before the signals below, so handlers that ask both see the
    // same account.
    m_store->setAuth(auth);
    if (auth)
        connect(auth, &AuthManager::stateChanged, this, [this] {
            Q_EMIT signedInChanged();
            Q_EMIT selectOfferedChanged();
        });
    Q_EMIT authChanged();
    Q_EMIT signedInChanged();
    Q_EMIT selectOfferedChanged();
}

void CommunitySheetState::setHooks(CommunityHooks hooks) {
    // An empty hook leaves the present one in place, so a caller can replace just one of the two.
    if (hooks.signIn) m_hooks.signIn = std::move(hooks.signIn);
    if (hooks.render) m_hooks.render = std::move(hooks.render);
}

std::optional<std::string> CommunitySheetState::token() const { return m_auth ? m_auth->sessionToken() : std::nullopt; }

bool CommunitySheetState::signedIn() const { return token().has_value(); }

// The set is sorted by id, so the list comes in that order and not in the order of the taps.
QStringList CommunitySheetState::picked() const { return QStringList(m_picked.begin(), m_picked.end()); }

QString CommunitySheetState::pickedText() const {
    return say(QT_TRANSLATE_NOOP("Velmora", "%lld đã chọn"), {std::to_string(m_picked.size())});
}

bool CommunitySheetState::selectOffered() const {
    // While picking, the offer stands even with an empty list, so select mode keeps its control
    // when the last own item goes.
    return signedIn() && m_store->mine() && (m_store->count() > 0 || m_picking);
}

QString CommunitySheetState::emptyText() const {
    const QString query = m_store->property("query").toString();
    const bool lut = isLUT();
    // A search text takes precedence over the own-items filter: with both set, the message speaks
    // of no match, not of nothing shared.
    if (!query.isEmpty())
        return lut ? say(QT_TRANSLATE_NOOP("Velmora", "Không tìm thấy LUT nào khớp “%@”."), {query.toStdString()})
                   : say(QT_TRANSLATE_NOOP("Velmora", "Không tìm thấy preset nào khớp “%@”."), {query.toStdString()});
    if (m_store->mine())
        return lut ? say(QT_TRANSLATE_NOOP("Velmora", "Bạn chưa chia sẻ LUT nào."))
                   : say(QT_TRANSLATE_NOOP("Velmora", "Bạn chưa chia sẻ preset nào."));
    return lut ? say(QT_TRANSLATE_NOOP("Velmora", "Chưa có LUT nào trong kho cộng đồng."))
               : say(QT_TRANSLATE_NOOP("Velmora", "Chưa có preset nào trong kho cộng đồng."));
}

void CommunitySheetState::open(const CommunityStart& start) {
    using Kind = CommunityStart::Kind;
    // An item start takes its kind from the item, so going back from a LUT's detail shows the LUT
    // list.
    const bool lut = start.kind == Kind::BrowseLUTs || start.kind == Kind::ShareLUT ||
                     (start.kind == Kind::Item && start.item && start.item->isLUT());
    const auto kind = lut ? CommunityStore::Kind::LUT : CommunityStore::Kind::Preset;
    const bool reloaded = kind != m_store->kind();  // a change of kind loads the list itself
    // The kind must be set before the switch, because makeForm chooses its form by isLUT.
    m_store->setKind(kind);
    switch (start.kind) {
    case Kind::None:
    case Kind::Browse:
    case Kind::BrowseLUTs: break;
    case Kind::Share:
    case Kind::ShareLUT:
        m_sharePreset = start.presetId;
        m_shareLUT = start.lutId;
        makeForm();
        setScreen(Screen::Share);
        break;
    case Kind::Item:
        // An Item start without an item leaves the screen as it is; the list still loads.
        if (start.item) showDetail(*start.item);
        break;
    }
    if (!reloaded) reload();
}

// The task handle can be dropped, as a QCoro task starts at once and runs on without it. The token
// is read anew for each load, so a reload after signing in uses the new session.
void CommunitySheetState::reload() { [[maybe_unused]] auto task = m_store->reload(token()); }

void CommunitySheetState::loadMoreAfter(const QString& id) {
    const auto& items = m_store->items();
    // Only the last loaded id passes: with items a, b and c, the cards a and b do nothing and c
    // asks for the next page.
    if (items.empty() || items.back().id != id.toStdString()) return;
    [[maybe_unused]] auto task = m_store->loadMore(token());
}

// The pointer leads into the store's own list, so it must not be kept across a co_await or a
// change of that list.
const CommunityItem* CommunitySheetState::find(const QString& id) const {
    const std::string key = id.toStdString();
    const auto& items = m_store->items();
    const auto found = std::find_if(items.begin(), items.end(), [&](const CommunityItem& i) { return i.id == key; });
    return found == items.end() ? nullptr : &*found;
}

void CommunitySheetState::tap(const QString& id) {
    if (!m_picking) {
        openDetail(id);
        return;
    }
    // erase returns 0 when the id wasn't picked, and only then is it inserted, so a second tap
    // undoes the first.
    if (!m_picked.erase(id)) m_picked.insert(id);
    Q_EMIT picksChanged();
}

void CommunitySheetState::openDetail(const QString& id) {
    if (const CommunityItem* item = find(id)) showDetail(*item);
}

void CommunitySheetState::showDetail(const CommunityItem& item) {
    // deleteLater keeps the old detail alive until control returns to the event loop, as it may
    // still be in one of its own signals or bound in QML.
    if (m_detail) m_detail->deleteLater();
    m_detail = new CommunityDetailState(item, {m_parts, m_auth, m_store.get(), m_hooks}, this);
    connect(m_detail, &CommunityDetailState::backRequested, this, &CommunitySheetState::back);
    connect(m_detail, &CommunityDetailState::removed, this, [this](const QString& id) {
        m_store->remove(id);
        setScreen(Screen::Browse);
    });
    Q_EMIT detailChanged();
    setScreen(Screen::Detail);
}

void CommunitySheetState::openShare() {
    // Ids left by an earlier open() are cleared, so the form starts without a chosen preset or
    // LUT.
    m_sharePreset.clear();
    m_shareLUT.clear();
    makeForm();
    setScreen(Screen::Share);
}

// Makes the form for the store's present kind; m_sharePreset and m_shareLUT must be set or cleared
// before the call. Old forms of both kinds are given up, whichever kind comes next.
void CommunitySheetState::makeForm() {
    if (m_shareForm) m_shareForm->deleteLater();
    if (m_lutShareForm) m_lutShareForm->deleteLater();
    const CommunityFormContext context{m_parts, m_auth, m_hooks};
    if (isLUT()) {
        m_lutShareForm = new CommunityLUTShareState(context, m_shareLUT, this);
        connect(m_lutShareForm, &CommunityLUTShareState::backRequested, this, &CommunitySheetState::back);
        connect(m_lutShareForm, &CommunityLUTShareState::shared, this, &CommunitySheetState::sharedDone);
    } else {
        m_shareForm = new CommunityShareState(context, m_sharePreset, this);
        connect(m_shareForm, &CommunityShareState::backRequested, this, &CommunitySheetState::back);
        connect(m_shareForm, &CommunityShareState::shared, this, &CommunitySheetState::sharedDone);
    }
    Q_EMIT formChanged();
}

void CommunitySheetState::back() { setScreen(Screen::Browse); }

void CommunitySheetState::sharedDone() {
    // When this turns the filter on, mineChanged already clears the picks and reloads; the reload
    // below also covers a filter that was on before, so the list is asked for after each share.
    m_store->setMine(true);
    setScreen(Screen::Browse);
    reload();
}

void CommunitySheetState::setScreen(Screen screen) {
    if (screen == m_screen) return;
    m_screen = screen;
    Q_EMIT screenChanged();
}

void CommunitySheetState::criteriaChanged() {
    // Picks belong to the list they were made in. setPicking changes only the mode and leaves the
    // set alone, so the set is cleared separately before the new list is asked for.
    setPicking(false);
    if (!m_picked.empty()) {
        m_picked.clear();
        Q_EMIT picksChanged();
    }
    reload();
}

void CommunitySheetState::prunePicks() {
    const std::size_t before = m_picked.size();
    std::erase_if(m_picked, [this](const QString& id) { return !find(id); });
    // This runs at each count change and reset, so it stays silent unless a pick was really
    // dropped.
    if (m_picked.size() != before) Q_EMIT picksChanged();
}

void CommunitySheetState::setPicking(bool picking) {
    if (picking == m_picking) return;
    m_picking = picking;
    Q_EMIT picksChanged();
    Q_EMIT selectOfferedChanged();
}

void CommunitySheetState::togglePicking() {
    // Cleared on entering as well as on leaving, so each round of select mode starts without
    // picks.
    m_picked.clear();
    m_picking = !m_picking;
    Q_EMIT picksChanged();
    Q_EMIT selectOfferedChanged();
}

void CommunitySheetState::clearPicks() {
    m_picked.clear();
    Q_EMIT picksChanged();
}

QVariantList CommunitySheetState::menu(const QString& id) const {
    const CommunityItem* item = find(id);
    if (!item) return {};
    const QVariantMap open = entry(say(QT_TRANSLATE_NOOP("Velmora", "Mở")), QStringLiteral("arrow.up.forward.square"),
                                   QStringLiteral("open"));
    // This case must come before the single delete, whose condition it also meets. With 3 picks
    // including this card, the menu offers to delete 3; with one pick, or on an own card outside
    // the picks, the single delete below applies.
    if (item->mine && m_picked.count(id) && m_picked.size() > 1)
        return {QVariantList{
            entry(say(QT_TRANSLATE_NOOP("Velmora", "Xoá %lld mục khỏi cộng đồng…"), {std::to_string(m_picked.size())}),
                  QStringLiteral("trash"), QStringLiteral("deletePicked"), true)}};
    if (item->mine)
        return {QVariantList{open}, QVariantList{entry(say(QT_TRANSLATE_NOOP("Velmora", "Xoá khỏi cộng đồng…")),
                                                       QStringLiteral("trash"), QStringLiteral("delete"), true)}};
    // Reporting needs a session and an item that isn't hidden; otherwise opening is the sole
    // entry.
    if (signedIn() && item->status != "hidden") {
        QVariantList reasons;
        const std::pair<const char*, const char*> table[] = {
            {"inappropriate", QT_TRANSLATE_NOOP("Velmora", "Nội dung không phù hợp")},
            {"spam", QT_TRANSLATE_NOOP("Velmora", "Spam / không phải preset")},
            {"rights", QT_TRANSLATE_NOOP("Velmora", "Vi phạm bản quyền / quyền riêng tư")}};
        for (const auto& [code, title] : table) {
            QVariantMap reason = entry(say(title), QString(), QStringLiteral("report"));
            reason.insert(QStringLiteral("reason"), QString::fromLatin1(code));
            reasons.append(reason);
        }
        // The command is empty because the choice is made among the children, which carry the
        // report command and a reason code.
        QVariantMap report = entry(say(QT_TRANSLATE_NOOP("Velmora", "Báo cáo")), QStringLiteral("flag"), QString());
        report.insert(QStringLiteral("children"), reasons);
        return {QVariantList{open, report}};
    }
    return {QVariantList{open}};
}

// Filters as deleteItems does, by ownership and the loaded list, so the number asked about matches
// the number tried while the list stays the same. Of 3 ids with one owned by someone else, it asks
// about 2.
QString CommunitySheetState::deleteQuestion(const QStringList& ids) const {
    if (!signedIn()) return {};
    std::vector<const CommunityItem*> targets;
    for (const CommunityItem& item : m_store->items())
        if (item.mine && ids.contains(QString::fromStdString(item.id))) targets.push_back(&item);
    if (targets.empty()) return {};
    if (targets.size() == 1)
        return say(QT_TRANSLATE_NOOP("Velmora", "Xoá “%@” khỏi kho cộng đồng?"), {targets.front()->title});
    return say(QT_TRANSLATE_NOOP("Velmora", "Xoá %lld mục khỏi kho cộng đồng?"), {std::to_string(targets.size())});
}

void CommunitySheetState::deleteItems(const QStringList& ids) {
    const auto session = token();
    if (!session) return;
    // The ids are copied, since the store's items change while the run is under way.
    std::vector<std::string> targets;
    for (const CommunityItem& item : m_store->items())
        if (item.mine && ids.contains(QString::fromStdString(item.id))) targets.push_back(item.id);
    if (targets.empty()) return;
    [[maybe_unused]] auto task = runDeletions(std::move(targets), *session);
}

// Uses the one token taken at the start for the whole run. A failure sets its message and the loop
// goes on: with 3 picks and the second failing, two rows go, one pick remains and select mode
// stays on.
QCoro::Task<> CommunitySheetState::runDeletions(std::vector<std::string> ids, std::string session) {
    // The sheet can be destroyed while a reply is awaited. self is null then, and no member may be
    // touched after that.
    QPointer<CommunitySheetState> self(this);
    for (const std::string& id : ids) {
        auto call = CommunityAPI::remove(id, session);
        const auto reply = co_await std::move(call);
        if (!self) co_return;
        if (reply) {
            m_store->remove(id);
            // Removing the row may already have pruned the pick through countChanged; erase then
            // returns 0 and no second signal follows from here.
            if (m_picked.erase(QString::fromStdString(id))) Q_EMIT picksChanged();
        } else {
            m_store->setError(CommunityAPI::message(reply.error()));
        }
    }
    if (m_picked.empty()) setPicking(false);
    // Sent after failures too, but not when the sheet went away during the run.
    Q_EMIT deletionsDone();
}

void CommunitySheetState::report(const QString& id, const QString& reason) {
    const auto session = token();
    if (!session) return;
    [[maybe_unused]] auto task = runReport(id.toStdString(), reason.toStdString(), *session);
}

QCoro::Task<> CommunitySheetState::runReport(std::string id, std::string reason, std::string session) {
    QPointer<CommunitySheetState> self(this);
    auto call = CommunityAPI::report(std::move(id), std::move(reason), std::move(session));
    const auto reply = co_await std::move(call);
    if (!self) co_return;
    if (reply) showNotice(say(QT_TRANSLATE_NOOP("Velmora", "Cảm ơn bạn. Chúng tôi sẽ xem xét preset này.")));
    else m_store->setError(CommunityAPI::message(reply.error()));
}

void CommunitySheetState::showNotice(const QString& text) {
    m_notice = text;
    Q_EMIT noticeChanged();
    m_noticeTimer.start();  // a new text has its own full time
}

void CommunitySheetState::clearNotice(const QString& text) {
    // The text must still be the one on show, so a caller dismissing an older notice can't remove
    // a newer one. The timer passes m_notice itself and so matches.
    if (m_notice != text || m_notice.isEmpty()) return;
    m_noticeTimer.stop();
    m_notice.clear();
    Q_EMIT noticeChanged();
}

}  // namespace velmora::ui
