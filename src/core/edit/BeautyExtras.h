#pragma once

#include "edit/AIResultRef.h"
#include "util/Fields.h"
#include "util/Json.h"

#include <array>
#include <cstdint>
#include <optional>
#include <vector>

namespace velmora {

// The second half of the portrait sliders: skin finish and tone, AI results, wrinkles,
// right-side values, eyes, makeup styles, hair, hands, glasses, face proportions and the
// global body sliders. Unit scale: 0 off, magnitude 1 full; ± fields are two-sided (−1…1).
// Colours are red, green, blue in 0…1. Stores any value; clamps nothing.
struct BeautyExtras {
    std::int64_t skinFinish = 0;  // 0 none, 1…3 a SkinFinishLook
    double gloss = 0;             // ± sheen (positive) or matte (negative)
    double skinDetail = 0;
    double skinTint = 0;                            // ± green (negative) to magenta (positive)
    double rosy = 0;                                // ± paler to rosier
    std::optional<std::vector<double>> toneTarget;  // absent: no tone change
    double toneAmount = 0.4;
    double aiSmooth = 0;
    std::vector<AIResultRef> aiSkin;  // per-photo results; never carried into a preset
    double aiBlemish = 0;
    double glabella = 0;
    double mouthLines = 0;
    std::optional<double> smileLinesR;  // absent: both sides use BeautySettings::smileLines
    std::optional<double> eyeEnlargeR;  // absent: both eyes use BeautySettings::eyeEnlarge
    double jawBone = 0;
    double cheekbone = 0;
    std::optional<double> eyeBrightenR;  // absent: both eyes use BeautySettings::eyeBrighten
    double eyeWhiten = 0;
    bool redEye = false;
    std::int64_t catchlight = 0;  // style; 0 none
    double catchlightAmount = 0.8;
    std::optional<std::vector<double>> lensColor;  // absent: no coloured lens
    double lensAmount = 0.5;
    double eyeShadow = 0;
    std::vector<double> eyeShadowTint{0.55, 0.36, 0.3};
    std::int64_t contourStyle = 0;  // row of contourStyles()
    std::int64_t makeupLook = 0;    // last chosen makeup look; 0 none
    std::int64_t blushStyle = 0;
    std::int64_t browStyle = 0;
    std::int64_t linerStyle = 0;
    std::optional<std::vector<double>> hairColor;  // absent: hair colour unchanged
    double hairColorAmount = 0.6;
    double hairShine = 0;
    double hairSmooth = 0;
    double strayHair = 0;
    double handSmooth = 0;
    double glassesGlare = 0;
    double doubleChin = 0;
    double jawDefine = 0;
    double moleRemove = 0;
    double bodySlim = 0;
    double eyeDistance = 0;
    double eyeHeight = 0;  // ±
    double eyeTilt = 0;    // ±
    double noseLength = 0;
    double noseBridge = 0;
    double noseLift = 0;
    double mouthWidth = 0;
    double foreheadHeight = 0;  // ±
    double faceSymmetry = 0;
    double dodgeBurn = 0;
    double underEyeLight = 0;
    double eyeDetail = 0;
    double shoulderWidth = 0;
    double chest = 0;
    double hipWidth = 0;
    double neckSlim = 0;
    double bellySlim = 0;
    double lashes = 0;
    double eyeliner = 0;
    double grayHair = 0;
    double hairPartFill = 0;
    double hairRootFill = 0;

    // Shadow and highlight multipliers of the face contour, one row per contourStyle.
    struct ContourStyle {
        double shadow = 1;
        double highlight = 1;
    };
    static const std::array<ContourStyle, 7>& contourStyles();

    // The ten face-proportion fields that the face-warp test, face scaling and the face
    // proportions warp treat alike (not noseLift, jawBone, cheekbone or right-side values).
    static const std::array<double BeautyExtras::*, 10>& faceShapeExtras();

