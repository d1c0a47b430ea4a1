#pragma once

#include "analysis/Detectors.h"
#include "analysis/PhotoAnalyzer.h"
#include "image/Image.h"

#include <chrono>
#include <string>
#include <vector>

namespace velmora::PhotoAnalyzer {

// area(a ∩ b) > fraction × the smaller of the two areas.
bool overlapsMore(const RectD& a, const RectD& b, double fraction);

// The overlapping tiles of the small-face search over an image extent: 4 × 3 (3 × 4 when taller
// than wide) tiles 1.3 times a grid cell, brought to 1536 pixels on their long side.
struct TileGrid {
    int columns = 0;
    int rows = 0;
    double tileWidth = 0;
    double tileHeight = 0;
    double scale = 0;        // the same for every tile, also above 1
    std::vector<double> xs;  // tile origins from the extent's left edge, by column
    std::vector<double> ys;  // from its bottom edge, by row
};
TileGrid tileGrid(double width, double height);

// Face boxes found on the tiles of the full-size image, normalised to it; a box overlapping an
// earlier one by more than 0.3 of the smaller area is dropped. Empty below 64 pixels a side.
std::vector<RectD> tiledFaceRects(const Image& image, const FaceDetector& detector);

// Faces found on the analysis picture framed by a mid-grey border (1.3 times its size, centred),
// mapped back and clipped to it; boxes of 0.02 of its area or less are left out.
std::vector<RectD> paddedFaceRects(const Bitmap8& picture, const FaceDetector& detector);

// The stage clock of an analysis: each lap records the seconds since the previous one under the
// stage's name in the process-wide table.
class StageTimer {
public:
    StageTimer();
    void lap(const std::string& stage);

private:
    double m_start;
};

// Records `name` from `start` until now in the process-wide table (the last writer wins per name).
void recordSpan(const std::string& name, std::chrono::steady_clock::time_point start);
// Runs `work` and records its span under `name`.
template <typename Work>
void timeSpan(const std::string& name, Work&& work) {
    const auto start = std::chrono::steady_clock::now();
    work();
    recordSpan(name, start);
}

}  // namespace velmora::PhotoAnalyzer
