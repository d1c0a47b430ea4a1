// Runs the four "--preset-sync-test" steps on two installations of one account (a catalog and a
// settings suite each) against the local test service, beside a preset of the user's own that
// bears a test preset's name.

#include "TestEnvironment.h"
#include "TestService.h"

#include <gmock/gmock.h>

#include <QProcess>
#include <QProcessEnvironment>

#include <chrono>
#include <filesystem>
#include <iostream>
#include <optional>
#include <string>

namespace velmora {
namespace {

namespace fs = std::filesystem;
using testing::HasSubstr;

struct Outcome {
    int exitCode = -1;
    std::string out;
};

class PresetSyncScenario : public testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(service.running()); }

    struct Machine {
        fs::path catalog;
        std::string suite;
    };

    Outcome run(const Machine& machine, const std::string& step, std::optional<std::string> suite = std::nullopt) {
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert("VELMORA_API", QString::fromStdString(service.baseURL()));
        env.insert("VELMORA_TOKEN", QString::fromStdString(token));
        env.insert("VELMORA_CATALOG", QString::fromStdString(machine.catalog.string()));
        env.insert("VELMORA_DEFAULTS", QString::fromStdString(suite.value_or(machine.suite)));
        if (suite && suite->empty()) env.remove("VELMORA_DEFAULTS");
        for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"}) env.remove(name);
        QProcess process;
        process.setProcessEnvironment(env);
        process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        process.start(VELMORA_EXECUTABLE, {"--preset-sync-test", QString::fromStdString(step)});
        EXPECT_TRUE(process.waitForFinished(120'000)) << step;
        Outcome outcome{process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1,
                        process.readAllStandardOutput().toStdString()};
        std::cout << "--preset-sync-test " << step << ":\n" << outcome.out;
        return outcome;
    }

    nlohmann::json accountPresets() { return service.call("POST", "/test/account", {{"token", token}})["presets"]; }

    fs::path root = test::freshDirectory("preset-sync-scenario");
    test::TestService service;
    std::string token = service.createUser("sync@example.test")["token"];
    Machine first{root / "first" / "catalog.json", "Preset Sync First"};
    Machine second{root / "second" / "catalog.json", "Preset Sync Second"};
};

TEST_F(PresetSyncScenario, TheFourStepsAcrossTwoMachinesLeaveTheUsersOwnPresetAlone) {
    const std::string mine = "0B1C2D3E-0000-4000-8000-000000000001";
    const double now = double(
        std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::system_clock::now().time_since_epoch())
            .count());
    service.call("POST", "/test/account/presets",
                 {{"token", token},
                  {"preset",
                   {{"id", mine},
                    {"name", "Sync B"},
                    {"kind", "full"},
                    {"settings", nlohmann::json::object()},
                    {"updatedAt", now}}}});

    const struct {
        const Machine* machine;
        const char* step;
        int passes;
        const char* line;
    } steps[] = {
        {&first, "create", 1, "PASS Gửi preset “Sync A” lên tài khoản ("},
        {&second, "check-a", 3, "PASS Máy thứ hai nhận “Sync A” đủ thông số"},
        {&first, "check-b", 3, "PASS Máy đầu thấy tên mới: [\"Sync B\", \"Sync B\"]"},
        {&second, "check-gone", 2, "PASS Preset đã xoá ở máy kia cũng mất ở đây: [\"Sync B\"]"},
    };
    for (const auto& s : steps) {
        SCOPED_TRACE(s.step);
        const Outcome outcome = run(*s.machine, s.step);
        EXPECT_EQ(outcome.exitCode, 0);
        EXPECT_THAT(outcome.out, HasSubstr(s.line));
        EXPECT_THAT(outcome.out, testing::Not(HasSubstr("FAIL")));
    }

    const nlohmann::json presets = accountPresets();
    ASSERT_TRUE(presets.contains(mine));
    EXPECT_EQ(presets[mine]["name"], "Sync B");
    EXPECT_FALSE(presets[mine].value("deleted", false)) << "the user's own preset of that name survives";
    int deleted = 0;
    for (const auto& [id, record] : presets.items())
        if (id != mine) deleted += record.value("deleted", false) ? 1 : 0;
    EXPECT_EQ(deleted, 1) << "the test's own preset went as a deletion";
}

TEST_F(PresetSyncScenario, AnUnknownStepOrAMissingSuiteFails) {
    const Outcome other = run(first, "Create");
    EXPECT_EQ(other.exitCode, 1);
    EXPECT_THAT(other.out, HasSubstr("FAIL bước lạ Create"));

    service.clearRequests();
    const Outcome unguarded = run(first, "create", "");
    EXPECT_EQ(unguarded.exitCode, 2);
    EXPECT_THAT(unguarded.out, HasSubstr("FAIL cần VELMORA_CATALOG và VELMORA_DEFAULTS"));
    EXPECT_TRUE(service.requests().empty()) << "nothing reached the account";
}

}  // namespace
}  // namespace velmora
