// Velmora Photo's executable: a headless mode when a mode flag matches, the application otherwise.

#include "AppIdentity.h"
#include "CommandLine.h"
#include "ModeTable.h"
#include "VelmoraApp.h"
#include "library/LegacyMigration.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QtQml/QQmlExtensionPlugin>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

Q_IMPORT_QML_PLUGIN(Velmora_KitPlugin)
Q_IMPORT_QML_PLUGIN(Velmora_ShellPlugin)

namespace {

bool isSet(const char* name) {
    const char* value = std::getenv(name);
    return value && *value;
}

// Without a display the platform plugin aborts with a terse message; say what to do instead.
bool hasDisplay() {
    return isSet("QT_QPA_PLATFORM") || isSet("DISPLAY") || isSet("WAYLAND_DISPLAY");
}

}  // namespace

int main(int argc, char** argv) {
    velmora::configureApplicationIdentity();
    velmora::setArgs(std::vector<std::string>(argv, argv + argc));
    if (const auto match = velmora::findMode(velmora::modeTable(), velmora::args())) velmora::runMode(*match, argc, argv);
    if (!hasDisplay()) {
        std::fprintf(stderr,
                     "%s needs a display: no DISPLAY or WAYLAND_DISPLAY is set.\n"
                     "Run it in a desktop session, or without one under a virtual display:\n"
                     "    xvfb-run -a scripts/run\n",
                     velmora::kApplicationName);
        return 2;
    }
    QGuiApplication application(argc, argv);
    // Before the library and the account exist, so both find earlier data in its current place.
    velmora::LegacyMigration::run();
    velmora::VelmoraApp app({.arguments = QCoreApplication::arguments(), .auth = {}});
    if (!app.start()) return 1;
    return application.exec();
}
