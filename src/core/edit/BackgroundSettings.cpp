/*
 * Gives a background mode its localised title and hands JSON coding to the shared field helpers,
 * which work from the keys in forEachField.
 */
#include "edit/BackgroundSettings.h"

#include "util/JsonFields.h"
#include "util/Localized.h"

namespace velmora {

std::string title(BackgroundSettings::Mode mode) {
    using Mode = BackgroundSettings::Mode;
    switch (mode) {
    case Mode::Original: return localized(QT_TRANSLATE_NOOP("Velmora", "Giữ nguyên"));
    case Mode::Blur: return localized(QT_TRANSLATE_NOOP("Velmora", "Xóa phông"));
    case Mode::Color: return localized(QT_TRANSLATE_NOOP("Velmora", "Màu trơn"));
    case Mode::Image: return localized(QT_TRANSLATE_NOOP("Velmora", "Ảnh nền"));
    case Mode::Transparent: return localized(QT_TRANSLATE_NOOP("Velmora", "Trong suốt"));
    }
    // Reached when mode holds no named enumerator, as after a cast from a number; the title is
    // then empty.
    return {};
}

void to_json(json::Json& j, const BackgroundSettings& b) { json::writeFields(j, b); }

void from_json(const json::Json& j, BackgroundSettings& b) { json::readFields(j, b); }

}  // namespace velmora
