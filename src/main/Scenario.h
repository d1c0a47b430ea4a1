#pragma once

// What the headless service scenarios share: their check lines, their waits with the event loop
// turning, their run folders, their photo lists and their exit.

#include <qcoro/qcorotask.h>

#include <chrono>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

namespace velmora::scenario {

// Every request a scenario sends the service itself waits this long at most (seconds).
inline constexpr double kRequestSeconds = 20;
// The requests' time-out: kRequestSeconds, or less when VELMORA_SCENARIO_REQUEST_LIMIT holds a
// smaller positive number of seconds. Tests shorten it to see a silent service time out without
// sitting through the full time-out; it never lengthens one.
double requestSeconds();

// One line on standard output, flushed at once: scripts read the lines as they come.
void printLine(const std::string& line);

// The running verdict of a scenario: one line per check, "PASS " or "FAIL " and the label.
class Checks {
public:
    // Prints the check's line; a failed check turns the verdict false for good.
    bool check(bool passed, const std::string& label);
    // A failure told by a line of its own.
    void fail(const std::string& line);
    bool passed() const { return m_failures == 0; }
    // The FAIL lines so far.
    int failures() const { return m_failures; }

private:
    int m_failures = 0;
};

// Ends the scenario: 0 when every check passed, else 1.
[[noreturn]] void finish(const Checks& checks);

// Waits with the event loop turning, so the models' own work goes on meanwhile.
QCoro::Task<> sleep(std::chrono::milliseconds duration);
// Checks `condition` at once and then every `poll` until it holds or `limit` has passed since
// the start; true when it held. Never fails by itself: the check after it decides.
QCoro::Task<bool> waitUntil(std::function<bool()> condition, std::chrono::milliseconds limit,
                            std::chrono::milliseconds poll = std::chrono::milliseconds(100));

// A wait's bound: `bound`, or less when VELMORA_SCENARIO_WAIT_LIMIT holds a smaller positive number
// of seconds. Tests shorten the waits with it to see one run out without sitting through it; it
// never lengthens a wait. A wait that names a variable of its own (`own`) is shortened by that one
// too, so a test can cut the one wait it expects to run out and leave the others their full time.
std::chrono::milliseconds waitLimit(std::chrono::milliseconds bound, const char* own = nullptr);
// A fixed pause's length: `length`, or less when VELMORA_SCENARIO_PAUSE_LIMIT holds a smaller
// positive number of seconds. Tests that read only a run's verdict lines shorten with it the pauses
// that let views and feeds settle (before a picture is taken, before a feed is read); it never
// lengthens one.
std::chrono::milliseconds pauseLimit(std::chrono::milliseconds length);

// A new folder in the system's temporary folder: `prefix` and a fresh upper-case UUID. A folder
// that cannot be made is left to the steps that need it.
std::filesystem::path makeRunFolder(const std::string& prefix);
// Removes a run folder with everything in it; a failure is ignored.
void removeRunFolder(const std::filesystem::path& folder);

// The folder's files whose extension, lower-cased, is ".jpg", by file name; none when the folder
// cannot be read.
std::vector<std::filesystem::path> jpegPhotos(const std::filesystem::path& folder);

// The last non-empty "/"-separated part of a link; empty when there is none.
std::string lastLinkPart(const std::string& link);

// "[\"a\", \"b\"]": a list of names as the scenario lines print them; "[]" when empty.
std::string quotedList(const std::vector<std::string>& names);

}  // namespace velmora::scenario
