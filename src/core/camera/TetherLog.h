#pragma once

// The tether log: every step of the camera work as one line, kept in a list of the last 500
// lines, handed to a hook, written to standard output and to "tether.log" in the logs folder.

#include "util/Uuid.h"

#include <chrono>
#include <cstdio>
#include <deque>
#include <filesystem>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <span>
#include <string>

namespace velmora {

// The log file of one run: emptied and opened at the first line written, not before, so a run
// that logs nothing leaves the previous run's file alone. Lines are written unbuffered.
class TetherLogFile {
public:
    explicit TetherLogFile(std::optional<std::filesystem::path> path);
    ~TetherLogFile();
    TetherLogFile(const TetherLogFile&) = delete;
    TetherLogFile& operator=(const TetherLogFile&) = delete;

    // The process's file, shared by every hub: "tether.log" in the logs folder.
    static TetherLogFile& shared();

    // "HH:mm:ss.SSS ⚠️ text\n" (the marker only for errors), stamped with the local time now.
    void write(const std::string& text, bool isError);
    const std::optional<std::filesystem::path>& path() const { return m_path; }

private:
    std::optional<std::filesystem::path> m_path;
    std::mutex m_mutex;
    bool m_opened = false;  // opening is tried once; a failure leaves the file outlet off
    std::FILE* m_file = nullptr;
};

class TetherLog {
public:
    struct Line {
        Uuid id;
        std::chrono::system_clock::time_point time;
        std::string text;
        bool isError = false;
        friend bool operator==(const Line&, const Line&) = default;
    };

    static constexpr std::size_t kMaxLines = 500;  // keeps the diagnostics list small

    explicit TetherLog(TetherLogFile& file = TetherLogFile::shared()) : m_file(file) {}

    void append(const std::string& text, bool isError = false);
    void clear();
    const std::deque<Line>& lines() const { return m_lines; }

    std::function<void(const std::string& text, bool isError)> onLog;
    std::function<void()> onChange;  // the list changed

    // The first 48 bytes as "%02X" groups joined by spaces, then " …" when there were more.
    static std::string hexDump(std::span<const std::uint8_t> bytes);
    // "tether.log" in the logs folder (the XDG state folder).
    static std::optional<std::filesystem::path> logURL();
    // "HH:mm:ss.SSS" in local time.
    static std::string timeText(std::chrono::system_clock::time_point time);

    static constexpr const char* kErrorMarker = "\u26A0\uFE0F ";

private:
    TetherLogFile& m_file;
    std::deque<Line> m_lines;
};

}  // namespace velmora
