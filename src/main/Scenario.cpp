/*
 * Prints a scenario's check lines and counts the failed ones, waits without blocking the event
 * loop, and turns the count into the exit code at the end. The waits are coroutines, so a caller
 * has to await them. Their limits go through a pair of helpers that read environment variables at
 * each call and can only lower the given bound. The folder helpers pass error codes to the
 * filesystem calls, so a problem there shows up as a missing folder or a short list.
 */
#include "Scenario.h"

#include "HeadlessExit.h"
#include "util/Uuid.h"

#include <QByteArray>
#include <QDir>

#include <qcoro/qcorotimer.h>

#include <algorithm>
#include <cctype>
#include <cstdint>
#include <cstdio>
#include <system_error>

namespace velmora::scenario {

namespace fs = std::filesystem;

void printLine(const std::string& line) {
    std::printf("%s\n", line.c_str());
    std::fflush(stdout);
}

// Hands the verdict back so that a caller can skip steps that depend on this one.
bool Checks::check(bool passed, const std::string& label) {
    printLine((passed ? "PASS " : "FAIL ") + label);
    if (!passed) ++m_failures;
    return passed;
}

void Checks::fail(const std::string& line) {
    printLine(line);
    ++m_failures;
}

void finish(const Checks& checks) { exitProcess(checks.passed() ? 0 : 1); }

QCoro::Task<> sleep(std::chrono::milliseconds duration) {
    // A named task: g++ 12 destroys temporaries of an awaited expression twice.
    auto pause = QCoro::sleepFor(duration);
    co_await pause;
}

QCoro::Task<bool> waitUntil(std::function<bool()> condition, std::chrono::milliseconds limit,
                            std::chrono::milliseconds poll) {
    const auto start = std::chrono::steady_clock::now();
    for (;;) {
        // Tested before the clock, so even a zero limit gets one check, and a condition that turns
        // true during the last pause still counts. With a limit of 250 ms and a poll of 100 ms the
        // checks fall at about 0, 100, 200 and 300 ms.
        if (condition()) co_return true;
        if (std::chrono::steady_clock::now() - start >= limit) co_return false;
        auto pause = QCoro::sleepFor(poll);
        co_await pause;
    }
}

namespace {

// The positive number of seconds the variable holds when it is below `bound`; else `bound`.
double shortenedSeconds(const char* variable, double bound) {
    const QByteArray text = qgetenv(variable);
    bool parsed = false;
    const double seconds = text.toDouble(&parsed);
    return parsed && seconds > 0 && seconds < bound ? seconds : bound;
}

std::chrono::milliseconds shortenedDuration(const char* variable, std::chrono::milliseconds bound) {
    const double seconds = shortenedSeconds(variable, double(bound.count()) / 1000);
    // A bound of 30000 ms and a value of 2.5 give 2500 ms; fractions of a millisecond are cut off.
    return seconds * 1000 >= double(bound.count()) ? bound : std::chrono::milliseconds(std::int64_t(seconds * 1000));
}

}  // namespace

double requestSeconds() { return shortenedSeconds("VELMORA_SCENARIO_REQUEST_LIMIT", kRequestSeconds); }

std::chrono::milliseconds waitLimit(std::chrono::milliseconds bound, const char* own) {
    const auto limit = shortenedDuration("VELMORA_SCENARIO_WAIT_LIMIT", bound);
    // The second cut starts from the first one's result, so the smaller wins: 60 s with a shared
    // 10 and an own 2 gives 2 s; with an own 20 it stays at 10 s.
    return own ? shortenedDuration(own, limit) : limit;
}

std::chrono::milliseconds pauseLimit(std::chrono::milliseconds length) {
    return shortenedDuration("VELMORA_SCENARIO_PAUSE_LIMIT", length);
}

fs::path makeRunFolder(const std::string& prefix) {
    const fs::path folder = fs::path(QDir::tempPath().toStdString()) / (prefix + Uuid::random().string());
    std::error_code ignored;
    fs::create_directories(folder, ignored);
    return folder;
}

void removeRunFolder(const fs::path& folder) {
    std::error_code ignored;
    fs::remove_all(folder, ignored);
}

std::vector<fs::path> jpegPhotos(const fs::path& folder) {
    std::vector<fs::path> photos;
    std::error_code error;
    for (fs::directory_iterator it(folder, error), end; !error && it != end; it.increment(error)) {
        std::string extension = it->path().extension().string();
        std::transform(extension.begin(), extension.end(), extension.begin(),
                       [](unsigned char c) { return char(std::tolower(c)); });
        if (extension == ".jpg" && it->is_regular_file(error)) photos.push_back(it->path());
    }
    // A directory is listed in no fixed order; sorting makes runs repeatable.
    std::sort(photos.begin(), photos.end(),
              [](const fs::path& a, const fs::path& b) { return a.filename() < b.filename(); });
    return photos;
}

std::string lastLinkPart(const std::string& link) {
    std::size_t end = link.size();
    while (end > 0 && link[end - 1] == '/') --end;
    // For "a/b//" end has dropped to 3, the slash found is at 1 and the part is "b"; for slashes
    // alone end is 0 and the result is empty.
    const std::size_t slash = link.rfind('/', end == 0 ? 0 : end - 1);
    const std::size_t begin = slash == std::string::npos ? 0 : slash + 1;
    return end > begin ? link.substr(begin, end - begin) : std::string();
}

std::string quotedList(const std::vector<std::string>& names) {
    std::string text = "[";
    for (std::size_t i = 0; i < names.size(); ++i) text += (i ? ", \"" : "\"") + names[i] + "\"";
    return text + "]";
}

}  // namespace velmora::scenario
