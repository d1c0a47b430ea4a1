// A project's cloud albums against the local test service: the live album, the exports sent to
// it, the resend of photos edited after they went up, and taking photos off the albums again.
#include "ProjectFixture.h"

#include "TestService.h"
#include "camera/ManualLoop.h"
#include "delivery/ClientSelection.h"
#include "delivery/LiveShare.h"
#include "util/Localized.h"

#include <QTest>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace velmora {
namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;
using testing::UnorderedElementsAre;

// A signed-in photographer's project of three photos, with an engine and client albums of the
// test's own; the library's delays run on a loop the test moves.
class LibraryLiveTest : public test::ProjectFixture {
protected:
    void SetUp() override {
        ProjectFixture::SetUp();
        ASSERT_TRUE(service.running());
        token = service.createUser("studio@example.test")["token"];
        engine = std::make_unique<LiveShare>(LiveShare::Dependencies{
            folder / "queue" / "nimbra-queue.json", folder / "queue" / "tmp", nullptr, [] {}, {}});
        engine->setTokenOverride(token);
        link = UploadEngineLink::to(*engine);
        clientAlbums = std::make_unique<ClientSelection>(ClientSelection::Dependencies{.engine = link.get()});
        Library::Options options = fastOptions();
        options.loop = &loop;
        options.liveShare = engine.get();
        options.clientSelection = clientAlbums.get();
        library = makeLibrary(options);
        library->setDesktop(desktop);

        for (const char* name : {"Shoot/IMG_1.jpg", "Shoot/IMG_2.jpg", "Shoot/IMG_3.jpg"}) writePhoto(name);
        library->newProject(folder / "Shoot");
        settleImport();
        project = albumNamed("Shoot").id;
        library->setSource(LibrarySource::album(project));
        for (const Uuid& id : albumNamed("Shoot").photoIDs) photos.push_back(library->photo(id));
        ASSERT_EQ(photos.size(), 3u);
        ExportSettings settings = library->exportSettings();
        settings.folderPath = (folder / "Out").string();
        library->setExportSettings(settings);
    }

    void TearDown() override {
        EXPECT_TRUE(waitFor([&] { return engine->running().empty(); }));
        library.reset();
        clientAlbums.reset();
        engine.reset();
        for (const char* key : {"exportSettings", "exportHistory"}) Library::defaults().remove(key);
        ProjectFixture::TearDown();
    }

    // Waits on the condition while the network and the library's posted work run.
    bool waitFor(const std::function<bool()>& done, int timeoutMs = 60000) {
        return QTest::qWaitFor(
            [&] {
                loop.advance(0ms);
                return done();
            },
            timeoutMs);
    }

    void edit(int position, double exposure) {
        EditSettings settings = photos[std::size_t(position)]->settings();
        settings.basic.exposure = exposure;
        library->setSettings(settings, photos[std::size_t(position)]);
    }
    const Uuid& id(int position) const { return photos[std::size_t(position)]->id; }
    std::optional<CloudState> state(int position) const { return library->cloudState(*photos[std::size_t(position)]); }
    const Album& shoot() const { return *library->album(project); }

    std::string goLive() {
        library->startLive(project, false, 30, std::nullopt, false, false, false);
        EXPECT_TRUE(waitFor([&] { return shoot().live.has_value(); }));
        return shoot().live ? shoot().live->id : std::string();
    }
    // The complete photos the service holds for the album, by uid.
    std::map<std::string, nlohmann::json> held(const std::string& gallery) {
        std::map<std::string, nlohmann::json> items;
        const nlohmann::json album = service.call("GET", "/test/uploads/albums/" + gallery);
        for (const auto& item : album["items"])
            if (item.value("complete", false)) items[item["uid"]] = item;
        return items;
    }
    bool allSent() { return engine->queue().empty() && library->exportJobs().empty(); }
    // What the engine is at, for a failed wait.
    std::string engineState() const {
        return "queued " + std::to_string(engine->queue().size()) + ", running " +
               std::to_string(engine->running().size()) + ", exports " + std::to_string(library->exportJobs().size()) +
               ", error " + engine->lastError().value_or("none");
    }

    test::TestService service;
    test::ScopedEnvironment api{"VELMORA_API", service.baseURL()};
    std::string token;
    std::unique_ptr<LiveShare> engine;
    std::unique_ptr<UploadEngineLink> link;
    std::unique_ptr<ClientSelection> clientAlbums;
    Uuid project;
    std::vector<PhotoRef> photos;
};

