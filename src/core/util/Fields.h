#pragma once

// The field list of a stored record: each field once, with its stored key, in the record itself.
//
//     struct HealSpot {
//         ...
//         static constexpr fields::Reading kReading = fields::Reading::Tolerant;
//         template <class Visit>
//         static void forEachField(Visit&& visit) {
//             visit("id", &HealSpot::id, fields::derivedId);
//             visit("x", &HealSpot::x);
//             ...
//         }
//     };
//
// A visitor takes the stored key, a pointer to the member and the field's rules (none or more of
// those below). The JSON coding (util/JsonFields.h), the walks over two records (reset, work
// status, the photo item's stored record) and any other decoder all walk the same list; this header
// knows no JSON library, so a record header can hold its list for the price of this file.

#include <string_view>
#include <type_traits>

namespace velmora::fields {

// How a record reads its keys.
enum class Reading {
    Tolerant,  // a missing, null or unreadable key keeps the field's default
    Strict,    // the value must be an object and every key must read; an optional may be missing or null
};

// The field is the record's identifier; stored without one (or with one that does not read), the
// record gets one derived from its stored text, so the same document always reads equal. Tolerant.
struct DerivedId {};
inline constexpr DerivedId derivedId{};

// A list of identified records whose elements without a readable "id" get one derived from their
// text and place in the list. Tolerant.
struct IdentifiedElements {};
inline constexpr IdentifiedElements identifiedElements{};

// A missing, null or unreadable key reads as `value` instead of the field's default: documents
// stored before the default changed. Tolerant.
template <class T>
struct MissingAs {
    T value;
};
template <class T>
constexpr MissingAs<T> missingAs(T value) {
    return {value};
}

// Older documents stored the field under `key`: read when the field's own key does not. Tolerant.
struct LegacyKey {
    std::string_view key;
};
constexpr LegacyKey legacyKey(std::string_view key) { return {key}; }

// In a strict record, a field read as in a tolerant one: a missing, null or unreadable value keeps
// the default (for an optional: absent).
struct Lenient {};
inline constexpr Lenient lenient{};

// The field is stored in the form `Format` gives it instead of its type's own: for JSON,
// `static bool read(const Json&, T&)` and `static Json write(const T&)`.
template <class Format>
struct StoredAs {};
template <class Format>
inline constexpr StoredAs<Format> storedAs{};

// A record with a field list.
template <class T>
concept Listed = std::is_same_v<std::remove_cv_t<decltype(T::kReading)>, Reading>;

}  // namespace velmora::fields
