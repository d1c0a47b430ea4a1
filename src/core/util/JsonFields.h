#pragma once

// The JSON coding of a record with a field list (util/Fields.h), under the rules of util/Json.h.
// Include it where a record's to_json and from_json are defined, not in headers:
//
//     void to_json(json::Json& j, const HealSpot& s) { json::writeFields(j, s); }
//     void from_json(const json::Json& j, HealSpot& s) { json::readFields(j, s); }

#include "util/Fields.h"
#include "util/IdentifiedList.h"
#include "util/Json.h"
#include "util/StableId.h"

#include <optional>
#include <string>
#include <string_view>
#include <type_traits>

namespace velmora::json {

namespace fieldRules {

template <class Rule, class... Rules>
inline constexpr bool has = (std::is_same_v<Rule, Rules> || ...);

template <class T>
struct IsMissingAs : std::false_type {};
template <class T>
struct IsMissingAs<fields::MissingAs<T>> : std::true_type {};

template <class T>
struct IsStoredAs : std::false_type {
    using Format = void;
};
template <class F>
struct IsStoredAs<fields::StoredAs<F>> : std::true_type {
    using Format = F;
};

template <class... Rules>
inline constexpr bool hasMissingAs = (IsMissingAs<Rules>::value || ...);
template <class... Rules>
inline constexpr bool hasStoredAs = (IsStoredAs<Rules>::value || ...);

template <class T>
struct IsOptional : std::false_type {};
template <class T>
struct IsOptional<std::optional<T>> : std::true_type {};

template <class T>
using IsLegacyKey = std::is_same<T, fields::LegacyKey>;

// The first rule of a kind, for the rules that carry a value.
template <template <class> class Is, class Rule, class... Rules>
const auto& find(const Rule& rule, const Rules&... rules) {
    if constexpr (Is<Rule>::value) return rule;
    else return find<Is>(rules...);
}

template <class... Rules>
struct StoredFormat {
    using Format = void;
};
template <class Rule, class... Rules>
struct StoredFormat<Rule, Rules...> {
    using Format = std::conditional_t<IsStoredAs<Rule>::value, typename IsStoredAs<Rule>::Format,
                                      typename StoredFormat<Rules...>::Format>;
};

}  // namespace fieldRules

// The stored form of one field: the value as `writeFields` stores it, null for an absent optional.
template <class M, class... Rules>
Json storedValue(const M& value, const Rules&...) {
    if constexpr (fieldRules::hasStoredAs<Rules...>) {
        using Format = typename fieldRules::StoredFormat<Rules...>::Format;
        if constexpr (fieldRules::IsOptional<M>::value) return value ? Format::write(*value) : Json();
        else return Format::write(value);
    } else if constexpr (fieldRules::IsOptional<M>::value) {
        return value ? Codec<typename M::value_type>::write(*value) : Json();
    } else {
        return Codec<M>::write(value);
    }
}

// Writes every field of `record` under its key; absent optionals are left out.
template <fields::Listed T>
void writeFields(Json& object, const T& record) {
    T::forEachField([&object, &record](std::string_view key, auto member, const auto&... rules) {
        const auto& value = record.*member;
        if constexpr (fieldRules::hasStoredAs<std::remove_cvref_t<decltype(rules)>...>) {
            Json stored = storedValue(value, rules...);
            if (!stored.is_null()) object[std::string(key)] = std::move(stored);
        } else {
            write(object, key, value);
        }
    });
}

// Reads one field of a tolerant record.
template <class M, class... Rules>
void readTolerantField(const Json& object, std::string_view key, M& field, const Rules&... rules) {
    if constexpr (fieldRules::has<fields::DerivedId, Rules...>) {
        static_assert(std::is_same_v<M, Uuid>, "a derived id is a Uuid");
        const Json* stored = member(object, key);
        if (!stored || !Codec<Uuid>::read(*stored, field)) field = stableId(object, 0);
    } else if constexpr (fieldRules::has<fields::IdentifiedElements, Rules...>) {
        readIdentified(object, key, field);
    } else if constexpr (fieldRules::hasStoredAs<Rules...>) {
        using Format = typename fieldRules::StoredFormat<Rules...>::Format;
        if (const Json* stored = member(object, key); stored && !stored->is_null()) Format::read(*stored, field);
    } else if constexpr (fieldRules::hasMissingAs<Rules...> || fieldRules::has<fields::LegacyKey, Rules...>) {
        static_assert(!fieldRules::IsOptional<M>::value, "an optional reads as absent when missing");
        M fallback = field;
        if constexpr (fieldRules::hasMissingAs<Rules...>)
            fallback = M(fieldRules::find<fieldRules::IsMissingAs>(rules...).value);
        if constexpr (fieldRules::has<fields::LegacyKey, Rules...>)
            fallback = value(object, fieldRules::find<fieldRules::IsLegacyKey>(rules...).key, std::move(fallback));
        field = value(object, key, std::move(fallback));
    } else {
        read(object, key, field);
    }
}

// Reads one field of a strict record: a missing or unreadable key fails it.
template <class M, class... Rules>
void readStrictField(const Json& object, std::string_view key, M& field, const Rules&...) {
    if constexpr (fieldRules::has<fields::Lenient, Rules...>) {
        static_assert(sizeof...(Rules) == 1, "a lenient field of a strict record has no other rule");
        read(object, key, field);
    } else if constexpr (fieldRules::hasStoredAs<Rules...>) {
        static_assert(sizeof...(Rules) == 1 && !fieldRules::IsOptional<M>::value,
                      "a strict field has a stored form only");
        using Format = typename fieldRules::StoredFormat<Rules...>::Format;
        const Json* stored = member(object, key);
        if (!stored) throw ReadError("missing key \"" + std::string(key) + "\"");
        if (!Format::read(*stored, field)) throw ReadError("unreadable key \"" + std::string(key) + "\"");
    } else {
        static_assert(sizeof...(Rules) == 0, "the tolerant rules have no meaning in a strict record");
        require(object, key, field);
    }
}

// Reads every field of `record` by its reading: a strict record throws ReadError on the first
// field that fails.
template <fields::Listed T>
void readFields(const Json& object, T& record) {
    if constexpr (T::kReading == fields::Reading::Strict) requireObject(object);
    T::forEachField([&object, &record](std::string_view key, auto member, const auto&... rules) {
        if constexpr (T::kReading == fields::Reading::Strict) readStrictField(object, key, record.*member, rules...);
        else readTolerantField(object, key, record.*member, rules...);
    });
}

}  // namespace velmora::json
