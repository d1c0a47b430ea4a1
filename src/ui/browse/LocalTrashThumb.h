#pragma once

#include <QtQml/qqmlregistration.h>
#include <QColor>
#include <QImage>
#include <QQuickPaintedItem>
#include <QString>

namespace velmora::ui {

// The picture of a trashed photo of this catalog, from the thumbnail store (edited variant):
// a rounded fill of `fill`, and above it the picture, once it arrives, filling the item.
class LocalTrashThumb : public QQuickPaintedItem {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString photoId READ photoId WRITE setPhotoId NOTIFY photoIdChanged)
    Q_PROPERTY(QString path READ path WRITE setPath NOTIFY pathChanged)
    Q_PROPERTY(bool loaded READ loaded NOTIFY loadedChanged)
    Q_PROPERTY(QColor fill MEMBER m_fill NOTIFY lookChanged)
    Q_PROPERTY(qreal radius MEMBER m_radius NOTIFY lookChanged)

public:
    explicit LocalTrashThumb(QQuickItem* parent = nullptr);

    QString photoId() const { return m_photoId; }
    void setPhotoId(const QString& id);
    QString path() const { return m_path; }
    void setPath(const QString& path);
    bool loaded() const { return !m_image.isNull(); }

    void paint(QPainter* painter) override;

Q_SIGNALS:
    void photoIdChanged();
    void pathChanged();
    void loadedChanged();
    void lookChanged();

protected:
    void componentComplete() override;

private:
    void load();

    QString m_photoId;
    QString m_path;
    QImage m_image;
    QColor m_fill;
    qreal m_radius = 0;
    quint64 m_generation = 0;  // a newer load makes the answers of older ones stale
};

}  // namespace velmora::ui
