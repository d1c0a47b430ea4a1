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
    QML_ELEMENT
    Q_PROPERTY(QObject* library READ library WRITE setLibrary NOTIFY libraryChanged)
    Q_PROPERTY(bool editing READ editing NOTIFY changed)
    Q_PROPERTY(bool canEdit READ canEdit NOTIFY changed)

public:
    using QObject::QObject;

    QObject* library() const;
    void setLibrary(QObject* library);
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
