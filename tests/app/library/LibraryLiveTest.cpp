// A project's cloud albums against the local test service: the live album, the exports sent to
// it, the resend of photos edited after they went up, and taking photos off the albums again.
#include "ProjectFixture.h"

#include "TestService.h"
#include "WaitFor.h"
#include "camera/ManualLoop.h"
#include "delivery/ClientSelection.h"
#include "delivery/LiveAlbumOptions.h"
#include "delivery/LiveGallery.h"
#include "delivery/LiveShare.h"
#include "library/BrowsingState.h"
#include "library/CloudAlbumUploads.h"
#include "library/Exports.h"
#include "library/Library.h"
#include "library/Navigation.h"
#include "library/Projects.h"
#include "library/Uploads.h"
#include "util/Localized.h"

#include <QCoreApplication>
#include <QTest>
#include <QTranslator>

#include <fstream>
#include <map>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <qcoro/qcorotask.h>

namespace velmora {
namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;
using testing::UnorderedElementsAre;

// A signed-in photographer's project of three photos, with an engine and client albums of the
// test's own; the library's delays run on a loop the test moves.
class LibraryLiveTest : public test::ProjectFixture {
protected:
    // The order matters: the engine needs the running service's token, the client albums need the
    // link to the engine, and the library is given plain pointers to both. The library made by the
    // base class is replaced by one that uses them.
    void SetUp() override {
        ProjectFixture::SetUp();
        ASSERT_TRUE(service.running());
        token = service.createUser("studio@example.test")["token"];
        // The queue file and temporary folder lie inside the test's own folder, so no unfinished
        // job reaches another test.
        engine = std::make_unique<LiveShare>(LiveShare::Dependencies{
            folder / "queue" / "nimbra-queue.json", folder / "queue" / "tmp", nullptr, [] {}, {}});
        engine->setTokenOverride(token);
        link = UploadEngineLink::to(*engine);
        clientAlbums = std::make_unique<ClientSelection>(ClientSelection::Dependencies{.engine = link.get()});
        Library::Options options = fastOptions();
        // Delays such as the resend window now pass only when the test advances the loop, which
        // lets it check the exact millisecond.
        options.loop = &loop;
        options.liveShare = engine.get();
        options.clientSelection = clientAlbums.get();
        library = makeLibrary(options);
        // The replacement library knows nothing of the desktop given to the earlier one, so it is
        // handed over again.
        library->setDesktop(desktop);

        for (const char* name : {"Shoot/IMG_1.jpg", "Shoot/IMG_2.jpg", "Shoot/IMG_3.jpg"}) writePhoto(name);
        library->projects()->newProject(folder / "Shoot");
        settleImport();
        project = albumNamed("Shoot").id;
        library->browsing()->setSource(LibrarySource::album(project));
        // Kept in album order, so positions 0 to 2 in the helpers below match the order of the
        // project's photos.
        for (const Uuid& id : albumNamed("Shoot").photoIDs) photos.push_back(library->photo(id));
        ASSERT_EQ(photos.size(), 3u);
        ExportSettings settings = library->exports()->exportSettings();
        // Exports go to a folder apart from the originals, which lets a test tell from the path
        // which of the two was uploaded.
        settings.folderPath = (folder / "Out").string();
        library->exports()->setExportSettings(settings);
    }

    void TearDown() override {
        // Running uploads are allowed to finish before anything is destroyed. Then the library
        // goes first, as it points to the client albums and the engine.
        EXPECT_TRUE(waitFor([&] { return engine->running().empty(); }));
        library.reset();
        clientAlbums.reset();
        engine.reset();
        for (const char* key : {"exportSettings", "exportHistory"}) Library::defaults().remove(key);
        ProjectFixture::TearDown();
    }

    // Waits on the condition while the network and the library's posted work run.
    bool waitFor(const std::function<bool()>& done, int timeoutMs = 60000) {
        return test::waitFor(
            [&] {
                // Runs the work that is due without moving time on, so waiting for the network can
                // never bring a delayed resend closer.
                loop.advance(0ms);
                return done();
            },
            timeoutMs);
    }

    // Changes the exposure in a copy of the current settings, so earlier edits of the photo are
    // kept.
    void edit(int position, double exposure) {
        EditSettings settings = photos[std::size_t(position)]->settings();
        settings.basic.exposure = exposure;
        library->setSettings(settings, photos[std::size_t(position)]);
    }
    const Uuid& id(int position) const { return photos[std::size_t(position)]->id; }
    std::optional<CloudState> state(int position) const {
        return library->uploads()->cloudState(*photos[std::size_t(position)]);
    }
    // Looked up afresh at each call. Do not hold the reference across a wait or a setAlbums call,
    // since the album list may be replaced meanwhile.
    const Album& shoot() const { return *library->album(project); }

