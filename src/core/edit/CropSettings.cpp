#include "edit/CropSettings.h"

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

void to_json(json::Json& j, const CropSettings& c) {
    json::write(j, "x", c.x);
    json::write(j, "y", c.y);
    json::write(j, "width", c.width);
    json::write(j, "height", c.height);
    json::write(j, "angle", c.angle);
    json::write(j, "flipH", c.flipH);
    json::write(j, "flipV", c.flipV);
    json::write(j, "aspect", c.aspect);
    json::write(j, "vertical", c.vertical);
    json::write(j, "horizontal", c.horizontal);
    json::write(j, "stretch", c.stretch);
    json::write(j, "scale", c.scale);
    json::write(j, "offsetX", c.offsetX);
    json::write(j, "offsetY", c.offsetY);
    json::write(j, "constrain", c.constrain);
    json::write(j, "quarterTurns", c.quarterTurns);
}

void from_json(const json::Json& j, CropSettings& c) {
    json::read(j, "x", c.x);
    json::read(j, "y", c.y);
    json::read(j, "width", c.width);
    json::read(j, "height", c.height);
    json::read(j, "angle", c.angle);
    json::read(j, "flipH", c.flipH);
    json::read(j, "flipV", c.flipV);
    json::read(j, "aspect", c.aspect);
    json::read(j, "vertical", c.vertical);
    json::read(j, "horizontal", c.horizontal);
    json::read(j, "stretch", c.stretch);
    json::read(j, "scale", c.scale);
    json::read(j, "offsetX", c.offsetX);
    json::read(j, "offsetY", c.offsetY);
    json::read(j, "constrain", c.constrain);
    // The two lowest bits: -1 becomes 3, 5 becomes 1.
    c.quarterTurns = json::value<std::int64_t>(j, "quarterTurns", 0) & 3;
}

}  // namespace velmora
