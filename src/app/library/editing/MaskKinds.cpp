/*
 * Decides which mask kinds can be offered for a photo, words the line that sums up a mask, and
 * turns a drag into gradient geometry. The functions keep no state between calls: availability is
 * read from the analysis passed in, and the two draw functions write into the caller's component.
 */
#include "library/MaskKinds.h"

#include "analysis/PhotoAnalysis.h"
#include "util/Localized.h"

#include <cmath>

namespace velmora {
namespace {

// Not-a-number (a zero-sized drag area) counts as the smallest radius.
double radius(double distance) {
    // std::max(NaN, minimum) would return the NaN, since its comparison is false, so the test
    // comes first.
    return std::isnan(distance) ? kMinRadialRadius : std::max(distance, kMinRadialRadius);
}

}  // namespace

const std::array<MaskComponent::Kind, 8>& maskMainKinds() {
    using K = MaskComponent::Kind;
    static const std::array<K, 8> kinds{K::Subject, K::Sky,    K::Background, K::Brush,
                                        K::Linear,  K::Radial, K::Color,      K::Luminance};
    return kinds;
}

bool maskKindAvailable(MaskComponent::Kind kind, const PhotoAnalysis* analysis) {
    using K = MaskComponent::Kind;
    // Must precede the null test: these kinds are available before the photo is analysed.
    if (MaskComponent::usesCanvas(kind) || kind == K::Luminance) return true;
    if (!analysis) return false;
    const PhotoAnalysis& a = *analysis;
    switch (kind) {
    case K::Subject:
    case K::Background:
    case K::Clothes: return a.personMask != nullptr;
    // Either source is enough for face and body skin, while Skin below needs skinMask itself.
    case K::FaceSkin: return a.skinParse != nullptr || a.faceMask != nullptr;
    case K::BodySkin: return a.skinParse != nullptr || a.skinMask != nullptr;
    case K::Skin: return a.skinMask != nullptr;
    case K::Hair: return a.skinParse != nullptr;
    case K::Brows: return a.browMask != nullptr;
    case K::Eyes: return a.eyeMask != nullptr;
    case K::Lips: return a.lipsMask != nullptr;
    // Sky gets here only with an analysis; no sky region is looked for.
    case K::Sky:
    case K::Brush:
    case K::Linear:
    case K::Radial:
    case K::Color:
    case K::Luminance: return true;
    }
    return false;
}

std::string maskSubtitle(const LocalAdjustment& mask) {
    std::string text;
    for (std::size_t i = 0; i < mask.components.size(); ++i) {
        const MaskComponent& part = mask.components[i];
        if (i > 0) {
            text += ' ';
            // The first component's op is never shown.
            switch (part.op) {
            case MaskComponent::Op::Add: text += "+ "; break;
            case MaskComponent::Op::Subtract: text += "\u2212 "; break;
            case MaskComponent::Op::Intersect: text += "\u2229 "; break;
            }
        }
        text += MaskComponent::title(part.kind);
    }
    if (mask.hasAdjustments()) return text;
    // With no components the line is this suffix alone.
    return text + " \u00B7 " + localized(QT_TRANSLATE_NOOP("Velmora", "chưa chỉnh"));
}

void drawLinear(MaskComponent& component, PointD start, PointD current) {
    component.x0 = start.x;
    component.y0 = start.y;
    component.x1 = current.x;
    component.y1 = current.y;
}

void drawRadial(MaskComponent& component, PointD start, PointD current) {
    component.centerX = start.x;
    component.centerY = start.y;
    // Each axis is clamped separately: a drag from (0.5, 0.5) to (0.7, 0.505) gives radii 0.2 and
    // 0.01.
    component.radiusX = radius(std::abs(current.x - start.x));
    component.radiusY = radius(std::abs(start.y - current.y));
}

}  // namespace velmora