    // Returns an empty string if the album never appears. The check inside cannot be an ASSERT,
    // which needs a function returning void, so callers test the result themselves.
    std::string goLive() {
        library->uploads()->startLive(project, {});
        EXPECT_TRUE(waitFor([&] { return shoot().live.has_value(); }));
        return shoot().live ? shoot().live->id : std::string();
    }
    // The complete photos the service holds for the album, by uid.
    std::map<std::string, nlohmann::json> held(const std::string& gallery) {
        std::map<std::string, nlohmann::json> items;
        const nlohmann::json album = service.call("GET", "/test/uploads/albums/" + gallery);
        // An upload that has begun but not finished is left out. As the key is the photo's uid, a
        // photo sent again replaces its entry and the size stays the same.
        for (const auto& item : album["items"])
            if (item.value("complete", false)) items[item["uid"]] = item;
        return items;
    }
    // Both lists count, because an edited photo is first an export job and enters the upload queue
    // only once its file is written. Tests mostly pair this with a count of what the service
    // holds.
    bool allSent() { return engine->queue().empty() && library->exports()->exportJobs().empty(); }
    // What the engine is at, for a failed wait.
    std::string engineState() const {
        return "queued " + std::to_string(engine->queue().size()) + ", running " +
               std::to_string(engine->running().size()) + ", exports " +
               std::to_string(library->exports()->exportJobs().size()) + ", error " +
               engine->lastError().value_or("none");
    }

    test::TestService service;
    // Members are initialised in the order they are declared, so `service` has to stand above this
    // line to supply its address. The variable is then set before SetUp makes the engine.
    test::ScopedEnvironment api{"VELMORA_API", service.baseURL()};
    std::string token;
    std::unique_ptr<LiveShare> engine;
    std::unique_ptr<UploadEngineLink> link;
    std::unique_ptr<ClientSelection> clientAlbums;
    Uuid project;
    std::vector<PhotoRef> photos;
};

TEST_F(LibraryLiveTest, UneditedPhotosGoUpAtOnceAndAnEditedOneAfterItsSilentExport) {
    // Edited before the album exists, so this photo's original file no longer shows what the
    // client should get, and an export has to be made for it.
    edit(2, 0.6);
    std::map<std::string, std::string> queuedFiles;  // uid -> file, as each job was queued
    QObject::connect(engine.get(), &LiveShare::queueChanged, [&] {
        // Jobs leave the queue as they are sent, so they are noted at the signal. try_emplace
        // keeps the first file seen for a photo and ignores the repeats that later signals bring.
        for (const LiveShare::Job& job : engine->queue()) queuedFiles.try_emplace(job.uid, job.file);
    });
    const std::string album = goLive();
    ASSERT_FALSE(album.empty());

    // The moment the album exists, the unedited photos are queued from their own files; the edited
    // one waits for its export.
    EXPECT_EQ(queuedFiles[id(0).string()], photos[0]->url.string());
    EXPECT_EQ(queuedFiles[id(1).string()], photos[1]->url.string());
    EXPECT_FALSE(queuedFiles.contains(id(2).string()));
    EXPECT_TRUE(engine->awaitsExport(id(2)));
    // Shown as being sent while it is still waiting for its export and has no job in the queue.
    EXPECT_EQ(state(2), CloudState::Sending);

    ASSERT_TRUE(waitFor([&] { return allSent() && held(album).size() == 3; })) << engineState();
    // The edited photo must have come from the export folder; its original going up would show the
    // client the picture without the edit.
    const fs::path exported = queuedFiles[id(2).string()];
    EXPECT_EQ(exported.parent_path(), folder / "Out");
    EXPECT_NE(exported, photos[2]->url);
    EXPECT_FALSE(engine->awaitsAnyExport());
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(state(i), CloudState::Up) << i;
        // The engine remembers a print of the settings each photo was sent with, and for unedited
        // photos too. Comparing it with the current settings is how a later edit can be noticed.
        EXPECT_EQ(engine->sentPrint(album, id(i)), LiveShare::fingerprint(photos[std::size_t(i)]->settings())) << i;
    }

