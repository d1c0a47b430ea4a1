#pragma once

#include <cstdlib>
#include <ctime>
#include <optional>
#include <string>

namespace velmora::test {

// Sets the process's local time zone for one scope and puts back the one before it, so a test that
// pins dates leaves the next test's clock as it found it.
class ScopedTimeZone {
public:
    explicit ScopedTimeZone(const std::string& zone) {
        if (const char* before = std::getenv("TZ")) m_before = before;
        set(zone);
    }
    ~ScopedTimeZone() { set(m_before); }
    ScopedTimeZone(const ScopedTimeZone&) = delete;
    ScopedTimeZone& operator=(const ScopedTimeZone&) = delete;

private:
    static void set(const std::optional<std::string>& zone) {
        if (zone) ::setenv("TZ", zone->c_str(), 1);
        else ::unsetenv("TZ");
        ::tzset();
    }

    std::optional<std::string> m_before;
};

}  // namespace velmora::test
