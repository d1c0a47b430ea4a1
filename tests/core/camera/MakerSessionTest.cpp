// The maker session driver, shown through a Nikon camera: the plainest of the makers built on it.

#include "camera/vendors/NikonDriver.h"
#include "camera/vendors/NikonVocabulary.h"

#include "TestEnvironment.h"
#include "camera/ScriptedVendorHost.h"

#include <regex>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace velmora {
namespace {

using namespace std::chrono_literals;
using test::propDesc;
using test::PtpBytes;
using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;

// Runs a real NikonDriver against a scripted host. A test lists the exchanges it expects, lets the
// driver work with settle, and moves time forward with step. Scripting nothing is therefore how a
// test states that the driver must stay silent.
class MakerSessionTest : public testing::Test {
protected:
    MakerSessionTest() {
        host.driver = &driver;
        host.info = PTP::DeviceInfo{};
        host.info->vendorExtensionID = Nikon::vendorID;
        host.info->manufacturer = "Nikon Corporation";
    }
    // Checks both directions for every test: no exchange differed from the script, and none of the
    // scripted ones was left over.
    void TearDown() override {
        EXPECT_THAT(host.script->mismatches(), IsEmpty());
        EXPECT_TRUE(host.script->finished()) << "every scripted exchange took place";
    }
    void expectDesc(std::uint16_t code, const Bytes& reply) { host.expect(PTP::getDevicePropDesc, {code}, reply); }
    // The camera refuses to describe the property, which makes the driver move on to the next
    // candidate code, if there is one.
    void expectNoDesc(std::uint16_t code) {
        host.expect(PTP::getDevicePropDesc, {code}, std::nullopt, PTP::responseGeneralError);
    }
    long count(const std::string& line) const {
        // Kept in a local so that both iterators below come from the same container.
        const auto lines = host.lines();
        return std::count(lines.begin(), lines.end(), line);
    }

