/*
 * Sends each log line to an in-memory list, two hooks, standard output and a log file, in that
 * order. Clearing empties only the list. The file object has its own mutex because several logs
 * can share it, whereas the list has no lock, so its callers must not use it from two threads at
 * once.
 */
#include "camera/TetherLog.h"

#include "util/Paths.h"

#include <ctime>

namespace velmora {

TetherLogFile::TetherLogFile(std::optional<std::filesystem::path> path) : m_path(std::move(path)) {}

TetherLogFile::~TetherLogFile() {
    if (m_file) std::fclose(m_file);
}

TetherLogFile& TetherLogFile::shared() {
    // Built on first use; the language makes that initialization happen once even when threads
    // race for it.
    static TetherLogFile file(TetherLog::logURL());
    return file;
}

void TetherLogFile::write(const std::string& text, bool isError) {
    std::lock_guard lock(m_mutex);
    if (!m_opened) {
        // Set before the attempt, so a file that cannot be opened is not tried again for each
        // line.
        m_opened = true;
        if (m_path) {
            std::error_code ignored;
            std::filesystem::create_directories(m_path->parent_path(), ignored);
            m_file = std::fopen(m_path->c_str(), "wb");  // the previous run's log is discarded
            if (m_file) std::setvbuf(m_file, nullptr, _IONBF, 0);
        }
    }
    if (!m_file) return;
    std::string entry = TetherLog::timeText(std::chrono::system_clock::now());
    entry += ' ';
    if (isError) entry += TetherLog::kErrorMarker;
    entry += text;
    entry += '\n';
    // A failed write drops this line only; later lines are still attempted.
    std::fwrite(entry.data(), 1, entry.size(), m_file);
}

void TetherLog::append(const std::string& text, bool isError) {
    m_lines.push_back({Uuid::random(), std::chrono::system_clock::now(), text, isError});
    // Drops the oldest lines: with 501 entries the first one goes.
    if (m_lines.size() > kMaxLines) m_lines.erase(m_lines.begin(), m_lines.end() - kMaxLines);
    // The hooks run after the line is stored, so a listener that reads lines() already finds it.
    if (onChange) onChange();
    if (onLog) onLog(text, isError);
    const std::string out = (isError ? std::string(kErrorMarker) : std::string()) + text + "\n";
    std::fwrite(out.data(), 1, out.size(), stdout);
    std::fflush(stdout);
    // The file stamps its own time, which can be slightly later than the one in the list.
    m_file.write(text, isError);
}

void TetherLog::clear() {
    m_lines.clear();
    if (onChange) onChange();
}

std::string TetherLog::hexDump(std::span<const std::uint8_t> bytes) {
    constexpr std::size_t kMaxBytes = 48;
    std::string text;
    const std::size_t count = std::min(bytes.size(), kMaxBytes);
    for (std::size_t i = 0; i < count; ++i) {
        char group[4];
        std::snprintf(group, sizeof group, "%02X", unsigned(bytes[i]));
        if (i > 0) text += ' ';
        text += group;
    }
    // Exactly 48 bytes get no ellipsis; 49 do.
    if (bytes.size() > kMaxBytes) text += " \u2026";
    return text;
}

std::optional<std::filesystem::path> TetherLog::logURL() {
    const auto folder = paths::logs();
    if (folder.empty()) return std::nullopt;
    return folder / "tether.log";
}

std::string TetherLog::timeText(std::chrono::system_clock::time_point time) {
    const std::time_t seconds = std::chrono::system_clock::to_time_t(time);
    // The remainder is negative for times before 1970; -250 is printed as 750.
    const auto millis = std::chrono::duration_cast<std::chrono::milliseconds>(time.time_since_epoch()).count() % 1000;
    std::tm local{};
    // Fills the caller's own struct rather than a shared static one, so threads can format times
    // concurrently.
    localtime_r(&seconds, &local);
    char text[16];
    std::snprintf(text, sizeof text, "%02d:%02d:%02d.%03d", local.tm_hour, local.tm_min, local.tm_sec,
                  int(millis < 0 ? millis + 1000 : millis));
    return text;
}

}  // namespace velmora
