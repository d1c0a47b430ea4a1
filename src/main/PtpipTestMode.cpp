/*
 * Drives a camera session over Wi-Fi as a chain of single-shot timers on the main event loop, with
 * no thread of its own. PtpipRun owns the camera controller; the controller's callbacks collect
 * photos and count frames, and the timed steps poll that state and print a verdict. Opening the
 * session leads to live view, capture, the wait for the photo and then the disconnect. A session
 * that fails to open skips to the disconnect, so both ways end in the same place, where the
 * failure count becomes the exit code.
 */
#include "PtpipTestMode.h"

#include "CameraModeTimes.h"
#include "HeadlessExit.h"
#include "ModeArguments.h"
#include "camera/vendors/VendorEntry.h"
#include "tethering/CameraController.h"
#include "tethering/LiveViewFeed.h"

#include <QCoreApplication>
#include <QTimer>

#include <cstdio>
#include <filesystem>
#include <memory>

namespace velmora {
namespace {

using namespace std::chrono_literals;

void ptpipLine(const std::string& line) {
    // Flushed line by line, so a reader behind a pipe follows the run as it goes and keeps what
    // was printed if the process is killed.
    std::printf("%s\n", line.c_str());
    std::fflush(stdout);
}

std::string hexNumber(std::uint32_t value) {
    // Eight hex digits and the closing zero are the most a 32-bit value needs.
    char text[16];
    std::snprintf(text, sizeof text, "%x", value);
    return text;
}

std::string stateText(const PTPIPState& state) {
    switch (state.kind) {
    case PTPIPState::Kind::off: return "off";
    case PTPIPState::Kind::connecting: return "connecting";
    case PTPIPState::Kind::connected: return "connected";
    case PTPIPState::Kind::failed: return "failed(\"" + state.message + "\")";
    }
    // Reached only by a value outside the enumerators; the switch itself has no default.
    return "off";
}

// One run: the hub, what it reported, and the steps, each scheduled on the main thread.
class PtpipRun : public std::enable_shared_from_this<PtpipRun> {
public:
    // The polls are 500 ms apart, hence two per second: 30 seconds give 60 polls. Opening the
    // session and waiting for the photo each get this full number.
    PtpipRun(std::filesystem::path folder, double seconds)
        : m_hub(std::move(folder)), m_polls(2 * wholeSeconds(seconds)) {}

    // The callbacks are set before connecting, so the first log line and the first photo are not
    // missed. They hold a plain this because the hub is a member; a shared pointer in them would
    // keep the run alive through itself.
    void start(const HostPort& address, const std::string& brand) {
        m_hub.setAutoImport(true);
        m_hub.onNewPhoto = [this](const std::filesystem::path& file) {
            m_photos.push_back(file);
            ptpipLine("NEW PHOTO " + file.string());
        };
        m_hub.onLog = [](const std::string& text, bool) { ptpipLine(text); };
        QObject::connect(&m_hub.liveView(), &LiveViewFeed::frameChanged, &m_hub, [this] {
            if (m_hub.liveView().frame() && !m_hub.liveView().frame()->empty()) ++m_frames;
        });
        m_hub.connectWiFi(address.host, brand, address.port);
        step(0);
    }

private:
    // Each pending timer holds a shared pointer to the run, which is what keeps it alive between
    // steps. The run must therefore be owned by a shared_ptr before the first call.
    void later(std::chrono::milliseconds delay, void (PtpipRun::*job)(std::int64_t), std::int64_t value) {
        QTimer::singleShot(delay, QCoreApplication::instance(),
                           [self = shared_from_this(), job, value] { ((*self).*job)(value); });
    }

    void check(bool passed, const std::string& text) {
        ptpipLine((passed ? "PASS " : "FAIL ") + text);
        if (!passed) ++m_failures;
    }

