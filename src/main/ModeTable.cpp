/*
 * Lists the headless modes and carries a matched one through to the end of the process. runMode
 * tests the row's environment first, then makes a Qt application if there is none, then calls the
 * entry directly or from inside the event loop. The table stores only the addresses of the
 * environment checks, which are filled during static initialization, so they are to be read once
 * main has begun.
 */
#include "ModeTable.h"

#include "ArtSheetModes.h"
#include "BarSnapshotMode.h"
#include "BurstTestMode.h"
#include "CameraTestMode.h"
#include "CrashReportTestMode.h"
#include "DeliveryTestMode.h"
#include "FaceLiveTestMode.h"
#include "FaceTestMode.h"
#include "FullRenderTestMode.h"
#include "GoogleDriveTestMode.h"
#include "HeadlessExit.h"
#include "LegacyLocalTestMode.h"
#include "LiveTestMode.h"
#include "LoadTestMode.h"
#include "MakeArtMode.h"
#include "MatchTestMode.h"
#include "PresetSyncTestMode.h"
#include "ProcessMode.h"
#include "ProjectTestMode.h"
#include "PtpipTestMode.h"
#include "RenderVariantMode.h"
#include "SharpnessMode.h"
#include "TestDetailMode.h"
#include "WarmupBenchMode.h"
#include "WorkStatusTestMode.h"
#include "XmpTestMode.h"
#include "service/Api.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QTimer>
#include <QUrl>

#include <cstdio>
#include <cstdlib>
#include <memory>

