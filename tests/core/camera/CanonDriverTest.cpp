/*
 * Runs the Canon driver against a scripted camera: each test queues the exchanges it expects, in
 * order, with the replies to give, and then lets time pass in steps. Batch builds the event data
 * that the camera returns when polled, and start brings the driver through its first poll. From
 * there the tests follow a reported file to disk, a changed property to the log and settings
 * table, and a shutter press to its release. On teardown every fixture test also fails if an
 * exchange was left over or did not match, so an unscripted request counts as an error.
 */
#include "camera/vendors/CanonDriver.h"

#include "TestEnvironment.h"
#include "camera/ScriptedVendorHost.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <fstream>
#include <regex>

namespace velmora {
namespace {

using namespace std::chrono_literals;
using test::PtpBytes;
using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;

// GetEvent data: the records, then the end record.
class Batch {
public:
    // Lays out the record by fixed offsets: the size sits 20 bytes into the payload and the
    // zero-terminated name starts at 32, so a field dropped or widened here would shift all that
    // follows.
    Batch& objectAdded(std::uint32_t handle, std::uint32_t size, const std::string& name) {
        PtpBytes r;
        r.u32(handle).u32(0x00010001).u16(0xB103).u16(0).u32(0).u32(0).u32(size).u32(0x90000000).u32(0);
        for (const char c : name) r.u8(std::uint8_t(c));
        return record(CanonEOS::evObjectAddedEx, r.u8(0));
    }
    // This layout differs from objectAdded: the format is the second field, the size sits at
    // offset 12 and the name starts at 20.
    Batch& transferRequest(std::uint32_t handle, std::uint32_t size, const std::string& name) {
        PtpBytes r;
        r.u32(handle).u16(0x3801).u16(0).u32(0).u32(size).u32(0);
        for (const char c : name) r.u8(std::uint8_t(c));
        return record(CanonEOS::evRequestObjectTransfer, r.u8(0));
    }
    Batch& property(std::uint32_t code, std::uint32_t value) {
        return record(CanonEOS::evPropValueChanged, PtpBytes().u32(code).u32(value));
    }
    // After the code come a type field and the number of values. The log line of the first batch
    // prints that type, here 3.
    Batch& allowed(std::uint32_t code, std::vector<std::uint32_t> values) {
        PtpBytes r;
        r.u32(code).u32(3).u32(std::uint32_t(values.size()));
        for (const auto v : values) r.u32(v);
        return record(CanonEOS::evAvailListChanged, r);
    }
    Batch& record(std::uint32_t type, const Bytes& payload) {
        // The length counts its own eight-byte header as well as the payload: a property record
        // has 8 bytes of payload and announces 16.
        m_bytes.u32(std::uint32_t(8 + payload.size())).u32(type).raw(payload);
        return *this;
    }
    // Works on a copy, so the end record (length 8, type 0) is not stored and the batch could
    // still be extended afterwards.
    Bytes bytes() const { return PtpBytes(m_bytes).u32(8).u32(0).bytes(); }

private:
    PtpBytes m_bytes;
};

// A poll that brings nothing: the end record alone, 8 bytes.
const Bytes kEmpty = Batch().bytes();

class CanonDriverTest : public testing::Test {
protected:
    // The driver keeps using the host, so the host is declared first and outlives it.
    test::ScriptedVendorHost host{test::freshDirectory("canon-downloads")};
    CanonDriver driver{host};

