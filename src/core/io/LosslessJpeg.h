#pragma once

// The lossless JPEG streams (SOF3) that Canon's and other RAW formats keep their photosites in,
// decoded from memory with exactly the results of LibRaw's own decoder, damaged streams included:
// the same bits read, the same values, the same errors noted. LibRaw's reads each byte through a
// virtual call and costs a RAW file's development a quarter of a second on one core.

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <vector>

namespace velmora {

class LosslessJpegStream {
public:
    // The stream's header read from `data`, which holds the stream from its start on; none for
    // what this decoder leaves to LibRaw (what LibRaw would not decode, subsampled colour).
    static std::optional<LosslessJpegStream> start(std::span<const std::uint8_t> data);
    // Its tables are pointed at where they are stored: moved, never copied.
    LosslessJpegStream(LosslessJpegStream&&) noexcept = default;
    LosslessJpegStream& operator=(LosslessJpegStream&&) noexcept = default;
    LosslessJpegStream(const LosslessJpegStream&) = delete;
    LosslessJpegStream& operator=(const LosslessJpegStream&) = delete;

    int width() const { return m_width; }  // samples of each component in a row
    int height() const { return m_height; }
    int components() const { return m_components; }

    // The next row: width() × components() samples, the components interleaved. Valid until the
    // next call.
    const std::uint16_t* nextRow();

    // How far into `data` the decoder has read, as LibRaw's stream would stand.
    std::size_t position() const { return m_bits.position; }
    // Bytes asked for beyond the end of `data` (each read there counts once).
    std::uint64_t bytesPastEnd() const { return m_bits.pastEnd; }
    // Values that did not fit the sample depth, and reads past the bits there were: LibRaw's data errors.
    int dataErrors() const { return m_errors; }
    // Whether the first of them came with every byte read: LibRaw gives up there, and what is
    // read after it is not counted.
    bool firstErrorAtEnd() const { return m_bits.gaveUp; }

private:
    LosslessJpegStream() = default;
    // LibRaw's bit reader: bytes taken one at a time as bits are needed, a zero after 0xFF
    // skipped, a marker stops the reading (what follows reads as zeros).
    struct Bits {
        std::span<const std::uint8_t> data;
        std::size_t position = 0;
        std::uint64_t pastEnd = 0;
        std::uint32_t buffer = 0;
        int count = 0;
        bool stopped = false;
        bool gaveUp = false;  // LibRaw stops reading here

        int nextByte() {
            if (position < data.size()) return data[position++];
            if (!gaveUp) ++pastEnd;
            return -1;
        }
        // Bytes taken until `bits` bits are held, the data ends or a marker stops the reading.
        void fill(int bits) {
            while (!stopped && count < bits) {
                const int c = nextByte();
                if (c < 0) break;
                if (c == 0xff && nextByte() != 0) {
                    stopped = true;
                    break;
                }
                buffer = (buffer << 8) + std::uint32_t(c);
                count += 8;
            }
        }
        // The next `bits` bits held, without taking them.
        unsigned top(int bits) const { return count == 0 ? 0 : buffer << (32 - count) >> (32 - bits); }
        void reset() { buffer = 0, count = 0, stopped = false; }
    };

    // The same reads from the data before its first marker, unstuffed, taken eight bytes at a time:
    // what LibRaw's reader would hold is worked out from how far it was asked to look ahead, so
    // it takes over where the data ends.
    struct Ahead {
        std::unique_ptr<std::uint8_t[]> bytes;  // unstuffed, padded with zeros
        std::size_t usable = 0;                 // bytes before the marker
        std::size_t stuffed = 0;                // of them, the 0xFF bytes a zero followed in the data
        std::uint64_t consumed = 0;             // bits
        std::uint64_t lookedAhead = 0;          // the furthest bit LibRaw's reader would have loaded
    };

    // A Huffman table as LibRaw lays it out: [0] the longest code's length, then for every value
    // of that many bits the code's length << 8 | its symbol.
    using Table = std::vector<std::uint16_t>;
    // For each value of a table's first bits (at most kWholeBits of them, so that the look-ups stay
    // in the processor's nearest cache), the difference they give when the code and the value bits
    // after it both fit in them: one look-up a sample instead of two, the table read otherwise.
    static constexpr int kWholeBits = 12;
    struct Whole {
        std::int16_t difference = 0;
        std::uint8_t bits = 0;  // code and value
        bool known = false;
    };
    static std::vector<Whole> wholeOf(const Table& table);
    static int wholeBitsOf(const Table& table) { return std::min<int>(table[0], kWholeBits); }

    unsigned read(Bits& bits, int count);
    unsigned readCode(Bits& bits, const Table& table);
    unsigned read(Ahead& ahead, int count);
    unsigned readCode(Ahead& ahead, const Table& table);
    int difference(Bits& bits, const Table& table);
    int difference(Ahead& ahead, const Table& table, const std::vector<Whole>& whole);
    template <typename Next>
    void decodeRow(const Next& next, int row, std::uint16_t* current, const std::uint16_t* above);
    // decodeRow for a row read ahead and predicted from the left (as Canon's are), its reader
    // kept in registers; `Components` of them, or with 0 as many as the stream has.
    template <int Components>
    void decodeAheadFromLeft(std::uint16_t* current);
    template <int Components>
    void decodeAheadFromLeftShifting(std::uint16_t* current);
    template <int Components>
    void decodeAheadFromLeftPlain(std::uint16_t* current);
    void decodeAheadFromLeftRow(std::uint16_t* current);
    void handOver();
    void noteError();
    void startInterval(int row);

    Bits m_bits;
    std::optional<Ahead> m_ahead;
    std::vector<Table> m_tableStore;
    std::array<const Table*, 20> m_tables{};
    std::vector<std::vector<Whole>> m_wholeStore;  // beside m_tableStore
    std::array<const std::vector<Whole>*, 20> m_wholes{};
    int m_width = 0, m_height = 0, m_components = 0, m_bitsPerSample = 0, m_predictor = 0;
    long long m_restart = 0;
    std::array<int, 6> m_firstColumn{};
    std::vector<std::uint16_t> m_rows;  // two rows: the one being decoded and the one above
    int m_row = 0;
    int m_errors = 0;
};

}  // namespace velmora
