#pragma once

#include "edit/EditSettings.h"
#include "util/Date.h"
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

// A named edit document the user applies to photos. Read strictly.
struct Preset {
    enum class Kind { Full, Color };  // Color: applying takes only the `basic` group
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
    // Made somewhere else: downloaded from the community store or imported from a file.
    bool fromElsewhere() const { return source().has_value(); }
    // The LUT of a user preset from elsewhere whose basic adjustments are the defaults apart from
    // it: such a preset is listed with the LUTs, not the presets. The other groups play no part.
    std::optional<LUTRef> lutOnly() const;
    std::optional<LUTRef> importedLUT() const;    // lutOnly of a preset imported from a file
    std::optional<LUTRef> downloadedLUT() const;  // lutOnly of a preset from the community store

    // The fixed identifier of built-in number n: 00000000-0000-0000-0000-<n as 12 digits>.
    static Uuid builtInID(int number);
    static Uuid defaultID() { return builtInID(1); }
    // The six base presets followed by the built-in looks.
    static const std::vector<Preset>& builtIns();
    // The built-in looks that follow the base presets: 32 own looks, then the scene looks.
    static const std::vector<Preset>& looks();
    // The one hundred scene looks: colour, quick-fix, then people and occasion looks.
    static const std::vector<Preset>& sceneLooks();

    // Display groups of the built-in looks, localised once on first use.
    static const std::string& colorCategory();
    static const std::string& filmCategory();
    static const std::string& styleCategory();
    static const std::string& fixCategory();

    // Colour grades: each call builds the grade afresh from its constants.
    static BasicAdjustments clearGrade();
    static BasicAdjustments koreanGrade();
    static BasicAdjustments kodakGrade();
    static BasicAdjustments fujiGrade();
    static BasicAdjustments streetGrade();
    static BasicAdjustments daylightGrade();
    static BasicAdjustments nightGrade();
    static BasicAdjustments weddingGrade();
    static BasicAdjustments monoGrade();

    // Film-stock emulations.
    static BasicAdjustments portra160();
    static BasicAdjustments ektar100();
    static BasicAdjustments gold200();
    static BasicAdjustments pro400h();
    static BasicAdjustments cinestill800t();
    static BasicAdjustments hp5();
    static BasicAdjustments triX();
    static BasicAdjustments classicChrome();
    static BasicAdjustments classicNeg();
    static BasicAdjustments velvia();
    static BasicAdjustments astia();
    static BasicAdjustments eterna();
    static BasicAdjustments nostalgicNeg();
    static BasicAdjustments acros();

    // Portrait retouch strengths of the beauty looks.
    static BeautySettings weddingBeauty();
    static BeautySettings daylightBeauty();
    static BeautySettings nightBeauty();
    static BeautySettings koreanBeauty();
    static BeautySettings streetBeauty();
    static BeautySettings filmBeauty();

    static constexpr fields::Reading kReading = fields::Reading::Strict;
    template <class Visit>
    static void forEachField(Visit&& visit) {
        visit("id", &Preset::id);
        visit("name", &Preset::name);
        visit("settings", &Preset::settings);
        visit("builtIn", &Preset::builtIn);
        visit("kind", &Preset::kind);
        visit("category", &Preset::category);
        visit("updatedAt", &Preset::updatedAt);
    }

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
// Strips what names a file of the machine a document was made on: its background picture.
// Documents that arrive from other machines or people pass through this, so that they can
// never make a render read an arbitrary local image.
EditSettings withoutLocalPaths(EditSettings settings);

void to_json(json::Json&, const Preset&);
void from_json(const json::Json&, Preset&);

}  // namespace velmora
