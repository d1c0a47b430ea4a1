#pragma once

#include "image/Image.h"

#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace velmora {

// Images kept between renders under text keys that name everything they depend on (the renderer's
// stage cache is one): the steps that make a photo's slider-independent products reach it through
// this, without knowing who keeps them or for how long.
class ImageStore {
public:
    virtual ~ImageStore() = default;
    // A hit counts as a use.
    virtual std::optional<Image> get(const std::string& key) = 0;
    // A result of one set of slider values.
    virtual void put(const std::string& key, const Image& image) = 0;
    // A product no slider changes, read again by every step of a slider that needs it.
    virtual void putProduct(const std::string& key, const Image& image) = 0;
};

// What a keyed product is: made only when the store has no image under the key, rendered then in
// full float over its whole-pixel extent (the very pixels the graph gives) and kept as a product.
// Without a store or a key it is `make()` as it is, unrendered.
template <class Make>
Image keptProduct(ImageStore* store, const std::optional<std::string>& key, const Make& make);

// `image` rendered now in full float over its whole-pixel extent: every later read is in place.
Image heldPixels(const Image& image);

// Keyed products made together: those the store lacks are rendered in one pass (a node they share
// renders once) and kept; without a store they are returned as they are, unrendered.
std::vector<Image> keptProducts(ImageStore* store, const std::vector<std::pair<std::string, Image>>& products);

template <class Make>
Image keptProduct(ImageStore* store, const std::optional<std::string>& key, const Make& make) {
    if (!store || !key) return make();
    if (auto hit = store->get(*key)) return *hit;
    const Image made = heldPixels(make());
    store->putProduct(*key, made);
    return made;
}

}  // namespace velmora
