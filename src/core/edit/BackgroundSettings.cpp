#include "edit/BackgroundSettings.h"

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
    return {};
}

void to_json(json::Json& j, const BackgroundSettings& b) {
    json::write(j, "mode", b.mode);
    json::write(j, "clean", b.clean);
    json::write(j, "blur", b.blur);
    json::write(j, "color", b.color);
    json::write(j, "imagePath", b.imagePath);
    json::write(j, "feather", b.feather);
    json::write(j, "skyStyle", b.skyStyle);
    json::write(j, "sky", b.sky);
    json::write(j, "skyAI", b.skyAI);
}

void from_json(const json::Json& j, BackgroundSettings& b) {
    json::read(j, "mode", b.mode);
    json::read(j, "clean", b.clean);
    json::read(j, "blur", b.blur);
    json::read(j, "color", b.color);
    json::read(j, "imagePath", b.imagePath);
    json::read(j, "feather", b.feather);
    json::read(j, "skyStyle", b.skyStyle);
    json::read(j, "sky", b.sky);
    json::read(j, "skyAI", b.skyAI);
}

}  // namespace velmora
