/*
 * Checks the Sony property parser and labels on hand-built bytes, then runs SonyDriver against a
 * scripted host. Each driver test queues the exchanges it expects, triggers the driver, and lets
 * the host settle or moves its clock forward. Queue order is part of the check, and TearDown fails
 * on a mismatch or an exchange that never took place. Except in the handshake tests, refreshSony
 * is called without start, so no tick adds refreshes while time is stepped.
 */
#include "camera/vendors/SonyDriver.h"
#include "camera/vendors/SonyVocabulary.h"

#include "TestEnvironment.h"
#include "camera/ScriptedVendorHost.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace velmora {
namespace {

using namespace std::chrono_literals;
using test::PtpBytes;
using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;

// One property of the all-properties data set.
struct Record {
    std::uint16_t code;
    std::uint16_t type = 4;  // 2: UINT8, 4: UINT16, 6: UINT32
    std::uint32_t current = 0;
    std::vector<std::uint32_t> list;
    std::uint8_t getSet = 1;
    std::uint8_t enabled = 1;
};

// Writes the value in the width its type demands; anything other than 2 or 4 is written as 32
// bits. A wrong width would shift everything that follows in the data set.
void put(PtpBytes& b, std::uint16_t type, std::uint32_t v) {
    if (type == 2) b.u8(std::uint8_t(v));
    else if (type == 4) b.u16(std::uint16_t(v));
    else b.u32(v);
}

// The layout has two value slots, and both get the same number. A closing form byte of 0 means no
// list, while 2 announces a list with a 16-bit count and values as wide as the property itself.
PtpBytes& record(PtpBytes& b, const Record& r) {
    b.u16(r.code).u16(r.type).u8(r.getSet).u8(r.enabled);
    put(b, r.type, r.current);
    put(b, r.type, r.current);
    if (r.list.empty()) return b.u8(0);
    b.u8(2).u16(std::uint16_t(r.list.size()));
    for (const auto v : r.list) put(b, r.type, v);
    return b;
}

// The header is eight bytes, the record count and then a zero word, with the records following
// directly.
Bytes dataset(const std::vector<Record>& records) {
    PtpBytes b;
    b.u32(std::uint32_t(records.size())).u32(0);
    for (const auto& r : records) record(b, r);
    return b.bytes();
}

// Runs from 100 to 1090 in steps of 10, so an index translates at once: 5 is ISO 150, 20 is 300,
// 90 is 1000. A hundred entries leave room for distances above the 60 steps of one pass.
std::vector<std::uint32_t> isoList() {
    std::vector<std::uint32_t> values;
    for (std::uint32_t i = 0; i < 100; ++i) values.push_back(100 + 10 * i);
    return values;
}

class SonyDriverTest : public testing::Test {
protected:
    SonyDriverTest() { host.driver = &driver; }
    void TearDown() override {
        EXPECT_THAT(host.script->mismatches(), IsEmpty());
        EXPECT_TRUE(host.script->finished()) << "every scripted exchange took place";
    }
    // Queues one read of all properties together with the records the camera answers with.
    void expectRefresh(const std::vector<Record>& records) {
        host.expect(Sony::getAllDevicePropData, {}, dataset(records));
    }
    // Each step is an exchange of its own, with a single direction byte: 0x01 goes up, and 0xFF,
    // which is -1 as a signed byte, goes down.
    void expectSteps(std::uint16_t code, int count, std::uint8_t direction) {
        for (int i = 0; i < count; ++i)
            host.expect(Sony::setControlDeviceB, {code}, std::nullopt, PTP::responseOK, Bytes{direction});
    }
    Record iso(std::size_t index) const { return {0xD21E, 6, isoList()[index], isoList()}; }

