// Shooting from the computer: shutter, one-shot autofocus, movie start and stop, and focus on a
// tapped point of the live picture. Each is one camera command; a capture also imports its shot.

#include "camera/wifi/LumixWiFi.h"

#include "util/Localized.h"

#include <cmath>

namespace velmora {

int LumixWiFi::focusCoordinate(double fraction) {
    if (!(fraction > 0)) return 0;  // negative or not a number
    return int(std::lround(std::min(fraction, 1.0) * 1000));
}

void LumixWiFi::capture() {
    if (!isConnected()) return;
    m_loop.post(guarded([host = currentHost()](LumixWiFi& remote) {
        remote.command(host, "mode=camcmd&value=capture", [&remote](const std::string& code) {
            remote.log(localized(QT_TRANSLATE_NOOP("Velmora", "Wi-Fi: chụp → %@"), {code}), code != "ok");
            if (code != "ok") return;
            // The shot is imported from here; the new-shot detector must not count it again.
            remote.m_shutterWatch.quietUntil = remote.m_loop.now() + kCaptureQuiet;
            remote.m_shutterWatch.writing = remote.m_shutterWatch.counted = false;
            remote.queueImport(1);
        });
    }));
}

void LumixWiFi::autofocus() {
    if (!isConnected()) return;
    m_loop.post(guarded([host = currentHost()](LumixWiFi& remote) {
        remote.command(host, "mode=camcmd&value=oneshot_af", [&remote](const std::string& code) {
            if (code != "ok") remote.log(localized(QT_TRANSLATE_NOOP("Velmora", "Wi-Fi: lấy nét → %@"), {code}), true);
        });
    }));
}

void LumixWiFi::toggleRecording() {
    if (!isConnected()) return;
    const bool stop = m_recording;
    m_loop.post(guarded([host = currentHost(), stop](LumixWiFi& remote) {
        const std::string value = stop ? "video_recstop" : "video_recstart";
        const std::string what =
            localized(stop ? QT_TRANSLATE_NOOP("Velmora", "dừng quay") : QT_TRANSLATE_NOOP("Velmora", "quay video"));
        remote.command(host, "mode=camcmd&value=" + value, [&remote, what](const std::string& code) {
            remote.log("Wi-Fi: " + what + " → " + code, code != "ok");
        });
    }));
}

void LumixWiFi::focus(double x, double y) {
    if (!isConnected()) return;
    const std::string point = std::to_string(focusCoordinate(x)) + "/" + std::to_string(focusCoordinate(y));
    m_loop.post(guarded([host = currentHost(), point](LumixWiFi& remote) {
        remote.command(host, "mode=camctrl&type=touch&value=" + point + "&value2=on",
                       [&remote, host, point](const std::string& code) {
                           if (code != "ok")
                               remote.log(
                                   localized(QT_TRANSLATE_NOOP("Velmora", "Wi-Fi: lấy nét tại %@ → %@"), {point, code}),
                                   true);
                           remote.command(host, "mode=camctrl&type=touch&value=0/0&value2=off", [](std::string) {});
                       });
    }));
}

}  // namespace velmora
