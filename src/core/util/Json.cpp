/*
 * Holds the untemplated half of the JSON coding: number rules, identifiers, text output and
 * parsing under limits. The codecs reach writeReal and readReal for reals and readInteger for
 * integers; these signal a bad read by returning false, while a failed write throws. Both parse
 * overloads feed the library's SAX parser into DepthLimitedBuilder, which builds the document and
 * stops it at the first breach.
 */
#include "util/Json.h"

#include "util/JsonBudget.h"

#include <limits>

namespace velmora::json {

namespace {

// A depth rather than a flag, so an inner scope's end does not switch replacement off for the
// outer one.
thread_local int replacingScopes = 0;
// Never reset: each scope subtracts the value it started from, so an outer scope's count includes
// the inner one's.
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
    // 5.0 is stored as 5 and 2.5 stays real. The bound is strict because 2^63 itself does not fit
    // and the cast would be undefined.
    if (value == std::trunc(value) && std::fabs(value) < kIntegerLimit) return Json(static_cast<std::int64_t>(value));
    return Json(value);
}

// `out` changes only on success; the Date codec passes its field straight in, and tolerant reads
// rely on the old value surviving.
bool readReal(const Json& j, double& out) {
    if (!j.is_number()) return false;
    // Text never parses to one (1e999 fails), but a document built in memory can hold one.
    const double value = j.get<double>();
    if (!std::isfinite(value)) return false;
    out = value;
    return true;
}

bool readInteger(const Json& j, long double minimum, long double maximum, long long& out) {
    // Must come before the signed test, which is also true for unsigned numbers. The minimum needs
    // no check here, as the integer codec passes a type's own lowest value, never above zero.
    if (j.is_number_unsigned()) {
        const auto value = j.get<std::uint64_t>();
        if ((long double)value > maximum) return false;
        // A value above the signed maximum wraps negative here, and the codec's cast back to a
        // 64-bit unsigned type restores it.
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
        // Strict handling throws on invalid UTF-8, which becomes a failure below; valid non-ASCII
        // text is written unescaped.
        return j.dump(indent, ' ', false, Json::error_handler_t::strict);
    } catch (const std::exception& e) {
        return failure(std::string("JSON write failed: ") + e.what());
    }
}

namespace {

// The library's own document builder, refusing to open a level beyond the cap: the parser stops
// at the first refusal, so nothing deeper is ever read.
class DepthLimitedBuilder {
public:
    // `false` keeps the library's builder from throwing on malformed text, so parse_error can
    // record the message and parsing ends with false.
    DepthLimitedBuilder(Json& root, std::size_t maxElements) : m_builder(root, false), m_elementsLeft(maxElements) {}

    bool null() { return counted() && m_builder.null(); }
    bool boolean(bool value) { return counted() && m_builder.boolean(value); }
    bool number_integer(Json::number_integer_t value) { return counted() && m_builder.number_integer(value); }
    bool number_unsigned(Json::number_unsigned_t value) { return counted() && m_builder.number_unsigned(value); }
    bool number_float(Json::number_float_t value, const Json::string_t& text) {
        return counted() && m_builder.number_float(value, text);
    }
    bool string(Json::string_t& value) { return counted() && m_builder.string(value); }
    bool binary(Json::binary_t& value) { return counted() && m_builder.binary(value); }
    // Keys are not charged to the budget, only values: `{"a": 1}` costs two, the object and the
    // number.
    bool key(Json::string_t& value) { return m_builder.key(value); }
    bool start_object(std::size_t size) { return counted() && deeper() && m_builder.start_object(size); }
    bool end_object() {
        --m_depth;
        return m_builder.end_object();
    }
    bool start_array(std::size_t size) { return counted() && deeper() && m_builder.start_array(size); }
    bool end_array() {
        --m_depth;
        return m_builder.end_array();
    }
    bool parse_error(std::size_t position, const std::string& token, const nlohmann::detail::exception& error) {
        m_error = error.what();
        return m_builder.parse_error(position, token, error);
    }

    bool tooDeep() const { return m_tooDeep; }
    bool tooMany() const { return m_tooMany; }
    const std::string& error() const { return m_error; }

private:
    bool deeper() {
        // The 64th nested level opens and the 65th is refused; closing a level gives its depth
        // back, so siblings do not add up.
        if (++m_depth <= kMaxDepth) return true;
        m_tooDeep = true;
        return false;
    }
    bool counted() {
        if (m_elementsLeft > 0) {
            --m_elementsLeft;
            return true;
        }
        m_tooMany = true;
        return false;
    }

    nlohmann::detail::json_sax_dom_parser<Json> m_builder;
    int m_depth = 0;
    std::size_t m_elementsLeft;
    bool m_tooDeep = false;
    bool m_tooMany = false;
    std::string m_error;
};

}  // namespace

Result<Json> parse(std::string_view text) { return parse(text, std::numeric_limits<std::size_t>::max()); }

Result<Json> parse(std::string_view text, std::size_t maxElements) {
    Json document;
    DepthLimitedBuilder builder(document, maxElements);
    bool parsed = false;
    try {
        parsed = Json::sax_parse(text, &builder);
    } catch (const std::exception& e) {
        return failure(std::string("JSON parse failed: ") + e.what());
    }
    // The limits are checked before `parsed`: a refusal by the builder also ends parsing with
    // false but leaves no error text, and would be reported as merely malformed.
    if (builder.tooDeep())
        return failure("JSON parse failed: nested deeper than " + std::to_string(kMaxDepth) + " levels");
    if (builder.tooMany()) return failure("JSON parse failed: more than " + std::to_string(maxElements) + " values");
    if (!parsed) return failure("JSON parse failed: " + (builder.error().empty() ? "malformed" : builder.error()));
    return document;
}

}  // namespace velmora::json
