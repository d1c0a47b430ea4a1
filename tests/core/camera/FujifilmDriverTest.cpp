/*
 * Runs the Fujifilm driver against a scripted camera, where every exchange must happen in the
 * queued order and none may be left over. Pictures arrive in a buffer in the camera that the
 * driver lists, downloads and then empties by deleting. Writes and shots first switch the camera
 * to USB priority and hold it there; when the last hold ends, priority returns to the camera so
 * that its own controls work. Time moves only in the steps a test takes, which lets the tests pin
 * these holds down to the millisecond.
 */
#include "camera/vendors/FujifilmDriver.h"
#include "camera/vendors/FujifilmVocabulary.h"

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

// Priority is a 16-bit value sent low byte first: 1 for the camera, 2 for USB.
const Bytes kCameraPriority{0x01, 0x00};
const Bytes kUsbPriority{0x02, 0x00};

// A list is its count followed by the handles; one test builds a list by hand to make the two
// disagree.
Bytes handleList(std::initializer_list<std::uint32_t> handles) {
    PtpBytes list;
    list.u32(std::uint32_t(handles.size()));
    for (const auto h : handles) list.u32(h);
    return list.bytes();
}

class FujifilmDriverTest : public testing::Test {
protected:
    FujifilmDriverTest() {
        // Both members exist by the time the constructor body runs, so the pointer is valid, and
        // it stays so because they live and die together.
        host.driver = &driver;
        host.info = PTP::DeviceInfo{};
        host.info->vendorExtensionID = Fujifilm::vendorID;
    }
    void TearDown() override {
        EXPECT_THAT(host.script->mismatches(), IsEmpty());
        EXPECT_TRUE(host.script->finished()) << "every scripted exchange took place";
    }
    void expectPriority(const Bytes& who) {
        host.expect(PTP::setDevicePropValue, {Fujifilm::priorityMode}, std::nullopt, PTP::responseOK, who);
    }
    // A tethered session whose settings the camera does not describe.
    void startTethered() {
        host.info->properties = {Fujifilm::priorityMode};
        expectPriority(kCameraPriority);
        // The camera refuses to describe these three settings, and the session must come up all
        // the same. A driver that asks for others, or in another order, fails here.
        for (const std::uint16_t code : {0xD02A, 0xD017, 0xD018})
            host.expect(PTP::getDevicePropDesc, {code}, std::nullopt, PTP::responseGeneralError);
        driver.start();
        ASSERT_TRUE(host.settle());
        ASSERT_TRUE(driver.tether());
        // Clears the lines of the start, so that a test sees only what it caused itself.
        host.log.clear();
    }
    void expectDownload(std::uint32_t handle, const std::string& name, std::size_t size = 10) {
        host.expect(PTP::getObjectInfo, {handle}, test::objectInfo(0x3801, name));
        host.expect(PTP::getObject, {handle}, Bytes(size, 3));
        // Deleting comes last, after the data has arrived, because the buffer may hold the only
        // copy of the picture.
        host.expect(PTP::deleteObject, {handle, 0});
    }

    test::ScriptedVendorHost host{test::freshDirectory("fujifilm-downloads")};
    FujifilmDriver driver{host};
};

