// The masks of local adjustments: one image per term of the mask (analysis regions, the sky, the
// brush, gradients, colour and luminance ranges), joined in list order.

#include "render/EditRenderer.h"

#include "image/Kernels.h"

#include <cmath>

namespace velmora {

namespace {

using Kind = MaskComponent::Kind;
using Op = MaskComponent::Op;

constexpr double kColourBlurDivisor = 700;  // colour range blur sigma = long side / 700
constexpr std::size_t kColourSamples = 5;  // the colour range kernel's slots

Image solid(float v, const Rect& extent) { return Image::constant({v, v, v, 1}).cropped(extent); }

Image inverted(const Image& mask) { return mask.applyingFilter("CIColorInvert"); }

// a × b over the extent.
Image multiplied(const Image& a, const Image& b, const Rect& extent) {
    return Kernels::shared().color("multiplyMasks").apply(extent, {a, b, solid(1, extent)});
}

// One channel of a parse map (0 red, 1 green, 2 blue) as a grey mask stretched over the extent.
std::optional<Image> channel(const MaskImage& map, int index, const Rect& extent) {
    if (!map || map->empty() || index >= map->channels) return std::nullopt;
    auto grey = std::make_shared<Bitmap8>(map->width, map->height, 1);
    const std::size_t count = std::size_t(map->width) * map->height;
    for (std::size_t i = 0; i < count; ++i) grey->data[i] = map->data[i * map->channels + index];
    return PhotoAnalysis::mask(grey, extent);
}

Image linearGradient(const MaskComponent& c, const Rect& e) {
    const float2 p0{float(e.minX() + c.x0 * e.width), float(e.maxY() - c.y0 * e.height)};
    float2 p1{float(e.minX() + c.x1 * e.width), float(e.maxY() - c.y1 * e.height)};
    // Equal points would give the gradient no direction.
    if (std::hypot(p1.x - p0.x, p1.y - p0.y) < 1) p1.y -= 1;
    return Image()
        .applyingFilter("CILinearGradient", {{"inputPoint0", p0},
                                             {"inputPoint1", p1},
                                             {"inputColor0", float4{1, 1, 1, 1}},
                                             {"inputColor1", float4{0, 0, 0, 1}}})
        .cropped(e);
}

Image radialGradient(const MaskComponent& c, const Rect& e) {
    const double ry = std::max(c.radiusY * e.height, 1.0), rx = std::max(c.radiusX * e.width, 1.0);
    const Image circle = Image().applyingFilter("CIRadialGradient", {{"inputCenter", float2{0, 0}},
                                                                      {"inputRadius0", (1 - std::min(c.feather, 0.99)) * ry},
                                                                      {"inputRadius1", ry},
                                                                      {"inputColor0", float4{1, 1, 1, 1}},
                                                                      {"inputColor1", float4{0, 0, 0, 1}}});
    const Affine ellipse = Affine::scale(rx / ry, 1).then(
        Affine::translation(e.minX() + c.centerX * e.width, e.minY() + (1 - c.centerY) * e.height));
    return circle.transformed(ellipse).cropped(e);
}

double colourTolerance(double range) { return range >= 0 ? std::min(range, 1.0) * 0.3 + 0.04 : 0.04; }

}  // namespace

std::optional<Image> EditRenderer::componentMask(const MaskComponent& component, const PhotoAnalysis& analysis,
                                                 const Image& source) const {
    const Rect e = source.extent();
    const auto scaledMask = [&](const MaskImage& stored) { return PhotoAnalysis::mask(stored, e); };
    switch (component.kind) {
    case Kind::Subject: return scaledMask(analysis.personMask);
    case Kind::Sky: return skyMask(analysis, source);
    case Kind::Background: {
        const auto person = scaledMask(analysis.personMask);
        if (!person) return std::nullopt;
        return inverted(*person);
    }
    case Kind::FaceSkin:
        if (auto face = channel(analysis.skinParse, 0, e)) return face;
        return scaledMask(analysis.faceMask);
    case Kind::BodySkin:
        if (auto body = channel(analysis.skinParse, 1, e)) return body;
        return scaledMask(analysis.skinMask);
    case Kind::Skin: return scaledMask(analysis.skinMask);
    case Kind::Hair: return channel(analysis.skinParse, 2, e);
    case Kind::Brows: return scaledMask(analysis.browMask);
    case Kind::Eyes: return scaledMask(analysis.eyeMask);
    case Kind::Lips: return scaledMask(analysis.lipsMask);
    case Kind::Clothes: {
        if (auto clothes = channel(analysis.skinParseOther, 0, e)) return clothes;
        // Without the parse map: the person minus the skin.
        const auto person = scaledMask(analysis.personMask);
        if (!person) return std::nullopt;
        const auto skin = scaledMask(analysis.skinMask);
        return multiplied(*person, inverted(skin ? *skin : solid(0, e)), e);
    }
    case Kind::Brush: {
        if (component.strokes.empty()) return std::nullopt;
        const MaskImage brushed = brushMask(component.strokes, source, analysis);
        if (!brushed) return std::nullopt;
        return scaled(brushed, e);
    }
    case Kind::Linear: return linearGradient(component, e);
    case Kind::Radial: return radialGradient(component, e);
    case Kind::Color: {
        if (component.samples.empty()) return std::nullopt;
        const auto small = smallSource(source, analysis);
        if (!small) return std::nullopt;
        KernelArgs args{source};
        for (std::size_t i = 0; i < kColourSamples; ++i) {
            if (i >= component.samples.size()) {
                args.emplace_back(float4{0, 0, 0, 0});  // alpha below 0.5: an unused slot
                continue;
            }
            const auto mean = small->average(component.samples[i].x, component.samples[i].y, 2);
            args.emplace_back(float4{mean.r, mean.g, mean.b, 1});
        }
        args.emplace_back(colourTolerance(component.range));
        return Kernels::shared()
            .color("colorRangeMask")
            .apply(e, std::move(args))
            .clampedToExtent()
            .applyingFilter("CIGaussianBlur", {{"inputRadius", std::max(e.width, e.height) / kColourBlurDivisor}})
            .cropped(e);
    }
    case Kind::Luminance: {
        const double lo = std::min(component.lumLow, component.lumHigh), hi = std::max(component.lumLow, component.lumHigh);
        return source.applyColor("lumRangeMask", {lo, hi, std::max(component.lumFeather, 0.005)});
    }
    }
    return std::nullopt;
}

std::optional<Image> EditRenderer::localMask(const LocalAdjustment& adjustment, const PhotoAnalysis& analysis,
                                             const Image& source) const {
    const Rect e = source.extent();
    if (adjustment.components.empty() || e.isEmpty() || e.isInfinite()) return std::nullopt;

    std::optional<Image> mask;
    for (std::size_t i = 0; i < adjustment.components.size(); ++i) {
        const MaskComponent& component = adjustment.components[i];
        auto term = componentMask(component, analysis, source);
        // An inverted term whose input is missing counts as all white.
        if (component.invert) term = inverted(term ? *term : solid(0, e));
        if (!mask) {
            // The first term's operation is ignored; subtracting from or intersecting with nothing
            // leaves nothing, and a later added term starts the mask.
            if (i == 0 || component.op == Op::Add) mask = term;
            continue;
        }
        switch (component.op) {
        case Op::Add:
            if (term) mask = mask->applyingFilter("CIMaximumCompositing", {{"inputBackgroundImage", *term}});
            break;
        case Op::Subtract:
            if (term) mask = multiplied(*mask, inverted(*term), e);
            break;
        case Op::Intersect:
            // Nothing to intersect with selects nothing, but the mask exists.
            mask = term ? multiplied(*mask, *term, e) : solid(0, e);
            break;
        }
    }
    if (!mask) return std::nullopt;
    Image out = mask->cropped(e);
    if (adjustment.invert) out = inverted(out);
    // 0.999 and above is full strength; a negative or undefined amount selects nothing.
    if (!(adjustment.amount >= 0.999)) {
        const float a = adjustment.amount >= 0 ? float(adjustment.amount) : 0.0f;
        out = out.applyingFilter("CIColorMatrix", {{"inputRVector", float4{a, 0, 0, 0}},
                                                   {"inputGVector", float4{0, a, 0, 0}},
                                                   {"inputBVector", float4{0, 0, a, 0}}});
    }
    return out;
}

}  // namespace velmora
