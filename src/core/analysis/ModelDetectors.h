#pragma once

#include "analysis/Detectors.h"

#include <memory>

namespace velmora {

class LazyOnnxNet;
class OnnxNet;

// The analysis's vision requests run by the converted on-device models of the model folder.
// Each `load` is absent when its model is not installed, so the caller can fall back. With cores
// to spare every model is read at `load`, beside the photo's decode; on one core a model is read
// at its first request instead, and one that a photo never runs (the face mesh of a photo without
// faces, the person mask of the other orientation) is never read. Every model runs a request on
// its caller's thread: the analysis makes its requests side by side.

// People by the selfie segmentation models: one mask of everybody, no separated instances. Wide
// pictures go to the landscape model (256 × 144) when it is installed, the rest to the square one.
class SegmentationPersonSegmenter final : public PersonSegmenter {
public:
    static constexpr const char* kModelFile = "selfie_segmentation.onnx";
    static constexpr const char* kLandscapeFile = "selfie_segmentation_landscape.onnx";
    static std::shared_ptr<SegmentationPersonSegmenter> load();
    SegmentationPersonSegmenter(std::shared_ptr<const LazyOnnxNet> square, std::shared_ptr<const LazyOnnxNet> landscape)
        : m_square(std::move(square)), m_landscape(std::move(landscape)) {}
    std::optional<Bitmap8> personMask(const Bitmap8& picture) const override;
    std::vector<Bitmap8> instanceMasks(const Bitmap8& picture) const override;
    // The models were trained on frames that always hold a person: on a landscape they mark
    // the ground or a mast as one, confidently.
    bool needsPersonEvidence() const override { return true; }

private:
    std::shared_ptr<const LazyOnnxNet> m_square;
    std::shared_ptr<const LazyOnnxNet> m_landscape;
};

// Faces by the face detection model, dense landmarks (468 points) by the face mesh model; the box
// of a face is the outline of its mesh, forehead to chin.
class MeshFaceDetector final : public FaceDetector {
public:
    static constexpr const char* kMeshFile = "face_landmark.onnx";
    static std::shared_ptr<MeshFaceDetector> load();
    MeshFaceDetector(std::shared_ptr<const OnnxNet> detector, std::shared_ptr<const LazyOnnxNet> mesh)
        : m_detector(std::move(detector)), m_mesh(std::move(mesh)) {}
    std::vector<FaceObservation> faceLandmarks(const Bitmap8& picture) const override;
    std::vector<FaceObservation> faceLandmarks(const RowsOfPicture& picture) const override;
    std::vector<FaceObservation> faceLandmarks(const Bitmap8& picture, const std::vector<RectD>& faces) const override;
    std::vector<RectD> faceRectangles(const Bitmap8& picture) const override;
    // Averaged down for the detector: by the picture when it can, else as the rows arrive.
    std::vector<RectD> faceRectangles(const RowsOfPicture& picture) const override;
    // Every copy of the detector as well as the mesh.
    void warmUp(const Bitmap8& picture) const override;

private:
    std::shared_ptr<const OnnxNet> m_detector;
    std::shared_ptr<const LazyOnnxNet> m_mesh;
};

// The body joints of the main person by the pose landmark model, on the whole picture.
class ModelBodyPoseDetector final : public BodyPoseDetector {
public:
    static constexpr const char* kModelFile = "pose_landmark_full.onnx";
    static std::shared_ptr<ModelBodyPoseDetector> load();
    explicit ModelBodyPoseDetector(std::shared_ptr<const LazyOnnxNet> model) : m_model(std::move(model)) {}
    std::vector<BodyObservation> bodies(const Bitmap8& picture) const override;

private:
    std::shared_ptr<const LazyOnnxNet> m_model;
};

// The 21 joints of the hand that fills the picture, by the hand landmark model; the analysis
// hands it crops around each wrist.
class ModelHandPoseDetector final : public HandPoseDetector {
public:
    static constexpr const char* kModelFile = "hand_landmark_full.onnx";
    static std::shared_ptr<ModelHandPoseDetector> load();
    explicit ModelHandPoseDetector(std::shared_ptr<const LazyOnnxNet> model) : m_model(std::move(model)) {}
    std::vector<HandObservation> hands(const Bitmap8& picture, int maxHands) const override;

private:
    std::shared_ptr<const LazyOnnxNet> m_model;
};

}  // namespace velmora
