#pragma once

#include "analysis/Detectors.h"

#include <array>
#include <filesystem>
#include <memory>
#include <optional>

namespace velmora {

// The folder the landmark model is read from: $VELMORA_MODEL_DIR when set (a developer's
// override), else the folder Debian's libdlib-data installs it in. Never the working directory.
std::filesystem::path faceModelFolder();
inline constexpr const char* kLandmarkModelName = "shape_predictor_68_face_landmarks.dat";

// dlib's boxes frame eyes, nose and mouth tightly; the analysis expects the whole face from the
// forehead to below the chin. Both boxes are in pixels of a picture, top-left origin, y down.
RectD faceFrameFromDetectorBox(const RectD& detectorBox);
RectD detectorBoxFromFaceFrame(const RectD& faceFrame);

// The 68 points of dlib's landmark model (pixels, top-left origin) as the landmark regions of a
// picture `height` pixels high (bottom-left origin). Pupils are the centres of the eye outlines.
FaceLandmarks landmarksFrom68(const std::array<PointD, 68>& points, double height);

// Faces by dlib's HOG frontal detector, landmarks by its 68-point shape model.
class DlibFaceDetector final : public FaceDetector {
public:
    // Absent when the model file cannot be read.
    static std::shared_ptr<DlibFaceDetector> load(const std::filesystem::path& modelFile);
    ~DlibFaceDetector() override;

    std::vector<FaceObservation> faceLandmarks(const Bitmap8& picture) const override;
    std::vector<FaceObservation> faceLandmarks(const Bitmap8& picture, const std::vector<RectD>& faces) const override;
    std::vector<RectD> faceRectangles(const Bitmap8& picture) const override;

private:
    struct Models;
    explicit DlibFaceDetector(std::unique_ptr<Models> models);
    std::unique_ptr<Models> m_models;
};

}  // namespace velmora
