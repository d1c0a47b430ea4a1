#include "io/JpegEntropy.h"

#include <bit>

#ifdef __SSE2__
#include <emmintrin.h>
#endif
#if defined(__x86_64__)
#include <immintrin.h>
#endif

namespace velmora::jpeg {

HuffmanCodes HuffmanCodes::from(const JHUFF_TBL& table) {
    // The canonical codes of the format: by length, in order of the symbols listed.
    HuffmanCodes codes;
    std::uint32_t code = 0;
    int symbol = 0;
    for (int length = 1; length <= 16; ++length) {
        for (int i = 0; i < table.bits[length] && symbol < 256; ++i, ++symbol, ++code) {
            codes.code[table.huffval[symbol]] = std::uint16_t(code);
            codes.size[table.huffval[symbol]] = std::uint8_t(length);
        }
        code <<= 1;
    }
    return codes;
}

bool HuffmanCodes::completeForDc() const {
    for (int bits = 0; bits <= 11; ++bits)
        if (!size[bits]) return false;
    return true;
}

bool HuffmanCodes::completeForAc() const {
    if (!size[0x00] || !size[0xF0]) return false;
    for (int run = 0; run < 16; ++run)
        for (int bits = 1; bits <= 10; ++bits)
            if (!size[run << 4 | bits]) return false;
    return true;
}

void BitString::close() {
    m_bytes.resize(m_used);
    int pending = 64 - m_free;
    for (; pending >= 8; pending -= 8) m_bytes.push_back(std::uint8_t(m_buffer >> (pending - 8)));
    m_free = 64 - pending;
    m_used = m_bytes.size();
}

namespace {

// A coefficient's length in bits and its bits as the format writes them (one less when negative).
struct Magnitude {
    int bits;
    std::uint32_t value;
};

inline Magnitude magnitude(int coefficient) {
    const int sign = coefficient >> 31;  // -1 when negative
    const auto absolute = std::uint32_t((coefficient ^ sign) - sign);
    const int bits = absolute ? 32 - std::countl_zero(absolute) : 0;
    return {bits, std::uint32_t(coefficient + sign) & ((1u << bits) - 1)};
}

// The block's index of each position in zigzag order: the format's order of coefficients.
constexpr std::array<std::uint8_t, DCTSIZE2> kNaturalOrder = {
    0,  1,  8,  16, 9,  2,  3,  10, 17, 24, 32, 25, 18, 11, 4,  5,  12, 19, 26, 33, 40, 48,
    41, 34, 27, 20, 13, 6,  7,  14, 21, 28, 35, 42, 49, 56, 57, 50, 43, 36, 29, 22, 15, 23,
    30, 37, 44, 51, 58, 59, 52, 45, 38, 31, 39, 46, 53, 60, 61, 54, 47, 55, 62, 63};

// For each row of the block and each set of its coefficients (a bit for each column), their
// bits in zigzag order.
constexpr auto kZigzagBitsOfRow = [] {
    std::array<std::uint8_t, DCTSIZE2> zigzagOf{};
    for (int k = 0; k < DCTSIZE2; ++k) zigzagOf[kNaturalOrder[k]] = std::uint8_t(k);
    std::array<std::array<std::uint64_t, 256>, DCTSIZE> table{};
    for (int row = 0; row < DCTSIZE; ++row)
        for (int columns = 0; columns < 256; ++columns)
            for (int column = 0; column < DCTSIZE; ++column)
                if (columns >> column & 1) table[row][columns] |= std::uint64_t(1) << zigzagOf[row * DCTSIZE + column];
    return table;
}();

// A bit for each coefficient that is not 0, at its position in zigzag order.
inline std::uint64_t zigzagNonzero(const JBLOCK& block) {
    std::uint64_t bits = 0;
#ifdef __SSE2__
    const __m128i zero = _mm_setzero_si128();
    for (int row = 0; row < DCTSIZE; row += 2) {
        const __m128i upper = _mm_loadu_si128(reinterpret_cast<const __m128i*>(block + row * DCTSIZE));
        const __m128i lower = _mm_loadu_si128(reinterpret_cast<const __m128i*>(block + (row + 1) * DCTSIZE));
        const __m128i zeros = _mm_packs_epi16(_mm_cmpeq_epi16(upper, zero), _mm_cmpeq_epi16(lower, zero));
        const auto columns = ~unsigned(_mm_movemask_epi8(zeros));
        bits |= kZigzagBitsOfRow[row][columns & 0xFF] | kZigzagBitsOfRow[row + 1][columns >> 8 & 0xFF];
    }
#else
    for (int row = 0; row < DCTSIZE; ++row) {
        unsigned columns = 0;
        for (int column = 0; column < DCTSIZE; ++column)
            columns |= unsigned(block[row * DCTSIZE + column] != 0) << column;
        bits |= kZigzagBitsOfRow[row][columns];
    }
#endif
    return bits;
}

// Codes a block whose DC is `first` and whose AC coefficient k in zigzag order has the length and
// bits magnitudeAt(k), with a bit for each AC coefficient that is not 0 in `nonzero`: the runs of
// zeros come from the bits, without a branch for every coefficient.
template <class MagnitudeAt>
[[gnu::always_inline]] inline bool codeCoefficients(BitString& bits, int first, const MagnitudeAt& magnitudeAt,
                                                    std::uint64_t nonzero, int& lastDc, const HuffmanCodes& dc,
                                                    const HuffmanCodes& ac) {
    bits.reserveForBlock();
    const Magnitude difference = magnitude(first - lastDc);
    lastDc = first;
    if (difference.bits > 11) return false;
    bits.put(std::uint32_t(dc.code[difference.bits]) << difference.bits | difference.value,
             dc.size[difference.bits] + difference.bits);
    int previous = 0;
    while (nonzero) {
        const int k = std::countr_zero(nonzero);
        nonzero &= nonzero - 1;
        int run = k - previous - 1;
        for (; run > 15; run -= 16) bits.put(ac.code[0xF0], ac.size[0xF0]);
        const Magnitude value = magnitudeAt(k);
        const int symbol = run << 4 | value.bits;
        if (value.bits > 10) return false;
        bits.put(std::uint32_t(ac.code[symbol]) << value.bits | value.value, ac.size[symbol] + value.bits);
        previous = k;
    }
    if (previous < DCTSIZE2 - 1) bits.put(ac.code[0], ac.size[0]);
    return true;
}

bool codeBlockInNaturalOrder(BitString& bits, const JBLOCK& block, int& lastDc, const HuffmanCodes& dc,
                             const HuffmanCodes& ac) {
    return codeCoefficients(
        bits, block[0], [&](int k) { return magnitude(block[kNaturalOrder[k]]); },
        zigzagNonzero(block) & ~std::uint64_t(1), lastDc, dc, ac);
}

#if defined(__x86_64__)
// 32 coefficients' lengths and bits (see magnitude), each in its 16-bit lane.
[[gnu::target("avx512bw,avx512cd")]] inline void magnitudesAvx512(__m512i coefficients, std::uint16_t* lengths,
                                                                  std::uint16_t* values) {
    const __m512i absolute = _mm512_abs_epi16(coefficients);
    const __m512i thirtyTwo = _mm512_set1_epi32(32);
    const __m512i lower =
        _mm512_sub_epi32(thirtyTwo, _mm512_lzcnt_epi32(_mm512_cvtepu16_epi32(_mm512_castsi512_si256(absolute))));
    const __m512i upper =
        _mm512_sub_epi32(thirtyTwo, _mm512_lzcnt_epi32(_mm512_cvtepu16_epi32(_mm512_extracti64x4_epi64(absolute, 1))));
    const __m512i length =
        _mm512_inserti64x4(_mm512_castsi256_si512(_mm512_cvtepi32_epi16(lower)), _mm512_cvtepi32_epi16(upper), 1);
    // One less when negative, cut to its length.
    const __m512i adjusted = _mm512_add_epi16(coefficients, _mm512_srai_epi16(coefficients, 15));
    const __m512i mask = _mm512_srlv_epi16(_mm512_set1_epi16(-1), _mm512_sub_epi16(_mm512_set1_epi16(16), length));
    _mm512_store_si512(lengths, length);
    _mm512_store_si512(values, _mm512_and_si512(adjusted, mask));
}

// The block put in zigzag order first, by two permutes of its two halves, with each coefficient's
// length and bits and a bit for each coefficient not 0 made for all of them at once: the coding
// then reads them one after another.
[[gnu::target("avx512bw,avx512cd,lzcnt,bmi")]] bool codeBlockInZigzagAvx512(BitString& bits, const JBLOCK& block,
                                                                            int& lastDc, const HuffmanCodes& dc,
                                                                            const HuffmanCodes& ac) {
    alignas(64) static constexpr auto kOrder = [] {
        std::array<std::int16_t, DCTSIZE2> order{};
        for (int k = 0; k < DCTSIZE2; ++k) order[k] = std::int16_t(kNaturalOrder[k]);
        return order;
    }();
    const __m512i low = _mm512_loadu_si512(block), high = _mm512_loadu_si512(block + DCTSIZE2 / 2);
    const __m512i first = _mm512_permutex2var_epi16(low, _mm512_load_si512(kOrder.data()), high);
    const __m512i second = _mm512_permutex2var_epi16(low, _mm512_load_si512(kOrder.data() + DCTSIZE2 / 2), high);
    alignas(64) std::uint16_t lengths[DCTSIZE2], values[DCTSIZE2];
    magnitudesAvx512(first, lengths, values);
    magnitudesAvx512(second, lengths + DCTSIZE2 / 2, values + DCTSIZE2 / 2);
    const std::uint64_t nonzero = (std::uint64_t(_mm512_test_epi16_mask(first, first)) |
                                   std::uint64_t(_mm512_test_epi16_mask(second, second)) << 32) &
                                  ~std::uint64_t(1);
    return codeCoefficients(
        bits, block[0],
        [&](int k) {
            return Magnitude{int(lengths[k]), std::uint32_t(values[k])};
        },
        nonzero, lastDc, dc, ac);
}
#endif

using BlockCoder = bool (*)(BitString&, const JBLOCK&, int&, const HuffmanCodes&, const HuffmanCodes&);

BlockCoder blockCoder() {
#if defined(__x86_64__)
    if (__builtin_cpu_supports("avx512bw") && __builtin_cpu_supports("avx512cd") && __builtin_cpu_supports("lzcnt") &&
        __builtin_cpu_supports("bmi"))
        return codeBlockInZigzagAvx512;
#endif
    return codeBlockInNaturalOrder;
}

}  // namespace

bool codeBlock(BitString& bits, const JBLOCK& block, int& lastDc, const HuffmanCodes& dc, const HuffmanCodes& ac) {
    static const BlockCoder coder = blockCoder();
    return coder(bits, block, lastDc, dc, ac);
}

bool codeBlockPlainly(BitString& bits, const JBLOCK& block, int& lastDc, const HuffmanCodes& dc,
                      const HuffmanCodes& ac) {
    return codeBlockInNaturalOrder(bits, block, lastDc, dc, ac);
}

void ScanBytes::emit(std::uint32_t word) {
    // Room for four bytes, each followed by a stuffed 0.
    if (m_used + 8 > m_bytes.size()) m_bytes.resize(m_bytes.size() + m_bytes.size() / 2 + 8);
    std::uint8_t* out = m_bytes.data() + m_used;
    // No byte of 0xFF among the four (no zero byte in its complement): all four as they are.
    const std::uint32_t inverse = ~word;
    if (!((inverse - 0x01010101u) & ~inverse & 0x80808080u)) {
        out[0] = std::uint8_t(word >> 24);
        out[1] = std::uint8_t(word >> 16);
        out[2] = std::uint8_t(word >> 8);
        out[3] = std::uint8_t(word);
        m_used += 4;
        return;
    }
    for (int shift = 24; shift >= 0; shift -= 8) {
        const auto byte = std::uint8_t(word >> shift);
        m_bytes[m_used++] = byte;
        if (byte == 0xFF) m_bytes[m_used++] = 0;
    }
}

void ScanBytes::put(std::uint32_t bits, int count) {
    m_buffer = m_buffer << count | bits;
    m_count += count;
    if (m_count >= 32) {
        m_count -= 32;
        emit(std::uint32_t(m_buffer >> m_count));
    }
}

void ScanBytes::append(const BitString& bits) {
    const UnsetPictureBytes& bytes = bits.bytes();
    std::size_t at = 0;
    for (; at + 4 <= bytes.size(); at += 4)
        put(std::uint32_t(bytes[at]) << 24 | std::uint32_t(bytes[at + 1]) << 16 | std::uint32_t(bytes[at + 2]) << 8 |
                bytes[at + 3],
            32);
    for (; at < bytes.size(); ++at) put(bytes[at], 8);
    if (bits.tailCount()) put(bits.tail(), bits.tailCount());
}

void ScanBytes::finish() {
    if (const int partial = m_count % 8) put((1u << (8 - partial)) - 1, 8 - partial);
    m_bytes.resize(m_used);
    while (m_count >= 8) {
        m_count -= 8;
        const auto byte = std::uint8_t(m_buffer >> m_count);
        m_bytes.push_back(byte);
        if (byte == 0xFF) m_bytes.push_back(0);
    }
    m_used = m_bytes.size();
}

}  // namespace velmora::jpeg