TEST_F(LibraryLiveTest, UneditedPhotosGoUpAtOnceAndAnEditedOneAfterItsSilentExport) {
    edit(2, 0.6);
    std::map<std::string, std::string> queuedFiles;  // uid -> file, as each job was queued
    QObject::connect(engine.get(), &LiveShare::queueChanged, [&] {
        for (const LiveShare::Job& job : engine->queue()) queuedFiles.try_emplace(job.uid, job.file);
    });
    const std::string album = goLive();
    ASSERT_FALSE(album.empty());

    // The moment the album exists, the unedited photos are queued from their own files; the edited
    // one waits for its export.
    EXPECT_EQ(queuedFiles[id(0).string()], photos[0]->url.string());
    EXPECT_EQ(queuedFiles[id(1).string()], photos[1]->url.string());
    EXPECT_FALSE(queuedFiles.contains(id(2).string()));
    EXPECT_TRUE(engine->awaitingExport().contains(id(2)));
    EXPECT_EQ(state(2), CloudState::Sending);

    ASSERT_TRUE(waitFor([&] { return allSent() && held(album).size() == 3; })) << engineState();
    const fs::path exported = queuedFiles[id(2).string()];
    EXPECT_EQ(exported.parent_path(), folder / "Out");
    EXPECT_NE(exported, photos[2]->url);
    EXPECT_TRUE(engine->awaitingExport().empty());
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(state(i), CloudState::Up) << i;
        EXPECT_EQ(engine->sentPrint(album, id(i)), LiveShare::fingerprint(photos[std::size_t(i)]->settings())) << i;
    }

    // Switched off and on again, the album receives nothing twice.
    library->setLive(false, project);
    library->setLive(true, project);
    EXPECT_TRUE(waitFor([&] { return allSent(); }));
    EXPECT_EQ(held(album).size(), 3u);
}

TEST_F(LibraryLiveTest, APhotoTheServiceRefusedIsNotShownAsUp) {
    // The first photo to arrive is refused for good; the other two go up.
    service.script("POST", "/v1/gallery/u1/add", 400, R"({"message":"không nhận"})");
    const std::string album = goLive();
    ASSERT_EQ(album, "u1");
    ASSERT_TRUE(waitFor([&] { return allSent() && held(album).size() == 2; })) << engineState();
    int refused = -1;
    for (int i = 0; i < 3; ++i)
        if (!held(album).contains(id(i).string())) refused = i;
    ASSERT_GE(refused, 0);
    EXPECT_EQ(state(refused), CloudState::NotYet) << "refused, so not up";
    EXPECT_FALSE(engine->sentPrint(album, id(refused)).has_value());
    for (int i = 0; i < 3; ++i)
        if (i != refused) EXPECT_EQ(state(i), CloudState::Up) << i;
}

TEST_F(LibraryLiveTest, AnEditOutsideTheEditorIsSentAgainFourSecondsLaterWithANewPrint) {
    EXPECT_EQ(Library::Options{}.uploadRefreshWindow, 4000ms);
    const std::string album = goLive();
    ASSERT_TRUE(waitFor([&] { return allSent() && held(album).size() == 3; }));
    const auto before = engine->sentPrint(album, id(0));
    library->setAutoRefreshUploads(true, project);

    edit(0, 0.8);  // from the grid
    EXPECT_EQ(state(0), CloudState::Stale) << "at once";
    loop.advance(3999ms);
    EXPECT_TRUE(library->exportJobs().empty()) << "not before the window ends";
    loop.advance(1ms);
    EXPECT_EQ(state(0), CloudState::Sending);
    ASSERT_TRUE(library->uploadRun().has_value());

    ASSERT_TRUE(waitFor([&] { return allSent() && held(album)[id(0).string()].value("r", false); }));
    const auto after = engine->sentPrint(album, id(0));
    EXPECT_NE(after, before);
    EXPECT_EQ(after, LiveShare::fingerprint(photos[0]->settings()));
    EXPECT_TRUE(waitFor([&] { return state(0) == CloudState::Up; }));
    EXPECT_TRUE(library->staleUploads().empty());
    EXPECT_EQ(held(album).size(), 3u) << "replaced, not added";
    EXPECT_FALSE(library->uploadRunSummary().has_value()) << "the run is over";
}

