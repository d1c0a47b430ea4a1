#include "CommandLine.h"
#include "HeadlessExit.h"
#include "ModeArguments.h"
#include "ModeFlags.h"
#include "ModeTable.h"
#include "ProcessMode.h"

#include <gmock/gmock.h>

#include <QThread>
#include <QTimer>

#include <algorithm>
#include <cstdlib>

namespace velmora {
namespace {

int camera(const std::vector<std::string>&) { return 1; }
int faceTest(const std::vector<std::string>&) { return 9; }
int warmup(const std::vector<std::string>&) { return 17; }
int workstatus(const std::vector<std::string>&) { return 19; }
int burst(const std::vector<std::string>&) { return 23; }
int sharpness(const std::vector<std::string>&) { return 24; }
int xmp(const std::vector<std::string>&) { return 25; }

// Rows with the shapes of the full table: valued, presence and rest-of-line flags.
const std::vector<ModeRow>& sampleTable() {
    static const std::vector<ModeRow> rows{
        {1, "--camera-test", 1, RunStyle::MainThread, camera},
        {9, "--face-test", 2, RunStyle::Inline, faceTest},
        {17, "--warmup-bench", 0, RunStyle::MainThread, warmup},
        {19, "--test-workstatus", 0, RunStyle::Inline, workstatus},
        {23, "--burst-test", 0, RunStyle::MainThread, burst},
        {24, "--sharpness", 0, RunStyle::Inline, sharpness},
        {25, "--xmp-test", 1, RunStyle::Inline, xmp},
    };
    return rows;
}

TEST(ModeDispatch, TheFirstMatchingRowWinsAndIncompleteFlagsArePassedOver) {
    using Args = std::vector<std::string>;
    const struct {
        Args args;
        const char* flag;
        std::size_t position;
        Args arguments;
        const char* why;
    } cases[] = {
        {{"velmora", "--xmp-test", "a.xmp", "--camera-test", "dir"},
         "--camera-test",
         3,
         {"dir"},
         "table order, not line order"},
        {{"velmora", "--camera-test", "--sharpness", "x.jpg"},
         "--camera-test",
         1,
         {"--sharpness", "x.jpg"},
         "arguments are taken as they are, even flags"},
        {{"velmora", "--sharpness", "x.jpg", "--camera-test"},
         "--sharpness",
         1,
         {"x.jpg", "--camera-test"},
         "a flag without its argument is passed over"},
        {{"velmora", "--face-test", "out", "--test-workstatus"},
         "--face-test",
         1,
         {"out", "--test-workstatus"},
         "the next argument is a photo path, not a flag"},
        {{"velmora", "--face-test", "out"}, nullptr, 0, {}, "two arguments are required"},
        {{"velmora", "a", "b", "--warmup-bench"}, "--warmup-bench", 3, {}, "presence anywhere"},
        {{"velmora", "--burst-test"}, "--burst-test", 1, {}, "no argument needed"},
        {{"velmora", "--xmp-test", "a.xmp", "--xmp-test", "b.xmp"},
         "--xmp-test",
         1,
         {"a.xmp", "--xmp-test", "b.xmp"},
         "the first occurrence counts"},
        {{"velmora"}, nullptr, 0, {}, "no flag: the application"},
        {{"velmora", "--phone", "--window"}, nullptr, 0, {}, "the app's own flags are not modes"},
        {{"velmora", "--XMP-TEST", "a"}, nullptr, 0, {}, "flags are case-sensitive"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.why);
        const auto match = findMode(sampleTable(), c.args);
        if (!c.flag) {
            EXPECT_FALSE(match);
            continue;
        }
        ASSERT_TRUE(match);
        EXPECT_STREQ(match->row->flag, c.flag);
        EXPECT_EQ(match->flagIndex, c.position);
        EXPECT_EQ(match->arguments, c.arguments);
    }
}

TEST(ModeDispatch, TheTableIsInItsFixedOrder) {
    const auto& table = modeTable();
    ASSERT_FALSE(table.empty());
    for (std::size_t i = 1; i < table.size(); ++i) EXPECT_LT(table[i - 1].order, table[i].order) << table[i].flag;
    // The XMP inspection comes before the processing mode: both complete, the former runs.
    const auto match = findMode(table, {"velmora", "--process", "in.jpg", "out.jpg", "--xmp-test", "p.xmp"});
    ASSERT_TRUE(match);
    EXPECT_STREQ(match->row->flag, "--xmp-test");
    EXPECT_FALSE(findMode(table, {"velmora", "--process", "in.jpg"})) << "the output path is missing";
    const auto process = findMode(table, {"velmora", "--exposure", "1", "--process", "in.jpg", "out.jpg"});
    ASSERT_TRUE(process);
    EXPECT_STREQ(process->row->flag, "--process");
}

// The launcher picks the program from the flags alone; the app then picks the mode from its table.
TEST(ModeDispatch, TheLauncherSelectsTheModeTheTableWould) {
    const auto& table = modeTable();
    ASSERT_EQ(std::size(kModeFlags), table.size());
    for (std::size_t i = 0; i < table.size(); ++i) {
        EXPECT_EQ(kModeFlags[i].flag, table[i].flag);
        EXPECT_EQ(kModeFlags[i].arguments, table[i].arguments) << table[i].flag;
    }
    const auto process =
        std::find_if(table.begin(), table.end(), [](const ModeRow& row) { return row.run == runProcess; });
    ASSERT_NE(process, table.end());
    EXPECT_STREQ(process->flag, kProcessModeRow.flag);
    EXPECT_EQ(process->order, kProcessModeRow.order);

    using Args = std::vector<std::string>;
    for (const Args& line : {
             Args{"velmora"},
             Args{"velmora", "--process", "in.jpg", "out.jpg"},
             Args{"velmora", "--exposure", "1", "--process", "in.jpg", "out.jpg", "--verbose"},
             Args{"velmora", "--process", "in.jpg"},
             Args{"velmora", "--process", "in.jpg", "out.jpg", "--xmp-test", "p.xmp"},
             Args{"velmora", "--process", "in.jpg", "out.jpg", "--xmp-test"},
             Args{"velmora", "--process", "--sharpness", "out.jpg"},
             Args{"velmora", "--face-test", "out", "--process", "a.jpg", "b.jpg"},
             Args{"velmora", "--match-test", "a", "b", "--process", "c.jpg", "d.jpg"},
         }) {
        const auto match = findMode(table, line);
        const auto flag = selectedModeFlag(line);
        ASSERT_EQ(bool(match), bool(flag)) << testing::PrintToString(line);
        if (match) {
            EXPECT_EQ(*flag, match->row->flag) << testing::PrintToString(line);
        }
    }
}

TEST(ModeDispatch, TheMemoryClockStartsAtItsFixedPoint) {
    const auto before = memT0();
    findMode(sampleTable(), {"velmora", "--camera-test", "dir"});
    EXPECT_EQ(memT0(), before) << "a row before the point matched first";
    findMode(sampleTable(), {"velmora", "--xmp-test", "a.xmp"});
    EXPECT_GT(memT0(), before);
}

class ScopedEnvironment {
public:
    explicit ScopedEnvironment(std::vector<std::pair<const char*, const char*>> values) {
        for (const char* name : {"VELMORA_API", "VELMORA_CATALOG", "VELMORA_TOKEN", "VELMORA_DEFAULTS",
                                 "VELMORA_GDRIVE_API", "VELMORA_GOOGLE_TOKEN_URL"}) {
            const char* old = std::getenv(name);
            m_saved.emplace_back(name, old ? std::optional<std::string>(old) : std::nullopt);
            unsetenv(name);
        }
        for (const auto& [name, value] : values) setenv(name, value, 1);
    }
    ~ScopedEnvironment() {
        for (const auto& [name, value] : m_saved) value ? setenv(name, value->c_str(), 1) : unsetenv(name);
    }

private:
    std::vector<std::pair<const char*, std::optional<std::string>>> m_saved;
};

TEST(ModeDispatch, EnvironmentChecksNameWhatIsMissing) {
    {
        const ScopedEnvironment env(
            {{"VELMORA_API", "http://127.0.0.1:8080"}, {"VELMORA_CATALOG", ""}, {"VELMORA_TOKEN", "t"}});
        EXPECT_FALSE(unmetEnvironment(kFaceLiveEnvironment)) << "an empty value counts as set";
        EXPECT_FALSE(unmetEnvironment(kLiveEnvironment));
        EXPECT_EQ(unmetEnvironment(kDeliveryEnvironment),
                  "FAIL cần VELMORA_API=http://localhost:…, VELMORA_CATALOG và VELMORA_DEFAULTS");
        EXPECT_FALSE(unmetEnvironment(kFullRenderEnvironment));
    }
    {
        const ScopedEnvironment env(
            {{"VELMORA_API", "http://evil.example/localhost"}, {"VELMORA_CATALOG", "c"}, {"VELMORA_TOKEN", "t"}});
        EXPECT_EQ(unmetEnvironment(kFaceLiveEnvironment),
                  "FAIL cần VELMORA_API=http://localhost:…, VELMORA_CATALOG, VELMORA_TOKEN")
            << "the token must not travel to a host that merely mentions localhost";
        EXPECT_EQ(unmetEnvironment(kLiveEnvironment), "FAIL cần VELMORA_API=http://localhost:… và VELMORA_CATALOG");
    }
    {
        const ScopedEnvironment env({});
        EXPECT_EQ(unmetEnvironment(kFullRenderEnvironment), "FAIL cần VELMORA_CATALOG (bản sao)");
        EXPECT_EQ(unmetEnvironment(kPresetSyncEnvironment), "FAIL cần VELMORA_CATALOG và VELMORA_DEFAULTS");
    }
    // Every URL the Drive scenario would send the account's tokens to must be this machine's.
    const std::string driveLine = unmetEnvironment(kGoogleDriveEnvironment).value_or("");
    EXPECT_TRUE(driveLine.starts_with("FAIL cần VELMORA_GDRIVE_API=http://localhost:…")) << driveLine;
    const struct {
        const char* drive;
        const char* token;
        bool met;
    } drives[] = {
        {"http://127.0.0.1:9", "http://127.0.0.1:9/token", true},
        {"http://127.0.0.1:9", "https://oauth2.googleapis.com/token", false},
        {"https://www.googleapis.com", "http://127.0.0.1:9/token", false},
        {"http://127.0.0.1:9", nullptr, false},
    };
    for (const auto& d : drives) {
        std::vector<std::pair<const char*, const char*>> values{
            {"VELMORA_CATALOG", "c"}, {"VELMORA_DEFAULTS", "d"}, {"VELMORA_GDRIVE_API", d.drive}};
        if (d.token) values.emplace_back("VELMORA_GOOGLE_TOKEN_URL", d.token);
        const ScopedEnvironment env(values);
        EXPECT_EQ(!unmetEnvironment(kGoogleDriveEnvironment), d.met) << d.drive << " " << (d.token ? d.token : "-");
    }
}

TEST(ModeDispatch, OnlyUrlsOfThisMachineAreLoopback) {
    const struct {
        const char* url;
        bool loopback;
    } cases[] = {
        {"http://localhost:8080", true},
        {"http://LOCALHOST:8080/api", true},
        {"http://127.0.0.1:9000", true},
        {"http://127.1.2.3", true},
        {"http://[::1]:8080/", true},
        {"https://localhost", true},
        {"http://evil.example/localhost", false},
        {"http://localhost.evil.example", false},
        {"http://localhost@evil.example", false},
        {"http://127.0.0.1.evil.example", false},
        {"http://10.0.0.1", false},
        {"localhost", false},
        {"", false},
    };
    for (const auto& c : cases) EXPECT_EQ(isLoopbackURL(c.url), c.loopback) << c.url;
}

TEST(ModeArguments, HostAndPortSplitAtTheLastColon) {
    const struct {
        const char* text;
        HostPort want;
    } cases[] = {
        {"cam:15741", {"cam", 15741}},           {"cam", {"cam", 15740}},       {"", {"127.0.0.1", 15740}},
        {":15741", {"127.0.0.1", 15741}},        {"cam:abc", {"cam", 15740}},   {"cam:70000", {"cam", 15740}},
        {"[fe80::1]:15741", {"fe80::1", 15741}}, {"a:b:15741", {"a:b", 15741}},
    };
    for (const auto& c : cases) EXPECT_EQ(parseHostPort(c.text, 15740), c.want) << c.text;
}

TEST(ModeArguments, NumbersMustMakeUpTheWholeArgument) {
    EXPECT_EQ(parseNumber("2.5"), 2.5);
    EXPECT_EQ(parseNumber("-1e2"), -100);
    EXPECT_EQ(parseNumber("+3"), 3);
    for (const char* bad : {"", "abc", "1.5x", " 1", "nan", "inf", "+-1"}) EXPECT_FALSE(parseNumber(bad)) << bad;
    EXPECT_EQ(parseInteger("-7"), -7);
    EXPECT_FALSE(parseInteger("7.0"));
    EXPECT_EQ(secondsArgument({"dir", "abc"}, 1, 25), 25);
    EXPECT_EQ(secondsArgument({"dir", "12.5"}, 1, 25), 12.5);
    EXPECT_EQ(secondsArgument({"dir"}, 1, 25), 25);
}

}  // namespace
}  // namespace velmora

