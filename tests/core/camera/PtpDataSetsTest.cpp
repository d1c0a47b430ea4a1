/*
 * Checks how PTP data sets become typed values and how property values become text. Fixtures are
 * written field by field in wire order, so a field that is skipped or read at the wrong width
 * shifts the fields after it. The size limits are tested on both sides, one byte too short and
 * just long enough. Property descriptions are followed from parsing through the offered choices to
 * encoding, and display formatting is checked last.
 */
#include "camera/PtpDataSets.h"
#include "camera/PtpProp.h"

#include "camera/PtpBytes.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace velmora {
namespace {

using test::PtpBytes;
using testing::ElementsAre;

// The two format lists before the manufacturer are not checked by the tests, but the parser must
// step over them, or the four strings at the end would be read from the wrong place.
Bytes deviceInfoFixture() {
    return PtpBytes()
        .u16(100)
        .u32(28)
        .u16(110)
        .string("panasonic.com: 1.0")
        .u16(0)
        .u16Array({0x1001, 0x1002, 0x9404})
        .u16Array({0x4002, 0xC108})
        .u16Array({0x5001, 0x5007})
        .u16Array({0x3801})
        .u16Array({0x3801, 0x3000})
        .string("Panasonic")
        .string("DC-S5")
        .string("1.2")
        .string("X123");
}

TEST(PtpDeviceInfo, ReadsEveryFieldInOrder) {
    const auto info = PTP::DeviceInfo::parse(deviceInfoFixture());
    ASSERT_TRUE(info);
    EXPECT_EQ(info->standardVersion, 100);
    EXPECT_EQ(info->vendorExtensionID, 28u);
    EXPECT_EQ(info->vendorExtensionDesc, "panasonic.com: 1.0");
    EXPECT_THAT(info->operations, ElementsAre(0x1001, 0x1002, 0x9404));
    EXPECT_THAT(info->events, ElementsAre(0x4002, 0xC108));
    EXPECT_THAT(info->properties, ElementsAre(0x5001, 0x5007));
    EXPECT_EQ(info->manufacturer, "Panasonic");
    EXPECT_EQ(info->model, "DC-S5");
    EXPECT_EQ(info->deviceVersion, "1.2");
    EXPECT_EQ(info->serial, "X123");
    EXPECT_TRUE(info->supports(0x9404));
    // 0x100E is not in the fixture's operation list, so support is judged by that list alone.
    EXPECT_FALSE(info->supports(0x100E));
}

TEST(PtpDeviceInfo, TruncatedDataGivesEmptyTailAndTinyDataNothing) {
    const Bytes full = deviceInfoFixture();
    EXPECT_FALSE(PTP::DeviceInfo::parse(Bytes(full.begin(), full.begin() + 8)));
    // Nine bytes are the 2 + 4 + 2 fixed bytes plus the count byte of the first string. Later
    // lists read their count past the end as 0 and come out empty.
    const auto cut = PTP::DeviceInfo::parse(Bytes(full.begin(), full.begin() + 9));
    ASSERT_TRUE(cut);
    EXPECT_EQ(cut->vendorExtensionID, 28u);
    EXPECT_TRUE(cut->operations.empty());
    EXPECT_EQ(cut->model, "");
    // Every prefix parses without reading outside the data, and extra bytes change nothing.
    for (std::size_t n = 0; n <= full.size(); ++n) PTP::DeviceInfo::parse(Bytes(full.begin(), full.begin() + long(n)));
    Bytes longer = full;
    // The padding is not zero, so a parser that read on into it would give a different result.
    longer.insert(longer.end(), 100, 0xEE);
    EXPECT_EQ(PTP::DeviceInfo::parse(longer), PTP::DeviceInfo::parse(full));
}

// The fixed fields take 52 bytes, so the name's count byte is the 53rd. Neighbouring sizes differ,
// 160 by 120 against 6000 by 4000, so a mix-up of the two pairs shows.
Bytes objectInfoFixture(std::uint16_t format, const std::string& name) {
    return PtpBytes()
        .u32(0x00010001)
        .u16(format)
        .u16(0)
        .u32(2048 * 1024)
        .u16(0x3808)
        .u32(9000)
        .u32(160)
        .u32(120)
        .u32(6000)
        .u32(4000)
        .u32(24)
        .u32(0x20)
        .u16(0)
        .u32(0)
        .u32(7)
        .string(name)
        .string("20250614T101500")
        .string("")
        .u8(0);
}

TEST(PtpObjectInfo, ReadsTheFixedFieldsTheNameAndTheDate) {
    const auto info = PTP::ObjectInfo::parse(objectInfoFixture(0x3801, "P1000123.JPG"));
    ASSERT_TRUE(info);
    EXPECT_EQ(info->storageID, 0x00010001u);
    EXPECT_EQ(info->format, 0x3801);
    EXPECT_EQ(info->compressedSize, 2048u * 1024);
    EXPECT_EQ(info->imageWidth, 6000u);
    EXPECT_EQ(info->imageHeight, 4000u);
    EXPECT_EQ(info->parentObject, 0x20u);
    EXPECT_EQ(info->filename, "P1000123.JPG");
    EXPECT_EQ(info->captureDate, "20250614T101500");
    EXPECT_FALSE(info->isFolder());

    // One byte separates refusal from success: 52 bytes lack the name's count byte, while with 53
    // the name is empty and the date is read past the end as empty.
    EXPECT_FALSE(PTP::ObjectInfo::parse(Bytes(52, 0)));
    const auto bare = PTP::ObjectInfo::parse(Bytes(53, 0));
    ASSERT_TRUE(bare);
    EXPECT_EQ(bare->filename, "");
    EXPECT_EQ(bare->captureDate, "");
}

// An extension is looked up after the last dot of the last path part, in either case, so
// DCIM.JPG/NOEXT has none. The video formats 0x300D and 0x300B count only when there is no
// extension: CLIP0001 is a video, IMG_1.XYZ is not. Format 0x3801 marks an image whatever the
// name.
TEST(PtpObjectInfo, TellsImagesAndVideosByNameThenFormat) {
    const struct {
        std::string name;
        std::uint16_t format;
        bool image;
        bool video;
    } cases[] = {
        {"CLIP0001", 0x300D, false, true},        {"CLIP0001", 0x300B, false, true},
        {"IMG_1.MOV", 0x3801, true, true},  // JPEG format code makes it an image too
        {"IMG_1.MOV", 0x3000, false, true},       {"IMG_1.XYZ", 0x300D, false, false},
        {"DSC0001.ARW", 0x3000, true, false},     {"X", 0x3801, true, false},
        {"IMG_2.HIF", 0x3000, true, false},       {"DCIM/100/IMG.3.cr3", 0x3000, true, false},
        {"DCIM.JPG/NOEXT", 0x3000, false, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const auto info = PTP::ObjectInfo::parse(objectInfoFixture(c.format, c.name));
        ASSERT_TRUE(info);
        EXPECT_EQ(info->isImage(), c.image);
        EXPECT_EQ(info->isVideo(), c.video);
    }
}

TEST(PtpStorageInfo, ReadsCapacityAndTexts) {
    const Bytes bytes =
        PtpBytes().u16(4).u16(2).u16(0).u64(64ull << 30).u64(12ull << 30).u32(900).string("SD1").string("CARD");
    const auto info = PTP::StorageInfo::parse(bytes);
    ASSERT_TRUE(info);
    EXPECT_EQ(info->storageType, 4);
    EXPECT_EQ(info->maxCapacity, 64ull << 30);
    EXPECT_EQ(info->freeSpace, 12ull << 30);
    EXPECT_EQ(info->description, "SD1");
    EXPECT_EQ(info->label, "CARD");
    // The fixed part is 2 + 2 + 2 + 8 + 8 + 4 = 26 bytes. Here the strings may be missing
    // altogether, count bytes included.
    EXPECT_FALSE(PTP::StorageInfo::parse(Bytes(25, 0)));
    const auto bare = PTP::StorageInfo::parse(Bytes(26, 0));
    ASSERT_TRUE(bare);
    EXPECT_EQ(bare->description, "");
    EXPECT_EQ(bare->label, "");
}

TEST(PtpPropDesc, ReadsEnumerationsAndRanges) {
    // The default of 100 comes before the current value of 400; they differ so that taking the
    // wrong one is noticed. Form byte 2 announces a counted list.
    const auto iso = PTP::PropDesc::parse(
        PtpBytes().u16(0x500F).u16(6).u8(1).u32(100).u32(400).u8(2).u16(3).u32(100).u32(200).u32(400).bytes());
    ASSERT_TRUE(iso);
    EXPECT_EQ(*iso, PTP::PropDesc(0x500F, 6, true, 400, {100, 200, 400}));

    // Type 3 is signed, so 0xFC18 reads as -1000. Form byte 1 announces minimum, maximum and step
    // in the same type.
    const auto bias = PTP::PropDesc::parse(PtpBytes()
                                               .u16(0x5010)
                                               .u16(3)
                                               .u8(0)
                                               .u16(0)
                                               .u16(0xFC18)
                                               .u8(1)
                                               .u16(std::uint16_t(-3000))
                                               .u16(3000)
                                               .u16(333)
                                               .bytes());
    ASSERT_TRUE(bias);
    EXPECT_FALSE(bias->writable);
    EXPECT_EQ(bias->current, -1000);
    EXPECT_EQ(bias->range, (PTP::PropDesc::Range{-3000, 3000, 333}));

    const auto stepless =
        PTP::PropDesc::parse(PtpBytes().u16(0x5007).u16(4).u8(2).u16(0).u16(0).u8(1).u16(1).u16(1).u16(0).bytes());
    ASSERT_TRUE(stepless);
    EXPECT_FALSE(stepless->writable) << "only get/set byte 1 is writable";
    // A step of 0 is raised to 1, which keeps later divisions and loops over the range from
    // standing still. Minimum equals maximum here, so there is nothing to choose.
    EXPECT_EQ(stepless->range->step, 1);
    EXPECT_TRUE(stepless->choices().empty());

    // Form byte 0 means that the camera lists no permitted values, so both the list and the range
    // stay empty.
    const auto none = PTP::PropDesc::parse(PtpBytes().u16(0x5001).u16(2).u8(0).u8(0).u8(80).u8(0).bytes());
    ASSERT_TRUE(none);
    EXPECT_TRUE(none->values.empty());
    EXPECT_FALSE(none->range);
}

TEST(PtpPropDesc, RejectsStringsAndShortDataAndCapsLongLists) {
    // Five bytes hold only the code, the type and the access byte, without any value.
    EXPECT_FALSE(PTP::PropDesc::parse(Bytes(5, 0)));
    EXPECT_FALSE(PTP::PropDesc::parse(PtpBytes().u16(0xD001).u16(0xFFFF).u8(1).string("a").string("b").u8(0).bytes()));
    EXPECT_FALSE(PTP::PropDesc::parse(PtpBytes().u16(0xD002).u16(0x4004).u8(1).u32(0).bytes()));

    PtpBytes many;
    many.u16(0x500D).u16(4).u8(1).u16(0).u16(7).u8(2).u16(600);
    for (int i = 0; i < 600; ++i) many.u16(std::uint16_t(i));
    const auto desc = PTP::PropDesc::parse(many.bytes());
    ASSERT_TRUE(desc);
    // The first 512 entries are kept, so the last value is 511 and the remaining 88 are left out.
    ASSERT_EQ(desc->values.size(), 512u);
    EXPECT_EQ(desc->values.back(), 511);

    // A count larger than the data reads zeros for the missing values but stays within the cap.
    const auto cut =
        PTP::PropDesc::parse(PtpBytes().u16(0x500D).u16(4).u8(1).u16(0).u16(7).u8(2).u16(0xFFFF).u16(5).bytes());
    ASSERT_TRUE(cut);
    EXPECT_EQ(cut->values.size(), 512u);
    EXPECT_EQ(cut->values.front(), 5);
}

// A long range is thinned by a wider stride from the minimum, and the maximum appears only when a
// stride lands on it. From -3000 to 3000 by 333 there are 18 whole strides, so 19 values ending at
// -3000 + 18 * 333 = 2994. For ten million steps the stride is 10000000 / 150 rounded up, 66667;
// 149 strides end at 9933383 and one more would pass the maximum.
TEST(PtpPropDesc, ChoicesStayWithin151Values) {
    using Range = PTP::PropDesc::Range;
    const struct {
        Range range;
        std::size_t count;
        std::int64_t first;
        std::int64_t last;
        const char* why;
    } cases[] = {
        {{100, 25600, 1}, 26, 100, 25100, "stride 1000"},
        {{-3000, 3000, 333}, 19, -3000, 2994, "stride 333, max not on the stride"},
        {{0, 150, 1}, 151, 0, 150, "exactly 150 steps keeps stride 1"},
        {{0, 151, 1}, 76, 0, 150, "151 steps doubles the stride"},
        {{0, 10'000'000, 1}, 150, 0, 9'933'383, "no listed stride fits: stride 66667"},
        {{1, 1, 1}, 0, 0, 0, "empty range"},
        {{std::numeric_limits<std::int64_t>::min(), std::numeric_limits<std::int64_t>::max(), std::int64_t(1) << 62},
         4,
         std::numeric_limits<std::int64_t>::min(),
         std::int64_t(1) << 62,
         "full 64-bit span"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.why);
        const PTP::PropDesc desc(0x500F, 6, true, 0, {}, c.range);
        const auto choices = desc.choices();
        ASSERT_EQ(choices.size(), c.count);
        // Calling front() or back() on an empty vector is undefined, so the row without choices
        // stops here.
        if (c.count == 0) continue;
        EXPECT_EQ(choices.front(), c.first);
        EXPECT_EQ(choices.back(), c.last);
        EXPECT_LE(choices.back(), c.range.max);
    }
    // Listed values are returned in the order given, not sorted.
    EXPECT_THAT(PTP::PropDesc(0x5005, 4, true, 2, {4, 2, 7}).choices(), ElementsAre(4, 2, 7));
}

TEST(PtpPropDesc, EncodesInTheTypeWidth) {
    // Keeps only the low bytes that the type has room for: 0x1FF becomes FF in one byte.
    EXPECT_THAT(PTP::PropDesc(0, 2, true, 0).encode(0x1FF), ElementsAre(0xFF));
    EXPECT_THAT(PTP::PropDesc(0, 3, true, 0).encode(-1000), ElementsAre(0x18, 0xFC));
    EXPECT_THAT(PTP::PropDesc(0, 6, true, 0).encode(0x03000011), ElementsAre(0x11, 0, 0, 0x03));
    EXPECT_EQ(PTP::PropDesc(0, 8, true, 0).encode(1).size(), 8u);
    // For 0x4002, which is not one of the scalar types 1 to 8, the reported width is 8.
    EXPECT_EQ(PTP::PropDesc(0, 0x4002, true, 0).byteSize(), 8);
}

// Each property has its own scale. Apertures are hundredths, and shutter times are tenths of a
// millisecond: 40 is 4 ms, or 1/250, and 25000 is 2.5 s. Bias is in thousandths, and 0xFC18 stored
// without its sign must still show as -1.0. Unknown programs print in decimal, unknown white
// balance and focus modes in hex.
TEST(PtpProp, FormatsValuesAsThePanelsShowThem) {
    using PTP::Prop;
    const struct {
        Prop prop;
        std::int64_t value;
        std::string want;
    } cases[] = {
        {Prop::program, 2, "P"},
        {Prop::program, 6, "Thể thao"},
        {Prop::program, 0x8001, "32769"},
        {Prop::fNumber, 280, "f/2.8"},
        {Prop::fNumber, 1100, "f/11.0"},
        {Prop::shutter, 0, "Auto"},
        {Prop::shutter, -5, "Auto"},
        {Prop::shutter, 40, "1/250"},
        {Prop::shutter, 3, "1/3333"},
        {Prop::shutter, 9999, "1/1"},
        {Prop::shutter, 25000, "2.5\""},
        {Prop::iso, 0xFFFFFF, "Auto"},
        {Prop::iso, 0xFFFF, "Auto"},
        {Prop::iso, 3200, "3200"},
        {Prop::exposureBias, 0x0000FC18, "-1.0 EV"},
        {Prop::exposureBias, -1333, "-1.3 EV"},
        {Prop::exposureBias, 0, "+0.0 EV"},
        {Prop::exposureBias, 700, "+0.7 EV"},
        {Prop::whiteBalance, 4, "Nắng"},
        {Prop::whiteBalance, 0x8001, "0x8001"},
        {Prop::focusMode, 2, "AF"},
        {Prop::focusMode, 0x8010, "0x8010"},
        {Prop::battery, 75, "75%"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.want);
        EXPECT_EQ(PTP::format(c.prop, c.value), c.want);
    }
    EXPECT_EQ(PTP::title(Prop::iso), "ISO");
    EXPECT_EQ(PTP::title(Prop::whiteBalance), "Cân bằng trắng");
    EXPECT_EQ(PTP::propFromCode(0x5010), Prop::exposureBias);
    // A code without a matching property gives an empty result, so callers must check before using
    // it.
    EXPECT_FALSE(PTP::propFromCode(0x5011));
}

}  // namespace
}  // namespace velmora
