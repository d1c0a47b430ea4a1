/*
 * Drives LumixWiFi against the simulated camera through photo import, keep-alive polling, live
 * view and the shooting controls. Except for the last one, the tests build a ShootingRemote, whose
 * constructor wires up the feed, the folder and the callbacks, connects and waits for the first
 * poll. A test then changes the camera or calls wifi, runs the shared event loop with settle(),
 * and checks the requests the camera recorded, the log lines, and what reached the feed or the
 * photo callback. An index into camera.requests() taken before an action cuts the record down to
 * what came after it.
 */
#include "camera/LumixWiFiHarness.h"
#include "camera/UdpSender.h"

#include "TestEnvironment.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

namespace velmora {
namespace {

using Kind = LumixWiFi::State::Kind;
using namespace std::chrono_literals;

// The feed's run state without decoding: pictures shown are kept.
class RecordingShootingFeed final : public LiveViewRun {
public:
    bool on() const override { return m_on; }
    void setOn(bool on) override { m_on = on; }
    std::uint64_t generation() const override { return m_generation; }
    // Raises the generation as well as switching the feed off, so a number read from generation()
    // before the reset no longer matches afterwards.
    void reset() override {
        ++m_generation;
        m_on = false;
        clearRunState();
    }
    // The span only borrows the bytes, so they are copied for comparison after the call has
    // returned.
    void show(std::span<const std::uint8_t> jpeg) override { shown.emplace_back(jpeg.begin(), jpeg.end()); }
    void setProblem(std::optional<std::string> text) override { problem = std::move(text); }
    // Reports no meter value and ignores writes, so nothing in these tests rests on metering.
    std::optional<int> meterThirds() const override { return std::nullopt; }
    void setMeterThirds(std::optional<int>) override {}

    std::vector<Bytes> shown;
    std::optional<std::string> problem;

private:
    bool m_on = false;
    std::uint64_t m_generation = 0;
};

// A remote connected to the simulated camera, with a feed, a download folder and an import switch.
struct ShootingRemote : test::LumixWiFiHarness {
    // The callbacks read folder, autoImport and types through this each time they are called, so a
    // test can change these members after construction and a later pass sees the new value. It
    // also means the object must not be copied or moved: the callbacks would still refer to the
    // old one.
    ShootingRemote() : LumixWiFiHarness(LumixWiFi::Ports{80, 60606, "127.0.0.1"}) {
        folder = test::freshDirectory("wifi-shots");
        wifi.setFeed(&feed);
        wifi.downloadFolder = [this] { return folder; };
        wifi.wantsImport = [this] { return autoImport; };
        wifi.importTypes = [this] { return types; };
        wifi.onPhoto = [this](const std::filesystem::path& file) { photos.push_back(file); };
        // The last field is the session value, which the first import test expects to find on the
        // file requests.
        camera.script("mode=accctrl&type=req_acc&", {"ok,,,,0123456789abcdef"});
        wifi.connect();
        connected = settle([&] { return wifi.isConnected(); });
        // The first poll learns the camera's mode and the card's capacity.
        learned = settle([&] { return wifi.shutterWatch().capacity.has_value(); });
    }
    // What the camera was asked since `from`, polls and setting reads left out.
    std::vector<std::string> asked(std::size_t from) const {
        std::vector<std::string> out;
        const auto all = camera.requests();
        for (std::size_t i = from; i < all.size(); ++i) {
            const auto& request = all[i];
            // Polls and setting reads go on in the background. Left in, they would make the exact
            // sequences compared below depend on timing.
            if (request.query == "mode=getstate" || request.query.starts_with("mode=getsetting")) continue;
            // Requests to /cam.cgi share one path and differ in their query; the listing and the
            // files are told apart by path.
            out.push_back(request.path == "/cam.cgi" ? request.query : request.path);
        }
        return out;
    }
    // Binary mode keeps the bytes as they are on disk. A file that cannot be opened yields an
    // empty string, which fails a comparison with expected content.
    static std::string contents(const std::filesystem::path& file) {
        std::ifstream in(file, std::ios::binary);
        std::stringstream bytes;
        bytes << in.rdbuf();
        return bytes.str();
    }