    // Switched off and on again, the album receives nothing twice.
    library->uploads()->setLive(false, project);
    library->uploads()->setLive(true, project);
    EXPECT_TRUE(waitFor([&] { return allSent(); }));
    EXPECT_EQ(held(album).size(), 3u);
}

TEST_F(LibraryLiveTest, APhotoTheServiceRefusedIsNotShownAsUp) {
    // The first photo to arrive is refused for good; the other two go up.
    service.script("POST", "/v1/gallery/u1/add", 400, R"({"message":"không nhận"})");
    const std::string album = goLive();
    // The scripted refusal above names the album u1, so the test means something only if the new
    // album really has that id.
    ASSERT_EQ(album, "u1");
    ASSERT_TRUE(waitFor([&] { return allSent() && held(album).size() == 2; })) << engineState();
    // Which photo arrives first is not fixed, so the refused one is found by its absence from the
    // album.
    int refused = -1;
    for (int i = 0; i < 3; ++i)
        if (!held(album).contains(id(i).string())) refused = i;
    // Has to stop the test when nothing was refused, as id() would otherwise be called with -1.
    ASSERT_GE(refused, 0);
    EXPECT_EQ(state(refused), CloudState::NotYet) << "refused, so not up";
    // No print may be left behind for the refused photo, or it would later pass for one that was
    // sent.
    EXPECT_FALSE(engine->sentPrint(album, id(refused)).has_value());
    for (int i = 0; i < 3; ++i)
        if (i != refused) {
            EXPECT_EQ(state(i), CloudState::Up) << i;
        }
}

TEST_F(LibraryLiveTest, AnEditOutsideTheEditorIsSentAgainFourSecondsLaterWithANewPrint) {
    // Ties the numbers below to the default: the options of this fixture do not set the window, so
    // 3999 ms plus 1 ms ends it exactly.
    EXPECT_EQ(Library::Options{}.uploadRefreshWindow, 4000ms);
    const std::string album = goLive();
    ASSERT_TRUE(waitFor([&] { return allSent() && held(album).size() == 3; }));
    // Kept from the first upload, because the resend has to store a different print in its place.
    const auto before = engine->sentPrint(album, id(0));
    library->uploads()->setAutoRefreshUploads(true, project);

    edit(0, 0.8);  // from the grid
    EXPECT_EQ(state(0), CloudState::Stale) << "at once";
    loop.advance(3999ms);
    EXPECT_TRUE(library->exports()->exportJobs().empty()) << "not before the window ends";
    // The last millisecond completes the window: 3999 + 1 = 4000. The photo goes from stale to
    // sending in this same step, without a wait.
    loop.advance(1ms);
    EXPECT_EQ(state(0), CloudState::Sending);
    ASSERT_TRUE(library->uploads()->uploadRun().has_value());

    // The album holds three photos before and after the resend, so its size cannot show that the
    // new file arrived. The wait therefore looks at a flag on the photo's own entry.
    ASSERT_TRUE(waitFor([&] { return allSent() && held(album)[id(0).string()].value("r", false); }));
    const auto after = engine->sentPrint(album, id(0));
    EXPECT_NE(after, before);
    EXPECT_EQ(after, LiveShare::fingerprint(photos[0]->settings()));
    // Waited for rather than checked at once, as the library may hear of the finished upload a
    // little after the service has it.
    EXPECT_TRUE(waitFor([&] { return state(0) == CloudState::Up; }));
    EXPECT_TRUE(library->uploads()->staleUploads().empty());
    EXPECT_EQ(held(album).size(), 3u) << "replaced, not added";
    EXPECT_FALSE(library->uploads()->uploadRunSummary().has_value()) << "the run is over";
}

TEST_F(LibraryLiveTest, ABatchEditIsOfferedRatherThanSentAndTheUpdateSaysHowMany) {
    const std::string album = goLive();
    ASSERT_TRUE(waitFor([&] { return allSent() && held(album).size() == 3; }));
    library->uploads()->setAutoRefreshUploads(true, project);

    // Three edits fall into one window. The test before this one has a single edit, which is sent
    // by itself; here the photos are merely marked stale and left for the user to send.
    for (int i = 0; i < 3; ++i) edit(i, 0.3);
    loop.advance(4000ms);
    EXPECT_TRUE(library->exports()->exportJobs().empty()) << "a batch is not sent on its own";
    // Listed in the order of the album.
    EXPECT_THAT(library->uploads()->staleUploads(&shoot()), testing::ElementsAre(id(0), id(1), id(2)));

    library->uploads()->updateStaleUploads(&shoot());
    EXPECT_EQ(library->navigation()->lastMessage(), "Đang cập nhật 3 ảnh đã chỉnh lại");
    ASSERT_TRUE(library->uploads()->uploadRunSummary().has_value());
    // The run starts at 0 of 3 and stays visible until its last photo is up, even though no upload
    // has been finished yet.
    EXPECT_EQ(*library->uploads()->uploadRunSummary(), "Đang cập nhật lên cloud · 0/3");
    ASSERT_TRUE(waitFor([&] { return allSent() && library->uploads()->uploadRunOver(); }));
    for (int i = 0; i < 3; ++i) EXPECT_EQ(state(i), CloudState::Up) << i;
    // Cleared so that a message found afterwards can only come from the second call.
    library->navigation()->setLastMessage(std::nullopt);
    library->uploads()->updateStaleUploads(&shoot());  // nothing stale: no message of its own
    EXPECT_FALSE(library->navigation()->lastMessage().has_value());
}

