#pragma once

#include "analysis/Bitmap8.h"
#include "analysis/ModelWrapper.h"
#include "util/Geometry.h"
#include "util/PersonGroups.h"

#include <filesystem>
#include <memory>
#include <optional>
#include <span>

namespace velmora {

class OnnxModel;

// Proposes a person group (woman, man, child, elderly woman, elderly man) for a face, so the
// portrait retouch can pick each face's beauty profile without the user tagging it.
//
// The model of the model folder, "face_classifier.onnx": input "input" 1 × 3 × 224 × 224, R, G, B
// raw 0…255, the face crop stretched over it; outputs "gender" (2 values: man, woman) and "age"
// (9 probabilities of the bands 0–2, 3–9, 10–19, 20–29, 30–39, 40–49, 50–59, 60–69, 70+).
class FaceClassifier {
public:
    static constexpr const char* kModelFile = "face_classifier";
    static constexpr int kInputSide = 224;
    static constexpr int kMinCropSide = 24;  // a crop must be wider and taller than this

    struct Estimate {
        PersonGroup group = PersonGroup::Woman;
        double confidence = 0;  // 0…1
        double pWoman = 0;
        double pChild = 0;  // age bands 0 and 1
        double pTeen = 0;   // age band 2
        double pElder = 0;  // age bands 7 and 8
    };
    // A crop in whole pixels, origin top-left.
    struct PixelRect {
        int x = 0, y = 0, width = 0, height = 0;
        friend bool operator==(const PixelRect&, const PixelRect&) = default;
    };

    static FaceClassifier& shared();
    explicit FaceClassifier(std::filesystem::path modelFolder);
    ~FaceClassifier();
    FaceClassifier(const FaceClassifier&) = delete;
    FaceClassifier& operator=(const FaceClassifier&) = delete;

    // The model loaded (loads on first use; waits for a load or run under way).
    bool isAvailable();
    // Never waits or loads: true while busy or before the first load, else isAvailable().
    bool isOffered() const;
    // Loads the model and classifies a mid-grey picture once.
    void warmUp();

    // The estimate for the face with normalised `faceBounds` (0…1, origin bottom-left) in an RGBA
    // picture (rows top first); absent without the model, for a crop of 24 pixels or less either
    // way, or when the model gives an unusable answer.
    std::optional<Estimate> estimate(const Bitmap8& picture, const RectD& faceBounds);

    // The square crop around a face: 1.6 times the face's larger side, raised by 5 % of its side,
    // widened to whole pixels and cut by the picture; absent when 24 pixels or less either way.
    static std::optional<PixelRect> cropRect(int width, int height, const RectD& faceBounds);
    // The group and confidence from the model's values; absent unless there are exactly 2 gender
    // and 9 age values, all finite.
    static std::optional<Estimate> decide(std::span<const float> gender, std::span<const float> age);

private:
    void load();

    std::filesystem::path m_folder;
    ModelLoadState m_state;
    std::unique_ptr<OnnxModel> m_model;
};

}  // namespace velmora
