#include "LiveTestRecords.h"

#include "util/FileIO.h"
#include "util/JsonFields.h"

namespace velmora::livetest {

void to_json(json::Json& j, const B& b) { json::writeFields(j, b); }
void from_json(const json::Json& j, B& b) { json::readFields(j, b); }
void to_json(json::Json& j, const R& r) { json::writeFields(j, r); }
void from_json(const json::Json& j, R& r) { json::readFields(j, r); }
void to_json(json::Json& j, const State& s) { json::writeFields(j, s); }
void from_json(const json::Json& j, State& s) { json::readFields(j, s); }

std::optional<State> readState(const std::filesystem::path& file) {
    const auto text = files::read(file);
    if (!text) return std::nullopt;
    auto state = json::decode<State>(*text);
    if (!state) return std::nullopt;
    return std::move(*state);
}

bool writeState(const std::filesystem::path& file, const State& state) {
    const auto text = json::encode(state);
    return text && files::writeAtomically(file, *text, files::Existing::Replace, 0600).has_value();
}

}  // namespace velmora::livetest