TEST(FujifilmVocabulary, LabelsFollowTheCamerasEncodings) {
    const struct {
        RemoteSetting prop;
        std::uint16_t code;
        std::uint32_t value;
        const char* want;
    } cases[] = {
        {RemoteSetting::shutter, 0x500D, 4000, "1/250"},
        {RemoteSetting::shutter, 0x500D, 0, "Bulb"},
        {RemoteSetting::shutter, 0x500D, 0xFFFFFFFF, "Bulb"},
        {RemoteSetting::shutter, 0x500D, 2500000, "2.5\""},
        {RemoteSetting::shutter, 0x500D, 300000, "0.3\""},
        {RemoteSetting::shutter, 0x500D, 1000000000, "30\""},
        {RemoteSetting::shutter, 0x500D, 20, "1/32000"},
        {RemoteSetting::shutter, 0x500D, 250000, "1/4"},
        {RemoteSetting::shutter, 0x500D, std::uint32_t(-4000), "1/250"},
        {RemoteSetting::iso, 0x500F, 0x80000C80, "Auto"},
        {RemoteSetting::iso, 0xD02A, 0x80000C80, "Auto"},
        {RemoteSetting::iso, 0x500F, 0xFFFF, "Auto"},
        {RemoteSetting::iso, 0xD02A, 0x7F000C80, "3200"},
        {RemoteSetting::aperture, 0x5007, 1600, "F16"},
        {RemoteSetting::exposure, 0x5010, 333, "+0.3"},
        {RemoteSetting::mode, 0x500E, 6, "P"},
        {RemoteSetting::mode, 0x500E, 3, "A"},
        {RemoteSetting::mode, 0x500E, 9, "#0x9"},
        {RemoteSetting::quality, 0xD018, 4, "FINE + RAW"},
        {RemoteSetting::whiteBalance, 0x5005, 0x8021, "AWB ưu tiên không khí"},
        {RemoteSetting::driveMode, 0x5013, 2, "Liên tục"},
    };
    for (const auto& c : cases) EXPECT_EQ(Fujifilm::format(c.prop, c.code, c.value), c.want) << c.value;

    const struct {
        std::uint32_t dial;
        // The custom positions run from 2 to 8 and read as C1 to C7, one less than the code; 1 and
        // 9 lie just outside and have no name.
        std::optional<std::string> name;
    } dials[] = {{0x161, "Vlog"}, {0x105, "Video"}, {0xF0, "Auto"}, {0x85, "Filter"},
                 {0x02, "C1"},    {0x08, "C7"},     {0x01, {}},     {0x09, {}}};
    for (const auto& d : dials) EXPECT_EQ(Fujifilm::dialName(d.dial), d.name) << std::hex << d.dial;
}

TEST_F(FujifilmDriverTest, TheSessionKeepsCameraPriorityAndTurnsOnTheCardCopy) {
    host.info->properties = {Fujifilm::priorityMode, Fujifilm::mediaRecord, Fujifilm::modeDial};
    expectPriority(kCameraPriority);
    host.expect(PTP::getDevicePropDesc, {Fujifilm::mediaRecord}, propDesc(Fujifilm::mediaRecord, 4, true, 4, {4, 2}));
    host.expect(PTP::getDevicePropValue, {Fujifilm::modeDial}, Bytes{0x61, 0x01});
    for (const std::uint16_t code : {0xD02A, 0xD017, 0xD018})
        host.expect(PTP::getDevicePropDesc, {code}, std::nullopt, PTP::responseGeneralError);
    // The write comes after all the reads of the start, and the value 2 is chosen because this
    // camera allows 4 and 2 but not 1.
    host.expect(PTP::setDevicePropValue, {Fujifilm::mediaRecord}, std::nullopt, PTP::responseOK, Bytes{0x02, 0x00});
    driver.start();
    ASSERT_TRUE(host.settle());
    EXPECT_TRUE(driver.tether());
    EXPECT_EQ(driver.dial(), 0x161u);
    EXPECT_EQ(driver.makerTables().fujiDial, 0x161u);
    EXPECT_THAT(host.lines(),
                ElementsAre("Fujifilm: đọc thông số chụp…",
                            "Fujifilm: máy ảnh tự chụp được, ảnh tự vào app (PriorityMode = máy ảnh) → 0x2001 OK",
                            "Fujifilm ghi thẻ (0xD20C) = 4, cho phép [4, 2]", "Fujifilm núm chế độ = 0x161",
                            "Fujifilm: lưu cả vào thẻ nhớ (MediaRecord = 2) → 0x2001 OK"));

    // The table entry makes 2 the current mode. Only that value is replaced by the dial's name; 3
    // is not current and keeps its usual label.
    host.table[settingKey(RemoteSetting::mode)] = {2, 2, {}};
    EXPECT_EQ(driver.formatValue(RemoteSetting::mode, 2), "Vlog") << "the current mode reads as the dial";
    EXPECT_EQ(driver.formatValue(RemoteSetting::mode, 3), "A");

    ASSERT_TRUE(driver.leaveCommand());
    // Leaving hands priority back to the camera, even if a hold was still open.
    EXPECT_EQ(driver.leaveCommand()->data, kCameraPriority);
}

TEST_F(FujifilmDriverTest, TheCardCopyIsOnlyTurnedOnFromOff) {
    const struct {
        std::uint32_t current;
        std::initializer_list<std::uint32_t> allowed;
        std::optional<std::uint8_t> written;
    } cases[] = {{4, {4, 2}, 2}, {4, {4}, 1}, {4, {}, 1}, {4, {2, 1, 4}, 1}, {1, {1, 4}, std::nullopt}};
    for (const auto& c : cases) {
        host.expect(PTP::getDevicePropDesc, {Fujifilm::mediaRecord},
                    propDesc(Fujifilm::mediaRecord, 4, true, c.current, c.allowed));
        if (c.written)
            host.expect(PTP::setDevicePropValue, {Fujifilm::mediaRecord}, std::nullopt, PTP::responseOK,
                        Bytes{*c.written, 0});
        driver.fujifilmCardCopy();
        ASSERT_TRUE(host.settle());
    }
}

