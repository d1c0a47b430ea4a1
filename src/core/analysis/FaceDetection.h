#pragma once

#include "util/Geometry.h"

#include <array>
#include <cstdint>
#include <span>
#include <vector>

namespace velmora {

class OnnxNet;

// One face found by the face detection model, in the picture's pixels, origin top left.
struct DetectedFace {
    double score = 0;  // 0…1
    RectD box;
    // Eye on the left of the image, eye on the right, nose tip, mouth corner on the left, mouth
    // corner on the right.
    std::array<PointD, 5> points{};
};

// The face detection model we ship ("face_detection_full_range.onnx"): the one place that knows
// its tensor layout. Input 1×3×192×192, planes R, G, B scaled to −1…1; outputs a regressor
// (1×2304×16: box centre offset, width, height, then six key points, in input pixels from the
// anchor at the centre of each cell of a 48 × 48 grid) and a classifier logit (1×2304×1).
namespace face_detection {

inline constexpr const char* kModelFile = "face_detection_full_range.onnx";
inline constexpr int kInputSide = 192;
inline constexpr double kMinScore = 0.6;

// The input tensor of a `width` × `height` picture already scaled into the top-left corner of
// the input square (8-bit RGB with a fourth ignored byte, rows top first); the rest is black.
std::vector<float> inputTensor(std::span<const std::uint8_t> rgbx, int width, int height);

// The faces of one model run whose score reaches kMinScore, cell by cell, mapped back from
// input pixels by p / scale + origin. Faces whose box or points are not finite, or whose box is
// empty, are left out.
std::vector<DetectedFace> decode(std::span<const float> regressors, std::span<const float> logits, double scale,
                                 PointD origin);

// Runs the model on the input tensor and decodes it; empty when the run fails.
std::vector<DetectedFace> run(const OnnxNet& model, std::span<const float> input, double scale, PointD origin);

// Runs every loaded copy of the model once on a black input: the first run of a copy sets it up.
void warmUp(const OnnxNet& model);

}  // namespace face_detection
}  // namespace velmora
