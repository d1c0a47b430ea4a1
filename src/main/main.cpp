// Velmora Photo's executable: headless modes by flag, the application otherwise.

#include "AppIdentity.h"
#include "SharpnessMode.h"
#include "VelmoraApp.h"
#include "WorkStatusTestMode.h"
#include "XmpTestMode.h"
#include "library/LegacyMigration.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QtQml/QQmlExtensionPlugin>

#include <cstdio>
#include <cstdlib>
#include <cstring>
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
    // Takes every argument after the flag, so it matches wherever the flag stands.
    for (int i = 1; i < argc; ++i)
        if (std::strcmp(argv[i], "--sharpness") == 0) return velmora::runSharpness(std::vector<std::string>(argv + i + 1, argv + argc));
    if (argc >= 2 && std::strcmp(argv[1], "--xmp-test") == 0) {
        QCoreApplication application(argc, argv);
        return velmora::runXmpTest(std::vector<std::string>(argv + 2, argv + argc));
    }
    if (argc >= 2 && std::strcmp(argv[1], "--test-workstatus") == 0) {
        QCoreApplication application(argc, argv);
        return velmora::runWorkStatusTest(std::vector<std::string>(argv + 2, argv + argc));
    }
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
