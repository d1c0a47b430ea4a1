#pragma once

#include "io/RgbImage.h"

#include <filesystem>
#include <optional>

namespace velmora::Sharpness {

inline constexpr int kSide = 512;               // largest side of the picture scored
inline constexpr double kRelativeFloor = 0.45;  // blurry below this fraction of the burst's best
inline constexpr double kAbsoluteFloor = 110;   // blurry below this without a usable reference

// The size a W × H picture is scored at: reduced to kSide on its long side, never enlarged, each
// side at least 16.
struct ScoringSize {
    int width = 0;
    int height = 0;
    friend bool operator==(const ScoringSize&, const ScoringSize&) = default;
};
ScoringSize scoringSize(int width, int height);

// How much fine detail a photo holds: the variance of a 4-neighbour Laplacian of its grey copy,
// in the sharpest of 4 × 4 cells, in squared grey levels. Files are scored on their embedded
// thumbnail or preview when they have one; absent when the file cannot be read.
std::optional<double> measure(const std::filesystem::path& file);
std::optional<double> measure(const RgbImage& picture);

// Below 45 % of a positive reference, or below 110 without one; NaN is never blurry.
bool isBlurry(double score, std::optional<double> reference);

}  // namespace velmora::Sharpness
