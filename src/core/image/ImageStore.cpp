#include "image/ImageStore.h"

#include "image/Render.h"

namespace velmora {

Image heldPixels(const Image& image) {
    const Rect e = image.extent().integral();
    if (e.isEmpty() || e.isInfinite()) return image;
    return Image::fromPixels(render(image, e));
}

std::vector<Image> keptProducts(ImageStore* store, const std::vector<std::pair<std::string, Image>>& products) {
    std::vector<Image> result;
    for (const auto& product : products) result.push_back(product.second);
    if (!store) return result;
    std::vector<std::size_t> missing;
    std::vector<std::pair<Image, Rect>> parts;
    for (std::size_t i = 0; i < products.size(); ++i) {
        if (auto hit = store->get(products[i].first)) {
            result[i] = *hit;
            continue;
        }
        const Rect e = products[i].second.extent().integral();
        if (e.isEmpty() || e.isInfinite()) continue;  // nothing to hold: used as it is
        missing.push_back(i);
        parts.emplace_back(products[i].second, e);
    }
    std::vector<PixelBuffer> pixels = renderTogether(parts);
    for (std::size_t k = 0; k < missing.size(); ++k) {
        result[missing[k]] = Image::fromPixels(std::move(pixels[k]));
        store->putProduct(products[missing[k]].first, result[missing[k]]);
    }
    return result;
}

}  // namespace velmora
