// Starting a shooting session against the local test service: the new project, the kept test
// shots, the live album request and what a failed request leaves behind.
#include "ProjectFixture.h"
#include "library/CameraUse.h"

#include "TestLibrary.h"
#include "TestService.h"
#include "WaitFor.h"
#include "delivery/LiveAlbumOptions.h"
#include "delivery/LiveShare.h"
#include "library/BrowsingState.h"
#include "library/Library.h"
#include "library/Navigation.h"
#include "library/PhotoCatalog.h"
#include "library/Screens.h"

#include <QCoro/QCoroTask>
#include <QTest>

#include <nlohmann/json.hpp>

#include <gtest/gtest.h>

#include <regex>

#include <qcoro/qcorotask.h>

namespace velmora {
namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;

// Runs a real LiveShare engine against the test service, with a library whose timers the test
// drives by hand. The library holds a plain pointer to the engine, so the engine is made first and
// destroyed last.
class LibrarySessionStartTest : public test::ProjectFixture {
protected:
    void SetUp() override {
        ProjectFixture::SetUp();
        ASSERT_TRUE(service.running());
        // The user's token must equal the override given to the engine below, or the service would
        // not know the sender; it shows up in the requests as "Bearer t".
        service.createUser("studio@example.test", std::string("t"));
        engine = std::make_unique<LiveShare>(LiveShare::Dependencies{
            folder / "queue" / "nimbra-queue.json", folder / "queue" / "tmp", nullptr, [] {}, {}});
        engine->setTokenOverride("t");
        LibraryOptions options = fastOptions();
        options.loop = &loop;
        options.liveShare = engine.get();
        // Test shots are written below this same folder, so the library finds them where it
        // expects its trial files.
        options.trialFolder = folder / "trial";
        library = makeLibrary(options);
        library->setDesktop(desktop);
        // This setting is stored outside the library object, so a value left by an earlier run
        // could otherwise change what a new session does.
        Library::defaults().remove("autoUploadNewSessions");
    }
    void TearDown() override {
        // Running transfers must end before the objects they work with are destroyed.
        EXPECT_TRUE(waitFor([&] { return engine->running().empty(); }));
        // The library goes before the engine it points to.
        library.reset();
        engine.reset();
        ProjectFixture::TearDown();
    }

    bool waitFor(const std::function<bool()>& done, int timeoutMs = 30000) {
        return test::waitFor(
            [&] {
                // Each poll also runs what is already due on the hand-driven loop, without moving
                // its time. Waiting on Qt events alone would leave that work undone and the
                // condition might never come true.
                loop.advance(0ms);
                return done();
            },
            timeoutMs);
    }
    // Runs the session start to its end.
    void start(const std::string& named, std::optional<LiveAlbumOptions> cloud) {
        bool done = false;
        // The session start is a coroutine that returns before its work is done. The callback is
        // tied to an object of the library, so it is dropped if the library goes first.
        QCoro::connect(library->cameraUse()->startPhoneSession(named, cloud), test::libraryObject(library.get()),
                       [&] { done = true; });
        ASSERT_TRUE(waitFor([&] { return done; }));
    }
    // Asks the service again on each call and gets all requests of the test so far, so the second
    // session's request is at index 1.
    nlohmann::json galleryRequests() { return service.requests("POST", "/v1/gallery"); }
    // Valid only while a session is active and its album is in the catalog, since both lookups are
    // dereferenced unchecked. After another start it gives the new project.
    const Album& active() const { return *library->catalog().album(*library->catalog().activeSessionID()); }

    // Must stay declared before the environment entry, which reads its address during
    // construction; the variable is then set before SetUp makes the engine.
    test::TestService service;
    test::ScopedEnvironment api{"VELMORA_API", service.baseURL()};
    std::unique_ptr<LiveShare> engine;
};

TEST_F(LibrarySessionStartTest, ABlankNameGetsTheTimestampAndTheAlbumRequestSendsTheOptionsInOrder) {
    start("  \t ",
          LiveAlbumOptions{.full = true, .days = 7, .usePin = false, .pin = "12", .faces = true, .requests = false});
    const nlohmann::json sent = galleryRequests();
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0]["authorization"], "Bearer t");
    EXPECT_EQ(sent[0]["contentType"], "application/json");
    // The ordered type keeps the keys as they were sent. The plain json type would sort them, and
    // the check of their order would mean nothing.
    const auto body = nlohmann::ordered_json::parse(sent[0]["body"].get<std::string>());
    std::vector<std::string> keys;
    for (const auto& [key, value] : body.items()) keys.push_back(key);
    EXPECT_EQ(keys, (std::vector<std::string>{"title", "days", "live", "full", "faces", "requests", "remember"}))
        << "no PIN key while the PIN is off";
    EXPECT_EQ(body["days"], 7);
    EXPECT_EQ(body["live"], true);
    EXPECT_EQ(body["full"], true);
    EXPECT_EQ(body["faces"], true);
    EXPECT_EQ(body["requests"], false);
    EXPECT_EQ(body["remember"], true);
    // The generated name depends on the clock, so its shape is matched, and then the project must
    // carry exactly the same text.
    const std::string title = body["title"];
    EXPECT_TRUE(std::regex_match(title, std::regex(R"(^Phiên chụp \d{2}-\d{2}-\d{4} \d{2}h\d{2}$)"))) << title;
    EXPECT_EQ(title, active().name) << "the album is titled as the project";
    ASSERT_TRUE(active().live);
    EXPECT_TRUE(active().live->full) << "the test service answers full for a full album";
    // Marks the project whose album is ready; the tests of failed or skipped requests expect it to
    // be empty.
    EXPECT_EQ(library->cameraUse()->sessionReady(), active().id);
    EXPECT_EQ(library->navigation()->screen(), Screen::Project);
    EXPECT_EQ(library->browsing()->source(), LibrarySource::album(active().id));

    // A PIN that is on goes right after "full".
    start("Có PIN", LiveAlbumOptions{.usePin = true, .pin = "4321"});
    ASSERT_EQ(galleryRequests().size(), 2u);
    const auto withPin = nlohmann::ordered_json::parse(galleryRequests()[1]["body"].get<std::string>());
    keys.clear();
    for (const auto& [key, value] : withPin.items()) keys.push_back(key);
    EXPECT_EQ(keys,
              (std::vector<std::string>{"title", "days", "live", "full", "pin", "faces", "requests", "remember"}));
    EXPECT_EQ(withPin["pin"], "4321");
    EXPECT_EQ(withPin["title"], "Có PIN");
}