    // Must be declared before the driver, which takes a reference to it on construction; members
    // are built in this order and destroyed in reverse.
    test::ScriptedVendorHost host{test::freshDirectory("maker-downloads")};
    NikonDriver driver{host};
};

// Of the standard codes only the shutter's is listed, so the others are not asked. The maker codes
// 0xD01E and 0xD100 are tried although the camera does not list them.
TEST_F(MakerSessionTest, StartsOnceAndTriesListedCandidatesBeforeMakerOnes) {
    host.info->properties = {0x500D};  // the standard shutter only
    expectNoDesc(0x500D);
    expectDesc(0xD01E, propDesc(0xD01E, 4, true, 5500));
    expectDesc(0xD100, propDesc(0xD100, 6, true, 0x000100FA));  // the next candidate, after the queue's other reads
    driver.start();
    driver.start();
    ASSERT_TRUE(host.settle());
    EXPECT_EQ(count("Nikon: đọc thông số chụp…"), 1);
    EXPECT_EQ(driver.vendorCodes().at(settingKey(RemoteSetting::shutter)), 0xD100);
    // PTP data type 6 is a 32-bit unsigned number, hence a size of 4, while the colour
    // temperature's type 4 gives 2. The value 0x000100FA is 1 over 250.
    EXPECT_EQ(host.table.at(settingKey(RemoteSetting::shutter)), (SettingValue{4, 0x000100FA, {}}));
    EXPECT_EQ(host.table.at(settingKey(RemoteSetting::colorTemperature)).size, 2);
    EXPECT_TRUE(driver.timerRunning());

    // 0x500D is no longer asked. The shutter now goes straight to 0xD100, so it comes ahead of the
    // colour temperature, the reverse of the first round.
    expectDesc(0xD100, propDesc(0xD100, 6, true, 0x000100FA));
    expectDesc(0xD01E, propDesc(0xD01E, 4, true, 5500));
    driver.refreshSettings(false);
    ASSERT_TRUE(host.settle()) << "a code that answered is the only one asked again";

    driver.stop();
    // Five seconds would cover several ticks, and any request they sent would not match the
    // script.
    ASSERT_TRUE(host.step(5s)) << "no tick after stop";
}

TEST_F(MakerSessionTest, OnlyChangesArePublishedAndAModeChangeRereadsEverySetting) {
    host.info->properties = {0x500E};
    expectDesc(0x500E, propDesc(0x500E, 4, true, 2, {1, 2, 3}));
    // The second read returns the same value and list, so it must not count as a change:
    // settingChanges stays at 1.
    expectDesc(0x500E, propDesc(0x500E, 4, true, 2, {1, 2, 3}));
    driver.readVendorProperty(RemoteSetting::mode, {0x500E});
    driver.readVendorProperty(RemoteSetting::mode, {0x500E});
    ASSERT_TRUE(host.settle());
    EXPECT_EQ(host.settingChanges, 1);
    EXPECT_THAT(host.lines(), IsEmpty()) << "the first value and an unchanged one log nothing";

    expectDesc(0x500E, propDesc(0x500E, 4, true, 3, {1, 2, 3}));
    // This is the reread set off by the mode change from 2 to 3, followed by the other settings.
    // It finds 3 already stored, so it does not set off another round, and one change is published
    // and logged.
    expectDesc(0x500E, propDesc(0x500E, 4, true, 3, {1, 2, 3}));
    expectNoDesc(0xD100);
    expectNoDesc(0xD01E);
    driver.readVendorProperty(RemoteSetting::mode, {0x500E});
    ASSERT_TRUE(host.settle());
    EXPECT_EQ(host.settingChanges, 2);
    EXPECT_THAT(host.lines(), ElementsAre("Nikon " + title(RemoteSetting::mode) + " = A (0x500E = 0x3)"));
}

TEST_F(MakerSessionTest, WritesGoOnlyToWritableRecordedCodesAndAreReadBack) {
    // No code has been recorded for ISO yet, so this call must send nothing.
    driver.setSetting(RemoteSetting::iso, 800);
    expectDesc(0x500F, propDesc(0x500F, 4, false, 400, {400, 800}));
    driver.readVendorProperty(RemoteSetting::iso, {0x500F});
    ASSERT_TRUE(host.settle());
    driver.setSetting(RemoteSetting::iso, 800);
    ASSERT_TRUE(host.settle()) << "a setting the camera does not let us write sends nothing";

    // A fresh description replaces the stored writable flag and value list, which opens the
    // setting for writing.
    expectDesc(0x500F, propDesc(0x500F, 4, true, 400, {400, 800, 1600}));
    driver.readVendorProperty(RemoteSetting::iso, {0x500F});
    ASSERT_TRUE(host.settle());
    // One step up from 400 in the list 400, 800, 1600 is 800. That is 0x0320, sent as two bytes
    // with the low byte first.
    host.expect(PTP::setDevicePropValue, {0x500F}, std::nullopt, PTP::responseOK, Bytes{0x20, 0x03});
    driver.stepSetting(RemoteSetting::iso, 1);
    ASSERT_TRUE(host.settle());
    EXPECT_EQ(host.table.at(settingKey(RemoteSetting::iso)).current, 800u) << "taken at once";
    EXPECT_THAT(host.lines(), Contains("Đặt ISO = 800 → 0x2001 OK"));

    // Stops 1 ms short of the delay with nothing scripted, so a read-back that came early would be
    // caught.
    ASSERT_TRUE(host.step(399ms));
    // The camera settles on 640 although 800 was written; the read-back must overwrite the value
    // that was assumed at once.
    expectDesc(0x500F, propDesc(0x500F, 4, true, 640, {400, 640, 800, 1600}));
    ASSERT_TRUE(host.step(1ms)) << "read back 0.4 s later";
    EXPECT_EQ(host.table.at(settingKey(RemoteSetting::iso)).current, 640u) << "what the camera took";
    EXPECT_EQ(driver.makerTables().vendorWritable.at(0x500F), true);
}

TEST_F(MakerSessionTest, CheckEventFetchesTheShotInTheCamerasBufferOnce) {
    // Reading the mode first records 0x500E as its code, so the property change reported below
    // leads to a reread of that code.
    expectDesc(0x500E, propDesc(0x500E, 4, true, 2));
    driver.readVendorProperty(RemoteSetting::mode, {0x500E});
    ASSERT_TRUE(host.settle());

    // A 16-bit count, then six bytes per event: a 16-bit code and a 32-bit parameter, low byte
    // first. The two events are 0xC101 with 0xFFFF0001 and 0x4006 with 0x500E.
    const Bytes events{0x02, 0x00, 0x01, 0xC1, 0x01, 0x00, 0xFF, 0xFF, 0x06, 0x40, 0x0E, 0x50, 0x00, 0x00};
    const Bytes shot(3000, 0xAB);
    host.expect(Nikon::checkEvent, {}, events);
    host.expect(PTP::getObjectInfo, {Nikon::sdramHandle}, test::objectInfo(0x3801, "DSC_0001.JPG"));
    // Falls between the two object requests because the download is queued only once the object
    // info has arrived, behind the reread that was already waiting.
    host.expect(PTP::getDevicePropDesc, {0x500E}, propDesc(0x500E, 4, true, 2));
    host.expect(PTP::getObject, {Nikon::sdramHandle}, shot);
    driver.nikonCheckEvents();
    ASSERT_TRUE(host.settle());

    ASSERT_EQ(host.events.size(), 2u);
    EXPECT_EQ(host.events[1].code, PTP::evDevicePropChanged);
    EXPECT_THAT(host.events[1].params, ElementsAre(0x500Eu));
    ASSERT_EQ(host.savedFiles.size(), 1u);
    EXPECT_EQ(host.savedFiles[0], host.downloads / "DSC_0001.JPG");
    EXPECT_EQ(std::filesystem::file_size(host.savedFiles[0]), shot.size());
    EXPECT_THAT(host.lines(), Contains(testing::StartsWith("Đã tải DSC_0001.JPG (0.0 MB) trong 0.0 s")));

    // A second report while the first is still being fetched is dropped; no parameter means
    // the buffer's own handle.
    const Bytes twice{0x02, 0x00, 0x01, 0xC1, 0x00, 0x00, 0x00, 0x00, 0x01, 0xC1, 0x00, 0x00, 0x00, 0x00};
    host.expect(Nikon::checkEvent, {}, twice);
    host.expect(PTP::getObjectInfo, {Nikon::sdramHandle}, test::objectInfo(0x3801, "DSC_0002.JPG"));
    host.expect(PTP::getObject, {Nikon::sdramHandle}, shot);
    driver.nikonCheckEvents();
    ASSERT_TRUE(host.settle());
    EXPECT_EQ(host.savedFiles.size(), 2u);
    // The flag must be cleared at the end, or later shots would be dropped as repeats.
    EXPECT_FALSE(driver.bufferFetching());
}

TEST_F(MakerSessionTest, BufferedShotsAreNamedSafelyAndFollowTheImportChoice) {
    const struct {
        std::string cameraName;
        bool autoImport;
        bool wanted;
        const char* savedAs;  // a pattern; none: skipped
        const char* why;
    } cases[] = {
        {"", true, true, R"(IMG_\d{10}\.JPG)", "no name: seconds since 1970"},
        {"../../DSC_0002.JPG", true, true, "DSC_0002.JPG", "a path is cut to its last part"},
        {"DSC_0003.NEF", false, true, nullptr, "import is off"},
        {"DSC_0004.NEF", true, false, nullptr, "not the kind to import"},
    };
    // Each case gets its own handle. It is increased only when the event is built, so the two
    // expectations before it still use the same number.
    std::uint32_t handle = 0x10;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.why);
        host.importing = c.autoImport;
        host.wanted = c.wanted;
        // Clears what the previous case left, so the checks below see this shot alone.
        host.saved.clear();
        host.log.clear();
        host.expect(PTP::getObjectInfo, {handle}, test::objectInfo(0x3801, c.cameraName));
        // Scripted for every case, because the object is downloaded even when it is then skipped
        // instead of saved.
        host.expect(PTP::getObject, {handle}, Bytes(10, 1));
        driver.handleEvent(PTP::Container(PTP::eventBlock, Nikon::evObjectAddedInSdram, {handle++}));
        ASSERT_TRUE(host.settle());
        if (c.savedAs) {
            ASSERT_EQ(host.saved.size(), 1u);
            // The pattern must match the whole name, so a leftover "../" in front of DSC_0002.JPG
            // would fail.
            EXPECT_TRUE(std::regex_match(host.saved[0].first, std::regex(c.savedAs))) << host.saved[0].first;
        } else {
            EXPECT_THAT(host.saved, IsEmpty());
            EXPECT_THAT(host.lines(), Contains(testing::MatchesRegex(
                                          "Bỏ qua DSC_000.\\.NEF \\(không thuộc loại file cần nhập, hoặc đã có\\)")));
        }
    }
    // The fetch can fail at either stage. Here the info is refused, so no download follows; the
    // next event fails in the download itself. Its info request going out at all shows that the
    // first failure did not block the driver.
    host.expect(PTP::getObjectInfo, {0x20}, std::nullopt, PTP::responseGeneralError);
    driver.handleEvent(PTP::Container(PTP::eventBlock, Nikon::evObjectAddedInSdram, {0x20}));
    ASSERT_TRUE(host.settle());
    host.expect(PTP::getObjectInfo, {0x21}, test::objectInfo(0x3801, "DSC_0005.JPG"));
    host.expect(PTP::getObject, {0x21}, std::nullopt, PTP::responseGeneralError);
    driver.handleEvent(PTP::Container(PTP::eventBlock, Nikon::evObjectAddedInSdram, {0x21}));
    ASSERT_TRUE(host.settle()) << "a failed fetch frees the way for the next event";
    EXPECT_EQ(host.lines().back(), "!Tải DSC_0005.JPG lỗi: Máy ảnh trả lời 0x2002");
}

