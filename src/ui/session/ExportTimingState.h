#pragma once

#include "library/Importer.h"

#include <QtQml/qqmlregistration.h>
#include <QObject>
#include <QPointer>

namespace velmora::ui {

// When the photos of a tethered session are exported and sent: as each is shot, or after the
// shoot. Reads and writes the `autoExport` of the importer's settings, the whole value at once.
class ExportTimingState : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(velmora::Importer* importer READ importer WRITE setImporter NOTIFY importerChanged)
    Q_PROPERTY(bool autoExport READ autoExport WRITE setAutoExport NOTIFY autoExportChanged)

public:
    explicit ExportTimingState(QObject* parent = nullptr);

    Importer* importer() const { return m_importer; }
    void setImporter(Importer* importer);
    bool autoExport() const;
    // Stores the value even when it is the one in force.
    void setAutoExport(bool on);

Q_SIGNALS:
    void importerChanged();
    void autoExportChanged();

private:
    QPointer<Importer> m_importer;
};

}  // namespace velmora::ui
