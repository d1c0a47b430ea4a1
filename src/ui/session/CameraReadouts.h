#pragma once

#include "library/PhotoMeta.h"

#include <QString>
#include <QStringList>

#include <optional>

namespace velmora::ui {

// The texts and ruler positions of the camera cards, apart from the views that draw them.
namespace readouts {

// "35mm" for 34.5 (halves away from zero); none unless finite, above 0 and below 1e9.
std::optional<QString> focalText(double millimetres);
// "2.0s" from one second on, else "1/250s"; none unless finite and above 0 with 1/t below 1e9,
// where the reciprocal no longer has a meaningful whole-number form.
std::optional<QString> shutterText(double seconds);
// "f/2.8"; none unless finite and above 0.
std::optional<QString> apertureText(double fNumber);
// "ISO 100", the focal length, the aperture and the shutter time, each left out when missing.
QStringList captureFacts(const PhotoMeta& meta);

// Where the exposure marker sits across the ruler's −3 … +3 stops, from 0 to 1; the far left for
// NaN and anything below −9 thirds, the far right above +9.
double evMarkerFraction(double thirds);
inline constexpr int kEVTicks = 19;  // one per third of a stop

// The white balance text with " · 5600K" when the colour temperature is plausible (1001 … 19999).
QString withColourTemperature(const QString& whiteBalance, std::optional<std::uint32_t> kelvin);
// The battery level without its "%" signs.
QString batteryDigits(const QString& battery);

}  // namespace readouts
}  // namespace velmora::ui
