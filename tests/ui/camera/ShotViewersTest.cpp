/*
 * Checks the viewers that page through shots, one over the photos of the active project and one
 * over trial shots not yet in a project, with the small tiles that show a single shot. Both
 * viewers decode the current shot first and then its neighbours on a pool, and keep the results in
 * a small cache. The tests write real JPEG files, watch the order of decodes through a decoder
 * that records them, and hold some decodes back to let results arrive late. Decoded pictures reach
 * the viewers while the event loop runs, so the checks wait through waitFor instead of reading at
 * once. Decoders are declared before the viewers that use them and so outlive them.
 */
#include "camera/CameraRemoteState.h"
#include "camera/ShotDecoder.h"
#include "camera/ShotPicture.h"
#include "camera/ShotViewerState.h"
#include "camera/TrialViewerState.h"

#include "CameraFrames.h"
#include "CatalogViewFixture.h"
#include "library/Album.h"
#include "library/Library.h"
#include "library/PhotoCatalog.h"
#include "library/TrialShots.h"

#include <QQmlContext>
#include <QQmlEngine>
#include <QQuickItem>
#include <QSignalSpy>

#include <gtest/gtest.h>

#include <atomic>
#include <future>
#include <mutex>

namespace velmora::ui {
namespace {

using namespace std::chrono_literals;

// A decoder that notes every file it is asked for, in order, and decodes it for real.
class CountingDecoder {
public:
    // One request: the file and the side length asked for, which tells a quick picture from a
    // sharp one.
    struct Load {
        std::filesystem::path file;
        int side;
        friend bool operator==(const Load&, const Load&) = default;
    };

private:
    // Before the decoder: its pool, which ends its jobs as it goes, still writes them then.
    mutable std::mutex m_mutex;
    std::vector<Load> m_loads;

public:
    // Returns a copy made under the lock, because pool threads may still be adding requests while
    // a test looks through the list.
    std::vector<Load> loads() const {
        std::lock_guard lock(m_mutex);
        return m_loads;
    }
    // Forgets the requests so far, so a later comparison covers just the steps after this call. It
    // does not touch the viewer's cache.
    void clear() {
        std::lock_guard lock(m_mutex);
        m_loads.clear();
    }
    // Stands last in the class because it writes to the members above. The inner braces release
    // the lock before the decode, so decodes can run side by side and loads() need not wait for
    // one. A request is noted as its decode starts, so a recorded load does not mean that its
    // picture is ready.
    ShotDecoder decoder{[this](const std::filesystem::path& file, int side) {
        {
            std::lock_guard lock(m_mutex);
            m_loads.push_back({file, side});
        }
        return ShotDecoder::decode(file, side);
    }};
};

// Runs the event loop while it waits, which is what lets finished decodes reach the viewers. After
// 20 seconds without success it returns false.
bool waitFor(const std::function<bool()>& condition) { return QTest::qWaitFor(condition, 20000); }

// A photo of its own colour per index; photo 5 is stored turned (EXIF orientation 6): wide on file,
// red on top once upright.
QImage shotImage(int i) {
    if (i != 5) return test::solid(300, 200, QColor::fromHsv(i * 30, 200, 220));
    QImage turned(300, 200, QImage::Format_RGB888);
    QPainter painter(&turned);
    painter.fillRect(0, 0, 150, 200, Qt::red);  // the left side of the file is the top of the photo
    painter.fillRect(150, 0, 150, 200, Qt::blue);
    return turned;
}

class ShotViewerTest : public test::CatalogViewFixture {
protected:
    // The base sets up the library first. Each photo of the project then gets a real file at the
    // path its catalog entry names, and the project is made active last, when its files exist.
    void SetUp() override {
        CatalogViewFixture::SetUp();
        const Album* project = album(wedding);
        ASSERT_NE(project, nullptr);
        for (std::size_t i = 0; i < project->photoIDs.size(); ++i) {
            const PhotoRef photo = library->catalog().photo(project->photoIDs[i]);
            std::filesystem::create_directories(photo->url.parent_path());
            // Photo 5 is written with orientation 6 and 300 x 200 pixels, so it stands 200 wide
            // and 300 high once upright.
            test::writeJpegFile(photo->url, shotImage(int(i)), i == 5 ? 6 : 1);
            files.push_back(photo->url);
        }
        library->setActiveSessionID(wedding);
    }
    // Null when the catalog has no such album. Callers look the album up afresh, because arrive()
    // replaces the whole list.
    const Album* album(const Uuid& id) const {
        for (const Album& a : library->catalog().albums())
            if (a.id == id) return &a;
        return nullptr;
    }
    // A new shot that arrives in the project.
    void arrive(int i) {
        auto item = std::make_shared<PhotoItem>(
            Uuid::random(), folder / "wedding" / ("NEW_" + std::to_string(i) + ".JPG"), EditSettings::neutral(), false);
        // The file comes first, then the catalog entry, then the place in the project. A viewer
        // told of the longer project can therefore find the photo, and its file can be decoded.
        test::writeJpegFile(item->url, shotImage(i));
        library->catalog().registerPhoto(item);
        // Changes a copy and sets it back whole, so the catalog learns of the new list through
        // setAlbums.
        auto albums = library->catalog().albums();
        for (Album& a : albums)
            if (a.id == wedding) a.photoIDs.push_back(item->id);
        library->catalog().setAlbums(albums);
        files.push_back(item->url);
    }
    // Hands over the library's three parts without a start photo; a test sets that before or after
    // this call.
    void showLibrary(ShotViewerState& viewer) {
        viewer.setCatalog(&library->catalog());
        viewer.setBrowsing(library->browsing());
        viewer.setRendering(library->rendering());
    }
    QString idOf(std::size_t i) const { return QString::fromStdString(album(wedding)->photoIDs[i].string()); }
    // Keeps the order of the requests and picks out those of one side length, so quick and sharp
    // loads can be compared apart.
    std::vector<std::filesystem::path> loaded(const CountingDecoder& counting, int side) const {
        std::vector<std::filesystem::path> out;
        for (const auto& load : counting.loads())
            if (load.side == side) out.push_back(load.file);
        return out;
    }

