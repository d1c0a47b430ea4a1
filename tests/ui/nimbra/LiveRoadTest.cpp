// The live road of a shoot, end to end against the local test service: a session started with its
// cloud album, photos imported from a card, the guest feed listing them, a guest hearting two, the
// Client's Picks section showing them, and their originals copied from the card.
#include "../../app/service/ServiceFixture.h"
#include "QmlHarness.h"
#include "TestEnvironment.h"
#include "TestLibrary.h"
#include "delivery/ClientSelection.h"
#include "delivery/LiveAlbumOptions.h"
#include "delivery/LiveShare.h"
#include "delivery/VolumeMonitor.h"
#include "export/OriginalsCopyState.h"
#include "library/CameraUse.h"
#include "library/Importer.h"
#include "library/Library.h"
#include "library/PhotoCatalog.h"
#include "nimbra/SelectionSectionState.h"
#include "service/Usage.h"
#include "util/UserDefaults.h"

#include <gtest/gtest.h>

#include <QImage>
#include <QQmlContext>
#include <QQmlEngine>
#include <QSignalSpy>
#include <QTest>

#include <qcoro/qcorotask.h>

#include <algorithm>
#include <filesystem>
#include <set>

namespace velmora::test {
namespace {

namespace fs = std::filesystem;

constexpr int kRoadTimeout = 60000;  // uploads and searches on a busy machine; a condition that holds ends the wait

// Reports as mounted whatever the test puts in `mounted`. The list starts empty, so the card is
// not seen until the test assigns it.
class MountedCards : public VolumeMonitor {
public:
    std::vector<fs::path> mountedVolumes() const override { return mounted; }
    std::vector<fs::path> mounted;
};

std::string lastPiece(const std::string& link) { return link.substr(link.find_last_of('/') + 1); }

// A set, so the order of the feed does not matter. Repeated names fold into one, which is why
// callers also check the count. A photo without "n" counts as an empty name.
std::set<std::string> namesOf(const nlohmann::json& photos) {
    std::set<std::string> names;
    for (const auto& photo : photos) names.insert(photo.value("n", ""));
    return names;
}

class LiveRoadTest : public ServiceFixture {
protected:
    // Order matters: the catalog path is in the environment before the library is made, and the
    // engine and selection exist before the library options point at them.
    void SetUp() override {
        ServiceFixture::SetUp();
        token = service.createUser("studio@example.test")["token"];
        folder = freshDirectory(testing::UnitTest::GetInstance()->current_test_info()->name());
        setenv("VELMORA_CATALOG", (folder / "catalog.glintcat.json").c_str(), 1);
        engine = std::make_unique<LiveShare>(LiveShare::Dependencies{
            folder / "queue" / "nimbra-queue.json", folder / "queue" / "tmp", nullptr, [] {}, {}});
        engine->setTokenOverride(token);
        link = UploadEngineLink::to(*engine);
        selection = std::make_unique<ClientSelection>(
            ClientSelection::Dependencies{.engine = link.get(), .usage = &usage, .defaults = &selectionDefaults});
        LibraryOptions options;
        options.liveShare = engine.get();
        options.clientSelection = selection.get();
        options.trialFolder = folder / "trial";
        library = makeTestLibrary(options);
        // The settings are changed on a copy, so they have to be handed back for the new root
        // folder to count. Imports then land under the test's own folder.
        ImportSettings settings = library->importer()->importSettings();
        settings.rootFolder = (folder / "Projects").string();
        library->importer()->setImportSettings(settings);
        // The card holds nothing but JPEGs, so copying them is switched on in the defaults that
        // the copy state is given later.
        copyDefaults.setBoolean("copyOriginalsJPEG", true);
    }
    void TearDown() override {
        // Replaces the page with an empty item first, so no QML is still bound to the library when
        // it is destroyed below.
        ui.load(QStringLiteral("Item {}"));
        // Lets running uploads end before the engine goes. EXPECT rather than ASSERT, so a timeout
        // still lets the cleanup below run.
        EXPECT_TRUE(QTest::qWaitFor([&] { return engine->running().empty(); }, kRoadTimeout));
        // The library holds raw pointers to the selection and the engine, and the selection works
        // through the link to the engine, so they are destroyed in this order.
        library.reset();
        selection.reset();
        engine.reset();
        // These defaults belong to the class and not to one library, so a value left here would
        // outlast this test.
        Library::defaults().remove("autoUploadNewSessions");
        unsetenv("VELMORA_CATALOG");
    }

