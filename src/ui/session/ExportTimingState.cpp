#include "session/ExportTimingState.h"

#include "kit/LibraryBinding.h"
#include "library/ImportSettings.h"
#include "library/Importer.h"
#include "library/LibraryParts.h"

namespace velmora::ui {

ExportTimingState::ExportTimingState(QObject* parent) : LibraryView(parent) {}

void ExportTimingState::setLibrary(Library* library) {
    if (!bindLibrary(m_library, library, this, {}, {.importer = {&Importer::importSettingsChanged}},
                     [this] { Q_EMIT autoExportChanged(); }))
        return;
    Q_EMIT libraryChanged();
    Q_EMIT autoExportChanged();
}

void ExportTimingState::setAutoExport(bool on) {
    if (!m_library) return;
    ImportSettings settings = importerOf(*m_library).importSettings();
    settings.autoExport = on;
    importerOf(*m_library).setImportSettings(std::move(settings));
}

}  // namespace velmora::ui