    // Every field with its stored key, once, in declaration order: the JSON coding (both
    // directions) and the work-status wording walk it.
    static constexpr fields::Reading kReading = fields::Reading::Tolerant;
    template <class Visit>
    static void forEachField(Visit&& visit) {
        visit("skinFinish", &BeautyExtras::skinFinish);
        visit("gloss", &BeautyExtras::gloss);
        visit("skinDetail", &BeautyExtras::skinDetail);
        visit("skinTint", &BeautyExtras::skinTint);
        visit("rosy", &BeautyExtras::rosy);
        visit("toneTarget", &BeautyExtras::toneTarget);
        visit("toneAmount", &BeautyExtras::toneAmount);
        visit("aiSmooth", &BeautyExtras::aiSmooth);
        visit("aiSkin", &BeautyExtras::aiSkin);
        visit("aiBlemish", &BeautyExtras::aiBlemish);
        visit("glabella", &BeautyExtras::glabella);
        visit("mouthLines", &BeautyExtras::mouthLines);
        visit("smileLinesR", &BeautyExtras::smileLinesR);
        visit("eyeEnlargeR", &BeautyExtras::eyeEnlargeR);
        visit("jawBone", &BeautyExtras::jawBone);
        visit("cheekbone", &BeautyExtras::cheekbone);
        visit("eyeBrightenR", &BeautyExtras::eyeBrightenR);
        visit("eyeWhiten", &BeautyExtras::eyeWhiten);
        visit("redEye", &BeautyExtras::redEye);
        visit("catchlight", &BeautyExtras::catchlight);
        visit("catchlightAmount", &BeautyExtras::catchlightAmount);
        visit("lensColor", &BeautyExtras::lensColor);
        visit("lensAmount", &BeautyExtras::lensAmount);
        visit("eyeShadow", &BeautyExtras::eyeShadow);
        visit("eyeShadowTint", &BeautyExtras::eyeShadowTint);
        visit("contourStyle", &BeautyExtras::contourStyle);
        visit("makeupLook", &BeautyExtras::makeupLook);
        visit("blushStyle", &BeautyExtras::blushStyle);
        visit("browStyle", &BeautyExtras::browStyle);
        visit("linerStyle", &BeautyExtras::linerStyle);
        visit("hairColor", &BeautyExtras::hairColor);
        visit("hairColorAmount", &BeautyExtras::hairColorAmount);
        visit("hairShine", &BeautyExtras::hairShine);
        visit("hairSmooth", &BeautyExtras::hairSmooth);
        visit("strayHair", &BeautyExtras::strayHair);
        visit("handSmooth", &BeautyExtras::handSmooth);
        visit("glassesGlare", &BeautyExtras::glassesGlare);
        visit("doubleChin", &BeautyExtras::doubleChin);
        visit("jawDefine", &BeautyExtras::jawDefine);
        visit("moleRemove", &BeautyExtras::moleRemove);
        visit("bodySlim", &BeautyExtras::bodySlim);
        visit("eyeDistance", &BeautyExtras::eyeDistance);
        visit("eyeHeight", &BeautyExtras::eyeHeight);
        visit("eyeTilt", &BeautyExtras::eyeTilt);
        visit("noseLength", &BeautyExtras::noseLength);
        visit("noseBridge", &BeautyExtras::noseBridge);
        visit("noseLift", &BeautyExtras::noseLift);
        visit("mouthWidth", &BeautyExtras::mouthWidth);
        visit("foreheadHeight", &BeautyExtras::foreheadHeight);
        visit("faceSymmetry", &BeautyExtras::faceSymmetry);
        visit("dodgeBurn", &BeautyExtras::dodgeBurn);
        visit("underEyeLight", &BeautyExtras::underEyeLight);
        visit("eyeDetail", &BeautyExtras::eyeDetail);
        visit("shoulderWidth", &BeautyExtras::shoulderWidth);
        visit("chest", &BeautyExtras::chest);
        visit("hipWidth", &BeautyExtras::hipWidth);
        visit("neckSlim", &BeautyExtras::neckSlim);
        visit("bellySlim", &BeautyExtras::bellySlim);
        visit("lashes", &BeautyExtras::lashes);
        visit("eyeliner", &BeautyExtras::eyeliner);
        visit("grayHair", &BeautyExtras::grayHair);
        visit("hairPartFill", &BeautyExtras::hairPartFill);
        visit("hairRootFill", &BeautyExtras::hairRootFill);
    }

    friend bool operator==(const BeautyExtras&, const BeautyExtras&) = default;
};

void to_json(json::Json&, const BeautyExtras&);
void from_json(const json::Json&, BeautyExtras&);

// A skin finish look, folded into the settings at render time (BeautySettings::withSkinFinish).
struct SkinFinishLook {
    double gloss = 0;      // added to BeautyExtras::gloss
    double detail = 0;     // added to BeautyExtras::skinDetail
    double minShine = 0;   // lower bound of BeautySettings::shine
    double minSmooth = 0;  // lower bound of BeautySettings::skinSmooth

    // The look of skinFinish 1, 2 or 3; none for any other number.
    static std::optional<SkinFinishLook> of(std::int64_t skinFinish);

    friend bool operator==(const SkinFinishLook&, const SkinFinishLook&) = default;
};

}  // namespace velmora
