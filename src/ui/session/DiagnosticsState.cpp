/*
 * Backs a panel that sends raw PTP commands, selects the capture method and copies the log. send()
 * parses the typed text; an ordinary command goes straight to the hub, while one listed as
 * destructive waits in m_pending until confirmSend() or cancelSend(). Replacing the waiting
 * command goes through setPending(), which announces it. The remaining state belongs to the hub
 * and is read on demand.
 */
#include "session/DiagnosticsState.h"

#include "kit/QtText.h"
#include "session/HexText.h"
#include "util/Localized.h"

#include <QClipboard>
#include <QDateTime>
#include <QGuiApplication>

#include <algorithm>

namespace velmora::ui {
namespace {

struct Destructive {
    std::uint16_t opcode;
    const char* name;
};
// Operations that send() holds back for confirmation. A new entry needs no other change, since
// both the check and the displayed name use destructiveName().
constexpr Destructive kDestructive[] = {
    {0x100B, "DeleteObject"},
    {0x100F, "FormatStore"},
    {0x1010, "ResetDevice"},
    {0x1017, "ResetDevicePropValue"},
};

void systemClipboard(const QString& text) {
    QClipboard* clipboard = QGuiApplication::clipboard();
    clipboard->clear();
    clipboard->setText(text);
}

}  // namespace

DiagnosticsState::DiagnosticsState(QObject* parent) : QObject(parent), m_clipboard(systemClipboard) {}

std::optional<DiagnosticsState::RawCommand> DiagnosticsState::parse(const QString& opcode, const QString& params) {
    const auto code = hex<std::uint16_t>(opcode.toStdString());
    if (!code) return std::nullopt;
    RawCommand command{*code, {}};
    // Several spaces in a row count as one. A piece that does not parse as hex is left out, and
    // the others keep their order.
    for (const QString& piece : params.split(QLatin1Char(' '), Qt::SkipEmptyParts))
        if (const auto value = hex<std::uint32_t>(piece.toStdString())) command.params.push_back(*value);
    return command;
}

std::optional<QString> DiagnosticsState::destructiveName(std::uint16_t opcode) {
    const auto found = std::ranges::find(kDestructive, opcode, &Destructive::opcode);
    if (found == std::end(kDestructive)) return std::nullopt;
    return QString::fromLatin1(found->name);
}

QString DiagnosticsState::logText(const std::deque<CameraController::LogLine>& log) {
    QStringList lines;
    for (const auto& line : log) {
        // QDateTime counts milliseconds from the Unix epoch, so the clock of the log must use the
        // same epoch. The result is local time of day, without a date.
        const auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(line.time.time_since_epoch()).count();
        lines << QDateTime::fromMSecsSinceEpoch(ms).toString(QStringLiteral("HH:mm:ss")) + QLatin1Char(' ') +
                     QString::fromStdString(line.text);
    }
    return lines.join(QLatin1Char('\n'));
}

void DiagnosticsState::setCamera(CameraController* camera) {
    if (!m_camera.show(camera)) return;
    // A command waiting for the old camera must not be confirmed against the new one.
    setPending(std::nullopt);
    m_camera.follow({&CameraController::captureMethodChanged, &CameraController::deviceInfoChanged,
                     &CameraController::sessionOpenChanged, &CameraController::cameraChanged},
                    this, &DiagnosticsState::changed);
    Q_EMIT cameraChanged();
    Q_EMIT changed();
}

QStringList DiagnosticsState::captureMethods() {
    QStringList titles;
    // The position in allCaptureMethods() is the index that captureMethod() and setCaptureMethod()
    // use, so the three must keep to the same order.
    for (const auto& method : allCaptureMethods()) titles << QString::fromStdString(title(method));
    return titles;
}

int DiagnosticsState::captureMethod() const {
    if (!m_camera) return 0;
    const auto methods = allCaptureMethods();
    const auto found = std::ranges::find(methods, m_camera->captureMethod());
    // A method that is not in the list shows as the first entry.
    return found == methods.end() ? 0 : int(found - methods.begin());
}

void DiagnosticsState::setCaptureMethod(int index) {
    const auto methods = allCaptureMethods();
    if (!m_camera || index < 0 || index >= int(methods.size())) return;
    m_camera->setCaptureMethod(methods[std::size_t(index)]);
}

QString DiagnosticsState::infoLine() const {
    if (!m_camera || !m_camera->deviceInfo()) return {};
    const auto& info = *m_camera->deviceInfo();
    return say(QT_TRANSLATE_NOOP("Velmora", "%1 %2 · fw %3 · %4 lệnh · Hãng: %5"))
        .arg(QString::fromStdString(info.manufacturer), QString::fromStdString(info.model),
             QString::fromStdString(info.deviceVersion), QString::number(info.operations.size()),
             QString::fromStdString(m_camera->vendorName()));
}

QString DiagnosticsState::pendingOperation() const {
    if (!m_pending) return {};
    // Opcode 0x100B reads "0x100B DeleteObject".
    return QString::asprintf("0x%04X ", m_pending->opcode) + destructiveName(m_pending->opcode).value_or(QString());
}

bool DiagnosticsState::send(const QString& opcode, const QString& params) {
    auto command = parse(opcode, params);
    // Unreadable input leaves a command that is already waiting as it was.
    if (!command || !m_camera) return false;
    if (destructiveName(command->opcode)) {
        setPending(std::move(command));
        // False here means held back, not refused; the waiting command tells the two apart.
        return false;
    }
    // Sending an ordinary command drops one that was still waiting for confirmation.
    setPending(std::nullopt);
    m_camera->sendCustom(command->opcode, std::move(command->params));
    return true;
}

void DiagnosticsState::confirmSend() {
    if (!m_pending || !m_camera) return;
    // Moved out first, as clearing destroys the held command. Clearing before the call means that
    // a second confirmation finds nothing to send.
    RawCommand command = std::move(*m_pending);
    setPending(std::nullopt);
    m_camera->sendCustom(command.opcode, std::move(command.params));
}

void DiagnosticsState::cancelSend() { setPending(std::nullopt); }

void DiagnosticsState::setPending(std::optional<RawCommand> command) {
    // Repeating the same destructive command does not signal again.
    if (command == m_pending) return;
    m_pending = std::move(command);
    Q_EMIT pendingChanged();
}

void DiagnosticsState::readDeviceInfo() {
    if (sessionOpen()) m_camera->readDeviceInfo(1);
}

void DiagnosticsState::probe() {
    if (canProbe()) m_camera->probeLumix();
}

void DiagnosticsState::clearLog() {
    if (m_camera) m_camera->clearLog();
}

void DiagnosticsState::copyLog() {
    if (m_camera && m_clipboard) m_clipboard(logText(m_camera->log()));
}

}  // namespace velmora::ui
