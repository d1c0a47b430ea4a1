#pragma once

#include "util/Fields.h"
#include "util/Json.h"

#include <array>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

namespace velmora {

class UserDefaults;

// How photos are written when they leave the library. Its JSON form is strict: every key but
// "folderPath" is required, and a stored value that does not decode is replaced by the defaults
// as a whole.
struct ExportSettings {
    enum class Format { Jpeg, Png, Heic, Tiff };
    enum class ColorSpace { SRGB, DisplayP3, AdobeRGB };

    Format format = Format::Jpeg;
    double quality = 0.92;   // 0…1, used by JPEG and HEIC only
    long long longEdge = 0;  // pixels of the longer side; 0 or less keeps the full size, never enlarges
    ColorSpace colorSpace = ColorSpace::SRGB;
    std::string nameTemplate = "{name}_edit";  // "{name}": source base name, "{n}": position, %04d
    std::optional<std::string> folderPath;     // absent: the export job's default folder
    bool keepMetadata = true;
    bool revealAfterExport = true;

    static constexpr std::array allFormats{Format::Jpeg, Format::Png, Format::Heic, Format::Tiff};
    static constexpr std::array allColorSpaces{ColorSpace::SRGB, ColorSpace::DisplayP3, ColorSpace::AdobeRGB};

    static std::string_view id(Format);  // the raw value: "jpeg", "png", "heic", "tiff"
    static std::string title(Format);    // the raw value in upper case
    static std::string_view fileExtension(Format);
    static std::string_view uti(Format);  // the uniform type identifier, e.g. "public.jpeg"
    static bool supportsAlpha(Format format) { return format != Format::Jpeg; }
    static std::string_view id(ColorSpace);  // "sRGB", "displayP3", "adobeRGB"
    static std::string title(ColorSpace);    // "sRGB", "Display P3", "Adobe RGB"

    // The output file name for the photo `original` at position `index` (counted from 1): the
    // template with its placeholders replaced, and the format's extension. The name always stays
    // one entry of the export folder: "/" and NUL are removed, and a result that is empty, "."
    // or ".." becomes the source's base name ("photo" if that is no usable name either).
    std::string fileName(const std::filesystem::path& original, long long index) const;

    // The user's current choice under "exportSettings"; the defaults when it is missing or does
    // not decode.
    static ExportSettings stored(const UserDefaults& defaults);
    void store(UserDefaults& defaults) const;

    static constexpr fields::Reading kReading = fields::Reading::Strict;
    template <class Visit>
    static void forEachField(Visit&& visit) {
        visit("format", &ExportSettings::format);
        visit("quality", &ExportSettings::quality);
        visit("longEdge", &ExportSettings::longEdge);
        visit("colorSpace", &ExportSettings::colorSpace);
        visit("nameTemplate", &ExportSettings::nameTemplate);
        visit("folderPath", &ExportSettings::folderPath);
        visit("keepMetadata", &ExportSettings::keepMetadata);
        visit("revealAfterExport", &ExportSettings::revealAfterExport);
    }

    // Two NaN qualities are unequal, as numbers are.
    friend bool operator==(const ExportSettings&, const ExportSettings&) = default;
};

inline constexpr const char* kExportSettingsKey = "exportSettings";

constexpr auto enumStrings(ExportSettings::Format) {
    using F = ExportSettings::Format;
    return std::array{std::pair{F::Jpeg, std::string_view("jpeg")}, std::pair{F::Png, std::string_view("png")},
                      std::pair{F::Heic, std::string_view("heic")}, std::pair{F::Tiff, std::string_view("tiff")}};
}

constexpr auto enumStrings(ExportSettings::ColorSpace) {
    using C = ExportSettings::ColorSpace;
    return std::array{std::pair{C::SRGB, std::string_view("sRGB")},
                      std::pair{C::DisplayP3, std::string_view("displayP3")},
                      std::pair{C::AdobeRGB, std::string_view("adobeRGB")}};
}

void to_json(json::Json&, const ExportSettings&);
// Strict: a missing key (but "folderPath"), a wrong type or an unknown raw value fails the record.
void from_json(const json::Json&, ExportSettings&);

}  // namespace velmora
