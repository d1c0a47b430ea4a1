#pragma once

#include "edit/PersonGroup.h"
#include "util/Geometry.h"

#include <optional>
#include <vector>

namespace velmora {

// Everything detected in one photo.
struct PhotoAnalysis {
    // One detected face.
    struct Face {
        RectD bounds;                         // normalised image coordinates, origin at the bottom left
        std::optional<PersonGroup> autoGroup;  // the face classifier's group, if it chose one
        double autoConfidence = 0;            // the classifier's confidence in autoGroup

        // The anchor point of face tags, person profiles and person bodies.
        PointD centre() const { return bounds.centre(); }

        friend bool operator==(const Face&, const Face&) = default;
    };

    std::vector<Face> faces;  // the first face is the main face
};

}  // namespace velmora
