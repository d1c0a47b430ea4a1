#pragma once

#include "library/ImportSettings.h"

#include <QObject>

namespace velmora {

// The import settings of the library, read from the settings store when made and stored again at
// every change. Main thread only.
class ImportSettingsStore : public QObject {
    Q_OBJECT

public:
    ImportSettingsStore();

    const ImportSettings& importSettings() const { return m_importSettings; }
    void setImportSettings(ImportSettings settings);

Q_SIGNALS:
    // After every assignment, also of equal settings.
    void importSettingsChanged();

private:
    void resetImportPresetOnce();

    ImportSettings m_importSettings;
};

}  // namespace velmora
