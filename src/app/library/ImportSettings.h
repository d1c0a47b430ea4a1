#pragma once

#include "camera/CameraOptions.h"
#include "util/Json.h"
#include "util/Uuid.h"

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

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