TEST_F(MakerSessionTest, StepsRunOneAfterAnotherAfterTheDelayHoweverEachEnded) {
    bool done = false;
    driver.runSteps({}, 300ms, [&] { done = true; });
    EXPECT_TRUE(done) << "no steps: done at once";

    done = false;
    host.expect(0x9001, {1}, std::nullopt, PTP::responseGeneralError);
    // The first step is sent at once and each later one after the delay. The third has an empty
    // label, so it leaves no line in the log.
    driver.runSteps({{0x9001, {1}, {}, "một"}, {0x9002, {}, Bytes{7}, "hai"}, {0x9003, {}, {}, ""}}, 300ms,
                    [&] { done = true; });
    ASSERT_TRUE(host.settle());
    ASSERT_TRUE(host.step(299ms));
    host.expect(0x9002, {}, std::nullopt, PTP::responseOK, Bytes{7});
    ASSERT_TRUE(host.step(1ms)) << "the second step goes 0.3 s after the first failed";
    host.expect(0x9003, {});
    ASSERT_TRUE(host.step(300ms));
    // The delay also follows the last step, so completion is reported 300 ms after it and not on
    // its reply.
    EXPECT_FALSE(done);
    ASSERT_TRUE(host.step(300ms));
    EXPECT_TRUE(done);
    EXPECT_THAT(host.lines(), ElementsAre("!một → 0x2002", "hai → 0x2001 OK"));

    host.open = false;
    // This callback would set done to false. The flag staying true shows that a run without a
    // session neither sends the step nor calls back.
    driver.runSteps({{0x9004, {}, {}, "bốn"}}, 0ms, [&] { done = false; });
    EXPECT_TRUE(done) << "without a session the run stops silently";
}

