#pragma once

#include <QDateTime>

#include <optional>
#include <string_view>

namespace velmora::gallery {

// A service date: an internet date-time with a fraction of a second and a zone, such as
// "2024-05-01T10:20:30.123Z". A text without the fraction, or any other text, does not read.
std::optional<QDateTime> serviceDate(std::string_view text);
// The same, with the fraction optional (the trash's deletion dates).
std::optional<QDateTime> serviceDateWithoutFraction(std::string_view text);

// Whole days from `now` until `purgeAt`, rounded down and never below 0; 0 when the date does
// not read (36 hours ahead gives 1).
int daysLeft(std::string_view purgeAt, const QDateTime& now);

}  // namespace velmora::gallery
