#pragma once

#include "analysis/Bitmap8.h"
#include "analysis/ModelWrapper.h"
#include "image/Image.h"
#include "util/Geometry.h"

#include <atomic>
#include <filesystem>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

namespace velmora {

class OnnxModel;

// The skin parsing model: sorts every pixel into face skin, body skin, hair, clothes,
// accessories and background, over the whole photo and again, sharper, around each person and
// face.
//
// The model is "SkinParser.onnx" of the model folder: one picture input (1 × 3 × 512 × 512, RGB
// 0…1, top row first; each crop is stretched onto it) and two outputs "skin" and "other", each
// 1 × 3 × h × w class scores 0…1 (skin: face skin, body skin, hair; other: clothes,
// accessories, background).
class SkinParser {
public:
    static constexpr int kInputSide = 512;

    // The merged class scores at the parsed picture's size: RGBA bytes, rows top first, the scores
    // stored without a transfer curve (linear), alpha 255.
    struct Maps {
        MaskImage skin;   // red face skin, green body skin, blue hair
        MaskImage other;  // red clothes, green accessories, blue background
    };

    static SkinParser& shared();
    explicit SkinParser(std::filesystem::path modelFolder);
    ~SkinParser();
    SkinParser(const SkinParser&) = delete;
    SkinParser& operator=(const SkinParser&) = delete;

    // While set the parser behaves as if it had no model ("--no-parser").
    static std::atomic<bool> disabled;

    // Loads on first use; true with a model while not disabled.
    bool isAvailable();
    // Never waits or loads: true while busy; else not disabled and (not tried yet or a model).
    bool isOffered() const;
    // Loads the model and runs it once on a mid-grey picture.
    void warmUp();

    // The maps of `picture` (RGBA analysis picture), refined around `people` and `faces`
    // (normalised boxes, origin bottom-left); absent without a model, while disabled, or when the
    // maps cannot be made.
    std::optional<Maps> parse(const Bitmap8& picture, const std::vector<RectD>& faces,
                              const std::vector<RectD>& people);

    // The pixel rectangles (origin bottom-left) parse runs the model on, in order: the whole
    // picture, one square per person whose square stays under 0.8 of the long side (largest
    // first), one square per face reaching towards the shoulders (widest first).
    static std::vector<RectD> cropPlan(int width, int height, const std::vector<RectD>& faces,
                                       const std::vector<RectD>& people);

private:
    void load();
    // The two outputs for a crop given in top-left pixel coordinates, as images at the model's
    // output size; absent when the model gives no usable pair.
    std::optional<std::pair<Image, Image>> infer(const Bitmap8& picture, int x, int y, int width, int height);

    std::filesystem::path m_folder;
    ModelLoadState m_state;
    std::unique_ptr<OnnxModel> m_model;
};

}  // namespace velmora
