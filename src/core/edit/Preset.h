#pragma once

#include "edit/EditSettings.h"
#include "util/Date.h"
#include "util/Json.h"
#include "util/Uuid.h"

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace velmora {

// A named edit document the user applies to photos. Read strictly.
struct Preset {
    enum class Kind { Full, Color };      // Color: applying takes only the `basic` group
    enum class Source { Community, Imported };

    Uuid id = Uuid::random();
    std::string name;
    EditSettings settings;
    bool builtIn = false;
    std::optional<Kind> kind;             // absent counts as full
    std::optional<std::string> category;  // display group of a built-in look
    std::optional<Date> updatedAt;        // last change of a user preset

    Preset() = default;
    // Results an AI service computed for one photo never travel in a preset: the settings'
    // AI skin results and AI sky reference are dropped here (reading JSON keeps them).
    Preset(Uuid id, std::string name, EditSettings settings, bool builtIn = false, std::optional<Kind> kind = {},
           std::optional<std::string> category = {}, std::optional<Date> updatedAt = {});

    bool colorOnly() const { return kind == Kind::Color; }
    std::optional<Source> source() const;

    // The fixed identifier of built-in number n: 00000000-0000-0000-0000-<n as 12 digits>.
    static Uuid builtInID(int number);
    static Uuid defaultID() { return builtInID(1); }
    // The six base presets followed by the built-in looks.
    static const std::vector<Preset>& builtIns();
    // The built-in looks that follow the base presets; empty until the looks catalogue exists.
    static const std::vector<Preset>& looks();

    friend bool operator==(const Preset&, const Preset&) = default;
};

constexpr auto enumStrings(Preset::Kind) {
    return std::array{std::pair{Preset::Kind::Full, std::string_view("full")},
                      std::pair{Preset::Kind::Color, std::string_view("color")}};
}

constexpr auto enumStrings(Preset::Source) {
    return std::array{std::pair{Preset::Source::Community, std::string_view("community")},
                      std::pair{Preset::Source::Imported, std::string_view("imported")}};
}

// Strips the per-photo AI results from a document (the preset constructor's rule).
EditSettings withoutAIResults(EditSettings settings);

void to_json(json::Json&, const Preset&);
void from_json(const json::Json&, Preset&);

}  // namespace velmora
