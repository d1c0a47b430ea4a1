/*
 * Gives the default project folder and turns the import settings to and from JSON. Reading fills
 * an already constructed object key by key, then repairs the one combination of values that cannot
 * work.
 */
#include "library/ImportSettings.h"

#include <QStandardPaths>

#include <filesystem>

namespace velmora {

std::string ImportSettings::defaultRootFolder() {
    const auto pictures = QStandardPaths::writableLocation(QStandardPaths::PicturesLocation).toStdString();
    return (std::filesystem::path(pictures) / "Velmora Photo").string();
}

// The keys must match those in from_json. A key renamed on one side only would not fail: reading
// is tolerant, so the setting would quietly return to its default.
void to_json(json::Json& j, const ImportSettings& s) {
    json::write(j, "rootFolder", s.rootFolder);
    json::write(j, "renameEnabled", s.renameEnabled);
    json::write(j, "renameTemplate", s.renameTemplate);
    json::write(j, "nextNumber", s.nextNumber);
    json::write(j, "presetID", s.presetID);
    json::write(j, "autoExport", s.autoExport);
    json::write(j, "autoSelect", s.autoSelect);
    json::write(j, "copyOnImport", s.copyOnImport);
    json::write(j, "cameraFileTypes", s.cameraFileTypes);
    json::write(j, "nextEffect", s.nextEffect);
}

void from_json(const json::Json& j, ImportSettings& s) {
    json::requireObject(j);
    json::read(j, "rootFolder", s.rootFolder);
    json::read(j, "renameEnabled", s.renameEnabled);
    json::read(j, "renameTemplate", s.renameTemplate);
    json::read(j, "nextNumber", s.nextNumber);
    json::read(j, "presetID", s.presetID);
    json::read(j, "autoExport", s.autoExport);
    json::read(j, "autoSelect", s.autoSelect);
    json::read(j, "copyOnImport", s.copyOnImport);
    json::read(j, "cameraFileTypes", s.cameraFileTypes);
    json::read(j, "nextEffect", s.nextEffect);
    // Runs after both keys are read, as it compares them. A stored "nextEffect" of "preset" with
    // no preset ID becomes SyncPrevious.
    if (s.nextEffect == ImportSettings::NextEffect::Preset && !s.presetID)
        s.nextEffect = ImportSettings::NextEffect::SyncPrevious;
}

}  // namespace velmora