    RecordingShootingFeed feed;
    std::filesystem::path folder;
    bool autoImport = true;
    ImportFileTypes types = ImportFileTypes::Jpeg;
    std::vector<std::filesystem::path> photos;
    bool connected = false;
    bool learned = false;
};

TEST(LumixWiFiImport, ThreeShotsTakenOnTheCameraAreImportedInOnePassUnderTheirNames) {
    ShootingRemote remote;
    ASSERT_TRUE(remote.connected && remote.learned);
    remote.camera.setCapacity(523);
    // A poll has to see 523 before the count goes down. Then 523 - 520 reads as three shots;
    // against the starting value of 500, a reading of 520 would be no drop at all.
    ASSERT_TRUE(remote.settle([&] { return remote.wifi.shutterWatch().capacity == 523; }));
    const std::size_t before = remote.camera.requests().size();
    for (int i = 1; i <= 3; ++i)
        remote.camera.addShot("100-000" + std::to_string(i),
                              {{"P100000" + std::to_string(i) + ".JPG", "jpeg " + std::to_string(i)},
                               {"P100000" + std::to_string(i) + ".RW2", "raw"}});
    remote.camera.setCapacity(520);

    // The third photo can be reported while the pass is still finishing, so the wait covers both
    // conditions.
    ASSERT_TRUE(remote.settle([&] { return remote.photos.size() == 3 && !remote.wifi.importing(); }));
    EXPECT_TRUE(remote.logged("Wi-Fi: máy ảnh vừa chụp 3 ảnh, đang tải về app."));
    // Playback is needed for the listing, and one listing covers all three shots. The camera is
    // back in shooting mode before the first file is fetched, and the success of that fetch is
    // what makes servesInRec() true further down.
    EXPECT_EQ(remote.asked(before), (std::vector<std::string>{
                                        "mode=camcmd&value=playmode",
                                        "mode=get_content_info",
                                        "/Server0/CDS_control",
                                        "mode=camcmd&value=recmode",
                                        "/DO1000001.JPG",
                                        "/DO1000002.JPG",
                                        "/DO1000003.JPG",
                                    }));
    const auto requests = remote.camera.requests();
    const auto browse =
        std::find_if(requests.begin(), requests.end(), [](const auto& r) { return r.path == "/Server0/CDS_control"; });
    ASSERT_NE(browse, requests.end());
    // Three shots wanted out of three on the card start the window at 3 - 3 = 0.
    EXPECT_NE(browse->body.find("<StartingIndex>0</StartingIndex><RequestedCount>3</RequestedCount>"),
              std::string::npos);
    for (const auto& request : requests) {
        if (request.path == "/Server0/CDS_control") {
            EXPECT_EQ(request.session, std::nullopt) << "the listing is asked without it";
        }
        if (request.path.starts_with("/DO")) {
            EXPECT_EQ(request.session, "0123456789abcdef") << request.path;
        }
    }
    for (int i = 1; i <= 3; ++i) {
        const auto file = remote.folder / ("P100000" + std::to_string(i) + ".JPG");
        // Photos are reported in card order, so shot i is at index i - 1.
        EXPECT_EQ(remote.photos.at(std::size_t(i - 1)), file);
        EXPECT_EQ(ShootingRemote::contents(file), "jpeg " + std::to_string(i));
    }
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(remote.folder), {}), 3)
        << "no spool file is left behind";
    // The set holds shot titles, not file names. Later passes use it to recognize shots they have
    // already dealt with.
    EXPECT_EQ(remote.wifi.importedTitles(), (std::set<std::string>{"100-0001", "100-0002", "100-0003"}));
    EXPECT_EQ(remote.wifi.servesInRec(), true);
    EXPECT_TRUE(remote.logged("Wi-Fi: tải ảnh khi máy ở chế độ chụp → được"));
    EXPECT_EQ(remote.camera.mode(), "rec");

    // Nothing new later: the same shots are never fetched again.
    remote.wifi.queueImport(1);
    ASSERT_TRUE(remote.settle([&] { return remote.logged("Wi-Fi: không tìm thấy ảnh mới trên thẻ (3 tệp)."); }));
    // The log line alone does not show that the pass is over, so the end of the import and the
    // return to shooting mode are awaited separately.
    ASSERT_TRUE(remote.settle([&] { return !remote.wifi.importing() && remote.camera.mode() == "rec"; }));
    EXPECT_EQ(remote.photos.size(), 3u);
}