TEST_F(FujifilmDriverTest, TheBufferIsListedFetchedOnceAndEmptied) {
    startTethered();
    // Handle 0 is not a picture and is skipped, so only 7 is asked about.
    host.expect(PTP::getObjectHandles, {0xFFFFFFFF, 0, 0}, handleList({0, 7}));
    expectDownload(7, "DSCF0007.JPG");
    // These three calls overlap on purpose. Only one listing and one download of 7 are scripted,
    // so any doubled work shows up as a mismatch.
    driver.fujifilmPoll();
    driver.fujifilmPoll();                                                         // the first listing is still out
    driver.handleEvent(PTP::Container(PTP::eventBlock, PTP::evObjectAdded, {7}));  // already being fetched
    ASSERT_TRUE(host.settle());
    ASSERT_EQ(host.saved.size(), 1u);
    EXPECT_EQ(host.saved[0].first, "DSCF0007.JPG");
    EXPECT_THAT(host.takenHandles(), IsEmpty()) << "released once deleted";

    // The list announces two handles but carries one. It is rejected as a whole, so not even
    // handle 8 is fetched.
    host.expect(PTP::getObjectHandles, {0xFFFFFFFF, 0, 0}, PtpBytes().u32(2).u32(8).bytes());
    driver.fujifilmPoll();
    ASSERT_TRUE(host.settle()) << "a list shorter than announced fetches nothing";

    host.expect(PTP::getObjectHandles, {0xFFFFFFFF, 0, 0}, handleList({9}));
    host.expect(PTP::getObjectInfo, {9}, test::objectInfo(0x3001, "DCIM"));
    driver.fujifilmPoll();
    ASSERT_TRUE(host.settle());
    host.log.clear();
    host.importing = false;
    host.expect(PTP::getObjectHandles, {0xFFFFFFFF, 0, 0}, handleList({9}));
    // The camera gives no name, so the driver makes one up with ten digits, as the pattern below
    // expects. The picture is still downloaded and deleted, but not saved.
    expectDownload(9, "");
    driver.fujifilmPoll();
    ASSERT_TRUE(host.settle()) << "a folder is asked about again; import off still empties the buffer";
    EXPECT_EQ(host.saved.size(), 1u);
    EXPECT_TRUE(std::regex_match(
        host.lines().front(), std::regex(R"(Bỏ qua DSCF_\d{10}\.JPG \(không thuộc loại file cần nhập, hoặc đã có\))")))
        << host.lines().front();

    host.importing = true;
    host.expect(PTP::getObjectHandles, {0xFFFFFFFF, 0, 0}, handleList({10}));
    host.expect(PTP::getObjectInfo, {10}, test::objectInfo(0x3801, "DSCF0010.RAF"));
    // No delete is scripted after the failed download: deleting here would lose the picture.
    host.expect(PTP::getObject, {10}, std::nullopt, PTP::responseGeneralError);
    driver.fujifilmPoll();
    ASSERT_TRUE(host.settle());
    EXPECT_EQ(host.lines().back(), "!Tải DSCF0010.RAF lỗi: Máy ảnh trả lời 0x2002");
    EXPECT_THAT(host.takenHandles(), IsEmpty()) << "the picture stays in the camera and is offered again";
}

TEST_F(FujifilmDriverTest, TheTickListsTheBufferEverySecondButNotDuringASelfTimer) {
    startTethered();
    host.expect(PTP::getObjectHandles, {0xFFFFFFFF, 0, 0}, handleList({}));
    ASSERT_TRUE(host.step(1s));
    host.counting = 3;
    // Two seconds would hold two listings if the countdown did not suppress them.
    ASSERT_TRUE(host.step(2s)) << "not while a self-timer counts down";
}

