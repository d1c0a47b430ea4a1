/*
 * Turns pointer positions and typed text into slider numbers; a typed entry is cleaned, converted
 * and then snapped by the same rule as any other raw value.
 */
#include "kit/SliderMath.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace velmora::ui {

double SliderMath::snap(double raw, double step, double lower, double upper) {
    // Step must not be zero. Clamping comes last, so a bound off the grid wins: with step 5 and
    // upper 12, 13 rounds to 15 and returns 12.
    const double stepped = std::round(raw / step) * step;  // std::round: halves away from zero
    return std::min(std::max(stepped, lower), upper);
}

double SliderMath::fraction(double x, double width) { return std::clamp(x / std::max(width, 1.0), 0.0, 1.0); }

QString SliderMath::format(double value) {
    char text[64];
    std::snprintf(text, sizeof text, "%.0f", value);
    return QString::fromLatin1(text);
}

QString SliderMath::cleanTyped(const QString& typed) {
    QString cleaned;
    for (const QChar c : typed) {
        // A typed minus sign (U+2212) means what the hyphen-minus means.
        const QChar read = c == u',' ? QChar(u'.') : c == QChar(0x2212) ? QChar(u'-') : c;
        if (read.isDigit() || read == u'.' || read == u'-') cleaned += read;
    }
    return cleaned;
}

QVariant SliderMath::parseTyped(const QString& typed, double step, double lower, double upper) {
    bool ok = false;
    const double number = cleanTyped(typed).toDouble(&ok);
    // An empty entry or one like "1-2", whose dash survives cleaning, fails the conversion and
    // yields an invalid QVariant.
    if (!ok || !std::isfinite(number)) return {};
    return snap(number, step, lower, upper);
}

}  // namespace velmora::ui
