#pragma once

#include "util/Json.h"

#include <array>
#include <optional>
#include <string>

namespace velmora {

// Pick mark of a photo, stored as its integer value.
enum class PhotoFlag { None = 0, Pick = 1, Reject = -1 };

// Colour label of a photo, stored as its integer value.
enum class ColorLabel { None = 0, Red = 1, Yellow = 2, Green = 3, Blue = 4, Purple = 5 };

struct LabelColor {
    double red = 0, green = 0, blue = 0, opacity = 0;
    friend bool operator==(const LabelColor&, const LabelColor&) = default;
};

inline constexpr std::array kAllPhotoFlags{PhotoFlag::None, PhotoFlag::Pick, PhotoFlag::Reject};
inline constexpr std::array kAllColorLabels{ColorLabel::None,  ColorLabel::Red,  ColorLabel::Yellow,
                                            ColorLabel::Green, ColorLabel::Blue, ColorLabel::Purple};

// Nothing for a value that names no case.
std::optional<PhotoFlag> photoFlag(long long value);
std::optional<ColorLabel> colorLabel(long long value);

// The menu title, localised ("Không" for none).
std::string title(ColorLabel label);
// sRGB; none is fully transparent.
LabelColor color(ColorLabel label);

}  // namespace velmora

namespace velmora::json {

template <>
struct Codec<PhotoFlag> {
    static bool read(const Json& j, PhotoFlag& out);
    static Json write(PhotoFlag value) { return int(value); }
};

template <>
struct Codec<ColorLabel> {
    static bool read(const Json& j, ColorLabel& out);
    static Json write(ColorLabel value) { return int(value); }
};

}  // namespace velmora::json
