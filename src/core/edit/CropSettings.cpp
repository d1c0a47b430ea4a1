#include "edit/CropSettings.h"

#include "util/JsonFields.h"

#include <cmath>

namespace velmora {

bool CropSettings::hasRect() const { return x > 0.0005 || y > 0.0005 || width < 0.9995 || height < 0.9995; }

bool CropSettings::hasTransform() const {
    return std::fabs(vertical) > 0.05 || std::fabs(horizontal) > 0.05 || std::fabs(stretch) > 0.05 ||
           std::fabs(offsetX) > 0.05 || std::fabs(offsetY) > 0.05 || std::fabs(scale - 100) > 0.05;
}

bool CropSettings::isIdentity() const {
    return !hasRect() && std::fabs(angle) < 0.01 && !flipH && !flipV && !hasTransform() && quarterTurns == 0;
}

void CropSettings::turn(std::int64_t n) {
    // Reducing n first keeps the sum from overflowing; the second modulo makes it non-negative.
    quarterTurns = ((quarterTurns + n % 4) % 4 + 4) % 4;
}

void CropSettings::resetTransform() {
    vertical = horizontal = stretch = offsetX = offsetY = 0;
    scale = 100;
}

void to_json(json::Json& j, const CropSettings& c) { json::writeFields(j, c); }

void from_json(const json::Json& j, CropSettings& c) {
    json::readFields(j, c);
    c.quarterTurns &= 3;  // the two lowest bits: -1 becomes 3, 5 becomes 1
}

}  // namespace velmora
