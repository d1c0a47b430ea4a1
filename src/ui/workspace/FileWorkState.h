#pragma once

#include <QtQml/qqmlregistration.h>
#include <QObject>
#include <QPointer>
#include <QString>

namespace velmora {
class Importer;
class TrashBin;
}  // namespace velmora

namespace velmora::ui {

// The file work the toolbars show while it runs: an import's copies and reads (which the user
// can stop; what was imported stays) and the trash worker's moves (which always finish, so that
// every photo stays where the catalog says).
class FileWorkState : public QObject {
    Q_OBJECT
    Q_MOC_INCLUDE("library/Importer.h")
    Q_MOC_INCLUDE("library/TrashBin.h")
    QML_ELEMENT
    Q_PROPERTY(velmora::Importer* importer READ importer WRITE setImporter NOTIFY changed)
    Q_PROPERTY(velmora::TrashBin* trashBin READ trashBin WRITE setTrashBin NOTIFY changed)
    Q_PROPERTY(bool importing READ importing NOTIFY changed)
    Q_PROPERTY(int importDone READ importDone NOTIFY changed)
    Q_PROPERTY(int importTotal READ importTotal NOTIFY changed)
    Q_PROPERTY(QString importText READ importText NOTIFY changed)
    Q_PROPERTY(bool moving READ moving NOTIFY changed)
    Q_PROPERTY(int moveDone READ moveDone NOTIFY changed)
    Q_PROPERTY(int moveTotal READ moveTotal NOTIFY changed)
    Q_PROPERTY(QString moveText READ moveText NOTIFY changed)

public:
    using QObject::QObject;

    Importer* importer() const;
    void setImporter(Importer* importer);
    TrashBin* trashBin() const;
    void setTrashBin(TrashBin* trashBin);

    bool importing() const;
    int importDone() const;
    int importTotal() const;
    // "Đang nhập 3/20 ảnh".
    QString importText() const;
    bool moving() const;
    int moveDone() const;
    int moveTotal() const;
    // "Đang chuyển tệp 1/2".
    QString moveText() const;

    Q_INVOKABLE void cancelImport();

Q_SIGNALS:
    void changed();

private:
    QPointer<Importer> m_importer;
    QPointer<TrashBin> m_trashBin;
};

}  // namespace velmora::ui
