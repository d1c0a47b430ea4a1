#pragma once

// The rows of headless modes and how a command line picks one, apart from the table: the export
// program, which holds one mode alone, builds this without the app's libraries.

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
    std::vector<const char*> loopbackURLs;  // set, each to a URL whose host is this machine
    std::vector<const char*> variables;     // set, whatever their value (empty counts)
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

// Runs `row`'s mode with `arguments`; a mode that throws fails like one that returns 1, its message
// on standard error.
int runGuarded(const ModeRow& row, const std::vector<std::string>& arguments);

}  // namespace velmora