// A coroutine of its own, not a lambda: a lambda's captures would go with the closure while it waits.
QCoro::Task<> uploadThenNote(Library& library, std::vector<fs::path> files, std::string title, bool& over) {
    // `files` and `title` are taken by value, so they live as long as the coroutine does.
    // `library` and `over` are references, so a caller has to keep both alive until `over` turns
    // true.
    co_await library.exports()->uploadExported(std::move(files), std::move(title), std::nullopt);
    over = true;
}

TEST(ExportAlbumFiles, OnlyExistingPicturesAreSentAndTheirFoldersMakeOneKey) {
    // This test has no fixture to give it a folder, so it makes one with a random name and removes
    // it at the end.
    const fs::path folder = fs::temp_directory_path() / ("export-albums-" + Uuid::random().string());
    fs::create_directories(folder / "A");
    for (const char* name : {"A/one.JPG", "A/two.Jpeg", "A/three.TIFF", "A/four.heic", "A/raw.CR2", "A/clip.mov"})
        std::ofstream(folder / name) << "x";
    // Two files exist but are of the wrong kind, raw.CR2 and clip.mov, and gone.jpg is of the
    // right kind but does not exist. The other four remain in the order they were picked, whatever
    // the case of their extensions.
    const std::vector<fs::path> picked{folder / "A/one.JPG",  folder / "A/raw.CR2",  folder / "A/two.Jpeg",
                                       folder / "A/gone.jpg", folder / "A/clip.mov", folder / "A/three.TIFF",
                                       folder / "A/four.heic"};
    EXPECT_THAT(Exports::uploadable(picked), testing::ElementsAre(folder / "A/one.JPG", folder / "A/two.Jpeg",
                                                                  folder / "A/three.TIFF", folder / "A/four.heic"));
    // The key is built from the paths alone. In the second case the parents are /b, /a, /b; with
    // the repeat removed and the rest sorted they give /a|/b.
    const struct {
        std::vector<fs::path> files;
        std::string key;
        const char* why;
    } cases[] = {
        {{}, "", "no files, no folders"},
        {{"/b/x.jpg", "/a/y.jpg", "/b/z.jpg"}, "/a|/b", "each folder once, sorted"},
        {{"/a/y.jpg", "/b/x.jpg"}, "/a|/b", "the order of the files does not matter"},
        {{"/a/x.jpg"}, "/a", "one folder is its path"},
    };
    for (const auto& c : cases) EXPECT_EQ(Exports::folderKey(c.files), c.key) << c.why;
    fs::remove_all(folder);
}

