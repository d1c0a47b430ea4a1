#include "session/ExportTimingState.h"

#include "library/ImportSettings.h"
#include "library/Importer.h"

namespace velmora::ui {

ExportTimingState::ExportTimingState(QObject* parent) : QObject(parent) {}

void ExportTimingState::setImporter(Importer* importer) {
    if (importer == m_importer) return;
    if (m_importer) disconnect(m_importer, nullptr, this, nullptr);
    m_importer = importer;
    if (importer) connect(importer, &Importer::importSettingsChanged, this, &ExportTimingState::autoExportChanged);
    Q_EMIT importerChanged();
    Q_EMIT autoExportChanged();
}

void ExportTimingState::setAutoExport(bool on) {
    if (!m_importer) return;
    ImportSettings settings = m_importer->importSettings();
    settings.autoExport = on;
    m_importer->setImportSettings(std::move(settings));
}

bool ExportTimingState::autoExport() const { return !m_importer || m_importer->importSettings().autoExport; }

}  // namespace velmora::ui
