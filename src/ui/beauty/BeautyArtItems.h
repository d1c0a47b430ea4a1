#pragma once

#include "beauty/BeautyIllustrations.h"

#include <QtQml/qqmlregistration.h>
#include <QImage>
#include <QQuickPaintedItem>
#include <QVariantMap>

namespace velmora::ui {

// A tile's ready-made picture by key, filling the item (the tile clips the overflow). Without
// one, `hasPicture` is false and the tile shows its drawn illustration instead.
class ArtTile : public QQuickPaintedItem {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString key READ key WRITE setKey NOTIFY keyChanged)
    Q_PROPERTY(bool hasPicture READ hasPicture NOTIFY keyChanged)

public:
    explicit ArtTile(QQuickItem* parent = nullptr);
    QString key() const { return m_key; }
    void setKey(const QString& key);
    bool hasPicture() const { return !m_picture.isNull(); }
    void paint(QPainter* painter) override;

Q_SIGNALS:
    void keyChanged();

private:
    QString m_key;
    QImage m_picture;
};

// One drawn illustration, from its map form ({kind: "face", …}).
class BeautyArt : public QQuickPaintedItem {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QVariantMap art READ art WRITE setArt NOTIFY artChanged)

public:
    explicit BeautyArt(QQuickItem* parent = nullptr);
    QVariantMap art() const { return m_map; }
    void setArt(const QVariantMap& art);
    void paint(QPainter* painter) override;

Q_SIGNALS:
    void artChanged();

private:
    QVariantMap m_map;
    std::optional<Illustration> m_art;
};

}  // namespace velmora::ui
