#include "session/SessionDeliveryState.h"

#include "delivery/ClientSelection.h"
#include "delivery/GoogleDrive.h"
#include "delivery/GuestSettings.h"
#include "delivery/LiveGallery.h"
#include "delivery/LiveShare.h"
#include "kit/LibraryBinding.h"
#include "kit/QtText.h"
#include "library/BrowsingState.h"
#include "library/CameraUse.h"
#include "library/Exports.h"
#include "library/Library.h"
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

// Runs on after the row that started it is gone: it holds only the library and the project id.
QCoro::Task<> signInThenUpload(QPointer<GoogleDrive> google, HeldLibrary library, Uuid project) {
    if (!google) co_return;
    const bool connected = co_await google->connectAccount(false);
    if (connected && library) library->exports()->setGoogleDriveAuto(true, project);
}

}  // namespace

SessionDeliveryState::SessionDeliveryState(QObject* parent) : LibraryView(parent) {}

SessionDeliveryState::~SessionDeliveryState() {
    for (const auto& connection : m_connections) QObject::disconnect(connection);
}

void SessionDeliveryState::setLibrary(Library* library) {
    if (!bindLibrary(m_library, library, this, {},
                     {.catalog = {&PhotoCatalog::albumsChanged, &PhotoCatalog::activeSessionIDChanged},
                      .browsing = {&BrowsingState::sourceChanged},
                      .uploads = {&Uploads::uploadsChanged}},
                     [this] { Q_EMIT changed(); }))
        return;
    watch();
    Q_EMIT libraryChanged();
    Q_EMIT changed();
}

void SessionDeliveryState::setGoogle(GoogleDrive* google) {
    if (google == m_google) return;
    m_google = google;
    watch();
    Q_EMIT libraryChanged();
    Q_EMIT changed();
}

void SessionDeliveryState::setSelection(ClientSelection* selection) {
    m_selection = selection;
    watch();
    Q_EMIT changed();
}

ClientSelection& SessionDeliveryState::selection() const {
    return m_selection ? *m_selection : ClientSelection::shared();
}

// The Drive queue, the sign-in, the sent counts and the album listing redraw the rows as they change.
void SessionDeliveryState::watch() {
    for (const auto& connection : m_connections) QObject::disconnect(connection);
    m_connections.clear();
    const auto refresh = [this] { Q_EMIT changed(); };
    m_connections.push_back(connect(&selection(), &ClientSelection::galleriesChanged, this, refresh));
    if (m_google) m_connections.push_back(connect(m_google, &GoogleDrive::changed, this, refresh));
    if (m_library)
        m_connections.push_back(connect(&m_library->uploads()->liveShare(), &LiveShare::sentChanged, this, refresh));
}

// Nimbra -------------------------------------------------------------------------------------------

const Album* SessionDeliveryState::project() const {
    return m_library ? m_library->projects()->panelSession() : nullptr;
}

bool SessionDeliveryState::hasLive() const {
    const Album* shown = project();
    return shown && shown->live;
}

bool SessionDeliveryState::liveOn() const { return hasLive() && project()->live->on; }

QString SessionDeliveryState::summary(const LiveGallery& album, long long sent,
                                      const std::vector<gallery::Remote>& listed) {
    QStringList parts{
        QString::fromStdString(localized(QT_TRANSLATE_NOOP("Velmora", "%lld ảnh đã lên"), {std::to_string(sent)}))};
    const QDateTime expires = QDateTime::fromString(QString::fromStdString(album.expiresAt), Qt::ISODateWithMs);
    if (expires.isValid()) {
        // Day and month in the order of the language; the translation carries the pattern.
        const QString pattern = say(QT_TRANSLATE_NOOP("Velmora", "d/MM"));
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
    const auto& sent = m_library->uploads()->liveShare().sent();
    const auto found = sent.find(album.id);
    return summary(album, found == sent.end() ? 0 : found->second, selection().galleries());
}

QString SessionDeliveryState::manageTitle() const {
    return hasLive() ? say(QT_TRANSLATE_NOOP("Velmora", "Quản lý")) : say(QT_TRANSLATE_NOOP("Velmora", "Tạo…"));
}

void SessionDeliveryState::openDeliver() {
    if (m_library) m_library->cameraUse()->setSessionTab(CameraUse::SessionTab::Deliver);
}

void SessionDeliveryState::setLiveOn(bool on) {
    const Album* shown = project();
    if (!shown) return;
    if (shown->live) m_library->uploads()->setLive(on, shown->id);
    else if (on) openDeliver();
}

// Google Drive -------------------------------------------------------------------------------------

bool SessionDeliveryState::autoUpload() const {
    const Album* shown = project();
    return shown && shown->googleDriveAuto.value_or(false) && m_google && m_google->tokens();
}

bool SessionDeliveryState::driveConnecting() const { return m_google && m_google->connecting(); }

QString SessionDeliveryState::driveSubtitle() const {
    const Album* shown = project();
    if (!shown) return {};
    if (autoUpload() && (!m_google->queue().empty() || m_google->running()))
        return QString::fromStdString(localized(QT_TRANSLATE_NOOP("Velmora", "Đang tải lên · còn %lld ảnh"),
                                                {std::to_string(m_google->queue().size())}));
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
    if (!shown) return;
    if (!on) {
        m_library->exports()->setGoogleDriveAuto(false, shown->id);
        return;
    }
    if (m_google && m_google->tokens()) {
        m_library->exports()->setGoogleDriveAuto(true, shown->id);
        return;
    }
    signInThenUpload(m_google, m_library, shown->id);
}

// Re-upload ----------------------------------------------------------------------------------------

bool SessionDeliveryState::refreshApplies() const {
    const Album* shown = project();
    return shown && (shown->live || autoUpload());
}

int SessionDeliveryState::staleCount() const {
    const Album* shown = project();
    return shown ? int(m_library->uploads()->staleUploads(shown).size()) : 0;
}

QString SessionDeliveryState::refreshSubtitle() const {
    if (!m_library) return {};
    if (const auto run = m_library->uploads()->uploadRunSummary()) return QString::fromStdString(*run);
    if (const int waiting = staleCount(); waiting > 0)
        return QString::fromStdString(localizedCount(QT_TRANSLATE_N_NOOP("Velmora", "%n ảnh chờ cập nhật"), waiting));
    if (autoRefresh()) return say(QT_TRANSLATE_NOOP("Velmora", "Sửa từng ảnh: tự gửi lại khi về lưới ảnh"));
    return say(QT_TRANSLATE_NOOP("Velmora", "Tắt: ảnh chỉnh lại chờ bạn bấm Cập nhật"));
}

bool SessionDeliveryState::autoRefresh() const {
    const Album* shown = project();
    return shown && shown->autoRefreshUploads.value_or(false);
}

void SessionDeliveryState::setAutoRefresh(bool on) {
    if (const Album* shown = project()) m_library->uploads()->setAutoRefreshUploads(on, shown->id);
}

void SessionDeliveryState::updateStale() {
    if (const Album* shown = project()) m_library->uploads()->updateStaleUploads(shown);
}

}  // namespace velmora::ui

// Its moc output needs the whole Library: compiled here, beside the code that includes it anyway,
// and not in the module's shared moc unit.
#include "moc_SessionDeliveryState.cpp"
