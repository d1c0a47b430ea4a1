#include "io/JpegEntropy.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

namespace velmora::jpeg {
namespace {

// The standard tables a compressor sets up for colour pictures.
struct StandardCodes {
    HuffmanCodes dc, ac;
    StandardCodes() {
        jpeg_compress_struct info{};
        jpeg_error_mgr errors{};
        info.err = jpeg_std_error(&errors);
        jpeg_create_compress(&info);
        info.in_color_space = JCS_RGB;
        info.input_components = 3;
        jpeg_set_defaults(&info);
        dc = HuffmanCodes::from(*info.dc_huff_tbl_ptrs[0]);
        ac = HuffmanCodes::from(*info.ac_huff_tbl_ptrs[0]);
        jpeg_destroy_compress(&info);
    }
};

struct Coded {
    std::vector<std::uint8_t> bytes;
    std::uint32_t tail = 0;
    int tailCount = 0;
    std::vector<bool> accepted;
    int lastDc = 0;
    bool operator==(const Coded&) const = default;
};

// The blocks coded one after another into one string of bits, as a band codes them.
template <class Coder>
Coded codedBy(Coder coder, const std::vector<std::vector<JCOEF>>& blocks) {
    const StandardCodes codes;
    BitString bits;
    Coded coded;
    for (const auto& values : blocks) {
        JBLOCK block{};
        std::copy(values.begin(), values.end(), block);
        coded.accepted.push_back(coder(bits, block, coded.lastDc, codes.dc, codes.ac));
    }
    bits.close();
    coded.bytes.assign(bits.bytes().begin(), bits.bytes().end());
    coded.tail = bits.tail();
    coded.tailCount = bits.tailCount();
    return coded;
}

// Blocks in natural order, whose zigzag order the coders must find alike.
std::vector<JCOEF> filled(JCOEF value) { return std::vector<JCOEF>(DCTSIZE2, value); }
std::vector<JCOEF> only(int position, JCOEF value, JCOEF first = 0) {
    std::vector<JCOEF> block(DCTSIZE2, 0);
    block[0] = first;
    block[std::size_t(position)] = value;
    return block;
}

// The coder a processor with vector instructions picks and the plain one write the same bits for
// the extremes of the format: the longest values of either sign, runs of more than 15 zeros, a
// last coefficient that leaves no end of block, and the values out of range both refuse.
TEST(JpegEntropy, TheVectorAndPlainCodersWriteTheSameBits) {
    std::vector<std::vector<JCOEF>> blocks = {
        filled(0),
        filled(1023),
        filled(-1023),
        filled(-1),
        only(63, 1, -2047),    // the largest DC difference, then the last coefficient alone
        only(63, -512, 2047),  // across the whole range of DC differences
        only(7, 300),          // a run of more than 15 zeros in zigzag order: column 7 of row 0
        only(56, -1),          // and of more than 47: row 7, column 0
        only(62, 1023),
        only(1, 1024),  // out of range: more than 10 bits
        only(8, -1024),
        only(0, 0, 0),
    };
    // Sparse noise of every length of value, as a photo's blocks are.
    std::uint32_t state = 99;
    for (int b = 0; b < 2000; ++b) {
        std::vector<JCOEF> block(DCTSIZE2, 0);
        for (auto& value : block) {
            state = state * 1664525u + 1013904223u;
            if (state >> 28 < 5) value = JCOEF((int(state >> 8 & 2047) - 1023) >> (state >> 4 & 7));
        }
        blocks.push_back(block);
    }
    const Coded vector = codedBy(codeBlock, blocks);
    EXPECT_EQ(vector, codedBy(codeBlockPlainly, blocks));
    EXPECT_FALSE(vector.accepted[9]);
    EXPECT_FALSE(vector.accepted[10]);
    EXPECT_TRUE(vector.accepted[8]);
}

}  // namespace
}  // namespace velmora::jpeg
