#include "camera/vendors/PanasonicDriver.h"

#include "TestEnvironment.h"
#include "camera/ScriptedVendorHost.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace velmora {
namespace {

using namespace std::chrono_literals;
using Lumix::Prop;
using test::PtpBytes;
using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;

class PanasonicDriverTest : public testing::Test {
protected:
    test::ScriptedVendorHost host{test::freshDirectory("panasonic-downloads")};
    PanasonicDriver driver{host};
    void TearDown() override {
        EXPECT_THAT(host.script->mismatches(), IsEmpty());
        EXPECT_TRUE(host.script->finished()) << "every scripted exchange took place";
    }
};

TEST_F(PanasonicDriverTest, ListGetAndSetRoundTripWithTheCamerasLayouts) {
    host.expect(Lumix::listProperty, {0x02000020},
                PtpBytes().u32(0x02000020).u32(0).u32(400).u32(3).u32(200).u32(400).u32(800));
    host.expect(Lumix::getProperty, {0x02000021}, PtpBytes().u32(0x02000021).u32(4).u32(400));
    driver.read(Prop::iso, false);
    ASSERT_TRUE(host.settle());
    EXPECT_EQ(host.table.at(Lumix::id(Prop::iso)), (Lumix::Value{4, 400, {200, 400, 800}}));
    EXPECT_EQ(host.lines().back(), "ISO: 400 (0x190)");

    host.expect(Lumix::setProperty, {0x02000021}, std::nullopt, PTP::responseOK,
                PtpBytes().u32(0x02000021).u32(4).u32(800));
    driver.stepSetting(Prop::iso, 1);
    ASSERT_TRUE(host.settle());
    EXPECT_EQ(host.table.at(Lumix::id(Prop::iso)).current, 800u) << "taken at once";
    EXPECT_THAT(host.lines(), Contains("Đặt ISO = 800 → 0x2001 OK"));

    ASSERT_TRUE(host.step(399ms));
    host.expect(Lumix::getProperty, {0x02000021}, PtpBytes().u32(0x02000021).u32(4).u32(640));
    ASSERT_TRUE(host.step(1ms)) << "read back 0.4 s later";
    EXPECT_EQ(host.table.at(Lumix::id(Prop::iso)).current, 640u) << "what the camera took";
}

TEST_F(PanasonicDriverTest, TwoByteSettingsAreWrittenInTwoBytesAndReadOnlyOnesNotAtAll) {
    host.table[Lumix::id(Prop::aperture)] = {2, 40, {}};
    host.expect(Lumix::setProperty, {0x02000041}, std::nullopt, PTP::responseOK,
                Bytes{0x41, 0, 0, 0x02, 2, 0, 0, 0, 56, 0});
    driver.setSetting(Prop::mode, 1);
    driver.setSetting(Prop::driveMode, 1);
    driver.setSetting(Prop::aperture, 56);
    ASSERT_TRUE(host.settle());
    host.open = false;
    driver.setSetting(Prop::aperture, 40);
    EXPECT_EQ(host.lines().back(), "!Chưa mở phiên với máy ảnh.");
}

TEST_F(PanasonicDriverTest, SteppingMovesThroughTheAllowedValuesWithoutWrapping) {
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
        host.table[Lumix::id(Prop::colorTemperature)] = {2, c.current, c.allowed};
        if (c.sent)
            host.expect(Lumix::setProperty, {0x02000052}, std::nullopt, PTP::responseOK,
                        PtpBytes().u32(0x02000052).u32(2).u16(std::uint16_t(*c.sent)));
        driver.stepSetting(Prop::colorTemperature, c.by);
        ASSERT_TRUE(host.settle());
    }
}

TEST_F(PanasonicDriverTest, ChoicesFallBackAndThinApertures) {
    host.table[Lumix::id(Prop::exposure)] = {2, 0, {}};
    const auto exposure = driver.choices(Prop::exposure);
    ASSERT_EQ(exposure.size(), 31u);
    EXPECT_EQ(exposure.front(), 0x800Fu);
    host.table[Lumix::id(Prop::aperture)] = {2, 18, {17, 18, 24, 25}};
    EXPECT_THAT(driver.choices(Prop::aperture), ElementsAre(17, 18, 25));
    EXPECT_THAT(driver.choices(Prop::iso), IsEmpty());
}

TEST_F(PanasonicDriverTest, AModeChangeReadsTheOtherSettingsAgainOnce) {
    host.table[Lumix::id(Prop::mode)] = {2, 0, {}};
    host.expect(Lumix::getProperty, {0x02000082}, PtpBytes().u32(0x02000082).u32(2).u16(3));
    for (const Prop p : Lumix::allProps)
        if (p != Prop::mode) host.expect(Lumix::listProperty, {Lumix::listCode(p)}, std::nullopt, 0x2002);
    driver.readCurrent(Prop::mode, true);
    ASSERT_TRUE(host.settle());
    EXPECT_EQ(host.table.at(Lumix::id(Prop::mode)).current, 3u);
    EXPECT_THAT(host.lines(), ElementsAre("Đổi chế độ chụp → đọc lại các thông số")) << "quiet reads log nothing else";
}

TEST_F(PanasonicDriverTest, PropertyEventsAreAcknowledgedAheadOfOtherWork) {
    host.expect(Lumix::getProperty, {0x02000082}, PtpBytes().u32(0x02000082).u32(2).u16(1));
    host.expect(Lumix::ack9401, {0x020000A2});
    host.expect(Lumix::getProperty, {0x02000030}, PtpBytes().u32(0x02000030).u32(4).u32(250000));
    driver.readCurrent(Prop::mode, true);
    driver.readCurrent(Prop::shutter, true);
    driver.handleEvent(PTP::Container(PTP::eventBlock, Lumix::evC101, {0x020000A2}));
    driver.handleEvent(PTP::Container(PTP::eventBlock, Lumix::evC101));
    ASSERT_TRUE(host.settle());
}

TEST_F(PanasonicDriverTest, TheProbeListsWhatTheCameraAnswers) {
    host.open = false;
    driver.probe();
    EXPECT_THAT(host.lines(), ElementsAre("Dò 96 thuộc tính Panasonic…"));
}

}  // namespace
}  // namespace velmora
