#include "render/FlatRender.h"

#include "image/SourceNodes.h"
#include "render/stages/GPUGate.h"

#include <algorithm>
#include <cmath>
#include <exception>
#include <memory>
#include <type_traits>

namespace velmora {

namespace {

// The whole-pixel rectangle materialize renders in one piece, so that a flat render of it gives
// its very values; none where it renders in tiles or bands, or the extent is empty or endless.
std::optional<Rect> flatRect(const EditRenderer& renderer, const Image& image) {
    const Rect rect = image.extent().integral();
    if (rect.isEmpty() || rect.isInfinite() || rect.width * rect.height > renderer.stripPixels() ||
        renderer.context().options().memoryLimit)
        return std::nullopt;
    return rect;
}

// The image rendered into the pixels `make` gives (by `renderAll` when it is given, a band at a
// time, say) and rounded to half floats, inside `changed` alone when it is given (the rest holds
// half floats already); none when working memory could not be had or a filter's library failed.
// All of it rounded, each part is rounded as it is written, not in a pass over the whole buffer
// after the render.
template <class Make, class Render = std::nullptr_t>
auto renderRounded(const Image& image, RenderResources& resources, const Make& make,
                   const std::vector<Rect>* changed = nullptr, const Render& renderAll = nullptr)
    -> std::optional<decltype(make())> {
    GPUGate::waitForeground();
    try {
        auto pixels = make();
        const PixelSpan span = pixels.span();
        if constexpr (std::is_same_v<Render, std::nullptr_t>) {
            if (changed) renderIntoRounded(image, span, resources, *changed);
            else renderIntoRounded(image, span, resources);
        } else {
            renderAll(image, span);
        }
        return pixels;
    } catch (const std::exception&) {
        return std::nullopt;
    }
}

}  // namespace

std::optional<PixelPool::Lease> renderFlat(const EditRenderer& renderer, const Image& image,
                                           RenderResources& resources) {
    if (EditRenderer::memHook) EditRenderer::memHook("materialize");
    const auto rect = flatRect(renderer, image);
    if (!rect) return std::nullopt;
    return renderRounded(image, resources, [&] { return resources.pool().acquire(*rect); });
}

Image flatImage(const PixelPool::Lease& pixels) { return Image(std::make_shared<PixelViewNode>(pixels.view())); }

namespace {

// The pixels materialize gives, held in full float; rounded only inside `changed` when it is given.
Image held(const EditRenderer& renderer, const Image& image, const std::vector<Rect>* changed) {
    const auto rect = flatRect(renderer, image);
    if (!rect) return renderer.materialize(image);  // its half-float copy, in tiles or bands
    if (EditRenderer::memHook) EditRenderer::memHook("materialize");
    RenderResources resources;
    auto pixels = renderRounded(
        image, resources, [&] { return PixelBuffer(*rect); }, changed);
    return pixels ? Image::fromPixels(std::move(*pixels)) : image;  // as materialize gives up
}

// The half floats materialize keeps of an image too large to render in one piece, rendered in
// square tiles of about `tilePixels` (at most the renderer's own tiles): a wide graph's working
// copies are as large as a tile. The same pixels in any tiles, as in the export's strips.
std::optional<Image> surfaceInTiles(const EditRenderer& renderer, const Image& image, double tilePixels) {
    const Rect rect = image.extent().integral();
    if (rect.isEmpty() || rect.isInfinite() || !(rect.width * rect.height > renderer.stripPixels()))
        return std::nullopt;
    const int side = int(std::clamp(std::floor(std::sqrt(tilePixels)), 256.0, renderer.tileSide()));
    if (!(side < renderer.tileSide())) return std::nullopt;  // materialize's own tiles
    if (EditRenderer::memHook) EditRenderer::memHook("materialize");
    auto surface = Bitmap::allocate(std::int64_t(rect.width), std::int64_t(rect.height), PixelFormat::RGBAh,
                                    ColorSpace::extendedLinearSRGB);
    if (!surface) return std::nullopt;
    const auto report =
        renderer.renderStrips(image.cropped(rect), rect, PixelFormat::RGBAh, ColorSpace::extendedLinearSRGB,
                              surface->bytes.get(), std::ptrdiff_t(surface->rowBytes), side);
    if (report.failed > 0) return std::nullopt;
    return imageFromHalfBitmap(std::move(*surface), rect.x, rect.y, "surface");
}

// The pixels `held` gives, rendered in bands of equal rows, each at most about `bandPixels`.
Image heldInBands(const EditRenderer& renderer, const Image& image, const std::vector<Rect>* changed,
                  double bandPixels) {
    if (auto tiled = surfaceInTiles(renderer, image, bandPixels)) return *tiled;
    const auto rect = flatRect(renderer, image);
    const double bands = rect ? std::ceil(rect->width * rect->height / std::max(bandPixels, 1.0)) : 1;
    const double rows = rect ? std::max(16.0, std::ceil(rect->height / bands)) : 0;
    if (!rect || rows >= rect->height) return held(renderer, image, changed);
    if (EditRenderer::memHook) EditRenderer::memHook("materialize");
    // A pixel is the graph's own whatever rectangle it is rendered in, as in the export's strips.
    // One set of resources serves every band, so each reuses the last one's blocks.
    RenderResources resources;
    auto pixels = renderRounded(
        image, resources, [&] { return PixelBuffer(*rect); }, changed,
        [&](const Image& graph, const PixelSpan& span) {
            for (double top = rect->y; top < rect->maxY(); top += rows) {
                const PixelSpan band = span.sub(Rect{rect->x, top, rect->width, std::min(rows, rect->maxY() - top)});
                if (changed) renderIntoRounded(graph, band, resources, *changed);
                else renderIntoRounded(graph, band, resources);
            }
        });
    return pixels ? Image::fromPixels(std::move(*pixels)) : image;  // as materialize gives up
}

}  // namespace

Image EditRenderer::materializeHeld(const Image& image) const { return held(*this, image, nullptr); }

Image EditRenderer::materializeHeldChanged(const Image& image, const std::vector<Rect>& changed) const {
    return held(*this, image, &changed);
}

Image EditRenderer::materializeHeldInBands(const Image& image, double bandPixels) const {
    return heldInBands(*this, image, nullptr, bandPixels);
}

Image EditRenderer::materializeHeldChangedInBands(const Image& image, const std::vector<Rect>& changed,
                                                  double bandPixels) const {
    return heldInBands(*this, image, &changed, bandPixels);
}

}  // namespace velmora
