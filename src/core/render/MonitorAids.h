#pragma once

// The picture aids of the live view monitor: a viewing LUT, anamorphic desqueeze, false colour,
// focus peaking and zebra stripes, applied to one frame as one image graph rendered once.

#include "image/Image.h"
#include "render/RendererContext.h"

#include <memory>
#include <optional>
#include <string>

namespace velmora {

struct MonitorAids {
    std::optional<std::string> lut;  // an id of the LUT store
    double desqueeze = 1.0;          // horizontal stretch; 1.001 or less is none
    bool falseColor = false;
    std::optional<double> zebra;  // level on the encoded luma scale 0…1; absent: off
    bool peaking = false;

    static constexpr double kPeakingSigma = 0.6;
    static constexpr float kEdgeIntensity = 4.0f;
    static constexpr float kEdgeThreshold = 0.06f;

    bool isOn() const { return lut || desqueeze > 1.001 || falseColor || zebra || peaking; }
    // The frame with the aids as a graph; the frame itself when none is on.
    Image graph(const Image& frame) const;
    // The frame itself when none is on; else the aids rendered into a new bitmap of the frame's
    // format (null when it cannot render): an opaque 8-bit sRGB frame in one pass over its bytes,
    // any other through the graph and the context. A stream of frames keeps a MonitorRenderer.
    std::shared_ptr<const Bitmap> apply(const std::shared_ptr<const Bitmap>& frame, const RenderContext& context) const;

    friend bool operator==(const MonitorAids&, const MonitorAids&) = default;
};

}  // namespace velmora
