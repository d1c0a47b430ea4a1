// Velmora Photo's executable: a headless mode when a mode flag matches, the application otherwise.

#include "CommandLine.h"
#include "LaunchFlags.h"
#include "ModeTable.h"
#include "diagnostics/CrashHandler.h"
#include "kit/ControlsStyle.h"
#include "library/LegacyMigration.h"
#include "render/kernels/KernelLibrary.h"
#include "shell/AppDelegate.h"
#include "shell/AppIdentity.h"
#include "shell/AppLanguage.h"
#include "shell/QmlModules.h"
#include "shell/SingleInstance.h"
#include "shell/VelmoraApp.h"
#include "util/ProcessMemory.h"
#include "util/SharedPool.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QLocale>
#include <QWindow>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

namespace {

bool isSet(const char* name) {
    const char* value = std::getenv(name);
    return value && *value;
}

// Without a display the platform plugin aborts with a terse message; say what to do instead.
bool hasDisplay() { return isSet("QT_QPA_PLATFORM") || isSet("DISPLAY") || isSet("WAYLAND_DISPLAY"); }

// Where synthetic input goes: the main window when it shows, else the first window that does.
QWindow* firstVisibleWindow(velmora::VelmoraApp& app) {
    if (app.mainWindow() && app.mainWindow()->isVisible()) return app.mainWindow();
    for (QWindow* window : QGuiApplication::topLevelWindows())
        if (window->isVisible()) return window;
    return nullptr;
}

}  // namespace

int main(int argc, char** argv) {
    velmora::keepFreedMemoryForReuse();
    velmora::installKernelLibrary();
    velmora::configureApplicationIdentity();
    velmora::ui::useControlsStyle();  // before any mode or window loads QML
    velmora::setArgs(std::vector<std::string>(argv, argv + argc));
    if (const auto match = velmora::findMode(velmora::modeTable(), velmora::args()))
        velmora::runMode(*match, argc, argv);
    if (!hasDisplay()) {
        std::fprintf(stderr,
                     "%s needs a display: no DISPLAY or WAYLAND_DISPLAY is set.\n"
                     "Run it in a desktop session, or without one under a virtual display:\n"
                     "    xvfb-run -a scripts/run\n",
                     velmora::kApplicationName);
        return 2;
    }
    // Test runs with their own catalog or defaults keep no crash reports.
    if (!std::getenv("VELMORA_CATALOG") && !std::getenv("VELMORA_DEFAULTS")) velmora::CrashHandler::install();
    QGuiApplication application(argc, argv);
    // A second launch hands its files and links to the running app and ends.
    velmora::SingleInstance instance;
    if (!instance.claim()) {
        const auto urls = velmora::AppDelegate::openableArguments(QCoreApplication::arguments());
        if (velmora::SingleInstance::forward(velmora::SingleInstance::defaultName(), urls)) return 0;
        std::fprintf(stderr, "%s is already running but did not answer.\n", velmora::kApplicationName);
        return 1;
    }
    // Before the library and the account exist, so both find earlier data in its current place.
    velmora::LegacyMigration::run();
    velmora::AppLanguage::shared().applyAtStartUp(QLocale::system().uiLanguages());
    velmora::VelmoraApp app({.arguments = QCoreApplication::arguments(),
                             .auth = {},
                             .instance = &instance,
                             .startNewProcess = {},
                             .quit = {}});
    // The launch flags act once the main window is on screen.
    QObject::connect(&app, &velmora::VelmoraApp::startedUp, &app, [&app] {
        velmora::runLaunchFlags({.library = app.library(),
                                 .window = [&app]() -> QWindow* { return firstVisibleWindow(app); },
                                 .arguments = app.arguments(),
                                 .testCatalog = std::getenv("VELMORA_CATALOG") != nullptr});
    });
    if (!app.start()) return 1;
    const int code = application.exec();
    // Thumbnail decodes and counts still on Qt's shared pool answer through the application and
    // read what the app holds: they end before either goes.
    velmora::waitForSharedPool();
    return code;
}
