/*
 * Holds the import settings' behaviour: building a file name for an arrival, listing the naming
 * choices and converting to and from JSON. A name is made by filling in the template and then
 * passing the result through oneFileName, with the camera's own stem and a fixed stem as
 * fallbacks.
 */
#include "library/ImportSettings.h"

#include "library/ShotNames.h"
#include "util/JsonFields.h"
#include "util/Localized.h"

#include <QDate>
#include <QStandardPaths>

#include <cstdio>
#include <filesystem>

namespace velmora {
namespace {

// The search goes on behind the inserted value, so a value that itself contains the placeholder
// cannot make the loop run forever: with "a{n}" put in for "{n}", it resumes four characters
// later.
void replaceAll(std::string& text, std::string_view placeholder, const std::string& value) {
    for (std::size_t at = text.find(placeholder); at != std::string::npos;
         at = text.find(placeholder, at + value.size()))
        text.replace(at, placeholder.size(), value);
}

// A name the camera and the template leave without a single usable character.
constexpr const char* kNamelessStem = "IMG";

}  // namespace

std::string ImportSettings::defaultRootFolder() {
    const auto pictures = QStandardPaths::writableLocation(QStandardPaths::PicturesLocation).toStdString();
    return (std::filesystem::path(pictures) / "Velmora Photo").string();
}

std::string ImportSettings::newName(const std::string& fileName, const std::string& session) const {
    const std::filesystem::path file(fileName);
    const std::string stem = file.stem().string();
    const std::string extension = file.extension().string();  // with its dot; case kept
    char number[32];
    // Pads but never cuts: 7 gives "0007" and 12345 stays "12345". The buffer has room for the
    // longest long long with its sign.
    std::snprintf(number, sizeof number, "%04lld", nextNumber);
    std::string name = renameTemplate;
    replaceAll(name, "{session}", session);
    replaceAll(name, "{n}", number);
    replaceAll(name, "{date}", QDate::currentDate().toString(QStringLiteral("yyyyMMdd")).toStdString());
    replaceAll(name, "{name}", stem);
    // Outside text must not move the shot out of its folder: one name, never a path.
    std::string safe = oneFileName(std::move(name), extension);
    // The camera's stem was cut from its extension above, so the extension is handed over
    // separately in each attempt.
    if (safe.empty()) safe = oneFileName(stem, extension);
    if (safe.empty()) safe = oneFileName(kNamelessStem, extension);
    return safe;
}

const std::vector<ImportSettings::NameFormat>& ImportSettings::nameFormats() {
    // Built on the first call and kept, so the returned reference stays valid; the titles are the
    // ones localized at that moment.
    static const std::vector<NameFormat> formats{
        {std::nullopt, localized(QT_TRANSLATE_NOOP("Velmora", "Tên tập tin gốc"))},
        {"{session}_{n}", localized(QT_TRANSLATE_NOOP("Velmora", "Tên phiên_Số thứ tự"))},
        {"{date}_{n}", localized(QT_TRANSLATE_NOOP("Velmora", "Ngày_Số thứ tự"))},
        {"{session}_{name}", localized(QT_TRANSLATE_NOOP("Velmora", "Tên phiên_Tên gốc"))},
    };
    return formats;
}

void to_json(json::Json& j, const ImportSettings& s) { json::writeFields(j, s); }

void from_json(const json::Json& j, ImportSettings& s) {
    json::requireObject(j);
    // Must come before the check below, which compares two fields as they were read.
    json::readFields(j, s);
    if (s.nextEffect == ImportSettings::NextEffect::Preset && !s.presetID)
        s.nextEffect = ImportSettings::NextEffect::SyncPrevious;
}

}  // namespace velmora
