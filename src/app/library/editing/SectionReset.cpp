/*
 * Builds the resets of the editing sections, each a function that puts one group of fields in an
 * EditSettings back to its starting values and leaves the rest alone. Each accessor creates its
 * section on the first call and returns that same constant object afterwards. Plain numbers are
 * mostly given as path lists and copied from EditSettings::neutral(); optionals, styles and lists
 * are handled in lambdas, often from a default-constructed struct. Some sections run another
 * section's reset first, and several share fields, so resetting one can change what another shows.
 */
#include "library/SectionReset.h"

#include <utility>

namespace velmora {
namespace {

std::vector<SettingsField> named(std::initializer_list<std::string_view> paths) { return {paths.begin(), paths.end()}; }

// The numbers the effects section covers.
const std::vector<SettingsField>& effectFields() {
    // The one list behind copying, comparing and resetting effects: a number added here takes part
    // in all three. The three style fields are not in it and are copied separately in copyEffects.
    static const std::vector<SettingsField> numbers = named({
        "basic.vignette",
        "basic.extra.vignetteMidpoint",
        "basic.extra.vignetteRoundness",
        "basic.extra.vignetteFeather",
        "basic.extra.vignetteHighlights",
        "basic.extra.grain",
        "basic.extra.grainSize",
        "basic.extra.grainRoughness",
        "basic.extra.glow",
        "basic.extra.halation",
        "basic.extra.flash",
        "basic.extra.sun",
        "basic.extra.shadow",
    });
    return numbers;
}

// Overwrites just the listed numbers, so a field missing from the list silently keeps its edited
// value.
void fromNeutral(EditSettings& s, const std::vector<SettingsField>& numbers) {
    for (const SettingsField& number : numbers) number.of(s) = number.of(EditSettings::neutral());
}

}  // namespace

// The lambda owns the converted list. Capturing `paths` itself would not do, because the array
// behind an initializer_list ends with the calling expression, while the section lives on in a
// static.
SectionReset SectionReset::fields(std::initializer_list<std::string_view> paths) {
    return {[numbers = named(paths)](EditSettings& s) { fromNeutral(s, numbers); }};
}

// Also used by body(), so a path added here is reset there too.
const std::vector<SettingsField>& SectionReset::bodyPaths() {
    static const std::vector<SettingsField> numbers = named({
        "beauty.legLengthen",
        "beauty.heightLengthen",
        "beauty.neckLengthen",
        "beauty.waistSlim",
        "beauty.armSlim",
        "beauty.legSlim",
        "beauty.extra.shoulderWidth",
        "beauty.extra.chest",
        "beauty.extra.hipWidth",
        "beauty.extra.bellySlim",
        "beauty.extra.neckSlim",
        "beauty.extra.bodySlim",
    });
    return numbers;
}

// Carries over the effects and nothing else. A new style needs its own line here; without one,
// both sameEffects and the effects reset would overlook it.
void SectionReset::copyEffects(const EditSettings& from, EditSettings& to) {
    for (const SettingsField& number : effectFields()) number.of(to) = number.of(from);
    to.basic.extra.flashStyle = from.basic.extra.flashStyle;
    to.basic.extra.sunStyle = from.basic.extra.sunStyle;
    to.basic.extra.shadowStyle = from.basic.extra.shadowStyle;
}

// Lays a's effects over a copy of b and checks that nothing changed. Differences outside the
// effects cannot matter, as both compared documents take those fields from b. With vignette 10 in
// a and 0 in b, the copy holds 10 and the result is false; with only the exposure differing, the
// copy equals b and the result is true.
bool SectionReset::sameEffects(const EditSettings& a, const EditSettings& b) {
    EditSettings copy = b;
    copyEffects(a, copy);
    return copy == b;
}

const SectionReset& SectionReset::whiteBalance() {
    static const SectionReset section{[](EditSettings& s) {
        s.basic.temperature = 0;
        s.basic.tint = 0;
        // The raw values are emptied, not set to 0, since an absent value and a zero are different
        // states.
        s.basic.rawTemperature.reset();
        s.basic.rawTint.reset();
    }};
    return section;
}

const SectionReset& SectionReset::tone() {
    static const SectionReset section = fields(
        {"basic.exposure", "basic.contrast", "basic.highlights", "basic.shadows", "basic.whites", "basic.blacks"});
    return section;
}

const SectionReset& SectionReset::presence() {
    static const SectionReset section =
        fields({"basic.texture", "basic.clarity", "basic.dehaze", "basic.vibrance", "basic.saturation"});
    return section;
}

// Whole members are copied from neutral, so every band they hold is reset. Colour points are left
// to colorMixer().
const SectionReset& SectionReset::hsl() {
    static const SectionReset section{[](EditSettings& s) {
        const BasicAdjustments& neutral = EditSettings::neutral().basic;
        s.basic.hslHue = neutral.hslHue;
        s.basic.hslSaturation = neutral.hslSaturation;
        s.basic.hslLuminance = neutral.hslLuminance;
    }};
    return section;
}

const SectionReset& SectionReset::curves() {
    static const SectionReset section{[](EditSettings& s) {
        s.basic.curveMaster = ToneCurve::identity();
        s.basic.curveRed = ToneCurve::identity();
        s.basic.curveGreen = ToneCurve::identity();
        s.basic.curveBlue = ToneCurve::identity();
    }};
    return section;
}

// Numbers that rest at zero are written directly; the radius and the two detail values come from a
// fresh BasicExtras, so they follow that struct's defaults.
const SectionReset& SectionReset::detail() {
    static const SectionReset section{[](EditSettings& s) {
        const BasicExtras defaults;
        s.basic.sharpness = 0;
        s.basic.noiseReduction = 0;
        s.basic.extra.sharpenRadius = defaults.sharpenRadius;
        s.basic.extra.sharpenDetail = defaults.sharpenDetail;
        s.basic.extra.sharpenMasking = 0;
        s.basic.extra.noiseDetail = defaults.noiseDetail;
        s.basic.extra.colorNoise = 0;
    }};
    return section;
}

const SectionReset& SectionReset::effects() {
    static const SectionReset section{[](EditSettings& s) {
        EditSettings defaults;
        // Set explicitly so that the reset ends with no vignette whatever a default-constructed
        // EditSettings holds. The other effects take the constructed defaults, not those of
        // neutral().
        defaults.basic.vignette = 0;
        copyEffects(defaults, s);
    }};
    return section;
}

const SectionReset& SectionReset::lut() {
    static const SectionReset section{[](EditSettings& s) { s.basic.extra.lut.reset(); }};
    return section;
}

// The grey mix belongs to this section, so resetting the profile discards it as well.
const SectionReset& SectionReset::profile() {
    static const SectionReset section{[](EditSettings& s) {
        const BasicExtras defaults;
        s.basic.extra.profile = defaults.profile;
        s.basic.extra.profileAmount = defaults.profileAmount;
        s.basic.extra.grayMix = defaults.grayMix;
    }};
    return section;
}

// Covers hue, saturation and luminance of all four ranges plus blend and balance, all read from
// one fresh BasicExtras.
const SectionReset& SectionReset::grading() {
    static const SectionReset section{[](EditSettings& s) {
        const BasicExtras d;
        BasicExtras& e = s.basic.extra;
        e.shadowsHue = d.shadowsHue, e.shadowsSat = d.shadowsSat, e.shadowsLum = d.shadowsLum;
        e.midHue = d.midHue, e.midSat = d.midSat, e.midLum = d.midLum;
        e.highHue = d.highHue, e.highSat = d.highSat, e.highLum = d.highLum;
        e.globalHue = d.globalHue, e.globalSat = d.globalSat, e.globalLum = d.globalLum;
        e.gradeBlend = d.gradeBlend;
        e.gradeBalance = d.gradeBalance;
    }};
    return section;
}

// Goes through hsl() so that both resets keep covering the same HSL fields, then drops the colour
// points, which hsl() leaves in place.
const SectionReset& SectionReset::colorMixer() {
    static const SectionReset section{[](EditSettings& s) {
        hsl().reset(s);
        s.basic.extra.points.clear();
    }};
    return section;
}

const SectionReset& SectionReset::calibration() {
    static const SectionReset section{[](EditSettings& s) {
        BasicExtras& e = s.basic.extra;
        e.shadowTint = 0, e.redHue = 0, e.redSat = 0, e.greenHue = 0, e.greenSat = 0, e.blueHue = 0, e.blueSat = 0;
    }};
    return section;
}

const SectionReset& SectionReset::lens() {
    static const SectionReset section{[](EditSettings& s) {
        const BasicExtras d;
        BasicExtras& e = s.basic.extra;
        e.distortion = 0, e.defringe = 0, e.lensVignette = 0;
        // The midpoint returns to its struct default, unlike the three amounts above, which go to
        // zero.
        e.lensVignetteMidpoint = d.lensVignetteMidpoint;
    }};
    return section;
}

// Resets who gets which retouching, not the retouch numbers themselves. The amount returns to 1,
// not 0, and the tags and profiles stored for single faces and people are removed.
const SectionReset& SectionReset::groups() {
    static const SectionReset section{[](EditSettings& s) {
        s.beauty.amount = 1;
        s.beauty.defaultGroup = PersonGroup::Woman;
        s.beauty.autoGroups = true;
        s.beauty.groupProfiles = GroupProfile::defaults();
        s.beauty.faceTags.clear();
        s.beauty.personProfiles.clear();
    }};
    return section;
}

const SectionReset& SectionReset::skin() {
    static const SectionReset section = fields({"beauty.skinSmooth", "beauty.skinTexture", "beauty.shine",
                                                "beauty.evenTone", "beauty.skinBrighten", "beauty.skinWarmth"});
    return section;
}

const SectionReset& SectionReset::face() {
    static const SectionReset section =
        fields({"beauty.faceSlim", "beauty.jawSlim", "beauty.chinLength", "beauty.noseSlim", "beauty.headSmaller",
                "beauty.eyeEnlarge", "beauty.lipsFuller"});
    return section;
}

// Clearing the numbers alone would leave the entries held per group and per person, so both
// containers are emptied too.
const SectionReset& SectionReset::body() {
    static const SectionReset section{[](EditSettings& s) {
        fromNeutral(s, bodyPaths());
        s.beauty.bodyGroups.clear();
        s.beauty.bodyPeople.clear();
    }};
    return section;
}

const SectionReset& SectionReset::clothes() {
    static const SectionReset section = fields({"beauty.clothesSmooth"});
    return section;
}

// A selection that cuts across other sections: skinSmooth is also in skin(), faceSlim in face(),
// blemish in faceBlemishes() and eyeBrighten in eyes(). Resetting it therefore partly resets
// those, yet skinTexture, for one, survives.
const SectionReset& SectionReset::beautyBasic() {
    static const SectionReset section{
        [numbers = named({"beauty.skinSmooth", "beauty.blemish", "beauty.evenTone", "beauty.skinBrighten",
                          "beauty.darkCircles", "beauty.faceSlim", "beauty.jawSlim", "beauty.eyeEnlarge",
                          "beauty.noseSlim", "beauty.eyeBrighten"})](EditSettings& s) {
            fromNeutral(s, numbers);
            BeautyExtras& e = s.beauty.extra;
            e.rosy = 0;
            // The R values are separate optionals that the path list does not reach; left set,
            // they would outlive the reset of eyeEnlarge and eyeBrighten.
            e.eyeEnlargeR.reset();
            e.eyeBrightenR.reset();
            e.jawBone = 0;
            e.cheekbone = 0;
        }};
    return section;
}

// Shine is listed here and in skin(), so either reset clears it.
const SectionReset& SectionReset::faceBlemishes() {
    static const SectionReset section{
        [numbers = named({"beauty.blemish", "beauty.redness", "beauty.darkCircles", "beauty.eyeBags",
                          "beauty.crowsFeet", "beauty.foreheadLines", "beauty.smileLines", "beauty.neckLines",
                          "beauty.armpit", "beauty.shine"})](EditSettings& s) {
            fromNeutral(s, numbers);
            BeautyExtras& e = s.beauty.extra;
            e.aiBlemish = 0, e.moleRemove = 0, e.glabella = 0, e.mouthLines = 0;
            // Emptied together with smileLines from the list above.
            e.smileLinesR.reset();
            e.doubleChin = 0;
        }};
    return section;
}

// Widens skin() with the face light and the extras. The tone target is emptied, while its amount
// goes back to the struct default and not to zero.
const SectionReset& SectionReset::skinAll() {
    static const SectionReset section{[](EditSettings& s) {
        skin().reset(s);
        s.beauty.faceLight = 0;
        BeautyExtras& e = s.beauty.extra;
        e.aiSmooth = 0, e.skinFinish = 0, e.gloss = 0, e.skinDetail = 0, e.skinTint = 0, e.rosy = 0;
        e.toneTarget.reset();
        e.dodgeBurn = 0, e.handSmooth = 0;
        e.toneAmount = BeautyExtras{}.toneAmount;
    }};
    return section;
}

// face() resets eyeEnlarge but not its R counterpart, which is why that one is emptied here. The
// jaw bone and cheekbone values are shared with beautyBasic().
const SectionReset& SectionReset::faceShape() {
    static const SectionReset section{[](EditSettings& s) {
        face().reset(s);
        BeautyExtras& e = s.beauty.extra;
        e.eyeEnlargeR.reset();
        e.jawBone = 0, e.cheekbone = 0, e.eyeDistance = 0, e.eyeHeight = 0, e.eyeTilt = 0, e.noseLength = 0;
        e.noseBridge = 0, e.noseLift = 0, e.mouthWidth = 0, e.foreheadHeight = 0, e.faceSymmetry = 0, e.jawDefine = 0;
    }};
    return section;
}

const SectionReset& SectionReset::teeth() {
    static const SectionReset section = fields({"beauty.teethWhiten"});
    return section;
}

// Mixes three kinds of rest state: zero or false for switched-off corrections, empty for the R
// value and the lens colour, and struct defaults for the catchlight and lens amounts.
const SectionReset& SectionReset::eyes() {
    static const SectionReset section{[numbers = named({"beauty.eyeBrighten"})](EditSettings& s) {
        fromNeutral(s, numbers);
        const BeautyExtras d;
        BeautyExtras& e = s.beauty.extra;
        e.eyeBrightenR.reset();
        e.eyeWhiten = 0;
        e.redEye = false;
        e.catchlight = 0;
        e.catchlightAmount = d.catchlightAmount;
        e.lensColor.reset();
        e.lensAmount = d.lensAmount;
        e.eyeDetail = 0, e.glassesGlare = 0;
    }};
    return section;
}

// Colours, tints, blush and brows come from the neutral document, the eye shadow tint from a fresh
// BeautyExtras, and the remaining strengths and styles go to zero.
const SectionReset& SectionReset::makeupAll() {
    static const SectionReset section{[](EditSettings& s) {
        const BeautySettings& neutral = EditSettings::neutral().beauty;
        s.beauty.lipColor = neutral.lipColor;
        s.beauty.lipTint = neutral.lipTint;
        s.beauty.blush = neutral.blush;
        s.beauty.blushTint = neutral.blushTint;
        s.beauty.browDarken = neutral.browDarken;
        s.beauty.contour = 0;
        BeautyExtras& e = s.beauty.extra;
        e.eyeShadow = 0;
        e.eyeShadowTint = BeautyExtras{}.eyeShadowTint;
        e.underEyeLight = 0, e.contourStyle = 0, e.makeupLook = 0, e.blushStyle = 0, e.browStyle = 0;
        e.linerStyle = 0, e.lashes = 0, e.eyeliner = 0;
    }};
    return section;
}

const SectionReset& SectionReset::hair() {
    static const SectionReset section{[](EditSettings& s) {
        BeautyExtras& e = s.beauty.extra;
        e.hairColor.reset();
        // The amount keeps its struct default, ready for the next colour; emptying hairColor is
        // what removes the current one.
        e.hairColorAmount = BeautyExtras{}.hairColorAmount;
        e.hairShine = 0, e.hairSmooth = 0, e.strayHair = 0, e.grayHair = 0, e.hairPartFill = 0, e.hairRootFill = 0;
    }};
    return section;
}

// Works the other way round from most sections: it starts from fresh settings and carries over
// what must survive. A field added to BackgroundSettings is thus reset here unless it is copied
// across. The three kept fields have to be read before the assignment replaces them.
const SectionReset& SectionReset::background() {
    static const SectionReset section{[](EditSettings& s) {
        BackgroundSettings fresh;
        fresh.clean = s.background.clean;
        fresh.skyStyle = s.background.skyStyle;
        fresh.sky = s.background.sky;
        s.background = std::move(fresh);
    }};
    return section;
}

// Resets the two sky fields that background() preserves. With backdropClean() for the third, the
// three sections together cover all of the background settings.
const SectionReset& SectionReset::sky() {
    static const SectionReset section{[](EditSettings& s) {
        const BackgroundSettings defaults;
        s.background.skyStyle = defaults.skyStyle;
        s.background.sky = defaults.sky;
    }};
    return section;
}

const SectionReset& SectionReset::backdropClean() {
    static const SectionReset section = fields({"background.clean"});
    return section;
}

}  // namespace velmora
