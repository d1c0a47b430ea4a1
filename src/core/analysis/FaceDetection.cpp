/*
 * Turns a picture already fitted into the detector's input square into a planar float tensor, runs
 * the model on it and maps the raw grid outputs back to picture coordinates. A caller passes the
 * tensor from inputTensor to run, which hands the model's results on to decode. The scale and
 * origin given to run must be those with which the picture was fitted, since decode undoes them.
 * No state is kept between calls.
 */
#include "analysis/FaceDetection.h"

#include "analysis/OnnxNet.h"

#include <cmath>

namespace velmora::face_detection {
namespace {

constexpr int kGrid = 48;
constexpr int kCells = kGrid * kGrid;
constexpr int kRegressorWidth = 16;
// 192 / 48 = 4 input pixels, so the first anchor lies at (2, 2) and the last at (190, 190).
constexpr double kCellSide = double(kInputSide) / kGrid;
// The model gives the mouth centre; the template's mouth corners sit 0.414 eye distances to
// either side of it along the line of the eyes.
constexpr double kMouthHalfWidth = 0.414;

bool finite(PointD p) { return std::isfinite(p.x) && std::isfinite(p.y); }

}  // namespace

std::vector<float> inputTensor(std::span<const std::uint8_t> rgbx, int width, int height) {
    const std::size_t plane = std::size_t(kInputSide) * kInputSide;
    // -1 is what a zero byte maps to, and 255 maps to 1.
    std::vector<float> tensor(3 * plane, -1.0f);
    for (int r = 0; r < height && r < kInputSide; ++r) {
        const std::uint8_t* src = rgbx.data() + std::size_t(r) * width * 4;
        for (int c = 0; c < width && c < kInputSide; ++c, src += 4) {
            const std::size_t at = std::size_t(r) * kInputSide + c;
            for (int k = 0; k < 3; ++k) tensor[k * plane + at] = src[k] / 127.5f - 1.0f;
        }
    }
    return tensor;
}

std::vector<DetectedFace> decode(std::span<const float> regressors, std::span<const float> logits, double scale,
                                 PointD origin) {
    std::vector<DetectedFace> faces;
    if (regressors.size() < std::size_t(kCells) * kRegressorWidth || logits.size() < std::size_t(kCells)) return faces;
    if (!(scale > 0) || !std::isfinite(scale)) return faces;
    for (int k = 0; k < kCells; ++k) {
        const double logit = std::clamp(double(logits[k]), -80.0, 80.0);
        const double score = 1 / (1 + std::exp(-logit));
        // Negated so that a NaN score is skipped as well. A score of 0.6 needs a logit of about
        // 0.405.
        if (!(score >= kMinScore)) continue;
        // Cells are numbered row by row: k = 50 is column 2 of row 1, with its anchor at (10, 6).
        const double ax = (k % kGrid + 0.5) * kCellSide, ay = (k / kGrid + 0.5) * kCellSide;
        const float* r = regressors.data() + std::size_t(k) * kRegressorWidth;
        const auto toPicture = [&](double x, double y) { return PointD{x / scale + origin.x, y / scale + origin.y}; };
        const double cx = ax + r[0], cy = ay + r[1], w = r[2], h = r[3];
        DetectedFace face;
        face.score = score;
        const PointD corner = toPicture(cx - w / 2, cy - h / 2);
        face.box = {corner.x, corner.y, w / scale, h / scale};
        const PointD leftEye = toPicture(ax + r[4], ay + r[5]);
        const PointD rightEye = toPicture(ax + r[6], ay + r[7]);
        const PointD nose = toPicture(ax + r[8], ay + r[9]);
        const PointD mouth = toPicture(ax + r[10], ay + r[11]);
        // A vector rather than a length, so the mouth corners tilt with the eyes.
        const PointD half{(rightEye.x - leftEye.x) * kMouthHalfWidth, (rightEye.y - leftEye.y) * kMouthHalfWidth};
        face.points = {leftEye, rightEye, nose, PointD{mouth.x - half.x, mouth.y - half.y},
                       PointD{mouth.x + half.x, mouth.y + half.y}};
        // The sizes are checked after the division by scale, so 1e-6 is in picture pixels.
        const bool sound = std::isfinite(face.box.x) && std::isfinite(face.box.y) && std::isfinite(face.box.width) &&
                           std::isfinite(face.box.height) && face.box.width > 1e-6 && face.box.height > 1e-6 &&
                           std::all_of(face.points.begin(), face.points.end(), finite);
        if (sound) faces.push_back(face);
    }
    return faces;
}

namespace {

// The order matters: run reads the results by position, regressors first and logits second.
const std::vector<std::string> kOutputs{"reshaped_regressor_face_4", "reshaped_classifier_face_4"};
constexpr std::array<int, 4> kInputShape{1, 3, kInputSide, kInputSide};

}  // namespace

std::vector<DetectedFace> run(const OnnxNet& model, std::span<const float> input, double scale, PointD origin) {
    const auto out = model.run(input, kInputShape, kOutputs);
    if (!out) return {};
    return decode((*out)[0].values, (*out)[1].values, scale, origin);
}

void warmUp(const OnnxNet& model) {
    const std::vector<float> black(std::size_t(3) * kInputSide * kInputSide, -1.0f);
    model.runOnEveryCopy(black, kInputShape, kOutputs);
}

}  // namespace velmora::face_detection
