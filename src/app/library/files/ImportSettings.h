#pragma once

#include "camera/CameraOptions.h"
#include "util/Fields.h"
#include "util/Json.h"
#include "util/Uuid.h"

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace velmora {

// How photos enter the library: where projects are made, how arrivals are named and edited.
struct ImportSettings {
    enum class NextEffect { Preset, SyncPrevious };

    std::string rootFolder = defaultRootFolder();  // parent of new project folders
    bool renameEnabled = false;
    std::string renameTemplate = "{session}_{n}";
    long long nextNumber = 1;
    std::optional<Uuid> presetID;
    bool autoExport = true;
    bool autoSelect = true;
    bool copyOnImport = false;
    ImportFileTypes cameraFileTypes = ImportFileTypes::Jpeg;
    NextEffect nextEffect = NextEffect::SyncPrevious;

    // The user's Pictures folder + "Velmora Photo".
    static std::string defaultRootFolder();

    static constexpr fields::Reading kReading = fields::Reading::Tolerant;
    template <class Visit>
    static void forEachField(Visit&& visit) {
        visit("rootFolder", &ImportSettings::rootFolder);
        visit("renameEnabled", &ImportSettings::renameEnabled);
        visit("renameTemplate", &ImportSettings::renameTemplate);
        visit("nextNumber", &ImportSettings::nextNumber);
        visit("presetID", &ImportSettings::presetID);
        visit("autoExport", &ImportSettings::autoExport);
        visit("autoSelect", &ImportSettings::autoSelect);
        visit("copyOnImport", &ImportSettings::copyOnImport);
        visit("cameraFileTypes", &ImportSettings::cameraFileTypes);
        visit("nextEffect", &ImportSettings::nextEffect);
    }

    // The name of a camera arrival: the template with "{session}", "{n}" (at least four digits),
    // "{date}" (today, yyyyMMdd) and "{name}" (the camera's name without extension) filled in, in
    // that order, then the camera file's extension as it was. An empty result keeps the camera's
    // name. Changes nothing: the caller advances `nextNumber`.
    std::string newName(const std::string& fileName, const std::string& session) const;

    // The naming choices of the settings panel; no format stands for renaming off.
    struct NameFormat {
        std::optional<std::string> format;
        std::string title;
    };
    static const std::vector<NameFormat>& nameFormats();

    friend bool operator==(const ImportSettings&, const ImportSettings&) = default;
};

constexpr auto enumStrings(ImportSettings::NextEffect) {
    return std::array{std::pair{ImportSettings::NextEffect::Preset, std::string_view("preset")},
                      std::pair{ImportSettings::NextEffect::SyncPrevious, std::string_view("syncPrevious")}};
}

void to_json(json::Json&, const ImportSettings&);
// Tolerant: each unreadable key keeps its default; a preset effect without a preset falls back.
void from_json(const json::Json&, ImportSettings&);

}  // namespace velmora
