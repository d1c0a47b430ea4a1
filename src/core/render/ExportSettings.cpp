/*
 * Turns export settings into the texts an export needs (identifiers, titles, extensions, file
 * names) and keeps the user's choice in the defaults as JSON. fileName fills the template first
 * and cleans the result afterwards, so text brought in by a placeholder is cleaned too. store and
 * stored share one key, which makes them each other's counterpart.
 */
#include "render/ExportSettings.h"

#include "util/JsonFields.h"
#include "util/UserDefaults.h"

#include <algorithm>
#include <cctype>
#include <cstdio>

namespace velmora {

namespace {

// The search resumes after the inserted text, so a replacement that contains `what` cannot loop.
// `what` must not be empty, as an empty text is found at every position.
void replaceAll(std::string& text, std::string_view what, std::string_view with) {
    for (std::size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + with.size()))
        text.replace(at, what.size(), with);
}

// A name that stays inside its folder: no separator, no NUL, not "." or "..".
std::string withoutSeparators(std::string name) {
    std::erase_if(name, [](char c) { return c == '/' || c == '\0'; });
    return name;
}

bool usableStem(const std::string& stem) { return !stem.empty() && stem != "." && stem != ".."; }

}  // namespace

std::string_view ExportSettings::id(Format format) { return json::Codec<Format>::enumText(format); }
std::string_view ExportSettings::id(ColorSpace space) { return json::Codec<ColorSpace>::enumText(space); }

std::string ExportSettings::title(Format format) {
    std::string text(id(format));
    // toupper is undefined for negative values other than EOF, hence the unsigned char.
    std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return char(std::toupper(c)); });
    return text;
}

std::string ExportSettings::title(ColorSpace space) {
    switch (space) {
    case ColorSpace::SRGB: return "sRGB";
    case ColorSpace::DisplayP3: return "Display P3";
    case ColorSpace::AdobeRGB: return "Adobe RGB";
    }
    return {};
}

std::string_view ExportSettings::fileExtension(Format format) {
    switch (format) {
    case Format::Jpeg: return "jpg";
    case Format::Png: return "png";
    case Format::Heic: return "heic";
    case Format::Tiff: return "tiff";
    }
    return {};
}

std::string_view ExportSettings::uti(Format format) {
    switch (format) {
    case Format::Jpeg: return "public.jpeg";
    case Format::Png: return "public.png";
    case Format::Heic: return "public.heic";
    case Format::Tiff: return "public.tiff";
    }
    return {};
}

std::string ExportSettings::fileName(const std::filesystem::path& original, long long index) const {
    const std::string base = original.filename().stem().string();
    char number[32];
    // Four digits are a minimum: 7 gives "0007", while 12345 keeps its five digits.
    std::snprintf(number, sizeof number, "%04lld", index);
    std::string name = nameTemplate;
    replaceAll(name, "{name}", base);
    replaceAll(name, "{n}", number);
    name = withoutSeparators(std::move(name));
    // For IMG_1.CR3 at position 7, "{name}/{n}" gives "IMG_10007"; the template "/" leaves
    // nothing, so the base name "IMG_1" is used.
    if (!usableStem(name)) name = usableStem(base) ? base : "photo";
    return name + "." + std::string(fileExtension(format));
}

ExportSettings ExportSettings::stored(const UserDefaults& defaults) {
    const auto value = defaults.json(kExportSettingsKey);
    if (!value) return {};
    return json::fromJson<ExportSettings>(*value).value_or(ExportSettings{});
}

void ExportSettings::store(UserDefaults& defaults) const {
    // When encoding yields nothing, the value stored before stays in place.
    if (const auto encoded = json::toJson(*this)) defaults.setJson(kExportSettingsKey, *encoded);
}

void to_json(json::Json& j, const ExportSettings& s) { json::writeFields(j, s); }

void from_json(const json::Json& j, ExportSettings& s) { json::readFields(j, s); }

}  // namespace velmora
