#pragma once

#include "edit/PersonGroup.h"
#include "image/Image.h"
#include "util/Geometry.h"
#include "util/ObjectSerial.h"

#include <map>
#include <optional>
#include <string>
#include <vector>

namespace velmora {

// Everything detected in one photo. Masks are images over the analysis picture; the render engine
// stretches them over the photo it renders. A record has identity, not value equality: caches key
// on `serial` (a copy is a new record with a new serial).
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

    // The automatic tone suggestion of the analyser.
    struct AutoTone {
        struct Gains {
            double r = 1, g = 1, b = 1;
        };
        // A temperature-and-tint move: the measured neutral (kelvin, tint) and the target kelvin.
        struct WhiteBalance {
            double neutral = 0, tint = 0, target = 0;
        };
        struct Filter {
            std::string name;     // a built-in filter name
            FilterParams params;  // its inputs other than the image
        };

        Gains gains;
        std::optional<WhiteBalance> whiteBalance;
        double ev = 0;                // stops, within −1 … 1
        std::vector<Filter> filters;  // applied in order
        double referenceSide = 1;     // long side in pixels the filters' radii were measured at
    };

    // A RAW file's white balance as shot.
    struct AsShot {
        double temperature = 0;  // kelvin
        double tint = 0;
    };

    // Normalised heights of the ankles and the hips of the record's person.
    struct LegSpan {
        double ankle = 0;
        double hip = 0;
    };

    std::vector<Face> faces;  // the first face is the main face
    // The joints of the first body, by joint name ("leftShoulder", "neck", "root", ...), normalised.
    std::map<std::string, PointD> joints;
    std::optional<double> personBottom;  // normalised y of the person mask's bottom edge
    std::optional<Image> personMask;
    std::optional<Image> skinMask;
    std::optional<Image> colourSkinMask;
    std::optional<Image> skinParse;  // red face skin, green body skin, blue hair
    RectD skinRect{0, 0, 1, 1};      // the region that holds skin
    std::optional<Image> blemishMask;
    AutoTone autoTone;                 // "auto" in the analysis documents; a keyword here
    double headroom = 1.0;             // 99.9th percentile of the brightest channel, at least 1
    std::optional<AsShot> rawAsShot;   // set by the photo loader for RAW files
    bool sceneLinear = false;          // the pixels are scene-linear RAW values
    ObjectSerial serial;

    // Absent unless the joints show hips clearly above the ankles (a full body).
    std::optional<LegSpan> legSpan() const;
    bool hasFullBody() const { return legSpan().has_value(); }
};

}  // namespace velmora