// Gives each listing request since from as "start+count", for example "0+3". The offsets 15 and 16
// are the lengths of the two opening tags, and each number ends at the next opening bracket. Both
// tags have to be present in the body.
std::vector<std::string> browseWindows(const test::LumixWiFiSim& camera, std::size_t from) {
    std::vector<std::string> out;
    const auto all = camera.requests();
    for (std::size_t i = from; i < all.size(); ++i) {
        const std::string& body = all[i].body;
        if (all[i].path != "/Server0/CDS_control") continue;
        const auto start = body.find("<StartingIndex>"), count = body.find("<RequestedCount>");
        out.push_back(body.substr(start + 15, body.find('<', start + 15) - start - 15) + "+" +
                      body.substr(count + 16, body.find('<', count + 16) - count - 16));
    }
    return out;
}

TEST(LumixWiFiImport, AnnouncementsCloseTogetherBecomeOnePassOnceTheCameraIsQuiet) {
    ShootingRemote remote;
    ASSERT_TRUE(remote.connected && remote.learned);
    for (int i = 1; i <= 3; ++i)
        remote.camera.addShot("100-000" + std::to_string(i), {{"P100000" + std::to_string(i) + ".JPG", "x"}});
    const std::size_t before = remote.camera.requests().size();
    // The announcements come at 0, 500 and 1000 ms. Each one starts the quiet time again, so the
    // pass is measured from the third.
    remote.wifi.queueImport(1);
    remote.loop.advance(500ms);
    remote.wifi.queueImport(1);
    remote.loop.advance(500ms);
    remote.wifi.queueImport(1);
    const auto last = remote.loop.now();
    ASSERT_TRUE(remote.settle([&] { return remote.wifi.importing(); }));
    EXPECT_GE(remote.loop.now() - last, 1500ms);
    EXPECT_LT(remote.loop.now() - last, 1750ms) << "the quiet time is looked at every 250 ms";
    ASSERT_TRUE(remote.settle([&] { return remote.photos.size() == 3 && !remote.wifi.importing(); }));
    EXPECT_EQ(remote.camera.count("mode=camcmd&value=playmode"), 1u);
    // Three announcements of one shot each add up to a single window of three.
    EXPECT_EQ(browseWindows(remote.camera, before), std::vector<std::string>{"0+3"});
}

TEST(LumixWiFiImport, TheWindowAtTheCurrentPositionIsTriedFirstThenTheEndOfTheCard) {
    ShootingRemote remote;
    ASSERT_TRUE(remote.connected && remote.learned);
    // Ten shots, 100-0010 to 100-0019, take card positions 0 to 9, so current_position 9 points at
    // the newest.
    for (int i = 10; i < 20; ++i)
        remote.camera.addShot("100-00" + std::to_string(i), {{"P10000" + std::to_string(i) + ".JPG", "x"}});
    remote.camera.script("mode=get_content_info", {"<camrply><result>ok</result><current_position>9</current_position>"
                                                   "<total_content_number>10</total_content_number></camrply>"});
    // With import off, a pass records titles without fetching files, which is enough to show which
    // window was listed.
    remote.autoImport = false;
    remote.wifi.queueImport(1);
    ASSERT_TRUE(remote.settle([&] { return remote.wifi.importedTitles().size() == 1 && !remote.wifi.importing(); }));
    EXPECT_EQ(remote.wifi.importedTitles(), std::set<std::string>{"100-0019"});

    const std::size_t before = remote.camera.requests().size();
    remote.wifi.queueImport(1);
    ASSERT_TRUE(remote.settle([&] { return remote.logged("Wi-Fi: không tìm thấy ảnh mới trên thẻ (10 tệp)."); }));
    // The window for one shot at position 9 starts at 9, and so does the one at the card's end, 10
    // - 1 = 9. Since the first holds nothing new, the second is tried as well, and the same range
    // is listed twice.
    EXPECT_EQ(browseWindows(remote.camera, before), (std::vector<std::string>{"9+1", "9+1"}));

    // Without a current position, the window ends at the card's end.
    remote.camera.script("mode=get_content_info",
                         {"<camrply><result>ok</result><total_content_number>10</total_content_number></camrply>"});
    const std::size_t third = remote.camera.requests().size();
    remote.wifi.queueImport(3);
    // The four titles are 100-0019 from the first pass and three new ones.
    ASSERT_TRUE(remote.settle([&] { return remote.wifi.importedTitles().size() == 4 && !remote.wifi.importing(); }));
    EXPECT_EQ(browseWindows(remote.camera, third), std::vector<std::string>{"5+3"});
    EXPECT_TRUE(remote.wifi.importedTitles().contains("100-0015")) << "items 5 to 7 of the card";
}

