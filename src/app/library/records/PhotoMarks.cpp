/*
 * Maps stored integers to pick marks and colour labels, and gives labels their menu titles and
 * colours. The JSON codecs check the integer's range first and then look the case up, so codec
 * bounds, enum values and the kAll arrays have to change together.
 */
#include "library/PhotoMarks.h"

#include "util/Localized.h"

namespace velmora {

std::optional<PhotoFlag> photoFlag(long long value) {
    for (const PhotoFlag flag : kAllPhotoFlags)
        if (int(flag) == value) return flag;
    return std::nullopt;
}

std::optional<ColorLabel> colorLabel(long long value) {
    for (const ColorLabel label : kAllColorLabels)
        if (int(label) == value) return label;
    return std::nullopt;
}

std::string title(ColorLabel label) {
    switch (label) {
    case ColorLabel::None: return localized(QT_TRANSLATE_NOOP("Velmora", "Không"));
    case ColorLabel::Red: return localized(QT_TRANSLATE_NOOP("Velmora", "Đỏ"));
    case ColorLabel::Yellow: return localized(QT_TRANSLATE_NOOP("Velmora", "Vàng"));
    case ColorLabel::Green: return localized(QT_TRANSLATE_NOOP("Velmora", "Xanh lá"));
    case ColorLabel::Blue: return localized(QT_TRANSLATE_NOOP("Velmora", "Xanh dương"));
    case ColorLabel::Purple: return localized(QT_TRANSLATE_NOOP("Velmora", "Tím"));
    }
    // Reached only by a value cast from outside the enum; without a default case, compilers can
    // warn about a forgotten label.
    return {};
}

LabelColor color(ColorLabel label) {
    switch (label) {
    case ColorLabel::None: return {0, 0, 0, 0};
    case ColorLabel::Red: return {0.95, 0.3, 0.3, 1};
    case ColorLabel::Yellow: return {0.98, 0.8, 0.2, 1};
    case ColorLabel::Green: return {0.3, 0.8, 0.4, 1};
    case ColorLabel::Blue: return {0.3, 0.55, 1.0, 1};
    case ColorLabel::Purple: return {0.7, 0.4, 0.95, 1};
    }
    return {};
}

}  // namespace velmora

namespace velmora::json {

bool Codec<PhotoFlag>::read(const Json& j, PhotoFlag& out) {
    long long value = 0;
    // The bounds -1 to 1 are exactly the three flag values, so the lookup below finds a case: -1
    // gives Reject.
    if (!readInteger(j, -1, 1, value)) return false;
    out = *photoFlag(value);
    return true;
}

bool Codec<ColorLabel>::read(const Json& j, ColorLabel& out) {
    long long value = 0;
    // Labels run from 0 to 5 without a gap; a new label needs a wider bound here.
    if (!readInteger(j, 0, 5, value)) return false;
    out = *colorLabel(value);
    return true;
}

}  // namespace velmora::json
