#pragma once

#include <array>
#include <functional>

namespace velmora {

// A Bayer mosaic: one value per photosite, rows top first, each photosite's colour (0 red,
// 1 green, 2 blue) repeating every two rows and columns.
struct BayerMosaic {
    int width = 0;
    int height = 0;
    std::array<int, 4> pattern{};  // colour at (row % 2) * 2 + column % 2
    // Fills `out` with the `width` values of one row (0…1 nominal; above 1 kept). Called from
    // several threads at once, for any row, also while rows are written.
    std::function<void(int row, float* out)> readRow;

    int colourAt(int row, int column) const { return pattern[std::size_t((row & 1) * 2 + (column & 1))]; }
    // One red, one blue and two greens on a diagonal: what the demosaic handles.
    bool isBayer() const;
};

// Receives one row of red, green and blue values (each `width` long); called from several threads
// at once, each row exactly once, in no particular order.
using DemosaicRowSink = std::function<void(int row, const float* red, const float* green, const float* blue)>;

// Ratio-corrected demosaicing: green at red and blue sites from neighbours scaled by the ratio of
// local low-pass values along the less varying direction, then red and blue from colour
// differences along diagonals and axes. Runs in bands of rows in parallel; edges are read
// mirrored, so every row is interpolated alike. The smallest mosaic handled is 16 × 16.
// False (and nothing written) for a mosaic that is not Bayer or is too small. Every build gives the
// same bits: the widest vectors the processor has, or the portable one the others are tested against.
enum class DemosaicBuild { Widest, Portable };
bool demosaicRatioCorrected(const BayerMosaic& mosaic, const DemosaicRowSink& sink,
                            DemosaicBuild build = DemosaicBuild::Widest);

}  // namespace velmora
