#include "analysis/Detectors.h"

#include "analysis/DlibFaceDetector.h"
#include "analysis/ModelDetectors.h"

namespace velmora {

const Detectors& Detectors::installed() {
    // The converted models when they are installed; dlib's face detector otherwise. People
    // instances have no model: the analysis keeps the one mask of everybody.
    static const Detectors detectors = [] {
        Detectors d;
        if (auto mesh = MeshFaceDetector::load()) d.faces = std::move(mesh);
        else d.faces = DlibFaceDetector::load(faceModelFolder() / kLandmarkModelName);
        d.bodies = ModelBodyPoseDetector::load();
        d.hands = ModelHandPoseDetector::load();
        d.people = SegmentationPersonSegmenter::load();
        return d;
    }();
    return detectors;
}

}  // namespace velmora
