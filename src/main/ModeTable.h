#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

namespace velmora {

// A headless mode: called with the arguments after its flag (`args()` holds the whole line),
// returns the process's exit code: 0 success, 1 failure, 2 a required environment variable is
// missing.
using ModeEntry = int (*)(const std::vector<std::string>& arguments);

// A task mode that goes on asynchronously returns this and ends the process itself (exitProcess).
inline constexpr int kStillRunning = -1;

enum class RunStyle {
    Inline,      // carried out by main itself, then the process exits with the mode's code
    MainThread,  // the same, for modes that may run an event loop of their own
    Task,        // called from inside the running main event loop, which keeps the process alive
};

// What the environment must hold before a mode starts; unmet, its line is printed and the
// process exits with code 2 before the mode runs.
struct EnvironmentCheck {
    bool loopbackApi = false;            // VELMORA_API set to a URL whose host is this machine
    std::vector<const char*> variables;  // set, whatever their value (empty counts)
    const char* failLine = "";
};

// One row of the flag table: the flag, as a whole argument, followed by at least `arguments`
// arguments selects the mode. `order` is the row's place in the fixed order of the flag tests.
struct ModeRow {
    int order;
    const char* flag;
    int arguments;
    RunStyle style;
    ModeEntry run;
    const EnvironmentCheck* environment = nullptr;
    bool needsGui = false;  // a QGuiApplication instead of a QCoreApplication
};

// The memory clock starts before the row at this place is tested.
inline constexpr int kMemoryClockRow = 17;

// The table, in test order. Rows arrive as their modes are built.
const std::vector<ModeRow>& modeTable();

struct ModeMatch {
    const ModeRow* row = nullptr;
    std::size_t flagIndex = 0;
    std::vector<std::string> arguments;  // everything after the flag
};

// The first row, in table order, whose flag is present with all its arguments (the first
// occurrence of the flag counts; the arguments are taken as they are, even when they look like
// flags). Rows whose arguments are missing are passed over silently. Records the memory clock
// when the tests reach kMemoryClockRow.
std::optional<ModeMatch> findMode(const std::vector<ModeRow>& table, const std::vector<std::string>& arguments);

// The line to print when the environment does not meet `check`, none when it does.
std::optional<std::string> unmetEnvironment(const EnvironmentCheck& check);

// Whether `url` names this machine: its host is "localhost", in 127.0.0.0/8 or ::1. Parsed, not
// searched: "http://evil.example/localhost" is not local.
bool isLoopbackURL(const std::string& url);

// The environment checks of the service scenarios and the full-render test.
extern const EnvironmentCheck kFaceLiveEnvironment;
extern const EnvironmentCheck kLiveEnvironment;
extern const EnvironmentCheck kDeliveryEnvironment;
extern const EnvironmentCheck kFullRenderEnvironment;

// Runs a matched mode in its style and ends the process with its code.
[[noreturn]] void runMode(const ModeMatch& match, int& argc, char** argv);

}  // namespace velmora