TEST(LumixWiFiImport, ACameraThatServesFilesOnlyInPlaybackIsLearnedAndServedThere) {
    ShootingRemote remote;
    ASSERT_TRUE(remote.connected && remote.learned);
    remote.camera.setServesInRec(false);
    remote.camera.addShot("100-0007", {{"P1000007.JPG", "seven"}});
    remote.types = ImportFileTypes::Raw;  // no RAW file: the JPEG is taken
    const std::size_t before = remote.camera.requests().size();
    remote.wifi.queueImport(1);
    ASSERT_TRUE(remote.settle([&] { return remote.photos.size() == 1 && !remote.wifi.importing(); }));
    // The file is first tried in shooting mode and answered with 404. The pass then goes back to
    // playback, asks for the same file again and returns the camera to shooting mode at the end.
    EXPECT_EQ(remote.asked(before), (std::vector<std::string>{
                                        "mode=camcmd&value=playmode",
                                        "mode=get_content_info",
                                        "/Server0/CDS_control",
                                        "mode=camcmd&value=recmode",
                                        "/DO1000007.JPG",
                                        "mode=camcmd&value=playmode",
                                        "/DO1000007.JPG",
                                        "mode=camcmd&value=recmode",
                                    }));
    EXPECT_EQ(remote.wifi.servesInRec(), false);
    EXPECT_TRUE(remote.logged("Wi-Fi: tải ảnh khi máy ở chế độ chụp → không, tải trong chế độ xem lại"));
    EXPECT_TRUE(remote.logged("Wi-Fi: tải P1000007.JPG → HTTP 404"));

    // Known now: the next pass downloads while the camera is still in playback.
    remote.camera.addShot("100-0008", {{"P1000008.JPG", "eight"}});
    const std::size_t second = remote.camera.requests().size();
    remote.wifi.queueImport(1);
    ASSERT_TRUE(remote.settle([&] { return remote.photos.size() == 2 && !remote.wifi.importing(); }));
    // What the first pass learned saves the failed attempt and the second trip into playback: five
    // requests instead of eight.
    EXPECT_EQ(remote.asked(second),
              (std::vector<std::string>{"mode=camcmd&value=playmode", "mode=get_content_info", "/Server0/CDS_control",
                                        "/DO1000008.JPG", "mode=camcmd&value=recmode"}));
}

TEST(LumixWiFiImport, WithImportOffNewShotsAreMarkedSeenAndNeverFetched) {
    ShootingRemote remote;
    ASSERT_TRUE(remote.connected && remote.learned);
    remote.autoImport = false;
    remote.camera.addShot("100-0001", {{"P1000001.JPG", "one"}});
    remote.wifi.queueImport(1);
    ASSERT_TRUE(remote.settle([&] { return remote.wifi.importedTitles().size() == 1 && !remote.wifi.importing(); }));
    // Even a pass that only marks titles has to enter playback for the listing, and it must put
    // the camera back afterwards.
    EXPECT_EQ(remote.camera.mode(), "rec");
    EXPECT_EQ(remote.camera.count("mode=camcmd&value=playmode"), 1u);

    // Turning import on later does not bring back the earlier shot, because its title was recorded
    // while import was off.
    remote.autoImport = true;
    remote.wifi.queueImport(1);
    ASSERT_TRUE(remote.settle([&] { return remote.logged("Wi-Fi: không tìm thấy ảnh mới trên thẻ (1 tệp)."); }));
    EXPECT_TRUE(remote.photos.empty());
    for (const auto& path : remote.camera.cardRequests()) EXPECT_FALSE(path.starts_with("/DO")) << path;
}