    // In the order of the project: files[i] belongs to the photo of idOf(i), also after arrive()
    // has added to both.
    std::vector<std::filesystem::path> files;
};

TEST_F(ShotViewerTest, LoadsTheCurrentPhotoThenItsNeighboursAndKeepsFiveAround) {
    CountingDecoder counting;
    ShotViewerState viewer;
    viewer.setDecoder(&counting.decoder);
    viewer.setStartId(idOf(6));
    showLibrary(viewer);
    ASSERT_EQ(viewer.currentIndex(), 6);
    ASSERT_TRUE(waitFor([&] { return viewer.cachedIds().size() == 3; }));
    // The current photo comes first, then the one before it, then the one after.
    EXPECT_EQ(loaded(counting, ShotViewerState::kQuickSide), (std::vector{files[6], files[5], files[7]}));

    counting.clear();
    // Moves from 6 to 9. Photos 6 and 7 are cached already, so each step needs just the photo
    // beyond the new current one: 8, then 9, then 10.
    for (int i = 0; i < 3; ++i) {
        viewer.go(1);
        // The next step waits for this one's picture, not only for its load to start.
        ASSERT_TRUE(waitFor([&] {
            const auto cached = viewer.cachedIds();
            return std::find(cached.begin(), cached.end(), album(wedding)->photoIDs[8 + i]) != cached.end();
        }));
    }
    ASSERT_EQ(viewer.currentIndex(), 9);
    // Each step loads only the new neighbour; the pass for 9 then trims to 7 … 11.
    EXPECT_EQ(loaded(counting, ShotViewerState::kQuickSide), (std::vector{files[8], files[9], files[10]}));
    // A step of zero stays on photo 9 and loads nothing, which the count of three loads below
    // confirms.
    viewer.go(0);
    const auto trimmedAroundNine = [&] {
        // Only the lower end needs a check: nothing above 10 has been loaded, so photos older than
        // 7 are what the trim has to remove.
        const auto& ids = album(wedding)->photoIDs;
        const auto cached = viewer.cachedIds();
        return std::all_of(cached.begin(), cached.end(),
                           [&](const Uuid& id) { return std::find(ids.begin(), ids.end(), id) - ids.begin() >= 7; });
    };
    // The trim follows the last load on the pool, so it is waited for, not assumed.
    ASSERT_TRUE(waitFor([&] { return counting.loads().size() == 3 && viewer.cachedIds().size() <= 5; }));
    EXPECT_TRUE(waitFor(trimmedAroundNine)) << "trimmed to two on either side";

    // A pass that ends after the viewer moved on keeps the pictures around the photo shown now.
    const Uuid shown = album(wedding)->photoIDs[9];
    QSignalSpy changes(&viewer, &QAbstractItemModel::dataChanged);
    // Both moves happen without the event loop in between, so the work begun for photo 2 finishes
    // when photo 9 is current again. Trimming around 2 would throw away the picture on screen.
    viewer.setCurrentIndex(2);
    viewer.setCurrentIndex(9);
    // The pass for photo 2 loads 2, 1 and 3, in that order, then trims.
    ASSERT_TRUE(waitFor([&] {
        // Photo 3 is the last load of that pass, so the change of its row shows that the pass has
        // got to its end.
        return std::any_of(changes.begin(), changes.end(),
                           [](const QList<QVariant>& change) { return change.at(0).toModelIndex().row() == 3; });
    }));
    const auto cached = viewer.cachedIds();
    EXPECT_NE(std::find(cached.begin(), cached.end(), shown), cached.end());

    viewer.setZoom(1.4);
    EXPECT_TRUE(loaded(counting, ShotViewerState::kSharpSide).empty()) << "exactly 1.4 loads no sharp picture";
    // Above 1.4 the sharp picture is loaded for the current photo alone, not for its neighbours.
    viewer.setZoom(2.5);
    ASSERT_TRUE(waitFor([&] { return viewer.sharpId().has_value(); }));
    EXPECT_EQ(loaded(counting, ShotViewerState::kSharpSide), std::vector{files[9]});
}

TEST_F(ShotViewerTest, ASharpPictureThatArrivesAfterThePageChangedIsDropped) {
    std::promise<void> release;
    // A shared future can be copied, so each copy of the decoder's function can wait on the same
    // promise.
    std::shared_future<void> released = release.get_future().share();
    ShotDecoder slowSharp([released](const std::filesystem::path& file, int side) {
        // Holds back the sharp decodes alone; quick ones go through, whatever the promise does.
        if (side == ShotViewerState::kSharpSide) released.wait();
        return ShotDecoder::decode(file, side);
    });
    ShotViewerState viewer;
    viewer.setDecoder(&slowSharp);
    showLibrary(viewer);
    viewer.setStartId(idOf(3));
    viewer.setZoom(3);
    viewer.go(1);  // the page changes while the sharp picture of 3 decodes
    // Lets the held decode finish after the page has moved on. It also has to come before the end
    // of the test, since the decoder's pool ends its jobs when it is destroyed and a job still
    // waiting here could not end.
    release.set_value();
    ASSERT_TRUE(waitFor([&] { return viewer.cachedIds().size() == 3; }));
    // Gives a late sharp result one more chance to be delivered, so that the check below would
    // notice one that was kept.
    QCoreApplication::processEvents();
    EXPECT_FALSE(viewer.sharpId().has_value());
}

TEST_F(ShotViewerTest, TheViewerOpensOnTheNewestStepsWithTheArrowsAndFollowsNewShots) {
    test::QmlHarness ui({900, 600});
    expose(ui);
    ui.load(QStringLiteral(R"(
        import Velmora.Camera
        ShotViewer {
            catalog: testLibrary.catalog
            browsing: testLibrary.browsing
            rendering: testLibrary.rendering
            startId: "%1"
        })")
                .arg(idOf(11)));
    ShotViewerState* viewer = ui.root()->property("state").value<ShotViewerState*>();
    ASSERT_NE(viewer, nullptr);
    ui.settle();
    // The counter shows the index plus one, so index 11 of 12 photos reads 12 / 12.
    EXPECT_EQ(ui.property("pagerCounterText", "text").toString(), "12 / 12");
    EXPECT_FALSE(ui.item("pagerNext")->isEnabled());
    // At the end of the list the arrow stays in place but is dimmed and disabled.
    EXPECT_DOUBLE_EQ(ui.item("pagerNext")->opacity(), 0.3);
    ui.key(Qt::Key_Left);
    ui.settle();
    EXPECT_EQ(ui.property("pagerCounterText", "text").toString(), "11 / 12");
    EXPECT_EQ(ui.property("shotViewerName", "text").toString(), "IMG_10.JPG");

    // Photo 5 is stored turned: it shows upright, taller than wide, red on top.
    viewer->setCurrentIndex(5);
    // The size alone shows that the orientation was applied: the file is 300 x 200, so a picture
    // higher than wide has been turned.
    ASSERT_TRUE(waitFor([&] {
        const auto picture = viewer->data(viewer->index(5), ShotViewerState::PictureRole).value<PictureRef>();
        return !picture.empty() && picture.height() > picture.width();
    }));
    ui.settle();
    QQuickItem* page = ui.item("shotPage5");
    // Samples at 20 and 80 percent of the height, well away from the border between the colours at
    // the middle. The wide tolerance leaves room for JPEG's loss.
    const QColor top = ui.pixel(page, {page->width() / 2, page->height() * 0.2});
    const QColor bottom = ui.pixel(page, {page->width() / 2, page->height() * 0.8});
    EXPECT_TRUE(test::near(top, Qt::red, 40)) << top.name().toStdString();
    EXPECT_TRUE(test::near(bottom, Qt::blue, 40)) << bottom.name().toStdString();
    ui.screenshot("camera-last-shot-viewer");

    // On the newest photo a new shot is followed; on an older one the total only grows.
    viewer->setCurrentIndex(11);
    arrive(12);
    ui.settle();
    EXPECT_EQ(ui.property("pagerCounterText", "text").toString(), "13 / 13");
    // Index 10 of 13 is two short of the newest, so the next arrival changes the total and not the
    // page.
    viewer->setCurrentIndex(10);
    arrive(13);
    ui.settle();
    EXPECT_EQ(ui.property("pagerCounterText", "text").toString(), "11 / 14");
}

TEST_F(ShotViewerTest, WithoutAnActiveProjectOnlyTheStartPhotoShows) {
    library->setActiveSessionID(std::nullopt);
    ShotViewerState viewer;
    showLibrary(viewer);
    viewer.setStartId(idOf(4));
    EXPECT_EQ(viewer.count(), 1);
    // With a single photo there is nowhere to step, and the start photo stays current.
    viewer.go(1);
    EXPECT_EQ(viewer.currentIdText(), idOf(4));
}

// QML hands the parts in any order: a viewer opened on an older shot stays on it whichever part
// comes first.
TEST_F(ShotViewerTest, TheStartPhotoStaysCurrentWhateverOrderThePartsCome) {
    // The start id is given before either part, so it has to be kept until the list that contains
    // it exists, instead of falling back to another photo when the first part arrives.
    for (const bool catalogFirst : {true, false}) {
        SCOPED_TRACE(catalogFirst ? "catalog first" : "browsing first");
        ShotViewerState viewer;
        viewer.setStartId(idOf(4));
        if (catalogFirst) viewer.setCatalog(&library->catalog());
        viewer.setBrowsing(library->browsing());
        if (!catalogFirst) viewer.setCatalog(&library->catalog());
        // Neither rendering nor a decoder is set: the list and the current photo come from the
        // catalog and browsing alone.
        EXPECT_EQ(viewer.count(), int(album(wedding)->photoIDs.size()));
        EXPECT_EQ(viewer.currentIdText(), idOf(4));
    }
}

// The remote's newest-shot button: the newest shot of the project is asked for its thumbnail as soon
// as it is the newest, a new shot takes its place, and without a library there is none.
TEST_F(ShotViewerTest, TheRemoteShowsTheNewestShotsThumbnailAndFollowsNewShots) {
    CameraRemoteState remote;
    remote.setCatalog(&library->catalog());
    remote.setBrowsing(library->browsing());
    remote.setRendering(library->rendering());
    EXPECT_EQ(remote.lastShotId(), idOf(album(wedding)->photoIDs.size() - 1));
    ASSERT_TRUE(waitFor([&] { return !remote.lastShotPicture().empty(); }));
    // Kept to tell the next thumbnail from this one, since a picture that is merely not empty
    // could still be the old one.
    const PictureRef newest = remote.lastShotPicture();

    QSignalSpy pictures(&remote, &CameraRemoteState::lastShotPictureChanged);
    arrive(3);  // joins the catalog, then the project, as the camera's arrivals do
    // The id follows at once, without the event loop; the thumbnail needs decoding and is waited
    // for below.
    EXPECT_EQ(remote.lastShotId(), QString::fromStdString(album(wedding)->photoIDs.back().string()));
    EXPECT_GE(pictures.count(), 1);
    ASSERT_TRUE(waitFor([&] { return !remote.lastShotPicture().empty() && !(remote.lastShotPicture() == newest); }))
        << "the new shot's own thumbnail, not the one before";

    // Each part can be taken away again by passing null, and the picture must not outlive the
    // library it came from.
    remote.setCatalog(nullptr);
    remote.setBrowsing(nullptr);
    remote.setRendering(nullptr);
    EXPECT_TRUE(remote.lastShotPicture().empty());
}

// Ten trial shots, P1000.JPG to P1009.JPG, written as real files and added in that order.
class TrialViewerTest : public testing::Test {
protected:
    void SetUp() override {
        folder = test::freshDirectory("trial-viewer");
        for (int i = 0; i < 10; ++i) {
            const auto file = folder / ("P100" + std::to_string(i) + ".JPG");
            test::writeJpegFile(file, shotImage(i));
            trial.append(file);
        }
    }
    std::filesystem::path folder;
    // The store has a directory of its own, apart from the folder the shots are written to. The
    // tests take paths from trial.shots() and not from that folder.
    TrialShots trial{test::freshDirectory("trial-viewer-store")};
    CountingDecoder counting;
};

TEST_F(TrialViewerTest, LoadsTheCurrentShotFirstThenItsNeighbours) {
    TrialViewerState viewer;
    viewer.setDecoder(&counting.decoder);
    // The start is set before the shots are known, so the viewer has to open on it when the trial
    // arrives; otherwise another shot would be loaded first.
    viewer.setStart(QString::fromStdString(trial.shots()[5].string()));
    viewer.setTrial(&trial);
    ASSERT_TRUE(waitFor([&] { return viewer.cachedFiles().size() == 3; }));
    const auto& shots = trial.shots();
    std::vector<std::filesystem::path> order;
    // Compares the complete list of requests, so an extra or repeated decode would fail as well.
    for (const auto& load : counting.loads()) order.push_back(load.file);
    EXPECT_EQ(order, (std::vector{shots[5], shots[4], shots[6]}));
    for (const auto& load : counting.loads()) EXPECT_EQ(load.side, TrialViewerState::kQuickSide);

    viewer.setCurrentIndex(-1);
    EXPECT_EQ(viewer.currentIndex(), 5) << "no such page: nothing changes";
    const auto more = folder / "P1010.JPG";
    test::writeJpegFile(more, shotImage(10));
    trial.append(more);
    EXPECT_EQ(viewer.currentIndex(), 5) << "a viewer on an older shot stays";
    // Index 10 is the last of the eleven shots now present, which puts the viewer on the newest
    // before the next one arrives.
    viewer.setCurrentIndex(10);
    const auto newest = folder / "P1011.JPG";
    test::writeJpegFile(newest, shotImage(11));
    trial.append(newest);
    EXPECT_EQ(viewer.currentIndex(), 11) << "a viewer on the newest follows";
}

TEST_F(TrialViewerTest, ATileKeepsOnlyTheDecodeOfItsCurrentFile) {
    std::promise<void> release;
    std::shared_future<void> released = release.get_future().share();
    // Set on a pool thread and read on the test's thread, hence atomic; shared, so the decoder's
    // function holds its own reference.
    auto firstDecoded = std::make_shared<std::atomic<bool>>(false);
    const auto first = trial.shots()[0], second = trial.shots()[1];
    // Blocks the first file alone, so the second is decoded and shown while the first is still on
    // its way.
    ShotDecoder slowFirst([released, first, firstDecoded](const std::filesystem::path& file, int side) {
        if (file != first) return ShotDecoder::decode(file, side);
        released.wait();
        // The first shot's late picture is of another size, so a wrong one would show.
        PictureRef late = ShotDecoder::decode(file, side / 2);
        *firstDecoded = true;
        return late;
    });
    ShotPicture tile;
    tile.setDecoder(&slowFirst);
    // The second file replaces the first before the first has a result, which leaves two decodes
    // running for one tile.
    tile.setFile(QString::fromStdString(first.string()));
    tile.setFile(QString::fromStdString(second.string()));
    // The first decode is still held, so this picture can come only from the second file.
    ASSERT_TRUE(waitFor([&] { return tile.hasPicture(); }));
    const int width = tile.picture().width();
    release.set_value();
    ASSERT_TRUE(waitFor([&] { return firstDecoded->load(); }));
    // The flag turns true just before the decoder returns, so the result itself comes a little
    // later. Several rounds of events give it time to reach the tile, where it has to be dropped.
    for (int i = 0; i < 5; ++i) QCoreApplication::processEvents();
    ASSERT_TRUE(tile.hasPicture());
    EXPECT_EQ(tile.picture().width(), width) << "the late decode of the earlier file is dropped";
    EXPECT_EQ(tile.file(), QString::fromStdString(second.string()));
}

TEST_F(TrialViewerTest, TheViewerPagesWithTheCounterAndShowsTheTile) {
    test::QmlHarness ui({900, 600});
    // Viewer and tile share one trial, which is a member of the fixture and so outlives this
    // window.
    ui.engine().rootContext()->setContextProperty("testTrial", &trial);
    ui.load(QStringLiteral(R"(
        import Velmora.Camera
        Item {
            TrialShotViewer { anchors.fill: parent; trial: testTrial; start: "%1" }
            TrialLastShot { x: 20; y: 480; trial: testTrial }
        })")
                .arg(QString::fromStdString(trial.shots()[0].string())));
    ui.settle();
    EXPECT_EQ(ui.property("pagerCounterText", "text").toString(), "1 / 10");
    EXPECT_FALSE(ui.item("pagerPrevious")->isEnabled());
    // The key and the arrow button have to lead to the same paging: one step each goes from 1 to
    // 3.
    ui.key(Qt::Key_Right);
    ui.settle();
    EXPECT_EQ(ui.property("pagerCounterText", "text").toString(), "2 / 10");
    EXPECT_EQ(ui.property("trialViewerName", "text").toString(), "P1001.JPG");
    ui.click(ui.item("pagerNext"));
    ui.settle();
    EXPECT_EQ(ui.property("pagerCounterText", "text").toString(), "3 / 10");
    // The counter changes before the picture is decoded, so the screenshot waits until the middle
    // of the window is no longer black. Settling inside the condition redraws the window before
    // each sample.
    ASSERT_TRUE(waitFor([&] {
        ui.settle();
        return ui.pixel(ui.root(), {450, 300}) != QColor(Qt::black);
    }));
    ui.screenshot("camera-trial-shot-viewer");
}

}  // namespace
}  // namespace velmora::ui
