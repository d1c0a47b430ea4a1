/*
 * Drives crash reporting against a local test service, from a real crash to the delivered report.
 * Crashes land in a spool folder, and a launch turns them into pending files in a second folder,
 * which a pass then posts one after another. What the service accepted and which files are left
 * together tell how a pass went. Sending runs in the background, so each test waits until it is
 * idle before looking at either.
 */
#include "TestEnvironment.h"
#include "TestService.h"
#include "diagnostics/CrashHandler.h"
#include "diagnostics/CrashReports.h"
#include "util/UserDefaults.h"

#include <gmock/gmock.h>

#include <csignal>
#include <fstream>

namespace velmora {
namespace {

namespace fs = std::filesystem;

// Directory order is unspecified, so the names are sorted to compare with fixed lists. A missing
// folder sets the error code instead of throwing and yields an empty list, the same as an empty
// folder.
std::vector<std::string> names(const fs::path& folder) {
    std::vector<std::string> found;
    std::error_code error;
    for (const auto& entry : fs::directory_iterator(folder, error)) found.push_back(entry.path().filename().string());
    std::sort(found.begin(), found.end());
    return found;
}

void write(const fs::path& file, const std::string& bytes) {
    fs::create_directories(file.parent_path());
    std::ofstream(file, std::ios::binary) << bytes;
}

// Holds what stands for one user's machine: the service, the folders and the settings. Reporters
// made by one test share these, so a second one behaves like a later launch.
class CrashReportsTest : public testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(service.running());
        folder = test::freshDirectory(testing::UnitTest::GetInstance()->current_test_info()->name());
        // Consent is given by default, so a test about its absence has to withdraw it. The value
        // is removed again in TearDown, because the settings are opened under one fixed name for
        // all these tests.
        defaults.setBoolean("privacyConsent", true);
    }
    void TearDown() override { defaults.remove("privacyConsent"); }

    // By default no environment variable appears set, whatever the real environment of the test
    // run holds; otherwise a variable that marks a test run could keep reporting from starting.
    std::unique_ptr<CrashReports> reports(std::function<bool(const char*)> environmentHas = [](const char*) {
        return false;
    }) {
        return std::make_unique<CrashReports>(CrashReports::Dependencies{.baseURL = service.baseURL(),
                                                                         .folder = folder / "Diagnostics",
                                                                         .spool = folder / "Crashes",
                                                                         .defaults = &defaults,
                                                                         .environmentHas = std::move(environmentHas)});
    }
    nlohmann::json received() { return service.call("GET", "/test/diagnostics"); }

    test::TestService service;
    fs::path folder;
    UserDefaults defaults{"Velmora Crash Report Tests"};
};

// A deliberate crash in a child process leaves a report; the next launch sends it.
TEST_F(CrashReportsTest, ACrashReportReachesTheServiceAtTheNextLaunch) {
    const fs::path spool = folder / "Crashes";
    // Forked without exec, so the child crashes with this test's folder.
    const std::string style = testing::GTEST_FLAG(death_test_style);
    testing::GTEST_FLAG(death_test_style) = "fast";
    // The handler must write its report and still let the process die from the original signal; a
    // handler that exited normally would fail this check. The parent shares only the spool folder
    // with the child, so that file is the one thing carried over.
    EXPECT_EXIT(
        {
            CrashHandler::install(spool);
            std::raise(SIGSEGV);
        },
        testing::KilledBySignal(SIGSEGV), "");
    testing::GTEST_FLAG(death_test_style) = style;
    ASSERT_EQ(CrashHandler::spooledReports(spool).size(), 1u);

    auto launch = reports();
    launch->start();
    launch->waitUntilIdle();
    const auto sent = received();
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0]["app"], "photo");
    EXPECT_THAT(sent[0]["os"].get<std::string>(), testing::StartsWith("Linux "));
    const auto payload = nlohmann::json::parse(sent[0]["payload"].get<std::string>());
    const auto& crash = payload["crashDiagnostics"][0];
    EXPECT_EQ(crash["diagnosticMetaData"]["signal"], SIGSEGV);
    EXPECT_EQ(crash["diagnosticMetaData"]["signalName"], "SIGSEGV");
    EXPECT_FALSE(crash["callStackTree"]["callStacks"][0]["frames"].empty()) << "the report carries a backtrace";
    EXPECT_TRUE(names(folder / "Diagnostics").empty()) << "an accepted report is deleted";
    EXPECT_TRUE(CrashHandler::spooledReports(spool).empty()) << "the crash is taken once";
}

