#pragma once

#include "camera/MonitorTools.h"

#include <QtQml/qqmlregistration.h>
#include <QQuickPaintedItem>
#include <QRectF>

#include <algorithm>

namespace velmora::ui {

// The framing guides over the live picture: an aspect frame that darkens what lies outside it,
// the rule-of-thirds grid and the centre mark, inside `rect` (where the picture lies). The grid
// and the mark divide the frame when there is one. Draws only; clicks pass through.
class MonitorGuides : public QQuickPaintedItem {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(velmora::ui::MonitorTools tools READ tools WRITE setTools NOTIFY toolsChanged)
    Q_PROPERTY(QRectF rect READ rect WRITE setRect NOTIFY rectChanged)

public:
    explicit MonitorGuides(QQuickItem* parent = nullptr);

    const MonitorTools& tools() const { return m_tools; }
    void setTools(const MonitorTools& tools);
    QRectF rect() const { return m_rect; }
    void setRect(QRectF rect);

    // The largest rectangle of that width ÷ height centred in `in`; `in` itself when it is empty.
    static QRectF fit(double aspect, QRectF in);

    void paint(QPainter* painter) override;

Q_SIGNALS:
    void toolsChanged();
    void rectChanged();

private:
    MonitorTools m_tools;
    QRectF m_rect;
};

// The scale of the waveform box: level lines every quarter, the thirds of a parade, and the
// reference levels 64 and 940 of a 0–1023 code scale as dashed lines with their numbers.
class WaveformGraticule : public QQuickPaintedItem {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(bool parade READ parade WRITE setParade NOTIFY paradeChanged)

public:
    explicit WaveformGraticule(QQuickItem* parent = nullptr);

    bool parade() const { return m_parade; }
    void setParade(bool parade);
    // Where a code level lies in a canvas of that height (the top is 1023).
    static double levelY(int level, double height) { return (1 - level / 1023.0) * height; }

    void paint(QPainter* painter) override;

Q_SIGNALS:
    void paradeChanged();

private:
    bool m_parade = false;
};

// The scale of the vectorscope box: two circles, a centre cross and the skin-tone line.
class VectorscopeGraticule : public QQuickPaintedItem {
    Q_OBJECT
    QML_ELEMENT

public:
    explicit VectorscopeGraticule(QQuickItem* parent = nullptr);
    static double radius(double width, double height) { return std::min(width, height) / 2 - 1; }
    void paint(QPainter* painter) override;
};

}  // namespace velmora::ui
