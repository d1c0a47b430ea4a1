// A camera shot into a project with a live album, and the app killed at any moment: the shot is
// queued for the guests only once the catalog that holds it is on disk, and a shot the catalog
// holds but the queue never got goes at the next start.
#include "LibraryFixture.h"

#include "TestEnvironment.h"
#include "delivery/LiveShare.h"
#include "library/CameraUse.h"
#include "library/CatalogKeeper.h"
#include "library/ImportSettings.h"
#include "library/Importer.h"
#include "library/LibraryParts.h"
#include "library/PhotoCatalog.h"
#include "library/Projects.h"
#include "util/FileIO.h"

#include <QTest>

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>

namespace velmora {
namespace {

using namespace std::chrono_literals;

class LiveArrivalTest : public test::LibraryFixture {
protected:
    void SetUp() override {
        LibraryFixture::SetUp();
        std::filesystem::create_directories(folder / "tmp");
        openLibrary();
        projectsOf(*library).newSession("Tiec");
        project = *catalogOf(*library).activeSessionID();
        Album* album = catalogOf(*library).albumToChange(project);
        album->live = LiveGallery{"g1", "https://example.test/g1", "https://example.test/q/g1", "", true, {}, {}};
        catalogOf(*library).announce(PhotoCatalog::Change::Albums);
        ASSERT_TRUE(catalogKeeperOf(*library).saveCatalogNow());
    }
    void TearDown() override {
        library.reset();
        engine.reset();
        LibraryFixture::TearDown();
    }
    // No token: the jobs wait, so the queue shows what was routed.
    void openLibrary() {
        library.reset();
        engine = std::make_unique<LiveShare>(
            LiveShare::Dependencies{folder / "nimbra-queue.json", folder / "tmp", nullptr, [] {}, {}});
        auto options = fastOptions();
        options.liveShare = engine.get();
        library = makeLibrary(options);
        ASSERT_TRUE(QTest::qWaitFor([&] { return !catalogKeeperOf(*library).catalogLoading(); }, 10000));
    }
    std::string catalogOnDisk() const { return files::read(folder / "catalog.glintcat.json").value_or(""); }

    std::unique_ptr<LiveShare> engine;
    Uuid project;
};

TEST_F(LiveArrivalTest, AShotIsQueuedOnlyOnceTheCatalogHoldingItIsOnDisk) {
    ImportSettings settings = importerOf(*library).importSettings();
    settings.autoExport = true;
    importerOf(*library).setImportSettings(settings);
    std::filesystem::create_directories(folder / "downloads");
    const auto shot = folder / "downloads" / "DSC_0001.JPG";
    std::ofstream(shot) << "not really a photo";

    std::string catalogWhenQueued;
    QObject::connect(engine.get(), &LiveShare::queueChanged, [&] { catalogWhenQueued = catalogOnDisk(); });
    cameraUseOf(*library).cameraFileArrived(shot);
    ASSERT_EQ(catalogOf(*library).items().size(), 1u);
    const std::string id = catalogOf(*library).items().back()->id.string();
    EXPECT_TRUE(engine->queue().empty()) << "not before the catalog write";

    ASSERT_TRUE(QTest::qWaitFor([&] { return engine->queue().size() == 1; }, 10000));
    EXPECT_EQ(engine->queue().front().uid, id);
    EXPECT_NE(catalogWhenQueued.find(id), std::string::npos) << "the catalog on disk held the shot";
}

TEST_F(LiveArrivalTest, AtStartAPhotoTheLiveAlbumNeverGotIsQueuedAndNoOtherIs) {
    const PhotoRef sent = add({"SENT.jpg"});
    const PhotoRef lost = add({"LOST.jpg"});
    const PhotoRef elsewhere = add({"OTHER.jpg"});  // in no live project
    Album* album = catalogOf(*library).albumToChange(project);
    album->photoIDs = {sent->id, lost->id};
    catalogOf(*library).announce(PhotoCatalog::Change::Albums);
    ASSERT_TRUE(catalogKeeperOf(*library).saveCatalogNow());
    // The first went up in an earlier run: its stem is recorded.
    engine->enqueue(sent->url, sent->name(), sent->id.string(), "g1", {});
    engine->cancel({sent->id.string()}, "g1");
    engine->flush();
    ASSERT_TRUE(engine->queue().empty());

    openLibrary();
    ASSERT_EQ(engine->queue().size(), 1u);
    EXPECT_EQ(engine->queue().front().uid, lost->id.string());

    // A second start finds the job queued and adds none.
    engine->flush();
    openLibrary();
    EXPECT_EQ(engine->queue().size(), 1u);
    (void)elsewhere;
}

}  // namespace
}  // namespace velmora
