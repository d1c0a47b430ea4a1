/*
 * Turns capture values into a camera name, a date and one line of exposure text, and passes
 * PhotoMeta to and from JSON through its field list. The helpers trim, lower-case, round and
 * format; a value without a usable form comes back as nothing, so that its part can be left out.
 */
#include "library/PhotoMeta.h"

#include "util/JsonFields.h"

#include <QDateTime>
#include <QString>

#include <cmath>
#include <cstdio>
#include <vector>

namespace velmora {
namespace {

std::string trimmed(const std::string& text) {
    const auto first = text.find_first_not_of(" \t");
    if (first == std::string::npos) return {};
    const auto last = text.find_last_not_of(" \t");
    return text.substr(first, last - first + 1);
}

std::string lower(std::string text) { return QString::fromStdString(text).toLower().toStdString(); }

// Rounds halves away from zero; none when the result does not fit a 64-bit integer.
std::optional<long long> roundedInteger(double value) {
    if (!std::isfinite(value)) return std::nullopt;
    const double rounded = std::round(value);
    // The bound lies just under 2^63 (about 9.223e18), from where the cast to long long would be
    // undefined.
    if (std::fabs(rounded) >= 9.2e18) return std::nullopt;
    return static_cast<long long>(rounded);
}

std::string formatted(const char* format, double value) {
    char text[64];
    std::snprintf(text, sizeof text, format, value);
    return text;
}

}  // namespace

std::optional<std::string> cameraName(std::string make, std::string model) {
    make = trimmed(make);
    model = trimmed(model);
    // Make "Acme" with model "ACME X1" gives "ACME X1", with model "X1" it gives "Acme X1". An
    // empty make is a prefix of any model, and the outer trim drops the space left by an empty
    // model.
    const std::string name = trimmed(lower(model).starts_with(lower(make)) ? model : make + " " + model);
    if (name.empty()) return std::nullopt;
    return name;
}

std::optional<Date> parseExifDate(const std::string& text) {
    const QDateTime parsed = QDateTime::fromString(QString::fromStdString(text), QStringLiteral("yyyy:MM:dd HH:mm:ss"));
    if (!parsed.isValid()) return std::nullopt;
    return Date::fromUnix(double(parsed.toSecsSinceEpoch()));
}

std::string PhotoMeta::exposureText() const {
    std::vector<std::string> parts;
    if (focal)
        if (const auto millimetres = roundedInteger(*focal)) parts.push_back(std::to_string(*millimetres) + "mm");
    if (aperture && std::isfinite(*aperture)) parts.push_back(formatted("f/%.1f", *aperture));
    // An exposure of zero (or one whose reciprocal does not fit) has no readable form; it is left out.
    if (shutter && std::isfinite(*shutter)) {
        // From one second up the time is a decimal, 2 giving "2.0s"; a shorter one is a rounded
        // reciprocal, 0.004 giving 1 / 0.004 = 250 and "1/250s".
        if (*shutter >= 1) parts.push_back(formatted("%.1fs", *shutter));
        else if (const auto reciprocal = *shutter != 0 ? roundedInteger(1 / *shutter) : std::nullopt)
            parts.push_back("1/" + std::to_string(*reciprocal) + "s");
    }
    if (iso) parts.push_back("ISO " + std::to_string(*iso));
    std::string text;
    // Two spaces go before each part but the first, so a missing part leaves no gap.
    for (const auto& part : parts) text += (text.empty() ? "" : "  ") + part;
    return text;
}

void to_json(json::Json& j, const PhotoMeta& m) { json::writeFields(j, m); }

void from_json(const json::Json& j, PhotoMeta& m) { json::readFields(j, m); }

}  // namespace velmora
