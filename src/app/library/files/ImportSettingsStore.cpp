#include "library/ImportSettingsStore.h"

#include "library/StandardDefaults.h"
#include "util/Uuid.h"

#include <QDir>
#include <QString>

#include <string>
#include <utility>

namespace velmora {
namespace {

// A run folder left behind by a headless scenario (in the system's temporary folder, "velmora-", a
// name and an upper-case UUID) must never become the projects folder.
bool inTestRunFolder(const std::string& folder) {
    const std::string prefix = (QDir::tempPath() + QStringLiteral("/velmora-")).toStdString();
    if (!folder.starts_with(prefix)) return false;
    const std::string name = folder.substr(prefix.size(), folder.find('/', prefix.size()) - prefix.size());
    constexpr std::size_t kUuidLength = 36;
    if (name.size() < kUuidLength) return false;
    const std::string tail = name.substr(name.size() - kUuidLength);
    const auto id = Uuid::parse(tail);
    return id && id->string() == tail;
}

}  // namespace

ImportSettingsStore::ImportSettingsStore() {
    m_importSettings = loadStored<ImportSettings>("importSettings", UserDefaults::shared()).value_or(ImportSettings{});
    if (inTestRunFolder(m_importSettings.rootFolder)) m_importSettings.rootFolder = ImportSettings::defaultRootFolder();
    resetImportPresetOnce();
}

// Made while the library starts: nothing listens yet and the camera comes later.
void ImportSettingsStore::resetImportPresetOnce() {
    if (standardDefaults().boolean("autoPresetOff")) return;
    m_importSettings.presetID.reset();
    saveStored(m_importSettings, "importSettings", UserDefaults::shared());
    standardDefaults().setBoolean("autoPresetOff", true);
}

void ImportSettingsStore::setImportSettings(ImportSettings settings) {
    m_importSettings = std::move(settings);
    Q_EMIT importSettingsChanged();
    saveStored(m_importSettings, "importSettings", UserDefaults::shared());
}

}  // namespace velmora
