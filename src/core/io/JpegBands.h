#pragma once

// A picture's JPEG made in two parts: bands of whole MCU rows turned into quantised DCT blocks,
// each on its own (any number at once), and one writer that codes the blocks in order into the
// file's bytes. Both run libjpeg's own stages as one compressor of the whole picture would, so the
// bytes are that compressor's. Only .cpp files of io include this.

#include "io/JpegCompression.h"
#include "util/Error.h"
#include "util/SpareMemory.h"

#include <array>
#include <cstddef>
#include <optional>
#include <string>

namespace velmora::jpeg {

// The quantised blocks of rows firstRow … firstRow + rows - 1, for each of the three components
// block rows of blocksPerRow blocks each, top first. firstRow is a multiple of mcuRows.
struct BandBlocks {
    int firstRow = 0;
    int rows = 0;
    spares::Lent memory;
    std::array<JBLOCKROW, 3> planes{};
    std::array<std::size_t, 3> blocksPerRow{};
};

// Makes the band's blocks from the rows of packed RGB at `rgb`, `rowBytes` apart (row 0 of the
// picture first); why not, when it cannot.
std::optional<std::string> quantiseBand(const std::uint8_t* rgb, int rowBytes, const CompressionSettings& settings,
                                        BandBlocks& band);

// Where the writer finds the bands.
class BandSource {
public:
    // The band holding picture row `row`, once its blocks are made; none when they will not be.
    // Asked in order of rows; asking past a band says its blocks are no longer read.
    virtual const BandBlocks* bandAt(int row) = 0;

protected:
    ~BandSource() = default;  // never deleted through this
};

// The picture's file bytes from its bands.
Result<std::vector<std::uint8_t>> writeBands(const CompressionSettings& settings, BandSource& source);

}  // namespace velmora::jpeg
