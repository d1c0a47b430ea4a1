#pragma once

#include "library/Importer.h"
#include "library/Library.h"

#include <QtQml/qqmlregistration.h>
#include <QObject>
#include <QPointer>

namespace velmora::ui {

// When the photos of a tethered session are exported and sent: as each is shot, or after the
// shoot. Reads and writes the `autoExport` of the library's import settings, the whole value at once.
class ExportTimingState : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(velmora::Library* library READ library WRITE setLibrary NOTIFY libraryChanged)
    Q_PROPERTY(bool autoExport READ autoExport WRITE setAutoExport NOTIFY autoExportChanged)

public:
    explicit ExportTimingState(QObject* parent = nullptr);

    Library* library() const { return m_library; }
    void setLibrary(Library* library);
    bool autoExport() const { return !m_library || m_library->importer()->importSettings().autoExport; }
    // Stores the value even when it is the one in force.
    void setAutoExport(bool on);

Q_SIGNALS:
    void libraryChanged();
    void autoExportChanged();

private:
    QPointer<Library> m_library;
};

}  // namespace velmora::ui
