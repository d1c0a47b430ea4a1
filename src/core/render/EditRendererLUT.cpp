// The LUT stage: the photo's chosen look-up table from the LUT store, mixed in by its amount.

#include "render/EditRenderer.h"

#include "edit/LUTStore.h"

#include <cstring>

namespace velmora {

namespace {

// The table as "CIColorCubeWithColorSpace" reads it: entry (r, g, b) at pixel (r, g + n·b), which
// is the file's order of entries, row after row.
Image tableImage(const LUTStore::Cube& cube) {
    const int n = cube.size;
    if (n < 2 || cube.data.size() != std::size_t(n) * n * n * 4) return {};
    PixelBuffer pixels(Rect{0, 0, double(n), double(n) * n});
    std::memcpy(pixels.span().data, cube.data.data(), cube.data.size() * sizeof(float));
    return Image::fromPixels(std::move(pixels));
}

}  // namespace

Image EditRenderer::applyLUT(const Image& image, const BasicExtras& extra) const {
    if (!extra.lut || !(extra.lut->amount > 0.5)) return image;
    const std::shared_ptr<const LUTStore::Cube> cube = LUTStore::shared().cube(extra.lut->id);
    if (!cube) return image;
    const Rect extent = image.extent();
    const auto bound = [](const std::array<float, 3>& v) { return float4{v[0], v[1], v[2], 0}; };
    const Image looked = image.applyingFilter("CIColorCubeWithColorSpace", {{"inputCubeDimension", cube->size},
                                                                            {"inputCubeData", tableImage(*cube)},
                                                                            {"inputDomainMin", bound(cube->domainMin)},
                                                                            {"inputDomainMax", bound(cube->domainMax)}});
    if (looked.isEmpty()) return image;  // a table the filter cannot use
    const Image full = looked.cropped(extent);
    const double f = extra.lut->amount / 100;
    if (!(f < 1) || f > 0.995) return full;
    return full.applyingFilter("CIDissolveTransition", {{"inputTargetImage", image}, {"inputTime", 1 - f}}).cropped(extent);
}

}  // namespace velmora
