/*
 * Shows and sets one flag of the library's import settings and keeps no copy of it: reads go to
 * the importer each time, and its change signal is passed on as this object's own.
 */
#include "session/ExportTimingState.h"

#include "kit/LibraryBinding.h"
#include "library/ImportSettings.h"
#include "library/Importer.h"
#include "library/Library.h"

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
    // Edits a copy of the current settings, so the other import choices survive the write. Nothing
    // is emitted here; views hear of it through importSettingsChanged.
    ImportSettings settings = m_library->importer()->importSettings();
    settings.autoExport = on;
    m_library->importer()->setImportSettings(std::move(settings));
}

// Reads as on while no library is set.
bool ExportTimingState::autoExport() const { return !m_library || m_library->importer()->importSettings().autoExport; }

}  // namespace velmora::ui
