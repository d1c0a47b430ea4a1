#include "util/Json.h"

#include <limits>

namespace velmora::json {

namespace {

thread_local int replacingScopes = 0;
thread_local int replacedNumbers = 0;

}  // namespace

ReplacingNonFinite::ReplacingNonFinite() : m_replacedBefore(replacedNumbers) { ++replacingScopes; }
ReplacingNonFinite::~ReplacingNonFinite() { --replacingScopes; }
int ReplacingNonFinite::replaced() const { return replacedNumbers - m_replacedBefore; }

Json writeReal(double value) {
    if (!std::isfinite(value)) {
        if (replacingScopes == 0) throw WriteError("cannot write a non-finite number");
        ++replacedNumbers;
        return nullptr;
    }
    // Whole values become JSON integers so the text has no fraction; -0 becomes 0, which
    // compares equal. 2^63 bounds what a signed 64-bit integer holds exactly.
    constexpr double kIntegerLimit = 9223372036854775808.0;
    if (value == std::trunc(value) && std::fabs(value) < kIntegerLimit) return Json(static_cast<std::int64_t>(value));
    return Json(value);
}

bool readReal(const Json& j, double& out) {
    if (!j.is_number()) return false;
    // Text never parses to one (1e999 fails), but a document built in memory can hold one.
    const double value = j.get<double>();
    if (!std::isfinite(value)) return false;
    out = value;
    return true;
}

bool readInteger(const Json& j, long double minimum, long double maximum, long long& out) {
    if (j.is_number_unsigned()) {
        const auto value = j.get<std::uint64_t>();
        if ((long double)value > maximum) return false;
        out = (long long)value;
        return true;
    }
    if (j.is_number_integer()) {
        const auto value = j.get<std::int64_t>();
        if ((long double)value < minimum || (long double)value > maximum) return false;
        out = value;
        return true;
    }
    if (j.is_number_float()) {
        // 3.0 is a whole number and reads as 3; 3.5 is not an integer.
        const double value = j.get<double>();
        if (value != std::trunc(value) || value < minimum || value > maximum) return false;
        out = (long long)value;
        return true;
    }
    return false;
}

bool Codec<Uuid>::read(const Json& j, Uuid& out) {
    if (!j.is_string()) return false;
    const auto parsed = Uuid::parse(j.get_ref<const std::string&>());
    if (!parsed) return false;
    out = *parsed;
    return true;
}

Result<std::string> dump(const Json& j, int indent) {
    try {
        return j.dump(indent, ' ', false, Json::error_handler_t::strict);
    } catch (const std::exception& e) {
        return failure(std::string("JSON write failed: ") + e.what());
    }
}

Result<Json> parse(std::string_view text) {
    try {
        return Json::parse(text);
    } catch (const std::exception& e) {
        return failure(std::string("JSON parse failed: ") + e.what());
    }
}

}  // namespace velmora::json
