#pragma once

// What the in-app self-tests share: their output lines, their timers on the main thread, the
// launch arguments they read, and the synthetic input they send to the main window.

#include <QStringList>
#include <QWindow>

#include <chrono>
#include <functional>
#include <optional>
#include <string>

namespace velmora {

class Library;

struct SelfTestContext {
    Library& library;
    std::function<QWindow*()> window;  // the first visible window, looked up at each use
    QStringList arguments;             // the launch arguments, the program first

    bool has(const char* word) const { return arguments.contains(QString::fromUtf8(word)); }
    // The argument after the first occurrence of `flag`; none when it is last or absent.
    std::optional<QString> value(const char* flag) const;
};

// One result line on standard output, flushed.
void printResult(const std::string& line);

// Runs `job` on the main thread after `delay`.
void after(std::chrono::milliseconds delay, std::function<void()> job);
// Runs `tick` on the main thread every `interval` until it returns true.
void every(std::chrono::milliseconds interval, std::function<bool()> tick);
// A test that has no time-out of its own ends here after `limit`: "FAIL <what> hết giờ", exit 1.
void boundTest(std::chrono::milliseconds limit, const std::string& what);

// A key press with Ctrl ("cmd" on the keyboard the tests were written for) and one character,
// handled inside the call; nothing without a window.
void pressControlKey(const SelfTestContext& context, char key);
// A left click at window coordinates (top left origin), released 0.1 s later.
void click(QWindow& window, double x, double y, Qt::KeyboardModifiers modifiers);

// The shortest decimal text that reads back as the same number: 1.25, -0.5, 0.77.
std::string shortestNumber(double value);
// "[\"a\", \"b\"]": a list of texts in double quotes.
std::string quotedList(const std::vector<std::string>& texts);

}  // namespace velmora
