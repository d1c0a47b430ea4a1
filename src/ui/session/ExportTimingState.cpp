#include "ExportTimingState.h"

#include "LibraryBinding.h"
#include "library/ImportSettings.h"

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
    ImportSettings settings = m_library->importer()->importSettings();
    settings.autoExport = on;
    m_library->importer()->setImportSettings(std::move(settings));
}

}  // namespace velmora::ui