namespace velmora {
namespace {

int inlineMode(const std::vector<std::string>& arguments) { return arguments.empty() ? 4 : 3; }
// Runs inside the main event loop, and says so by its code.
int taskMode(const std::vector<std::string>&) { return QThread::currentThread()->loopLevel() > 0 ? 7 : 8; }
// Goes on after returning and ends the process itself later.
int asynchronousMode(const std::vector<std::string>&) {
    QTimer::singleShot(10, [] { exitProcess(5); });
    return kStillRunning;
}

const ModeRow kInline{25, "--inline", 1, RunStyle::Inline, inlineMode};
const ModeRow kTask{3, "--task", 0, RunStyle::Task, taskMode};
const ModeRow kAsynchronous{6, "--async", 0, RunStyle::Task, asynchronousMode};
const ModeRow kNeedsCatalog{14, "--full", 1, RunStyle::Task, taskMode, &kFullRenderEnvironment};

[[noreturn]] void run(const ModeRow& row, std::vector<std::string> arguments) {
    int argc = 1;
    char name[] = "velmora";
    char* argv[] = {name, nullptr};
    runMode(ModeMatch{&row, 1, std::move(arguments)}, argc, argv);
}

TEST(ModeRunDeathTest, EachStyleEndsTheProcessWithTheModesCode) {
    EXPECT_EXIT(run(kInline, {"file"}), testing::ExitedWithCode(3), "");
    EXPECT_EXIT(run(kTask, {}), testing::ExitedWithCode(7), "") << "a task runs inside the event loop";
    EXPECT_EXIT(run(kAsynchronous, {}), testing::ExitedWithCode(5), "") << "the loop keeps a running task alive";
}

TEST(ModeRunDeathTest, AnUnmetEnvironmentEndsWithTwoBeforeTheModeRuns) {
    EXPECT_EXIT(
        {
            unsetenv("VELMORA_CATALOG");
            run(kNeedsCatalog, {"album"});
        },
        testing::ExitedWithCode(2), "");
    EXPECT_EXIT(
        {
            setenv("VELMORA_CATALOG", "", 1);
            run(kNeedsCatalog, {"album"});
        },
        testing::ExitedWithCode(7), "")
        << "an empty value counts as set";
}

}  // namespace
}  // namespace velmora
