/*
 * Turns albums, folders and smart rules into JSON and back, and gives checked access to the case
 * an album kind holds. Plain records go straight through the shared field helpers, driven by the
 * field lists in the header. Album::Kind needs its own pair of functions, because the key it is
 * stored under depends on which variant alternative is active.
 */
#include "library/Album.h"

#include "util/JsonFields.h"

#include <algorithm>
#include <utility>

namespace velmora {

const std::string* Album::Kind::sessionPath() const {
    const auto* session = std::get_if<Session>(&value);
    return session ? &session->path : nullptr;
}

const SmartRule* Album::Kind::smartRule() const {
    const auto* smart = std::get_if<Smart>(&value);
    return smart ? &smart->rule : nullptr;
}

void to_json(json::Json& j, const SmartRule& r) { json::writeFields(j, r); }

void from_json(const json::Json& j, SmartRule& r) { json::readFields(j, r); }

void to_json(json::Json& j, const AlbumFolder& f) { json::writeFields(j, f); }

void from_json(const json::Json& j, AlbumFolder& f) { json::readFields(j, f); }

void to_json(json::Json& j, const Album::Kind& k) {
    std::visit(
        [&j, &k](const auto& value) {
            // Starts as an object rather than null, so a manual album, which has no fields, is
            // still written as {"manual": {}}.
            json::Json object = json::Json::object();
            json::writeFields(object, value);
            j[std::string(Album::Kind::kCaseKeys[k.value.index()])] = std::move(object);
        },
        k.value);
}

namespace {

// The index of the active alternative picks the key, so a case added to the variant without a key
// must not build.
static_assert(Album::Kind::kCaseKeys.size() == std::variant_size_v<decltype(Album::Kind::value)>);

// Reads the case at `index` from its record `stored`.
template <std::size_t... I>
void readCase(const json::Json& stored, std::size_t index, Album::Kind& k, std::index_sequence<I...>) {
    ((index == I ? json::readFields(stored, k.value.emplace<I>()) : void()), ...);
}

}  // namespace

void from_json(const json::Json& j, Album::Kind& k) {
    json::requireObject(j);
    const auto& keys = Album::Kind::kCaseKeys;
    // {} counts 0 and {"session": …, "manual": …} counts 2; both throw before k is changed.
    const auto cases = std::count_if(keys.begin(), keys.end(), [&j](std::string_view key) { return j.contains(key); });
    if (cases != 1) throw json::ReadError("an album kind names exactly one case");
    for (std::size_t index = 0; index < keys.size(); ++index)
        if (const json::Json* stored = json::member(j, keys[index]))
            readCase(*stored, index, k, std::make_index_sequence<Album::Kind::kCaseKeys.size()>());
}

void to_json(json::Json& j, const Album& a) { json::writeFields(j, a); }

void from_json(const json::Json& j, Album& a) { json::readFields(j, a); }

}  // namespace velmora
