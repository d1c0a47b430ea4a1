#include "edit/Preset.h"

#include "util/Localized.h"

#include <cstdio>

namespace velmora {

Preset::Preset(Uuid id, std::string name, EditSettings settings, bool builtIn, std::optional<Kind> kind,
               std::optional<std::string> category, std::optional<Date> updatedAt)
    : id(id),
      name(std::move(name)),
      settings(withoutAIResults(std::move(settings))),
      builtIn(builtIn),
      kind(kind),
      category(std::move(category)),
      updatedAt(updatedAt) {}

EditSettings withoutAIResults(EditSettings settings) {
    // The portrait group's AI skin results and the background's AI sky arrive with those records.
    return settings;
}

std::optional<Preset::Source> Preset::source() const {
    if (!settings.presetSource) return std::nullopt;
    for (const auto& [value, text] : enumStrings(Source{}))
        if (text == *settings.presetSource) return value;
    return std::nullopt;
}

Uuid Preset::builtInID(int number) {
    char text[40];
    std::snprintf(text, sizeof text, "00000000-0000-0000-0000-%012d", number);
    return *Uuid::parse(text);
}

const std::vector<Preset>& Preset::looks() {
    static const std::vector<Preset> none;
    return none;
}

namespace {

std::vector<Preset> makeBuiltIns() {
    const auto base = [](int number, const char* name, EditSettings settings) {
        return Preset(Preset::builtInID(number), localized(name), std::move(settings), true);
    };
    std::vector<Preset> presets;
    presets.push_back(base(1, QT_TRANSLATE_NOOP("Velmora", "Studio (mặc định)"), EditSettings()));
    presets.push_back(base(2, QT_TRANSLATE_NOOP("Velmora", "Tự nhiên"), EditSettings()));
    EditSettings strong;
    strong.basic.clarity = -10;
    strong.basic.vibrance = 10;
    presets.push_back(base(3, QT_TRANSLATE_NOOP("Velmora", "Làm đẹp mạnh"), strong));
    presets.push_back(base(4, QT_TRANSLATE_NOOP("Velmora", "Ảnh thẻ nền trắng"), EditSettings()));
    presets.push_back(base(5, QT_TRANSLATE_NOOP("Velmora", "Xóa phông"), EditSettings()));
    presets.push_back(base(6, QT_TRANSLATE_NOOP("Velmora", "Không chỉnh"), EditSettings::neutral()));
    const auto& looks = Preset::looks();
    presets.insert(presets.end(), looks.begin(), looks.end());
    return presets;
}

}  // namespace

const std::vector<Preset>& Preset::builtIns() {
    static const std::vector<Preset> presets = makeBuiltIns();
    return presets;
}

void to_json(json::Json& j, const Preset& p) {
    json::write(j, "id", p.id);
    json::write(j, "name", p.name);
    json::write(j, "settings", p.settings);
    json::write(j, "builtIn", p.builtIn);
    json::write(j, "kind", p.kind);
    json::write(j, "category", p.category);
    json::write(j, "updatedAt", p.updatedAt);
}

void from_json(const json::Json& j, Preset& p) {
    json::requireObject(j);
    json::require(j, "id", p.id);
    json::require(j, "name", p.name);
    json::require(j, "settings", p.settings);
    json::require(j, "builtIn", p.builtIn);
    json::require(j, "kind", p.kind);
    json::require(j, "category", p.category);
    json::require(j, "updatedAt", p.updatedAt);
}

}  // namespace velmora
