/*
 * Puts one section of an edit document back to its starting values and leaves the other fields
 * alone. Each section is a function-local static, built on first call and shared afterwards, that
 * wraps a function writing into the EditSettings it is given. Sections made of plain numbers are
 * lists of field accessors whose values are copied from the neutral document; the rest assign by
 * hand, because they also hold optionals, lists, styles or values with their own defaults. Larger
 * sections call smaller ones first and then clear what is left. The effects list also serves to
 * copy and compare effects between documents.
 */
#include "library/SectionReset.h"

#include <utility>

namespace velmora {
namespace {

using DoubleField = SectionReset::DoubleField;

// Captureless lambdas: each names one numeric field of the document.
#define VELMORA_FIELD(path) +[](EditSettings& s) -> double& { return s.path; }

// copyEffects walks this list, and through it so do sameEffects and effects(). A numeric effect
// missing here would be neither copied, compared nor reset. The three style fields are not
// doubles, so copyEffects handles them itself.
const std::vector<DoubleField>& effectPaths() {
    static const std::vector<DoubleField> paths{
        VELMORA_FIELD(basic.vignette),
        VELMORA_FIELD(basic.extra.vignetteMidpoint),
        VELMORA_FIELD(basic.extra.vignetteRoundness),
        VELMORA_FIELD(basic.extra.vignetteFeather),
        VELMORA_FIELD(basic.extra.vignetteHighlights),
        VELMORA_FIELD(basic.extra.grain),
        VELMORA_FIELD(basic.extra.grainSize),
        VELMORA_FIELD(basic.extra.grainRoughness),
        VELMORA_FIELD(basic.extra.glow),
        VELMORA_FIELD(basic.extra.halation),
        VELMORA_FIELD(basic.extra.flash),
        VELMORA_FIELD(basic.extra.sun),
        VELMORA_FIELD(basic.extra.shadow),
    };
    return paths;
}

// The neutral document, writable so that the field accessors can read from it.
EditSettings& neutralCopy() {
    // One copy made on first use and shared by all later resets. The accessors return writable
    // references into it, so code using it must only read, or every later neutral value would
    // change.
    static EditSettings neutral = EditSettings::neutral();
    return neutral;
}

// Each accessor runs twice, once on the target to write and once on the neutral document to read.
// For basic.contrast this amounts to s.basic.contrast = neutral.basic.contrast.
void fromNeutral(EditSettings& s, const std::vector<DoubleField>& paths) {
    for (const DoubleField field : paths) field(s) = field(neutralCopy());
}

}  // namespace

// The list is moved into the closure, so the section owns it and outlasts the temporary list the
// caller passed.
SectionReset SectionReset::fields(std::vector<DoubleField> paths) {
    return {[paths = std::move(paths)](EditSettings& s) { fromNeutral(s, paths); }};
}

// Holds only the numeric body fields; body() also empties bodyGroups and bodyPeople, which a list
// of doubles cannot express.
const std::vector<DoubleField>& SectionReset::bodyPaths() {
    static const std::vector<DoubleField> paths{
        VELMORA_FIELD(beauty.legLengthen),
        VELMORA_FIELD(beauty.heightLengthen),
        VELMORA_FIELD(beauty.neckLengthen),
        VELMORA_FIELD(beauty.waistSlim),
        VELMORA_FIELD(beauty.armSlim),
        VELMORA_FIELD(beauty.legSlim),
        VELMORA_FIELD(beauty.extra.shoulderWidth),
        VELMORA_FIELD(beauty.extra.chest),
        VELMORA_FIELD(beauty.extra.hipWidth),
        VELMORA_FIELD(beauty.extra.bellySlim),
        VELMORA_FIELD(beauty.extra.neckSlim),
        VELMORA_FIELD(beauty.extra.bodySlim),
    };
    return paths;
}

// Overwrites the effect fields of the target and nothing else in it. The cast is needed because an
// accessor takes a writable document even when its result is only read.
void SectionReset::copyEffects(const EditSettings& from, EditSettings& to) {
    EditSettings& source = const_cast<EditSettings&>(from);  // the accessors only read here
    for (const DoubleField field : effectPaths()) field(to) = field(source);
    // The styles cannot go through DoubleField, so they are copied by name; a new non-numeric
    // effect needs its own line here.
    to.basic.extra.flashStyle = from.basic.extra.flashStyle;
    to.basic.extra.sunStyle = from.basic.extra.sunStyle;
    to.basic.extra.shadowStyle = from.basic.extra.shadowStyle;
}

// Lays the effects of the first document over a copy of the second; if the copy still equals the
// second, the effects were the same. Differences elsewhere do not count: with grain 20 in both and
// different exposures the result is true, with grain 20 against 30 it is false.
bool SectionReset::sameEffects(const EditSettings& a, const EditSettings& b) {
    EditSettings copy = b;
    copyEffects(a, copy);
    return copy == b;
}

const SectionReset& SectionReset::whiteBalance() {
    static const SectionReset section{[](EditSettings& s) {
        s.basic.temperature = 0;
        s.basic.tint = 0;
        // The raw values are optionals: reset leaves them without a value, which is not the same
        // as storing 0.
        s.basic.rawTemperature.reset();
        s.basic.rawTint.reset();
    }};
    return section;
}

const SectionReset& SectionReset::tone() {
    static const SectionReset section =
        fields({VELMORA_FIELD(basic.exposure), VELMORA_FIELD(basic.contrast), VELMORA_FIELD(basic.highlights),
                VELMORA_FIELD(basic.shadows), VELMORA_FIELD(basic.whites), VELMORA_FIELD(basic.blacks)});
    return section;
}

const SectionReset& SectionReset::presence() {
    static const SectionReset section =
        fields({VELMORA_FIELD(basic.texture), VELMORA_FIELD(basic.clarity), VELMORA_FIELD(basic.dehaze),
                VELMORA_FIELD(basic.vibrance), VELMORA_FIELD(basic.saturation)});
    return section;
}

// Takes the three HSL members whole from the neutral document, as they are not single doubles that
// an accessor could name. colorMixer() reuses this section.
const SectionReset& SectionReset::hsl() {
    static const SectionReset section{[](EditSettings& s) {
        const BasicAdjustments& neutral = EditSettings::neutral().basic;
        s.basic.hslHue = neutral.hslHue;
        s.basic.hslSaturation = neutral.hslSaturation;
        s.basic.hslLuminance = neutral.hslLuminance;
    }};
    return section;
}

// The master curve and the three channel curves go back together, so no channel keeps a bend after
// the reset.
const SectionReset& SectionReset::curves() {
    static const SectionReset section{[](EditSettings& s) {
        s.basic.curveMaster = ToneCurve::identity();
        s.basic.curveRed = ToneCurve::identity();
        s.basic.curveGreen = ToneCurve::identity();
        s.basic.curveBlue = ToneCurve::identity();
    }};
    return section;
}

const SectionReset& SectionReset::detail() {
    static const SectionReset section{[](EditSettings& s) {
        // Amounts are set to 0, while radius, sharpening detail and noise detail take the defaults
        // of BasicExtras, so a changed default is followed here without an edit.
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
        // Starts from a default-constructed document, not the neutral one, and sets the vignette
        // to 0 explicitly so that the result does not hang on its default. copyEffects then also
        // brings the three styles back, which a plain field list would miss.
        EditSettings defaults;
        defaults.basic.vignette = 0;
        copyEffects(defaults, s);
    }};
    return section;
}

const SectionReset& SectionReset::lut() {
    // Only the LUT is removed; the optional is left empty and the other colour fields stay.
    static const SectionReset section{[](EditSettings& s) { s.basic.extra.lut.reset(); }};
    return section;
}

// The profile, its amount and the gray mix are reset as one, so no amount or mix set for the old
// profile is left behind.
const SectionReset& SectionReset::profile() {
    static const SectionReset section{[](EditSettings& s) {
        const BasicExtras defaults;
        s.basic.extra.profile = defaults.profile;
        s.basic.extra.profileAmount = defaults.profileAmount;
        s.basic.extra.grayMix = defaults.grayMix;
    }};
    return section;
}

// Hue, saturation and luminance of the shadow, mid, high and global ranges take their defaults,
// together with blend and balance.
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

const SectionReset& SectionReset::colorMixer() {
    static const SectionReset section{[](EditSettings& s) {
        // Runs the HSL reset on the same document, then drops the colour points. Calling hsl()
        // alone keeps the points.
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

// The three lens amounts go to 0, but the vignette midpoint is a position with its own default and
// must not simply be zeroed.
const SectionReset& SectionReset::lens() {
    static const SectionReset section{[](EditSettings& s) {
        const BasicExtras d;
        BasicExtras& e = s.basic.extra;
        e.distortion = 0, e.defringe = 0, e.lensVignette = 0;
        e.lensVignetteMidpoint = d.lensVignetteMidpoint;
    }};
    return section;
}

const SectionReset& SectionReset::groups() {
    static const SectionReset section{[](EditSettings& s) {
        // The resting value here is 1, not 0, unlike most numbers reset by hand in these sections.
        s.beauty.amount = 1;
        s.beauty.defaultGroup = PersonGroup::Woman;
        s.beauty.autoGroups = true;
        // Group profiles return to their default set, whereas face tags and per-person profiles
        // are emptied outright.
        s.beauty.groupProfiles = GroupProfile::defaults();
        s.beauty.faceTags.clear();
        s.beauty.personProfiles.clear();
    }};
    return section;
}

// Covers only the six basic skin fields; skinAll() adds the finer ones on top.
const SectionReset& SectionReset::skin() {
    static const SectionReset section =
        fields({VELMORA_FIELD(beauty.skinSmooth), VELMORA_FIELD(beauty.skinTexture), VELMORA_FIELD(beauty.shine),
                VELMORA_FIELD(beauty.evenTone), VELMORA_FIELD(beauty.skinBrighten), VELMORA_FIELD(beauty.skinWarmth)});
    return section;
}

// Covers the seven basic face fields; faceShape() calls this and then clears the finer shape
// values.
const SectionReset& SectionReset::face() {
    static const SectionReset section =
        fields({VELMORA_FIELD(beauty.faceSlim), VELMORA_FIELD(beauty.jawSlim), VELMORA_FIELD(beauty.chinLength),
                VELMORA_FIELD(beauty.noseSlim), VELMORA_FIELD(beauty.headSmaller), VELMORA_FIELD(beauty.eyeEnlarge),
                VELMORA_FIELD(beauty.lipsFuller)});
    return section;
}

const SectionReset& SectionReset::body() {
    // Uses the shared bodyPaths() list, so a field added there is reset here too.
    static const SectionReset section{[](EditSettings& s) {
        fromNeutral(s, bodyPaths());
        s.beauty.bodyGroups.clear();
        s.beauty.bodyPeople.clear();
    }};
    return section;
}

const SectionReset& SectionReset::clothes() {
    static const SectionReset section = fields({VELMORA_FIELD(beauty.clothesSmooth)});
    return section;
}

// Overlaps other sections on purpose of its field list: skinSmooth is also in skin(), faceSlim in
// face() and eyeBrighten in eyes(), so resetting this one changes what those show.
const SectionReset& SectionReset::beautyBasic() {
    static const SectionReset section{[](EditSettings& s) {
        fromNeutral(s, {VELMORA_FIELD(beauty.skinSmooth), VELMORA_FIELD(beauty.blemish), VELMORA_FIELD(beauty.evenTone),
                        VELMORA_FIELD(beauty.skinBrighten), VELMORA_FIELD(beauty.darkCircles),
                        VELMORA_FIELD(beauty.faceSlim), VELMORA_FIELD(beauty.jawSlim), VELMORA_FIELD(beauty.eyeEnlarge),
                        VELMORA_FIELD(beauty.noseSlim), VELMORA_FIELD(beauty.eyeBrighten)});
        BeautyExtras& e = s.beauty.extra;
        e.rosy = 0;
        // These two are optionals and lose their value, next to eyeEnlarge and eyeBrighten, which
        // return to neutral above.
        e.eyeEnlargeR.reset();
        e.eyeBrightenR.reset();
        e.jawBone = 0;
        e.cheekbone = 0;
    }};
    return section;
}

// Shares shine with skin(), and blemish and darkCircles with beautyBasic(); a reset of either
// section clears the shared fields.
const SectionReset& SectionReset::faceBlemishes() {
    static const SectionReset section{[](EditSettings& s) {
        fromNeutral(s, {VELMORA_FIELD(beauty.blemish), VELMORA_FIELD(beauty.redness), VELMORA_FIELD(beauty.darkCircles),
                        VELMORA_FIELD(beauty.eyeBags), VELMORA_FIELD(beauty.crowsFeet),
                        VELMORA_FIELD(beauty.foreheadLines), VELMORA_FIELD(beauty.smileLines),
                        VELMORA_FIELD(beauty.neckLines), VELMORA_FIELD(beauty.armpit), VELMORA_FIELD(beauty.shine)});
        BeautyExtras& e = s.beauty.extra;
        e.aiBlemish = 0, e.moleRemove = 0, e.glabella = 0, e.mouthLines = 0;
        e.smileLinesR.reset();
        e.doubleChin = 0;
    }};
    return section;
}

const SectionReset& SectionReset::skinAll() {
    static const SectionReset section{[](EditSettings& s) {
        // The basic skin fields go first through skin(); the lines after it touch other fields, so
        // the two steps do not undo each other.
        skin().reset(s);
        s.beauty.faceLight = 0;
        BeautyExtras& e = s.beauty.extra;
        e.aiSmooth = 0, e.skinFinish = 0, e.gloss = 0, e.skinDetail = 0, e.skinTint = 0, e.rosy = 0;
        e.toneTarget.reset();
        e.dodgeBurn = 0, e.handSmooth = 0;
        // toneAmount takes its declared default instead of 0, while toneTarget above is emptied.
        e.toneAmount = BeautyExtras{}.toneAmount;
    }};
    return section;
}

const SectionReset& SectionReset::faceShape() {
    static const SectionReset section{[](EditSettings& s) {
        // face() resets eyeEnlarge, and eyeEnlargeR is emptied below, so both go back in one call.
        face().reset(s);
        BeautyExtras& e = s.beauty.extra;
        e.eyeEnlargeR.reset();
        e.jawBone = 0, e.cheekbone = 0, e.eyeDistance = 0, e.eyeHeight = 0, e.eyeTilt = 0, e.noseLength = 0;
        e.noseBridge = 0, e.noseLift = 0, e.mouthWidth = 0, e.foreheadHeight = 0, e.faceSymmetry = 0, e.jawDefine = 0;
    }};
    return section;
}

const SectionReset& SectionReset::teeth() {
    static const SectionReset section = fields({VELMORA_FIELD(beauty.teethWhiten)});
    return section;
}

// Leaves eyeEnlarge alone, since that belongs to face(). The catchlight and lens amounts get their
// defaults, while catchlight itself is 0 and the lens colour is empty.
const SectionReset& SectionReset::eyes() {
    static const SectionReset section{[](EditSettings& s) {
        fromNeutral(s, {VELMORA_FIELD(beauty.eyeBrighten)});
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

// Draws on three sources: the neutral document for lips, blush and brows, a fresh BeautyExtras for
// the eye shadow tint, and 0 for the rest.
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
        // Without a hair colour its amount still returns to the default, so the next colour chosen
        // starts from there.
        e.hairColor.reset();
        e.hairColorAmount = BeautyExtras{}.hairColorAmount;
        e.hairShine = 0, e.hairSmooth = 0, e.strayHair = 0, e.grayHair = 0, e.hairPartFill = 0, e.hairRootFill = 0;
    }};
    return section;
}

const SectionReset& SectionReset::background() {
    static const SectionReset section{[](EditSettings& s) {
        // Works the other way round: a fresh object replaces the whole background and only the
        // three members copied here survive. A member added to BackgroundSettings is therefore
        // reset unless it is carried over. Those kept have their own resets in sky() and
        // backdropClean().
        BackgroundSettings fresh;
        fresh.clean = s.background.clean;
        fresh.skyStyle = s.background.skyStyle;
        fresh.sky = s.background.sky;
        s.background = std::move(fresh);
    }};
    return section;
}

// Counterpart of background(): touches just the two sky members that one preserves.
const SectionReset& SectionReset::sky() {
    static const SectionReset section{[](EditSettings& s) {
        const BackgroundSettings defaults;
        s.background.skyStyle = defaults.skyStyle;
        s.background.sky = defaults.sky;
    }};
    return section;
}

const SectionReset& SectionReset::backdropClean() {
    static const SectionReset section = fields({VELMORA_FIELD(background.clean)});
    return section;
}

#undef VELMORA_FIELD

}  // namespace velmora