TEST(LumixWiFiImport, ADisconnectDuringAPassStopsItWithoutTouchingTheFeed) {
    ShootingRemote remote;
    ASSERT_TRUE(remote.connected && remote.learned);
    remote.camera.addShot("100-0001", {{"P1000001.JPG", "one"}});
    // Holding back this reply keeps the pass waiting in the middle, so the disconnect below falls
    // inside it.
    remote.camera.hold("mode=get_content_info");
    remote.wifi.queueImport(1);
    ASSERT_TRUE(remote.settle([&] { return remote.camera.count("mode=get_content_info") == 1; }));
    // A marker: if the stopped pass still wrote to or cleared the feed's text, this would be gone.
    remote.feed.problem = "shown by someone else";
    remote.wifi.disconnect();
    // The reply is let go only after the disconnect. A pass that carried on from here would list
    // the card or send recmode, and both are ruled out below.
    remote.camera.release();
    remote.settle();
    EXPECT_EQ(remote.camera.cardRequests(), std::vector<std::string>{});
    EXPECT_EQ(remote.camera.count("mode=camcmd&value=recmode"), 0u);
    EXPECT_EQ(remote.feed.problem, "shown by someone else");
    EXPECT_TRUE(remote.photos.empty());
    EXPECT_FALSE(remote.wifi.importing());
}

TEST(LumixWiFiImport, OnlyTheCameraIsAskedForFilesAndNamesStayInTheFolder) {
    ShootingRemote remote;
    ASSERT_TRUE(remote.connected && remote.learned);
    // A listing that names another host for one file, and a name that climbs out of the folder.
    remote.camera.addShot("100-0001", {{"P1000001.JPG", "elsewhere", "127.0.0.9"}});
    remote.camera.addShot("100-0002", {{"..\\..\\P1000002.JPG", "two"}});
    remote.wifi.queueImport(2);
    ASSERT_TRUE(remote.settle([&] { return !remote.photos.empty() && !remote.wifi.importing(); }));
    ASSERT_EQ(remote.photos.size(), 1u);
    // The name in the listing is cut down to its last part, with backslashes counted as
    // separators, so the file lands directly in the folder.
    EXPECT_EQ(remote.photos[0], remote.folder / "P1000002.JPG");
    EXPECT_EQ(ShootingRemote::contents(remote.photos[0]), "two");
    const std::string foreign = "http://127.0.0.9:" + std::to_string(remote.camera.port()) + "/DO1000001.JPG";
    EXPECT_TRUE(remote.logged("Wi-Fi: tải P1000001.JPG lỗi: " + foreign));
    // A shot whose file could not be fetched is not recorded, so it still counts as new.
    EXPECT_FALSE(remote.wifi.importedTitles().contains("100-0001"));
}

// Keep-alive.

TEST(LumixWiFiKeepAlive, PublishesTheCameraStateAndLogsTheFirstReplyOnce) {
    ShootingRemote remote;
    ASSERT_TRUE(remote.connected && remote.learned);
    EXPECT_EQ(remote.wifi.cameraMode(), "rec");
    EXPECT_EQ(remote.wifi.battery(), "3/3");
    EXPECT_FALSE(remote.wifi.recording());
    // This reply has no battery element, unlike the ones before it.
    remote.camera.script("mode=getstate",
                         {"<camrply><result>ok</result><state><cammode>rec</cammode><rec>on</rec></state></camrply>"});
    ASSERT_TRUE(remote.settle([&] { return remote.wifi.recording(); }));
    EXPECT_EQ(remote.wifi.battery(), "3/3") << "a missing element keeps the last value";
    // At least two replies have been handled by now, the first one and the one that turned
    // recording on, yet only the first may leave a state line.
    std::size_t stateLines = 0;
    for (const auto& text : remote.texts()) stateLines += text.starts_with("Wi-Fi: getstate ");
    EXPECT_EQ(stateLines, 1u);
    EXPECT_TRUE(
        remote.logged("Wi-Fi: getstate <batt>3/3</batt><cammode>rec</cammode><remaincapacity>500</remaincapacity>"
                      "<sd_access>off</sd_access><rec>off</rec>"));
}

