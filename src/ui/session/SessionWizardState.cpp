/*
 * Drives a three-step wizard that ends in starting a session. Changes in the sign-in, the Google
 * connection and the stored choices all meet in destinationsChanged, which makes QML read the
 * destination getters again, asks for remembered album options and updates canStart. Step requests
 * and remembered options are taken only while the wizard is showing, so both are tried again when
 * it appears. The start itself is a coroutine or a hand-over to the library, depending on how the
 * wizard is hosted.
 */
#include "session/SessionWizardState.h"

#include "delivery/LiveAlbumOptions.h"
#include "kit/QtText.h"
#include "library/CameraUse.h"
#include "library/Library.h"
#include "library/Uploads.h"
#include "service/AuthManager.h"
#include "tethering/CameraController.h"
#include "util/Localized.h"

#include <QCoro/QCoroTask>

#include <algorithm>

#include <qcoro/qcorotask.h>

namespace velmora::ui {
namespace {

// Keys into the stored defaults: with another spelling, choices already saved under these would no
// longer be found.
constexpr const char* kAutoUpload = "autoUploadNewSessions";
constexpr const char* kCloud = "newSessionCloud";
constexpr const char* kWiFi = "connectOverWiFi";

}  // namespace

SessionWizardState::SessionWizardState(QObject* parent) : QObject(parent) {
    connect(&m_options, &LiveAlbumOptionsModel::changed, this, &SessionWizardState::optionsChanged);
    connect(this, &SessionWizardState::destinationsChanged, this, &SessionWizardState::askRemembered);
    // canStart() is computed from the starting flag, the destination and the album options, so it
    // has to be signalled again after a change in any of the three.
    for (const auto signal : {&SessionWizardState::destinationsChanged, &SessionWizardState::optionsChanged,
                              &SessionWizardState::startingChanged})
        connect(this, signal, this, &SessionWizardState::canStartChanged);
}

void SessionWizardState::setCameraUse(CameraUse* cameraUse) {
    if (!m_cameraUse.hold(cameraUse)) return;
    if (cameraUse) {
        m_cameraUse.follow({&CameraUse::wizardStepRequestChanged}, this, &SessionWizardState::takeStepRequest);
        m_cameraUse.keep(
            connect(&cameraUse->trial(), &TrialShots::keptChanged, this, &SessionWizardState::trialChanged));
        m_cameraUse.keep(
            connect(&cameraUse->trial(), &TrialShots::shotsChanged, this, &SessionWizardState::trialChanged));
    }
    Q_EMIT cameraUseChanged();
    Q_EMIT trialChanged();
    // Picks up a request made before this part was set, for which no signal will come any more.
    takeStepRequest();
}

void SessionWizardState::setUploads(Uploads* uploads) {
    if (!m_uploads.hold(uploads)) return;
    if (uploads)
        m_uploads.keep(
            connect(&uploads->liveShare(), &LiveShare::tokenChanged, this, &SessionWizardState::destinationsChanged));
    Q_EMIT uploadsChanged();
    Q_EMIT destinationsChanged();
}

void SessionWizardState::setGoogle(GoogleDrive* google) {
    if (m_google == google) return;
    // This part is a plain QPointer, so its connection is managed by hand. Without the disconnect,
    // the previous connection object would go on raising destinationsChanged.
    disconnect(m_googleChanges);
    m_google = google;
    if (google)
        m_googleChanges = connect(google, &GoogleDrive::changed, this, &SessionWizardState::destinationsChanged);
    Q_EMIT googleChanged();
    Q_EMIT destinationsChanged();
}

void SessionWizardState::setShowing(bool showing) {
    if (m_showing == showing) return;
    // Has to be set before the two calls below, which return at once while m_showing is false.
    m_showing = showing;
    Q_EMIT showingChanged();
    takeStepRequest();
    askRemembered();
}

void SessionWizardState::askRemembered() {
    if (!m_showing || !m_uploads) return;
    const std::optional<std::string> token = m_uploads->liveShare().token();
    // Repeated destinationsChanged signals with the same token stop here, so edits to the options
    // are not overwritten by another load. A different token, as after signing in anew, loads
    // again.
    if (!token || token == m_rememberedFor) return;
    m_rememberedFor = token;
    m_options.loadRemembered(m_uploads->liveShare());
}

void SessionWizardState::takeStepRequest() {
    if (!m_showing || !m_cameraUse || !m_cameraUse->wizardStepRequest()) return;
    // Copied out before the request is cleared below. A nested call during the clearing finds no
    // request and returns.
    const int requested = *m_cameraUse->wizardStepRequest();
    // The name typed before the wizard is the session's, unless the wizard's own field says another.
    m_typedName = QString::fromStdString(m_cameraUse->wizardName());
    if (!m_typedName.isEmpty()) setName(m_typedName);
    m_cameraUse->setWizardStepRequest(std::nullopt);
    go(requested);
}

QString SessionWizardState::title() const {
    switch (m_step) {
    case 0: return say(QT_TRANSLATE_NOOP("Velmora", "Nối máy ảnh"));
    case 1: return say(QT_TRANSLATE_NOOP("Velmora", "Xuất ảnh lúc nào?"));
    default: return say(QT_TRANSLATE_NOOP("Velmora", "Gửi ảnh đi đâu?"));
    }
}

QString SessionWizardState::progress() const {
    return say(QT_TRANSLATE_NOOP("Velmora", "Bước %1/%2")).arg(m_step + 1).arg(kLastStep + 1);
}

QString SessionWizardState::trialNote() const {
    if (!m_cameraUse || !m_cameraUse->trial().kept()) return {};
    return say(QT_TRANSLATE_NOOP("Velmora", "%1 ảnh thử máy sẽ là ảnh đầu tiên của phiên này."))
        .arg(m_cameraUse->trial().count());
}

bool SessionWizardState::link() const { return Library::defaults().boolean(kWiFi, false); }

void SessionWizardState::setLink(bool on) {
    Library::defaults().setBoolean(kWiFi, on);
    Q_EMIT linkChanged();
}

bool SessionWizardState::cloudDefault() const { return Library::defaults().boolean(kCloud, true); }

void SessionWizardState::setCloudDefault(bool on) {
    Library::defaults().setBoolean(kCloud, on);
    Q_EMIT destinationsChanged();
}

bool SessionWizardState::signedIn() const { return m_uploads && m_uploads->liveShare().token().has_value(); }

AuthManager* SessionWizardState::auth() const { return m_uploads ? m_uploads->liveShare().auth() : nullptr; }

bool SessionWizardState::autoUpload() const {
    // The stored choice counts only while Google has tokens: a saved true reads as off when
    // disconnected and as on again once tokens are back.
    return m_google && m_google->tokens() && Library::defaults().boolean(kAutoUpload, false);
}

QString SessionWizardState::uploadSubtitle() const {
    if (!m_google || !m_google->tokens()) return say(QT_TRANSLATE_NOOP("Velmora", "Kết nối Google một lần khi bật"));
    return QString::fromStdString(m_google->account().value_or(""));
}

QString SessionWizardState::driveError() const {
    // Once tokens exist an earlier error is no longer shown.
    if (!m_google || m_google->tokens() || !m_google->lastError()) return {};
    return QString::fromStdString(*m_google->lastError());
}

void SessionWizardState::setName(const QString& name) {
    if (m_name == name) return;
    m_name = name;
    Q_EMIT nameChanged();
}

void SessionWizardState::setStarting(bool starting) {
    if (m_starting == starting) return;
    m_starting = starting;
    Q_EMIT startingChanged();
}

void SessionWizardState::go(int step) {
    // Out-of-range steps land on the nearest end: go(5) shows step 2 and go(-1) step 0.
    const int clamped = std::clamp(step, 0, kLastStep);
    if (clamped == m_step) return;
    m_step = clamped;
    Q_EMIT stepChanged();
}

void SessionWizardState::start() {
    if (!m_cameraUse || !canStart()) return;
    // Makes canStart() false, so a second press during the start returns above.
    setStarting(true);
    if (CameraController* camera = m_cameraUse->camera();
        camera && !camera->sessionOpen() && (camera->camera() || !camera->cameras().empty()))
        camera->connect();
    const bool cloud = toCloud();
    // No options means a session without a cloud album. Both values are taken here, before the
    // sheet is asked to close.
    std::optional<LiveAlbumOptions> options = cloud ? std::optional(m_options.options()) : std::nullopt;
    // The wizard's field shows with the album only; without one the name typed before stands.
    std::string name = (cloud ? m_name : m_typedName).toStdString();
    if (m_hasClose) {
        Q_EMIT closeRequested();
        // The library runs it: the sheet and this state are gone by then.
        m_cameraUse->startPhoneSessionAfterHandOver(std::move(name), std::move(options));
        return;
    }
    // Everything is passed as a parameter, not captured: parameters are copied into the
    // coroutine's frame, while captures would die with the temporary lambda at the first
    // suspension.
    [](QPointer<SessionWizardState> self, QPointer<CameraUse> cameraUse, std::string name,
       std::optional<LiveAlbumOptions> options) -> QCoro::Task<> {
        co_await cameraUse->startPhoneSession(std::move(name), std::move(options));
        // The page may have been destroyed during the wait, so the pointer is checked before the
        // wizard is reset for the next session.
        if (!self) co_return;
        self->setStarting(false);
        self->setName({});
        self->m_typedName.clear();
        self->go(0);
    }(this, m_cameraUse.get(), std::move(name), std::move(options));
}

void SessionWizardState::setAutoUpload(bool on) {
    if (!on) {
        Library::defaults().setBoolean(kAutoUpload, false);
        Q_EMIT destinationsChanged();
        return;
    }
    if (!m_google) return;
    if (m_google->tokens()) {
        Library::defaults().setBoolean(kAutoUpload, true);
        Q_EMIT destinationsChanged();
        return;
    }
    // The sign-in outlives the wizard: a success is stored whether or not the wizard is still there.
    [](QPointer<SessionWizardState> self, QPointer<GoogleDrive> google) -> QCoro::Task<> {
        const bool connected = co_await google->connectAccount(false);
        if (connected) Library::defaults().setBoolean(kAutoUpload, true);
        // Signalled after a failure too, so that the switch falls back to off and driveError() is
        // read again.
        if (self) Q_EMIT self->destinationsChanged();
    }(this, m_google);
}

}  // namespace velmora::ui
