#pragma once

// A picture's JPEG made in two parts: bands of whole MCU rows, each on its own (any number at
// once), go through libjpeg's colour conversion, downsampling and DCT as one compressor of the
// whole picture would run them, and have their blocks Huffman coded; one writer then joins the
// bands' bits in order into the file's bytes. Only .cpp files of io include this.

#include "io/JpegEntropy.h"
#include "util/Error.h"

#include <array>
#include <optional>
#include <string>

namespace velmora::jpeg {

// Rows firstRow … firstRow + rows - 1 of a picture coded. The DC differences of its first MCU
// depend on the band before, so that MCU is kept as blocks and coded by the writer.
struct CodedBand {
    int firstRow = 0;  // a multiple of mcuRows
    int rows = 0;
    std::array<JBLOCK, C_MAX_BLOCKS_IN_MCU> firstMcu{};
    std::array<int, C_MAX_BLOCKS_IN_MCU> componentOf{};  // of each of the first MCU's blocks
    int firstMcuBlocks = 0;
    std::array<int, 3> lastDc{};  // each component's DC of its last block in the band
    BitString rest;               // the MCUs after the first
};

// Codes the band from the rows of packed RGB at `rgb`, `rowBytes` apart (row 0 of the picture
// first); why not, when it cannot.
std::optional<std::string> codeBand(const std::uint8_t* rgb, int rowBytes, const CompressionSettings& settings,
                                    CodedBand& band);

// Where the writer finds the bands.
class BandSource {
public:
    virtual int bandCount() const = 0;
    // Band `index`, once it is coded; none when it will not be. Asked in order: asking for one
    // says the ones before it are no longer read.
    virtual const CodedBand* band(int index) = 0;

protected:
    ~BandSource() = default;  // never deleted through this
};

// The picture's file bytes from its bands.
Result<std::vector<std::uint8_t>> writeBands(const CompressionSettings& settings, BandSource& source);

}  // namespace velmora::jpeg
