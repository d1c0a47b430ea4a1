/*
 * Drives the detail view of one community item: fetches it by id, decodes its payload as a LUT or
 * a preset, and applies, saves, likes, reports or deletes it. Network calls are coroutines that
 * nobody waits for; each takes a QPointer to this object before suspending and checks it before
 * touching members again, as the view may close first. The decoded payload decides what applying
 * and saving do, with the LUT looked at before the preset. Results show through change signals,
 * and most failures through the message or the load error.
 */
#include "community/CommunityDetailState.h"

#include "kit/QtText.h"
#include "library/Navigation.h"
#include "library/PhotoItem.h"
#include "library/PresetUse.h"
#include "library/Screens.h"
#include "library/SelectionState.h"
#include "presets/CommunityAPI.h"
#include "presets/CommunityLibrary.h"
#include "presets/CommunityStore.h"
#include "service/Api.h"
#include "service/AuthManager.h"
#include "util/Localized.h"

#include <QDateTime>
#include <QLocale>
#include <QUrl>

#include <cmath>

#include <qcoro/qcorotask.h>

namespace velmora::ui {
namespace {

bool parses(const std::string& address) { return !address.empty() && QUrl(QString::fromStdString(address)).isValid(); }

}  // namespace

CommunityDetailState::CommunityDetailState(CommunityItem item, CommunityDetailContext context, QObject* parent)
    : QObject(parent), m_item(std::move(item)), m_context(std::move(context)) {
    // reloadPayload() below fetches the payload anew, so one that came with the item is not kept.
    m_item.payload.reset();
    // Filled by hand once, since itemChanged has not fired yet; the connection below covers later
    // changes.
    m_tags.setRows(RowsModel::placed(tags(), QStringLiteral("tag")));
    connect(this, &CommunityDetailState::itemChanged, this,
            [this] { m_tags.setRows(RowsModel::placed(tags(), QStringLiteral("tag"))); });
    // canApply() and applyTitle() are worked out on demand from the screen, view mode and
    // selection, so a change in any of these has to be passed on.
    if (Navigation* navigation = m_context.parts.navigation)
        for (auto signal : {&Navigation::screenChanged, &Navigation::viewModeChanged})
            connect(navigation, signal, this, &CommunityDetailState::targetsChanged);
    if (SelectionState* selection = m_context.parts.selection)
        for (auto signal : {&SelectionState::currentIDChanged, &SelectionState::selectionChanged})
            connect(selection, signal, this, &CommunityDetailState::targetsChanged);
    // Signing in or out changes signedIn() and likeHelp() although the item itself stays the same.
    if (AuthManager* auth = m_context.auth)
        connect(auth, &AuthManager::stateChanged, this, &CommunityDetailState::itemChanged);
    reloadPayload();
}

CommunityDetailState::~CommunityDetailState() = default;

std::optional<std::string> CommunityDetailState::token() const {
    return m_context.auth ? m_context.auth->sessionToken() : std::nullopt;
}

bool CommunityDetailState::signedIn() const { return token().has_value(); }

QStringList CommunityDetailState::tags() const {
    QStringList list;
    for (const std::string& tag : m_item.tags) {
        // An item with nine tags shows its first six.
        if (list.size() == 6) break;
        list.append(QString::fromStdString(tag));
    }
    return list;
}

// Gives an address only when both parse, so the comparison has either two pictures or none.
QString CommunityDetailState::compareBefore() const {
    return m_item.compare && parses(m_item.compare->before) && parses(m_item.compare->after)
               ? QString::fromStdString(m_item.compare->before)
               : QString();
}

QString CommunityDetailState::compareAfter() const {
    return compareBefore().isEmpty() ? QString() : QString::fromStdString(m_item.compare->after);
}

QString CommunityDetailState::dateText() const {
    const auto created = m_item.created();
    if (!created) return {};
    // Seconds become whole milliseconds by rounding, and the date is the day in the user's local
    // time zone.
    const QDate date = QDateTime::fromMSecsSinceEpoch(qint64(std::llround(created->unixSeconds() * 1000))).date();
    return QLocale().toString(date, QLocale::ShortFormat);
}

QString CommunityDetailState::likesText() const {
    return say(QT_TRANSLATE_NOOP("Velmora", "%lld lượt thích"), {std::to_string(m_item.likes)});
}

QString CommunityDetailState::downloadsText() const {
    return say(QT_TRANSLATE_NOOP("Velmora", "%lld lượt dùng"), {std::to_string(m_item.downloads)});
}

QString CommunityDetailState::likeHelp() const {
    if (!signedIn()) return say(QT_TRANSLATE_NOOP("Velmora", "Đăng nhập để thích preset"));
    return m_item.liked ? say(QT_TRANSLATE_NOOP("Velmora", "Bỏ thích")) : say(QT_TRANSLATE_NOOP("Velmora", "Thích"));
}

// A decoded payload wins over an error; with neither, the item still counts as loading.
CommunityDetailState::Payload CommunityDetailState::payload() const {
    if (m_lut) return Payload::LUT;
    if (m_preset) return Payload::Preset;
    return m_loadError.isEmpty() ? Payload::Loading : Payload::Failed;
}

QString CommunityDetailState::payloadLine() const {
    if (m_lut) {
        const auto size = m_lut->size();
        return size ? say(QT_TRANSLATE_NOOP("Velmora", "LUT màu .cube, %lld điểm"), {std::to_string(*size)})
                    : say(QT_TRANSLATE_NOOP("Velmora", "LUT màu .cube"));
    }
    if (m_preset) return summary(m_preset->settings);
    return {};
}

// Names only the groups that differ from the neutral settings, joined with dots. Settings with
// beauty changes alone give one part; fully neutral ones get a sentence of their own instead of an
// empty list.
QString CommunityDetailState::summary(const EditSettings& settings) {
    QStringList parts;
    const EditSettings& neutral = EditSettings::neutral();
    if (!(settings.basic == neutral.basic))
        parts.append(settings.basic.hasCurves() ? say(QT_TRANSLATE_NOOP("Velmora", "Màu & ánh sáng (có đường cong)"))
                                                : say(QT_TRANSLATE_NOOP("Velmora", "Màu & ánh sáng")));
    if (!(settings.beauty == neutral.beauty)) parts.append(say(QT_TRANSLATE_NOOP("Velmora", "Làm đẹp")));
    // A clean value up to 0.001 counts as none, so 0.0005 on the original background is not
    // listed.
    if (settings.background.mode != BackgroundSettings::Mode::Original || settings.background.clean > 0.001)
        parts.append(say(QT_TRANSLATE_NOOP("Velmora", "Phông nền: %@"),
                         {QString::fromStdString(velmora::title(settings.background.mode)).toLower().toStdString()}));
    if (parts.isEmpty()) return say(QT_TRANSLATE_NOOP("Velmora", "Không thay đổi gì"));
    return say(QT_TRANSLATE_NOOP("Velmora", "Gồm: %@"), {parts.join(QStringLiteral(" · ")).toStdString()});
}

bool CommunityDetailState::canApply() const {
    const Navigation* navigation = m_context.parts.navigation;
    const SelectionState* selection = m_context.parts.selection;
    if (!navigation || !selection || navigation->screen() != Screen::Project ||
        navigation->viewMode() != ViewMode::Edit)
        return false;
    // A LUT goes to the current photo, a preset to all targets, so each needs something different
    // to be selected.
    return m_lut ? selection->current() != nullptr : !selection->targets().empty();
}

QString CommunityDetailState::applyTitle() const {
    const SelectionState* selection = m_context.parts.selection;
    // Stays 0 for a LUT, which keeps the singular title however many photos are selected. A preset
    // with three targets gets the title with the number 3.
    const std::size_t count = selection && !m_lut ? selection->targets().size() : 0;
    if (count < 2) return say(QT_TRANSLATE_NOOP("Velmora", "Áp dụng cho ảnh đang chọn"));
    return say(QT_TRANSLATE_NOOP("Velmora", "Áp dụng cho %lld ảnh đang chọn"), {std::to_string(count)});
}

// The coroutine starts at the call and runs on after its task object is dropped, so this returns
// at the first wait. The other actions below start theirs the same way.
void CommunityDetailState::reloadPayload() { [[maybe_unused]] auto task = loadPayload(); }

QCoro::Task<> CommunityDetailState::loadPayload() {
    // With the old error gone, payload() reports loading again unless something was decoded
    // before.
    m_loadError.clear();
    Q_EMIT payloadChanged();
    QPointer<CommunityDetailState> self(this);
    auto call = CommunityAPI::item(m_item.id, token());
    auto reply = co_await std::move(call);
    if (!self) co_return;
    const QString unreadable =
        say(QT_TRANSLATE_NOOP("Velmora", "Preset này không đọc được (có thể cần bản Velmora Photo mới hơn)."));
    if (!reply) {
        // A reply that arrived but could not be decoded gets the unreadable text; other errors
        // bring their own message.
        m_loadError = std::holds_alternative<API::CodingError>(reply.error())
                          ? unreadable
                          : QString::fromStdString(CommunityAPI::message(reply.error()));
        Q_EMIT payloadChanged();
        co_return;
    }
    if (!reply->payload) {
        m_loadError = say(QT_TRANSLATE_NOOP("Velmora", "Preset trống"));
        Q_EMIT payloadChanged();
        co_return;
    }
    bool decoded = false;
    // Any kind other than "lut" is decoded as a preset, so an unknown kind ends either as a preset
    // or as unreadable.
    if (reply->kind == "lut") {
        if (auto lut = json::decode<SharedLUTPayload>(*reply->payload)) {
            m_lut = std::move(*lut);
            decoded = true;
        }
    } else if (auto preset = json::decode<SharedPresetPayload>(*reply->payload)) {
        m_preset = std::move(*preset);
        decoded = true;
    }
    if (!decoded) {
        m_loadError = unreadable;
        Q_EMIT payloadChanged();
        co_return;
    }
    // Comes after decoding, which reads the payload out of the reply. On each failure above, the
    // item given at construction stays on show.
    m_item = std::move(*reply);
    // The decoded form is already held in m_lut or m_preset, so the item, also when handed to the
    // store, goes without the raw payload.
    m_item.payload.reset();
    Q_EMIT itemChanged();
    Q_EMIT payloadChanged();
    // Whether a LUT was loaded also changes what canApply() and applyTitle() answer.
    Q_EMIT targetsChanged();
}

void CommunityDetailState::like() { [[maybe_unused]] auto task = toggleLike(); }

QCoro::Task<> CommunityDetailState::toggleLike() {
    const auto session = token();
    // Without a session the click clears any old message and asks for sign-in; the like is not
    // sent afterwards by itself.
    if (!session) {
        setMessage({});
        if (m_context.hooks.signIn) m_context.hooks.signIn();
        co_return;
    }
    setBusy(true);
    QPointer<CommunityDetailState> self(this);
    // Sends the wanted state: an item not yet liked sends true. Nothing changes on screen until
    // the reply, whose state and count are then taken over, so a failure has nothing to undo.
    auto call = CommunityAPI::like(m_item.id, !m_item.liked, *session);
    const auto reply = co_await std::move(call);
    if (!self) co_return;
    if (reply) {
        m_item.liked = reply->liked;
        m_item.likes = reply->likes;
        Q_EMIT itemChanged();
        // Passes the new like state to the store, so that its copy of the item matches this view.
        if (m_context.store) m_context.store->update(m_item);
    } else {
        setMessage(QString::fromStdString(CommunityAPI::message(reply.error())));
    }
    setBusy(false);
}

void CommunityDetailState::apply() {
    const CommunityParts& parts = m_context.parts;
    if (!parts.presets || !parts.selection || !parts.editing) return;
    if (m_lut) {
        if (community::applyCommunityLUT(*parts.selection, *parts.editing, *m_lut)) {
            setMessage(say(QT_TRANSLATE_NOOP("Velmora", "Đã áp dụng “%@”"), {m_item.title}));
            countUse();
        } else {
            setMessage(say(QT_TRANSLATE_NOOP("Velmora", "LUT này không đọc được")));
        }
        return;
    }
    if (!m_preset) return;
    // Wrapped in a preset under a fresh random id, made just for this call and titled like the
    // item.
    parts.presets->apply(Preset(Uuid::random(), m_item.title, m_preset->settingsInstallingLUT()));
    // Only chooses the wording: none or one target gives the plain message, three give the one
    // with the number.
    const std::size_t count = parts.selection->targets().size();
    setMessage(count < 2 ? say(QT_TRANSLATE_NOOP("Velmora", "Đã áp dụng “%@”"), {m_item.title})
                         : say(QT_TRANSLATE_NOOP("Velmora", "Đã áp dụng “%@” cho %lld ảnh"),
                               {m_item.title, std::to_string(count)}));
    countUse();
}

void CommunityDetailState::save() {
    const CommunityParts& parts = m_context.parts;
    if (!parts.presets || !parts.navigation) return;
    if (m_lut) {
        // The item's id goes along with its title, so the saved entry can be tied to this
        // community item.
        const auto saved =
            community::saveCommunityLUT(*parts.presets, *parts.navigation, *m_lut, m_item.title, m_item.id);
        if (saved.added) {
            setMessage(say(QT_TRANSLATE_NOOP("Velmora", "Đã lưu “%@” vào LUT màu › Đã tải về."), {saved.name}));
            countUse();
        } else {
            // The reason is read from the navigation's last message; with none there, the message
            // becomes empty.
            setMessage(QString::fromStdString(parts.navigation->lastMessage().value_or("")));
        }
        return;
    }
    if (!m_preset) return;
    const auto saved =
        community::saveCommunityPreset(*parts.presets, *parts.navigation, *m_preset, m_item.title, m_item.id);
    // A preset that was not added is reported as already there, and only a new one counts as a
    // use.
    if (saved.added) {
        setMessage(say(QT_TRANSLATE_NOOP("Velmora", "Đã lưu “%@” vào mục Preset."), {saved.name}));
        countUse();
    } else {
        setMessage(say(QT_TRANSLATE_NOOP("Velmora", "“%@” đã có trong mục Preset."), {saved.name}));
    }
}

void CommunityDetailState::countUse() { [[maybe_unused]] auto task = runCount(m_item.id); }

// Takes the id by value, so the coroutine has its own copy while it waits, whatever happens to
// this object.
QCoro::Task<> CommunityDetailState::runCount(std::string id) {
    QPointer<CommunityDetailState> self(this);
    QPointer<CommunityStore> store = m_context.store;
    auto call = CommunityAPI::countDownload(id);
    const auto reply = co_await std::move(call);
    if (!reply) co_return;  // a lost count is not worth a word
    // The use is already counted by now; this only refreshes the shown number, and only if the
    // view still exists and holds the same item.
    if (self && self->m_item.id == id) {
        self->m_item.downloads = *reply;
        Q_EMIT self->itemChanged();
        // The store may go away during the wait too, hence its own QPointer.
        if (store) store->update(self->m_item);
        Q_EMIT self->downloadCounted();
    }
}

QString CommunityDetailState::deleteQuestion() const {
    return say(QT_TRANSLATE_NOOP("Velmora", "Xoá “%@” khỏi kho cộng đồng?"), {m_item.title});
}

void CommunityDetailState::deleteItem() {
    const auto session = token();
    // The session is read at the click and handed on, so signing out during the request does not
    // change the one it uses.
    if (!session) return;
    [[maybe_unused]] auto task = runDelete(*session);
}

QCoro::Task<> CommunityDetailState::runDelete(std::string session) {
    setBusy(true);
    QPointer<CommunityDetailState> self(this);
    auto call = CommunityAPI::remove(m_item.id, std::move(session));
    const auto reply = co_await std::move(call);
    if (!self) co_return;
    // A handler of removed() may close the view and delete this object, so self is checked once
    // more before the busy state is cleared.
    if (reply) Q_EMIT removed(itemId());
    else setMessage(QString::fromStdString(CommunityAPI::message(reply.error())));
    if (self) setBusy(false);
}

void CommunityDetailState::report(const QString& reason) {
    const auto session = token();
    if (!session) return;
    [[maybe_unused]] auto task = runReport(reason.toStdString(), *session);
}

// Both strings are held by value, since the caller's copies are gone once the coroutine first
// suspends. Unlike liking and deleting, a report leaves the busy state alone.
QCoro::Task<> CommunityDetailState::runReport(std::string reason, std::string session) {
    QPointer<CommunityDetailState> self(this);
    auto call = CommunityAPI::report(m_item.id, std::move(reason), std::move(session));
    const auto reply = co_await std::move(call);
    if (!self) co_return;
    setMessage(reply ? say(QT_TRANSLATE_NOOP("Velmora", "Cảm ơn bạn. Chúng tôi sẽ xem xét preset này."))
                     : QString::fromStdString(CommunityAPI::message(reply.error())));
}

void CommunityDetailState::setMessage(const QString& message) {
    // An unchanged text sends no signal, so applying the same item twice announces its message
    // once.
    if (message == m_message) return;
    m_message = message;
    Q_EMIT messageChanged();
}

void CommunityDetailState::setBusy(bool busy) {
    if (busy == m_busy) return;
    m_busy = busy;
    Q_EMIT busyChanged();
}

}  // namespace velmora::ui
