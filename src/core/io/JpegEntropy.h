#pragma once

// Baseline Huffman coding of quantised blocks in pieces: each piece of a scan is coded on its own
// into unstuffed bits, and the pieces are joined in order, with the byte stuffing the format
// wants, into the scan's bytes. Only .cpp files of io include this.

#include "io/JpegCompression.h"
#include "util/SpareMemory.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <vector>

namespace velmora::jpeg {

// A Huffman table as each symbol's code and its length (0: the symbol has no code).
struct HuffmanCodes {
    std::array<std::uint16_t, 256> code{};
    std::array<std::uint8_t, 256> size{};

    static HuffmanCodes from(const JHUFF_TBL& table);
    // Whether every symbol a baseline scan of 8-bit samples may need has a code: a DC difference
    // of up to 11 bits, an AC coefficient of up to 10 after up to 15 zeros, the end of a block
    // and a run of 16 zeros.
    bool completeForDc() const;
    bool completeForAc() const;
};

// Bits, most significant first, without stuffing.
class BitString {
public:
    explicit BitString(std::size_t expectedBytes = 0) : m_bytes(std::max<std::size_t>(expectedBytes, 64)) {}

    // At most 32 bits, the lowest of `bits`. Inlined: it runs for every coefficient coded.
    [[gnu::always_inline]] void put(std::uint32_t bits, int count) {
        m_buffer = m_buffer << count | bits;
        m_count += count;
        if (m_count >= 32) {
            m_count -= 32;
            if (m_used + 4 > m_bytes.size()) m_bytes.resize(m_bytes.size() * 2);
            const auto word = std::uint32_t(m_buffer >> m_count);
            m_bytes[m_used] = std::uint8_t(word >> 24);
            m_bytes[m_used + 1] = std::uint8_t(word >> 16);
            m_bytes[m_used + 2] = std::uint8_t(word >> 8);
            m_bytes[m_used + 3] = std::uint8_t(word);
            m_used += 4;
        }
    }
    // Puts the bits pending in the buffer into bytes, but for the last partial byte's.
    void close();

    // Whole bytes, then tailCount() < 8 bits more.
    const UnsetPictureBytes& bytes() const { return m_bytes; }
    std::uint32_t tail() const { return std::uint32_t(m_buffer) & ((1u << m_count) - 1); }
    int tailCount() const { return m_count; }

private:
    UnsetPictureBytes m_bytes;  // written before read: no zeros put in first
    std::size_t m_used = 0;
    std::uint64_t m_buffer = 0;
    int m_count = 0;  // bits in the buffer not yet in bytes, fewer than 32
};

// Codes one block after the block before it of the same component, whose DC is `lastDc`, with
// complete tables; false when a coefficient is out of the format's range.
bool codeBlock(BitString& bits, const JBLOCK& block, int& lastDc, const HuffmanCodes& dc, const HuffmanCodes& ac);

// Joins pieces of bits into a scan's bytes: a 0xFF byte is followed by a 0x00, and the last
// partial byte is filled with ones.
class ScanBytes {
public:
    explicit ScanBytes(std::size_t expectedBytes) : m_bytes(std::max<std::size_t>(expectedBytes, 64)) {}

    void append(const BitString& bits);
    // Ends the scan.
    void finish();
    const UnsetPictureBytes& bytes() const { return m_bytes; }

private:
    void put(std::uint32_t bits, int count);
    void emit(std::uint32_t word);

    UnsetPictureBytes m_bytes;  // written before read: no zeros put in first
    std::size_t m_used = 0;
    std::uint64_t m_buffer = 0;
    int m_count = 0;
};

}  // namespace velmora::jpeg
