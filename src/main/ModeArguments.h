#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace velmora {

// A decimal number that makes up the whole argument; none otherwise (and for inf or nan).
std::optional<double> parseNumber(const std::string& text);
// A decimal integer with an optional sign that makes up the whole argument.
std::optional<long long> parseInteger(const std::string& text);

// A time budget in seconds: the argument at `index` when it exists and is a number, else `fallback`.
double secondsArgument(const std::vector<std::string>& arguments, std::size_t index, double fallback);

struct HostPort {
    std::string host;
    std::uint16_t port;
    friend bool operator==(const HostPort&, const HostPort&) = default;
};

// "host[:port]" of a PTP/IP camera, split at the last ":" only; an IPv6 address goes in
// brackets, "[fe80::1]:15740". An empty host is 127.0.0.1; a missing or unreadable port
// is `defaultPort`.
HostPort parseHostPort(const std::string& text, std::uint16_t defaultPort);

}  // namespace velmora
