/*
 * Presents two import settings as checkable menus and writes the chosen row back to the importer.
 * Both menus are rebuilt together from the importer and the preset list whenever either signals a
 * change, so the check marks follow the stored settings and not the click. Row numbers are the
 * link between menu and setting, so the order used to build the rows must match the order used to
 * read a choice.
 */
#include "session/ImportChoicesState.h"

#include "library/ImportSettings.h"
#include "library/Importer.h"
#include "library/PresetUse.h"
#include "util/Localized.h"

namespace velmora::ui {
namespace {

// Row order of the file type menu: refresh builds the rows from it and chooseFileTypes indexes it,
// so reordering changes both together.
constexpr ImportFileTypes kFileTypes[] = {ImportFileTypes::Jpeg, ImportFileTypes::Raw, ImportFileTypes::Both};

QString sameAsPrevious() { return QString::fromStdString(localized(QT_TRANSLATE_NOOP("Velmora", "Giống ảnh trước"))); }

}  // namespace

ImportChoicesState::ImportChoicesState(QObject* parent) : QObject(parent) {}

void ImportChoicesState::setImporter(Importer* importer) {
    if (!m_importer.hold(importer)) return;
    m_importer.follow({&Importer::importSettingsChanged}, this, &ImportChoicesState::refresh);
    Q_EMIT partsChanged();
    refresh();
}

void ImportChoicesState::setPresetUse(PresetUse* presetUse) {
    if (!m_presetUse.hold(presetUse)) return;
    m_presetUse.follow({&PresetUse::presetsChanged}, this, &ImportChoicesState::refresh);
    Q_EMIT partsChanged();
    refresh();
}

void ImportChoicesState::refresh() {
    // Without an importer the JPEG row shows as checked, the same fallback as in fileTypesTitle.
    const ImportFileTypes current = m_importer ? m_importer->importSettings().cameraFileTypes : ImportFileTypes::Jpeg;
    std::vector<ChoiceList::Row> types;
    for (const ImportFileTypes each : kFileTypes)
        types.push_back({QString::fromStdString(title(each)), {}, each == current});
    m_fileTypes.setRows(std::move(types));

    const std::optional<Preset> preset = m_importer ? m_importer->tetherPreset() : std::nullopt;
    // The first row is checked exactly when the importer names no tether preset. A preset that is
    // missing from the list leaves every row unchecked.
    std::vector<ChoiceList::Row> effects{{sameAsPrevious(), {}, !preset}};
    if (m_presetUse)
        for (const Preset& each : m_presetUse->presets())
            effects.push_back({QString::fromStdString(each.name), {}, preset && preset->id == each.id});
    m_effects.setRows(std::move(effects));
    Q_EMIT changed();
}

QString ImportChoicesState::fileTypesTitle() const {
    return QString::fromStdString(
        title(m_importer ? m_importer->importSettings().cameraFileTypes : ImportFileTypes::Jpeg));
}

QString ImportChoicesState::effectTitle() const {
    const std::optional<Preset> preset = m_importer ? m_importer->tetherPreset() : std::nullopt;
    return preset ? QString::fromStdString(preset->name) : sameAsPrevious();
}

void ImportChoicesState::chooseFileTypes(int row) {
    if (!m_importer || row < 0 || row >= int(std::size(kFileTypes))) return;
    ImportSettings settings = m_importer->importSettings();
    settings.cameraFileTypes = kFileTypes[row];
    // The menu is not touched here; the check moves when the importer's signal reaches refresh.
    m_importer->setImportSettings(std::move(settings));
}

void ImportChoicesState::chooseEffect(int row) {
    // The bound is inclusive because the first row is not a preset: with three presets, rows 0 to
    // 3 are valid and row 3 picks presets()[2].
    if (!m_importer || !m_presetUse || row < 0 || row > int(m_presetUse->presets().size())) return;
    ImportSettings settings = m_importer->importSettings();
    if (row == 0) {
        settings.nextEffect = ImportSettings::NextEffect::SyncPrevious;
        m_importer->setImportSettings(std::move(settings));
        return;
    }
    settings.nextEffect = ImportSettings::NextEffect::Preset;
    settings.presetID = m_presetUse->presets()[std::size_t(row - 1)].id;
    m_importer->setImportSettings(std::move(settings));
}

}  // namespace velmora::ui
