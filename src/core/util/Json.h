#pragma once

// The JSON rules of every stored record:
// - tolerant reads: a missing, null or wrong-typed key keeps the field's default (read);
// - strict reads where a record demands them: any such defect fails the record (require);
// - absent optionals are left out, never written as null;
// - whole-valued reals are written without a fraction ("1", never "1.0"), so the text keeps
//   whether a number was whole (preset blending depends on it);
// - a non-finite number cannot be written: encoding fails instead of writing null;
// - identifiers are written as upper-case UUIDs and read in either case;
// - dates are seconds since 2001-01-01 UTC.
// Records provide `to_json(Json&, const T&)` and `from_json(const Json&, T&)` found by ADL;
// enums stored as text provide `enumStrings(E)` returning an array of {value, text} pairs.

#include "util/Date.h"
#include "util/Error.h"
#include "util/Uuid.h"

#include <nlohmann/json.hpp>

#include <cmath>
#include <concepts>
#include <limits>
#include <map>
#include <optional>
#include <set>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

namespace velmora::json {

using Json = nlohmann::json;

// Thrown only inside coding; the entry points at the bottom turn both into a Result.
struct ReadError : std::runtime_error {
    using std::runtime_error::runtime_error;
};
struct WriteError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

template <class T>
struct Codec;

template <class E>
concept TextEnum = std::is_enum_v<E> && requires(E e) {
    enumStrings(e);
};

template <class T>
concept Record = std::is_class_v<T> && requires(const Json& j, T& t, Json& out, const T& c) {
    from_json(j, t);
    to_json(out, c);
};

// Numbers --------------------------------------------------------------------------------

Json writeReal(double value);  // throws WriteError on NaN or infinity (null inside ReplacingNonFinite)
bool readReal(const Json& j, double& out);
bool readInteger(const Json& j, long double minimum, long double maximum, long long& out);

template <>
struct Codec<bool> {
    static bool read(const Json& j, bool& out) {
        if (!j.is_boolean()) return false;
        out = j.get<bool>();
        return true;
    }
    static Json write(bool value) { return value; }
};

template <std::floating_point T>
struct Codec<T> {
    static bool read(const Json& j, T& out) {
        double value = 0;
        if (!readReal(j, value)) return false;
        out = T(value);
        return true;
    }
    static Json write(T value) { return writeReal(double(value)); }
};

template <std::integral T>
requires(!std::same_as<T, bool>) struct Codec<T> {
    static bool read(const Json& j, T& out) {
        long long value = 0;
        if (!readInteger(j, (long double)std::numeric_limits<T>::min(), (long double)std::numeric_limits<T>::max(),
                         value))
            return false;
        out = T(value);
        return true;
    }
    static Json write(T value) { return value; }
};

// Texts, identifiers, dates -------------------------------------------------------------------

template <>
struct Codec<std::string> {
    static bool read(const Json& j, std::string& out) {
        if (!j.is_string()) return false;
        out = j.get<std::string>();
        return true;
    }
    static Json write(const std::string& value) { return value; }
};

template <>
struct Codec<Uuid> {
    static bool read(const Json& j, Uuid& out);
    static Json write(const Uuid& value) { return value.string(); }
};

template <>
struct Codec<Date> {
    static bool read(const Json& j, Date& out) { return readReal(j, out.secondsSince2001); }
    static Json write(const Date& value) { return writeReal(value.secondsSince2001); }
};

template <TextEnum E>
struct Codec<E> {
    static bool read(const Json& j, E& out) {
        if (!j.is_string()) return false;
        const auto& text = j.get_ref<const std::string&>();
        for (const auto& [value, name] : enumStrings(E{}))
            if (name == text) {
                out = value;
                return true;
            }
        return false;
    }
    static Json write(E value) { return Json(enumText(value)); }
    static std::string_view enumText(E value) {
        for (const auto& [candidate, name] : enumStrings(E{}))
            if (candidate == value) return name;
        throw WriteError("enumeration value without a text");
    }
};

// While one of these lives on a thread, writing a non-finite number on that thread writes null
// instead of failing: tolerant readers take null as the field's default. Used where one bad
// number must not block every later save of a whole document.
class ReplacingNonFinite {
public:
    ReplacingNonFinite();
    ~ReplacingNonFinite();
    ReplacingNonFinite(const ReplacingNonFinite&) = delete;
    ReplacingNonFinite& operator=(const ReplacingNonFinite&) = delete;
    // How many numbers were replaced on this thread since the scope began.
    int replaced() const;

private:
    int m_replacedBefore;
};

// Lists and records ----------------------------------------------------------------------------

template <class T>
struct Codec<std::vector<T>> {
    // One unreadable element makes the whole list unreadable.
    static bool read(const Json& j, std::vector<T>& out) {
        if (!j.is_array()) return false;
        std::vector<T> values;
        values.reserve(j.size());
        for (const auto& element : j) {
            T value{};
            if (!Codec<T>::read(element, value)) return false;
            values.push_back(std::move(value));
        }
        out = std::move(values);
        return true;
    }
    static Json write(const std::vector<T>& values) {
        Json array = Json::array();
        for (const auto& value : values) array.push_back(Codec<T>::write(value));
        return array;
    }
};

// An object with text keys; one unreadable value makes the whole object unreadable.
template <class T>
struct Codec<std::map<std::string, T>> {
    static bool read(const Json& j, std::map<std::string, T>& out) {
        if (!j.is_object()) return false;
        std::map<std::string, T> values;
        for (const auto& [key, element] : j.items()) {
            T value{};
            if (!Codec<T>::read(element, value)) return false;
            values.emplace(key, std::move(value));
        }
        out = std::move(values);
        return true;
    }
    static Json write(const std::map<std::string, T>& values) {
        Json object = Json::object();
        for (const auto& [key, value] : values) object[key] = Codec<T>::write(value);
        return object;
    }
};

// A set is stored as a list in the set's order; reading keeps one of each element.
template <class T>
struct Codec<std::set<T>> {
    static bool read(const Json& j, std::set<T>& out) {
        std::vector<T> values;
        if (!Codec<std::vector<T>>::read(j, values)) return false;
        out = std::set<T>(values.begin(), values.end());
        return true;
    }
    static Json write(const std::set<T>& values) {
        Json array = Json::array();
        for (const auto& value : values) array.push_back(Codec<T>::write(value));
        return array;
    }
};

template <Record T>
struct Codec<T> {
    // A record reads from its default value; a record that throws ReadError is unreadable.
    static bool read(const Json& j, T& out) {
        if (!j.is_object()) return false;
        T value{};
        try {
            from_json(j, value);
        } catch (const ReadError&) {
            return false;
        }
        out = std::move(value);
        return true;
    }
    static Json write(const T& value) {
        Json object = Json::object();
        to_json(object, value);
        return object;
    }
};

// Field access ------------------------------------------------------------------------------

inline const Json* member(const Json& object, std::string_view key) {
    const auto found = object.find(key);
    return found == object.end() ? nullptr : &*found;
}

// Tolerant field read: the field keeps its current (default) value unless the key reads.
template <class T>
void read(const Json& object, std::string_view key, T& field) {
    if (const Json* j = member(object, key); j && !j->is_null()) Codec<T>::read(*j, field);
}

// Tolerant optional: absent, null or unreadable all give absent.
template <class T>
void read(const Json& object, std::string_view key, std::optional<T>& field) {
    field.reset();
    if (const Json* j = member(object, key); j && !j->is_null()) {
        T value{};
        if (Codec<T>::read(*j, value)) field = std::move(value);
    }
}

// The tolerant field read as a value: `fallback` unless the key is present and decodes.
template <class T>
T value(const Json& object, std::string_view key, T fallback) {
    read(object, key, fallback);
    return fallback;
}

// Strict field read: a missing or unreadable value fails the whole record.
template <class T>
void require(const Json& object, std::string_view key, T& field) {
    const Json* j = member(object, key);
    if (!j) throw ReadError("missing key \"" + std::string(key) + "\"");
    if (!Codec<T>::read(*j, field)) throw ReadError("unreadable key \"" + std::string(key) + "\"");
}

// Strict optional: absent or null gives absent; a present value must read.
template <class T>
void require(const Json& object, std::string_view key, std::optional<T>& field) {
    field.reset();
    const Json* j = member(object, key);
    if (!j || j->is_null()) return;
    T value{};
    if (!Codec<T>::read(*j, value)) throw ReadError("unreadable key \"" + std::string(key) + "\"");
    field = std::move(value);
}

// Fails a strict record unless the value is an object.
inline void requireObject(const Json& j) {
    if (!j.is_object()) throw ReadError("expected an object");
}

template <class T>
void write(Json& object, std::string_view key, const T& value) {
    object[std::string(key)] = Codec<T>::write(value);
}

template <class T>
void write(Json& object, std::string_view key, const std::optional<T>& value) {
    if (value) object[std::string(key)] = Codec<T>::write(*value);
}

// Entry points --------------------------------------------------------------------------------

template <class T>
Result<Json> toJson(const T& value) {
    try {
        return Codec<T>::write(value);
    } catch (const std::exception& e) {
        return failure(std::string("JSON write failed: ") + e.what());
    }
}

Result<std::string> dump(const Json& j, int indent = -1);

// The deepest nesting of objects and arrays a document from outside may have: a catalog holds
// about a dozen levels. Deeper text is refused while it is parsed, before any walk over it (a
// copy, a comparison, a write) can recurse that deep.
constexpr int kMaxDepth = 64;

// The document in `text`; refuses malformed text, numbers beyond a double and nesting deeper
// than kMaxDepth, saying which.
Result<Json> parse(std::string_view text);

template <class T>
Result<std::string> encode(const T& value, int indent = -1) {
    return toJson(value).and_then([indent](const Json& j) { return dump(j, indent); });
}

template <class T>
Result<T> fromJson(const Json& j) {
    T value{};
    if constexpr (Record<T>) {
        // The top level reports why, unlike a nested field that just falls back.
        if (!j.is_object()) return failure("JSON read failed: expected an object");
        try {
            from_json(j, value);
        } catch (const std::exception& e) {
            return failure(std::string("JSON read failed: ") + e.what());
        }
    } else if (!Codec<T>::read(j, value)) {
        return failure("JSON read failed: unexpected value");
    }
    return value;
}

template <class T>
Result<T> decode(std::string_view text) {
    return parse(text).and_then([](const Json& j) { return fromJson<T>(j); });
}

}  // namespace velmora::json
