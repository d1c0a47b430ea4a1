#pragma once

#include "canvas/CanvasPicture.h"
#include "kit/LibraryBinding.h"
#include "kit/LibraryView.h"

#include <QtQml/qqmlregistration.h>
#include <QObject>

namespace velmora {
class Library;
}

namespace velmora::ui {

// The picture of the client window: the current photo's rendered preview, else its unedited
// image, else its thumbnail; empty while none of them is there.
class ClientPictureState : public velmora::ui::LibraryView {
    Q_OBJECT
    Q_MOC_INCLUDE("library/Library.h")
    QML_ELEMENT
    Q_MOC_INCLUDE("library/Rendering.h")
    Q_PROPERTY(velmora::Library* library READ library WRITE setLibrary NOTIFY libraryChanged REQUIRED)
    Q_PROPERTY(velmora::ui::PictureRef picture READ picture NOTIFY pictureChanged)

public:
    enum class Source { None, Preview, Before, Thumbnail };

    explicit ClientPictureState(QObject* parent = nullptr);

    void setLibrary(Library* library) override;
    PictureRef picture() const;
    Source source() const;

Q_SIGNALS:
    void pictureChanged();

private:
    void refresh();

    QMetaObject::Connection m_preview;
    CurrentPhotoWatch m_current;
};

}  // namespace velmora::ui
