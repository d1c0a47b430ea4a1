#pragma once

#include <chrono>

namespace velmora {

// A point in time stored as seconds since 2001-01-01 00:00:00 UTC, the epoch of every stored date.
struct Date {
    double secondsSince2001 = 0;

    static constexpr double kUnixOffset = 978307200;  // seconds from 1970-01-01 to 2001-01-01

    static Date now();
    static Date fromUnix(double seconds) { return {seconds - kUnixOffset}; }
    double unixSeconds() const { return secondsSince2001 + kUnixOffset; }

    friend auto operator<=>(const Date&, const Date&) = default;
};

}  // namespace velmora
