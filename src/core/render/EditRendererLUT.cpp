// The LUT stage: the photo's chosen look-up table from the LUT store, mixed in by its amount.

#include "render/EditRenderer.h"

#include "edit/LUTStore.h"
#include "render/LUTTable.h"

namespace velmora {

Image EditRenderer::applyLUT(const Image& image, const BasicExtras& extra) const {
    if (!extra.lut || !(extra.lut->amount > 0.5)) return image;
    const std::shared_ptr<const LUTStore::Cube> cube = LUTStore::shared().cube(extra.lut->id);
    if (!cube) return image;
    const Rect extent = image.extent();
    const auto bound = [](const std::array<float, 3>& v) { return float4{v[0], v[1], v[2], 0}; };
    const Image looked =
        image.applyingFilter("CIColorCubeWithColorSpace", {{"inputCubeDimension", cube->size},
                                                           {"inputCubeData", lutTableImage(*cube)},
                                                           {"inputDomainMin", bound(cube->domainMin)},
                                                           {"inputDomainMax", bound(cube->domainMax)}});
    if (looked.isEmpty()) return image;  // a table the filter cannot use
    const Image full = looked.cropped(extent);
    const double f = extra.lut->amount / 100;
    if (!(f < 1) || f > 0.995) return full;
    return full.applyingFilter("CIDissolveTransition", {{"inputTargetImage", image}, {"inputTime", 1 - f}})
        .cropped(extent);
}

}  // namespace velmora
