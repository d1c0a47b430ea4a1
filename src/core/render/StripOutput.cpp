// Output of large images tile by tile into one buffer, so no render task sees more than one tile.

#include "render/EditRenderer.h"

#include "image/AreaReduce.h"
#include "image/LaterPixels.h"
#include "render/ExportStop.h"
#include "render/stages/GPUGate.h"

#include <cmath>
#include <cstdlib>
#include <limits>

namespace velmora {

namespace {

constexpr int kMinTileSide = 256;

// The configured side as a whole number of pixels; a side that is not finite, or too large for an
// int, falls back to the default.
int tileSideInPixels(double side) {
    if (!std::isfinite(side) || std::fabs(side) >= double(std::numeric_limits<int>::max()))
        side = RendererEnvironment::kDefaultTileSide;
    const int whole = int(side);
    return whole < kMinTileSide + 1 ? kMinTileSide : whole;
}

bool fitsInt(double v) { return std::isfinite(v) && v >= 0 && v <= double(std::numeric_limits<int>::max()); }

}  // namespace

const std::string& EditRenderer::tileMode() {
    static const std::string mode = RendererEnvironment::parseTileMode(std::getenv("VELMORA_TILEMODE"));
    return mode;
}

EditRenderer::StripReport EditRenderer::renderStrips(const Image& image, const Rect& rect, PixelFormat format,
                                                     std::optional<ColorSpace> colorSpace, void* memory,
                                                     std::ptrdiff_t rowBytes, std::optional<int> side) const {
    StripReport report;
    if (!fitsInt(rect.width) || !fitsInt(rect.height)) {
        report.failed = 1;  // no buffer can hold it
        return report;
    }
    const int width = int(rect.width), height = int(rect.height), bpp = bytesPerPixel(format);
    // Portrait stages running beside an export render through this lock too.
    waitForLaterPixels(image);
    std::lock_guard lock(m_tileLock);
    const int s = side ? std::max(*side, 1) : tileSideInPixels(m_tileSide);
    if (height <= 0) return report;
    // Our contexts keep no intermediate results, so "clear" and "row" have nothing to drop and
    // render as "shared"; "fresh" still gives every tile a context of its own.
    const bool fresh = tileMode() == "fresh";
    auto* base = static_cast<std::uint8_t*>(memory);
    RenderScratch scratch;
    for (int y = 0; y < height; y += s) {
        const int rows = std::min(height - y, s);
        for (int x = 0; x < width; x += s) {
            const int columns = std::min(width - x, s);
            GPUGate::waitForeground();
            if (const auto stop = ExportStop::current(); stop && stop->isStopped()) {
                ++report.skipped;
                continue;
            }
            // Buffer rows run down from the top of the rectangle, image rows up from its bottom.
            const Rect tile{rect.x + x, rect.maxY() - (y + rows), double(columns), double(rows)};
            void* at = base + std::ptrdiff_t(y) * rowBytes + std::ptrdiff_t(x) * bpp;
            const bool ok = fresh ? RenderContext({"Velmora tiles", std::nullopt})
                                        .renderSafely(image, at, rowBytes, tile, format, colorSpace, &scratch)
                                  : m_tileContext.renderSafely(image, at, rowBytes, tile, format, colorSpace, &scratch);
            ++(ok ? report.rendered : report.failed);
        }
        if (memHook) memHook("tiles " + std::to_string(y) + " (" + std::to_string(s) + " px)");
    }
    return report;
}

std::optional<Bitmap> EditRenderer::createCGImageInStrips(const Image& image, PixelFormat format,
                                                          std::optional<ColorSpace> colorSpace) const {
    const Rect rect = image.extent().integral();
    // An endless image has no bitmap; one too large for memory is refused before allocating.
    if (rect.isEmpty() || rect.isInfinite() || !fitsInt(rect.width) || !fitsInt(rect.height)) return std::nullopt;
    if (rect.width * rect.height <= m_stripPixels) return m_context.createBitmap(image, rect, format, colorSpace);
    const ColorSpace space = colorSpace.value_or(ColorSpace::sRGB);
    const PixelFormat rendered =
        format == PixelFormat::RGBAh || format == PixelFormat::RGBA16 ? format : PixelFormat::RGBA8;
    auto bitmap = Bitmap::allocate(std::int64_t(rect.width), std::int64_t(rect.height), rendered, space);
    if (!bitmap) return std::nullopt;
    const StripReport report =
        renderStrips(image, rect, rendered, space, bitmap->bytes.get(), std::ptrdiff_t(bitmap->rowBytes));
    // A failed tile would leave a hole in an image that looks finished.
    if (report.failed > 0) return std::nullopt;
    return bitmap;
}

std::optional<Image> EditRenderer::renderToSurface(const Image& image, const Rect& rect) const {
    if (rect.isInfinite() || !fitsInt(rect.width) || !fitsInt(rect.height)) return std::nullopt;
    auto surface = Bitmap::allocate(std::int64_t(rect.width), std::int64_t(rect.height), PixelFormat::RGBAh,
                                    ColorSpace::extendedLinearSRGB);
    if (!surface) return std::nullopt;
    const StripReport report = renderStrips(image, rect, PixelFormat::RGBAh, ColorSpace::extendedLinearSRGB,
                                            surface->bytes.get(), std::ptrdiff_t(surface->rowBytes));
    if (report.failed > 0) return std::nullopt;
    return imageFromHalfBitmap(std::move(*surface), rect.x, rect.y, "surface");
}

}  // namespace velmora
