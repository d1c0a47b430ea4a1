// Crop geometry as far as the render pipeline needs it today: the identity test, straightening
// with flips, the crop rectangle and quarter turns. Perspective, stretch, scale and offset
// (`hasTransform`, and straightening without `constrain`) are not handled here yet: those
// settings leave the picture's geometry as it is before the crop rectangle.

#include "render/EditRenderer.h"

#include <cmath>
#include <numbers>

namespace velmora {

namespace {

bool isIdentityCrop(const CropSettings& s) {
    return s.x <= 0.0005 && s.y <= 0.0005 && s.width >= 0.9995 && s.height >= 0.9995 && std::fabs(s.angle) < 0.01 &&
           !s.flipH && !s.flipV && !s.hasTransform() && s.quarterTurns == 0;
}

Image toOrigin(const Image& image) {
    const Rect e = image.extent();
    return image.translated(-e.x, -e.y);
}

}  // namespace

Image EditRenderer::turned(const Image& image, std::int64_t quarterTurns) {
    // y points up, so a clockwise turn takes (x, y) to (y, −x).
    switch (((quarterTurns % 4) + 4) % 4) {
    case 1: return toOrigin(image.transformed({0, -1, 1, 0, 0, 0}));
    case 2: return toOrigin(image.transformed({-1, 0, 0, -1, 0, 0}));
    case 3: return toOrigin(image.transformed({0, 1, -1, 0, 0, 0}));
    default: return toOrigin(image);
    }
}

Image EditRenderer::crop(const Image& image, const CropSettings& settings) const {
    if (isIdentityCrop(settings)) return image;
    const Rect e = image.extent();
    const double w = e.width, h = e.height;
    Image current = image;
    const bool perspective = settings.hasTransform() || (!settings.constrain && std::fabs(settings.angle) > 0.01);
    if (!perspective && (settings.flipH || settings.flipV || std::fabs(settings.angle) > 0.01)) {
        // Zoomed just enough that the turned picture still fills the frame.
        const double t = std::fabs(settings.angle) * std::numbers::pi / 180;
        const double q = std::max((w * std::cos(t) + h * std::sin(t)) / w, (w * std::sin(t) + h * std::cos(t)) / h);
        const double cx = e.x + w / 2, cy = e.y + h / 2;
        const Affine turn = Affine::translation(-cx, -cy)
                                .then(Affine::scale(settings.flipH ? -q : q, settings.flipV ? -q : q))
                                .then(Affine::rotation(-settings.angle * std::numbers::pi / 180))
                                .then(Affine::translation(cx, cy));
        current = image.clampedToExtent().transformed(turn).cropped(e);
    }
    const Rect wanted = Rect{e.x + settings.x * w, e.y + (1 - settings.y - settings.height) * h, settings.width * w,
                             settings.height * h}
                            .integral()
                            .intersected(e);
    if (wanted.width >= 1 && wanted.height >= 1) current = current.cropped(wanted).translated(-wanted.x, -wanted.y);
    return turned(current, settings.quarterTurns);
}

}  // namespace velmora
