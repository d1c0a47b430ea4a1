#pragma once

#include "io/Jpeg.h"
#include "util/Error.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

namespace velmora::jpeg {

// Encodes a picture while it is being made: rows of packed RGB, handed over as they are finished
// (top first, or in any order). Bands of whole MCU rows are colour converted, transformed and coded on the pool of the
// thread that makes the encoder, as soon as their rows are ready, and a thread of the encoder's own
// joins them in order, so the file's bytes are ready soon after the last row. A small picture, or
// one made on a pool of one thread, goes through one compressor on that thread instead. The same
// bytes as encodeRows with the same arguments. The rows stay where they are (they are read in
// place) and must outlive the encoder.
class RowEncoder {
public:
    RowEncoder(const std::uint8_t* rgb, int width, int height, int rowBytes, int quality,
               std::optional<ChromaSubsampling> chroma = std::nullopt);
    // Stops the encoding if it has not finished and waits for its thread.
    ~RowEncoder();
    RowEncoder(const RowEncoder&) = delete;
    RowEncoder& operator=(const RowEncoder&) = delete;

    // Rows 0 … rows - 1 are written and will not change again.
    void rowsReady(int rows);
    // Rows first … first + count - 1 are: rows may come in any order, and each band of them is
    // encoded as soon as all of its rows are there.
    void rowsReady(int first, int count);
    // The encoded picture, once every row is ready and encoded; waits for it.
    Result<std::vector<std::uint8_t>> finish();

private:
    struct State;
    std::unique_ptr<State> m_state;
};

}  // namespace velmora::jpeg