    // A card with the shoot's JPEGs in its camera folder.
    fs::path makeCard(const std::vector<std::string>& names) {
        // The last check of the test builds this same path again to compare the copies with their
        // sources, so both must change together.
        const fs::path camera = folder / "CARD" / "DCIM" / "100CANON";
        fs::create_directories(camera);
        for (std::size_t i = 0; i < names.size(); ++i) {
            QImage picture(320, 240, QImage::Format_RGB32);
            // The hue moves on by 70 degrees for each photo, so three photos get 0, 70 and 140.
            // The remainder keeps it below 360: a seventh photo gets 420 % 360 = 60.
            picture.fill(QColor::fromHsv(int(i) * 70 % 360, 140, 200));
            // ASSERT cannot be used in a method that returns a value, so a failed save is recorded
            // and the loop goes on.
            EXPECT_TRUE(picture.save(QString::fromStdString((camera / names[i]).string()), "JPEG", 90));
        }
        return folder / "CARD";
    }
    // Needs an active session, since both results are dereferenced unchecked. It looks the album
    // up anew at each call, so a condition polled through it sees the photos added since.
    const Album& session() const { return *library->catalog().album(*library->catalog().activeSessionID()); }

    std::string token;
    fs::path folder;
    std::unique_ptr<LiveShare> engine;
    std::unique_ptr<UploadEngineLink> link;
    // Stands above `usage`, whose initialiser takes its address, so it is built before `usage` and
    // destroyed after it.
    UserDefaults selectionDefaults{"Velmora Live Road Tests"};
    UserDefaults copyDefaults{"Velmora Live Road Copy Tests"};
    Usage usage{Usage::Dependencies{config(), &selectionDefaults, [](const char*) { return false; }}};
    std::unique_ptr<ClientSelection> selection;
    TestLibrary library;
    MountedCards cards;
    // Declared last and so destroyed first, before the cards and defaults that the copy state is
    // pointed at.
    QmlHarness ui{QSize(420, 760)};
};

TEST_F(LiveRoadTest, ImportedPhotosReachTheGuestsAndTheirHeartsComeBackAsPicksToCopy) {
    const std::vector<std::string> shot{"IMG_0001.JPG", "IMG_0002.JPG", "IMG_0003.JPG"};
    const fs::path card = makeCard(shot);

    // The session starts with its cloud album.
    bool started = false;
    // The callback only says that the start has ended, not that it worked; the assertions after
    // the wait check for a session and its album.
    QCoro::connect(library->cameraUse()->startPhoneSession("Cưới An", LiveAlbumOptions{}), libraryObject(library.get()),
                   [&] { started = true; });
    ASSERT_TRUE(QTest::qWaitFor([&] { return started; }, kRoadTimeout));
    ASSERT_TRUE(library->catalog().activeSessionID());
    ASSERT_TRUE(session().live) << "the session has its album";
    // A copy, because session() refers into the catalog, which goes on changing while photos are
    // imported and uploaded.
    const LiveGallery live = *session().live;

    // The card's photos are imported into it and go up on their own.
    library->importer()->importInto({QUrl::fromLocalFile(QString::fromStdString(card.string()))},
                                    {.copy = true, .project = session().id});
    // importInto is not awaited; the session reaching three photos is the sign that the import got
    // through the card.
    ASSERT_TRUE(QTest::qWaitFor([&] { return session().photoIDs.size() == shot.size(); }, kRoadTimeout));

    // The guest feed lists them once the service holds them.
    const std::string feed = "/v1/q/" + lastPiece(live.guestLink);
    // Each poll asks the service again, so this passes only once the photos have really arrived
    // there. The engine's last error is added to the message if they do not.
    ASSERT_TRUE(
        QTest::qWaitFor([&] { return service.call("GET", feed)["photos"].size() == shot.size(); }, kRoadTimeout))
        << engine->lastError().value_or("no upload error");
    EXPECT_EQ(namesOf(service.call("GET", feed)["photos"]), std::set<std::string>(shot.begin(), shot.end()));

    // A guest on the client page hearts the first two and sends them.
    const std::string page = "/v1/g/" + lastPiece(live.link);
    // Read once, after the feed is complete. The ids used for the hearts and the names checked at
    // the end both come from this answer.
    const nlohmann::json view = service.call("GET", page);
    ASSERT_EQ(view["photos"].size(), shot.size());
    std::vector<nlohmann::json> photos(view["photos"].begin(), view["photos"].end());
    // Sorted by name, so the first two are IMG_0001 and IMG_0002 in whatever order the page lists
    // them.
    std::sort(photos.begin(), photos.end(), [](const auto& a, const auto& b) { return a["n"] < b["n"]; });
    for (int i = 0; i < 2; ++i)
        EXPECT_EQ(service.call("POST", page + "/heart", {{"i", photos[std::size_t(i)]["i"]}, {"on", true}})["ok"],
                  true);
    // The note travels with the submission and is expected back in the panel below, inside curly
    // quotes.
    EXPECT_EQ(service.call("POST", page + "/submit", {{"note", "Hai tấm này nhé"}})["ok"], true);

    // Client's Picks shows the two.
    ui.engine().rootContext()->setContextProperty(QStringLiteral("testLibrary"), libraryObject(library.get()));
    // Both context properties are set before the load, because the bindings in the QML read them
    // while it is being built.
    ui.engine().rootContext()->setContextProperty(QStringLiteral("testProject"),
                                                  QString::fromStdString(session().id.string()));
    // The section starts hidden, which leaves time to give its states the test's selection,
    // volumes and defaults before it is first shown.
    ui.load(R"(
        import Velmora.Nimbra
        Rectangle {
            color: Theme.panel
            property bool shown: false
            SelectionSection { objectName: "section"; width: 400; visible: shown; catalog: testLibrary.catalog; browsing: testLibrary.browsing; selectionState: testLibrary.selectionState; navigation: testLibrary.navigation; importer: testLibrary.importer; exports: testLibrary.exports; projectId: testProject }
        })");
    // The cast gives null when the object is missing or of another type, so the assertion covers
    // both cases.
    auto* picks = qobject_cast<ui::SelectionSectionState*>(ui.object("selectionState"));
    auto* copy = qobject_cast<ui::OriginalsCopyState*>(ui.object("originalsCopyState"));
    ASSERT_TRUE(picks && copy);
    picks->setSelection(selection.get());
    copy->setSelection(selection.get());
    copy->setVolumes(&cards);
    copy->setDefaults(&copyDefaults);
    cards.mounted = {card};
    ui.root()->setProperty("shown", true);
    ASSERT_TRUE(QTest::qWaitFor([&] { return picks->heartedCount() == 2; }, kRoadTimeout))
        << selection->error().value_or("no error");
    // Lets the page catch up with the new count before its texts are read.
    ui.settle();
    EXPECT_EQ(ui.property("selectionCount", "text").toString(), QStringLiteral("2 ảnh đã chọn"));
    EXPECT_EQ(ui.property("selectionNote", "text").toString(), QStringLiteral("“Hai tấm này nhé”"));
    EXPECT_FALSE(ui.item("selectionWaiting")->isVisible());
    ui.screenshot(QStringLiteral("live-road-picks"));

    // Their originals are found on the card and copied.
    QSignalSpy searched(copy, &ui::OriginalsCopyState::scanFinished);
    // The spy above is already listening, so a scan that ends quickly is still counted.
    ui.click(ui.item("copyRaw"));
    // Asks for a finished scan and for none still running; otherwise the count below could be read
    // while a further scan is under way.
    ASSERT_TRUE(QTest::qWaitFor([&] { return searched.count() > 0 && !copy->scanning(); }, kRoadTimeout));
    ui.settle();
    EXPECT_EQ(copy->foundCount(), 2);
    copy->copy();
    ASSERT_TRUE(QTest::qWaitFor([&] { return copy->hasResult(); }, kRoadTimeout));
    std::set<std::string> copied;
    for (const auto& entry : fs::directory_iterator(copy->destination()))
        copied.insert(entry.path().filename().string());
    // Compares the whole folder, so a copy of the unhearted third photo or a stray file fails the
    // test as surely as a missing one.
    EXPECT_EQ(copied, (std::set<std::string>{photos[0]["n"], photos[1]["n"]}));
    for (int i = 0; i < 2; ++i) {
        const std::string name = photos[std::size_t(i)]["n"];
        // Compares sizes, not contents, which is enough to catch an empty or cut-off copy.
        EXPECT_EQ(fs::file_size(copy->destination() / name), fs::file_size(card / "DCIM" / "100CANON" / name)) << name;
    }
}

}  // namespace
}  // namespace velmora::test