TEST_F(FujifilmDriverTest, OverlappingWritesHoldUsbPriorityUntilTheLastOneIsDone) {
    host.info->properties = {Fujifilm::priorityMode};
    // Reading the property first gives the driver the code and width it needs to write ISO later:
    // 800 is 0x0320 and goes out as the two bytes 20 03.
    host.expect(PTP::getDevicePropDesc, {0x500F}, propDesc(0x500F, 4, true, 400, {400, 800, 1600}));
    driver.readVendorProperty(RemoteSetting::iso, {0x500F});
    ASSERT_TRUE(host.settle());

    expectPriority(kUsbPriority);
    host.expect(PTP::setDevicePropValue, {0x500F}, std::nullopt, PTP::responseOK, Bytes{0x20, 0x03});
    driver.setSetting(RemoteSetting::iso, 800);
    ASSERT_TRUE(host.settle());
    // The second write falls 0.3 s into the first one's hold of 0.6 s, so the two overlap from 0.3
    // s to 0.6 s.
    ASSERT_TRUE(host.step(300ms));
    expectPriority(kUsbPriority);
    host.expect(PTP::setDevicePropValue, {0x500F}, std::nullopt, PTP::responseOK, Bytes{0x40, 0x06});
    driver.setSetting(RemoteSetting::iso, 1600);
    ASSERT_TRUE(host.settle());
    host.expect(PTP::getDevicePropDesc, {0x500F}, propDesc(0x500F, 4, true, 800, {400, 800, 1600}));
    ASSERT_TRUE(host.step(100ms)) << "the first write read back";
    // At 0.6 s no return of priority is scripted. Sending it when the first hold ends would take
    // USB priority away from the second write.
    ASSERT_TRUE(host.step(200ms)) << "the first hold ends; the second still holds";
    EXPECT_EQ(driver.holds(), 1);
    host.expect(PTP::getDevicePropDesc, {0x500F}, propDesc(0x500F, 4, true, 1600, {400, 800, 1600}));
    ASSERT_TRUE(host.step(100ms));
    ASSERT_TRUE(host.step(199ms));
    // Queued at 0.899 s, so a return of priority even one millisecond early would have failed the
    // step above.
    expectPriority(kCameraPriority);
    ASSERT_TRUE(host.step(1ms)) << "0.6 s after the second write, once";
    EXPECT_EQ(driver.holds(), 0);
}

TEST_F(FujifilmDriverTest, AShotFocusesWaitsForFocusAndReleasesInAnyCase) {
    const struct {
        std::vector<std::uint16_t> statuses;  // the camera's answers, the last one repeated
        int reads;
        bool failedLine;
        const char* why;
    } cases[] = {
        {{1}, 31, false, "focus never settles: released after the 31st read"},
        {{3}, 1, false, "another status: released at once"},
        {{1, 1, 2}, 3, true, "focus failed: said, and released"},
    };
    host.info->properties = {Fujifilm::priorityMode, Fujifilm::releaseMode};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.why);
        host.log.clear();
        expectPriority(kUsbPriority);
        host.expect(PTP::setDevicePropValue, {Fujifilm::releaseMode}, std::nullopt, PTP::responseOK, Bytes{0x00, 0x02});
        host.expect(PTP::initiateCapture, {0, 0});
        const auto status = [&](int read) {
            // The index stops at the last entry, so a single 1 answers all 31 reads.
            return c.statuses[std::min<std::size_t>(std::size_t(read), c.statuses.size() - 1)];
        };
        const auto expectRead = [&](int read) {
            host.expect(PTP::getDevicePropValue, {Fujifilm::afStatus}, PtpBytes().u16(status(read)).bytes());
            // The release is queued together with the last read, because the driver sends it on
            // receiving that answer, within the same step.
            if (read + 1 < c.reads) return;
            host.expect(PTP::setDevicePropValue, {Fujifilm::releaseMode}, std::nullopt, PTP::responseOK,
                        Bytes{0x04, 0x03});
            host.expect(PTP::initiateCapture, {0, 0});
        };
        expectRead(0);
        EXPECT_TRUE(driver.capture());
        ASSERT_TRUE(host.settle());
        for (int read = 1; read < c.reads; ++read) {
            expectRead(read);
            ASSERT_TRUE(host.step(100ms));
        }
        EXPECT_THAT(host.lines(), Contains("Fujifilm chụp → 0x2001 OK"));
        EXPECT_EQ(std::count(host.log.begin(), host.log.end(),
                             std::pair<std::string, bool>{"Fujifilm: lấy nét không đạt — vẫn chụp", false}),
                  c.failedLine ? 1 : 0);
        // Queued only after the reads are done, so priority given back while the driver still
        // waits for focus would fail. Each case then starts from camera priority again.
        expectPriority(kCameraPriority);
        ASSERT_TRUE(host.step(4s)) << "priority goes back after the shot's hold";
        EXPECT_EQ(driver.holds(), 0);
    }
}

}  // namespace
}  // namespace velmora