TEST_F(LibraryLiveTest, ABatchEditIsOfferedRatherThanSentAndTheUpdateSaysHowMany) {
    const std::string album = goLive();
    ASSERT_TRUE(waitFor([&] { return allSent() && held(album).size() == 3; }));
    library->setAutoRefreshUploads(true, project);

    for (int i = 0; i < 3; ++i) edit(i, 0.3);
    loop.advance(4000ms);
    EXPECT_TRUE(library->exportJobs().empty()) << "a batch is not sent on its own";
    EXPECT_THAT(library->staleUploads(&shoot()), testing::ElementsAre(id(0), id(1), id(2)));

    library->updateStaleUploads(&shoot());
    EXPECT_EQ(library->lastMessage(), "Đang cập nhật 3 ảnh đã chỉnh lại");
    ASSERT_TRUE(library->uploadRunSummary().has_value());
    EXPECT_EQ(*library->uploadRunSummary(), "Đang cập nhật lên cloud · 0/3");
    ASSERT_TRUE(waitFor([&] { return allSent() && library->uploadRunOver(); }));
    for (int i = 0; i < 3; ++i) EXPECT_EQ(state(i), CloudState::Up) << i;
    library->setLastMessage(std::nullopt);
    library->updateStaleUploads(&shoot());  // nothing stale: no message of its own
    EXPECT_FALSE(library->lastMessage().has_value());
}

// A project with a delivered album (its first export to Nimbra made it) and then a live album.
class LibraryUnpublishTest : public LibraryLiveTest {
protected:
    void SetUp() override {
        LibraryLiveTest::SetUp();
        library->exportPhotos({photos[0], photos[1]}, false, false, true, false);
        ASSERT_TRUE(waitFor([&] { return shoot().delivery.has_value(); }));
        delivery = shoot().delivery->id;
        EXPECT_EQ(library->lastMessage(), "Đang tải 2 ảnh đã chỉnh lên Nimbra");
        live = goLive();
        ASSERT_TRUE(waitFor([&] { return allSent() && held(delivery).size() == 2 && held(live).size() == 3; }));
        service.clearRequests();
    }
    std::string delivery, live;
};

TEST_F(LibraryUnpublishTest, TheConfirmationComesOnlyOnceBothAlbumsRemovedThePhotos) {
    EXPECT_THAT(service.call("GET", "/test/uploads/albums/" + delivery)["created"]["title"], "Shoot · Ảnh đã chỉnh");
    library->setLastMessage(std::nullopt);
    service.hold("live", "POST", "/v1/gallery/" + live + "/remove");
    library->remove({id(0)}, project);
    ASSERT_TRUE(waitFor([&] { return service.requests("POST", "/v1/gallery/" + delivery + "/remove").size() == 1; }));
    EXPECT_FALSE(library->lastMessage().has_value()) << "the live album has not answered";
    service.release("live");
    ASSERT_TRUE(waitFor([&] { return library->lastMessage().has_value(); }));
    EXPECT_EQ(library->lastMessage(), "Đã xoá cả trên Nimbra");
    EXPECT_EQ(service.requests("POST", "/v1/gallery/" + live + "/remove").size(), 1u);
    EXPECT_FALSE(held(live).contains(id(0).string()));
    EXPECT_FALSE(held(delivery).contains(id(0).string()));
    EXPECT_TRUE(held(delivery).contains(id(1).string()));
}

TEST_F(LibraryUnpublishTest, ARefusalOnOneAlbumLeavesTheFailureText) {
    service.script("POST", "/v1/gallery/" + delivery + "/remove", 500, R"({"message":"lỗi"})");
    library->remove({id(1)}, project);
    ASSERT_TRUE(waitFor([&] {
        return library->lastMessage() != "Đang tải 2 ảnh đã chỉnh lên Nimbra" &&
               service.requests("POST", "/v1/gallery/" + live + "/remove").size() == 1 &&
               library->lastMessage().has_value();
    }));
    ASSERT_TRUE(waitFor([&] { return library->lastMessage() == "Chưa xoá được ảnh — kiểm tra mạng"; }));
    EXPECT_FALSE(held(live).contains(id(1).string()));
    EXPECT_TRUE(held(delivery).contains(id(1).string())) << "the refused album keeps it";
}

TEST_F(LibraryUnpublishTest, WithoutASignInNothingIsClaimed) {
    engine->setTokenOverride(std::nullopt);
    library->remove({id(1)}, project);
    EXPECT_TRUE(waitFor([&] { return library->lastMessage() == "Đăng nhập tài khoản Velmora để giao ảnh live"; }));
    EXPECT_TRUE(service.requests("POST", "/v1/gallery/" + live + "/remove").empty());
}

}  // namespace
}  // namespace velmora