TEST_F(MakerSessionTest, TheTickPollsEventsEverySecondAndSettingsEveryThird) {
    host.info->operations = {Nikon::checkEvent};
    expectNoDesc(0xD100);
    expectNoDesc(0xD01E);
    driver.start();
    ASSERT_TRUE(host.settle());
    // An event list with a count of zero.
    const Bytes none{0x00, 0x00};
    for (int tick = 1; tick <= 3; ++tick) {
        host.expect(Nikon::checkEvent, {}, none);
        // The settings are read on the third tick only, after the events. Both codes were refused
        // at the start, and they are tried again because no code has been recorded for those
        // settings.
        if (tick == 3) {
            expectNoDesc(0xD100);
            expectNoDesc(0xD01E);
        }
        ASSERT_TRUE(host.step(1s));
    }
    EXPECT_EQ(driver.vendorTicks(), 3);
    // With a countdown running, three more seconds bring no requests, and the tick counter stands
    // still too, so the rhythm of threes resumes where it stopped.
    host.counting = 5;
    ASSERT_TRUE(host.step(3s)) << "nothing while a self-timer counts down";
    EXPECT_EQ(driver.vendorTicks(), 3);
}

// A refused capture falls through to the next operation the camera lists, and finally to the
// standard one. The first part stops at the buffer capture because it succeeds; the second skips
// it because it is not listed.
TEST_F(MakerSessionTest, NikonShootsWithTheBestOperationItLists) {
    host.info->operations = {Nikon::initiateCaptureRecInMedia, Nikon::initiateCaptureRecInSdram};
    host.expect(Nikon::initiateCaptureRecInMedia, {0xFFFFFFFF, 0}, std::nullopt, PTP::responseGeneralError);
    host.expect(Nikon::initiateCaptureRecInSdram, {0xFFFFFFFF});
    // True comes back before the queue has run, so it means that a capture was requested, not that
    // the camera accepted it. The refusal and the fallback happen during settle.
    EXPECT_TRUE(driver.capture());
    ASSERT_TRUE(host.settle());

    host.info->operations = {Nikon::initiateCaptureRecInMedia};
    host.expect(Nikon::initiateCaptureRecInMedia, {0xFFFFFFFF, 0}, std::nullopt, PTP::responseGeneralError);
    host.expect(PTP::initiateCapture, {0, 0});
    EXPECT_TRUE(driver.capture());
    ASSERT_TRUE(host.settle());

    host.info->operations = {};
    host.expect(PTP::initiateCapture, {0, 0});
    EXPECT_TRUE(driver.capture());
    ASSERT_TRUE(host.settle());
    EXPECT_THAT(host.lines(), ElementsAre("!Nikon chụp (lưu thẻ) → 0x2002", "Nikon chụp (vào bộ nhớ máy) → 0x2001 OK",
                                          "!Nikon chụp (lưu thẻ) → 0x2002", "InitiateCapture → 0x2001 OK",
                                          "InitiateCapture → 0x2001 OK"));
}

}  // namespace
}  // namespace velmora
