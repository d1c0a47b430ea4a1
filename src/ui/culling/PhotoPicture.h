#pragma once

#include "culling/ThumbnailRequests.h"
#include "library/PhotoCatalog.h"

#include <QtQml/qqmlregistration.h>
#include <QImage>
#include <QMetaObject>
#include <QPointer>
#include <QQuickPaintedItem>

#include <memory>
#include <optional>

namespace velmora::ui {

// The thumbnail of one photo, asked for while the item is shown (the edited picture once the
// photo is edited) and given up when it leaves before the picture arrived. Fitted inside the
// item, or filling it with the overflow cut off, within rounded corners.
class PhotoPicture : public QQuickPaintedItem {
    Q_OBJECT
    QML_ELEMENT
    // The catalog that holds the photo.
    Q_PROPERTY(velmora::PhotoCatalog* catalog READ catalog WRITE setCatalog NOTIFY catalogChanged)
    Q_PROPERTY(QString photoId READ photoId WRITE setPhotoId NOTIFY photoIdChanged)
    Q_PROPERTY(bool fill READ fill WRITE setFill NOTIFY lookChanged)
    Q_PROPERTY(double inset READ inset WRITE setInset NOTIFY lookChanged)
    Q_PROPERTY(double cornerRadius READ cornerRadius WRITE setCornerRadius NOTIFY lookChanged)
    // A soft drop shadow below a fitted picture.
    Q_PROPERTY(bool shadow READ shadow WRITE setShadow NOTIFY lookChanged)
    // The picture is there; or the store could make none (the file is unreadable or gone).
    Q_PROPERTY(bool ready READ ready NOTIFY stateChanged)
    Q_PROPERTY(bool unavailable READ unavailable NOTIFY stateChanged)

public:
    explicit PhotoPicture(QQuickItem* parent = nullptr);
    ~PhotoPicture() override;

    PhotoCatalog* catalog() const { return m_catalog; }
    void setCatalog(PhotoCatalog* catalog);
    QString photoId() const { return m_photoId; }
    void setPhotoId(const QString& id);
    bool fill() const { return m_fill; }
    void setFill(bool fill);
    double inset() const { return m_inset; }
    void setInset(double inset);
    double cornerRadius() const { return m_cornerRadius; }
    void setCornerRadius(double radius);
    bool shadow() const { return m_shadow; }
    void setShadow(bool shadow);
    bool ready() const { return !m_image.isNull(); }
    bool unavailable() const { return m_unavailable; }

    void paint(QPainter* painter) override;

Q_SIGNALS:
    void catalogChanged();
    void photoIdChanged();
    void lookChanged();
    void stateChanged();

protected:
    void itemChange(ItemChange change, const ItemChangeData& data) override;

private:
    void rebind();
    void refresh();
    void photoChanged();
    void cancelRequest();
    void show(const Thumbnail& picture);

    QPointer<PhotoCatalog> m_catalog;
    QString m_photoId;
    PhotoRef m_photo;
    QMetaObject::Connection m_photoConnection;
    std::optional<ThumbnailRequests::Ticket> m_ticket;
    std::optional<bool> m_shownEdited;  // which picture is shown or on its way
    Thumbnail m_source;
    QImage m_image;
    bool m_unavailable = false;
    bool m_fill = false;
    bool m_shadow = false;
    double m_inset = 0;
    double m_cornerRadius = 0;
};

}  // namespace velmora::ui
