#pragma once

#include "edit/Creative.h"
#include "edit/HealSpot.h"
#include "edit/LiquifyStroke.h"
#include "util/Fields.h"
#include "util/Json.h"

#include <vector>

namespace velmora {

// The hand-made retouch layer of a photo: healed spots, liquify strokes, slimming bands, the
// height stretch and the zoom circles.
struct ManualRetouch {
    std::vector<HealSpot> heal;          // in the order they were added
    std::vector<LiquifyStroke> liquify;  // in painting order
    std::vector<SlimArea> slim;
    HeightStretch height;
    std::vector<ZoomArea> zoom;

    // Nothing at all to do; a slim or zoom entry of zero amount still counts as something.
    bool isEmpty() const;
    // Whether the layer moves pixels (the displacement grid is built only then).
    bool warps() const;

    static constexpr fields::Reading kReading = fields::Reading::Tolerant;
    template <class Visit>
    static void forEachField(Visit&& visit) {
        visit("heal", &ManualRetouch::heal, fields::identifiedElements);
        visit("liquify", &ManualRetouch::liquify, fields::identifiedElements);
        visit("slim", &ManualRetouch::slim, fields::identifiedElements);
        visit("height", &ManualRetouch::height);
        visit("zoom", &ManualRetouch::zoom, fields::identifiedElements);
    }

    friend bool operator==(const ManualRetouch&, const ManualRetouch&) = default;
};

void to_json(json::Json&, const ManualRetouch&);
void from_json(const json::Json&, ManualRetouch&);

}  // namespace velmora
