/*
 * Supplies the mode list, the display text and icon names for brush modes, and the JSON conversion
 * and point hash for strokes. Conversion is delegated to the generic field helpers, so the
 * header's forEachField lists determine what is stored.
 */
#include "edit/LiquifyStroke.h"

#include "edit/HashCombine.h"
#include "util/JsonFields.h"
#include "util/Localized.h"

namespace velmora {

const std::array<LiquifyStroke::Mode, 7>& LiquifyStroke::allModes() {
    static constexpr std::array<Mode, 7> modes{Mode::Push,      Mode::Bloat,  Mode::Pucker, Mode::TwirlRight,
                                               Mode::TwirlLeft, Mode::Smooth, Mode::Restore};
    return modes;
}

// The literals are the source texts; the Qt macro only marks them for extraction, and localized()
// receives them at each call. There is no default case, so a compiler that checks enum switches
// can report a new mode without a title. A value outside the enum gives an empty string.
std::string LiquifyStroke::title(Mode mode) {
    switch (mode) {
    case Mode::Push: return localized(QT_TRANSLATE_NOOP("Velmora", "Đẩy"));
    case Mode::Bloat: return localized(QT_TRANSLATE_NOOP("Velmora", "Phình to"));
    case Mode::Pucker: return localized(QT_TRANSLATE_NOOP("Velmora", "Thu nhỏ"));
    case Mode::TwirlRight: return localized(QT_TRANSLATE_NOOP("Velmora", "Xoáy phải"));
    case Mode::TwirlLeft: return localized(QT_TRANSLATE_NOOP("Velmora", "Xoáy trái"));
    case Mode::Smooth: return localized(QT_TRANSLATE_NOOP("Velmora", "Làm mượt"));
    case Mode::Restore: return localized(QT_TRANSLATE_NOOP("Velmora", "Khôi phục"));
    }
    return {};
}

// The views point at string literals, so they stay valid for the whole run.
std::string_view LiquifyStroke::icon(Mode mode) {
    switch (mode) {
    case Mode::Push: return "hand.point.up.left";
    case Mode::Bloat: return "plus.magnifyingglass";
    case Mode::Pucker: return "minus.magnifyingglass";
    case Mode::TwirlRight: return "arrow.clockwise";
    case Mode::TwirlLeft: return "arrow.counterclockwise";
    case Mode::Smooth: return "scribble";
    case Mode::Restore: return "arrow.uturn.backward";
    }
    return {};
}

void to_json(json::Json& j, const LiquifyStroke::Point& p) { json::writeFields(j, p); }

void from_json(const json::Json& j, LiquifyStroke::Point& p) { json::readFields(j, p); }

void to_json(json::Json& j, const LiquifyStroke& s) { json::writeFields(j, s); }

void from_json(const json::Json& j, LiquifyStroke& s) { json::readFields(j, s); }

}  // namespace velmora

// Combines both coordinates, so points sharing only x or y are still told apart.
std::size_t std::hash<velmora::LiquifyStroke::Point>::operator()(
    const velmora::LiquifyStroke::Point& p) const noexcept {
    return velmora::hashCombine(velmora::hashValue(p.x), velmora::hashValue(p.y));
}
