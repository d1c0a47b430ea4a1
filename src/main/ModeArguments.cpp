/*
 * Reads numbers and host addresses from command-line text without throwing. The two number parsers
 * accept a text only as a whole, while secondsArgument and parseHostPort replace what they cannot
 * use with a default.
 */
#include "ModeArguments.h"

#include <charconv>
#include <cmath>

namespace velmora {

std::optional<double> parseNumber(const std::string& text) {
    const char* begin = text.data();
    const char* end = begin + text.size();
    // from_chars does not take a leading plus, so it is skipped here. "+5" reads as 5, but "+-5"
    // keeps its plus and is refused.
    if (begin != end && *begin == '+' && begin + 1 != end && begin[1] != '-') ++begin;
    double value = 0;
    const auto [rest, error] = std::from_chars(begin, end, value);
    // Leftover text as in "1.5x" is refused, and so are "inf" and "nan", which from_chars would
    // accept.
    if (error != std::errc() || rest != end || begin == end || !std::isfinite(value)) return std::nullopt;
    return value;
}

std::optional<long long> parseInteger(const std::string& text) {
    const char* begin = text.data();
    const char* end = begin + text.size();
    if (begin != end && *begin == '+' && begin + 1 != end && begin[1] != '-') ++begin;
    long long value = 0;
    const auto [rest, error] = std::from_chars(begin, end, value);
    // A value too large for long long sets the error and also gives none.
    if (error != std::errc() || rest != end || begin == end) return std::nullopt;
    return value;
}

double secondsArgument(const std::vector<std::string>& arguments, std::size_t index, double fallback) {
    if (index >= arguments.size()) return fallback;
    return parseNumber(arguments[index]).value_or(fallback);
}

HostPort parseHostPort(const std::string& text, std::uint16_t defaultPort) {
    std::string host = text;
    std::uint16_t port = defaultPort;
    const auto colon = text.rfind(':');
    if (colon != std::string::npos) {
        host = text.substr(0, colon);
        const std::string portText = text.substr(colon + 1);
        unsigned value = 0;
        const auto [rest, error] = std::from_chars(portText.data(), portText.data() + portText.size(), value);
        // "localhost:99999" keeps the host but gets the default port.
        if (error == std::errc() && rest == portText.data() + portText.size() && !portText.empty() && value <= 65535)
            port = std::uint16_t(value);
    }
    // Brackets around an IPv6 host come off: "[::1]:8080" gives "::1" and 8080.
    if (host.size() >= 2 && host.front() == '[' && host.back() == ']') host = host.substr(1, host.size() - 2);
    if (host.empty()) host = "127.0.0.1";
    return {host, port};
}

}  // namespace velmora