    // Attempts count up from 0. With 60 polls the attempt numbered 61 gives up, about 30.5 seconds
    // after the start; a failed state gives up at once.
    void step(std::int64_t attempt) {
        if (m_hub.sessionOpen() && m_hub.deviceInfo()) return sessionOpened();
        if (attempt <= m_polls && m_hub.ptpipState().kind != PTPIPState::Kind::failed)
            return later(500ms, &PtpipRun::step, attempt + 1);
        ptpipLine("FAIL Mở phiên qua Wi-Fi (" + stateText(m_hub.ptpipState()) + ")");
        ++m_failures;
        finish(0);
    }

    void sessionOpened() {
        const PTP::DeviceInfo& info = *m_hub.deviceInfo();
        ptpipLine("PASS Mở phiên qua Wi-Fi: " + info.manufacturer + " " + info.model + ", vendor 0x" +
                  hexNumber(info.vendorExtensionID) + ", " + std::to_string(info.operations.size()) + " lệnh → " +
                  m_hub.vendorName());
        // All three delays count from this moment: live view starts at 2 s and is judged at 5 s,
        // which leaves 3 s for frames, and the wait for the photo begins half a second after the
        // capture.
        later(2000ms, &PtpipRun::startLiveView, 0);
        later(5000ms, &PtpipRun::checkLiveViewAndCapture, 0);
        later(5500ms, &PtpipRun::waitPhoto, m_polls);
    }

    void startLiveView(std::int64_t) {
        if (m_hub.supportsLiveView()) m_hub.startLiveView();
        else ptpipLine("SKIP live view: " + m_hub.vendorName() + " chưa có live view trong app");
    }

    void checkLiveViewAndCapture(std::int64_t) {
        if (m_hub.supportsLiveView()) {
            check(m_frames >= 3, "Live view: " + std::to_string(m_frames) + " khung hình trong ~3 s (" +
                                     std::to_string(m_hub.liveView().fps()) + " fps)");
            m_hub.stopLiveView();
        }
        ptpipLine("--- capture ---");
        m_hub.capture();
    }

    void waitPhoto(std::int64_t left) {
        // At zero polls left it goes on without a photo, which the check below turns into a
        // failure.
        if (m_photos.empty() && left != 0) return later(500ms, &PtpipRun::waitPhoto, left - 1);
        std::error_code error;
        // The error overload does not throw. A file whose size cannot be read is shown as 0 bytes
        // and still passes, since only its arrival is judged.
        const std::uintmax_t size = m_photos.empty() ? 0 : std::filesystem::file_size(m_photos.front(), error);
        const std::string name = m_photos.empty() ? "không có" : m_photos.front().filename().string();
        check(!m_photos.empty(), "Nhập ảnh: " + name + " (" + std::to_string(error ? 0 : size) + " byte)");
        finish(0);
    }

    void finish(std::int64_t) {
        m_hub.disconnect();
        // The disconnect gets 2.5 s to take effect before the end checks that session and link are
        // gone.
        later(2500ms, &PtpipRun::end, 0);
    }

    void end(std::int64_t) {
        check(!m_hub.sessionOpen() && !m_hub.hasLink(), "Ngắt kết nối");
        ptpipLine(m_failures == 0 ? "ALL PASS" : std::to_string(m_failures) + " FAIL");
        exitProcess(m_failures == 0 ? 0 : 1);
    }

    CameraController m_hub;
    const std::int64_t m_polls;
    std::vector<std::filesystem::path> m_photos;
    std::int64_t m_frames = 0;
    std::int64_t m_failures = 0;
};

}  // namespace

std::string ptpipBrandKey(const std::string& brand) {
    const std::string name = brand == "fuji" ? "fujifilm" : brand;
    const VendorEntry* maker = VendorRegistry::shared().forWiFi(name);
    return maker ? maker->key : "canon";
}

int runPtpipTest(const std::vector<std::string>& arguments) {
    const HostPort address = parseHostPort(arguments.at(0), 15740);
    auto run = std::make_shared<PtpipRun>(arguments.at(2), budgetSeconds(arguments, 3, 30));
    run->start(address, ptpipBrandKey(arguments.at(1)));
    run.reset();  // the scheduled steps keep it
    return QCoreApplication::exec();
}

}  // namespace velmora
