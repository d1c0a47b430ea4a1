/*
 * Checks how raw values and packets of Lumix and Canon EOS cameras become labels, settings and
 * request bytes, and how makers share the standard white balance and drive labels. No host or
 * session is involved: bytes are built by hand and passed straight to the parsers and formatters,
 * or values go to a vocabulary from the vendor registry. Rows of cases run through one loop that
 * prints enough to find a failing row. Truncated packets and false lengths sit beside the good
 * ones, because the parsers work from sizes and counts carried in the data.
 */
#include "camera/vendors/CanonEOS.h"
#include "camera/vendors/Lumix.h"
#include "camera/vendors/VendorEntry.h"

#include "camera/PtpBytes.h"

#include <array>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace velmora {
namespace {

using test::PtpBytes;
using testing::ElementsAre;
using testing::IsEmpty;

// The numbers carry their own scale. A shutter value is 1000 times the denominator, so 250000
// gives 1/250 and 2500 gives 1/2.5; with the top bit set the rest is thousandths of a second, so
// 0x80000000 + 1300 gives 1.3". Apertures are tenths of an f-number. Exposure counts thirds of a
// stop with 0x8000 as a sign bit, not two's complement: 0x8001 is -1/3, shown as -0.3, and 5 is
// 5/3, shown as +1.7.
TEST(LumixVocabulary, LabelsFollowPanasonicEncodings) {
    const struct {
        RemoteSetting prop;
        std::uint32_t value;
        const char* want;
    } cases[] = {
        {RemoteSetting::shutter, 250000, "1/250"},
        {RemoteSetting::shutter, 2500, "1/2.5"},
        {RemoteSetting::shutter, 0x80000000 + 2000, "2\""},
        {RemoteSetting::shutter, 0x80000000 + 1300, "1.3\""},
        {RemoteSetting::shutter, 0xFFFFFFFF, "Bulb"},
        {RemoteSetting::aperture, 28, "F2.8"},
        {RemoteSetting::aperture, 40, "F4"},
        {RemoteSetting::aperture, 0xFFFF, "—"},
        {RemoteSetting::exposure, 0x8001, "-0.3"},
        {RemoteSetting::exposure, 0, "0.0"},
        {RemoteSetting::exposure, 5, "+1.7"},
        {RemoteSetting::iso, 0xFFFFFFFE, "i-ISO"},
        {RemoteSetting::iso, 0xFFFFFFFF, "Auto"},
        {RemoteSetting::iso, 3200, "3200"},
        {RemoteSetting::whiteBalance, 0x8016, "WB 0x8016"},
        {RemoteSetting::whiteBalance, 0x8014, "AWBc"},
        {RemoteSetting::mode, 4, "#4"},
        {RemoteSetting::mode, 12, "S&Q"},
        {RemoteSetting::colorTemperature, 5500, "5500K"},
        {RemoteSetting::colorTemperature, 0, "—"},
        {RemoteSetting::quality, 4, "RAW+FINE"},
        {RemoteSetting::quality, 2, "#2"},
    };
    // The same number differs by setting: 0xFFFFFFFF is Bulb for the shutter and Auto for ISO, so
    // the message names the setting as well as the value.
    for (const auto& c : cases)
        EXPECT_EQ(Lumix::format(c.prop, c.value), c.want) << settingKey(c.prop) << " " << c.value;
    EXPECT_EQ(remoteSettingFromKey(0x02000051), std::nullopt) << "white balance's code is not its key";
    EXPECT_EQ(remoteSettingFromKey(0x02000050), RemoteSetting::whiteBalance);
}

// In a list reply the second word counts extra header words to skip; then come the current value,
// a 32-bit count and the values. The width passed by the caller applies to the current value and
// the entries, but not to the count.
TEST(LumixVocabulary, ListAndGetRepliesAreReadWithinTheirBounds) {
    // The count promises three values, but after 100 and 200 just two of the four bytes needed
    // remain, so the two whole values are kept.
    const Bytes twoOfThree = PtpBytes().u32(0x02000020).u32(0).u32(1000).u32(3).u32(100).u32(200).u16(3);
    EXPECT_EQ(Lumix::parseList(twoOfThree, 4), (SettingValue{4, 1000, {100, 200}}))
        << "a value cut short ends the list";
    // One extra word, 0xFFFF, stands before the data. Without the skip it would be read as the
    // current value instead of 7.
    const Bytes shortValues = PtpBytes().u32(0).u32(1).u32(0xFFFF).u16(7).u32(2).u16(1).u16(2);
    EXPECT_EQ(Lumix::parseList(shortValues, 2), (SettingValue{2, 7, {1, 2}})) << "the header words are skipped";
    // 64 header words run past the reply, so there is no current value to read and the whole reply
    // is refused.
    EXPECT_EQ(Lumix::parseList(PtpBytes().u32(0).u32(64).bytes(), 4), std::nullopt);
    // A count of 512 is refused outright, unlike the count of 3 above, which was merely cut to
    // what had arrived.
    EXPECT_EQ(Lumix::parseList(PtpBytes().u32(0).u32(0).u32(5).u32(512).bytes(), 4), std::nullopt);
    EXPECT_EQ(Lumix::parseList(twoOfThree, 3), std::nullopt);
    EXPECT_EQ(Lumix::parseList(PtpBytes().u32(0).u32(0).u16(5).bytes(), 2), std::nullopt) << "no count";

    // A get reply has no header count: code, size, then the value, so E8 03 00 00 reads as 1000.
    // Here the width comes from the reply and not from the caller, and the list of values stays
    // empty.
    EXPECT_EQ(Lumix::parseGet(PtpBytes().u32(0).u32(4).raw({0xE8, 0x03, 0, 0}).bytes()), (SettingValue{4, 1000, {}}));
    EXPECT_EQ(Lumix::parseGet(PtpBytes().u32(0).u32(2).u16(0x41).bytes()), (SettingValue{2, 0x41, {}}));
    EXPECT_EQ(Lumix::parseGet(PtpBytes().u32(0).u32(1).u8(1).bytes()), std::nullopt);
    EXPECT_EQ(Lumix::parseGet(PtpBytes().u32(0).u32(4).u16(1).bytes()), std::nullopt);
}

TEST(LumixVocabulary, RequestsHaveTheCamerasByteLayouts) {
    // Code, size and value go out little-endian, and the size word must match the bytes after it:
    // 0x0003D090 (250000) takes four, 0x41 takes two.
    EXPECT_THAT(Lumix::setData(0x02000031, 0x0003D090, 4),
                ElementsAre(0x31, 0, 0, 0x02, 4, 0, 0, 0, 0x90, 0xD0, 0x03, 0));
    EXPECT_THAT(Lumix::setData(0x02000041, 0x41, 2), ElementsAre(0x41, 0, 0, 0x02, 2, 0, 0, 0, 0x41, 0));
    // Height goes before width on the wire although the struct is filled width first: 0x0438 is
    // 1080 and 0x0780 is 1920.
    EXPECT_THAT(Lumix::liveViewSizeData({1920, 1080, 0, 30}),
                ElementsAre(0x11, 0, 0x80, 0x0D, 8, 0, 0, 0, 0x38, 0x04, 0x80, 0x07, 0, 0, 0x1E, 0));
}

TEST(LumixVocabulary, LiveViewRepliesAreCutWithinTheirBounds) {
    // The length of 20 covers what follows it: two bytes of count, two of record size and two
    // records of eight bytes. Height again precedes width.
    const Bytes sizes = PtpBytes()
                            .u32(0x0D800012)
                            .u32(20)
                            .u16(2)
                            .u16(8)
                            .u16(1080)
                            .u16(1920)
                            .u16(0)
                            .u16(30)
                            .u16(480)
                            .u16(640)
                            .u16(1)
                            .u16(60);
    EXPECT_THAT(Lumix::parseLiveViewSizes(sizes),
                ElementsAre(Lumix::LiveViewSize{1920, 1080, 0, 30}, Lumix::LiveViewSize{640, 480, 1, 60}));
    Bytes wrongRecord = sizes;
    // Byte 10 is the low byte of the record size, after two words and the count. Six bytes cannot
    // hold the four 16-bit fields, so no record is returned.
    wrongRecord[10] = 6;
    EXPECT_THAT(Lumix::parseLiveViewSizes(wrongRecord), IsEmpty());
    EXPECT_THAT(Lumix::parseLiveViewSizes(PtpBytes().u32(0).u32(200).u16(1).u16(8).bytes()), IsEmpty())
        << "length past the data";

    const Bytes jpeg{0xFF, 0xD8, 0xFF, 0xE0, 1, 2, 0xFF, 0xD9};
    // Filler on both sides shows that the image is found by its FF D8 and FF D9 markers and that
    // none of the surrounding bytes end up in it.
    Bytes payload(100, 0x11);
    payload.insert(payload.end(), jpeg.begin(), jpeg.end());
    payload.insert(payload.end(), 10, 0x22);
    EXPECT_EQ(Lumix::liveViewJPEG(payload), jpeg);
    // 106 bytes keep the filler and the first six bytes of the image, which drops the closing FF
    // D9.
    Bytes open(payload.begin(), payload.begin() + 106);
    EXPECT_EQ(Lumix::liveViewJPEG(open), Bytes(open.begin() + 100, open.end())) << "no end marker: to the end";
    EXPECT_EQ(Lumix::liveViewJPEG(Bytes(50, 0xFF)), std::nullopt);
    EXPECT_EQ(Lumix::liveViewJPEG(Bytes{0xFF, 0xD8, 0xFF, 0}), std::nullopt);
}

TEST(LumixVocabulary, MeterAperturesAndExposureList) {
    // The sign bit works as it does for exposure, so 0x8006 is six thirds below zero. A reading of
    // 31 is refused rather than clamped.
    EXPECT_EQ(Lumix::meterThirds(PtpBytes().u32(0).u32(2).u16(0x8006).bytes()), -6);
    EXPECT_EQ(Lumix::meterThirds(PtpBytes().u32(0).u32(2).u16(31).bytes()), std::nullopt);
    EXPECT_EQ(Lumix::meterThirds(PtpBytes().u32(0).u32(3).u16(1).bytes()), std::nullopt);
    EXPECT_EQ(Lumix::meterThirds(PtpBytes().u32(0).u32(4).u16(9).bytes()), std::nullopt) << "size 4 needs both halves";
    // 24 lies off the third-stop scale, between 22 and 25, and is dropped together with 0xFFFF. If
    // nothing in the list is on the scale, the list comes back unchanged instead of empty.
    EXPECT_THAT(Lumix::thirdStopApertures({17, 18, 20, 22, 24, 25, 0xFFFF}), ElementsAre(17, 18, 20, 22, 25));
    EXPECT_THAT(Lumix::thirdStopApertures({0, 0xFFFF}), ElementsAre(0, 0xFFFF));
    EXPECT_EQ(Lumix::probeCodes().size(), 96u);
    EXPECT_EQ(Lumix::probeCodes().back(), 0x02000202u);
    // Steps rise in exposure, not in raw value: 0x800F (-15 thirds) is at index 0, 0x8001 at 14,
    // zero at 15 and +15 thirds at 30, which makes 15 + 1 + 15 = 31.
    const auto exposure = Lumix::exposureList();
    ASSERT_EQ(exposure.size(), 31u);
    EXPECT_EQ(exposure.front(), 0x800Fu);
    EXPECT_EQ(exposure[14], 0x8001u);
    EXPECT_EQ(exposure[15], 0u);
    EXPECT_EQ(exposure.back(), 15u);
}

// Builds one EOS event record. The size word includes its own eight header bytes, so a payload of
// 8 gives 16; writing the payload size alone would put the next record's start in the wrong place.
Bytes record(std::uint32_t type, const Bytes& payload) {
    return PtpBytes().u32(std::uint32_t(8 + payload.size())).u32(type).raw(payload).bytes();
}

TEST(CanonEOSVocabulary, EventDataSplitsIntoRecordsUntilTheEndOrABrokenOne) {
    // Size 8 with type 0 ends the list, while size 8 with another type is a real record without
    // payload. Whatever stops the walk, the records already read are kept. A size below 8 could
    // not even cover the header, and 400 would lead outside the data.
    const struct {
        Bytes data;
        std::vector<std::uint32_t> types;
        const char* why;
    } cases[] = {
        {PtpBytes().u32(8).u32(0), {}, "only the end record"},
        {PtpBytes().u32(8).u32(0xC189), {0xC189}, "an empty record of another type"},
        {PtpBytes().raw(record(0xC189, Bytes(8))).u32(4).u32(0xC18A).u32(0), {0xC189}, "a size below 8 stops"},
        {PtpBytes().raw(record(0xC189, Bytes(8))).u32(8).u32(0).raw(record(0xC18A, Bytes(4))),
         {0xC189},
         "the end record ends the list"},
        {PtpBytes().raw(record(0xC189, Bytes(8))).u32(400).u32(0xC18A), {0xC189}, "a record past the data stops"},
        {PtpBytes().raw(record(0xC189, Bytes(8))).u16(7), {0xC189}, "a short tail is dropped"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.why);
        std::vector<std::uint32_t> types;
        for (const auto& r : CanonEOS::parseEvents(c.data)) types.push_back(r.type);
        EXPECT_EQ(types, c.types);
    }
    // With no payload to read from, both accessors must give 0.
    const auto empty = CanonEOS::parseEvents(PtpBytes().u32(8).u32(0xC189).bytes());
    ASSERT_EQ(empty.size(), 1u);
    EXPECT_EQ(empty[0].propCode(), 0u);
    EXPECT_EQ(empty[0].value(), 0u);
}

TEST(CanonEOSVocabulary, RecordFieldsAreReadOnlyWhereTheRecordHasThem) {
    // The claimed count and the number of values written are separate arguments, so a record can
    // promise more than it holds.
    auto list = [](std::uint32_t count, std::size_t values) {
        PtpBytes r;
        r.u32(0xD103).u32(3).u32(count);
        for (std::size_t i = 0; i < values; ++i) r.u32(std::uint32_t(i));
        return CanonEOS::Record{0xC18A, record(0xC18A, r)};
    };
    // 1023 is accepted and 1024 is not, even with all its values present. A list shorter than its
    // count is dropped whole, unlike Lumix::parseList, which keeps the entries that fit.
    EXPECT_THAT(list(0, 0).available(), IsEmpty());
    EXPECT_THAT(list(1024, 1024).available(), IsEmpty());
    EXPECT_THAT(list(3, 2).available(), IsEmpty());
    EXPECT_EQ(list(1023, 1023).available().size(), 1023u);

    // Eight header bytes and 32 zeros make 40, the offset where the name starts, so one more byte
    // is needed. The size word still says 40 after the push: the name's end comes from the bytes
    // held. Byte 8 is the low byte of the handle.
    Bytes added = record(0xC181, Bytes(32, 0));
    EXPECT_EQ((CanonEOS::Record{0xC181, added}.object()), std::nullopt) << "40 bytes are too short";
    added.push_back('A');
    added[8] = 0x44;
    const auto object = CanonEOS::Record{0xC181, added}.object();
    ASSERT_TRUE(object);
    EXPECT_EQ(object->handle, 0x44u);
    EXPECT_EQ(object->name, "A") << "a name without its zero runs to the end";

    // In a transfer request the name starts at byte 28, not 40. The zero after B must end it, or
    // the x and the 0xEE padding would join the name.
    Bytes transfer = record(0xC186, PtpBytes().u32(7).u16(0x3801).u16(0).u32(0x55).u32(12).u32(0).raw({'B', 0, 'x'}));
    transfer.resize(40, 0xEE);
    const auto taken = CanonEOS::Record{0xC186, transfer}.object();
    ASSERT_TRUE(taken);
    EXPECT_EQ(*taken, (CanonEOS::Object{7, 0, 0x3801, 12, 0, "B"})) << "transfer requests carry no storage nor parent";
    // The record type picks the layout, so the same bytes under a type that describes no object
    // give nothing.
    EXPECT_EQ((CanonEOS::Record{0xC189, transfer}.object()), std::nullopt);
    // C3 opens a two-byte sequence that 28 cannot continue, so C3 alone becomes U+FFFD and the
    // parenthesis survives.
    EXPECT_EQ((CanonEOS::Record{0xC181, record(0xC181, PtpBytes().u32(1).raw(Bytes(28, 0)).raw({0xC3, 0x28, 0}))}
                   .object()
                   ->name),
              "\xEF\xBF\xBD(")
        << "invalid UTF-8 is replaced";
}

TEST(CanonEOSVocabulary, ImageFormatsPackAndRead) {
    auto quality = [](std::vector<std::array<std::uint32_t, 3>> entries, std::uint32_t count) {
        PtpBytes r;
        r.u32(0xD120).u32(count);
        for (const auto& [kind, size, compression] : entries) r.u32(16).u32(kind).u32(size).u32(compression);
        return CanonEOS::Record{0xC189, record(0xC189, r)};
    };
    // An entry packs into 16 bits: kind in the low nibble, compression in the next, size above, so
    // {1, 0, 3} is 0x0031. A second entry takes the upper half. Three do not fit and give
    // 0xFFFFFFFF, which is labelled with a dash.
    EXPECT_EQ(CanonEOS::packImageFormat(quality({{1, 0, 3}}, 1)), 0x0031u);
    EXPECT_EQ(CanonEOS::packImageFormat(quality({{1, 0, 3}, {6, 0, 0}}, 2)), 0x00060031u);
    EXPECT_EQ(CanonEOS::packImageFormat(quality({{1, 0, 3}}, 3)), 0xFFFFFFFFu);
    EXPECT_EQ(CanonEOS::packImageFormat(quality({{1, 0, 3}}, 2)), 0x0031u) << "a missing second entry reads zeros";
}

TEST(CanonEOSVocabulary, LabelsFollowCanonsExposureCoding) {
    // Shutter codes are eighths of a stop around 0x38, one second: 0x11 gives 2^(39/8), about 29.3
    // s, and 0x61 gives 2^(-41/8), about 1/35. Customary names win where they exist: 0x10 computes
    // to 32 s but reads 30". Apertures follow 2^((code - 8) / 16), so 0x20 is 2^1.5, or F2.8.
    const struct {
        RemoteSetting prop;
        std::uint32_t value;
        const char* want;
    } cases[] = {
        {RemoteSetting::quality, 0x0031, "JPEG L Fine"},
        {RemoteSetting::quality, 0x00060031, "JPEG L Fine + RAW"},
        {RemoteSetting::quality, 0x0136, "cRAW"},
        {RemoteSetting::quality, 0x0728, "HEIF"},
        {RemoteSetting::quality, 0x0321, "JPEG ? Normal"},
        {RemoteSetting::quality, 0xFFFFFFFF, "—"},
        {RemoteSetting::quality, 0x0003, "loại 3"},
        {RemoteSetting::shutter, 0x10, "30\""},
        {RemoteSetting::shutter, 0x60, "1/30"},
        {RemoteSetting::shutter, 0x11, "29.3\""},
        {RemoteSetting::shutter, 0x61, "1/35"},
        {RemoteSetting::shutter, 12, "Bulb"},
        {RemoteSetting::shutter, 0, "Auto"},
        {RemoteSetting::shutter, 0x3B, "0.8\""},
        {RemoteSetting::aperture, 0x09, "F1.0"},
        {RemoteSetting::aperture, 0x20, "F2.8"},
        {RemoteSetting::aperture, 0xB0, "Auto"},
        {RemoteSetting::exposure, 0, "0.0"},
        {RemoteSetting::exposure, 0x05, "+0.7"},
        {RemoteSetting::exposure, 0xFD, "-0.3"},
        {RemoteSetting::exposure, 0x04, "+0.5"},
        {RemoteSetting::exposure, 0xF8, "-1.0"},
        {RemoteSetting::exposure, 0x0B, "+1.3"},
        {RemoteSetting::iso, 1, "Auto"},
        {RemoteSetting::iso, 0x49, "#0x49"},
        {RemoteSetting::iso, 0x6D, "2500"},
        {RemoteSetting::whiteBalance, 7, "WB 0x7"},
        {RemoteSetting::whiteBalance, 0, "AWB"},
        {RemoteSetting::driveMode, 3, "#3"},
        {RemoteSetting::driveMode, 2, "Video"},
        {RemoteSetting::mode, 18, "#18"},
        {RemoteSetting::mode, 0x37, "Fv"},
        {RemoteSetting::colorTemperature, 0, "—"},
        {RemoteSetting::colorTemperature, 5200, "5200K"},
    };
    // Exposure is a signed byte in eighths, where 3 and 5 stand for one and two thirds: 5 reads
    // +0.7, and 0x0B, which is 8 + 3, reads +1.3. Codes without a name show their number, so an
    // unfamiliar value stays visible.
    for (const auto& c : cases)
        EXPECT_EQ(CanonEOS::format(c.prop, c.value), c.want) << settingKey(c.prop) << " " << c.value;
}

TEST(CanonEOSVocabulary, CodesRulesAndNames) {
    // The first word is the total length of 12, itself included, and the 16-bit code is widened to
    // four bytes.
    EXPECT_THAT(CanonEOS::setData(0xD103, 0x48), ElementsAre(0x0C, 0, 0, 0, 0x03, 0xD1, 0, 0, 0x48, 0, 0, 0));
    for (const RemoteSetting p : allRemoteSettings) {
        // The round trip fails if two settings ever share a code.
        EXPECT_EQ(CanonEOS::prop(CanonEOS::code(p)), p);
        EXPECT_EQ(CanonEOS::readOnly(p), p == RemoteSetting::mode || p == RemoteSetting::quality);
    }
    EXPECT_EQ(CanonEOS::prop(0xD111), std::nullopt);
    EXPECT_TRUE(CanonEOS::isVideoMode(20));
    EXPECT_FALSE(CanonEOS::isVideoMode(19));
    // Unlike the label, this is not rounded to thirds: 3 eighths are 3 * 3 / 8 = 1.125, and 0xF8
    // is -8 eighths, or -3.
    EXPECT_DOUBLE_EQ(CanonEOS::exposureThirds(8), 3.0);
    EXPECT_DOUBLE_EQ(CanonEOS::exposureThirds(3), 1.125);
    EXPECT_DOUBLE_EQ(CanonEOS::exposureThirds(0xF8), -3.0);
    EXPECT_EQ(CanonEOS::battery(4), "75%");
    EXPECT_EQ(CanonEOS::battery(3), std::nullopt);
    EXPECT_EQ(CanonEOS::eventName(0xC1B6), "ObjectAddedEx64LFN");
    EXPECT_EQ(CanonEOS::eventName(0xC1F0), "0xC1F0");
    // R100 and R10 differ by one last digit and get opposite answers, so comparing a shortened
    // model name would be wrong.
    EXPECT_TRUE(CanonEOS::locksButtonsWhenTethered("Canon EOS RP"));
    EXPECT_TRUE(CanonEOS::locksButtonsWhenTethered("Canon EOS R100"));
    EXPECT_FALSE(CanonEOS::locksButtonsWhenTethered("Canon EOS R10"));
}

// The standard PTP white balance and drive values read the same for every property-based maker;
// each maker's own values and names come first.
TEST(StandardPTPVocabulary, MakersShareTheStandardLabelsAndAddTheirOwn) {
    const struct {
        const char* maker;
        RemoteSetting setting;
        std::uint32_t value;
        const char* want;
    } cases[] = {
        {"nikon", RemoteSetting::whiteBalance, 0x0002, "AWB"},
        {"sony", RemoteSetting::whiteBalance, 0x0005, "Huỳnh quang"},
        {"fujifilm", RemoteSetting::whiteBalance, 0x0007, "Flash"},
        {"nikon", RemoteSetting::whiteBalance, 0x8016, "Ánh sáng tự nhiên"},
        {"sony", RemoteSetting::whiteBalance, 0x8001, "Huỳnh quang ấm"},
        {"fujifilm", RemoteSetting::whiteBalance, 0x0008, "Dưới nước"},
        {"fujifilm", RemoteSetting::whiteBalance, 0x0003, "#0x3"},
        {"nikon", RemoteSetting::driveMode, 0x0002, "Liên tục"},
        {"sony", RemoteSetting::driveMode, 0x0002, "Liên tục Hi"},
        {"sony", RemoteSetting::driveMode, 0x0001, "Đơn"},
        {"fujifilm", RemoteSetting::driveMode, 0x0001, "Đơn"},
        {"fujifilm", RemoteSetting::driveMode, 0x8010, "#0x8010"},
    };
    for (const auto& c : cases) {
        const PropertyVendor* words = VendorRegistry::shared().byKey(c.maker)->vocabulary;
        // These are the standard PTP codes for white balance and still capture mode. A row that is
        // not white balance gets 0x5013, so a row for a third setting needs its own code here.
        const std::uint16_t code = c.setting == RemoteSetting::whiteBalance ? 0x5005 : 0x5013;
        EXPECT_EQ(words->format(c.setting, code, c.value), c.want) << c.maker << " " << c.value;
    }
}

}  // namespace
}  // namespace velmora
