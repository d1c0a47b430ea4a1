#include "edit/EditSettings.h"

#include "edit/SettingsRanges.h"
#include "util/IdentifiedList.h"

namespace velmora {

const EditSettings& EditSettings::neutral() {
    static const EditSettings document = [] {
        EditSettings settings;
        settings.basic.autoTone = false;
        settings.beauty = BeautySettings::off();
        return settings;
    }();
    return document;
}

EditSettings clampedToRanges(const EditSettings& settings) {
    const json::ReplacingNonFinite nulls;
    const auto document = json::toJson(settings);
    EditSettings clamped;
    if (document) from_json(*document, clamped);
    return clamped;
}

void to_json(json::Json& j, const EditSettings& s) {
    json::write(j, "basic", s.basic);
    json::write(j, "beauty", s.beauty);
    json::write(j, "background", s.background);
    json::write(j, "local", s.local);
    json::write(j, "crop", s.crop);
    json::write(j, "manual", s.manual);
    json::write(j, "presetSource", s.presetSource);
}

void from_json(const json::Json& original, EditSettings& s) {
    // Every document from a file, a preset, the clipboard or the catalog passes here.
    const json::Json j = clampedToRanges(original);
    json::read(j, "basic", s.basic);
    json::read(j, "beauty", s.beauty);
    json::read(j, "background", s.background);
    json::readIdentified(j, "local", s.local);
    json::read(j, "crop", s.crop);
    json::read(j, "manual", s.manual);
    json::read(j, "presetSource", s.presetSource);
}

}  // namespace velmora
