/*
 * Holds the helpers that turn compact look tables into settings, and the category names of the
 * presets. A table row goes through toned or retouched to become slider values, and builtInLook
 * then puts these into a fresh EditSettings and wraps it as a Preset. The category functions
 * return references to function-local statics, which stay valid until the program exits.
 */
#include "edit/looks/LookBuilding.h"

#include "util/Localized.h"

namespace velmora {
namespace looks {

Curve curve(std::initializer_list<CurvePoint> points) { return Curve(points); }

std::vector<double> bands(std::initializer_list<std::pair<int, double>> values) {
    std::vector<double> result(8, 0.0);
    // The range check comes before the cast, since a negative band would turn into a huge index.
    // If a band is listed twice the last value wins: {{3, 5}, {3, 9}} leaves 9 in slot 3.
    for (const auto& [band, value] : values)
        if (band >= 0 && band < 8) result[static_cast<std::size_t>(band)] = value;
    return result;
}

// Takes name and basic by value and moves them on, so callers can hand over temporaries without a
// copy; beauty is copied. The ID comes from number alone, so numbers must not repeat among
// built-in looks.
Preset builtInLook(int number, std::string name, BasicAdjustments basic, Preset::Kind kind, const std::string& category,
                   const BeautySettings& beauty) {
    EditSettings settings;
    settings.basic = std::move(basic);
    settings.beauty = beauty;
    return Preset(Preset::builtInID(number), std::move(name), std::move(settings), true, kind, category);
}

// Writes all fourteen sliders, zeros included. HSL bands, curves, toning, noise reduction and
// sharpness are not part of Tone, so callers set them afterwards.
BasicAdjustments toned(const Tone& tone) {
    BasicAdjustments b;
    b.temperature = tone.temperature;
    b.tint = tone.tint;
    b.exposure = tone.exposure;
    b.contrast = tone.contrast;
    b.highlights = tone.highlights;
    b.shadows = tone.shadows;
    b.whites = tone.whites;
    b.blacks = tone.blacks;
    b.texture = tone.texture;
    b.clarity = tone.clarity;
    b.dehaze = tone.dehaze;
    b.vibrance = tone.vibrance;
    b.saturation = tone.saturation;
    b.vignette = tone.vignette;
    return b;
}

BeautySettings retouched(const Retouch& retouch) {
    BeautySettings s;
    s.blemish = retouch.blemish;
    s.redness = retouch.redness;
    s.darkCircles = retouch.darkCircles;
    s.eyeBags = retouch.eyeBags;
    s.crowsFeet = retouch.crowsFeet;
    s.foreheadLines = retouch.foreheadLines;
    s.smileLines = retouch.smileLines;
    s.skinSmooth = retouch.skinSmooth;
    s.skinTexture = retouch.skinTexture;
    s.evenTone = retouch.evenTone;
    s.shine = retouch.shine;
    s.eyeBrighten = retouch.eyeBrighten;
    s.teethWhiten = retouch.teethWhiten;
    s.legLengthen = retouch.legLengthen;
    s.heightLengthen = retouch.heightLengthen;
    // Unlike the other strengths, this one lives in the nested extra settings.
    s.extra.strayHair = retouch.strayHair;
    return s;
}

}  // namespace looks

const std::string& Preset::colorCategory() {
    // Translated once, on the first call, and kept for the rest of the run. The language must
    // therefore be set up before anything asks for a category. The three functions below work the
    // same way.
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
