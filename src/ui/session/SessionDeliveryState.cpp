/*
 * Derives the text and switches of the delivery rows from the panel's project, read afresh on each
 * call, and passes user actions on to the library parts that store them. Any part may be missing:
 * readers then fall back to empty or off values and actions do nothing. Signals from the parts,
 * the Drive queue, the client albums and the sent counts all funnel into changed, so views reread
 * everything at once. Turning on Drive upload may first run a sign-in that outlives this object.
 */
#include "session/SessionDeliveryState.h"

#include "delivery/ClientSelection.h"
#include "delivery/GoogleDrive.h"
#include "delivery/GuestSettings.h"
#include "delivery/LiveGallery.h"
#include "delivery/LiveShare.h"
#include "kit/QtText.h"
#include "library/BrowsingState.h"
#include "library/CameraUse.h"
#include "library/Exports.h"
#include "library/PhotoCatalog.h"
#include "library/Projects.h"
#include "library/Uploads.h"
#include "util/Localized.h"

#include <QDateTime>

#include <QCoro/QCoroTask>
#include <QStringList>

#include <qcoro/qcorotask.h>

namespace velmora::ui {
namespace {

// Runs on after the row that started it is gone: it holds only the exports and the project id.
QCoro::Task<> signInThenUpload(QPointer<GoogleDrive> google, QPointer<Exports> exports, Uuid project) {
    // The parameters live in the coroutine's own frame, and the guarded pointers turn null if
    // their objects are destroyed, so nothing here reaches back to the row.
    if (!google) co_return;
    const bool connected = co_await google->connectAccount(false);
    // Exports is tested after the wait, since it may have been destroyed while the user was
    // signing in. A refused sign-in leaves the project's flag as it was.
    if (connected && exports) exports->setGoogleDriveAuto(true, project);
}

}  // namespace

SessionDeliveryState::SessionDeliveryState(QObject* parent) : QObject(parent) {}

SessionDeliveryState::~SessionDeliveryState() {
    // The handlers capture this and emit from it. Cutting them here stops them before the members
    // are destroyed, whereas QObject's own disconnect comes only after that.
    for (const auto& connection : m_connections) QObject::disconnect(connection);
}

void SessionDeliveryState::setProjects(Projects* projects) {
    if (m_projects.hold(projects)) partMoved();
}

void SessionDeliveryState::setCatalog(PhotoCatalog* catalog) {
    if (!m_catalog.hold(catalog)) return;
    // Projects itself is not followed; the album, active session and browsing source signals stand
    // in for a change of the panel's project.
    m_catalog.follow({&PhotoCatalog::albumsChanged, &PhotoCatalog::activeSessionIDChanged}, this,
                     &SessionDeliveryState::changed);
    partMoved();
}

void SessionDeliveryState::setBrowsing(BrowsingState* browsing) {
    if (!m_browsing.hold(browsing)) return;
    m_browsing.follow({&BrowsingState::sourceChanged}, this, &SessionDeliveryState::changed);
    partMoved();
}

void SessionDeliveryState::setUploads(Uploads* uploads) {
    if (!m_uploads.hold(uploads)) return;
    m_uploads.follow({&Uploads::uploadsChanged}, this, &SessionDeliveryState::changed);
    // The sent counts come from the LiveShare inside uploads, so the connections must be made
    // again for the new one.
    watch();
    partMoved();
}

void SessionDeliveryState::setExports(Exports* exports) {
    if (m_exports.hold(exports)) partMoved();
}

void SessionDeliveryState::setCameraUse(CameraUse* cameraUse) {
    if (m_cameraUse.hold(cameraUse)) partMoved();
}

void SessionDeliveryState::partMoved() {
    Q_EMIT partsChanged();
    Q_EMIT changed();
}

void SessionDeliveryState::setGoogle(GoogleDrive* google) {
    if (google == m_google) return;
    m_google = google;
    watch();
    partMoved();
}

void SessionDeliveryState::setSelection(ClientSelection* selection) {
    // Null is allowed and returns to the shared selection. There is no test for the same value, so
    // each call reconnects and redraws.
    m_selection = selection;
    watch();
    Q_EMIT changed();
}

ClientSelection& SessionDeliveryState::selection() const {
    return m_selection ? *m_selection : ClientSelection::shared();
}

// The Drive queue, the sign-in, the sent counts and the album listing redraw the rows as they change.
void SessionDeliveryState::watch() {
    // Starts over each time: without dropping the old connections, a replaced part would keep
    // redrawing the rows and a kept one would do so twice.
    for (const auto& connection : m_connections) QObject::disconnect(connection);
    m_connections.clear();
    const auto refresh = [this] { Q_EMIT changed(); };
    m_connections.push_back(connect(&selection(), &ClientSelection::galleriesChanged, this, refresh));
    if (m_google) m_connections.push_back(connect(m_google, &GoogleDrive::changed, this, refresh));
    if (m_uploads) m_connections.push_back(connect(&m_uploads->liveShare(), &LiveShare::sentChanged, this, refresh));
}

// Nimbra -------------------------------------------------------------------------------------------

const Album* SessionDeliveryState::project() const { return m_projects ? m_projects->panelSession() : nullptr; }

bool SessionDeliveryState::hasLive() const {
    const Album* shown = project();
    return shown && shown->live;
}

// hasLive has to come first, as it covers both the missing project and the missing album that the
// dereference relies on.
bool SessionDeliveryState::liveOn() const { return hasLive() && project()->live->on; }

QString SessionDeliveryState::summary(const LiveGallery& album, long long sent,
                                      const std::vector<gallery::Remote>& listed) {
    QStringList parts{
        QString::fromStdString(localized(QT_TRANSLATE_NOOP("Velmora", "%lld ảnh đã lên"), {std::to_string(sent)}))};
    const QDateTime expires = QDateTime::fromString(QString::fromStdString(album.expiresAt), Qt::ISODateWithMs);
    // An empty or unreadable expiry leaves the deletion date out of the line.
    if (expires.isValid()) {
        // Day and month in the order of the language; the translation carries the pattern.
        const QString pattern = say(QT_TRANSLATE_NOOP("Velmora", "d/MM"));
        // The date is the local one: an expiry of 2030-01-29T18:00:00Z reads as 30/01 at UTC+7.
        parts << QString::fromStdString(
            localized(QT_TRANSLATE_NOOP("Velmora", "xoá %@"), {expires.toLocalTime().toString(pattern).toStdString()}));
    }
    if (!currentGuestSettings(album, listed).pin.empty()) parts << QStringLiteral("PIN");
    if (!album.on) parts << say(QT_TRANSLATE_NOOP("Velmora", "đang tạm dừng"));
    return parts.join(QStringLiteral(" · "));
}

QString SessionDeliveryState::nimbraSubtitle() const {
    if (!hasLive()) return say(QT_TRANSLATE_NOOP("Velmora", "Tạo link & mã QR cho khách khi bật"));
    const LiveGallery& album = *project()->live;
    // Without uploads the count is unknown and shown as 0, as it is for an album that has no entry
    // in the sent map.
    if (!m_uploads) return summary(album, 0, selection().galleries());
    const auto& sent = m_uploads->liveShare().sent();
    const auto found = sent.find(album.id);
    return summary(album, found == sent.end() ? 0 : found->second, selection().galleries());
}

QString SessionDeliveryState::manageTitle() const {
    return hasLive() ? say(QT_TRANSLATE_NOOP("Velmora", "Quản lý")) : say(QT_TRANSLATE_NOOP("Velmora", "Tạo…"));
}

void SessionDeliveryState::openDeliver() {
    if (m_cameraUse) m_cameraUse->setSessionTab(CameraUse::SessionTab::Deliver);
}

void SessionDeliveryState::setLiveOn(bool on) {
    const Album* shown = project();
    if (!shown) return;
    if (shown->live) {
        // Only the request is passed on; liveOn keeps reading the album, so the switch shows the
        // stored state.
        if (m_uploads) m_uploads->setLive(on, shown->id);
    } else if (on) {
        openDeliver();
    }
}

// Google Drive -------------------------------------------------------------------------------------

bool SessionDeliveryState::autoUpload() const {
    const Album* shown = project();
    // An unset flag counts as off. A project that asks for upload still reads as off while Google
    // has no tokens.
    return shown && shown->googleDriveAuto.value_or(false) && m_google && m_google->tokens();
}

bool SessionDeliveryState::driveConnecting() const { return m_google && m_google->connecting(); }

QString SessionDeliveryState::driveSubtitle() const {
    const Album* shown = project();
    if (!shown) return {};
    // autoUpload being true already proves m_google is set. The running test keeps the progress
    // text up when the queue is empty but work goes on, which then reads as 0 left.
    if (autoUpload() && (!m_google->queue().empty() || m_google->running()))
        return QString::fromStdString(localized(QT_TRANSLATE_NOOP("Velmora", "Đang tải lên · còn %lld ảnh"),
                                                {std::to_string(m_google->queue().size())}));
    // Once connected, the target folder is named even if automatic upload is off.
    if (m_google && m_google->tokens()) return QString::fromStdString("Velmora/" + shown->name);
    return say(QT_TRANSLATE_NOOP("Velmora", "Kết nối Google khi bật"));
}

QString SessionDeliveryState::driveTip() const {
    const Album* shown = project();
    if (!shown || !m_google || !m_google->tokens()) return {};
    return QString::fromStdString(localized(QT_TRANSLATE_NOOP("Velmora", "Ảnh đã chỉnh lên thư mục “Velmora/%@” · %@"),
                                            {shown->name, m_google->account().value_or("")}));
}

void SessionDeliveryState::setAutoUpload(bool on) {
    const Album* shown = project();
    if (!shown || !m_exports) return;
    if (!on) {
        // Switching off needs no Google connection, so it is handled before the tokens are looked
        // at.
        m_exports->setGoogleDriveAuto(false, shown->id);
        return;
    }
    if (m_google && m_google->tokens()) {
        m_exports->setGoogleDriveAuto(true, shown->id);
        return;
    }
    // The returned task is dropped and nobody waits for it; the coroutine carries on by itself.
    // The project id is copied in, so a later change of the panel's project does not redirect the
    // flag. Without a GoogleDrive it ends at once.
    signInThenUpload(m_google, m_exports.get(), shown->id);
}

// Re-upload ----------------------------------------------------------------------------------------

bool SessionDeliveryState::refreshApplies() const {
    const Album* shown = project();
    // The row matters only where photos can have gone up: with a live album, paused or not, or
    // with Drive upload in effect.
    return shown && (shown->live || autoUpload());
}

int SessionDeliveryState::staleCount() const {
    const Album* shown = project();
    return shown && m_uploads ? int(m_uploads->staleUploads(shown).size()) : 0;
}

QString SessionDeliveryState::refreshSubtitle() const {
    if (!m_uploads) return {};
    // The first that applies wins: a run's summary, then the number of waiting photos, then what
    // the automatic setting means. With 3 photos waiting and no summary, the count shows whether
    // or not the automatic setting is on.
    if (const auto run = m_uploads->uploadRunSummary()) return QString::fromStdString(*run);
    if (const int waiting = staleCount(); waiting > 0)
        return QString::fromStdString(localizedCount(QT_TRANSLATE_N_NOOP("Velmora", "%n ảnh chờ cập nhật"), waiting));
    if (autoRefresh()) return say(QT_TRANSLATE_NOOP("Velmora", "Sửa từng ảnh: tự gửi lại khi về lưới ảnh"));
    return say(QT_TRANSLATE_NOOP("Velmora", "Tắt: ảnh chỉnh lại chờ bạn bấm Cập nhật"));
}

bool SessionDeliveryState::autoRefresh() const {
    const Album* shown = project();
    // A project that never chose reads as off.
    return shown && shown->autoRefreshUploads.value_or(false);
}

void SessionDeliveryState::setAutoRefresh(bool on) {
    // The project is looked up at the time of the call, so the setting goes to whichever one the
    // panel shows then.
    if (const Album* shown = project(); shown && m_uploads) m_uploads->setAutoRefreshUploads(on, shown->id);
}

void SessionDeliveryState::updateStale() {
    if (const Album* shown = project(); shown && m_uploads) m_uploads->updateStaleUploads(shown);
}

}  // namespace velmora::ui
