/*
 * Gives access to one field of the edit document, of whatever type, through its stored JSON form.
 * valueAt resolves the path through the field lists into read, write and compare closures, which
 * find moves into the SettingsValue. A write first passes the value through the same clamping as a
 * whole document, then reads it into a fresh field, and assigns that only if its stored form still
 * covers what was asked for. Each refusal happens before the assignment, so a failed write leaves
 * the document as it was.
 */
#include "edit/SettingsValue.h"

#include "edit/SettingsRanges.h"
#include "util/JsonFields.h"

#include <tuple>
#include <type_traits>
#include <utility>
#include <vector>

namespace velmora {
namespace {

using json::Json;

template <class T>
struct ValueAccess {
    std::function<Json(const T&)> read;
    std::function<bool(T&, const Json&)> write;
    std::function<bool(const T&, const T&)> same;
};

// Whether every value in `wanted` stands as it is in `actual` (objects may hold more keys).
bool covers(const Json& actual, const Json& wanted) {
    if (wanted.is_object()) {
        if (!actual.is_object()) return false;
        for (auto it = wanted.begin(); it != wanted.end(); ++it)
            if (!actual.contains(it.key()) || !covers(actual.at(it.key()), it.value())) return false;
        return true;
    }
    // Lists and plain values must match exactly. {"a":1} is covered by {"a":1,"b":0}, but the same
    // two objects as elements of a list are not, because the extra keys are allowed only along a
    // chain of objects.
    return actual == wanted;
}

// One field of record T read from `value` alone, by T's own reading rules: the field's default
// when it does not read.
template <class T, class M, class... Rules>
bool readField(std::string_view key, const Json& value, M& field, const Rules&... rules) {
    Json object = Json::object();
    if (!value.is_null()) object[std::string(key)] = value;
    // The record's own reading mode decides how a bad value shows: one that throws ends here as
    // false, one that quietly falls back to the default is left for the covers check in valueAt.
    try {
        if constexpr (T::kReading == fields::Reading::Strict) json::readStrictField(object, key, field, rules...);
        else json::readTolerantField(object, key, field, rules...);
    } catch (const std::exception&) {
        return false;
    }
    return true;
}

template <class M>
inline constexpr bool isOptional = json::fieldRules::IsOptional<M>::value;

// The field at `path` inside T: its first key names a member of T's field list, the rest a field
// inside that member's own list.
template <class T>
std::optional<ValueAccess<T>> valueAt(std::string_view path) {
    const auto dot = path.find('.');
    const std::string_view key = path.substr(0, dot);
    const std::string_view rest = dot == std::string_view::npos ? std::string_view() : path.substr(dot + 1);
    std::optional<ValueAccess<T>> found;
    T::forEachField([&](std::string_view stored, auto member, const auto&... rules) {
        using M = std::remove_cvref_t<decltype(std::declval<T&>().*member)>;
        if (stored != key || found) return;
        if (dot == std::string_view::npos) {
            // The rules arrive as references that last only for this call, while the closures live
            // on in the SettingsValue, so they are copied into a tuple. The key is kept as a view,
            // so the field list's text must outlive the closures.
            const auto kept = std::make_tuple(rules...);
            found = ValueAccess<T>{[member, kept](const T& t) {
                                       return std::apply(
                                           [&](const auto&... r) { return json::storedValue(t.*member, r...); }, kept);
                                   },
                                   [member, kept, stored](T& t, const Json& value) {
                                       // Null is settled before the reading rules see it: it
                                       // clears an optional and is refused by a field of another
                                       // type.
                                       if (value.is_null()) {
                                           if constexpr (isOptional<M>) {
                                               t.*member = std::nullopt;
                                               return true;
                                           }
                                           return false;
                                       }
                                       // Reading starts from a default M, not from the present
                                       // value of t. Writing an object to "crop" thus replaces the
                                       // whole group and does not merge into it.
                                       M field{};
                                       return std::apply(
                                           [&](const auto&... r) {
                                               if (!readField<T>(stored, value, field, r...)) return false;
                                               // Catches a tolerant read that fell back to the
                                               // default: text given for a number comes back as a
                                               // number, differs from what was wanted, and is
                                               // refused. Objects may come back with more keys,
                                               // since the field also stores those the caller left
                                               // out.
                                               if (!covers(json::storedValue(field, r...), value)) return false;
                                               t.*member = std::move(field);
                                               return true;
                                           },
                                           kept);
                                   },
                                   [member](const T& a, const T& b) { return a.*member == b.*member; }};
        } else if constexpr (fields::Listed<M>) {
            // Each level adds one member step around the inner closures, so "beauty.extra.chest"
            // goes through beauty, then extra, then the field itself.
            if (auto inner = valueAt<M>(rest))
                found = ValueAccess<T>{[member, read = std::move(inner->read)](const T& t) { return read(t.*member); },
                                       [member, write = std::move(inner->write)](T& t, const Json& value) {
                                           return write(t.*member, value);
                                       },
                                       [member, same = std::move(inner->same)](const T& a, const T& b) {
                                           return same(a.*member, b.*member);
                                       }};
        }
    });
    return found;
}

std::vector<std::string> keysOf(const std::string& path) {
    std::vector<std::string> keys;
    for (std::size_t start = 0;;) {
        const std::size_t dot = path.find('.', start);
        // On the last key dot is npos, and the huge count that results makes substr run to the end
        // of the path. A path without dots gives one key.
        keys.push_back(path.substr(start, dot - start));
        if (dot == std::string::npos) return keys;
        start = dot + 1;
    }
}

// `value` as the edit ranges leave it at `path`: the one field wrapped in its groups and clamped
// as a whole document is.
Json clampedAt(const std::string& path, const Json& value) {
    const std::vector<std::string> keys = keysOf(path);
    Json document = value;
    // Wraps from the innermost key outwards: 9 at "basic.exposure" becomes {"exposure":9}, then
    // {"basic":{"exposure":9}}, and clamping brings it to 4. The full nesting is needed because
    // ranges and list counts are looked up by path from the top.
    for (auto key = keys.rbegin(); key != keys.rend(); ++key) document = Json::object({{*key, std::move(document)}});
    Json clamped = clampedToRanges(document);
    const Json* inside = &clamped;
    for (const std::string& key : keys) {
        if (!inside->is_object() || !inside->contains(key)) return nullptr;
        inside = &inside->at(key);
    }
    return *inside;
}

}  // namespace

std::optional<SettingsValue> SettingsValue::find(std::string_view path) {
    auto found = valueAt<EditSettings>(path);
    if (!found) return std::nullopt;
    SettingsValue value;
    value.m_path = path;
    value.m_read = std::move(found->read);
    value.m_write = std::move(found->write);
    value.m_same = std::move(found->same);
    return value;
}

bool SettingsValue::write(EditSettings& settings, const json::Json& value) const {
    // Null means clearing here, so it skips the clamp, whose own null means something else: a
    // number that is not finite. The test below keeps the two apart, or such a number would clear
    // an optional. The value checked on reading back is the clamped one, so an out-of-range number
    // still succeeds.
    if (value.is_null()) return m_write(settings, value);
    const Json clamped = clampedAt(m_path, value);
    return !clamped.is_null() && m_write(settings, clamped);
}

}  // namespace velmora