// The size limit is exclusive: a report of exactly kMaxReportBytes is dropped unsent and its file
// deleted, while one byte less is sent. An empty file counts as a report too and arrives with a
// payload of length 0.
TEST_F(CrashReportsTest, APassSendsWhatFitsAndKeepsTheRest) {
    const fs::path pending = folder / "Diagnostics";
    write(pending / "TOO-LARGE.json", std::string(CrashReports::kMaxReportBytes, 'x'));
    write(pending / "LARGEST.json", std::string(CrashReports::kMaxReportBytes - 1, 'y'));
    write(pending / "EMPTY.json", "");
    write(pending / "notes.txt", "not a report");
    auto launch = reports();
    launch->start();
    launch->waitUntilIdle();

    const auto sent = received();
    ASSERT_EQ(sent.size(), 2u);
    // Sizes go into a set so that the test does not depend on the order in which files are sent.
    std::set<std::size_t> sizes;
    for (const auto& report : sent) sizes.insert(report["payload"].get<std::string>().size());
    EXPECT_EQ(sizes, (std::set<std::size_t>{0, CrashReports::kMaxReportBytes - 1}));
    EXPECT_EQ(names(pending), std::vector<std::string>{"notes.txt"}) << "only the other extension stays";
}

// A refusal leaves the refused file and those after it in place for a later pass.
TEST_F(CrashReportsTest, ARefusedReportEndsThePassAndKeepsEveryFile) {
    const fs::path pending = folder / "Diagnostics";
    write(pending / "A.json", "{}");
    write(pending / "B.json", "{}");
    service.script("POST", "/v1/diagnostics", 500, R"({"message":"busy"})");
    auto launch = reports();
    launch->start();
    launch->waitUntilIdle();
    // The refusal was scripted once: a second report tried in the same pass would have gone through.
    EXPECT_TRUE(received().empty()) << "no later report of that pass is tried";
    EXPECT_EQ(names(pending), (std::vector<std::string>{"A.json", "B.json"}));
}

TEST_F(CrashReportsTest, WithoutConsentNothingIsSavedOrSent) {
    defaults.setBoolean("privacyConsent", false);
    write(folder / "Diagnostics" / "OLD.json", "{}");
    auto launch = reports();
    launch->start();
    // A report delivered while consent is missing is dropped at once: had it been saved, a second
    // file would stand beside OLD.json.
    launch->didReceive({QByteArray("{\"hangDiagnostics\":[]}")});
    launch->waitUntilIdle();
    EXPECT_TRUE(received().empty());
    EXPECT_EQ(names(folder / "Diagnostics"), std::vector<std::string>{"OLD.json"}) << "kept, neither sent nor deleted";
}

// Receiving reports saves them and starts a pass by itself, without start having been called. The
// single scripted 503 ends that pass at its first report, so both files are still waiting and
// their names can be checked.
TEST_F(CrashReportsTest, DeliveredReportsAreSavedUnderNewNamesAndSent) {
    service.script("POST", "/v1/diagnostics", 503, "{}");
    auto launch = reports();
    launch->didReceive({QByteArray("{\"hangDiagnostics\":[1]}"), QByteArray("{\"hangDiagnostics\":[2]}")});
    launch->waitUntilIdle();
    const auto waiting = names(folder / "Diagnostics");
    ASSERT_EQ(waiting.size(), 2u);
    // The pattern asks for 36 characters of upper-case hexadecimal digits and hyphens before the
    // extension.
    for (const auto& name : waiting) EXPECT_THAT(name, testing::MatchesRegex("[0-9A-F-]{36}\\.json"));

    launch->start();  // the next pass sends them
    launch->waitUntilIdle();
    EXPECT_EQ(received().size(), 2u);
    EXPECT_TRUE(names(folder / "Diagnostics").empty());
}

// Either variable is enough on its own to keep reporting off, so each is tried alone. Both kinds
// of leftovers are laid out beforehand, a pending report and a spooled crash, to show that neither
// is sent and the crash is not taken from the spool.
TEST_F(CrashReportsTest, TestRunsKeepNoReports) {
    write(folder / "Diagnostics" / "OLD.json", "{}");
    write(folder / "Crashes" / "crash-1-1.txt", "signal 11\nbacktrace\n");
    for (const char* variable : {"VELMORA_DEFAULTS", "VELMORA_CATALOG"}) {
        SCOPED_TRACE(variable);
        auto launch = reports([variable](const char* name) { return std::string(name) == variable; });
        launch->start();
        launch->waitUntilIdle();
        EXPECT_FALSE(launch->started());
    }
    EXPECT_TRUE(received().empty());
    EXPECT_EQ(CrashHandler::spooledReports(folder / "Crashes").size(), 1u);
}

}  // namespace
}  // namespace velmora
