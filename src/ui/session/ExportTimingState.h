#pragma once

#include "kit/LibraryView.h"
#include "library/Importer.h"

#include <QtQml/qqmlregistration.h>
#include <QObject>

namespace velmora::ui {

// When the photos of a tethered session are exported and sent: as each is shot, or after the
// shoot. Reads and writes the `autoExport` of the library's import settings, the whole value at once.
class ExportTimingState : public velmora::ui::LibraryView {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(bool autoExport READ autoExport WRITE setAutoExport NOTIFY autoExportChanged)

public:
    explicit ExportTimingState(QObject* parent = nullptr);

    void setLibrary(Library* library) override;
    bool autoExport() const;
    // Stores the value even when it is the one in force.
    void setAutoExport(bool on);

Q_SIGNALS:
    void autoExportChanged();

private:
};

}  // namespace velmora::ui