TEST_F(LibrarySessionStartTest, AReplyWithoutFullRecordsItOffAndTheKeptTestShotsGoToTheAlbum) {
    // The scripted reply has both links and a PIN but no "full" field, which is the case under
    // test.
    service.script("POST", "/v1/gallery", 200,
                   R"({"id":"g1","link":"https://x.test/c/g1","guestLink":"https://x.test/g/g1",)"
                   R"("expiresAt":"2027-01-30T00:00:00.000Z","pin":"4321"})");
    const fs::path shot = writePhoto("trial/P1000001.JPG");
    library->cameraUse()->trial().append(shot);
    // Only shots marked as kept are meant to move into the new project, so this has to be set
    // before the session starts.
    library->cameraUse()->trial().setKept(true);
    std::set<std::pair<std::string, std::string>> queued;  // uid, album
    // Jobs are collected at each change, as an upload may have left the queue by the time the
    // start has finished. The set absorbs the same job seen several times.
    QObject::connect(engine.get(), &LiveShare::queueChanged, [&] {
        for (const LiveShare::Job& job : engine->queue()) queued.emplace(job.uid, job.gallery);
    });

    start("Cưới/Lan ", LiveAlbumOptions{.full = true, .usePin = true, .pin = "4321"});
    const Album& session = active();
    EXPECT_EQ(session.name, "Cưới-Lan") << "trimmed, and the slash made a dash";
    ASSERT_TRUE(session.live);
    EXPECT_EQ(session.live->id, "g1");
    // An explicit false is expected, which differs from an empty optional that would say nothing
    // about the album.
    EXPECT_EQ(session.live->full, std::optional(false)) << "asked for, but the reply did not say so";
    EXPECT_EQ(session.live->pin, std::optional<std::string>("4321"));
    EXPECT_EQ(library->cameraUse()->sessionReady(), session.id);

    // The adopted test shot is a photo of the project, handed to the live album as it stands.
    ASSERT_EQ(session.photoIDs.size(), 1u);
    const PhotoRef adopted = library->catalog().photo(session.photoIDs[0]);
    EXPECT_EQ(adopted->url.filename(), "P1000001.JPG");
    // Adoption moves the shot: once it is in the project, the trial list no longer holds it.
    EXPECT_TRUE(library->cameraUse()->trial().shots().empty());
    EXPECT_EQ(queued, (std::set<std::pair<std::string, std::string>>{{adopted->id.string(), "g1"}}))
        << "queued for the album from its own file";
}

TEST_F(LibrarySessionStartTest, AFailedRequestLeavesTheProjectOpenWithoutAnAlbum) {
    // The first reply is an HTTP error, and its status and text both reach the message. The second
    // reports success but has no links, so it counts as a failure with a general message.
    const struct {
        int status;
        std::string body;
        std::string message;
    } cases[] = {
        {500, R"({"message":"x"})", "Máy chủ báo lỗi (500): x"},
        {200, R"({"id":"g2"})", "Không tạo được album trên Nimbra — kiểm tra mạng"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.status);
        service.script("POST", "/v1/gallery", c.status, c.body);
        // Cleared before each start, so a value found afterwards could only come from that start.
        library->cameraUse()->setSessionReady(std::nullopt);
        // The status is part of the name, which lets the check on the active project tell this
        // row's project from the previous one.
        start("Tiệc " + std::to_string(c.status), LiveAlbumOptions{});
        EXPECT_EQ(library->navigation()->lastMessage(), c.message);
        EXPECT_FALSE(active().live);
        EXPECT_EQ(active().name, "Tiệc " + std::to_string(c.status));
        EXPECT_EQ(library->navigation()->screen(), Screen::Project);
        EXPECT_EQ(library->browsing()->source(), LibrarySource::album(active().id)) << "open and active";
        EXPECT_FALSE(library->cameraUse()->sessionReady());
    }
}

TEST_F(LibrarySessionStartTest, WithoutATokenOrOptionsTheSessionStartsWithoutAnAlbumOrAMessage) {
    start("Không album", std::nullopt);
    // The first start had a token but no options; this one has options but no token, and either
    // lack alone must prevent the request.
    engine->setTokenOverride(std::nullopt);
    start("Không đăng nhập", LiveAlbumOptions{});
    EXPECT_TRUE(galleryRequests().empty());
    // Starting without an album is a normal outcome here, not a failure, so the user is told
    // nothing.
    EXPECT_FALSE(library->navigation()->lastMessage());
    EXPECT_EQ(active().name, "Không đăng nhập");
    EXPECT_FALSE(library->cameraUse()->sessionReady());
    EXPECT_EQ(library->navigation()->screen(), Screen::Project);
}

}  // namespace
}  // namespace velmora
