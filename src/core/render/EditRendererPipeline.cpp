// The render pipeline: the order of the stages, the gates that switch them on and the values
// that pass between them. Each stage is a member of its own file.

#include "render/EditRenderer.h"
#include "render/HealArea.h"

#include <cmath>

namespace velmora {

namespace {

constexpr double kHealFlattenPixels = 6'000'000;  // above this, heal spots start from flat pixels

void report(const char* label) {
    if (EditRenderer::memHook) EditRenderer::memHook(label);
}

}  // namespace

bool EditRenderer::rendersLocal(const LocalAdjustment& adjustment) {
    if (adjustment.hidden || !(adjustment.amount > 0.005) || adjustment.components.empty()) return false;
    if (std::fabs(adjustment.exposure * 100) > 0.5) return true;
    for (const auto& slider : LocalAdjustment::adjustmentKeys())
        if (std::fabs(adjustment.*slider.field) > 0.5) return true;
    return false;
}

EditRenderer::Plan EditRenderer::plan(const PhotoAnalysis& analysis, const EditSettings& settings, const Rect& extent) {
    Plan p;
    p.settings = settings;
    p.settings.beauty = settings.beauty.withSkinFinish();
    const BasicAdjustments& basic = p.settings.basic;
    if (basic.noiseReduction > 0.5)
        p.noiseReduction = FilterParams{{"inputNoiseLevel", basic.noiseReduction * 0.04 / 100 + 0.004},
                                        {"inputSharpness", basic.extra.noiseDetail * 0.45 / 50}};
    p.autoTone = basic.autoTone;
    if (p.autoTone) {
        // A user-set RAW temperature replaces auto tone's own white balance.
        p.includeWhiteBalance = !basic.rawTemperature || !analysis.rawAsShot;
        p.exposureGain = std::exp2(std::max(0.0, analysis.autoTone.ev));
        p.autoFiltersAfterTone = analysis.sceneLinear;
    }
    p.headroom = analysis.headroom * p.exposureGain;
    for (const LocalAdjustment& adjustment : p.settings.local)
        if (rendersLocal(adjustment)) p.local.push_back(adjustment);
    // A spot off the photo changes nothing: left out, it neither flattens the photo nor adds a stage.
    std::erase_if(p.settings.manual.heal, [&](const HealSpot& spot) { return healArea(spot, extent).isEmpty(); });
    p.materializeBeforeHeal = !p.settings.manual.heal.empty() && extent.width * extent.height > kHealFlattenPixels;
    return p;
}

Image EditRenderer::render(const Image& image, const PhotoAnalysis& analysis, const EditSettings& settings,
                           const std::optional<Image>& backgroundImage, const std::optional<std::string>& cacheKey,
                           bool approximate, const std::optional<std::string>& productKey,
                           PortraitBeside* beside) const {
    if (approximate) setLastRenderApproximate(false);
    report("render start");
    const Rect extent = image.extent();
    const Plan p = plan(analysis, settings, extent);
    const EditSettings& working = p.settings;
    const BasicAdjustments& basic = working.basic;

    Image current = applyLensVignette(image, basic.extra);
    if (p.noiseReduction) current = current.applyingFilter("CINoiseReduction", *p.noiseReduction).cropped(extent);
    current = applyCleanup(current, basic.extra);
    if (p.autoTone) current = applyAuto(current, analysis.autoTone, p.includeWhiteBalance, !analysis.sceneLinear);

    // Masks and the sky are found on the untouched photo, not on the stages above.
    const Image shown = (analysis.sceneLinear ? rawLook(image) : image).cropped(extent);
    const LocalMasks local = localMasks(p.local, analysis, shown);
    const std::optional<MaskTone>& masks = local.tone;
    std::function<Image(const Image&)> afterTone;
    if (p.autoFiltersAfterTone)
        afterTone = [this, &analysis, wb = p.includeWhiteBalance](const Image& toned) {
            return applyAutoFilters(toned, analysis.autoTone, wb);
        };
    current = applyBasic(current, basic, analysis.rawAsShot, p.headroom, analysis.sceneLinear, masks, afterTone);
    current = applyLocal(current, local.detail);

    const StrengthMaps maps = strengthMaps(analysis, working.beauty, extent);
    std::optional<std::string> key, family, products;
    if (cacheKey) {
        key = beautyInputKey(*cacheKey, extent, analysis, working);
        family = beautyFamilyKey(*cacheKey, extent, analysis, working);
    } else if (productKey) {
        products = beautyProductKey(*productKey, extent, analysis, working);
    }
    // The warps and the healing of a large photo make its pixels first, where the graph is built:
    // nothing after the stage could render beside it.
    const bool stageBeside =
        !cacheKey && !approximate && !p.materializeBeforeHeal && !warpsFlattenFirst(extent, analysis, working, maps);
    current = applyBeauty(current, analysis, working.beauty, maps, key, family, approximate, products,
                          stageBeside ? beside : nullptr);
    current = applyBackground(current, analysis, working.background, backgroundImage);
    current = applySky(current, analysis, working.background, shown);
    current = applyLightEffects(current, analysis, basic.extra);
    current = applyShapeWarps(current, analysis, working, maps);

    if (!working.manual.heal.empty()) {
        if (p.materializeBeforeHeal) current = materialize(current.cropped(extent));
        for (const HealSpot& spot : working.manual.heal) current = heal(current.cropped(extent), spot);
    }
    // Crops back to the extent keep blurs, glows and grain from growing the graph's extent.
    current = applyLUT(current.cropped(extent), basic.extra);
    current = applySharpen(current.cropped(extent), basic);
    current = applyGlow(current.cropped(extent), basic.extra);
    current = applyDistortion(current.cropped(extent), basic.extra);
    current = crop(current.cropped(extent), working.crop);
    // The vignette frames the photo as cropped, so it sits centred on what the file shows; the
    // grain lies on top of everything, as film grain does.
    const Rect shownExtent = current.extent();
    current = applyVignette(current, basic).cropped(shownExtent);
    current = applyGrain(current, basic.extra).cropped(shownExtent);
    report("graph built");
    return current;
}

}  // namespace velmora
