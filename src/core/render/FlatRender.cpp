#include "render/FlatRender.h"

#include "image/SourceNodes.h"
#include "render/GPUGate.h"

#include <exception>
#include <memory>

namespace velmora {

std::optional<PixelPool::Lease> renderFlat(const EditRenderer& renderer, const Image& image, RenderResources& resources) {
    if (EditRenderer::memHook) EditRenderer::memHook("materialize");
    const Rect rect = image.extent().integral();
    if (rect.isEmpty() || rect.isInfinite() || rect.width * rect.height > renderer.stripPixels() ||
        renderer.context().options().memoryLimit)
        return std::nullopt;
    GPUGate::waitForeground();
    try {
        PixelPool::Lease pixels = resources.pool().acquire(rect);
        renderInto(image, pixels.span(), resources);
        roundToHalfPrecision(pixels.span());
        return pixels;
    } catch (const std::exception&) {
        return std::nullopt;  // working memory could not be had, or a filter's library failed
    }
}

Image flatImage(const PixelPool::Lease& pixels) { return Image(std::make_shared<PixelViewNode>(pixels.view())); }

}  // namespace velmora
