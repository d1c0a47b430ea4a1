#include "camera/MonitorTools.h"

#include "util/JsonFields.h"
#include "util/UserDefaults.h"

namespace velmora::ui {

void to_json(json::Json& j, const MonitorTools& t) { json::writeFields(j, t); }
void from_json(const json::Json& j, MonitorTools& t) { json::readFields(j, t); }

std::optional<double> MonitorTools::guideRatio(std::string_view name) {
    for (const auto& guide : guides)
        if (guide.name == name) return guide.ratio;
    return std::nullopt;
}

MonitorTools MonitorTools::defaults(CameraUse::RemoteUse) {
    MonitorTools tools;
    // The settings file keeps a Boolean as its text; any other text counts as absent.
    const auto legacy = UserDefaults::shared().string(kLegacyHistogramKey);
    tools.histogram = legacy != "false";
    return tools;
}

MonitorTools MonitorTools::load(CameraUse::RemoteUse use) {
    if (const auto stored = UserDefaults::shared().json(kKey))
        if (auto decoded = json::fromJson<MonitorTools>(*stored)) return std::move(*decoded);
    return defaults(use);
}

void MonitorTools::save(CameraUse::RemoteUse) const {
    // A value that cannot be encoded (a non-finite number) leaves the stored one as it was.
    if (const auto encoded = json::toJson(*this)) UserDefaults::shared().setJson(kKey, *encoded);
}

MonitorAids MonitorTools::aids() const {
    MonitorAids aids;
    aids.lut = lut;
    aids.desqueeze = desqueeze;
    aids.falseColor = falseColor;
    if (zebra) aids.zebra = zebraLevel / 100;
    aids.peaking = peaking;
    return aids;
}

void MonitorTools::setLutText(const QString& text) {
    lut = text.isEmpty() ? std::nullopt : std::optional(text.toStdString());
}

void MonitorTools::setGuideText(const QString& text) {
    guide = text.isEmpty() ? std::nullopt : std::optional(text.toStdString());
}

}  // namespace velmora::ui
