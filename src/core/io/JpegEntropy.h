#pragma once

// Baseline Huffman coding of quantised blocks in pieces: each piece of a scan is coded on its own
// into unstuffed bits, and the pieces are joined in order, with the byte stuffing the format
// wants, into the scan's bytes. Only .cpp files of io include this.

#include "io/JpegCompression.h"
#include "util/SpareMemory.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstring>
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

    // Room for the bits of one block however it codes (with tables of codes up to 16 bits), so
    // that put() need not look: call before each block.
    void reserveForBlock() {
        if (m_used + kBlockBytes > m_bytes.size()) m_bytes.resize(m_bytes.size() * 2 + kBlockBytes);
    }
    // At most 32 bits, the lowest of `bits`, into room reserved. Inlined: it runs for every
    // coefficient coded.
    [[gnu::always_inline]] void put(std::uint64_t bits, int count) {
        if (count < m_free) {
            m_buffer = m_buffer << count | bits;
            m_free -= count;
            return;
        }
        // The buffer fills: its 64 bits go out in one store, the bits left over start it anew.
        const int left = count - m_free;
        store(m_buffer << m_free | bits >> left);
        m_buffer = bits;  // bits above the `left` lowest are shifted out before they are stored
        m_free = 64 - left;
    }
    // Puts the bits pending in the buffer into bytes, but for the last partial byte's.
    void close();

    // Whole bytes, then tailCount() < 8 bits more.
    const UnsetPictureBytes& bytes() const { return m_bytes; }
    std::uint32_t tail() const { return std::uint32_t(m_buffer) & ((1u << tailCount()) - 1); }
    int tailCount() const { return (64 - m_free) % 8; }

private:
    // A block's 64 coefficients take at most 16 + 11 + 63 * (16 + 10) bits; a store of the
    // buffer's 8 bytes besides.
    static constexpr std::size_t kBlockBytes = 256;

    [[gnu::always_inline]] void store(std::uint64_t word) {
        word = __builtin_bswap64(word);  // most significant byte first
        std::memcpy(m_bytes.data() + m_used, &word, sizeof word);
        m_used += sizeof word;
    }

    UnsetPictureBytes m_bytes;  // written before read: no zeros put in first
    std::size_t m_used = 0;
    std::uint64_t m_buffer = 0;
    int m_free = 64;  // bits the buffer takes before its 64 go into bytes, 1 to 64
};

// Codes one block after the block before it of the same component, whose DC is `lastDc`, with
// complete tables; false when a coefficient is out of the format's range.
bool codeBlock(BitString& bits, const JBLOCK& block, int& lastDc, const HuffmanCodes& dc, const HuffmanCodes& ac);
// codeBlock as it runs on a processor without the vector instructions it picks where they are:
// the same bits.
bool codeBlockPlainly(BitString& bits, const JBLOCK& block, int& lastDc, const HuffmanCodes& dc,
                      const HuffmanCodes& ac);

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