TEST_F(LibraryLiveTest, ExportsPickedForAnAlbumGoToTheTitledProjectOrTheAlbumOfTheirFolders) {
    const fs::path a1 = writePhoto("Out/A/one.jpg"), a2 = writePhoto("Out/A/two.jpg"), b1 = writePhoto("Out/B/one.jpg");
    // Clears the last message first, so the text checked after a run belongs to that run. `over`
    // marks the end of the call, not of the uploads, which may still be in the queue.
    const auto run = [&](std::vector<fs::path> files, std::string title) {
        library->navigation()->setLastMessage(std::nullopt);
        bool over = false;
        uploadThenNote(*library, std::move(files), std::move(title), over);
        EXPECT_TRUE(waitFor([&] { return over; }));
    };
    // Counts the requests that created an album, which is how the steps below tell a reused album
    // from a new one.
    const auto created = [&] { return service.requests("POST", "/v1/gallery").size(); };

    // No project is called "Khách" and no album exists for folders A and B yet, so there is
    // nothing to reuse.
    EXPECT_EQ(library->exports()->exportUploadAlbum({a1, b1}, "Khách"), std::nullopt);
    run({a1, b1}, "Khách");
    EXPECT_EQ(library->navigation()->lastMessage(), "Đang tải 2 ảnh lên Nimbra");
    ASSERT_EQ(created(), 1u);
    const nlohmann::json body =
        nlohmann::json::parse(service.requests("POST", "/v1/gallery")[0]["body"].get<std::string>());
    EXPECT_EQ(body["title"], "Khách · Ảnh đã chỉnh");
    // These values go out when the user chose no options: a limit of 30 days, no PIN and the four
    // switches off.
    EXPECT_EQ(body["days"], 30);
    EXPECT_FALSE(body.contains("pin"));
    for (const char* off : {"full", "faces", "requests", "remember"}) EXPECT_EQ(body[off], false) << off;
    // The files are given the other way round, yet the same album is found, because the folder key
    // is sorted.
    const auto folderAlbum = library->exports()->exportUploadAlbum({b1, a1}, "Khách");
    ASSERT_TRUE(folderAlbum.has_value());

    run({b1, a2}, "Ai đó khác");
    EXPECT_EQ(created(), 1u) << "files from B and A find the album made for A and B";
    // Two runs sent four files, but b1 was in both, so the album holds three photos: a1, b1 and
    // a2. The second title had no part in the choice of album.
    ASSERT_TRUE(waitFor([&] { return allSent() && held(folderAlbum->id).size() == 3; }));

    run({a1}, "Khách");
    EXPECT_EQ(created(), 2u) << "A alone is another set of folders";

    EXPECT_EQ(library->exports()->exportUploadAlbum({a1, b1}, "Shoot"), std::nullopt)
        << "a project without albums does not borrow the folders' album";
    // "Shoot" is the name of a project, so the album made here is stored as that project's
    // delivered album instead of being tied to the folders.
    run({a1, b1}, "Shoot");
    EXPECT_EQ(library->navigation()->lastMessage(), "Đang tải 2 ảnh đã chỉnh lên Nimbra");
    ASSERT_TRUE(shoot().delivery.has_value());
    // The project's album is found by the title alone, even with an empty list of files.
    EXPECT_EQ(library->exports()->exportUploadAlbum({}, "Shoot"), shoot().delivery);

    // The first path is not a kind that is uploaded and the second does not exist, so nothing
    // remains to send.
    run({folder / "Shoot/IMG_1.CR2", folder / "Out/A/gone.jpg"}, "Khách");
    EXPECT_EQ(library->navigation()->lastMessage(), "Không còn ảnh nào để tải lên (tệp đã bị xoá hoặc di chuyển?)");
    // Three albums in all: one for A and B, one for A alone and one for Shoot. The last run must
    // not have made an empty fourth.
    EXPECT_EQ(created(), 3u);
}

// The English table's one text this test needs, as an English user's app has it.
class EditedPhotosInEnglish : public QTranslator {
public:
    // A null string tells Qt that this translator has no entry, and Qt falls back to the source
    // text. The other messages therefore stay Vietnamese.
    QString translate(const char*, const char* source, const char*, int) const override {
        return QString::fromUtf8(source) == QStringLiteral("Ảnh đã chỉnh") ? QStringLiteral("Edited Photos")
                                                                           : QString();
    }
    // The base class reports empty as long as no translation file is loaded, and Qt would then
    // count the installation as failed.
    bool isEmpty() const override { return false; }
};

// An export's files sent later from the export list to their project: the album is named in the
// user's language, and the files count as the project's photos, so the grid shows them as up.
TEST_F(LibraryLiveTest, AnExportSentLaterToItsProjectCountsForItsPhotosUnderAnEnglishTitle) {
    EditedPhotosInEnglish english;
    QCoreApplication::installTranslator(&english);
    // Exported to disk only. The upload follows later as a separate step, the way a user starts it
    // from the export list.
    library->exports()->exportPhotos({photos[0], photos[1]}, {});
    ASSERT_TRUE(waitFor([&] { return allSent() && !library->exports()->exportHistory().empty(); }));
    std::vector<fs::path> written;
    for (const ExportRecord::File& file : library->exports()->exportHistory().front().files)
        if (file.path) written.emplace_back(*file.path);
    ASSERT_EQ(written.size(), 2u);
    // As the names differ from the originals, the uploaded files cannot be matched to their photos
    // by name.
    EXPECT_NE(written[0].filename(), photos[0]->name()) << "the export template renames the files";

    bool over = false;
    uploadThenNote(*library, written, "Shoot", over);
    // The end of the coroutine is not the end of the upload, so the queue and the project's new
    // album are waited for as well.
    ASSERT_TRUE(waitFor([&] { return over && allSent() && shoot().delivery.has_value(); })) << engineState();
    const nlohmann::json album = service.call("GET", "/test/uploads/albums/" + shoot().delivery->id);
    EXPECT_EQ(album["created"]["title"], "Shoot · Edited Photos");
    ASSERT_TRUE(waitFor([&] { return held(shoot().delivery->id).size() == 2; }));
    EXPECT_EQ(state(0), CloudState::Up);
    EXPECT_EQ(state(1), CloudState::Up);
    // The third photo was never exported, so the new album must not make the whole project look
    // uploaded.
    EXPECT_EQ(state(2), CloudState::NotYet);
    QCoreApplication::removeTranslator(&english);
}

