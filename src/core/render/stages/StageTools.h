#pragma once

#include "analysis/PhotoAnalysis.h"
#include "edit/BeautySettings.h"
#include "image/Image.h"
#include "util/Geometry.h"
#include "util/Json.h"

#include <atomic>
#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace velmora {

// The tools the render pipeline and its portrait stages (beauty, reshape) share: neither side
// reaches into the other for them.

// Called with "render start", "materialize", "graph built", the tile rows' labels and the
// exporter's steps. Set it before rendering starts: it is read without a lock.
extern std::function<void(const std::string&)> renderMemHook;
// While set, blemish removal paints its spot mask in a debug colour instead of retouching.
// Set once at start-up, before any render.
extern std::atomic<bool> debugBlemishSpots;

// A wide Gaussian blur run on a reduced copy (radius at most `mostRadius` pixels there, 12 unless
// given: the cost stays bounded), cropped to extent.
Image lowResBlur(const Image& image, double sigma, const Rect& extent, double mostRadius = 12);
// The same blur before it is scaled back up: endless, at `scale` of the image's size.
struct ReducedBlur {
    Image blurred;
    double scale = 1;
};
ReducedBlur reducedBlur(const Image& image, double sigma, double mostRadius = 12);
// The scale reducedBlur works at for `sigma`, and its blur of an image already reduced by it.
double reducedBlurScale(double sigma, double mostRadius = 12);
Image blurOfReduced(const Image& reduced, double scale, double sigma);
// The reduced blur scaled back up, cropped to extent: lowResBlur's result.
Image scaledUp(const ReducedBlur& blur, const Rect& extent);

// Sorted-key JSON of an encoded value; a value that could not be encoded gets a key that matches
// nothing.
std::string stageFingerprintOf(const Result<std::string>& encoded);
template <class T>
std::string stageFingerprint(const T& value) {
    return stageFingerprintOf(json::encode(value));
}

// The inputs of the two cached skin stages, as number lists.
struct SkinStage {
    std::vector<double> spots;
    std::vector<double> skin;
};
SkinStage skinStage(const BeautySettings& beauty);

// The per-face strength maps of the portrait passes, and the per-face shape strengths the
// shape warps read (1 for a face beyond the end of the list).
struct StrengthMaps {
    std::optional<Image> general, skin, wrinkles, makeup, shape;
    std::vector<double> faceShapes;
    double mainShape = 1;  // the factor of the body-shape sliders and the main body warps
};

// The two shoulder points of the main person in pixels of `extent` (its origin not added),
// from the pose or estimated from the widest face; absent when they cannot be placed.
std::optional<std::pair<PointD, PointD>> estimatedShoulders(const PhotoAnalysis& analysis, const Rect& extent);
// The top of the widest face's head as a fraction of the height from the top edge, never
// negative; absent without faces.
std::optional<double> headTop(const PhotoAnalysis& analysis);

}  // namespace velmora
