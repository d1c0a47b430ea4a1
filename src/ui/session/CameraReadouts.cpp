/*
 * Formats camera numbers with functions that keep no state. The single-value formatters check
 * their number first and return nothing rather than a misleading text, and captureFacts() joins
 * them, skipping what came back empty.
 */
#include "session/CameraReadouts.h"

#include <algorithm>
#include <cmath>

namespace velmora::ui::readouts {
namespace {

constexpr double kLargest = 1e9;  // beyond this a rounded whole number is no longer a readable fact

}  // namespace

std::optional<QString> focalText(double millimetres) {
    if (!std::isfinite(millimetres) || millimetres <= 0 || millimetres >= kLargest) return std::nullopt;
    return QString::number(std::llround(millimetres)) + QStringLiteral("mm");
}

std::optional<QString> shutterText(double seconds) {
    // Testing the reciprocal also rejects times so short that 1/t becomes infinite, which llround
    // could not convert. 0.004 passes and gives 1/250s, 0.3 gives 1/3s.
    if (!std::isfinite(seconds) || seconds <= 0 || !(1 / seconds < kLargest)) return std::nullopt;
    if (seconds >= 1) return QString::asprintf("%.1fs", seconds);
    return QStringLiteral("1/") + QString::number(std::llround(1 / seconds)) + QStringLiteral("s");
}

std::optional<QString> apertureText(double fNumber) {
    if (!std::isfinite(fNumber) || fNumber <= 0) return std::nullopt;
    return QString::asprintf("f/%.1f", fNumber);
}

QStringList captureFacts(const PhotoMeta& meta) {
    QStringList facts;
    if (meta.iso) facts << QStringLiteral("ISO ") + QString::number(*meta.iso);
    // The order in the braces is the order of the facts on screen.
    for (const auto& fact : {meta.focal ? focalText(*meta.focal) : std::nullopt,
                             meta.aperture ? apertureText(*meta.aperture) : std::nullopt,
                             meta.shutter ? shutterText(*meta.shutter) : std::nullopt})
        if (fact) facts << *fact;
    return facts;
}

double evMarkerFraction(double thirds) {
    if (!(thirds >= -9)) return 0;  // also NaN
    // Shifts −9 … +9 to 0 … 18 and scales it: 0 thirds gives 0.5, and +3 thirds gives 12 / 18,
    // about 0.67.
    return (std::min(thirds, 9.0) + 9) / 18;
}

QString withColourTemperature(const QString& whiteBalance, std::optional<std::uint32_t> kelvin) {
    if (!kelvin || *kelvin < 1001 || *kelvin > 19999) return whiteBalance;
    return whiteBalance + QStringLiteral(" · ") + QString::number(*kelvin) + QStringLiteral("K");
}

QString batteryDigits(const QString& battery) { return QString(battery).remove(QLatin1Char('%')); }

}  // namespace velmora::ui::readouts
