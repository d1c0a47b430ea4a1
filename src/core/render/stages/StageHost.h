#pragma once

#include "image/Image.h"
#include "render/stages/StageCache.h"

#include <optional>
#include <string>
#include <vector>

namespace velmora {

// What a stage of the pipeline asks of the renderer that runs it: pixels made now, results kept
// in the stage cache, and word that it carried an earlier result over.
class StageHost {
public:
    // The graph rendered into pixels now (half floats, extended range) over its whole-pixel extent.
    virtual Image materialize(const Image& image) const = 0;
    // The very pixels materialize gives, held in full float.
    virtual Image materializeHeld(const Image& image) const = 0;
    // The same pixels, of an image that already holds half floats outside the rectangles
    // `changed`: only the pixels inside them need rounding (a half float rounds to itself).
    virtual Image materializeHeldChanged(const Image& image, const std::vector<Rect>& changed) const = 0;
    // The very pixels materializeHeld gives, rendered a band of about `bandPixels` at a time: the
    // graph's working copies are then as large as a band, not as the whole extent.
    virtual Image materializeHeldInBands(const Image& image, double bandPixels) const = 0;
    virtual StageCache& stages() const = 0;
    // With a key: the image made flat and stored under it. Without: the image, untouched.
    virtual Image keep(const Image& image, const std::optional<std::string>& key) const = 0;
    virtual void setLastRenderApproximate(bool value) const = 0;

protected:
    StageHost() = default;
    ~StageHost() = default;
    StageHost(const StageHost&) = default;
    StageHost& operator=(const StageHost&) = default;
};

}  // namespace velmora
