#pragma once

#include "kit/RoundedPicture.h"

#include <QtQml/qqmlregistration.h>
#include <QString>

namespace velmora::ui {

// The picture of a trashed photo of this catalog, from the thumbnail store (edited variant):
// a rounded fill of `fill`, and above it the picture, once it arrives, filling the item.
class LocalTrashThumb : public velmora::ui::RoundedPicture {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString photoId READ photoId WRITE setPhotoId NOTIFY photoIdChanged)
    Q_PROPERTY(QString path READ path WRITE setPath NOTIFY pathChanged)

public:
    explicit LocalTrashThumb(QQuickItem* parent = nullptr);

    QString photoId() const { return m_photoId; }
    void setPhotoId(const QString& id);
    QString path() const { return m_path; }
    void setPath(const QString& path);

Q_SIGNALS:
    void photoIdChanged();
    void pathChanged();

protected:
    void componentComplete() override;

private:
    void load();

    QString m_photoId;
    QString m_path;
};

}  // namespace velmora::ui
