#include "render/FlatRender.h"

#include "image/SourceNodes.h"
#include "render/stages/GPUGate.h"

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

// The image rendered into the pixels `make` gives and rounded to half floats; none when working
// memory could not be had or a filter's library failed.
template <class Make>
auto renderRounded(const Image& image, RenderResources& resources, const Make& make)
    -> std::optional<decltype(make())> {
    GPUGate::waitForeground();
    try {
        auto pixels = make();
        renderInto(image, pixels.span(), resources);
        roundToHalfPrecision(pixels.span());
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

Image EditRenderer::materializeHeld(const Image& image) const {
    const auto rect = flatRect(*this, image);
    if (!rect) return materialize(image);  // its half-float copy, in tiles or bands
    if (memHook) memHook("materialize");
    RenderResources resources;
    auto pixels = renderRounded(image, resources, [&] { return PixelBuffer(*rect); });
    return pixels ? Image::fromPixels(std::move(*pixels)) : image;  // as materialize gives up
}

}  // namespace velmora
