/*
 * Plays one step of a preset sync scenario between two installations. The entry starts a coroutine
 * and returns at once; the coroutine builds a library, gives the sync its token, runs the named
 * step and reports through scenario::finish. Steps share nothing in memory: presets travel through
 * the account, and the run's id waits in the settings store between "create" and "check-b". The
 * order create, check-a, check-b, check-gone matters, as each step looks for what the one before
 * it sent.
 */
#include "PresetSyncTestMode.h"

#include "ModeDispatch.h"
#include "Scenario.h"
#include "library/Library.h"
#include "library/PresetUse.h"
#include "presets/PresetSync.h"

#include <algorithm>
#include <cstdlib>
#include <memory>
#include <optional>
#include <string_view>

namespace velmora {
namespace {

using scenario::Checks;

// The test's presets: their ids begin with this mark, so each machine tells them from the user's
// own presets of the same names. The whole id is the run's, kept in the machine's settings suite.
constexpr std::string_view kTestMark = "5EC75EC7-";
constexpr const char* kRunKey = "presetSyncTestRun";

// Overwrites the first nine characters of a random id with the mark. Those are eight hex digits
// and a dash, the first group of a UUID, so the result still parses; a mark of another shape could
// leave nothing to dereference.
Uuid markedID() {
    const std::string random = Uuid::random().string();
    return *Uuid::parse(std::string(kTestMark) + random.substr(kTestMark.size()));
}

// The comparison is case-sensitive, so it depends on ids being written in capitals.
bool isTestPreset(const Preset& preset) { return !preset.builtIn && preset.id.string().starts_with(kTestMark); }

std::vector<std::string> userPresetNames(const Library& library) {
    std::vector<std::string> names;
    for (const Preset& preset : library.presetUse()->presets())
        if (!preset.builtIn) names.push_back(preset.name);
    return names;
}

// The first of the test's presets with this name, or the run's own when an id is given.
std::optional<Preset> testPreset(const Library& library, const std::string& name,
                                 const std::optional<Uuid>& run = std::nullopt) {
    for (const Preset& preset : library.presetUse()->presets())
        if (isTestPreset(preset) && preset.name == name && (!run || preset.id == *run)) return preset;
    return std::nullopt;
}

// A missing key and text that is no UUID both give none.
std::optional<Uuid> storedRun(const Library& library) {
    const auto text = library.settingsStore().string(kRunKey);
    return text ? Uuid::parse(*text) : std::nullopt;
}

// Holds `library` by reference across the wait, so the caller must keep it alive; runScenario does
// so in its own frame.
QCoro::Task<bool> sync(Library& library) {
    auto run = PresetSync::of(*library.presetUse()).syncPresets();
    const bool synced = co_await run;
    co_return synced;
}

QCoro::Task<> create(Library& library, Checks& checks) {
    EditSettings settings;
    settings.basic.exposure = 0.7;
    settings.beauty.skinSmooth = 0.42;
    const Preset preset(markedID(), "Sync A", settings, false, std::nullopt, std::nullopt, library.now());
    // Kept for "check-b", which runs in a later process and must find this very preset.
    library.settingsStore().setString(kRunKey, preset.id.string());
    library.presetUse()->editPresets([&](std::vector<Preset>& presets) { presets.push_back(preset); });
    library.presetUse()->presetChanged(preset.id, false);
    auto sent = sync(library);
    const bool passed = co_await sent;
    checks.check(
        passed, "Gửi preset “Sync A” lên tài khoản (" + PresetSync::of(*library.presetUse()).note().value_or("") + ")");
}

QCoro::Task<> checkA(Library& library, Checks& checks) {
    auto first = sync(library);
    const bool firstPassed = co_await first;
    checks.check(firstPassed, "Đồng bộ trên máy thứ hai");
    const std::optional<Preset> received = testPreset(library, "Sync A");
    // Exact comparison is intended: 0.7 and 0.42 are the literals that create() stored, and they
    // must come back unchanged.
    checks.check(received && received->settings.basic.exposure == 0.7 && received->settings.beauty.skinSmooth == 0.42,
                 "Máy thứ hai nhận “Sync A” đủ thông số");
    // With nothing received the rename is skipped, yet the second sync still runs and is checked
    // by itself.
    if (received) {
        library.settingsStore().setString(kRunKey, received->id.string());
        library.presetUse()->renamePreset(*received, "Sync B");
    }
    auto second = sync(library);
    const bool secondPassed = co_await second;
    checks.check(secondPassed, "Đổi tên → “Sync B” gửi lên");
}

QCoro::Task<> checkB(Library& library, Checks& checks) {
    auto first = sync(library);
    const bool firstPassed = co_await first;
    checks.check(firstPassed, "Máy đầu đồng bộ lại");
    const std::optional<Uuid> run = storedRun(library);
    // Matching the id as well as the name passes over a "Sync B" left by another run.
    const std::optional<Preset> renamed = run ? testPreset(library, "Sync B", run) : std::nullopt;
    // Here no id is given, so a "Sync A" from any run that still carries the mark fails the check.
    checks.check(renamed && !testPreset(library, "Sync A"),
                 "Máy đầu thấy tên mới: " + scenario::quotedList(userPresetNames(library)));
    if (renamed) library.presetUse()->deletePreset(*renamed);
    auto second = sync(library);
    const bool secondPassed = co_await second;
    checks.check(secondPassed, "Xoá “Sync B” → báo lên tài khoản");
}

QCoro::Task<> checkGone(Library& library, Checks& checks) {
    auto first = sync(library);
    const bool firstPassed = co_await first;
    checks.check(firstPassed, "Máy thứ hai đồng bộ lại");
    const auto& presets = library.presetUse()->presets();
    // The prefix covers both "Sync A" and "Sync B", so neither the old nor the new name may
    // remain. A user's own preset called "Sync A" lacks the mark and does not count.
    const bool gone = std::none_of(presets.begin(), presets.end(), [](const Preset& preset) {
        return isTestPreset(preset) && preset.name.starts_with("Sync ");
    });
    checks.check(gone, "Preset đã xoá ở máy kia cũng mất ở đây: " + scenario::quotedList(userPresetNames(library)));
}

// `step` is taken by value because the coroutine goes on after its caller has returned.
QCoro::Task<> runScenario(std::string step) {
    auto library = std::make_unique<Library>();
    // Set before any step runs, since each known step syncs. The variable is read whenever the
    // token is asked for.
    PresetSync::of(*library->presetUse()).setToken([]() -> std::optional<std::string> {
        const char* token = std::getenv("VELMORA_TOKEN");
        return token ? std::optional<std::string>(token) : std::nullopt;
    });
    Checks checks;
    if (step == "create") {
        auto done = create(*library, checks);
        co_await done;
    } else if (step == "check-a") {
        auto done = checkA(*library, checks);
        co_await done;
    } else if (step == "check-b") {
        auto done = checkB(*library, checks);
        co_await done;
    } else if (step == "check-gone") {
        auto done = checkGone(*library, checks);
        co_await done;
    } else {
        // An unknown step counts as a failure and still reaches finish() below.
        checks.fail("FAIL bước lạ " + step);
    }
    scenario::finish(checks);
}

}  // namespace

int runPresetSyncTest(const std::vector<std::string>& arguments) {
    // A QCoro task starts at once and goes on after its task object is destroyed, so leaving this
    // function does not stop the step. The mode's row demands one argument, which at(0) relies on.
    [[maybe_unused]] auto task = runScenario(arguments.at(0));
    return kStillRunning;
}

}  // namespace velmora
