#include "edit/looks/LookBuilding.h"

#include "util/Localized.h"

namespace velmora {
namespace looks {

Curve curve(std::initializer_list<CurvePoint> points) { return Curve(points); }

std::vector<double> bands(std::initializer_list<std::pair<int, double>> values) {
    std::vector<double> result(8, 0.0);
    for (const auto& [band, value] : values)
        if (band >= 0 && band < 8) result[static_cast<std::size_t>(band)] = value;
    return result;
}

Preset builtInLook(int number, std::string name, BasicAdjustments basic, Preset::Kind kind,
                   const std::string& category, const BeautySettings& beauty) {
    EditSettings settings;
    settings.basic = std::move(basic);
    settings.beauty = beauty;
    return Preset(Preset::builtInID(number), std::move(name), std::move(settings), true, kind, category);
}

}  // namespace looks

const std::string& Preset::colorCategory() {
    static const std::string text = localized(QT_TRANSLATE_NOOP("Velmora", "Màu"));
    return text;
}

const std::string& Preset::filmCategory() {
    static const std::string text = localized(QT_TRANSLATE_NOOP("Velmora", "Phim"));
    return text;
}

const std::string& Preset::styleCategory() {
    static const std::string text = localized(QT_TRANSLATE_NOOP("Velmora", "Màu + làm đẹp"));
    return text;
}

const std::string& Preset::fixCategory() {
    static const std::string text = localized(QT_TRANSLATE_NOOP("Velmora", "Sửa nhanh"));
    return text;
}

}  // namespace velmora
