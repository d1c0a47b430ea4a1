#pragma once

#include <QtQml/qqmlregistration.h>
#include <QColor>
#include <QImage>
#include <QQuickPaintedItem>

namespace velmora::ui {

// A rounded fill of `fill` with a picture above it once one arrives, filling the item and cutting
// the overflow of the longer side evenly. Where the picture comes from is the subclass's concern:
// it starts a load with beginLoad() and hands the result to show().
class RoundedPicture : public QQuickPaintedItem {
    Q_OBJECT
    QML_ANONYMOUS
    Q_PROPERTY(bool loaded READ loaded NOTIFY loadedChanged)
    Q_PROPERTY(QColor fill MEMBER m_fill NOTIFY lookChanged)
    Q_PROPERTY(qreal radius MEMBER m_radius NOTIFY lookChanged)

public:
    explicit RoundedPicture(qreal radius, QQuickItem* parent = nullptr);

    bool loaded() const { return !m_image.isNull(); }
    void paint(QPainter* painter) override;

Q_SIGNALS:
    void loadedChanged();
    void lookChanged();

protected:
    // Drops the picture shown and makes the answers of loads begun before stale.
    quint64 beginLoad();
    bool isCurrent(quint64 load) const { return load == m_generation; }
    // Shows `image` if `load` is still the latest; a null image leaves the fill alone.
    void show(quint64 load, QImage image);

private:
    QImage m_image;
    QColor m_fill;
    qreal m_radius;
    quint64 m_generation = 0;
};

}  // namespace velmora::ui
