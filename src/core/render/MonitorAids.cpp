/*
 * Draws viewing aids over a frame by one of two routes. apply sends opaque 8-bit sRGB frames to
 * MonitorRenderer and builds the image graph for the others, rendering it back in the frame's own
 * format and colour space. Both routes have to give the same bytes, so a change to the steps in
 * graph must be matched in MonitorRenderer.
 */
#include "render/MonitorAids.h"

#include "edit/LUTStore.h"
#include "render/BitmapImage.h"
#include "render/LUTTable.h"
#include "render/MonitorRenderer.h"

#include <array>
#include <cmath>

namespace velmora {
namespace {

bool opaqueSrgb8(const Bitmap& frame) {
    if (frame.format != PixelFormat::RGBA8 || frame.colorSpace != ColorSpace::sRGB) return false;
    for (int y = 0; y < frame.height; ++y) {
        const std::uint8_t* row = frame.row(y);
        for (int x = 0; x < frame.width; ++x)
            if (row[4 * x + 3] != 255) return false;
    }
    return true;
}

Image withLUT(const Image& current, const std::string& id) {
    const auto cube = LUTStore::shared().cube(id);
    // A missing table, like an empty filter result below, leaves the picture unchanged.
    if (!cube) return current;
    const auto bound = [](const std::array<float, 3>& v) { return float4{v[0], v[1], v[2], 0}; };
    const Image looked =
        current.applyingFilter("CIColorCubeWithColorSpace", {{"inputCubeDimension", cube->size},
                                                             {"inputCubeData", lutTableImage(*cube)},
                                                             {"inputDomainMin", bound(cube->domainMin)},
                                                             {"inputDomainMax", bound(cube->domainMax)}});
    return looked.isEmpty() ? current : looked.cropped(current.extent());
}

}  // namespace

Image MonitorAids::graph(const Image& frame) const {
    if (!isOn()) return frame;
    Image current = frame;
    if (lut) current = withLUT(current, *lut);
    // Factors up to 1.001 count as none. At 1.5 a 1920-pixel frame becomes 2880 wide with its
    // height kept, then moves to the origin, since scaling also multiplies its x offset.
    if (desqueeze > 1.001) {
        current = current.transformed(Affine::scale(desqueeze, 1));
        const Rect moved = current.extent();
        current = current.translated(-moved.minX(), -moved.minY());
    }
    const Rect extent = current.extent().integral();
    Image out = current.cropped(extent);
    if (falseColor) out = current.applyColor("monitorFalseColor").cropped(extent);
    if (peaking) {
        // Edges are sought in current, before false colour, so the false colours add none of their
        // own. Clamping repeats the border pixels; without it the blur would fade there and the
        // frame's rim would show as an edge.
        const Image blurred = current.clampedToExtent()
                                  .applyingFilter("CIGaussianBlur", {{"inputRadius", float(kPeakingSigma)}})
                                  .cropped(extent);
        const Image edges = blurred.applyingFilter("CIEdges", {{"inputIntensity", kEdgeIntensity}}).cropped(extent);
        out = out.applyColor("monitorPeaking", {edges, kEdgeThreshold, float3{1.0f, 0.05f, 0.05f}}).cropped(extent);
    }
    // Comes last, so it reads the picture with false colour and peaking already applied.
    if (zebra) out = out.applyColor("monitorZebra", {float(*zebra)}).cropped(extent);
    return out;
}

std::shared_ptr<const Bitmap> MonitorAids::apply(const std::shared_ptr<const Bitmap>& frame,
                                                 const RenderContext& context) const {
    // With the aids off the caller gets the same frame object back, not a copy.
    if (!isOn() || !frame) return frame;
    // A live view frame: the one-pass 8-bit path, the very bytes the graph gives.
    if (opaqueSrgb8(*frame)) return MonitorRenderer(*this).render(*frame);
    const auto working = workingImage(*frame);
    if (!working) return nullptr;
    const Image out = graph(*working);
    auto rendered = context.createBitmap(out, out.extent().integral(), frame->format, frame->colorSpace);
    if (!rendered) return nullptr;
    return std::make_shared<const Bitmap>(std::move(*rendered));
}

}  // namespace velmora