    // Event mode started on a camera without remote mode; its first poll answers `first`.
    void start(const Bytes& first, std::vector<std::uint16_t> operations = {}) {
        host.info = test::deviceInfoWith(std::move(operations));
        host.expect(CanonEOS::setEventMode, {1});
        host.expect(CanonEOS::getEvent, {}, first);
        driver.start();
        // A failed ASSERT in a helper leaves only the helper; the calling test runs on, with its
        // later checks likely to fail too.
        ASSERT_TRUE(host.settle());
    }
    void TearDown() override {
        // The driver is stopped before the script is examined, so that no further poll can disturb
        // the result.
        driver.stop();
        EXPECT_THAT(host.script->mismatches(), IsEmpty());
        EXPECT_TRUE(host.script->finished()) << "every scripted exchange took place";
    }
};

TEST_F(CanonDriverTest, AReportedFileIsFetchedToDiskAfterItsWait) {
    constexpr std::uint32_t kSize = 3 * 1024 * 1024 + 17;  // several transfers
    start(Batch().objectAdded(0x9001, kSize, "IMG_0001.JPG").bytes());
    EXPECT_THAT(host.asked, ElementsAre("IMG_0001.JPG"));
    EXPECT_THAT(host.lines(), Contains("Canon ObjectAddedEx: IMG_0001.JPG · handle 0x00009001 · storage 0x00010001 · "
                                       "format 0xB103 · 3145745 byte"));
    EXPECT_TRUE(driver.objectEvents());

    // Two polls while the file is left to settle; nothing is fetched before 0.8 s.
    host.expect(CanonEOS::getEvent, {}, kEmpty);
    ASSERT_TRUE(host.step(300ms));
    host.expect(CanonEOS::getEvent, {}, kEmpty);
    ASSERT_TRUE(host.step(300ms));
    EXPECT_TRUE(host.files.empty());
    host.expectLargeData(PTP::getObject, {0x9001}, kSize);
    // 300 + 300 + 200 ms make up the 0.8 s. The next poll would be due at 0.9 s, so this step
    // holds the fetch and no GetEvent.
    ASSERT_TRUE(host.step(200ms));

    ASSERT_EQ(host.files.size(), 1u);
    EXPECT_EQ(host.files[0].parent_path(), host.downloads);
    EXPECT_EQ(std::filesystem::file_size(host.files[0]), kSize);
    std::ifstream file(host.files[0], std::ios::binary);
    const Bytes head(std::istreambuf_iterator<char>(file), {});
    // Sampling the first, middle and last byte shows that the chunks were joined in order and the
    // odd 17 bytes at the end were not lost.
    for (std::size_t i : {std::size_t(0), std::size_t(kSize / 2), std::size_t(kSize - 1)})
        ASSERT_EQ(head[i], test::UsbScript::patternByte(i)) << "byte " << i;
    // A file that was fetched keeps its handle marked as taken, so a second report of it is not
    // fetched again. The next test shows the opposite for a failure.
    EXPECT_TRUE(host.handles.contains(0x9001));
    EXPECT_TRUE(
        std::regex_match(host.lines().back(), std::regex(R"(Đã tải IMG_0001\.JPG \(3\.0 MB\) trong \d+\.\d s)")))
        << host.lines().back();
}

TEST_F(CanonDriverTest, AFileAnotherRoadTookIsNotFetchedAndAFailedFetchIsReleased) {
    host.names.insert("IMG_0002.JPG");
    start(Batch().objectAdded(0x9002, 100, "IMG_0002.JPG").objectAdded(0x9003, 100, "IMG_0003.JPG").bytes());
    EXPECT_THAT(host.asked, ElementsAre("IMG_0003.JPG")) << "a known name is not even offered";

    host.expect(CanonEOS::getEvent, {}, kEmpty);
    ASSERT_TRUE(host.step(300ms));
    host.expect(CanonEOS::getEvent, {}, kEmpty);
    ASSERT_TRUE(host.step(300ms));
    host.expect(PTP::getObject, {0x9003}, std::nullopt, 0x2009);
    ASSERT_TRUE(host.step(200ms));
    EXPECT_THAT(host.lines(), Contains("!Tải IMG_0003.JPG lỗi: Máy ảnh trả lời 0x2009"));
    // After a failed fetch both the handle and the name are given up; if either stayed taken, a
    // later report of the same picture would be ignored.
    EXPECT_FALSE(host.handles.contains(0x9003));
    EXPECT_FALSE(host.names.contains("IMG_0003.JPG"));
    EXPECT_TRUE(host.files.empty());
}

TEST_F(CanonDriverTest, ATransferRequestIsTakenAndAcknowledgedEvenWhenImportIsOff) {
    host.importing = false;
    host.info = test::deviceInfoWith({});
    host.expect(CanonEOS::setEventMode, {1});
    host.expect(CanonEOS::getEvent, {},
                Batch().transferRequest(0x7001, 5, "IMG_0100.JPG").transferRequest(0x7001, 5, "IMG_0100.JPG").bytes());
    // The fetch follows the first poll directly, without the settling wait of a reported file.
    // That is why these exchanges are queued before the driver starts instead of going through
    // start().
    host.expect(PTP::getObject, {0x7001}, Bytes{1, 2, 3, 4, 5});
    host.expect(CanonEOS::transferComplete, {0x7001});
    driver.start();
    ASSERT_TRUE(host.settle());
    EXPECT_TRUE(host.files.empty()) << "with import off the bytes are dropped";
    EXPECT_TRUE(host.asked.empty());
    EXPECT_TRUE(std::filesystem::is_empty(host.downloads)) << "no spool file is left behind";
}

TEST_F(CanonDriverTest, TheFirstBatchListsEverythingAndLaterBatchesOnlyChanges) {
    Batch first;
    first.record(CanonEOS::evCameraStatusChanged, PtpBytes().u32(1));
    // The three values take different paths: 0xD102 is a known setting and fills the table, 0xD111
    // becomes the battery text, and 0xD1FF is unmapped and is only logged.
    first.property(0xD102, 0x60).property(0xD111, 4).property(0xD1FF, 7);
    first.allowed(0xD103, {0x48, 0x50}).allowed(0xD120, {1, 2});
    start(first.bytes());
    // The size adds up as 12 for the status, 3 × 16 for the properties, 2 × 28 for the lists and 8
    // for the end record, 124 in all. The end record is not among the 6, and the summary puts the
    // most frequent type first.
    EXPECT_THAT(host.lines(), ElementsAre("Canon EOS: bật chế độ sự kiện + điều khiển từ xa (SetRemoteMode 1)…",
                                          "Canon GetEvent đầu tiên: 124 byte, 6 bản ghi — PropValueChanged×3, "
                                          "AvailListChanged×2, CameraStatusChanged×1",
                                          "  Tốc độ (0xD102) = 1/30 (0x60)", "  thuộc tính 0xD1FF = 0x7 (4 byte)",
                                          "  ISO: 2 giá trị cho phép (kiểu 3)"));
    EXPECT_EQ(host.battery, "75%");
    EXPECT_EQ(host.table.at(settingKey(RemoteSetting::shutter)), (SettingValue{4, 0x60, {}}));
    // The allowed values arrived without a current one, so the entry exists with a current value
    // of 0.
    EXPECT_EQ(host.table.at(settingKey(RemoteSetting::iso)), (SettingValue{4, 0, {0x48, 0x50}}));
    EXPECT_FALSE(host.table.contains(settingKey(RemoteSetting::quality)));

    const std::size_t before = host.log.size();
    Batch later;
    later.property(0xD102, 0x60).property(0xD101, 0x20).property(0xD1FF, 8).allowed(0xD103, {0x48, 0x50});
    later.record(0xC1F0, Bytes(32, 0xAB));
    host.expect(CanonEOS::getEvent, {}, later.bytes());
    ASSERT_TRUE(host.step(300ms));
    const auto lines = host.lines();
    // The dump starts with the record's own header (0x28 is 40 bytes, then the type, low byte
    // first) and stops after 32 bytes, so 24 of the 32 payload bytes appear.
    std::string dump = "28 00 00 00 F0 C1 00 00";
    for (int i = 0; i < 24; ++i) dump += " AB";
    EXPECT_THAT(std::vector(lines.begin() + std::ptrdiff_t(before), lines.end()),
                ElementsAre("Canon Khẩu độ (0xD101) = F2.8 (0x20)", "Canon sự kiện 0xC1F0 (40 byte): " + dump))
        << "an unchanged value, an unmapped property after the first batch and a same list say nothing";
}

TEST_F(CanonDriverTest, EmptyRepliesDoNotCountAsTheFirstBatch) {
    start(kEmpty);
    EXPECT_EQ(driver.eventCount(), 0);
    host.expect(CanonEOS::getEvent, {}, Batch().property(0xD103, 0x48).bytes());
    ASSERT_TRUE(host.step(300ms));
    // The indented form of the line below belongs to the first batch. Had the empty reply been
    // counted, this batch would have been logged as a later one.
    EXPECT_EQ(driver.eventCount(), 1);
    EXPECT_THAT(host.lines(), Contains("  ISO (0xD103) = 100 (0x48)"));
}

TEST_F(CanonDriverTest, WritingASettingSendsItsBlockFirstAndPollsAfter) {
    start(kEmpty);
    host.table[settingKey(RemoteSetting::iso)] = {4, 0x50, {}};
    // No exchange is scripted for these two writes, so they must not reach the camera.
    driver.setSetting(RemoteSetting::mode, 1);
    driver.setSetting(RemoteSetting::quality, 1);
    host.expect(CanonEOS::setDevicePropValueEx, {}, std::nullopt, PTP::responseOK,
                Bytes{0x0C, 0, 0, 0, 0x03, 0xD1, 0, 0, 0x48, 0, 0, 0});
    host.expect(CanonEOS::getEvent, {}, kEmpty);
    driver.setSetting(RemoteSetting::iso, 0x48);
    ASSERT_TRUE(host.settle());
    // The poll after the write reports nothing, so the new value comes from the write itself and
    // not from a camera event.
    EXPECT_EQ(host.table.at(settingKey(RemoteSetting::iso)).current, 0x48u);
    EXPECT_THAT(host.lines(), Contains("Đặt ISO = 100 (SetDevicePropValueEx 0xD103 = 0x48)"));
}

TEST_F(CanonDriverTest, TheShutterIsPressedAndReleasedInOrder) {
    const struct {
        std::uint16_t fullPressResponse;
        std::vector<std::vector<std::uint32_t>> releases;  // the RemoteReleaseOff parameters sent
        const char* why;
    } cases[] = {
        {PTP::responseOK, {{2}, {1}}, "full press, full release, half release"},
        {0x2019, {{1}}, "a failed full press skips the full release"},
    };
    start(kEmpty, {CanonEOS::remoteReleaseOn, CanonEOS::remoteRelease});
    for (const auto& c : cases) {
        SCOPED_TRACE(c.why);
        host.expect(CanonEOS::remoteReleaseOn, {1, 0});
        host.expect(CanonEOS::remoteReleaseOn, {2, 0}, std::nullopt, c.fullPressResponse);
        for (const auto& params : c.releases) host.expect(CanonEOS::remoteReleaseOff, {params.front()});
        host.expect(CanonEOS::getEvent, {}, kEmpty);
        EXPECT_TRUE(driver.capture());
        ASSERT_TRUE(host.settle());
    }
    EXPECT_THAT(host.lines(), Contains("Canon: RemoteReleaseOn (nửa → hết) / RemoteReleaseOff"));
    EXPECT_THAT(host.lines(), Contains("!Nhấn hết (chụp) lỗi: Máy ảnh trả lời 0x2019"));
}

TEST_F(CanonDriverTest, WithoutASessionTheShutterStepsFailAndNothingIsSent) {
    start(kEmpty, {CanonEOS::remoteReleaseOn});
    host.open = false;
    driver.capture();
    ASSERT_TRUE(host.settle());
    EXPECT_THAT(host.lines(), Contains("!Nhấn nửa (lấy nét) lỗi: Chưa mở phiên với máy ảnh"));
    EXPECT_THAT(host.lines(), Contains("!Nhả nửa lỗi: Chưa mở phiên với máy ảnh"));
    // The full press never succeeded, so its release is not even tried; only the half release is,
    // and it fails for want of a session.
    EXPECT_THAT(host.lines(), testing::Not(Contains("!Nhả hết lỗi: Chưa mở phiên với máy ảnh")));
}

TEST_F(CanonDriverTest, SettingsAreRequestedUntilTheCameraRefusesOne) {
    start(kEmpty, {CanonEOS::requestDevicePropValue});
    // The refusal of the first property ends the whole round: the settings after it are not
    // requested either.
    host.expect(CanonEOS::requestDevicePropValue, {0xD105}, std::nullopt, 0x2005);
    driver.refresh();
    ASSERT_TRUE(host.settle());
    EXPECT_TRUE(driver.requestOff());
    EXPECT_THAT(host.lines(), Contains("Canon: máy không nhận RequestDevicePropValue 0xD105 (Máy ảnh trả lời 0x2005) — "
                                       "chỉ đọc thông số qua sự kiện."));
    driver.refresh();
    ASSERT_TRUE(host.settle()) << "no request after a refusal";
}

// The card is scanned while the camera reports no new objects: the first list is the baseline,
// a handle that shows up later is fetched; folders are never reported.
TEST_F(CanonDriverTest, TheCardScanFindsFilesTheCameraNeverReported) {
    start(kEmpty);
    auto handleList = [](std::initializer_list<std::uint32_t> handles) {
        PtpBytes list;
        list.u32(std::uint32_t(handles.size()));
        for (const auto h : handles) list.u32(h);
        return list.bytes();
    };
    // The name follows 52 bytes of fixed fields, so the zero fields have to be there although only
    // the format and name matter to this test.
    auto objectInfo = [](std::uint16_t format, const std::string& name) {
        return PtpBytes()
            .u32(0x00010001)
            .u16(format)
            .u16(0)
            .u32(10)
            .u16(0)
            .u32(0)
            .u32(0)
            .u32(0)
            .u32(0)
            .u32(0)
            .u32(0)
            .u32(0)
            .u16(0)
            .u32(0)
            .u32(0)
            .string(name)
            .string("")
            .string("")
            .string("")
            .bytes();
    };
    for (int tick = 1; tick <= 26; ++tick) {
        // The card is listed on every 13th tick of 300 ms, that is 3.9 s apart, and ahead of that
        // tick's poll. The first list of two handles leads to no ObjectInfo request.
        if (tick == 13) host.expect(PTP::getObjectHandles, {0xFFFFFFFF, 0, 0}, handleList({0x1, 0x2}));
        if (tick == 26) {
            host.expect(PTP::getObjectHandles, {0xFFFFFFFF, 0, 0}, handleList({0x1, 0x2, 0x3, 0x4}));
            host.expect(CanonEOS::getEvent, {}, kEmpty);
            // Only the handles missing from the first list, 3 and 4, are looked up. The first
            // turns out to be a folder and goes no further. The second is claimed, but the test
            // ends before its fetch is due.
            host.expect(PTP::getObjectInfo, {0x3}, objectInfo(0x3001, "DCIM"));
            host.expect(PTP::getObjectInfo, {0x4}, objectInfo(0x3801, "IMG_0200.JPG"));
        } else {
            host.expect(CanonEOS::getEvent, {}, kEmpty);
        }
        ASSERT_TRUE(host.step(300ms)) << "tick " << tick;
    }
    EXPECT_THAT(host.lines(), Contains("Canon: thẻ có 2 mục — sẽ so danh sách để lấy ảnh mới."));
    EXPECT_THAT(host.lines(), Contains("Canon: file mới trên thẻ IMG_0200.JPG · handle 0x00000004"));
    EXPECT_THAT(host.asked, ElementsAre("IMG_0200.JPG"));
}

}  // namespace
}  // namespace velmora
