// Light filters expressed as colour matrices: exposure in stops, and the temperature-and-tint
// move of one white to another (the white-balance model of image/TemperatureTint.h).

#include "image/Filters.h"
#include "image/TemperatureTint.h"

#include <cmath>

namespace velmora {

namespace {

Image viaMatrix(const Image& in, const whitebalance::Matrix3& m) {
    const auto row = [&](int i) { return float4{float(m[i][0]), float(m[i][1]), float(m[i][2]), 0}; };
    return Filters::shared().apply("CIColorMatrix", in,
                                   {{"inputRVector", row(0)}, {"inputGVector", row(1)}, {"inputBVector", row(2)}});
}

Image exposureAdjust(const Image& in, const FilterParams& p) {
    const double gain = std::exp2(double(numberParam(p, "inputEV", 0)));
    return viaMatrix(in, {{{gain, 0, 0}, {0, gain, 0}, {0, 0, gain}}});
}

// Maps the white of "inputNeutral" (kelvin, tint) to the white of "inputTargetNeutral".
Image temperatureAndTint(const Image& in, const FilterParams& p) {
    const float2 neutral = pointParam(p, "inputNeutral", {6500, 0}),
                 target = pointParam(p, "inputTargetNeutral", {6500, 0});
    return viaMatrix(in, whitebalance::adaptation(whitebalance::TemperatureTint{neutral.x, neutral.y},
                                                  whitebalance::TemperatureTint{target.x, target.y}));
}

}  // namespace

void registerTemperatureFilters(Filters& f) {
    f.add("CIExposureAdjust", exposureAdjust);
    f.add("CITemperatureAndTint", temperatureAndTint);
}

}  // namespace velmora
