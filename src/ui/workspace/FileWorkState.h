#pragma once

#include "kit/HeldLibrary.h"

#include <QtQml/qqmlregistration.h>
#include <QObject>
#include <QString>

namespace velmora {
class Library;
}

namespace velmora::ui {

// The file work the toolbars show while it runs: an import's copies and reads (which the user
// can stop; what was imported stays) and the trash worker's moves (which always finish, so that
// every photo stays where the catalog says).
class FileWorkState : public QObject {
    Q_OBJECT
    Q_MOC_INCLUDE("library/Library.h")
    QML_ELEMENT
    Q_PROPERTY(velmora::Library* library READ library WRITE setLibrary NOTIFY changed)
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

    Library* library() const;
    void setLibrary(Library* library);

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
    HeldLibrary m_library;
};

}  // namespace velmora::ui
