// The masks of local adjustments: one image per term of the mask (analysis regions, the sky, the
// brush, gradients, colour and luminance ranges), joined in list order.

#include "render/EditRenderer.h"

#include "beauty/BeautyOperations.h"
#include "image/Kernels.h"

#include <cmath>

namespace velmora {

namespace {

using Kind = MaskComponent::Kind;
using Op = MaskComponent::Op;

constexpr double kColourBlurDivisor = 700;  // colour range blur sigma = long side / 700
constexpr std::size_t kColourSamples = 5;   // the colour range kernel's slots

Image solid(float v, const Rect& extent) { return Image::constant({v, v, v, 1}).cropped(extent); }

Image inverted(const Image& mask) { return mask.applyingFilter("CIColorInvert"); }

// a × b over the extent.
Image multiplied(const Image& a, const Image& b, const Rect& extent) {
    return Kernels::shared().color("multiplyMasks").apply(extent, {a, b, solid(1, extent)});
}

// One channel of a parse map (0 red, 1 green, 2 blue) as a grey mask stretched over the extent.
std::optional<Image> channel(const MaskImage& map, int index, const Rect& extent) {
    return beauty::mapChannel(map, index, extent);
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
    const Image circle =
        Image().applyingFilter("CIRadialGradient", {{"inputCenter", float2{0, 0}},
                                                    {"inputRadius0", (1 - std::min(c.feather, 0.99)) * ry},
                                                    {"inputRadius1", ry},
                                                    {"inputColor0", float4{1, 1, 1, 1}},
                                                    {"inputColor1", float4{0, 0, 0, 1}}});
    const Affine ellipse =
        Affine::scale(rx / ry, 1)
            .then(Affine::translation(e.minX() + c.centerX * e.width, e.minY() + (1 - c.centerY) * e.height));
    return circle.transformed(ellipse).cropped(e);
}

// Where a grey bitmap stretched onto `placed` (its first row at the top) can be above zero: the
// box of its lit pixels, grown by one bitmap pixel and a little for the bilinear resampling.
// Empty when nothing is lit.
Rect litArea(const Bitmap8& bitmap, int channel, const Rect& placed) {
    int left = bitmap.width, right = -1, top = bitmap.height, bottom = -1;
    for (int y = 0; y < bitmap.height; ++y) {
        const std::uint8_t* row = bitmap.row(y);
        for (int x = 0; x < bitmap.width; ++x)
            if (row[std::size_t(x) * bitmap.channels + channel] != 0) {
                left = std::min(left, x), right = std::max(right, x);
                top = std::min(top, y), bottom = std::max(bottom, y);
            }
    }
    if (right < 0) return {};
    const double sx = placed.width / bitmap.width, sy = placed.height / bitmap.height;
    const double margin = std::max(sx, sy) + 2;
    return Rect::fromEdges(placed.minX() + left * sx, placed.minY() + (bitmap.height - 1 - bottom) * sy,
                           placed.minX() + (right + 1) * sx, placed.minY() + (bitmap.height - top) * sy)
        .outset(margin);
}

Rect litArea(const MaskImage& bitmap, int channel, const Rect& placed) {
    if (!bitmap || bitmap->empty() || channel >= bitmap->channels) return placed;
    return litArea(*bitmap, channel, placed);
}

// The ellipse's box: outside it the gradient is black. The affine resampling reaches one pixel
// of the circle beyond it, which the ellipse stretches by rx / ry along x.
Rect radialArea(const MaskComponent& c, const Rect& e) {
    const double ry = std::max(c.radiusY * e.height, 1.0), rx = std::max(c.radiusX * e.width, 1.0);
    const double cx = e.minX() + c.centerX * e.width, cy = e.minY() + (1 - c.centerY) * e.height;
    const double mx = std::max(rx / ry, 1.0) + 2;
    return Rect::fromEdges(cx - rx - mx, cy - ry - 3, cx + rx + mx, cy + ry + 3);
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
        const double lo = std::min(component.lumLow, component.lumHigh),
                     hi = std::max(component.lumLow, component.lumHigh);
        return source.applyColor("lumRangeMask", {lo, hi, std::max(component.lumFeather, 0.005)});
    }
    }
    return std::nullopt;
}

