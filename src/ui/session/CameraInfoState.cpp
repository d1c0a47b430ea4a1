/*
 * Turns the camera controller's state into texts, a status tone and numbers for display. The
 * controller's signals are all passed on as changed, and each getter computes its result anew from
 * the controller. Exposure readouts try the maker's own setting first and then the standard PTP
 * property, before they fall back to a placeholder. The commands are handed straight to the
 * controller and do nothing without one.
 */
#include "session/CameraInfoState.h"

#include "kit/QtText.h"
#include "session/CameraReadouts.h"
#include "util/Localized.h"

#include <QVariantMap>

namespace velmora::ui {
namespace {

const QString kDash = QStringLiteral("–");      // U+2013: a readout the camera does not report
const QString kLongDash = QStringLiteral("—");  // U+2014: the quality

}  // namespace

// The timer choices come from a fixed list, so they are filled in once and not on changed.
CameraInfoState::CameraInfoState(QObject* parent) : QObject(parent) { m_timerChoices.setRows(timerChoices()); }

void CameraInfoState::setCamera(CameraController* camera) {
    // A false from show() ends the call here: nothing is connected and nothing is announced.
    if (!m_camera.show(camera)) return;
    m_camera.follow(
        {&CameraController::camerasChanged, &CameraController::cameraChanged, &CameraController::sessionOpenChanged,
         &CameraController::readyChanged, &CameraController::deviceInfoChanged, &CameraController::propertiesChanged,
         &CameraController::lumixChanged, &CameraController::vendorBatteryChanged, &CameraController::countdownChanged,
         &CameraController::autoImportChanged, &CameraController::shotsThisSessionChanged,
         &CameraController::ptpipStateChanged, &CameraController::wifiChanged, &CameraController::selfTimerChanged},
        this, &CameraInfoState::changed);
    Q_EMIT cameraChanged();
    // The new controller may already hold values, and its own signals tell only of later changes.
    Q_EMIT changed();
}

CameraInfoState::Tone CameraInfoState::tone() const {
    // USB is tested first, so a plugged-in camera with a closed session is Orange even while Wi-Fi
    // is connected.
    if (hasUsbCamera()) {
        if (!sessionOpen()) return Tone::Orange;
        return m_camera->ready() ? Tone::Success : Tone::Warning;
    }
    if (wifiConnected()) return Tone::Success;
    // A PTP/IP session without a USB camera is a connected camera too.
    if (sessionOpen()) return m_camera->ready() ? Tone::Success : Tone::Warning;
    return Tone::Gray;
}

QString CameraInfoState::name() const {
    if (m_camera) {
        // An empty name counts as none. The device's own name wins, then the model known over
        // Wi-Fi, then the text for no connection.
        if (const auto device = m_camera->deviceName(); device && !device->empty())
            return QString::fromStdString(*device);
        if (wifiConnected())
            if (const auto& model = m_camera->wifi().model(); model && !model->empty())
                return QString::fromStdString(*model);
    }
    return say(QT_TRANSLATE_NOOP("Velmora", "Chưa kết nối"));
}

bool CameraInfoState::overWiFi() const {
    // sessionOpen() is tested first and must be true only with a controller set, since m_camera is
    // used right after it.
    return sessionOpen() && m_camera->ptpipState().kind == PTPIPState::Kind::connected;
}

QString CameraInfoState::hint() const {
    // The hint is given for a USB camera only; in other cases the text is empty.
    if (!hasUsbCamera()) return {};
    return QString::fromStdString(m_camera->connectionHint().value_or(""));
}

QString CameraInfoState::notConnectedTitle() const {
    if (!hasUsbCamera()) return say(QT_TRANSLATE_NOOP("Velmora", "Cắm máy ảnh bằng cáp USB"));
    const auto& named = m_camera->camera()->info().name;
    // A camera that reports no name, or an empty one, is called by the general word for a camera.
    return say(QT_TRANSLATE_NOOP("Velmora", "Đã thấy %1"))
        .arg(named && !named->empty() ? QString::fromStdString(*named) : say(QT_TRANSLATE_NOOP("Velmora", "máy ảnh")));
}

QString CameraInfoState::notConnectedLine() const {
    if (hasUsbCamera()) return say(QT_TRANSLATE_NOOP("Velmora", "Bấm Kết nối để bắt đầu nhận ảnh."));
    return say(
        QT_TRANSLATE_NOOP("Velmora", "Ảnh chụp xong tự về app. Bật chế độ PC/tethering trên máy nếu không thấy."));
}

// Reads the maker's setting. nullopt means no controller or a setting that is not reported, which
// lets the callers go on to their next source.
std::optional<QString> CameraInfoState::value(RemoteSetting setting) const {
    if (!m_camera) return std::nullopt;
    const auto found = m_camera->settings().find(settingKey(setting));
    if (found == m_camera->settings().end()) return std::nullopt;
    // The controller formats the raw number, as against standard(), which uses the general PTP
    // format.
    return QString::fromStdString(m_camera->format(setting, found->second.current));
}

// The same lookup among the standard PTP properties, keyed by the 16-bit property code.
std::optional<QString> CameraInfoState::standard(PTP::Prop prop) const {
    if (!m_camera) return std::nullopt;
    const auto found = m_camera->properties().find(std::uint16_t(prop));
    if (found == m_camera->properties().end()) return std::nullopt;
    return QString::fromStdString(PTP::format(prop, found->second.current));
}

QString CameraInfoState::mode() const { return value(RemoteSetting::mode).value_or(kDash); }

QString CameraInfoState::shutter() const {
    // The innermost fallback is the dash, so it appears only when neither source has a value.
    // Aperture and ISO follow the same order.
    return value(RemoteSetting::shutter).value_or(standard(PTP::Prop::shutter).value_or(kDash));
}

QString CameraInfoState::aperture() const {
    return value(RemoteSetting::aperture).value_or(standard(PTP::Prop::fNumber).value_or(kDash));
}

QString CameraInfoState::iso() const {
    return value(RemoteSetting::iso).value_or(standard(PTP::Prop::iso).value_or(kDash));
}

QString CameraInfoState::exposure() const {
    // The maker's text is returned as it is. Only the standard one loses its unit: "+0.3 EV" would
    // become "+0.3".
    if (const auto maker = value(RemoteSetting::exposure)) return *maker;
    if (const auto bias = standard(PTP::Prop::exposureBias)) return QString(*bias).remove(QStringLiteral(" EV"));
    return QStringLiteral("0.0");
}

QString CameraInfoState::whiteBalance() const {
    const QString named =
        value(RemoteSetting::whiteBalance).value_or(standard(PTP::Prop::whiteBalance).value_or(QStringLiteral("WB")));
    // Stays empty when the camera reports no colour temperature, so that the helper can tell this
    // from a number.
    std::optional<std::uint32_t> kelvin;
    if (m_camera)
        if (const auto found = m_camera->settings().find(settingKey(RemoteSetting::colorTemperature));
            found != m_camera->settings().end())
            kelvin = found->second.current;
    return readouts::withColourTemperature(named, kelvin);
}

QString CameraInfoState::quality() const { return value(RemoteSetting::quality).value_or(kLongDash); }

QString CameraInfoState::battery() const {
    if (!m_camera) return {};
    // The controller's own battery text comes first and the maker's level is used only when there
    // is none. With neither the result is an empty string, not a dash.
    const auto level = m_camera->batteryText() ? m_camera->batteryText() : m_camera->vendorBattery();
    return level ? readouts::batteryDigits(QString::fromStdString(*level)) : QString();
}

// The exposure correction as a count of third stops: the controller's own number if it has one,
// otherwise the standard property.
double CameraInfoState::evThirds() const {
    if (!m_camera) return 0;
    if (const auto thirds = m_camera->exposureThirds()) return *thirds;
    if (const auto found = m_camera->properties().find(std::uint16_t(PTP::Prop::exposureBias));
        found != m_camera->properties().end())
        return double(std::int16_t(found->second.current)) / 1000 * 3;  // thousandths of a stop
    return 0;
}

void CameraInfoState::setAutoImport(bool on) {
    if (m_camera) m_camera->setAutoImport(on);
}

void CameraInfoState::setTimer(int seconds) {
    if (m_camera) m_camera->setSelfTimer(seconds);
}

QString CameraInfoState::timerLabel() const {
    // 0 seconds stands for the timer being off and has its own text, here and in timerChoices().
    if (timer() == 0) return say(QT_TRANSLATE_NOOP("Velmora", "Hẹn giờ: tắt"));
    return say(QT_TRANSLATE_NOOP("Velmora", "Hẹn giờ: %1s")).arg(timer());
}

QVariantList CameraInfoState::timerChoices() {
    QVariantList choices;
    for (const int seconds : CameraController::kSelfTimerChoices)
        choices.append(QVariantMap{
            {QStringLiteral("seconds"), seconds},
            {QStringLiteral("label"), seconds == 0 ? say(QT_TRANSLATE_NOOP("Velmora", "Tắt hẹn giờ"))
                                                   : say(QT_TRANSLATE_NOOP("Velmora", "%1 giây")).arg(seconds)}});
    return choices;
}

void CameraInfoState::pressCapture() {
    if (m_camera) m_camera->pressShutter();
}

void CameraInfoState::connectCamera() {
    if (m_camera) m_camera->connect();
}

void CameraInfoState::disconnectCamera() {
    if (m_camera) m_camera->disconnect();
}

}  // namespace velmora::ui
