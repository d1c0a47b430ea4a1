#include "render/FlatRender.h"

#include "image/SourceNodes.h"
#include "render/stages/GPUGate.h"

#include <algorithm>
#include <cmath>
#include <exception>
#include <memory>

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

// The image rendered into the pixels `make` gives and rounded to half floats, inside `changed`
// alone when it is given (the rest holds half floats already); none when working memory could
// not be had or a filter's library failed.
template <class Make>
auto renderRounded(const Image& image, RenderResources& resources, const Make& make,
                   const std::vector<Rect>* changed = nullptr) -> std::optional<decltype(make())> {
    GPUGate::waitForeground();
    try {
        auto pixels = make();
        const PixelSpan span = pixels.span();
        renderInto(image, span, resources);
        if (!changed) roundToHalfPrecision(span);
        else
            for (const Rect& rect : *changed)
                if (const Rect part = rect.integral().intersected(span.rect); !part.isEmpty())
                    roundToHalfPrecision(span.sub(part));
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

}  // namespace

Image EditRenderer::materializeHeld(const Image& image) const { return held(*this, image, nullptr); }

Image EditRenderer::materializeHeldInBands(const Image& image, double bandPixels) const {
    const auto rect = flatRect(*this, image);
    const double rows = rect ? std::max(16.0, std::floor(bandPixels / rect->width)) : 0;
    if (!rect || rows >= rect->height) return materializeHeld(image);
    if (memHook) memHook("materialize");
    GPUGate::waitForeground();
    try {
        // A pixel is the graph's own whatever rectangle it is rendered in, as in the export's
        // strips. One set of resources serves every band, so each reuses the last one's blocks.
        RenderResources resources;
        PixelBuffer pixels(*rect);
        const PixelSpan span = pixels.span();
        for (double top = rect->y; top < rect->maxY(); top += rows)
            renderInto(image, span.sub(Rect{rect->x, top, rect->width, std::min(rows, rect->maxY() - top)}), resources);
        roundToHalfPrecision(span);
        return Image::fromPixels(std::move(pixels));
    } catch (const std::exception&) {
        return image;  // as materialize gives up
    }
}

Image EditRenderer::materializeHeldChanged(const Image& image, const std::vector<Rect>& changed) const {
    return held(*this, image, &changed);
}

}  // namespace velmora
