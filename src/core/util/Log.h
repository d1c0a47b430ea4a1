#pragma once

#include <functional>
#include <mutex>
#include <string_view>

namespace velmora {

// The process log: lines go to standard error unless a sink is installed (tests capture them).
class Log {
public:
    enum class Level { Debug, Info, Warning, Error };
    using Sink = std::function<void(Level, std::string_view category, std::string_view message)>;

    static Log& shared();

    void write(Level level, std::string_view category, std::string_view message);
    // An empty sink restores standard error.
    void setSink(Sink sink);

    static void debug(std::string_view category, std::string_view message) {
        shared().write(Level::Debug, category, message);
    }
    static void info(std::string_view category, std::string_view message) {
        shared().write(Level::Info, category, message);
    }
    static void warning(std::string_view category, std::string_view message) {
        shared().write(Level::Warning, category, message);
    }
    static void error(std::string_view category, std::string_view message) {
        shared().write(Level::Error, category, message);
    }

private:
    Log() = default;
    std::mutex m_mutex;
    Sink m_sink;
};

}  // namespace velmora
