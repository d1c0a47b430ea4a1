/*
 * Turns the live test's login bodies and its state file into JSON and back. Each record's
 * forEachField list drives both directions, and the two records that hold a token check it after
 * their fields are read. readState and writeState are a pair over one file: a run writes the
 * session and album, and a later run gets them back or gets nothing.
 */
#include "LiveTestRecords.h"

#include "service/SessionToken.h"
#include "util/FileIO.h"
#include "util/JsonFields.h"

#include <nlohmann/json.hpp>

#include <cstdint>
#include <string_view>

namespace velmora::livetest {
namespace {

constexpr std::uint64_t kMaxStateBytes = 1 << 20;  // a token and one album record

}  // namespace

void to_json(json::Json& j, const B& b) { json::writeFields(j, b); }
void from_json(const json::Json& j, B& b) { json::readFields(j, b); }
void to_json(json::Json& j, const R& r) { json::writeFields(j, r); }
void from_json(const json::Json& j, R& r) {
    json::readFields(j, r);
    // Checked after the fields are filled, so a reply with a well-formed string that cannot be a
    // token is still refused as a failed read.
    if (!isUsableToken(r.token)) throw json::ReadError("a session token with characters a token cannot have");
}
void to_json(json::Json& j, const State& s) { json::writeFields(j, s); }
void from_json(const json::Json& j, State& s) {
    json::readFields(j, s);
    if (!isUsableToken(s.token)) throw json::ReadError("a session token with characters a token cannot have");
}

std::optional<State> readState(const std::filesystem::path& file) {
    const auto text = files::readAtMost(file, kMaxStateBytes);
    if (!text) return std::nullopt;
    auto state = json::decode<State>(*text);
    if (!state) return std::nullopt;
    return std::move(*state);
}

namespace {

// The record's keys in the order its fields are listed (the shared JSON type sorts them).
template <class Record>
nlohmann::ordered_json inFieldOrder(const Record& record) {
    const auto plain = json::toJson(record);
    // A null result stands for a record that could not be turned into JSON; writeState tests for
    // it before it builds the document.
    if (!plain) return nullptr;
    nlohmann::ordered_json ordered = nlohmann::ordered_json::object();
    Record::forEachField([&](std::string_view key, auto&&...) {
        if (const auto found = plain->find(key); found != plain->end()) ordered[std::string(key)] = *found;
    });
    return ordered;
}

}  // namespace

bool writeState(const std::filesystem::path& file, const State& state) {
    const auto gallery = inFieldOrder(state.gallery);
    if (gallery.is_null()) return false;
    // Built by hand so that the album keeps its field order; going through the shared JSON type
    // would sort the keys again.
    const nlohmann::ordered_json document{{"token", state.token}, {"gallery", gallery}};
    std::string text;
    try {
        text = document.dump();
    } catch (const nlohmann::json::exception&) {  // text that is not UTF-8
        return false;
    }
    return files::writeAtomically(file, text, files::Existing::Replace, 0600).has_value();
}

}  // namespace velmora::livetest
