/*
 * Runs one timed camera session on the Qt event loop: start at 0.5 s, first look at 1 s,
 * disconnect at the budget, exit 2 s later. The callbacks that use the hub share its ownership, so
 * it outlives whichever of them is still pending.
 */
#include "CameraTestMode.h"

#include "CameraModeTimes.h"
#include "HeadlessExit.h"
#include "tethering/CameraController.h"

#include <QCoreApplication>
#include <QTimer>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <memory>

namespace velmora {
namespace {

using namespace std::chrono_literals;

// The cap of 2e6 seconds gives 2,000,000,000 ms, which still fits a 32-bit count.
std::chrono::milliseconds cameraDelay(double seconds) {
    return std::chrono::milliseconds(std::int64_t(std::min(seconds, 2e6) * 1000));
}

// Looks once and schedules the next look with one check fewer, so the event loop stays free for
// the hub between looks.
void shootWhenOpen(const std::shared_ptr<CameraController>& hub, long long checksLeft) {
    if ((hub->sessionOpen() && hub->deviceInfo()) || checksLeft <= 0) {
        QTimer::singleShot(4000ms, QCoreApplication::instance(), [hub] {
            std::printf("--- capture ---\n");
            std::fflush(stdout);
            hub->capture();
        });
        return;
    }
    QTimer::singleShot(1000ms, QCoreApplication::instance(), [hub, checksLeft] { shootWhenOpen(hub, checksLeft - 1); });
}

}  // namespace

// A budget of 60 gives 45 looks: the last falls at 46 s and the forced capture at 50 s, 10 s
// before the disconnect.
long long cameraTestChecks(double seconds) { return std::max<long long>(20, wholeSeconds(seconds) - 15); }

int runCameraTest(const std::vector<std::string>& arguments) {
    const double seconds = std::max(0.0, budgetSeconds(arguments, 1, 25));
    auto hub = std::make_shared<CameraController>(arguments.at(0));
    hub->setImportTypes(ImportFileTypes::Both);
    hub->onNewPhoto = [](const std::filesystem::path& file) {
        std::printf("NEW PHOTO %s\n", file.c_str());
        std::fflush(stdout);
    };
    hub->onLog = [](const std::string& text, bool) {
        std::printf("%s\n", text.c_str());
        std::fflush(stdout);
    };
    QObject* loop = QCoreApplication::instance();
    QTimer::singleShot(500ms, loop, [hub] { hub->start(); });
    QTimer::singleShot(1000ms, loop, [hub, checks = cameraTestChecks(seconds)] { shootWhenOpen(hub, checks); });
    QTimer::singleShot(cameraDelay(seconds), loop, [hub] { hub->disconnect(); });
    QTimer::singleShot(cameraDelay(seconds + 2), loop, [] { exitProcess(0); });
    return QCoreApplication::exec();
}

}  // namespace velmora