    // Must stay ahead of driver: members are built in declaration order, and the driver is
    // constructed from the host.
    test::ScriptedVendorHost host{test::freshDirectory("sony-downloads")};
    SonyDriver driver{host};
};

TEST(SonyVocabulary, TheDataSetIsReadWithinItsBounds) {
    EXPECT_THAT(Sony::parseAll(dataset({})), IsEmpty());
    // One byte is shorter than the header, and must give an empty table instead of a read past the
    // end.
    EXPECT_THAT(Sony::parseAll(Bytes{5}), IsEmpty());

    // The codes are all different, so the table's size shows the cap on records and not duplicates
    // falling together.
    PtpBytes many;
    many.u32(5000).u32(0);
    for (std::uint16_t code = 1; code <= 5000; ++code) record(many, {code, 2, 7});
    EXPECT_EQ(Sony::parseAll(many.bytes()).size(), Sony::kMaxRecords);

    PtpBytes stops;
    stops.u32(3).u32(0);
    record(stops, {0x5007, 4, 280});
    // The header promises three records, but the second has a type the parser does not know. The
    // record after it is well formed and still must not appear.
    stops.u16(0x5008).u16(0x4002).u8(1).u8(1).u32(0).u32(0).u8(0);
    record(stops, {0x5009, 4, 1});
    auto table = Sony::parseAll(stops.bytes());
    EXPECT_THAT(table, ElementsAre(testing::Key(0x5007))) << "an unknown data type ends the parse";

    PtpBytes text;
    text.u32(2).u32(0);
    text.u16(0xD200).u16(0xFFFF).u8(1).u8(1).string("v1").string("v2").u8(0);
    // getSet is 1 but enabled is 2, and a property is writable only if both allow it.
    record(text, {0xD201, 4, 9, {}, 1, 2});
    table = Sony::parseAll(text.bytes());
    ASSERT_THAT(table, ElementsAre(testing::Key(0xD201))) << "a string property is skipped, the next one read";
    EXPECT_FALSE(table.at(0xD201).writable) << "settable but not enabled";

    PtpBytes secondList;
    secondList.u32(4).u32(0);
    // Directly after this list comes another record, so its code 0xD20D must not be taken for the
    // count of a second list. Further down, 0x5013 does have a second list, and the record behind
    // it is found only if that list is consumed.
    record(secondList, {0x5005, 4, 2, {2, 4}});
    record(secondList, {0xD20D, 6, 0x000100FA});  // the next record: no second list is read
    record(secondList, {0x5013, 4, 1, {1, 2}});
    secondList.u16(2).u16(8).u16(9);  // a second list, read and dropped
    record(secondList, {0x5004, 2, 3});
    table = Sony::parseAll(secondList.bytes());
    // Keys come in ascending order, which puts 0x5004 first although it was written last.
    ASSERT_THAT(table,
                ElementsAre(testing::Key(0x5004), testing::Key(0x5005), testing::Key(0x5013), testing::Key(0xD20D)));
    EXPECT_THAT(table.at(0x5013).values, ElementsAre(1, 2));
    EXPECT_EQ(table.at(0x5004).current, 3);
}

TEST(SonyVocabulary, LabelsFollowTheCamerasEncodings) {
    // The same setting is read differently by code and value. Exposure is a signed 16-bit number
    // of thousandths: 0xFD44 is -700, hence "-0.7", and 30 rounds to an unsigned "0.0". Aperture
    // is in hundredths. For 0xD21E the low 24 bits hold the ISO, 0xC80 being 3200, and a top byte
    // of 1 adds "NR". Shutter packs a fraction, 1 above 0xFA, or 1/250. Values without a label
    // appear in hex.
    const struct {
        RemoteSetting prop;
        std::uint16_t code;
        std::uint32_t value;
        const char* want;
    } cases[] = {
        {RemoteSetting::exposure, 0x5010, 0xFD44, "-0.7"},
        {RemoteSetting::exposure, 0x5010, 30, "0.0"},
        {RemoteSetting::exposure, 0x5010, 1300, "+1.3"},
        {RemoteSetting::aperture, 0x5007, 0, "—"},
        {RemoteSetting::aperture, 0x5007, 280, "F2.8"},
        {RemoteSetting::aperture, 0x5007, 400, "F4"},
        {RemoteSetting::iso, 0xD21E, 0x01000C80, "3200 NR"},
        {RemoteSetting::iso, 0xD21E, 0xFFFFFF, "Auto"},
        {RemoteSetting::iso, 0xD21E, 0x02000C80, "3200"},
        {RemoteSetting::iso, 0x500F, 0xFFFF, "Auto"},
        {RemoteSetting::iso, 0x500F, 800, "800"},
        {RemoteSetting::mode, 0x500E, 0x8054, "Phim Auto"},
        {RemoteSetting::mode, 0x500E, 3, "A"},
        {RemoteSetting::mode, 0x500E, 0x9999, "#0x9999"},
        {RemoteSetting::shutter, 0xD20D, 0x000100FA, "1/250"},
        {RemoteSetting::whiteBalance, 0x5005, 0x8012, "Nhiệt độ màu"},
        {RemoteSetting::whiteBalance, 0x5005, 0x9, "#0x9"},
        {RemoteSetting::colorTemperature, 0xD20F, 5600, "5600K"},
        {RemoteSetting::driveMode, 0x5013, 0x8005, "Hẹn giờ 2 s"},
        {RemoteSetting::quality, 0x5004, 0x13, "RAW + JPEG Fine"},
    };
    for (const auto& c : cases) EXPECT_EQ(Sony::format(c.prop, c.code, c.value), c.want) << std::hex << c.value;
    EXPECT_TRUE(Sony::isVideoMode(0x8050));
    // 0x808F is the last video mode and 0x8090 the first value beyond the range.
    EXPECT_TRUE(Sony::isVideoMode(0x808F));
    EXPECT_FALSE(Sony::isVideoMode(0x8090));
}

TEST_F(SonyDriverTest, TheHandshakeLeadsToAForcedReadAndTheTick) {
    host.expect(Sony::sdioConnect, {1, 0, 0});
    host.expect(Sony::sdioConnect, {2, 0, 0});
    // The reply is little-endian: 0x2C 0x01 is 0x012C, the 300 in the log line below.
    host.expect(Sony::getSDIOExtDeviceInfo, {200}, Bytes{0x2C, 0x01, 0, 0});
    host.expect(Sony::sdioConnect, {3, 0, 0});
    expectRefresh({iso(0), {Sony::batteryLevel, 2, 80}});
    driver.start();
    ASSERT_TRUE(host.settle());
    EXPECT_THAT(host.lines(),
                ElementsAre("Sony: bắt tay SDIO (PC Remote)…", "Sony: giao thức 300, 4 byte thông tin mở rộng",
                            "Sony: sẵn sàng điều khiển — đọc thông số chụp…", "Sony: 2 thuộc tính"));
    EXPECT_EQ(host.table.at(settingKey(RemoteSetting::iso)).current, 100u);
    EXPECT_EQ(host.battery, "80%");
    // The level is replaced by 101 to show that an implausible reading clears the earlier "80%"
    // instead of leaving it on display.
    expectRefresh({iso(0), {Sony::batteryLevel, 2, 101}});
    ASSERT_TRUE(host.step(1s)) << "the tick reads every property";
    EXPECT_EQ(host.battery, std::nullopt) << "a level above 100 is not shown";
}

TEST_F(SonyDriverTest, AFailedHandshakeStepEndsItWithTheMenuHint) {
    host.expect(Sony::sdioConnect, {1, 0, 0});
    // Nothing is queued after this refusal, so going on to the device information or the third
    // connect would be a mismatch.
    host.expect(Sony::sdioConnect, {2, 0, 0}, std::nullopt, PTP::responseGeneralError);
    driver.start();
    ASSERT_TRUE(host.settle());
    ASSERT_TRUE(host.step(5s)) << "no later step, no refresh, no tick";
    EXPECT_EQ(host.lines().back(), "!Sony SDIOConnect 2 lỗi: Máy ảnh trả lời 0x2002");
    EXPECT_EQ(host.problem, "Sony: MENU › Mạng › Kết nối USB = PC Remote (Điều khiển từ xa PC).");
    EXPECT_FALSE(driver.timerRunning());
}

TEST_F(SonyDriverTest, ASetIsCorrectedWithAtMostTwoPassesOfSteps) {
    // The target is index 90 and the camera stands at 20, so the first pass wants 70 steps and is
    // held to 60. If it lands on 80, ten more in the same direction remain. If it lands on 0, the
    // steps worked backwards, so the second pass turns round, and its 90 are again held to 60.
    const struct {
        std::size_t afterFirstPass;
        std::uint8_t secondDirection;
        int secondCount;
        const char* why;
    } cases[] = {
        {80, 0x01, 10, "the first pass came closer: same direction"},
        {0, 0xFF, 60, "the first pass moved away: turned round, at most 60"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.why);
        expectRefresh({iso(20)});
        driver.refreshSony(true);
        ASSERT_TRUE(host.settle());

        const std::uint32_t target = isoList()[90];
        host.expect(Sony::setControlDeviceA, {0xD21E}, std::nullopt, PTP::responseOK, PtpBytes().u32(target));
        driver.setSetting(RemoteSetting::iso, target);
        ASSERT_TRUE(host.settle());
        // The read-back is due 800 ms after the set. Nothing is queued yet, so an earlier request
        // would show as a mismatch.
        ASSERT_TRUE(host.step(799ms));
        expectRefresh({iso(20)});  // the camera kept its value
        expectSteps(0xD21E, 60, 0x01);
        expectRefresh({iso(c.afterFirstPass)});
        expectSteps(0xD21E, c.secondCount, c.secondDirection);
        // The camera ends at 85, still short of 90, so the 5 s without traffic prove that the
        // limit on passes stops the driver, not success.
        expectRefresh({iso(85)});
        ASSERT_TRUE(host.step(1ms));
        ASSERT_TRUE(host.step(5s)) << "no third pass";
    }
    EXPECT_THAT(host.lines(), Contains("Đặt ISO = 1000 → 0x2001 OK"));
}

TEST_F(SonyDriverTest, ASetToTheCurrentValueOnlyReadsBack) {
    expectRefresh({iso(5)});
    driver.refreshSony(true);
    ASSERT_TRUE(host.settle());
    // The value is sent even though the last refresh already showed it; only the correcting steps
    // are left out.
    host.expect(Sony::setControlDeviceA, {0xD21E}, std::nullopt, PTP::responseOK, PtpBytes().u32(isoList()[5]));
    driver.setSetting(RemoteSetting::iso, isoList()[5]);
    ASSERT_TRUE(host.settle());
    ASSERT_TRUE(host.step(799ms));
    expectRefresh({iso(5)});
    ASSERT_TRUE(host.step(1ms));
    ASSERT_TRUE(host.step(5s)) << "no steps";
}

TEST_F(SonyDriverTest, SettingsWithoutAListAreSteppedByTheCamera) {
    expectRefresh({{0xD21E, 6, 400}});
    driver.refreshSony(true);
    ASSERT_TRUE(host.settle());
    expectRefresh({{0xD21E, 6, 400}});
    // A step of 0 sends no control command but still refreshes.
    driver.stepSetting(RemoteSetting::iso, 0);
    ASSERT_TRUE(host.settle());
    // Without a list there is no target to compute, so -3 becomes three single steps down and one
    // refresh at the end.
    expectSteps(0xD21E, 3, 0xFF);
    expectRefresh({{0xD21E, 6, 200}});
    driver.stepSetting(RemoteSetting::iso, -3);
    ASSERT_TRUE(host.settle());
    EXPECT_EQ(host.table.at(settingKey(RemoteSetting::iso)).current, 200u);
    driver.stepSetting(RemoteSetting::shutter, 1);
    ASSERT_TRUE(host.settle()) << "no code for the setting: nothing";
}

TEST_F(SonyDriverTest, ShotsWaitingInMemoryAreDrainedOneRefreshAtATime) {
    expectRefresh({{Sony::objectInMemory, 4, 0x8000}});
    driver.refreshSony(true);
    ASSERT_TRUE(host.settle()) << "0x8000 is no shot";

    // The shutter sequence is half press down, full press down, full press up, half press up, with
    // 2 for down and 1 for up. Each command follows the one before by 150 ms.
    host.expect(Sony::setControlDeviceB, {Sony::halfPress}, std::nullopt, PTP::responseOK, Bytes{2, 0});
    driver.capture();
    ASSERT_TRUE(host.settle());
    const std::pair<std::uint16_t, Bytes> rest[] = {
        {Sony::fullPress, {2, 0}}, {Sony::fullPress, {1, 0}}, {Sony::halfPress, {1, 0}}};
    for (const auto& [control, data] : rest) {
        ASSERT_TRUE(host.step(149ms));
        host.expect(Sony::setControlDeviceB, {control}, std::nullopt, PTP::responseOK, data);
        ASSERT_TRUE(host.step(1ms));
    }
    // The refresh is due 950 ms after the last command, so 949 ms must pass without traffic.
    ASSERT_TRUE(host.step(949ms));
    // The value 0x8001 reports a waiting shot. Each download is followed by a new refresh, and the
    // loop ends only when that returns 0x8000.
    expectRefresh({{Sony::objectInMemory, 4, 0x8001}});
    host.expect(PTP::getObjectInfo, {Sony::bufferHandle}, test::objectInfo(0x3801, "DSC00001.JPG"));
    host.expect(PTP::getObject, {Sony::bufferHandle}, Bytes(100, 7));
    expectRefresh({{Sony::objectInMemory, 4, 0x8001}});
    // The camera offers the same name again. It is fetched a second time, but the host stores it
    // once.
    host.expect(PTP::getObjectInfo, {Sony::bufferHandle}, test::objectInfo(0x3801, "DSC00001.JPG"));
    host.expect(PTP::getObject, {Sony::bufferHandle}, Bytes(100, 7));
    expectRefresh({{Sony::objectInMemory, 4, 0x8000}});
    ASSERT_TRUE(host.step(1ms)) << "0.15 s after the last step and 0.8 s more";
    ASSERT_EQ(host.saved.size(), 1u);
    EXPECT_EQ(host.saved[0].first, "DSC00001.JPG");
    EXPECT_THAT(host.lines(), Contains("Bỏ qua DSC00001.JPG (không thuộc loại file cần nhập, hoặc đã có)"))
        << "the same name twice is taken once";
}

TEST_F(SonyDriverTest, MovieEventsFollowTheRecordingStateOrInvertOutsideTheEchoWindow) {
    expectRefresh({{0x5005, 4, 2}, {Sony::recordingState, 2, 0}});
    driver.refreshSony(true);
    ASSERT_TRUE(host.settle());

    // Marks a movie command of our own as sent just now, which opens the 3 s echo window.
    host.toggledAt = host.loop.now();
    expectRefresh({{0x5005, 4, 2}, {Sony::recordingState, 2, 0}});
    driver.handleEvent(PTP::Container(PTP::eventBlock, Sony::evMovieRec));
    ASSERT_TRUE(host.settle());
    EXPECT_FALSE(host.movie) << "within 3 s of our own command: its echo";

    // The state goes from 0 to 1 while the window is still open: a reported change is believed
    // even there.
    expectRefresh({{0x5005, 4, 4}, {Sony::recordingState, 2, 1}});
    driver.handleEvent(PTP::Container(PTP::eventBlock, Sony::evMovieRec));
    ASSERT_TRUE(host.settle());
    EXPECT_TRUE(host.movie) << "the recording state says so";
    EXPECT_EQ(host.lines().back(), "Sony quay: đổi 0x5005 2→4, 0xD21D 0→1");

    ASSERT_TRUE(host.step(3001ms));
    // The recording state is still 1, the same as in the last refresh. Only a change in it
    // decides, so the unchanged 1 does not keep the movie flag on and the event flips it from true
    // to false.
    expectRefresh({{0x5005, 4, 4}, {Sony::recordingState, 2, 1}});
    driver.handleEvent(PTP::Container(PTP::eventBlock, Sony::evMovieRec));
    ASSERT_TRUE(host.settle());
    EXPECT_FALSE(host.movie) << "nothing changed, long after our command: inverted";
}

}  // namespace
}  // namespace velmora