TEST(LumixWiFiKeepAlive, EndsTheLinkWhenTheCameraClosesItOrStopsAnswering) {
    // atLeast is how long after the last good reply the link has to survive. A rejection needs no
    // waiting, while other trouble has to last for 30 s.
    const struct {
        const char* why;
        std::vector<std::string> replies;
        std::string message;
        std::chrono::seconds atLeast;
    } cases[] = {
        {"a rejection ends it at once",
         {"<camrply><result>err_reject</result></camrply>"},
         "Máy ảnh đã đóng kết nối (err_reject). Bấm Kết nối lại.",
         0s},
        {"other errors neither renew nor end it; failures end it after 30 s",
         {"<camrply><result>err_busy</result></camrply>", "<drop>"},
         "Mất kết nối Wi-Fi với máy ảnh.",
         30s},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.why);
        // Each case ends with a failed link, so each starts from a fresh remote.
        ShootingRemote remote;
        ASSERT_TRUE(remote.connected && remote.learned);
        // Read before the replies are replaced, so it marks the last ok. The err_busy reply must
        // not move that point: the 30 s are counted from here, not from the last answer of
        // whatever kind.
        const auto lastOk = remote.wifi.lastSuccess();
        remote.camera.script("mode=getstate", c.replies);
        ASSERT_TRUE(remote.settle([&] { return remote.wifi.state().kind == Kind::failed; }));
        EXPECT_EQ(remote.wifi.state().message, c.message);
        // The true marks the line as an error.
        EXPECT_EQ(remote.lines.back(), std::pair("Wi-Fi: " + c.message, true));
        EXPECT_GT(remote.loop.now() - lastOk, c.atLeast);
        // The 6 s on top leave room for the polling interval.
        EXPECT_LT(remote.loop.now() - lastOk, c.atLeast + 6s);
        const std::size_t polls = remote.camera.count("mode=getstate");
        remote.settle();
        EXPECT_EQ(remote.camera.count("mode=getstate"), polls) << "a lost link is not polled";
    }
}

// Live view.

Bytes datagram(std::uint8_t mark) {
    // Byte 31 gives the length of the extra header that begins at byte 32, so the picture starts
    // at 32 + 4 = 36. It is the seven bytes from the JPEG start marker FF D8 to the end marker FF
    // D9, and 36 + 7 = 43 is the full size. The mark sits at index 4 of the picture and tells one
    // frame from another.
    Bytes bytes(43, 0);
    bytes[31] = 4;  // four bytes of extra header
    const std::uint8_t rest[] = {1, 2, 3, 4, 0xFF, 0xD8, 0xFF, 0xE0, mark, 0xFF, 0xD9};
    std::copy(std::begin(rest), std::end(rest), bytes.begin() + 32);
    return bytes;
}

TEST(LumixWiFiLiveView, DatagramsFromTheCameraBecomeFramesAndASilentStreamIsReopened) {
    ShootingRemote remote;
    ASSERT_TRUE(remote.connected && remote.learned);
    remote.wifi.startLiveView();
    ASSERT_TRUE(
        remote.settle([&] { return remote.camera.count("mode=startstream") == 1 && remote.wifi.liveViewPort(); }));
    const auto opened = remote.loop.now();
    // The start request has to carry the port on which the remote listens, which is why it is
    // compared with the query below.
    const std::uint16_t port = *remote.wifi.liveViewPort();
    EXPECT_EQ(remote.camera.count("mode=camcmd&value=recmode"), 0u) << "the camera is already shooting";
    EXPECT_EQ(remote.camera.queries().back(), "mode=startstream&value=" + std::to_string(port));
    ASSERT_TRUE(
        remote.settle([&] { return remote.logged("Wi-Fi: live view (UDP " + std::to_string(port) + ") → ok"); }));

    test::UdpSender stranger("127.0.0.3");
    test::UdpSender camera(remote.camera.address());
    // The stranger sends first. If the sender's address were ignored, the first frame shown would
    // carry mark 7 instead of 1.
    stranger.send(port, datagram(7));
    camera.send(port, datagram(1));
    ASSERT_TRUE(remote.loop.runUntil([&] { return !remote.feed.shown.empty(); }));
    camera.send(port, datagram(2));
    ASSERT_TRUE(remote.loop.runUntil([&] { return remote.feed.shown.size() == 2; }));
    EXPECT_EQ(remote.feed.shown[0], Bytes({0xFF, 0xD8, 0xFF, 0xE0, 1, 0xFF, 0xD9}));
    EXPECT_EQ(remote.feed.shown[1].at(4), 2) << "a stranger's datagram is never shown";

    // Silence: after 15 s without pictures the stream is asked for again, with a word for the user.
    ASSERT_TRUE(remote.settle([&] { return remote.camera.count("mode=startstream") == 2; }));
    EXPECT_GT(remote.loop.now() - opened, 15s);
    EXPECT_LT(remote.loop.now() - opened, 22s);
    EXPECT_EQ(remote.feed.problem, "Không nhận được hình từ máy ảnh — đang thử lại…");
    const auto reopened = remote.loop.now();
    ASSERT_TRUE(remote.settle([&] { return remote.camera.count("mode=startstream") == 3; }));
    EXPECT_GT(remote.loop.now() - reopened, 15s) << "one restart per 15 s at most";
    // stopLiveView() sends a stop only for a running stream, so the restarted one has to be
    // listening again first.
    ASSERT_TRUE(remote.settle([&] { return remote.wifi.liveViewPort().has_value(); }));

    remote.wifi.stopLiveView();
    ASSERT_TRUE(remote.settle([&] { return remote.camera.count("mode=stopstream") == 1; }));
    EXPECT_FALSE(remote.feed.on());
    EXPECT_FALSE(remote.wifi.liveViewPort());
    remote.wifi.stopLiveView();
    remote.settle([] { return false; }, 5s);
    EXPECT_EQ(remote.camera.count("mode=stopstream"), 1u) << "no stream, nothing to stop";
}

