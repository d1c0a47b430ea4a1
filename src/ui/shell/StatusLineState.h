#pragma once

#include "MessageLinger.h"

#include <QtQml/qqmlregistration.h>
#include <QObject>
#include <QPointer>
#include <QString>

namespace velmora {
class Library;
}

namespace velmora::ui {

// The library's status line where the canvas, which shows its own, is not on screen: the home
// screen, the photo grid and the Nimbra screen. Each text stays its 2.5 s, as on the canvas.
class StatusLineState : public QObject {
    Q_OBJECT
    Q_MOC_INCLUDE("library/Library.h")
    QML_ELEMENT
    Q_PROPERTY(velmora::Library* library READ library WRITE setLibrary NOTIFY libraryChanged)
    // Empty while nothing is to be said here.
    Q_PROPERTY(QString message READ message NOTIFY changed)

public:
    explicit StatusLineState(QObject* parent = nullptr);

    Library* library() const;
    void setLibrary(Library* library);
    QString message() const;
    MessageLinger& linger() { return m_linger; }

Q_SIGNALS:
    void libraryChanged();
    void changed();

private:
    void refresh();

    QPointer<Library> m_library;
    MessageLinger m_linger;
};

}  // namespace velmora::ui
