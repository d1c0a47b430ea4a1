#include "edit/BeautyExtras.h"

namespace velmora {
namespace {

// Every field with its JSON key, once, for both directions of the coding.
template <class Extras, class Visit>
void forEachField(Extras& e, Visit&& visit) {
    visit("skinFinish", e.skinFinish);
    visit("gloss", e.gloss);
    visit("skinDetail", e.skinDetail);
    visit("skinTint", e.skinTint);
    visit("rosy", e.rosy);
    visit("toneTarget", e.toneTarget);
    visit("toneAmount", e.toneAmount);
    visit("aiSmooth", e.aiSmooth);
    visit("aiSkin", e.aiSkin);
    visit("aiBlemish", e.aiBlemish);
    visit("glabella", e.glabella);
    visit("mouthLines", e.mouthLines);
    visit("smileLinesR", e.smileLinesR);
    visit("eyeEnlargeR", e.eyeEnlargeR);
    visit("jawBone", e.jawBone);
    visit("cheekbone", e.cheekbone);
    visit("eyeBrightenR", e.eyeBrightenR);
    visit("eyeWhiten", e.eyeWhiten);
    visit("redEye", e.redEye);
    visit("catchlight", e.catchlight);
    visit("catchlightAmount", e.catchlightAmount);
    visit("lensColor", e.lensColor);
    visit("lensAmount", e.lensAmount);
    visit("eyeShadow", e.eyeShadow);
    visit("eyeShadowTint", e.eyeShadowTint);
    visit("contourStyle", e.contourStyle);
    visit("makeupLook", e.makeupLook);
    visit("blushStyle", e.blushStyle);
    visit("browStyle", e.browStyle);
    visit("linerStyle", e.linerStyle);
    visit("hairColor", e.hairColor);
    visit("hairColorAmount", e.hairColorAmount);
    visit("hairShine", e.hairShine);
    visit("hairSmooth", e.hairSmooth);
    visit("strayHair", e.strayHair);
    visit("handSmooth", e.handSmooth);
    visit("glassesGlare", e.glassesGlare);
    visit("doubleChin", e.doubleChin);
    visit("jawDefine", e.jawDefine);
    visit("moleRemove", e.moleRemove);
    visit("bodySlim", e.bodySlim);
    visit("eyeDistance", e.eyeDistance);
    visit("eyeHeight", e.eyeHeight);
    visit("eyeTilt", e.eyeTilt);
    visit("noseLength", e.noseLength);
    visit("noseBridge", e.noseBridge);
    visit("noseLift", e.noseLift);
    visit("mouthWidth", e.mouthWidth);
    visit("foreheadHeight", e.foreheadHeight);
    visit("faceSymmetry", e.faceSymmetry);
    visit("dodgeBurn", e.dodgeBurn);
    visit("underEyeLight", e.underEyeLight);
    visit("eyeDetail", e.eyeDetail);
    visit("shoulderWidth", e.shoulderWidth);
    visit("chest", e.chest);
    visit("hipWidth", e.hipWidth);
    visit("neckSlim", e.neckSlim);
    visit("bellySlim", e.bellySlim);
    visit("lashes", e.lashes);
    visit("eyeliner", e.eyeliner);
    visit("grayHair", e.grayHair);
    visit("hairPartFill", e.hairPartFill);
    visit("hairRootFill", e.hairRootFill);
}

}  // namespace

const std::array<BeautyExtras::ContourStyle, 7>& BeautyExtras::contourStyles() {
    static constexpr std::array<ContourStyle, 7> styles{{
        {1.0, 1.0}, {1.0, 0.6}, {0.6, 1.0}, {1.0, 1.15}, {0.45, 0.45}, {1.25, 0.3}, {0.3, 1.25},
    }};
    return styles;
}

const std::array<double BeautyExtras::*, 10>& BeautyExtras::faceShapeExtras() {
    static constexpr std::array<double BeautyExtras::*, 10> fields{
        &BeautyExtras::eyeDistance,    &BeautyExtras::eyeHeight,    &BeautyExtras::eyeTilt,
        &BeautyExtras::noseLength,     &BeautyExtras::noseBridge,   &BeautyExtras::mouthWidth,
        &BeautyExtras::foreheadHeight, &BeautyExtras::faceSymmetry, &BeautyExtras::doubleChin,
        &BeautyExtras::jawDefine,
    };
    return fields;
}

std::optional<SkinFinishLook> SkinFinishLook::of(std::int64_t skinFinish) {
    switch (skinFinish) {
    case 1: return SkinFinishLook{-0.65, 0.15, 0.55, 0};
    case 2: return SkinFinishLook{0.3, 0.1, 0.15, 0};
    case 3: return SkinFinishLook{0.55, 0, 0, 0.65};
    default: return std::nullopt;
    }
}

void to_json(json::Json& j, const BeautyExtras& e) {
    forEachField(e, [&j](std::string_view key, const auto& field) { json::write(j, key, field); });
}

void from_json(const json::Json& j, BeautyExtras& e) {
    forEachField(e, [&j](std::string_view key, auto& field) { json::read(j, key, field); });
}

}  // namespace velmora
