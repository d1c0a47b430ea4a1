#pragma once

#include "canvas/CanvasPicture.h"
#include "kit/HeldLibrary.h"
#include "library/PhotoItem.h"

#include <QtQml/qqmlregistration.h>
#include <QObject>

namespace velmora::ui {

// The thumbnail of one library photo for a tile: asked of the library when the photo is set, and
// shown once it arrives.
class PhotoThumbnail : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_MOC_INCLUDE("library/Library.h")
    Q_PROPERTY(velmora::Library* library READ library WRITE setLibrary NOTIFY changed)
    Q_PROPERTY(QString photoId READ photoId WRITE setPhotoId NOTIFY changed)
    Q_PROPERTY(velmora::ui::PictureRef picture READ picture NOTIFY pictureChanged)
    Q_PROPERTY(bool hasPicture READ hasPicture NOTIFY pictureChanged)

public:
    explicit PhotoThumbnail(QObject* parent = nullptr);

    Library* library() const { return m_library; }
    void setLibrary(Library* library);
    QString photoId() const { return m_photoId; }
    void setPhotoId(const QString& id);
    PictureRef picture() const;
    bool hasPicture() const { return !picture().empty(); }

Q_SIGNALS:
    void changed();
    void pictureChanged();

private:
    void follow();

    HeldLibrary m_library;
    QString m_photoId;
    PhotoRef m_photo;
    QMetaObject::Connection m_connection;
};

}  // namespace velmora::ui
