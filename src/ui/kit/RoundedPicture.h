#pragma once

#include <QtQml/qqmlregistration.h>
#include <QColor>
#include <QImage>
#include <QQuickPaintedItem>

namespace velmora::ui {

// A rounded fill of `fill` (none when transparent) with a picture above it once one arrives:
// filling the item and cutting the overflow of the longer side evenly, or with `fit` whole inside
// it. Where the picture comes from is the subclass's concern:
// it starts a load with beginLoad() and hands the result to show().
class RoundedPicture : public QQuickPaintedItem {
    Q_OBJECT
    QML_ANONYMOUS
    Q_PROPERTY(bool loaded READ loaded NOTIFY loadedChanged)
    Q_PROPERTY(QColor fill MEMBER m_fill NOTIFY lookChanged)
    Q_PROPERTY(qreal radius MEMBER m_radius NOTIFY lookChanged)
    Q_PROPERTY(bool fit MEMBER m_fit NOTIFY lookChanged)

public:
    explicit RoundedPicture(qreal radius, QQuickItem* parent = nullptr);

    bool loaded() const { return !m_image.isNull(); }
    bool fit() const { return m_fit; }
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
    bool m_fit = false;
    quint64 m_generation = 0;
};

}  // namespace velmora::ui
