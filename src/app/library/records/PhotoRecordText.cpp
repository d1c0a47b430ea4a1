/*
 * Writes a photo record as JSON text field by field, without building one JSON tree for the whole.
 * writeRecord turns each field into text through writeValue, sorts the members by key and joins
 * them; writeValue calls writeRecord again for snapshots. Errors travel as exceptions up to
 * encodePhotoRecord, which turns them into a failure result.
 */
#include "library/PhotoRecordText.h"

#include "util/JsonFields.h"

#include <algorithm>
#include <type_traits>
#include <utility>
#include <vector>

namespace velmora {
namespace {

template <class T>
struct IsOptionalValue : std::false_type {};
template <class T>
struct IsOptionalValue<std::optional<T>> : std::true_type {};

// Declared ahead because writeRecord calls it for types such as long long, for which
// argument-dependent lookup would not find the later definition.
template <class T>
void writeValue(const T& value, std::string& out);

// Compact, with non-ASCII text kept as UTF-8; invalid UTF-8 throws.
std::string dumped(const json::Json& value) { return value.dump(-1, ' ', false, json::Json::error_handler_t::strict); }

// The fields as json::writeFields writes them, in the order json::encode gives them: its objects
// keep their keys sorted.
template <class R>
void writeRecord(const R& record, std::string& out) {
    std::vector<std::pair<std::string_view, std::string>> members;
    R::forEachField([&](std::string_view key, auto member, const auto&... rules) {
        const auto& value = record.*member;
        using M = std::decay_t<decltype(value)>;
        std::string text;
        if constexpr (json::fieldRules::hasStoredAs<std::remove_cvref_t<decltype(rules)>...>) {
            const json::Json stored = json::storedValue(value, rules...);
            if (stored.is_null()) return;
            text = dumped(stored);
        } else if constexpr (IsOptionalValue<M>::value) {
            if (!value) return;
            // Unwrapping first lets an optional StoredSettings or snapshot list reach its own
            // branch in writeValue.
            writeValue(*value, text);
        } else {
            writeValue(value, text);
        }
        members.emplace_back(key, std::move(text));
    });
    // This is byte order: "copyNumber" comes before "copyOf" because N sorts before O.
    std::sort(members.begin(), members.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    out += '{';
    for (std::size_t i = 0; i < members.size(); ++i) {
        if (i > 0) out += ',';
        out += dumped(json::Json(std::string(members[i].first)));
        out += ':';
        out += members[i].second;
    }
    out += '}';
}

template <class T>
void writeValue(const T& value, std::string& out) {
    if constexpr (std::is_same_v<T, StoredSettings>) {
        // The text goes in unparsed, so it has to be one complete JSON value.
        if (const StoredJson* text = value.text()) out += text->text;
        else out += dumped(json::Codec<EditSettings>::write(value.get()));
    } else if constexpr (std::is_same_v<T, Snapshot>) {
        writeRecord(value, out);
    } else if constexpr (std::is_same_v<T, std::vector<Snapshot>>) {
        out += '[';
        for (std::size_t i = 0; i < value.size(); ++i) {
            if (i > 0) out += ',';
            writeRecord(value[i], out);
        }
        out += ']';
    } else {
        out += dumped(json::Codec<T>::write(value));
    }
}

}  // namespace

Result<std::string> encodePhotoRecord(const PhotoRecord& record) {
    std::string text;
    try {
        writeRecord(record, text);
    } catch (const std::exception& e) {
        // A throw midway leaves half a record in the local text, which is dropped here.
        return failure(std::string("JSON write failed: ") + e.what());
    }
    return text;
}

}  // namespace velmora
