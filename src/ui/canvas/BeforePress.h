#pragma once

#include "HeldLibrary.h"

#include <QtQml/qqmlregistration.h>
#include <QObject>

namespace velmora {
class Library;
}

namespace velmora::ui {

// The hold of the before button: the photo shows unedited from the press until the release,
// and a button taken off screen mid-press ends its hold, so the photo never stays unedited.
class BeforePress : public QObject {
    Q_OBJECT
    Q_MOC_INCLUDE("library/Library.h")
    QML_ELEMENT
    Q_PROPERTY(velmora::Library* library READ library WRITE setLibrary NOTIFY libraryChanged)
    Q_PROPERTY(bool pressed READ pressed NOTIFY pressedChanged)

public:
    using QObject::QObject;
    ~BeforePress() override;

    Library* library() const;
    void setLibrary(Library* library);
    bool pressed() const { return m_pressed; }

    // Every move of the press; only the first shows the unedited photo.
    Q_INVOKABLE void press();
    Q_INVOKABLE void release();

Q_SIGNALS:
    void libraryChanged();
    void pressedChanged();

private:
    HeldLibrary m_library;
    bool m_pressed = false;
};

}  // namespace velmora::ui