namespace velmora {

const std::vector<ModeRow>& modeTable() {
    // Built on the first call and kept for the life of the process, so ModeMatch::row can point
    // into it. Each flag and argument count is repeated in kModeFlags, in the same order; change
    // both together, or the launcher and this table disagree about a command line. Moving row 17
    // also moves the start of the memory clock.
    static const std::vector<ModeRow> rows{
        {1, "--camera-test", 1, RunStyle::MainThread, runCameraTest},
        {2, "--ptpip-test", 3, RunStyle::MainThread, runPtpipTest},
        {3, "--project-test", 1, RunStyle::Task, runProjectTest},
        {4, "--art-preview", 1, RunStyle::MainThread, runArtPreview, nullptr, true},
        {5, "--make-art", 2, RunStyle::MainThread, runMakeArt},
        {6, "--gdrive-test", 1, RunStyle::Task, runGoogleDriveTest, &kGoogleDriveEnvironment},
        {7, "--preset-sync-test", 1, RunStyle::Task, runPresetSyncTest, &kPresetSyncEnvironment},
        {8, "--art-test", 1, RunStyle::MainThread, runArtTest, nullptr, true},
        {9, "--face-test", 2, RunStyle::Inline, runFaceTest},
        {10, "--face-live-test", 1, RunStyle::Task, runFaceLiveTest, &kFaceLiveEnvironment},
        {11, "--live-test", 2, RunStyle::Task, runLiveTest, &kLiveEnvironment},
        {12, "--delivery-test", 2, RunStyle::Task, runDeliveryTest, &kDeliveryEnvironment, true},
        {13, "--test-crash-report", 1, RunStyle::Inline, runCrashReportTest},
        {14, "--full-render-test", 1, RunStyle::Task, runFullRenderTest, &kFullRenderEnvironment},
        {15, "--render-variant", 3, RunStyle::Task, runRenderVariant, &kFullRenderEnvironment},
        {16, "--load-test", 1, RunStyle::Task, runLoadTest},
        {17, "--warmup-bench", 0, RunStyle::MainThread, runWarmupBench},
        {18, "--test-detail", 1, RunStyle::MainThread, runTestDetail},
        {19, "--test-workstatus", 0, RunStyle::Inline, runWorkStatusTest},
        {20, "--test-legacy-local", 0, RunStyle::Inline, runLegacyLocalTest},
        {21, "--bar-snapshot", 1, RunStyle::MainThread, runBarSnapshot, nullptr, true},
        {22, "--match-test", 3, RunStyle::Inline, runMatchTest},
        {23, "--burst-test", 0, RunStyle::MainThread, runBurstTest},
        {24, "--sharpness", 0, RunStyle::Inline, runSharpness},
        {25, "--xmp-test", 1, RunStyle::Inline, runXmpTest},
        kProcessModeRow,
    };
    return rows;
}

bool isLoopbackURL(const std::string& url) {
    // Strict parsing makes a malformed URL invalid where Qt would otherwise try to repair it.
    const QUrl parsed(QString::fromStdString(url), QUrl::StrictMode);
    // The scheme is required: "localhost:8080" parses as scheme "localhost" with a path, so its
    // host is empty and it is turned down.
    if (!parsed.isValid() || parsed.host().isEmpty()) return false;
    return API::isLoopbackHost(parsed.host());
}

// One unmet variable gives the whole line, which names what the check needs and not which part
// failed.
std::optional<std::string> unmetEnvironment(const EnvironmentCheck& check) {
    bool met = true;
    for (const char* name : check.loopbackURLs) {
        const char* url = std::getenv(name);
        // The null test comes before the call because a std::string cannot be built from a null
        // pointer. Once `met` is false it stays false.
        met = met && url && isLoopbackURL(url);
    }
    for (const char* name : check.variables) met = met && std::getenv(name) != nullptr;
    if (met) return std::nullopt;
    return std::string(check.failLine);
}

const EnvironmentCheck kFaceLiveEnvironment{{"VELMORA_API"},
                                            {"VELMORA_CATALOG", "VELMORA_TOKEN"},
                                            "FAIL cần VELMORA_API=http://localhost:…, VELMORA_CATALOG, VELMORA_TOKEN"};
const EnvironmentCheck kLiveEnvironment{
    {"VELMORA_API"}, {"VELMORA_CATALOG"}, "FAIL cần VELMORA_API=http://localhost:… và VELMORA_CATALOG"};
const EnvironmentCheck kDeliveryEnvironment{
    {"VELMORA_API"},
    {"VELMORA_CATALOG", "VELMORA_DEFAULTS"},
    "FAIL cần VELMORA_API=http://localhost:…, VELMORA_CATALOG và VELMORA_DEFAULTS"};
const EnvironmentCheck kGoogleDriveEnvironment{
    {"VELMORA_GDRIVE_API", "VELMORA_GOOGLE_TOKEN_URL"},
    {"VELMORA_CATALOG", "VELMORA_DEFAULTS"},
    "FAIL cần VELMORA_GDRIVE_API=http://localhost:…, VELMORA_GOOGLE_TOKEN_URL=http://localhost:…, VELMORA_CATALOG và "
    "VELMORA_DEFAULTS"};
// With no URLs listed, setting both variables is enough.
const EnvironmentCheck kPresetSyncEnvironment{
    {}, {"VELMORA_CATALOG", "VELMORA_DEFAULTS"}, "FAIL cần VELMORA_CATALOG và VELMORA_DEFAULTS"};
// Shared by two rows, "--full-render-test" and "--render-variant"; a change here affects both.
const EnvironmentCheck kFullRenderEnvironment{{}, {"VELMORA_CATALOG"}, "FAIL cần VELMORA_CATALOG (bản sao)"};

// `argc` is a reference because Qt's application object keeps one to it, so the caller's variable
// must outlive the application.
void runMode(const ModeMatch& match, int& argc, char** argv) {
    const ModeRow& row = *match.row;
    if (row.environment)
        if (const auto line = unmetEnvironment(*row.environment)) {
            std::printf("%s\n", line->c_str());
            exitProcess(2);
        }
    std::unique_ptr<QCoreApplication> application;  // a host that made one already keeps it
    // A mode that draws needs no screen: it draws offscreen unless told otherwise.
    if (row.needsGui && !qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    // The platform variable has to be set by now, since QGuiApplication picks its platform while
    // it is constructed.
    if (!QCoreApplication::instance()) {
        if (row.needsGui) application = std::make_unique<QGuiApplication>(argc, argv);
        else application = std::make_unique<QCoreApplication>(argc, argv);
    }
    // Inline and MainThread modes share this path. No event loop is running here, so a mode that
    // needs one starts its own.
    if (row.style != RunStyle::Task) exitProcess(runGuarded(row, match.arguments));
    // The zero timer fires only once exec() below is running, so the entry finds a live event
    // loop. Capturing by reference works because this frame stays in place while exec() runs.
    QTimer::singleShot(0, QCoreApplication::instance(), [&] {
        const int code = runGuarded(row, match.arguments);
        // On kStillRunning the loop simply goes on and the mode ends the process later; a plain 0
        // would end it now, with the work unfinished.
        if (code != kStillRunning) exitProcess(code);
    });
    // Should something quit the loop first, the loop's own code becomes the exit code.
    exitProcess(QCoreApplication::exec());
}

}  // namespace velmora
