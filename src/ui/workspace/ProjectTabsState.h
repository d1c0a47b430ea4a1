#pragma once

#include <QtQml/qqmlregistration.h>
#include <QObject>
#include <QPointer>

namespace velmora {
class Library;
}

namespace velmora::ui {

// The switch between the photo grid and the editor; the editor needs a current photo.
class ProjectTabsState : public QObject {
    Q_OBJECT
    Q_MOC_INCLUDE("library/Library.h")
    QML_ELEMENT
    Q_PROPERTY(velmora::Library* library READ library WRITE setLibrary NOTIFY libraryChanged)
    Q_PROPERTY(bool editing READ editing NOTIFY changed)
    Q_PROPERTY(bool canEdit READ canEdit NOTIFY changed)

public:
    using QObject::QObject;

    Library* library() const;
    void setLibrary(Library* library);
    bool editing() const;
    bool canEdit() const;

    Q_INVOKABLE void showGrid();
    Q_INVOKABLE void showEditor();

Q_SIGNALS:
    void libraryChanged();
    void changed();

private:
    QPointer<Library> m_library;
};

}  // namespace velmora::ui