TEST(LumixWiFiLiveView, ARefusedStartStopsTheStreamAndSaysWhy) {
    ShootingRemote remote;
    ASSERT_TRUE(remote.connected && remote.learned);
    remote.camera.script("mode=startstream", {"<camrply><result>err_param</result></camrply>"});
    remote.wifi.startLiveView();
    // The request is counted as soon as it reaches the camera. Waiting for streaming() to turn
    // false as well makes sure the refusal has been handled before the checks.
    ASSERT_TRUE(
        remote.settle([&] { return remote.camera.count("mode=startstream") == 1 && !remote.wifi.streaming(); }));
    // The camera's own error code is carried into the text shown to the user.
    EXPECT_EQ(remote.feed.problem, "Máy ảnh không bật được live view (err_param).");
    EXPECT_FALSE(remote.feed.on());
    // The port opened for the stream is given up too, not just the feed switched off.
    EXPECT_FALSE(remote.wifi.liveViewPort());
}

TEST(LumixWiFiLiveView, AnImportPausesTheStreamAndBringsItBack) {
    ShootingRemote remote;
    ASSERT_TRUE(remote.connected && remote.learned);
    remote.wifi.startLiveView();
    ASSERT_TRUE(
        remote.settle([&] { return remote.camera.count("mode=startstream") == 1 && remote.wifi.liveViewPort(); }));
    remote.camera.addShot("100-0001", {{"P1000001.JPG", "one"}});
    const std::size_t before = remote.camera.requests().size();
    remote.wifi.queueImport(1);
    ASSERT_TRUE(remote.settle([&] { return remote.photos.size() == 1 && !remote.wifi.importing(); }));
    // The end of the import does not prove that the stream is back, so the second start has a wait
    // of its own.
    ASSERT_TRUE(remote.settle([&] { return remote.camera.count("mode=startstream") == 2; }));
    const auto asked = remote.asked(before);
    // At least seven: the stop, playback, content info, listing, shooting mode, the file and the
    // new start. The stop has to come before playback and the new start after everything else.
    ASSERT_GE(asked.size(), 7u);
    EXPECT_EQ(asked[0], "mode=stopstream");
    EXPECT_EQ(asked[1], "mode=camcmd&value=playmode");
    EXPECT_TRUE(asked.back().starts_with("mode=startstream")) << asked.back();
    EXPECT_TRUE(remote.feed.on());
    EXPECT_EQ(remote.feed.problem, std::nullopt) << "the download notice is cleared";
}

// Shooting.

