/*
 * Translates between the panel enum and its stored texts by searching one table in both
 * directions.
 */
#include "phone/EditLevel.h"

#include <array>
#include <utility>

namespace velmora::ui {

namespace {

// Changing a text here makes values stored with the old one read as no panel.
constexpr std::array kPanelNames{
    std::pair{EditPanel::Local, "local"},     std::pair{EditPanel::Background, "background"},
    std::pair{EditPanel::Retouch, "retouch"}, std::pair{EditPanel::PointColor, "pointColor"},
    std::pair{EditPanel::Lens, "lens"},       std::pair{EditPanel::Calibration, "calibration"}};

}  // namespace

QString rawValue(EditPanel panel) {
    for (const auto& [value, name] : kPanelNames)
        if (value == panel) return QString::fromLatin1(name);
    // A new enumerator without a pair in the table would end here with an empty text.
    return {};
}

std::optional<EditPanel> editPanel(const QString& raw) {
    for (const auto& [value, name] : kPanelNames)
        if (raw == QLatin1String(name)) return value;
    return std::nullopt;
}

}  // namespace velmora::ui
