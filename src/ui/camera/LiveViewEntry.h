#pragma once

#include "library/Library.h"

#include <QtQml/qqmlregistration.h>
#include <QObject>
#include <QPointer>

namespace velmora::ui {

// The ways into the camera remote from outside it (the live view button, card and pill): opens it
// for what the camera serves now, and tells whether there is anything to open it for.
class LiveViewEntry : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(velmora::Library* library READ library WRITE setLibrary NOTIFY libraryChanged)

public:
    explicit LiveViewEntry(QObject* parent = nullptr);

    Library* library() const { return m_library; }
    void setLibrary(Library* library);

    // Control use while a session receives shots, test shots otherwise; nothing while the remote
    // is open. With `replacesWizard`, a session made of this visit's test shots reports
    // `createRequested` instead of opening the session wizard (which opens after all when this
    // entry is gone by then).
    Q_INVOKABLE void open(bool replacesWizard = false);

Q_SIGNALS:
    void libraryChanged();
    void createRequested();

private:
    QPointer<Library> m_library;
};

}  // namespace velmora::ui
