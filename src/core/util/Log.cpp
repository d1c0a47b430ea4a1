#include "util/Log.h"

#include <chrono>
#include <cstdio>
#include <ctime>

namespace velmora {
namespace {

const char* levelName(Log::Level level) {
    switch (level) {
    case Log::Level::Debug: return "debug";
    case Log::Level::Info: return "info";
    case Log::Level::Warning: return "warning";
    case Log::Level::Error: return "error";
    }
    return "";
}

}  // namespace

Log& Log::shared() {
    static Log log;
    return log;
}

void Log::setSink(Sink sink) {
    std::lock_guard lock(m_mutex);
    m_sink = std::move(sink);
}

void Log::write(Level level, std::string_view category, std::string_view message) {
    std::lock_guard lock(m_mutex);
    if (m_sink) {
        m_sink(level, category, message);
        return;
    }
    using namespace std::chrono;
    const auto now = system_clock::now();
    const std::time_t seconds = system_clock::to_time_t(now);
    const auto millis = duration_cast<milliseconds>(now.time_since_epoch()).count() % 1000;
    std::tm local{};
    localtime_r(&seconds, &local);
    std::fprintf(stderr, "%02d:%02d:%02d.%03d [%.*s] %s: %.*s\n", local.tm_hour, local.tm_min, local.tm_sec,
                 int(millis), int(category.size()), category.data(), levelName(level), int(message.size()),
                 message.data());
}

}  // namespace velmora
