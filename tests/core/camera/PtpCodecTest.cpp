/*
 * Pins down the byte-level rules of the PTP codec: how a command is laid out, how a container is
 * parsed and described, and how the reader and the 32-bit array parser treat short or dishonest
 * input. Inputs are little-endian bytes, either literal or built with test helpers. The reader is
 * forgiving: missing bytes count as zero and its offset stops at the end of the data. Counts and
 * lengths come from the device, so they are bounded before they are used. The tests share no
 * state.
 */
#include "camera/Ptp.h"
#include "camera/PtpReader.h"

#include "camera/PtpBytes.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace velmora {
namespace {

using test::PtpBytes;
using testing::ElementsAre;

TEST(PtpContainer, CommandHasTheUsbLayout) {
    // The length field counts the whole block: 12 header bytes plus 4 for one parameter gives
    // 0x10. Type 1, code 0x1008 and a zero transaction ID follow, low byte first.
    EXPECT_THAT(PTP::command(0x1008, {0x00010001}),
                ElementsAre(0x10, 0, 0, 0, 0x01, 0, 0x08, 0x10, 0, 0, 0, 0, 0x01, 0, 0x01, 0));
    EXPECT_EQ(PTP::command(0x1001, {}).size(), 12u);
}

// The parameters are limited by both the length field and the real size, whichever is smaller.
// Length 22 leaves 10 bytes after the header, which makes two whole parameters and 2 bytes over.
TEST(PtpContainer, ParsesParametersWithinTheDataAndTheLengthField) {
    const struct {
        Bytes bytes;
        std::optional<std::vector<std::uint32_t>> params;
        const char* why;
    } cases[] = {
        {Bytes(11, 0), std::nullopt, "shorter than a header"},
        {test::container(3, 0x2001, 1), std::vector<std::uint32_t>{}, "a bare header"},
        {PtpBytes().u32(16).u16(3).u16(0x2001).u32(1).u32(7).u32(8), std::vector<std::uint32_t>{7},
         "length field 16 of 20 bytes"},
        {PtpBytes().u32(22).u16(3).u16(0x2001).u32(1).u32(7).u32(8).u16(9), std::vector<std::uint32_t>{7, 8},
         "2 trailing bytes ignored"},
        {PtpBytes().u32(4).u16(3).u16(0x2001).u32(1).u32(7), std::vector<std::uint32_t>{}, "length field below 12"},
        {PtpBytes().u32(0xFFFFFFFF).u16(3).u16(0x2001).u32(1).u32(7), std::vector<std::uint32_t>{7},
         "oversized length cut to the data"},
        {test::container(2, 0x1009, 1, {}, Bytes(1 << 20, 0xAB)), std::vector<std::uint32_t>(5, 0xABABABAB),
         "a 1 MB data container: five parameters at most, the payload is not read"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.why);
        const auto container = PTP::Container::parse(c.bytes);
        // Presence is asserted first, so that the dereference of c.params below never meets an
        // empty optional.
        ASSERT_EQ(container.has_value(), c.params.has_value());
        if (container) {
            EXPECT_EQ(container->params, *c.params);
        }
    }
}

TEST(PtpContainer, RoundTripsAndDescribesItself) {
    PTP::Container response(PTP::responseBlock, PTP::responseOK, {5});
    // A non-zero ID shows that bytes() writes the transaction ID and that parse() reads it back.
    response.transactionID = 42;
    EXPECT_EQ(PTP::Container::parse(response.bytes()), response);
    EXPECT_EQ(response.description(), "type=3 code=0x2001 params=[0x00000005]");
    EXPECT_EQ(PTP::Container(4, 0x4002, {1, 0xABCDEF}).description(),
              "type=4 code=0x4002 params=[0x00000001, 0x00ABCDEF]");
    EXPECT_EQ(PTP::Container(4, 0xC108).description(), "type=4 code=0xC108");
    EXPECT_EQ(PTP::hex(0x9a), "0x009A");
}

TEST(PtpReader, ReadsPastTheEndAsZerosWithoutMoving) {
    const Bytes one{0x34};
    PTPReader reader(one);
    // Only the low byte exists: the high byte reads as 0, and the offset advances by the one byte
    // that was there.
    EXPECT_EQ(reader.u16(), 0x34);
    EXPECT_EQ(reader.offset, 1u);
    EXPECT_EQ(reader.u32(), 0u);
    EXPECT_EQ(reader.u8(), 0);
    EXPECT_EQ(reader.offset, 1u);
    // Peeking differs from reading: without two bytes left it reports nothing instead of a zero.
    EXPECT_FALSE(reader.peekU16());
    const Bytes four{1, 2, 3, 4};
    PTPReader full(four);
    EXPECT_EQ(full.peekU16(), 0x0201);
    // Starts at the first byte again because the peek did not move the offset; the upper four
    // bytes are missing and read as 0.
    EXPECT_EQ(full.u64(), 0x04030201u);
}

// The count byte gives UTF-16 units including the terminator. "EOS R6" has 6 units plus 1, so the
// offset ends at 1 + 7 * 2 = 15.
TEST(PtpReader, ReadsStringsByTheirCount) {
    const struct {
        Bytes bytes;
        std::string want;
        std::size_t offset;
        const char* why;
    } cases[] = {
        {{}, "", 0, "no count byte: nothing consumed"},
        {{0}, "", 1, "count 0 consumes its byte"},
        {PtpBytes().string("EOS R6"), "EOS R6", 15, "terminator dropped"},
        {PtpBytes().u8(5).u16('A').u16('B'), std::string("AB\0\0", 4), 5,
         "short data: missing units read as 0, last one dropped"},
        {PtpBytes().u8(3).u16('A').u16(0).u16('B'), std::string("A\0B", 3), 7, "an inner null stays"},
        {PtpBytes().u8(2).u16(0x1EA1).u16(0), "\xE1\xBA\xA1", 5, "Vietnamese letter"},
        {PtpBytes().u8(2).u16(0xD83D).u16(0xDE00), "\xF0\x9F\x98\x80", 5, "surrogate pair"},
        {PtpBytes().u8(2).u16(0xDC00).u16('x'), "\xEF\xBF\xBDx", 5, "lone surrogate replaced"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.why);
        PTPReader reader(c.bytes);
        EXPECT_EQ(reader.string(), c.want);
        EXPECT_EQ(reader.offset, c.offset);
    }
}

TEST(PtpReader, SixteenBitArraysRejectHugeCountsWithoutSkipping) {
    const Bytes hugeBytes = PtpBytes().u32(10000).u16(1).u16(2);
    PTPReader huge(hugeBytes);
    EXPECT_TRUE(huge.u16Array().empty());
    // Only the count is consumed, so the next read returns the first element of the refused array.
    EXPECT_EQ(huge.offset, 4u);
    EXPECT_EQ(huge.u16(), 1);

    const Bytes emptyBytes = PtpBytes().u32(0);
    PTPReader empty(emptyBytes);
    EXPECT_TRUE(empty.u16Array().empty());

    const Bytes big = PtpBytes().u32(9999).bytes();  // read in full, missing elements are 0
    PTPReader large(big);
    EXPECT_EQ(large.u16Array().size(), 9999u);

    const Bytes normalBytes = PtpBytes().u16Array({0x1001, 0x1002});
    PTPReader normal(normalBytes);
    EXPECT_THAT(normal.u16Array(), ElementsAre(0x1001, 0x1002));
}

// The type code selects width and sign: bytes 18 FC are -1000 as type 3 but 64536 as type 4. A
// string (0xFFFF) yields no number yet is consumed, 1 + 2 * 2 = 5 bytes, while 0x4004 is left
// unread.
TEST(PtpReader, ReadsValuesOfEveryDataType) {
    const struct {
        std::uint16_t type;
        Bytes bytes;
        std::optional<std::int64_t> want;
        std::size_t offset;
    } cases[] = {
        {1, {0xFF}, -1, 1},
        {2, {0xFF}, 255, 1},
        {3, {0x18, 0xFC}, -1000, 2},
        {4, {0x18, 0xFC}, 0xFC18, 2},
        {5, {0xFF, 0xFF, 0xFF, 0xFF}, -1, 4},
        {6, {0xFF, 0xFF, 0xFF, 0xFF}, 0xFFFFFFFF, 4},
        {7, {1, 0, 0, 0, 0, 0, 0, 0x80}, std::int64_t(0x8000000000000001ull), 8},
        {8, {1, 2}, 0x0201, 2},
        {0xFFFF, PtpBytes().string("x"), std::nullopt, 5},
        {0x4004, {1, 2}, std::nullopt, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.type);
        PTPReader reader(c.bytes);
        EXPECT_EQ(reader.value(c.type), c.want);
        EXPECT_EQ(reader.offset, c.offset);
    }
}

// Unlike u16Array, a short list is refused whole and not padded with zeros.
TEST(PtpArrays, ThirtyTwoBitArrayNeedsEveryElement) {
    EXPECT_TRUE(PTP::parseUInt32Array(PtpBytes().u32(4).u32(1).u32(2).u32(3).bytes()).empty());
    EXPECT_THAT(PTP::parseUInt32Array(PtpBytes().u32(3).u32(1).u32(2).u32(3).bytes()), ElementsAre(1, 2, 3));
    EXPECT_TRUE(PTP::parseUInt32Array(PtpBytes().u32(0).bytes()).empty());
    EXPECT_TRUE(PTP::parseUInt32Array(Bytes{1, 0}).empty());
    // In 32-bit arithmetic 0xFFFFFFFF * 4 + 4 wraps to 0, so a size check done that way would
    // accept this count.
    EXPECT_TRUE(PTP::parseUInt32Array(PtpBytes().u32(0xFFFFFFFF).u32(1).bytes()).empty());
}

}  // namespace
}  // namespace velmora