// A project with a delivered album (its first export to Nimbra made it) and then a live album.
class LibraryUnpublishTest : public LibraryLiveTest {
protected:
    // Leaves photos 0 and 1 in both albums and photo 2 in the live one alone. The tests remove a
    // photo that both hold, so that two answers from the service have to come together.
    void SetUp() override {
        LibraryLiveTest::SetUp();
        library->exports()->exportPhotos({photos[0], photos[1]}, {.toNimbra = true});
        ASSERT_TRUE(waitFor([&] { return shoot().delivery.has_value(); }));
        delivery = shoot().delivery->id;
        EXPECT_EQ(library->navigation()->lastMessage(), "Đang tải 2 ảnh đã chỉnh lên Nimbra");
        live = goLive();
        ASSERT_TRUE(waitFor([&] { return allSent() && held(delivery).size() == 2 && held(live).size() == 3; }));
        // The uploads above made requests of their own; the tests count from zero.
        service.clearRequests();
    }
    std::string delivery, live;
};

TEST_F(LibraryUnpublishTest, TheConfirmationComesOnlyOnceBothAlbumsRemovedThePhotos) {
    EXPECT_THAT(service.call("GET", "/test/uploads/albums/" + delivery)["created"]["title"], "Shoot · Ảnh đã chỉnh");
    library->navigation()->setLastMessage(std::nullopt);
    // Holds back the live album's answer while the delivered album's goes through, so the test can
    // look at the moment when one of the two is still open.
    service.hold("live", "POST", "/v1/gallery/" + live + "/remove");
    library->remove({id(0)}, project);
    ASSERT_TRUE(waitFor([&] { return service.requests("POST", "/v1/gallery/" + delivery + "/remove").size() == 1; }));
    // Claiming success here would be too early: the live album could still refuse, and the photo
    // would remain visible to the client.
    EXPECT_FALSE(library->navigation()->lastMessage().has_value()) << "the live album has not answered";
    service.release("live");
    ASSERT_TRUE(waitFor([&] { return library->navigation()->lastMessage().has_value(); }));
    EXPECT_EQ(library->navigation()->lastMessage(), "Đã xoá cả trên Nimbra");
    EXPECT_EQ(service.requests("POST", "/v1/gallery/" + live + "/remove").size(), 1u);
    EXPECT_FALSE(held(live).contains(id(0).string()));
    EXPECT_FALSE(held(delivery).contains(id(0).string()));
    // Removing photo 0 leaves its neighbour in the same album alone.
    EXPECT_TRUE(held(delivery).contains(id(1).string()));
}

TEST_F(LibraryUnpublishTest, ARefusalOnOneAlbumLeavesTheFailureText) {
    // Just the delivered album refuses. The live album removes the photo as usual, and its success
    // must not hide the failure.
    service.script("POST", "/v1/gallery/" + delivery + "/remove", 500, R"({"message":"lỗi"})");
    library->remove({id(1)}, project);
    ASSERT_TRUE(waitFor([&] {
        // SetUp left this message behind, so the wait has to see it replaced. An absent message
        // would also differ from the text, hence the separate check that there is one.
        return library->navigation()->lastMessage() != "Đang tải 2 ảnh đã chỉnh lên Nimbra" &&
               service.requests("POST", "/v1/gallery/" + live + "/remove").size() == 1 &&
               library->navigation()->lastMessage().has_value();
    }));
    ASSERT_TRUE(waitFor([&] { return library->navigation()->lastMessage() == "Chưa xoá được ảnh — kiểm tra mạng"; }));
    EXPECT_FALSE(held(live).contains(id(1).string()));
    EXPECT_TRUE(held(delivery).contains(id(1).string())) << "the refused album keeps it";
}

