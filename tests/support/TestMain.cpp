// Every test process gets its own folders for data, settings, cache and state, so tests never
// read or write the user's catalog or defaults, and parallel test processes never meet.

#include "TestEnvironment.h"
#include "render/kernels/KernelLibrary.h"
#include "util/SharedPool.h"

#include <gmock/gmock.h>

#ifdef VELMORA_TEST_GUI
#include <QGuiApplication>
#include <QString>
using TestApplication = QGuiApplication;

namespace {

QtMessageHandler qtHandler = nullptr;

// A component a Loader cannot create leaves its view silently empty and prints only a warning:
// the test that shows the view fails instead.
void failOnUncreatableComponents(QtMsgType type, const QMessageLogContext& context, const QString& message) {
    if (message.contains(QLatin1String("Cannot instantiate bound component outside its creation context")))
        ADD_FAILURE() << message.toStdString();
    if (qtHandler != nullptr) qtHandler(type, context, message);
}

}  // namespace
#else
#include <QCoreApplication>
using TestApplication = QCoreApplication;
#endif

#include <cstdlib>
#include <filesystem>

int main(int argc, char** argv) {
    velmora::installKernelLibrary();
    const auto& home = velmora::test::sandbox();
    for (const char* variable : {"XDG_DATA_HOME", "XDG_CONFIG_HOME", "XDG_CACHE_HOME", "XDG_STATE_HOME"}) {
        const auto folder = home / variable;
        std::filesystem::create_directories(folder);
        setenv(variable, folder.c_str(), 1);
    }
    setenv("VELMORA_DEFAULTS", "Velmora Photo Tests", 1);
    testing::InitGoogleMock(&argc, argv);
#ifdef VELMORA_TEST_GUI
    // Views draw offscreen unless the caller chose a platform (Xvfb, say): never on a real display.
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    // In the Qt Quick Controls style the app chooses (ui::useControlsStyle), whatever the user's is.
    setenv("QT_QUICK_CONTROLS_STYLE", "Fusion", 1);
    // Drawn by the software renderer. Set here, while the process has one thread: a variable set
    // beside running threads can crash their reads of the environment.
    setenv("QT_QUICK_BACKEND", "software", 1);
#endif
    TestApplication application(argc, argv);
#ifdef VELMORA_TEST_GUI
    qtHandler = qInstallMessageHandler(failOnUncreatableComponents);
#endif
    testing::GTEST_FLAG(death_test_style) = "threadsafe";
    const int result = RUN_ALL_TESTS();
    // A test's work still on Qt's shared pool answers through the application: it ends first.
    velmora::waitForSharedPool();
    std::error_code ignored;
    std::filesystem::remove_all(home, ignored);
    return result;
}
