#pragma once

#include "LibraryBinding.h"

#include <QtQml/qqmlregistration.h>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QVariantList>

namespace velmora {
class Library;
}

namespace velmora::ui {

// What the background panel shows beyond its bound fields: the modes with their titles and
// symbols, the swatches, the chosen picture's file name and whether the analysis found no person.
class BackgroundState : public QObject {
    Q_OBJECT
    Q_MOC_INCLUDE("library/Library.h")
    QML_ELEMENT
    Q_PROPERTY(velmora::Library* library READ library WRITE setLibrary NOTIFY libraryChanged)
    // Each: {mode (the stored text), title, symbol}, in the stored order.
    Q_PROPERTY(QVariantList modes READ modes CONSTANT)
    // Each an array of red, green, blue (sRGB 0…1).
    Q_PROPERTY(QVariantList swatches READ swatches CONSTANT)
    // "Chưa chọn ảnh" without a picture.
    Q_PROPERTY(QString imageName READ imageName NOTIFY changed)
    Q_PROPERTY(bool noPerson READ noPerson NOTIFY changed)

public:
    using QObject::QObject;

    // Exactly equal components, as many of them.
    Q_INVOKABLE static bool sameColour(const QVariant& a, const QVariant& b);

    Library* library() const;
    void setLibrary(Library* library);
    QVariantList modes() const;
    QVariantList swatches() const;
    QString imageName() const;
    bool noPerson() const;

    Q_INVOKABLE void chooseImage();

Q_SIGNALS:
    void libraryChanged();
    void changed();

private:
    void followCurrent();

    QPointer<Library> m_library;
    CurrentPhotoWatch m_watch;
};

}  // namespace velmora::ui
