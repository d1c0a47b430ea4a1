#pragma once

// What the account's preset and LUT endpoints send and receive. Every key is required unless
// the field is optional; a reply that lacks one does not decode.

#include "edit/EditSettings.h"
#include "util/Fields.h"
#include "util/Json.h"

#include <optional>
#include <string>
#include <vector>

namespace velmora {

// A preset as the account stores it.
struct RemotePreset {
    std::string id;  // a UUID in any letter case
    std::string name;
    std::optional<std::string> kind;  // "color" for a colour-only preset; anything else is full
    std::optional<EditSettings> settings;
    double updatedAt = 0;  // ms since 1970
    std::optional<bool> deleted;

    static constexpr fields::Reading kReading = fields::Reading::Strict;
    template <class Visit>
    static void forEachField(Visit&& visit) {
        visit("id", &RemotePreset::id);
        visit("name", &RemotePreset::name);
        visit("kind", &RemotePreset::kind);
        visit("settings", &RemotePreset::settings);
        visit("updatedAt", &RemotePreset::updatedAt);
        visit("deleted", &RemotePreset::deleted);
    }
    friend bool operator==(const RemotePreset&, const RemotePreset&) = default;
};

struct RemotePresetList {
    std::vector<RemotePreset> presets;

    static constexpr fields::Reading kReading = fields::Reading::Strict;
    template <class Visit>
    static void forEachField(Visit&& visit) {
        visit("presets", &RemotePresetList::presets);
    }
};

// The body of a preset upload.
struct PresetUpload {
    std::string name;
    std::string kind;  // "color" or "full"
    EditSettings settings;
    double updatedAt = 0;  // ms since 1970, whole

    static constexpr fields::Reading kReading = fields::Reading::Strict;
    template <class Visit>
    static void forEachField(Visit&& visit) {
        visit("name", &PresetUpload::name);
        visit("kind", &PresetUpload::kind);
        visit("settings", &PresetUpload::settings);
        visit("updatedAt", &PresetUpload::updatedAt);
    }
};

// The reply of an upload; only its shape is checked.
struct SavedPreset {
    std::optional<RemotePreset> preset;

    static constexpr fields::Reading kReading = fields::Reading::Strict;
    template <class Visit>
    static void forEachField(Visit&& visit) {
        visit("preset", &SavedPreset::preset);
    }
};

struct RemoteLUTInfo {
    std::string id;

    static constexpr fields::Reading kReading = fields::Reading::Strict;
    template <class Visit>
    static void forEachField(Visit&& visit) {
        visit("id", &RemoteLUTInfo::id);
    }
};

struct RemoteLUTList {
    std::vector<RemoteLUTInfo> luts;

    static constexpr fields::Reading kReading = fields::Reading::Strict;
    template <class Visit>
    static void forEachField(Visit&& visit) {
        visit("luts", &RemoteLUTList::luts);
    }
};

// One LUT file of the account; `cube` is the file text in packed form.
struct RemoteLUTFile {
    std::string name;
    std::string cube;

    static constexpr fields::Reading kReading = fields::Reading::Strict;
    template <class Visit>
    static void forEachField(Visit&& visit) {
        visit("name", &RemoteLUTFile::name);
        visit("cube", &RemoteLUTFile::cube);
    }
};

struct RemoteLUTReply {
    RemoteLUTFile lut;

    static constexpr fields::Reading kReading = fields::Reading::Strict;
    template <class Visit>
    static void forEachField(Visit&& visit) {
        visit("lut", &RemoteLUTReply::lut);
    }
};

void to_json(json::Json&, const RemotePreset&);
void from_json(const json::Json&, RemotePreset&);
void to_json(json::Json&, const RemotePresetList&);
void from_json(const json::Json&, RemotePresetList&);
void to_json(json::Json&, const PresetUpload&);
void from_json(const json::Json&, PresetUpload&);
void to_json(json::Json&, const SavedPreset&);
void from_json(const json::Json&, SavedPreset&);
void to_json(json::Json&, const RemoteLUTInfo&);
void from_json(const json::Json&, RemoteLUTInfo&);
void to_json(json::Json&, const RemoteLUTList&);
void from_json(const json::Json&, RemoteLUTList&);
void to_json(json::Json&, const RemoteLUTFile&);
void from_json(const json::Json&, RemoteLUTFile&);
void to_json(json::Json&, const RemoteLUTReply&);
void from_json(const json::Json&, RemoteLUTReply&);

}  // namespace velmora