TEST(LumixWiFiShooting, EachControlSendsItsCommandsAndLogsAsItShould) {
    ShootingRemote remote;
    ASSERT_TRUE(remote.connected && remote.learned);
    remote.camera.script("mode=camcmd&value=oneshot_af", {"<camrply><result>ok</result></camrply>"});
    const std::size_t before = remote.camera.requests().size();
    remote.wifi.autofocus();
    remote.wifi.toggleRecording();
    // Coordinates are fractions of the picture, sent in thousandths. 0.5 becomes 500, and 1.7 is
    // clamped to 1 and becomes 1000.
    remote.wifi.focus(0.5, 1.7);
    // The touch release is the last command of the three calls. Although the calls are made back
    // to back, the camera must receive their commands in call order.
    ASSERT_TRUE(remote.settle([&] { return remote.camera.count("mode=camctrl&type=touch&value=0/0") == 1; }));
    EXPECT_EQ(remote.asked(before), (std::vector<std::string>{
                                        "mode=camcmd&value=oneshot_af",
                                        "mode=camcmd&value=video_recstart",
                                        "mode=camctrl&type=touch&value=500/1000&value2=on",
                                        "mode=camctrl&type=touch&value=0/0&value2=off",
                                    }));
    // A successful autofocus stays out of the log, while a successful start of recording is
    // reported.
    EXPECT_FALSE(remote.logged("Wi-Fi: lấy nét → ok"));
    EXPECT_TRUE(remote.logged("Wi-Fi: quay video → ok"));
    EXPECT_TRUE(remote.texts(true).empty());

    // toggleRecording() picks start or stop by the state the polls report. The camera therefore
    // has to say that it is recording before the second call can send video_recstop.
    remote.camera.script("mode=getstate", {"<camrply><result>ok</result><state><rec>on</rec></state></camrply>"});
    ASSERT_TRUE(remote.settle([&] { return remote.wifi.recording(); }));
    remote.camera.script("mode=camctrl", {"<camrply><result>err_param</result></camrply>"});
    remote.wifi.toggleRecording();
    // 0.0625 * 1000 = 62.5 is rounded to 63. The scripted refusal applies to the press and the
    // release alike, but only one error line, the one for the press, is expected.
    remote.wifi.focus(0.0625, 0);
    ASSERT_TRUE(remote.settle([&] { return remote.camera.count("mode=camctrl&type=touch&value=0/0") == 2; }));
    EXPECT_EQ(remote.camera.count("mode=camcmd&value=video_recstop"), 1u);
    EXPECT_TRUE(remote.logged("Wi-Fi: dừng quay → ok"));
    EXPECT_EQ(remote.texts(true), std::vector<std::string>{"Wi-Fi: lấy nét tại 63/0 → err_param"});
}

TEST(LumixWiFiShooting, ACaptureImportsItsShotAndTheDetectorDoesNotCountItAgain) {
    ShootingRemote remote;
    ASSERT_TRUE(remote.connected && remote.learned);
    remote.camera.addShot("100-0001", {{"P1000001.JPG", "one"}});
    // One less than the starting 500. The loop does not run between here and capture(), so no poll
    // can see the drop before the capture has been asked for.
    remote.camera.setCapacity(499);
    remote.wifi.capture();
    ASSERT_TRUE(remote.settle([&] { return remote.photos.size() == 1 && !remote.wifi.importing(); }));
    EXPECT_TRUE(remote.logged("Wi-Fi: chụp → ok"));
    EXPECT_EQ(remote.camera.count("mode=camcmd&value=playmode"), 1u);
    // Ten more seconds let the polls read 499. Had the drop been counted as a further shot, a
    // second pass would have sent playmode again.
    remote.settle([] { return false; }, 10s);
    EXPECT_EQ(remote.camera.count("mode=camcmd&value=playmode"), 1u) << "the capacity drop was the captured shot";

    remote.camera.script("mode=camcmd&value=capture", {"<camrply><result>err_busy</result></camrply>"});
    remote.wifi.capture();
    ASSERT_TRUE(remote.settle([&] { return remote.logged("Wi-Fi: chụp → err_busy"); }));
    EXPECT_EQ(remote.texts(true), std::vector<std::string>{"Wi-Fi: chụp → err_busy"});
    // Longer than the quiet time before a pass, so an import queued by mistake would have begun by
    // now.
    remote.settle([] { return false; }, 5s);
    EXPECT_EQ(remote.camera.count("mode=camcmd&value=playmode"), 1u) << "a failed capture imports nothing";
}

TEST(LumixWiFiShooting, NothingIsSentWithoutAConnection) {
    // The plain harness is used because ShootingRemote connects in its constructor.
    test::LumixWiFiHarness remote;
    RecordingShootingFeed feed;
    remote.wifi.setFeed(&feed);
    remote.wifi.capture();
    remote.wifi.autofocus();
    remote.wifi.toggleRecording();
    remote.wifi.focus(0.5, 0.5);
    remote.wifi.startLiveView();
    remote.settle();
    // No request of whatever kind, polls included, may have reached the camera.
    EXPECT_TRUE(remote.camera.requests().empty());
    // startLiveView() must not leave the feed switched on when there is no camera to fill it.
    EXPECT_FALSE(feed.on());
}

}  // namespace
}  // namespace velmora
