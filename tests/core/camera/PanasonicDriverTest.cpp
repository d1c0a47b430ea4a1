/*
 * Runs PanasonicDriver against a scripted host to check reading, writing, stepping and event
 * handling. A test queues the expected exchanges in order, calls the driver and settles the host;
 * results are then read from host.table, which holds each setting's width, current value and
 * allowed values, and from the logged lines. Many tests fill that table first, because the driver
 * takes the write width and the steps from it. Delayed work runs only when the test moves the
 * clock with step.
 */
#include "camera/vendors/PanasonicDriver.h"

#include "TestEnvironment.h"
#include "camera/ScriptedVendorHost.h"
#include "camera/vendors/Lumix.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace velmora {
namespace {

using namespace std::chrono_literals;
using test::PtpBytes;
using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;

class PanasonicDriverTest : public testing::Test {
protected:
    // Declared before driver, which is constructed from it and must be destroyed first.
    test::ScriptedVendorHost host{test::freshDirectory("panasonic-downloads")};
    PanasonicDriver driver{host};
    void TearDown() override {
        // Both checks are needed: the first catches exchanges that differ from the script, the
        // second those that never came. Tests that expect silence rely on this, since they queue
        // nothing.
        EXPECT_THAT(host.script->mismatches(), IsEmpty());
        EXPECT_TRUE(host.script->finished()) << "every scripted exchange took place";
    }
};

TEST_F(PanasonicDriverTest, ListGetAndSetRoundTripWithTheCamerasLayouts) {
    // A full read takes two requests: the list under 0x02000020 for the allowed values, then the
    // current value under 0x02000021.
    host.expect(Lumix::listProperty, {0x02000020},
                PtpBytes().u32(0x02000020).u32(0).u32(400).u32(3).u32(200).u32(400).u32(800));
    host.expect(Lumix::getProperty, {0x02000021}, PtpBytes().u32(0x02000021).u32(4).u32(400));
    driver.read(RemoteSetting::iso, false);
    ASSERT_TRUE(host.settle());
    EXPECT_EQ(host.table.at(settingKey(RemoteSetting::iso)), (SettingValue{4, 400, {200, 400, 800}}));
    EXPECT_EQ(host.lines().back(), "ISO: 400 (0x190)");

    // One step up from 400 in {200, 400, 800} is 800, sent in four bytes because the table entry
    // has width 4.
    host.expect(Lumix::setProperty, {0x02000021}, std::nullopt, PTP::responseOK,
                PtpBytes().u32(0x02000021).u32(4).u32(800));
    driver.stepSetting(RemoteSetting::iso, 1);
    ASSERT_TRUE(host.settle());
    EXPECT_EQ(host.table.at(settingKey(RemoteSetting::iso)).current, 800u) << "taken at once";
    EXPECT_THAT(host.lines(), Contains("Đặt ISO = 800 → 0x2001 OK"));

    // Nothing may be sent for 399 ms. The read-back then answers 640, not the 800 that was set,
    // and the table must follow the camera.
    ASSERT_TRUE(host.step(399ms));
    host.expect(Lumix::getProperty, {0x02000021}, PtpBytes().u32(0x02000021).u32(4).u32(640));
    ASSERT_TRUE(host.step(1ms)) << "read back 0.4 s later";
    EXPECT_EQ(host.table.at(settingKey(RemoteSetting::iso)).current, 640u) << "what the camera took";
}

TEST_F(PanasonicDriverTest, TwoByteSettingsAreWrittenInTwoBytesAndReadOnlyOnesNotAtAll) {
    // The width of 2 in this entry decides how many bytes the write carries, so 56 goes out as 38
    // 00 after a size word of 2.
    host.table[settingKey(RemoteSetting::aperture)] = {2, 40, {}};
    host.expect(Lumix::setProperty, {0x02000041}, std::nullopt, PTP::responseOK,
                Bytes{0x41, 0, 0, 0x02, 2, 0, 0, 0, 56, 0});
    // Mode and drive mode are refused before anything is sent, which is why a single write is
    // queued for three calls.
    driver.setSetting(RemoteSetting::mode, 1);
    driver.setSetting(RemoteSetting::driveMode, 1);
    driver.setSetting(RemoteSetting::aperture, 56);
    ASSERT_TRUE(host.settle());
    host.open = false;
    // With the session closed, the call ends in a logged error and no exchange.
    driver.setSetting(RemoteSetting::aperture, 40);
    EXPECT_EQ(host.lines().back(), "!Chưa mở phiên với máy ảnh.");
}

TEST_F(PanasonicDriverTest, SteppingMovesThroughTheAllowedValuesWithoutWrapping) {
    // A step starts from the listed value nearest to the current one, and the index is held within
    // the list. From 24 the nearest is 20, so +1 sends 30; 25 is as far from 20 as from 30, takes
    // 20, and -1 sends 10. With 20 and +5 the index stops at the last entry, 30.
    const struct {
        std::vector<std::uint32_t> allowed;
        std::uint32_t current;
        int by;
        std::optional<std::uint32_t> sent;
        const char* why;
    } cases[] = {
        {{10, 20, 30}, 10, -1, std::nullopt, "down from the first value"},
        {{10, 20, 30}, 30, 1, std::nullopt, "up from the last value"},
        {{10, 20, 30}, 20, 5, 30, "a long step stops at the end"},
        {{10, 20, 30}, 24, 1, 30, "from the nearest listed value"},
        {{10, 20, 30}, 25, -1, 10, "a tie takes the lower index"},
        {{10}, 99, 1, std::nullopt, "a single value"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.why);
        // Each row overwrites the entry, as the row before may have changed the current value.
        host.table[settingKey(RemoteSetting::colorTemperature)] = {2, c.current, c.allowed};
        // Rows without a sent value queue nothing, so any write fails in TearDown. The read-back
        // does not disturb the next row because settle does not move the clock the 0.4 s it waits
        // for.
        if (c.sent)
            host.expect(Lumix::setProperty, {0x02000052}, std::nullopt, PTP::responseOK,
                        PtpBytes().u32(0x02000052).u32(2).u16(std::uint16_t(*c.sent)));
        driver.stepSetting(RemoteSetting::colorTemperature, c.by);
        ASSERT_TRUE(host.settle());
    }
}

TEST_F(PanasonicDriverTest, ChoicesFallBackAndThinApertures) {
    // An entry with no allowed values gets the built-in exposure list, -15 to +15 thirds.
    // Apertures from the camera are thinned to third stops, which drops 24, and a setting missing
    // from the table has no choices.
    host.table[settingKey(RemoteSetting::exposure)] = {2, 0, {}};
    const auto exposure = driver.choices(RemoteSetting::exposure);
    ASSERT_EQ(exposure.size(), 31u);
    EXPECT_EQ(exposure.front(), 0x800Fu);
    host.table[settingKey(RemoteSetting::aperture)] = {2, 18, {17, 18, 24, 25}};
    EXPECT_THAT(driver.choices(RemoteSetting::aperture), ElementsAre(17, 18, 25));
    EXPECT_THAT(driver.choices(RemoteSetting::iso), IsEmpty());
}

TEST_F(PanasonicDriverTest, AModeChangeReadsTheOtherSettingsAgainOnce) {
    // The old mode must be in the table, since the reread depends on the new value, 3, differing
    // from it.
    host.table[settingKey(RemoteSetting::mode)] = {2, 0, {}};
    host.expect(Lumix::getProperty, {0x02000082}, PtpBytes().u32(0x02000082).u32(2).u16(3));
    // Every other setting is asked for its list, in the order of allRemoteSettings, and each is
    // refused. A refusal must neither stop the round nor add a line to the log.
    for (const RemoteSetting p : allRemoteSettings)
        if (p != RemoteSetting::mode) host.expect(Lumix::listProperty, {Lumix::listCode(p)}, std::nullopt, 0x2002);
    driver.readCurrent(RemoteSetting::mode, true);
    ASSERT_TRUE(host.settle());
    EXPECT_EQ(host.table.at(settingKey(RemoteSetting::mode)).current, 3u);
    EXPECT_THAT(host.lines(), ElementsAre("Đổi chế độ chụp → đọc lại các thông số")) << "quiet reads log nothing else";
}

TEST_F(PanasonicDriverTest, PropertyEventsAreAcknowledgedAheadOfOtherWork) {
    // No mode is in the table beforehand, so this first reading is not a change and starts no
    // reread.
    host.expect(Lumix::getProperty, {0x02000082}, PtpBytes().u32(0x02000082).u32(2).u16(1));
    host.expect(Lumix::ack9401, {0x020000A2});
    host.expect(Lumix::getProperty, {0x02000030}, PtpBytes().u32(0x02000030).u32(4).u32(250000));
    driver.readCurrent(RemoteSetting::mode, true);
    driver.readCurrent(RemoteSetting::shutter, true);
    // The mode request is already under way and shutter is waiting; the acknowledgement goes
    // between them. The second event carries no parameter, so there is nothing to acknowledge and
    // nothing is sent.
    driver.handleEvent(PTP::Container(PTP::eventBlock, Lumix::evC101, {0x020000A2}));
    driver.handleEvent(PTP::Container(PTP::eventBlock, Lumix::evC101));
    ASSERT_TRUE(host.settle());
}

TEST_F(PanasonicDriverTest, TheProbeListsWhatTheCameraAnswers) {
    // With the session closed the probe announces its 96 codes, the size of Lumix::probeCodes(),
    // but makes no exchange.
    host.open = false;
    driver.probe();
    EXPECT_THAT(host.lines(), ElementsAre("Dò 96 thuộc tính Panasonic…"));
}

}  // namespace
}  // namespace velmora
