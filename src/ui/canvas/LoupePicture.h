#pragma once

#include "canvas/CanvasPicture.h"

#include <QtQml/qqmlregistration.h>
#include <QPointF>
#include <QQuickItem>
#include <QSizeF>

namespace velmora::ui {

// The magnified picture inside the colour loupe: the picture drawn at `drawnSize` × `zoom`, moved
// so that `point` (in points of the drawn picture) lands on the item's centre, cut to the circle
// that fills the item (in bands that the loupe's ring hides the steps of). Where the picture does
// not reach, nothing is drawn. The texture is made once per picture; moving the point only moves
// the bands' rectangles.
class LoupePicture : public QQuickItem {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(velmora::ui::PictureRef picture READ picture WRITE setPicture NOTIFY changed)
    Q_PROPERTY(QSizeF drawnSize READ drawnSize WRITE setDrawnSize NOTIFY changed)
    Q_PROPERTY(QPointF point READ point WRITE setPoint NOTIFY changed)
    Q_PROPERTY(double zoom READ zoom WRITE setZoom NOTIFY changed)

public:
    explicit LoupePicture(QQuickItem* parent = nullptr);

    const PictureRef& picture() const { return m_picture; }
    void setPicture(const PictureRef& picture);
    QSizeF drawnSize() const { return m_drawnSize; }
    void setDrawnSize(QSizeF size);
    QPointF point() const { return m_point; }
    void setPoint(QPointF point);
    double zoom() const { return m_zoom; }
    void setZoom(double zoom);

Q_SIGNALS:
    void changed();

protected:
    QSGNode* updatePaintNode(QSGNode* old, UpdatePaintNodeData*) override;

private:
    PictureRef m_picture;
    QSizeF m_drawnSize;
    QPointF m_point;
    double m_zoom = 4;
    bool m_pictureDirty = true;
};

}  // namespace velmora::ui
