/*
 * Codes whole edit documents to and from JSON and supplies the neutral one. Reading clamps the
 * JSON tree first and fills the fields from the clamped copy, so clampedToRanges on a document
 * needs only a round trip through from_json.
 */
#include "edit/EditSettings.h"

#include "edit/SettingsRanges.h"
#include "util/JsonFields.h"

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
    // Without a tree the result stays a default-constructed document, not the input.
    if (document) from_json(*document, clamped);
    return clamped;
}

namespace {
// Per thread, so coding on other threads cannot disturb a count.
thread_local int tEditDocumentCodings = 0;
}  // namespace

int editDocumentCodingsOnThisThread() { return tEditDocumentCodings; }

void to_json(json::Json& j, const EditSettings& s) {
    ++tEditDocumentCodings;
    json::writeFields(j, s);
}

void from_json(const json::Json& original, EditSettings& s) {
    ++tEditDocumentCodings;
    // Every document from a file, a preset, the clipboard or the catalog passes here.
    const json::Json j = clampedToRanges(original);
    json::readFields(j, s);
}

}  // namespace velmora
