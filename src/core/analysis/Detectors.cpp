#include "analysis/Detectors.h"

#include "analysis/DlibFaceDetector.h"

namespace velmora {

const Detectors& Detectors::installed() {
    // Bodies, hands and people have no installed model yet; their stages find nothing.
    static const Detectors detectors{.faces = DlibFaceDetector::load(faceModelFolder() / kLandmarkModelName)};
    return detectors;
}

}  // namespace velmora