TEST_F(LibraryUnpublishTest, WithoutASignInNothingIsClaimed) {
    // Signed out after both albums were filled, so there are photos to remove but no right to do
    // it.
    engine->setTokenOverride(std::nullopt);
    library->remove({id(1)}, project);
    EXPECT_TRUE(waitFor(
        [&] { return library->navigation()->lastMessage() == "Đăng nhập tài khoản Velmora để giao ảnh live"; }));
    // The missing sign-in is noticed before anything is sent, so the live album received no
    // request.
    EXPECT_TRUE(service.requests("POST", "/v1/gallery/" + live + "/remove").empty());
}

}  // namespace
}  // namespace velmora

namespace velmora {
namespace {

// The project's delivered album (its first export to Nimbra made it) holds two photos; then a
// live album is made for it that was never switched on, so it holds nothing yet.
class LibraryOldAlbumTest : public LibraryLiveTest {
protected:
    void SetUp() override {
        LibraryLiveTest::SetUp();
        library->exports()->exportPhotos({photos[0], photos[1]}, {.toNimbra = true});
        ASSERT_TRUE(waitFor([&] { return shoot().delivery.has_value() && allSent(); }));
        delivery = *shoot().delivery;
        // Made through the engine and not with goLive(), which would send the project's three
        // photos at once.
        auto creation = engine->create("Shoot", {});
        const auto created = QCoro::waitFor(creation);
        ASSERT_TRUE(created.has_value());
        live = *created;
        // Switched off before the project learns of the album, so attaching it starts no upload.
        live.on = false;
        std::vector<Album> albums = library->albums();
        for (Album& album : albums)
            if (album.id == project) album.live = live;
        library->setAlbums(std::move(albums));
        service.clearRequests();
    }
    LiveGallery delivery, live;
};

TEST_F(LibraryOldAlbumTest, ThePhotosOnlyTheOlderAlbumKnowsMoveToTheLiveOneOnce) {
    // Writes the engine's record for photo 1 without sending it. Of the delivered album's photos 0
    // and 1, that leaves just photo 0 to move; photo 2 is in neither album.
    engine->rememberPrint(photos[1]->settings(), live.id, id(1));  // the live album knows it already
    EXPECT_THAT(library->uploads()->photosOnlyInOldAlbum(shoot()), testing::ElementsAre(id(0)));

    library->uploads()->moveOldCloudAlbum(shoot());
    // Expects a single photo: photo 1 counts as known to the live album by the engine's record,
    // but was never really uploaded to it.
    ASSERT_TRUE(waitFor([&] { return allSent() && library->uploads()->uploadRunOver() && held(live.id).size() == 1; }))
        << engineState();
    EXPECT_TRUE(held(live.id).contains(id(0).string()));
    EXPECT_EQ(held(delivery.id).size(), 2u) << "the older album keeps its photos";
    EXPECT_TRUE(library->uploads()->photosOnlyInOldAlbum(shoot()).empty());

    service.clearRequests();
    library->uploads()->moveOldCloudAlbum(shoot());
    EXPECT_TRUE(library->exports()->exportJobs().empty()) << "nothing left to move starts no run";
}

TEST_F(LibraryOldAlbumTest, DeletingTheOlderAlbumForgetsItOnlyOnceTheServiceDidSo) {
    const auto deleteOld = [&] {
        library->navigation()->setLastMessage(std::nullopt);
        auto deleting = library->uploads()->deleteOldCloudAlbum(shoot());
        QCoro::waitFor(deleting);
    };
    const std::string path = "/v1/gallery/" + delivery.id + "/delete";
    // The service refuses first. The project must keep its delivered album, as the photos are
    // still online and the user needs it to try again.
    service.script("POST", path, 500, R"({"message":"lỗi"})");
    deleteOld();
    EXPECT_EQ(library->navigation()->lastMessage(), "Không xoá được album cũ, thử lại sau");
    EXPECT_EQ(shoot().delivery, delivery);

    service.script("POST", path, 200, R"({"ok":true})");
    // Ties an export folder to the album about to be deleted, so that a later export from there
    // would look for an album that is gone unless this link is dropped too.
    engine->setFolder("/exports/a", delivery);
    deleteOld();
    EXPECT_EQ(library->navigation()->lastMessage(), "Đã xoá album cũ, dự án còn một album Nimbra");
    EXPECT_FALSE(shoot().delivery.has_value());
    // The comparison covers the whole live album, so none of its details may change when the older
    // one is deleted.
    EXPECT_EQ(shoot().live, live);
    EXPECT_FALSE(engine->folders().contains("/exports/a"));
    EXPECT_TRUE(engine->sentPrint(delivery.id, id(0)).has_value()) << "the engine's own records of it stay";
}

TEST_F(LibraryOldAlbumTest, ForgettingAGalleryClearsItFromEveryProjectFolderAlbumAndConflict) {
    // Another project whose live album is this project's delivered one.
    library->projects()->newProject(folder / "Shoot");
    std::vector<Album> albums = library->albums();
    // Starts as a copy of an existing album and gets its own id, name and empty photo list. With
    // `live` set to the delivered gallery, one gallery now plays a different role in each project.
    Album other = albums.front();
    other.id = Uuid::random();
    other.name = "Other";
    other.photoIDs = {};
    other.live = delivery;
    other.delivery.reset();
    albums.push_back(other);
    library->setAlbums(std::move(albums));
    engine->setFolder("/exports/a", delivery);
    // This second folder belongs to the live album and is the counterpart: it has to be there
    // still when the other one is forgotten.
    engine->setFolder("/exports/b", live);
    // Lies in the temporary folder that SetUp gave the engine, and its entry below is marked true,
    // unlike a file picked from the user's own folders. Forgetting the conflict may therefore
    // delete it.
    const fs::path pick = folder / "queue" / "tmp" / "IMG_9.jpg";
    fs::create_directories(pick.parent_path());
    std::ofstream(pick) << "x";
    library->uploads()->cloudUploads().conflicts().record(
        delivery.id,
        {CloudConflict{CloudFile{pick, "IMG_9.jpg", true, std::nullopt}, {1, "IMG_9.jpg", "UID", std::nullopt}}});

    // One id has to be cleared from four places: the project's delivered album, the other
    // project's live album, the folder link and the recorded conflict. The checks below take them
    // in turn.
    library->uploads()->forgetLive(delivery.id);
    EXPECT_FALSE(shoot().delivery.has_value());
    EXPECT_EQ(shoot().live, live);
    EXPECT_FALSE(library->album(other.id)->live.has_value());
    EXPECT_FALSE(engine->folders().contains("/exports/a"));
    EXPECT_TRUE(engine->folders().contains("/exports/b"));
    EXPECT_FALSE(library->uploads()->cloudUploads().conflicts().conflicts().contains(delivery.id));
    EXPECT_FALSE(fs::exists(pick)) << "the pick was the app's own copy";
}

TEST_F(LibraryLiveTest, ANewAlbumFromPickedFilesTakesTheOptionsAndADatedNameWhenUntitled) {
    const fs::path one = writePhoto("Picked/IMG_1.jpg");
    LiveAlbumOptions options;
    options.days = 7;
    options.usePin = true;
    options.pin = "4821";
    options.faces = true;
    // A fixed time makes the name predictable: the title is left empty, so 5 March 2025 at 14:30
    // becomes "Album 05-03-2025 14h30".
    const QDateTime when(QDate(2025, 3, 5), QTime(14, 30));
    auto creation = library->uploads()->cloudUploads().create({CloudFile{one, "IMG_1.jpg", false, std::nullopt}}, "",
                                                              options, when);
    const std::optional<std::string> album = QCoro::waitFor(creation);
    ASSERT_TRUE(album.has_value());
    const auto body = nlohmann::json::parse(service.requests("POST", "/v1/gallery").at(0)["body"].get<std::string>());
    EXPECT_EQ(body["title"], "Album 05-03-2025 14h30");
    EXPECT_EQ(body["days"], 7);
    EXPECT_EQ(body["pin"], "4821");
    EXPECT_EQ(body["faces"], true);
    // Sent as true although the test does not set it, while the album made for exports in an
    // earlier test sends false.
    EXPECT_EQ(body["remember"], true);
    ASSERT_TRUE(waitFor([&] { return allSent() && held(*album).size() == 1; })) << engineState();

    // This call has a title and options but no files. It returns no album, and the count of
    // requests stays at the one from before.
    auto none = library->uploads()->cloudUploads().create({}, "Trống", options, when);
    EXPECT_EQ(QCoro::waitFor(none), std::nullopt);
    EXPECT_EQ(service.requests("POST", "/v1/gallery").size(), 1u) << "no files, no album";
}

}  // namespace
}  // namespace velmora
