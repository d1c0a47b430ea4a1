/*
 * Keeps an editable copy of an album's settings and turns the differences into service calls.
 * begin() stores the album and fills the fields; the setters change those fields, and plan()
 * compares them with the stored album. Both the save button's state and save() rest on that
 * comparison, so they agree on what counts as a change. The send() coroutine works from its own
 * Plan and reports back through finish(). One signal, changed(), refreshes the bound properties,
 * progress texts included.
 */
#include "nimbra/AlbumEditState.h"

#include "albumoptions/AlbumPin.h"
#include "delivery/ClientSelection.h"
#include "delivery/LiveShare.h"

#include <QCoreApplication>

namespace velmora::ui {

namespace {
// Gives an empty string when the gallery has no entry, which callers take as the cue to show their
// fixed text. With done 3 and total 12 the lead is followed by "3/12".
QString progressText(const char* lead, const std::map<std::string, LiveShare::PassProgress>& passes,
                     const std::string& gallery) {
    const auto found = passes.find(gallery);
    if (found == passes.end()) return {};
    return QCoreApplication::translate("Velmora", lead) + QString::number(found->second.done) + u'/' +
           QString::number(found->second.total);
}
}  // namespace

// What a save sends, worked out from the fields before the first call.
struct AlbumEditState::Plan {
    // An empty optional below means the setting is unchanged and gets no call.
    std::string gallery;
    std::optional<QString> name;
    std::optional<int> days;
    std::optional<std::optional<std::string>> pin;  // none inside: remove the PIN
    std::optional<bool> faces;
    std::optional<bool> requests;
};

AlbumEditState::AlbumEditState(QObject* parent) : QObject(parent) {}

AlbumEditState::~AlbumEditState() = default;

void AlbumEditState::begin(gallery::Remote album, ClientSelection& selection, LiveShare& engine) {
    m_album = std::move(album);
    m_selection = &selection;
    m_engine = &engine;
    // Without this, a second begin() would leave the earlier connection in place and changed()
    // would fire twice per progress step.
    QObject::disconnect(m_progress);
    m_progress = connect(&engine, &LiveShare::passProgressChanged, this, &AlbumEditState::changed);
    m_keepMenu.show(albumKeepMenu(m_album, QDateTime::currentDateTimeUtc()));
    m_name = QString::fromStdString(m_album.title);
    m_usePin = m_album.pin.has_value();
    m_pin = QString::fromStdString(m_album.pin.value_or(""));
    // A missing flag reads as off, here and in plan(), so opening such an album does not count as
    // a change.
    m_faces = m_album.faces.value_or(false);
    m_requests = m_album.requests.value_or(false);
    m_days = 0;
    m_error.reset();
    Q_EMIT changed();
}

void AlbumEditState::setName(const QString& name) {
    // Returning on an equal value keeps a bound control from setting off needless updates.
    if (name == m_name) return;
    m_name = name;
    Q_EMIT changed();
}

void AlbumEditState::setDays(int days) {
    if (days == m_days) return;
    m_days = days;
    Q_EMIT changed();
}

void AlbumEditState::setUsePin(bool on) {
    if (on == m_usePin) return;
    m_usePin = on;
    // Drawn before changed() goes out, so bindings see the switch and the PIN together. A PIN
    // already in the field is kept, also across off and on.
    if (on && m_pin.isEmpty()) m_pin = AlbumPin::random();
    Q_EMIT changed();
}

void AlbumEditState::setPin(const QString& pin) {
    if (pin == m_pin) return;
    m_pin = pin;
    Q_EMIT changed();
}

void AlbumEditState::setFaces(bool on) {
    if (on == m_faces) return;
    m_faces = on;
    Q_EMIT changed();
}

void AlbumEditState::setRequests(bool on) {
    if (on == m_requests) return;
    m_requests = on;
    Q_EMIT changed();
}

// For " \t" both ends meet and the result is empty, which canSave() refuses.
QString AlbumEditState::trimmedName(const QString& name) {
    qsizetype from = 0, to = name.size();
    const auto blank = [](QChar c) { return c == u' ' || c == u'\t'; };
    while (from < to && blank(name[from])) ++from;
    while (to > from && blank(name[to - 1])) --to;
    return name.mid(from, to - from);
}

AlbumEditState::Plan AlbumEditState::plan() const {
    Plan plan;
    plan.gallery = m_album.id;
    if (const QString name = trimmedName(m_name); !name.isEmpty() && name.toStdString() != m_album.title)
        plan.name = name;
    if (m_days > 0) plan.days = m_days;
    // The outer optional says whether to call, the inner one what to set. Stored "1234" with the
    // switch off gives a set outer and an empty inner; assigning std::nullopt instead would mean
    // no call at all.
    if (m_usePin && m_album.pin != m_pin.toStdString()) plan.pin = std::optional(m_pin.toStdString());
    else if (!m_usePin && m_album.pin) plan.pin = std::optional<std::string>();
    if (live()) {
        if (m_faces != m_album.faces.value_or(false)) plan.faces = m_faces;
        if (m_requests != m_album.requests.value_or(false)) plan.requests = m_requests;
    }
    return plan;
}

bool AlbumEditState::modified() const {
    const Plan wanted = plan();
    return wanted.name || wanted.days || wanted.pin || wanted.faces || wanted.requests;
}

bool AlbumEditState::pinOk() const { return !m_usePin || AlbumPin::valid(m_pin); }

bool AlbumEditState::canSave() const {
    return !m_saving && m_selection && modified() && pinOk() && !trimmedName(m_name).isEmpty();
}

QString AlbumEditState::facesDetail() const {
    // The engine is null before begin() and again once it has been destroyed.
    if (m_engine)
        if (QString progress =
                progressText(QT_TRANSLATE_NOOP("Velmora", "Đang đọc khuôn mặt "), m_engine->faceReading(), m_album.id);
            !progress.isEmpty())
            return progress;
    return tr(
        "Khách chụp selfie, trang lọc ra ảnh có mình. Selfie không rời điện thoại khách. Tắt thì dữ liệu "
        "khuôn mặt bị xoá.");
}

QString AlbumEditState::requestsDetail() const {
    if (m_engine)
        if (QString progress = progressText(QT_TRANSLATE_NOOP("Velmora", "Đang tạo bản xem trước "),
                                            m_engine->previewMaking(), m_album.id);
            !progress.isEmpty())
            return progress;
    return tr("Khách xem bản watermark, chọn ảnh rồi gửi yêu cầu; bạn duyệt mới nhận ảnh đủ chất lượng.");
}

void AlbumEditState::save() {
    if (!canSave()) return;
    // Set before the coroutine starts, so canSave() turns down a second save() while calls are
    // running.
    m_saving = true;
    m_error.reset();
    Q_EMIT changed();
    // The plan is fixed here; edits made during the save do not alter what is sent. Dropping the
    // task does not cancel the coroutine.
    [[maybe_unused]] auto task = send(this, m_selection, plan());
}

// The calls go on when the sheet closes meanwhile; only what they tell it needs the sheet.
QCoro::Task<> AlbumEditState::send(QPointer<AlbumEditState> self, QPointer<ClientSelection> selection, Plan plan) {
    const auto failed = [&]() {
        if (!self) return;
        const auto message = selection ? selection->error() : std::nullopt;
        self->finish(message ? QString::fromStdString(*message) : tr("Chưa lưu được — kiểm tra mạng"));
    };
    if (plan.name) {
        // The selection may be destroyed during any wait, so each step tests it again and treats
        // null as a failure.
        const bool ok = selection && co_await selection->rename(plan.gallery, plan.name->toStdString());
        if (!ok) co_return failed();
        if (self) Q_EMIT self->renamed(*plan.name);
    }
    if (plan.days) {
        // Only the presence of a result matters here; its value is not used.
        const bool ok = selection && (co_await selection->keep(plan.gallery, *plan.days)).has_value();
        if (!ok) co_return failed();
    }
    if (plan.pin) {
        const bool ok = selection && co_await selection->setPin(*plan.pin, plan.gallery);
        if (!ok) co_return failed();
    }
    if (plan.faces) {
        const bool ok = selection && co_await selection->setFaces(*plan.faces, plan.gallery);
        if (!ok) co_return failed();
    }
    if (plan.requests) {
        const bool ok = selection && co_await selection->setRequests(*plan.requests, plan.gallery);
        if (!ok) co_return failed();
    }
    if (self) self->finish(std::nullopt);
}

// m_saving is cleared before changed(), so bindings reading canSave() see the finished state.
// saved() comes last, after the fields have settled, and only without an error.
void AlbumEditState::finish(std::optional<QString> error) {
    m_saving = false;
    m_error = std::move(error);
    Q_EMIT changed();
    if (!m_error) Q_EMIT saved();
}

}  // namespace velmora::ui
