#pragma once

#include "kit/HeldLibrary.h"

#include <QtQml/qqmlregistration.h>
#include <QObject>

namespace velmora {
class Library;
}

namespace velmora::ui {

// What a view's state has in common: the app's library that QML hands it. A state binds to the
// library's changes in its own `setLibrary` (usually through bindLibrary on `m_library`) and
// announces the new library with `libraryChanged`. States name it `velmora::ui::LibraryView` as
// their base: the QML type tools find a base class in another module only by its full name.
class LibraryView : public QObject {
    Q_OBJECT
    Q_MOC_INCLUDE("library/Library.h")
    QML_ANONYMOUS
    Q_PROPERTY(velmora::Library* library READ library WRITE setLibrary NOTIFY libraryChanged)

public:
    using QObject::QObject;

    Library* library() const { return m_library.get(); }
    // Holds the library and announces it when it is another one.
    virtual void setLibrary(Library* library);

Q_SIGNALS:
    void libraryChanged();

protected:
    HeldLibrary m_library;
};

}  // namespace velmora::ui
