#pragma once

#include "analysis/Bitmap8.h"
#include "analysis/ModelWrapper.h"

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

namespace velmora {

class OnnxModel;

// Fills the white area of a mask from the picture around it: the AI spot healing and the skin
// retouch's blemish residual hand over a 512 × 512 picture and a mask of the same square.
//
// The inpainting model is "LaMa.onnx", else "LaMa32.onnx", of the model folder: inputs "image"
// (1 × 3 × 512 × 512, RGB 0…1) and "mask" (1 × 1 × 512 × 512, 1 = fill), output "output"
// (1 × 3 × h × w, RGB 0…1). Without it, OpenCV's frequency-domain inpainting (FSR) fills instead,
// so healing still works on an installation that has no model.
class LaMa {
public:
    static constexpr int side = 512;
    using Picture = std::shared_ptr<const Bitmap8>;

    static LaMa& shared();
    explicit LaMa(std::filesystem::path modelFolder);
    ~LaMa();
    LaMa(const LaMa&) = delete;
    LaMa& operator=(const LaMa&) = delete;

    // Whether `fill` can fill: always, since the FSR fallback needs no model.
    bool isAvailable();
    // Whether the inpainting model is installed (loads it on first use).
    bool hasModel();

    // `picture` (RGBA or RGB) with the white area of `mask` (grey, stretched to the picture when
    // its size differs) filled; the picture's own size. Null for an empty or unusable input, or a
    // failed run. The 24 newest results are kept: the same pair again returns the kept picture.
    Picture fill(const Bitmap8& picture, const Bitmap8& mask);

    // Loads the model and, with one, fills a mid-grey picture under an all-black mask.
    void warmUp();

    // A side × side grey mask filled black, then drawn into by `draw` (white marks what to fill).
    static Bitmap8 mask(int side, const std::function<void(Bitmap8&)>& draw);

    static constexpr std::size_t kCacheSize = 24;

private:
    void load();
    Picture inpaint(const Bitmap8& picture, const Bitmap8& mask);

    // Every byte of both inputs takes part, and both hashes are kept, so a mask that differs
    // anywhere never returns another fill.
    struct CacheEntry {
        std::uint64_t picture = 0;
        std::uint64_t mask = 0;
        Picture result;
    };

    std::filesystem::path m_folder;
    ModelLoadState m_state;
    std::unique_ptr<OnnxModel> m_model;
    std::vector<CacheEntry> m_cache;  // oldest first
};

}  // namespace velmora
