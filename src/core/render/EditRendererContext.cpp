// Materialisation and the small services beside the pipeline: the display look, overlay
// placement, the canvas notes and the crop geometry's cover test.

#include "render/EditRenderer.h"

#include "render/stages/GPUGate.h"
#include "reshape/FigureBands.h"
#include "util/Error.h"
#include "util/Localized.h"

#include <cmath>
#include <cstdio>

namespace velmora {

Image EditRenderer::materialize(const Image& image) const {
    if (memHook) memHook("materialize");
    const Rect rect = image.extent().integral();
    // Nothing to flatten in an empty image; an endless one cannot be flattened at all.
    if (rect.isEmpty() || rect.isInfinite()) return image;
    if (rect.width * rect.height > m_stripPixels)
        if (auto surface = renderToSurface(image.cropped(rect), rect)) return *surface;
    GPUGate::waitForeground();
    auto bitmap = m_context.createBitmap(image, rect, PixelFormat::RGBAh, ColorSpace::extendedLinearSRGB);
    if (!bitmap) return image;
    return imageFromHalfBitmap(std::move(*bitmap), rect.x, rect.y, "bitmap");
}

Image EditRenderer::display(const Image& image, const PhotoAnalysis& analysis) const {
    return analysis.sceneLinear ? rawLook(image) : image;
}

Image EditRenderer::placedLikeRender(const Image& image, const PhotoAnalysis& analysis,
                                     const EditSettings& settings) const {
    EditSettings working = settings;
    working.beauty = settings.beauty.withSkinFinish();
    const Rect extent = image.extent();
    const StrengthMaps maps = strengthMaps(analysis, working.beauty, extent);
    Image current = applyShapeWarps(image, analysis, working, maps);
    current = applyDistortion(current.cropped(extent), working.basic.extra);
    return crop(current.cropped(extent), settings.crop);
}

std::vector<std::string> EditRenderer::notes(const PhotoAnalysis& analysis, const EditSettings& settings) const {
    std::vector<std::string> out;
    out.push_back(localizedCount(QT_TRANSLATE_N_NOOP("Velmora", "%n khuôn mặt"), analysis.faces.size()));
    if (settings.basic.autoTone) {
        char ev[32];
        std::snprintf(ev, sizeof ev, "%+.2f", analysis.autoTone.ev);
        out.push_back(localized(QT_TRANSLATE_NOOP("Velmora", "tự sáng %@ EV"), {ev}));
    }
    const BeautySettings& beauty = settings.beauty;
    if (beauty.legLengthen > 0.01 || beauty.heightLengthen > 0.01 || std::fabs(beauty.legSlim) > 0.01) {
        // The tick only when the legs really lengthen; its bands depend on heights alone, so a
        // square frame stands for the photo.
        const Rect frame{0, 0, 1000, 1000};
        const BeautySettings scaled = beauty.scaledShape(strengthMaps(analysis, beauty, frame).mainShape);
        if (!analysis.legSpan()) out.push_back(localized(QT_TRANSLATE_NOOP("Velmora", "kéo chân: cần ảnh toàn thân")));
        else if (reshape::legsLengthen(analysis, scaled, frame))
            out.push_back(localized(QT_TRANSLATE_NOOP("Velmora", "toàn thân ✓")));
    }
    if (settings.background.mode != BackgroundSettings::Mode::Original && !analysis.personMask)
        out.push_back(localized(QT_TRANSLATE_NOOP("Velmora", "không tách được người")));
    if (analysis.skinMask && !analysis.skinParse && (beauty.skinSmooth > 0.01 || beauty.evenTone > 0.01))
        out.push_back(localized(QT_TRANSLATE_NOOP("Velmora", "vùng da: theo màu (chưa có mô hình AI)")));
    return out;
}

bool quadrilateralCovers(const std::vector<PointD>& corners, const std::vector<PointD>& points, double scale,
                         double width, double height) {
    if (corners.size() < 4) fatal("The cover test needs four corners");
    PointD q[4];
    for (int i = 0; i < 4; ++i) q[i] = {corners[std::size_t(i)].x * scale, corners[std::size_t(i)].y * scale};
    // The winding, from the shoelace sum: inside lies to the left of every edge of a
    // counter-clockwise quadrilateral and to the right of a clockwise one.
    double area = 0;
    for (int i = 0; i < 4; ++i) area += q[i].x * q[(i + 1) % 4].y - q[(i + 1) % 4].x * q[i].y;
    const double sign = area >= 0 ? 1 : -1;
    const double tolerance = -0.000001 * width * height;
    for (const PointD& p : points)
        for (int i = 0; i < 4; ++i) {
            const PointD a = q[i], b = q[(i + 1) % 4];
            const double cross = ((p.y - a.y) * (b.x - a.x) - (p.x - a.x) * (b.y - a.y)) * sign;
            if (cross < tolerance) return false;
        }
    return true;
}

}  // namespace velmora
