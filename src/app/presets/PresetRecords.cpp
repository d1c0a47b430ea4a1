#include "presets/PresetRecords.h"

#include "presets/RecordJson.h"

namespace velmora {

void to_json(json::Json& j, const RemotePreset& r) { json::writeFields(j, r); }
void from_json(const json::Json& j, RemotePreset& r) { json::requireFields(j, r); }
void to_json(json::Json& j, const PresetUpload& r) { json::writeFields(j, r); }
void from_json(const json::Json& j, PresetUpload& r) { json::requireFields(j, r); }

void to_json(json::Json& j, const RemotePresetList& r) { json::write(j, "presets", r.presets); }
void from_json(const json::Json& j, RemotePresetList& r) {
    json::requireObject(j);
    json::require(j, "presets", r.presets);
}

void to_json(json::Json& j, const SavedPreset& r) { json::write(j, "preset", r.preset); }
void from_json(const json::Json& j, SavedPreset& r) {
    json::requireObject(j);
    json::require(j, "preset", r.preset);
}

void to_json(json::Json& j, const RemoteLUTInfo& r) { json::write(j, "id", r.id); }
void from_json(const json::Json& j, RemoteLUTInfo& r) {
    json::requireObject(j);
    json::require(j, "id", r.id);
}

void to_json(json::Json& j, const RemoteLUTList& r) { json::write(j, "luts", r.luts); }
void from_json(const json::Json& j, RemoteLUTList& r) {
    json::requireObject(j);
    json::require(j, "luts", r.luts);
}

void to_json(json::Json& j, const RemoteLUTFile& r) {
    json::write(j, "name", r.name);
    json::write(j, "cube", r.cube);
}
void from_json(const json::Json& j, RemoteLUTFile& r) {
    json::requireObject(j);
    json::require(j, "name", r.name);
    json::require(j, "cube", r.cube);
}

void to_json(json::Json& j, const RemoteLUTReply& r) { json::write(j, "lut", r.lut); }
void from_json(const json::Json& j, RemoteLUTReply& r) {
    json::requireObject(j);
    json::require(j, "lut", r.lut);
}

}  // namespace velmora
