#pragma once

#include <QtQml/qqmlregistration.h>
#include <QPointF>
#include <QQuickItem>

namespace velmora::ui {

// The layer over the drawn photo while an eyedropper is armed: it takes the pointer with the
// eyedropper cursor, follows a press and drag on the photo's pixels, and on release tells where,
// as a fraction of the photo's size (y from the top). Sized to the drawn photo.
class ColorPickLayer : public QQuickItem {
    Q_OBJECT
    QML_ELEMENT
    // The pointer while a pick is under way, held on a pixel of the photo.
    Q_PROPERTY(bool picking READ picking NOTIFY pickAtChanged)
    Q_PROPERTY(QPointF pickAt READ pickAt NOTIFY pickAtChanged)
    // Where the loupe's centre goes for that pointer: above it, or beside it near the top.
    Q_PROPERTY(QPointF loupeCentre READ loupeCentre NOTIFY pickAtChanged)

public:
    explicit ColorPickLayer(QQuickItem* parent = nullptr);

    bool picking() const { return m_picking; }
    QPointF pickAt() const { return m_pickAt; }
    QPointF loupeCentre() const;

Q_SIGNALS:
    void pickAtChanged();
    // The pick at (x, y), each 0 … 1 of the photo's width and height.
    void picked(double x, double y);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseUngrabEvent() override;

private:
    void follow(QPointF pointer);

    bool m_picking = false;
    QPointF m_pickAt;
};

}  // namespace velmora::ui
