#include "basic/ColorWheelMath.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace velmora::ui {
namespace {

double radius(double width, double height) { return std::min(width, height) / 2; }

// Cut toward zero and printed as a whole number; a value that is no number reads 0.
QString wholeNumberText(double value) {
    return QString::number(std::isfinite(value) ? static_cast<long long>(value) : 0);
}

}  // namespace

WheelValue wheelValue(QPointF point, double width, double height) {
    const double dx = point.x() - width / 2;
    const double dy = height / 2 - point.y();  // upwards
    double angle = std::atan2(dy, dx) * 180 / std::numbers::pi;
    if (angle < 0) angle += 360;
    const double r = radius(width, height);
    // A wheel with no size has no rim to measure against: everything is its centre.
    const double saturation = r > 0 ? std::min(std::round(std::hypot(dx, dy) / r * 100), 100.0) : 0;
    return {std::round(angle), saturation};
}

QString gradingReadout(double hue, double saturation) {
    if (!(saturation >= 0.5)) return QStringLiteral("—");
    return wholeNumberText(hue) + QStringLiteral("° · ") + wholeNumberText(saturation);
}

QVariantMap ColorWheelMath::pick(double x, double y, double width, double height) {
    const WheelValue value = wheelValue({x, y}, width, height);
    return {{QStringLiteral("hue"), value.hue}, {QStringLiteral("saturation"), value.saturation}};
}

QString ColorWheelMath::readout(const QVariant& hue, const QVariant& saturation) {
    return gradingReadout(hue.toDouble(), saturation.toDouble());
}

QString ColorWheelMath::degrees(double hue) { return wholeNumberText(hue) + QStringLiteral("°"); }

}  // namespace velmora::ui
