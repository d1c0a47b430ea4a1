/*
 * Tests how OM System values are scaled and labelled, then drives OMSystemDriver against a
 * scripted host. Each test queues the PTP exchanges it expects, calls the driver, and lets the
 * host settle or moves its clock with step. An exchange that is queued but not made, or made but
 * not queued, fails the test at TearDown. The label tests need no host, and they pass the property
 * code along with the value because the scale depends on it.
 */
#include "camera/vendors/OMSystemDriver.h"
#include "camera/vendors/OMSystemVocabulary.h"

#include "TestEnvironment.h"
#include "camera/ScriptedVendorHost.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace velmora {
namespace {

using namespace std::chrono_literals;
using test::propDesc;
using testing::ElementsAre;
using testing::IsEmpty;

TEST(OMSystemVocabulary, TheMakersOwnCodesHaveTheirOwnScales) {
    // 0xD008 mixes two scales: up to 50 the value is tenths of a stop, so 50 is 5 EV or 15 thirds,
    // while 51 is taken as thousandths, 0.051 * 3 = 0.153. Negative values arrive in 16 or 32
    // bits, so 0xFFFF is -1, or -0.3 thirds. 0x5010 is in thousandths, so 1000 is 3 thirds.
    const struct {
        std::uint16_t code;
        std::uint32_t value;
        double thirds;
    } exposures[] = {{0xD008, 50, 15},
                     {0xD008, 51, 0.153},
                     {0xD008, 0xFFFF, -0.3},
                     {0xD008, 7, 2.1},
                     {0xD008, std::uint32_t(-3), -0.9},
                     {0x5010, 1000, 3}};
    for (const auto& e : exposures)
        EXPECT_NEAR(OMSystem::vocabulary().exposureThirds(e.code, e.value), e.thirds, 1e-9) << e.code << " " << e.value;

    // One setting can come from two codes with different units. F2.8 is 28 under 0xD002 and 280
    // under 0x5007. 0xD01C holds a fraction, numerator in the upper half, so 0x0001003C is 1/60;
    // 0x500D counts ten-thousandths of a second, so 40 is 1/250. ISO 0 means Auto under 0xD007 but
    // stays 0 under 0x500F.
    const struct {
        RemoteSetting prop;
        std::uint16_t code;
        std::uint32_t value;
        const char* want;
    } cases[] = {
        {RemoteSetting::exposure, 0xD008, 7, "+0.7"},
        {RemoteSetting::exposure, 0xD008, 0, "0.0"},
        {RemoteSetting::exposure, 0x5010, std::uint32_t(-1333), "-1.3"},
        {RemoteSetting::aperture, 0xD002, 28, "F2.8"},
        {RemoteSetting::aperture, 0x5007, 280, "F2.8"},
        {RemoteSetting::aperture, 0xD002, 0xFFFF, "—"},
        {RemoteSetting::aperture, 0x5007, 0xFFFF, "—"},
        {RemoteSetting::shutter, 0xD01C, 0xFFFFFFFF, "Bulb"},
        {RemoteSetting::shutter, 0xD01C, 0x0001003C, "1/60"},
        {RemoteSetting::shutter, 0x500D, 40, "1/250"},
        {RemoteSetting::shutter, 0x500D, 25000, "2.5\""},
        {RemoteSetting::iso, 0xD007, 0, "Auto"},
        {RemoteSetting::iso, 0x500F, 0, "0"},
        {RemoteSetting::whiteBalance, 0xD01E, 2, "WB #0x2"},
        {RemoteSetting::mode, 0x500E, 4, "S"},
        {RemoteSetting::quality, 0xD00D, 3, "#0x3"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(OMSystem::format(c.prop, c.code, c.value), c.want) << c.code << " " << c.value;
    EXPECT_THAT(OMSystem::codes(RemoteSetting::colorTemperature), IsEmpty());
}

class OMSystemDriverTest : public testing::Test {
protected:
    OMSystemDriverTest() {
        // The host needs the driver's address, and the driver takes the host by reference, so the
        // link back can be made only once both members exist.
        host.driver = &driver;
        // Tests write through host.info->, so the optional must hold a value before they run.
        host.info = PTP::DeviceInfo{};
        host.info->manufacturer = "OM Digital Solutions";
    }
    void TearDown() override {
        EXPECT_THAT(host.script->mismatches(), IsEmpty());
        EXPECT_TRUE(host.script->finished()) << "every scripted exchange took place";
    }

    // Must stay above driver: members are built in order of declaration, and driver is constructed
    // from host.
    test::ScriptedVendorHost host{test::freshDirectory("om-downloads")};
    OMSystemDriver driver{host};
};

TEST_F(OMSystemDriverTest, PcModeFirstThenTheButtonIsPressedAndLetGo) {
    host.info->operations = {OMSystem::capture};
    // PC mode is the first exchange, a two-byte little-endian 1. The script is ordered, so reading
    // a property before it would count as a mismatch.
    host.expect(PTP::setDevicePropValue, {OMSystem::pcMode}, std::nullopt, PTP::responseOK, Bytes{0x01, 0x00});
    for (const std::uint16_t code : {0xD01C, 0xD002, 0xD008, 0xD007, 0xD01E, 0xD00C, 0xD00D})
        host.expect(PTP::getDevicePropDesc, {code}, std::nullopt, PTP::responseGeneralError);
    driver.start();
    ASSERT_TRUE(host.settle());

    // The press is refused on purpose: the release must still follow, or the button would stay
    // down.
    host.expect(OMSystem::capture, {OMSystem::capturePress}, std::nullopt, PTP::responseGeneralError);
    EXPECT_TRUE(driver.capture());
    ASSERT_TRUE(host.settle());
    // The release is queued only after this step, so letting go before 300 ms would meet an empty
    // script.
    ASSERT_TRUE(host.step(299ms));
    host.expect(OMSystem::capture, {OMSystem::captureRelease});
    ASSERT_TRUE(host.step(1ms)) << "let go 0.3 s after the press, even a refused one";

    // Without the maker's capture operation among those the camera lists, the driver falls back to
    // the standard InitiateCapture, which has no release to schedule.
    host.info->operations = {};
    host.expect(PTP::initiateCapture, {0, 0});
    EXPECT_TRUE(driver.capture());
    ASSERT_TRUE(host.settle());
    EXPECT_THAT(host.lines(), testing::Contains("InitiateCapture → 0x2001 OK"));
}

TEST_F(OMSystemDriverTest, APropertyEventRereadsItsSettingOrAllOfThem) {
    // Listing 0x5007 makes the driver read aperture through the standard code; with no properties
    // listed, it asked for 0xD002.
    host.info->properties = {0x5007};
    host.expect(PTP::getDevicePropDesc, {0x5007}, propDesc(0x5007, 4, true, 280));
    driver.readVendorProperty(RemoteSetting::aperture, {0x5007});
    ASSERT_TRUE(host.settle());

    host.expect(PTP::getDevicePropDesc, {0x5007}, propDesc(0x5007, 4, true, 400));
    // The event names just the code, so the new value has to be fetched: 400 hundredths, logged as
    // F4.
    driver.handleEvent(PTP::Container(PTP::eventBlock, OMSystem::evPropertyChanged, {0x5007}));
    ASSERT_TRUE(host.settle());
    EXPECT_THAT(host.lines(),
                ElementsAre("OM System / Olympus " + title(RemoteSetting::aperture) + " = F4 (0x5007 = 0x190)"));

    driver.handleEvent(PTP::Container(PTP::eventBlock, PTP::evDevicePropChanged, {0xD0FF}));
    ASSERT_TRUE(host.settle()) << "a standard event for no setting: nothing";
    // Seven settings are read again, in the same order as at start, with 0x5007 now in the
    // aperture's place. Refusals do not stop the round: the first one fails and the rest are still
    // asked.
    host.expect(PTP::getDevicePropDesc, {0xD01C}, std::nullopt, PTP::responseGeneralError);
    host.expect(PTP::getDevicePropDesc, {0x5007}, propDesc(0x5007, 4, true, 400));
    for (const std::uint16_t code : {0xD008, 0xD007, 0xD01E, 0xD00C, 0xD00D})
        host.expect(PTP::getDevicePropDesc, {code}, std::nullopt, PTP::responseGeneralError);
    driver.handleEvent(PTP::Container(PTP::eventBlock, OMSystem::evPropertyChanged, {0xD0FF}));
    ASSERT_TRUE(host.settle()) << "the maker's event for no setting: every setting";
}

}  // namespace
}  // namespace velmora
