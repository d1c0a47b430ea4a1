#pragma once

#include <QtQml/qqmlregistration.h>
#include <QObject>
#include <QPointF>
#include <QSizeF>

namespace velmora::ui {

// Zoom and pan of one viewer page: the committed zoom (1…6) and pan, the pinch and drag running
// now, and what is drawn from them. At scale s the picture may move (s − 1) × half the page each
// way; a pinch that ends below 1.05 snaps back to the whole picture.
class PageZoom : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QSizeF size READ size WRITE setSize NOTIFY changed)
    Q_PROPERTY(double zoom READ zoom NOTIFY changed)
    Q_PROPERTY(QPointF pan READ pan NOTIFY changed)
    Q_PROPERTY(bool zoomed READ zoomed NOTIFY changed)     // the committed zoom is above 1
    Q_PROPERTY(double scale READ scale NOTIFY changed)     // drawn
    Q_PROPERTY(QPointF offset READ offset NOTIFY changed)  // drawn

public:
    static constexpr double kMaxZoom = 6;
    static constexpr double kSnap = 1.05;
    static constexpr double kDoubleTapZoom = 2.5;

    explicit PageZoom(QObject* parent = nullptr);

    QSizeF size() const { return m_size; }
    void setSize(QSizeF size);
    double zoom() const { return m_zoom; }
    QPointF pan() const { return m_pan; }
    bool zoomed() const { return m_zoom > 1; }
    double scale() const;
    QPointF offset() const { return clamped(m_pan + m_drag, m_size, m_zoom * m_pinch); }

    Q_INVOKABLE void pinch(double magnification);
    Q_INVOKABLE void endPinch(double magnification);
    // A pan drag moves the picture only while zoomed in.
    Q_INVOKABLE void drag(QPointF translation);
    Q_INVOKABLE void endDrag(QPointF translation);
    // Zooms to 2.5 keeping the tapped point under the pointer, or back to the whole picture.
    Q_INVOKABLE void doubleTap(QPointF at);
    Q_INVOKABLE void reset();

    // An offset limited to what a picture at `product` (zoom × pinch) may move within `size`.
    static QPointF clamped(QPointF offset, QSizeF size, double product);

Q_SIGNALS:
    void changed();

private:
    QSizeF m_size;
    double m_zoom = 1;
    QPointF m_pan;
    double m_pinch = 1;
    QPointF m_drag;
};

}  // namespace velmora::ui
