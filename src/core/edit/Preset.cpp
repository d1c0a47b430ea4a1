/*
 * Builds presets, strips per-photo and per-machine data from edit documents, recognises presets
 * that amount to a LUT, and assembles the built-in list. The main constructor passes its settings
 * through withoutAIResults, while from_json fills the fields directly. Both LUT queries go through
 * lutOnly, which depends on source() to tell where a preset came from.
 */
#include "edit/Preset.h"

#include "util/JsonFields.h"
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

// Takes the document by value, so the caller's own copy keeps its AI results.
EditSettings withoutAIResults(EditSettings settings) {
    settings.beauty.extra.aiSkin.clear();
    settings.background.skyAI.reset();
    return settings;
}

EditSettings withoutLocalPaths(EditSettings settings) {
    settings.background.imagePath.reset();
    return settings;
}

std::optional<Preset::Source> Preset::source() const {
    if (!settings.presetSource) return std::nullopt;
    // The text must match a table entry exactly. An unknown text gives the same nullopt as an
    // absent one, so fromElsewhere() is then false.
    for (const auto& [value, text] : enumStrings(Source{}))
        if (text == *settings.presetSource) return value;
    return std::nullopt;
}

std::optional<LUTRef> Preset::lutOnly() const {
    const auto& lut = settings.basic.extra.lut;
    if (builtIn || !source() || !lut) return std::nullopt;
    // The LUT is cleared on a copy and the remainder compared with the defaults. The comparison is
    // exact, so even a tiny change to another basic field makes the result nullopt.
    BasicAdjustments rest = settings.basic;
    rest.extra.lut.reset();
    if (rest != BasicAdjustments{}) return std::nullopt;
    return lut;
}

std::optional<LUTRef> Preset::importedLUT() const { return source() == Source::Imported ? lutOnly() : std::nullopt; }

std::optional<LUTRef> Preset::downloadedLUT() const { return source() == Source::Community ? lutOnly() : std::nullopt; }

Uuid Preset::builtInID(int number) {
    // The text takes 36 characters and a terminator, which fits in 40. Number 1 ends in
    // 000000000001; the number must not be negative, as a minus sign would land among the digits.
    char text[40];
    std::snprintf(text, sizeof text, "00000000-0000-0000-0000-%012d", number);
    return *Uuid::parse(text);
}

namespace {

std::vector<Preset> makeBuiltIns() {
    const auto base = [](int number, const char* name, EditSettings settings) {
        return Preset(Preset::builtInID(number), localized(name), std::move(settings), true);
    };
    // Fields not set below keep the EditSettings defaults, so changing a default also changes
    // these presets.
    EditSettings natural;
    BeautySettings& soft = natural.beauty;
    soft.blemish = 0.5;
    soft.darkCircles = 0.3;
    soft.skinSmooth = 0.12;
    soft.skinTexture = 0.9;
    soft.evenTone = 0.12;
    soft.eyeBrighten = 0.1;
    soft.teethWhiten = 0.1;

    EditSettings strong;
    BeautySettings& full = strong.beauty;
    full.blemish = 0.85;
    full.redness = 0.5;
    full.darkCircles = 0.7;
    full.eyeBags = 0.7;
    full.crowsFeet = 0.7;
    full.foreheadLines = 0.6;
    full.smileLines = 0.6;
    full.neckLines = 0.5;
    full.skinSmooth = 0.4;
    full.skinTexture = 0.7;
    full.evenTone = 0.35;
    full.shine = 0.5;
    full.skinBrighten = 0.06;
    full.faceLight = 0.2;
    full.faceSlim = 0.2;
    full.jawSlim = 0.2;
    full.noseSlim = 0.15;
    full.eyeEnlarge = 0.12;
    full.legLengthen = 0.35;
    full.heightLengthen = 0.3;
    full.waistSlim = 0.2;
    full.armSlim = 0.15;
    strong.basic.clarity = -10;
    strong.basic.vibrance = 10;

    EditSettings idPhoto;
    idPhoto.background.mode = BackgroundSettings::Mode::Color;
    idPhoto.background.color = {1, 1, 1};

    EditSettings blurred;
    blurred.background.mode = BackgroundSettings::Mode::Blur;
    blurred.background.blur = 0.35;

    std::vector<Preset> presets;
    // The number fixes the identifier, whatever the position in the list. Number 1 has to remain
    // the default preset because defaultID() returns it.
    presets.push_back(base(1, QT_TRANSLATE_NOOP("Velmora", "Studio (mặc định)"), EditSettings()));
    presets.push_back(base(2, QT_TRANSLATE_NOOP("Velmora", "Tự nhiên"), natural));
    presets.push_back(base(3, QT_TRANSLATE_NOOP("Velmora", "Làm đẹp mạnh"), strong));
    presets.push_back(base(4, QT_TRANSLATE_NOOP("Velmora", "Ảnh thẻ nền trắng"), idPhoto));
    presets.push_back(base(5, QT_TRANSLATE_NOOP("Velmora", "Xóa phông"), blurred));
    // Plain EditSettings() already gives the default look of preset 1, so the no-edit preset asks
    // for neutral() instead.
    presets.push_back(base(6, QT_TRANSLATE_NOOP("Velmora", "Không chỉnh"), EditSettings::neutral()));
    const auto& looks = Preset::looks();
    presets.insert(presets.end(), looks.begin(), looks.end());
    return presets;
}

}  // namespace

const std::vector<Preset>& Preset::builtIns() {
    // Built on the first call only, so names keep the wording they were given then. Nothing called
    // by makeBuiltIns may call builtIns() itself, since re-entering this initialisation is
    // undefined.
    static const std::vector<Preset> presets = makeBuiltIns();
    return presets;
}

void to_json(json::Json& j, const Preset& p) { json::writeFields(j, p); }

void from_json(const json::Json& j, Preset& p) { json::readFields(j, p); }

}  // namespace velmora
