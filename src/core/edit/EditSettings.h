#pragma once

#include "edit/BackgroundSettings.h"
#include "edit/BasicAdjustments.h"
#include "edit/BeautySettings.h"
#include "edit/CropSettings.h"
#include "edit/LocalAdjustment.h"
#include "edit/ManualRetouch.h"
#include "util/Fields.h"
#include "util/Json.h"

#include <optional>
#include <string>
#include <vector>

namespace velmora {

// The non-destructive edit document of one photo. Equality is the change test of the whole
// application: a photo is edited exactly when its settings differ from `neutral()`.
struct EditSettings {
    BasicAdjustments basic;
    BeautySettings beauty;
    BackgroundSettings background;
    std::vector<LocalAdjustment> local;
    CropSettings crop;
    ManualRetouch manual;
    std::optional<std::string> presetSource;  // "community" or "imported" for outside settings

    // The unedited document: the default with automatic tone off and portrait work off.
    static const EditSettings& neutral();

    // The document at preset strength t between a (t = 0) and b (t = 1), mixed on the JSON
    // form so every number blends without code of its own. Never fails.
    static EditSettings blend(const EditSettings& a, const EditSettings& b, double t);

    // Every group with its stored key; the document is clamped to the edit ranges before it is read.
    static constexpr fields::Reading kReading = fields::Reading::Tolerant;
    template <class Visit>
    static void forEachField(Visit&& visit) {
        visit("basic", &EditSettings::basic);
        visit("beauty", &EditSettings::beauty);
        visit("background", &EditSettings::background);
        visit("local", &EditSettings::local, fields::identifiedElements);
        visit("crop", &EditSettings::crop);
        visit("manual", &EditSettings::manual);
        visit("presetSource", &EditSettings::presetSource);
    }

    friend bool operator==(const EditSettings&, const EditSettings&) = default;
};

void to_json(json::Json&, const EditSettings&);
void from_json(const json::Json&, EditSettings&);

// How many whole edit documents this thread has coded to or from JSON: a test reads it to show
// that a path meant to be cheap (a slider tick) codes none.
int editDocumentCodingsOnThisThread();

}  // namespace velmora
