#pragma once

#include <QtQml/qqmlregistration.h>
#include <QObject>
#include <QPointF>
#include <QString>
#include <QVariant>
#include <QVariantMap>

namespace velmora::ui {

// The hue and saturation wheel's geometry. The wheel fills a box; R is half its smaller side and
// C its centre, y grows downwards. Hue is the angle counter-clockwise from 3 o'clock in degrees,
// saturation the distance from C as a percentage of R.
struct WheelValue {
    double hue = 0;
    double saturation = 0;
    friend bool operator==(const WheelValue&, const WheelValue&) = default;
};

// The pointer at `point` in a box of `width` × `height`: whole degrees and percent (halves away
// from zero), the saturation capped at 100 beyond the rim.
WheelValue wheelValue(QPointF point, double width, double height);
// "—" below a saturation of 0.5, else "212° · 35" with both numbers cut toward zero.
QString gradingReadout(double hue, double saturation);

class ColorWheelMath : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    explicit ColorWheelMath(QObject* parent = nullptr) : QObject(parent) {}

    // {hue, saturation}
    Q_INVOKABLE static QVariantMap pick(double x, double y, double width, double height);
    // Stored values as they come from the edit (whole numbers arrive as integers; none reads 0).
    Q_INVOKABLE static QString readout(const QVariant& hue, const QVariant& saturation);
    // The hue slider's text: the value cut toward zero and "°" (212.7 reads 212°).
    Q_INVOKABLE static QString degrees(double hue);
};

}  // namespace velmora::ui
