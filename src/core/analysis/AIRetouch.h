#pragma once

#include "analysis/Bitmap8.h"
#include "analysis/ModelWrapper.h"
#include "analysis/PhotoAnalysis.h"
#include "util/Geometry.h"

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

namespace velmora {

class LaMa;
class OnnxModel;

// The on-device skin retouch: per face, a 512 × 512 smoothing residual, blemish residual and
// blemish probability map.
//
// Models of the model folder, each with one picture input (1 × 3 × 512 × 512, RGB 0…1, top row
// first): "SkinRetouch.onnx" with output "residual", "BlemishRemover.onnx" with outputs "masks"
// and "residual"; each output 3 planes of 512 × 512 floats (R, G, B), a residual being the signed
// change in display-encoded units, the masks probabilities 0…1.
class AIRetouch {
public:
    static constexpr int kSide = 512;
    static constexpr std::size_t kPlane = std::size_t(kSide) * kSide;
    static constexpr std::size_t kPlanes = 3 * kPlane;  // 786,432 values of every output

    static AIRetouch& shared();
    AIRetouch(std::filesystem::path modelFolder, LaMa& inpainting);
    ~AIRetouch();
    AIRetouch(const AIRetouch&) = delete;
    AIRetouch& operator=(const AIRetouch&) = delete;

    // Either model loaded (loads on first use; waits for a load or run under way).
    bool isAvailable();
    // Never waits or loads: true while busy or before the first load, else isAvailable().
    bool isOffered() const;

    // One AIFace per face box (normalised, origin bottom-left) whose square is at least 48
    // pixels, in box order; empty without models. `picture` is the RGBA analysis picture.
    std::vector<PhotoAnalysis::AIFace> analyze(const Bitmap8& picture, const std::vector<RectD>& faces);
    // What PhotoAnalysis::resolvedAIFaces runs: the shared retouch.
    static PhotoAnalysis::AIFaceModel faceModel();

    // Loads both models and runs them once on a mid-grey crop.
    void warmUp();

    // A residual image (0…1 working image over (0, 0, 512, 512)) holding trunc(clamp((d + 0.5) ×
    // 65535)) ÷ 65535 per colour channel, alpha 1; empty unless `planes` has kPlanes values.
    static Image residualImage(const std::vector<float>& planes);
    // The same with d given for (pixel index from the top-left, channel).
    static Image residualImage(const std::function<float(std::size_t pixel, int channel)>& change);
    // The blemish probability as 512 × 512 grey bytes, top row first: the largest of the three
    // planes, dilated by 3 pixels and softened (sigma 1.5); absent unless `masks` has kPlanes values.
    static std::optional<Bitmap8> probabilityMap(const std::vector<float>& masks);
    // The blemish residual made by inpainting every pixel whose probability reaches 51; absent
    // without the inpainting model or with nothing to remove.
    std::optional<Image> lamaResidual(const Bitmap8& crop, const Bitmap8& probability);

private:
    struct Outputs {
        std::optional<std::vector<float>> smooth, masks, blemish;
    };
    void load();
    Outputs predict(const Bitmap8& crop);

    std::filesystem::path m_folder;
    LaMa& m_inpainting;
    ModelLoadState m_state;
    std::unique_ptr<OnnxModel> m_smoothModel;
    std::unique_ptr<OnnxModel> m_blemishModel;
};

// A grey byte map (top row first) as a working mask image at the origin.
Image greyImage(const Bitmap8& map);

}  // namespace velmora