namespace {

// Where the term can be above zero (within the extent of `source`); the whole extent when that is
// not known.
Rect componentArea(const EditRenderer& renderer, const MaskComponent& component, const PhotoAnalysis& analysis,
                   const Image& source) {
    const Rect e = source.extent();
    const Rect stretched{0, 0, e.width, e.height};  // where PhotoAnalysis::mask places a bitmap
    Rect area = e;
    switch (component.kind) {
    case Kind::Subject: area = litArea(analysis.personMask, 0, stretched); break;
    case Kind::FaceSkin:
        area =
            analysis.skinParse ? litArea(analysis.skinParse, 0, stretched) : litArea(analysis.faceMask, 0, stretched);
        break;
    case Kind::BodySkin:
        area =
            analysis.skinParse ? litArea(analysis.skinParse, 1, stretched) : litArea(analysis.skinMask, 0, stretched);
        break;
    case Kind::Skin: area = litArea(analysis.skinMask, 0, stretched); break;
    case Kind::Hair: area = litArea(analysis.skinParse, 2, stretched); break;
    case Kind::Brows: area = litArea(analysis.browMask, 0, stretched); break;
    case Kind::Eyes: area = litArea(analysis.eyeMask, 0, stretched); break;
    case Kind::Lips: area = litArea(analysis.lipsMask, 0, stretched); break;
    case Kind::Clothes:
        // Without the parse map, the person minus the skin lies within the person.
        area = analysis.skinParseOther ? litArea(analysis.skinParseOther, 0, stretched)
                                       : litArea(analysis.personMask, 0, stretched);
        break;
    case Kind::Brush:
        if (!component.strokes.empty()) area = litArea(renderer.brushMask(component.strokes, source, analysis), 0, e);
        break;
    case Kind::Radial: area = radialArea(component, e); break;
    case Kind::Sky:
    case Kind::Background:
    case Kind::Linear:
    case Kind::Color:
    case Kind::Luminance: break;
    }
    return area.intersected(e);
}

}  // namespace

// Unlike a term, an adjustment's mask is cut to where it can be above zero (clear beyond).
std::optional<Image> EditRenderer::localMask(const LocalAdjustment& adjustment, const PhotoAnalysis& analysis,
                                             const Image& source) const {
    const Rect e = source.extent();
    if (adjustment.components.empty() || e.isEmpty() || e.isInfinite()) return std::nullopt;

    std::optional<Image> mask;
    Rect area;  // where the mask can be above zero
    for (std::size_t i = 0; i < adjustment.components.size(); ++i) {
        const MaskComponent& component = adjustment.components[i];
        auto term = componentMask(component, analysis, source);
        Rect termArea = term ? componentArea(*this, component, analysis, source) : Rect{};
        // An inverted term whose input is missing counts as all white.
        if (component.invert) term = inverted(term ? *term : solid(0, e)), termArea = e;
        if (!mask) {
            // The first term's operation is ignored; subtracting from or intersecting with nothing
            // leaves nothing, and a later added term starts the mask.
            if (i == 0 || component.op == Op::Add) mask = term, area = termArea;
            continue;
        }
        switch (component.op) {
        case Op::Add:
            if (term) mask = mask->applyingFilter("CIMaximumCompositing", {{"inputBackgroundImage", *term}});
            area = area.united(termArea);
            break;
        case Op::Subtract:
            if (term) mask = multiplied(*mask, inverted(*term), e);
            break;
        case Op::Intersect:
            // Nothing to intersect with selects nothing, but the mask exists.
            mask = term ? multiplied(*mask, *term, e) : solid(0, e);
            area = area.intersected(termArea);
            break;
        }
    }
    if (!mask) return std::nullopt;
    Image out = mask->cropped(e);
    if (adjustment.invert) out = inverted(out), area = e;
    // Clear outside the area, as the mask is black there: consumers reading the weight in red see
    // the same values, and the adjustment's own processing need not reach beyond it.
    if (!area.integral().contains(e)) out = out.cropped(area.integral());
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
