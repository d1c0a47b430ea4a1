/*
 * Follows a camera shot into the library: its file name, its move into the project folder, its
 * look, automatic export and loading, and the test shots taken from the home screen. A camera
 * controller with no real device behind it saves given bytes as a shot, in the background, and the
 * library imports the file once it is written. Some tests skip the controller and hand over a
 * finished file directly, which is imported before the call returns. Where a shot ends up depends
 * on the active project, the screen shown and the import settings at that moment, so those are set
 * up first.
 */
#include "LibraryFixture.h"
#include "library/CameraUse.h"

#include "TestEnvironment.h"
#include "WaitFor.h"
#include "camera/CameraDevice.h"
#include "delivery/ExportJob.h"
#include "library/BrowsingState.h"
#include "library/Exports.h"
#include "library/ImportSettings.h"
#include "library/Importer.h"
#include "library/Library.h"
#include "library/Navigation.h"
#include "library/PhotoCatalog.h"
#include "library/PhotoLoading.h"
#include "library/Projects.h"
#include "library/Screens.h"
#include "library/SelectionState.h"
#include "library/ShotNames.h"
#include "tethering/CameraController.h"

#include <QColor>
#include <QDate>
#include <QImage>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>

namespace velmora {
namespace {

using namespace std::chrono_literals;

// Binary mode keeps the bytes unchanged. A file that cannot be opened reads as an empty string.
std::string contents(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

TEST(ImportSettingsNewName, FillsTheTemplateInOrder) {
    const std::string today = QDate::currentDate().toString("yyyyMMdd").toStdString();
    const struct {
        std::string templ;
        long long number;
        std::string session;
        std::string file;
        std::string want;
        const char* why;
    } cases[] = {
        {"{session}_{n}", 1, "Phien", "P1000123.RW2", "Phien_0001.RW2", "at least four digits"},
        {"{session}_{n}", 12345, "Phien", "P1000123.RW2", "Phien_12345.RW2", "more digits stay"},
        {"{session}_{n}", 12, "Tiec", "IMG_0001.CR3", "Tiec_0012.CR3", "the example of the settings panel"},
        {"{session}_{name}", 1, "Phien", "P1000123.rw2", "Phien_P1000123.rw2", "the extension keeps its case"},
        {"{date}_{n}", 7, "Phien", "a.jpg", today + "_0007.jpg", "today, local"},
        {"", 1, "Phien", "IMG_1.JPG", "IMG_1.JPG", "an empty template keeps the camera's name"},
        {"{session}", 1, "", "IMG_1.JPG", "IMG_1.JPG", "nothing left keeps the camera's name"},
        {"{session}-{x}", 3, "{n}", "a.jpg", "0003-{x}.jpg", "the session's placeholders expand; unknown braces stay"},
        {"{session}_{name}", 1, "a/b", "x.JPG", "a-b_x.JPG", "a separator in the session name"},
        {"{session}_{name}", 1, "..\\up", "x.JPG", "-up_x.JPG", "a backslash, and the leading dots go"},
        {"{name}", 1, "Phien", "../x.JPG", "x.JPG", "the camera's folder part is no part of the name"},
        {"{session}", 1, std::string("a\0b", 3), "IMG_7.JPG", "a-b.JPG", "NUL becomes a dash"},
        {"{session}", 1, " .. ", "IMG_7.JPG", "IMG_7.JPG", "only dots and spaces: the camera's name"},
        {"{session}", 1, "..", "  .JPG", "IMG.JPG", "nothing usable anywhere"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.why);
        ImportSettings settings;
        settings.renameTemplate = c.templ;
        settings.nextNumber = c.number;
        EXPECT_EQ(settings.newName(c.file, c.session), c.want);
        // Asking for a name must not advance the counter; that happens when a shot is imported.
        EXPECT_EQ(settings.newName(c.file, c.session), c.want) << "changes nothing";
    }
    // Long names fit in 255 bytes, cut between characters, numbered or not.
    ImportSettings settings;
    settings.renameTemplate = "{session}";
    // "Tiệc " takes 7 bytes, three of them for one letter, so the session grows to 406 bytes and a
    // cut at an arbitrary byte could split that letter.
    std::string session;
    while (session.size() < 400) session += "Tiệc ";
    const std::string longName = settings.newName("IMG_1.JPG", session);
    EXPECT_LE(longName.size(), 255u);
    EXPECT_TRUE(longName.ends_with(".JPG"));
    // Broken UTF-8 would come back from QString with replacement characters and no longer match.
    EXPECT_TRUE(QString::fromStdString(longName).toStdString() == longName) << "valid UTF-8";
    // The suffix goes before the extension, so the base has to be shortened further to keep the
    // whole name within 255 bytes. Number 1 adds no suffix.
    const std::string second = numberedFileName(longName, 2);
    EXPECT_LE(second.size(), 255u);
    EXPECT_TRUE(second.ends_with(" (2).JPG"));
    EXPECT_EQ(numberedFileName("A.JPG", 1), "A.JPG");
    EXPECT_EQ(numberedFileName("A.JPG", 3), "A (3).JPG");

    ASSERT_EQ(ImportSettings::nameFormats().size(), 4u);
    EXPECT_FALSE(ImportSettings::nameFormats()[0].format);
    EXPECT_EQ(ImportSettings::nameFormats()[3].format, "{session}_{name}");
}

// A device browser that drops both handlers and so never reports a camera. It lets a
// CameraController run without hardware.
class IdleBrowser final : public CameraBrowser {
public:
    void start(DeviceHandler, DeviceHandler) override { m_browsing = true; }
    bool isBrowsing() const override { return m_browsing; }

private:
    bool m_browsing = false;
};

// A library with a camera hub and an active project "Tiec"; shots are "downloaded" by the hub.
class LibraryCameraTest : public test::LibraryFixture {
protected:
    void SetUp() override {
        LibraryFixture::SetUp();
        auto options = fastOptions();
        options.trialFolder = folder / "trial";
        options.trialHandOver = 10ms;
        // Replaces the library made by the base SetUp, because the trial folder is passed in when
        // a library is created.
        library = makeLibrary(options);
        library->cameraUse()->setCamera(
            std::make_unique<CameraController>(folder / "downloads", std::make_unique<IdleBrowser>()));
        // The new project becomes the active one, which the dereference on the next line relies
        // on. It comes after the camera is set and receives its downloads.
        library->projects()->newSession("Tiec");
        project = *library->catalog().activeSessionID();
        goc = folder / "Projects" / "Tiec" / "Goc";
    }

    CameraController& camera() { return *library->cameraUse()->camera(); }
    // The shot is written and synced in the background; the library hears of it afterwards.
    void shoot(const std::string& name) {
        const std::string bytes = "not really a photo";
        // Read before save(), since the shot is finished in the background: a count taken later
        // might already include it, and the wait would never see it rise.
        const int before = camera().shotsThisSession();
        camera().save(Bytes(bytes.begin(), bytes.end()), name);
        // ASSERT returns from this helper alone; the calling test goes on after a failure.
        ASSERT_TRUE(test::waitFor([&] { return camera().shotsThisSession() > before; }, 10000));
    }
    std::vector<Uuid> projectPhotos() { return library->catalog().album(project)->photoIDs; }

    Uuid project;
    std::filesystem::path goc;
};

TEST_F(LibraryCameraTest, AShotLandsInTheProjectRenamedAndOpens) {
    ImportSettings settings = library->importer()->importSettings();
    settings.renameEnabled = true;
    settings.nextNumber = 12;
    library->importer()->setImportSettings(settings);
    // Starting from the home screen makes the jump to the project's edit view visible.
    library->navigation()->setScreen(Screen::Home);
    EXPECT_EQ(camera().downloadDirectory(), goc) << "the active project receives the downloads";

    shoot("IMG_0001.JPG");
    ASSERT_EQ(library->photoCount(), 1);
    const PhotoRef shot = library->catalog().items().back();
    // The counter's 12 is padded to four digits, the session name is put in front and the camera's
    // extension is kept in upper case.
    EXPECT_EQ(shot->url, goc / "Tiec_0012.JPG");
    EXPECT_TRUE(std::filesystem::exists(goc / "Tiec_0012.JPG"));
    EXPECT_TRUE(shot->fromCamera);
    EXPECT_TRUE(shot->meta);
    EXPECT_EQ(projectPhotos(), std::vector{shot->id});
    EXPECT_TRUE(library->catalog().album(project)->touched);
    EXPECT_EQ(library->importer()->importSettings().nextNumber, 13);
    EXPECT_EQ(Library::load<ImportSettings>("importSettings")->nextNumber, 13) << "stored";
    EXPECT_EQ(library->selectionState()->currentID(), shot->id);
    EXPECT_EQ(library->selectionState()->selection(), std::set{shot->id});
    EXPECT_EQ(library->navigation()->screen(), Screen::Project);
    EXPECT_EQ(library->navigation()->viewMode(), ViewMode::Edit);

    // The next name is taken: the shot gets the next free name beside it and the counter moves.
    std::ofstream(goc / "Tiec_0013.JPG") << "someone else's";
    shoot("IMG_0002.JPG");
    EXPECT_EQ(library->catalog().items().back()->url, goc / "Tiec_0013 (2).JPG");
    EXPECT_EQ(contents(goc / "Tiec_0013.JPG"), "someone else's") << "never overwritten";
    // The counter moves on by one although the name needed a suffix, so the next shot tries 0014.
    EXPECT_EQ(library->importer()->importSettings().nextNumber, 14);
    EXPECT_EQ(library->catalog().items()[0]->importBatch, library->catalog().items()[1]->importBatch)
        << "shots in a row share a batch";
}

TEST_F(LibraryCameraTest, AShotFromElsewhereMovesIntoGocBesideATakenName) {
    std::filesystem::create_directories(folder / "elsewhere");
    std::ofstream(folder / "elsewhere" / "A.JPG") << "a";
    std::ofstream(folder / "elsewhere" / "B.JPG") << "b";
    std::ofstream(goc / "B.JPG") << "already here";
    // Renaming is off in these settings, so the files keep their names. The import is done when
    // the call returns, which is why the count is checked without waiting.
    library->cameraUse()->cameraFileArrived(folder / "elsewhere" / "A.JPG");
    library->cameraUse()->cameraFileArrived(folder / "elsewhere" / "B.JPG");
    ASSERT_EQ(library->photoCount(), 2);
    EXPECT_EQ(library->catalog().items()[0]->url, goc / "A.JPG");
    // The file is moved, not copied: nothing stays behind at its old place.
    EXPECT_FALSE(std::filesystem::exists(folder / "elsewhere" / "A.JPG"));
    EXPECT_EQ(library->catalog().items()[1]->url, goc / "B (2).JPG");
    EXPECT_EQ(contents(goc / "B.JPG"), "already here");
    EXPECT_EQ(contents(goc / "B (2).JPG"), "b");
}

// Neither template contains a number, so repeating a shot yields the same name again and forces
// the " (2)" form. In the first case both the session and the camera name contain a slash that
// could lead to another folder.
TEST_F(LibraryCameraTest, NamesFromTheCameraAndTheSessionStayInsideGoc) {
    const struct {
        const char* session;
        const char* templ;
        const char* shot;
        const char* first;
        const char* second;
        const char* why;
    } cases[] = {
        {"a/b", "{session}_{name}", "../x.JPG", "a-b_x.JPG", "a-b_x (2).JPG", "a slash in each name"},
        {"Cuoi", "{session}", "IMG_0005.JPG", "Cuoi.JPG", "Cuoi (2).JPG", "the same result from another name"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.why);
        library->projects()->newSession(c.session);
        const Album* active = library->browsing()->activeSession();
        ASSERT_TRUE(active);
        // The folder is taken from the album, because a session named "a/b" cannot be a single
        // folder name as it stands.
        const auto projectGoc = std::filesystem::path(*active->kind.sessionPath()) / "Goc";
        ImportSettings settings = library->importer()->importSettings();
        settings.renameEnabled = true;
        settings.renameTemplate = c.templ;
        library->importer()->setImportSettings(settings);

        shoot(c.shot);
        EXPECT_EQ(library->catalog().items().back()->url, projectGoc / c.first);
        shoot(c.shot);
        EXPECT_EQ(library->catalog().items().back()->url, projectGoc / c.second);
        EXPECT_TRUE(std::filesystem::exists(projectGoc / c.first)) << "the first is not overwritten";
    }
    // Looks for files that slipped into a neighbouring folder. Automatic export is on by default,
    // but the shots here hold no decodable picture; a finished export would put a file in Xuat and
    // fail this loop.
    for (const auto& entry : std::filesystem::recursive_directory_iterator(folder / "Projects"))
        if (entry.is_regular_file()) {
            EXPECT_EQ(entry.path().parent_path().filename(), "Goc") << entry.path();
        }
}

TEST_F(LibraryCameraTest, AShotIsExportedOnItsOwnWhenAutomaticExportWasOnAsItArrived) {
    std::filesystem::create_directories(folder / "elsewhere");
    // A real picture, because the export has to decode it; the text bytes used by shoot() would
    // not do.
    QImage picture(64, 48, QImage::Format_RGB32);
    picture.fill(QColor(200, 120, 60));
    for (const char* name : {"A.JPG", "B.JPG"})
        ASSERT_TRUE(picture.save(QString::fromStdString((folder / "elsewhere" / name).string()), "JPG"));
    // Silent jobs are never listed: note each one as the queue starts it.
    std::vector<std::shared_ptr<ExportJob>> started;
    // The signal can arrive several times for one job, so jobs already noted are skipped. The
    // shared pointers keep a finished job alive for the checks below.
    QObject::connect(&library->exports()->queue(), &ExportQueue::jobsChanged, [&] {
        for (const auto& job : library->exports()->queue().running())
            if (std::find(started.begin(), started.end(), job) == started.end()) started.push_back(job);
    });

    ASSERT_TRUE(library->importer()->importSettings().autoExport) << "on in fresh settings";
    // Whether to export is decided as the shot arrives: A comes in with the setting on and B with
    // it off, and changing it in between must not affect A.
    library->cameraUse()->cameraFileArrived(folder / "elsewhere" / "A.JPG");
    ImportSettings settings = library->importer()->importSettings();
    settings.autoExport = false;  // switched off while A still loads: A is exported all the same
    library->importer()->setImportSettings(settings);
    library->cameraUse()->cameraFileArrived(folder / "elsewhere" / "B.JPG");
    ASSERT_EQ(library->photoCount(), 2);
    int loaded = 0;
    // Both photos are loaded so that anything tied to their load has had its turn. Finding just
    // one started job afterwards then proves that B was left out.
    for (const PhotoRef& shot : library->catalog().items())
        library->loading()->ensureLoaded(shot, false, [&] { ++loaded; });
    ASSERT_TRUE(test::waitFor([&] { return loaded == 2; }, 30000)) << "each shot's own hook ran before";

    ASSERT_EQ(started.size(), 1u);
    const ExportJob& job = *started.front();
    // An export on arrival writes to disk only: it does not appear in the job list and requests no
    // upload or hand-over.
    EXPECT_TRUE(job.silent());
    EXPECT_FALSE(job.flags().upload || job.flags().toNimbra || job.flags().toPhotos);
    ASSERT_EQ(job.photos().size(), 1u);
    EXPECT_EQ(job.photos().front()->sourceFile(), goc / "A.JPG");
    const std::filesystem::path exports = folder / "Projects" / "Tiec" / "Xuat";
    // exists() is tested first because is_empty() throws for a missing folder. The wait for the
    // queue to run dry follows, so that a second export would already be counted.
    ASSERT_TRUE(
        test::waitFor([&] { return std::filesystem::exists(exports) && !std::filesystem::is_empty(exports); }, 30000));
    ASSERT_TRUE(test::waitFor([&] { return library->exports()->queue().going() == 0; }, 30000));
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(exports), std::filesystem::directory_iterator()), 1)
        << "the shot that arrived with automatic export off stays unexported";
    EXPECT_TRUE(library->exports()->exportJobs().empty()) << "never listed";
}

// The export on arrival reads the file itself: a shot nobody opens is never loaded for the editor.
TEST_F(LibraryCameraTest, AShotNobodyOpensIsExportedWithoutTheEditorsLoad) {
    ImportSettings settings = library->importer()->importSettings();
    // With automatic selection off the shot is imported but not opened, so no editor load is
    // requested for it.
    settings.autoSelect = false;
    library->importer()->setImportSettings(settings);
    std::filesystem::create_directories(folder / "elsewhere");
    QImage picture(64, 48, QImage::Format_RGB32);
    picture.fill(QColor(90, 140, 200));
    ASSERT_TRUE(picture.save(QString::fromStdString((folder / "elsewhere" / "A.JPG").string()), "JPG"));

    library->cameraUse()->cameraFileArrived(folder / "elsewhere" / "A.JPG");
    ASSERT_EQ(library->photoCount(), 1);
    const PhotoRef shot = library->catalog().items().back();
    // The exported URL is the sign that the export is done. The proxy is checked after that, when
    // a load made for the export would have left one.
    ASSERT_TRUE(test::waitFor([&] { return shot->exportedURL().has_value(); }, 30000));
    EXPECT_TRUE(std::filesystem::exists(*shot->exportedURL()));
    EXPECT_FALSE(shot->proxy) << "no editor proxy for a shot nobody opened";
}

// Shots a burst moved past before their load began wait for no load at all, beyond a few that
// are kept for going back; none of them is left marked as loading.
TEST_F(LibraryCameraTest, ABurstLeavesNoBacklogOfLoadsForTheShotsItMovedPast) {
    ImportSettings settings = library->importer()->importSettings();
    // Automatic export is switched off so that the editor's own loads are what is observed.
    settings.autoExport = false;
    library->importer()->setImportSettings(settings);
    std::filesystem::create_directories(folder / "elsewhere");
    QImage picture(64, 48, QImage::Format_RGB32);
    picture.fill(QColor(200, 90, 140));
    constexpr int kShots = 12;
    for (int i = 0; i < kShots; ++i) {
        const auto file = folder / "elsewhere" / ("S" + std::to_string(i) + ".JPG");
        ASSERT_TRUE(picture.save(QString::fromStdString(file.string()), "JPG"));
        library->cameraUse()->cameraFileArrived(file);  // no turn of the event loop between shots: a burst
    }
    ASSERT_EQ(library->photoCount(), kShots);
    using Kind = PhotoItem::Status::Kind;
    // Settled means that no shot is marked as loading. Shots whose load was given up must have
    // left that state too, or the wait runs into its limit.
    const auto settled = [&] {
        return std::none_of(library->catalog().items().begin(), library->catalog().items().end(),
                            [](const PhotoRef& shot) { return shot->status().kind == Kind::Loading; });
    };
    ASSERT_TRUE(test::waitFor(settled, 30000));
    const PhotoRef newest = library->catalog().items().back();
    EXPECT_EQ(library->selectionState()->currentID(), newest->id);
    EXPECT_TRUE(newest->proxy) << "the shot shown is loaded";
    const auto loaded = std::count_if(library->catalog().items().begin(), library->catalog().items().end(),
                                      [](const PhotoRef& shot) { return bool(shot->proxy); });
    // For 12 shots the bound is 12 / 2 + 2 = 8, so at most 7 may be loaded. It leaves room for
    // loads that had begun and for those kept for going back.
    EXPECT_LT(loaded, kShots / 2 + 2) << "the shots moved past are mostly never loaded";

    // Fewer than 8 of the 12 shots have a proxy, so there is one to find. It must be idle, not
    // failed, and making it current has to start its load.
    const PhotoRef skipped = *std::find_if(library->catalog().items().begin(), library->catalog().items().end(),
                                           [](const PhotoRef& shot) { return !shot->proxy; });
    EXPECT_EQ(skipped->status().kind, Kind::Idle);
    library->selectionState()->setCurrentID(skipped->id);
    EXPECT_TRUE(test::waitFor([&] { return bool(skipped->proxy); }, 30000)) << "opened, it loads";
}

TEST_F(LibraryCameraTest, ANewShotInheritsThePreviousShotsLookButNotItsCropOrStrokes) {
    shoot("A.JPG");
    const PhotoRef first = library->catalog().items().back();
    EditSettings edited = first->settings();
    // One value that should carry over to the next shot and two that belong to this picture alone:
    // the crop angle and a face tag.
    edited.basic.exposure = 0.7;
    edited.crop.angle = 3;
    edited.beauty.faceTags.push_back({});
    library->setSettings(edited, first);
    shoot("B.JPG");
    // Refers to the settings of the newest shot and is used up before the next one is taken.
    const EditSettings& inherited = library->catalog().items().back()->settings();
    EXPECT_EQ(inherited.basic.exposure, 0.7);
    EXPECT_EQ(inherited.crop, CropSettings{});
    EXPECT_TRUE(inherited.beauty.faceTags.empty());

    // The look is taken from the last id in the project. That id now names no photo, so the next
    // shot starts neutral although the edited ones are still there.
    library->catalog().albumToChange(project)->photoIDs.push_back(Uuid::random());
    shoot("C.JPG");
    EXPECT_EQ(library->catalog().items().back()->settings(), EditSettings::neutral())
        << "the project's last id names no photo: neutral";
}

// A test shot ends in one of two ways here: closing the remote deletes it, while creating a
// session marks the shots as kept until they are adopted into the project.
TEST_F(LibraryCameraTest, TestShotsAreCollectedThenThrownAwayOrAdopted) {
    // Switched off so that the forced import during the series, and the return to this choice
    // afterwards, can both be seen.
    camera().setAutoImport(false);
    library->navigation()->setScreen(Screen::Home);
    library->cameraUse()->openLiveView({});
    EXPECT_EQ(library->cameraUse()->remoteUse(), CameraUse::RemoteUse::Trial)
        << "no session receives from the home screen";
    EXPECT_TRUE(library->cameraUse()->cameraRemote());
    EXPECT_TRUE(camera().autoImport()) << "every test shot comes down";
    EXPECT_EQ(camera().downloadDirectory(), folder / "trial");

    shoot("T1.JPG");
    EXPECT_EQ(library->photoCount(), 0) << "a test shot is not imported";
    ASSERT_EQ(library->cameraUse()->trial().shots().size(), 1u);
    // A copy of the path, so it can still be looked up after closing has cleared the series.
    const auto testShot = library->cameraUse()->trial().shots()[0];
    EXPECT_TRUE(std::filesystem::exists(testShot));

    library->cameraUse()->closeCameraRemote();
    EXPECT_EQ(library->cameraUse()->remoteUse(), CameraUse::RemoteUse::Control);
    EXPECT_FALSE(camera().autoImport()) << "the photographer's choice returns";
    EXPECT_FALSE(std::filesystem::exists(testShot)) << "unkept test shots are thrown away";
    EXPECT_EQ(camera().downloadDirectory(), goc);

    int made = 0;
    // The action passed in takes the place of the session wizard. It is waited for, as it need not
    // run inside createSessionFromTrial().
    library->cameraUse()->openLiveView([&] { ++made; });
    shoot("T2.JPG");
    shoot("T3.JPG");
    library->cameraUse()->createSessionFromTrial();
    EXPECT_FALSE(library->cameraUse()->cameraRemote());
    EXPECT_TRUE(library->cameraUse()->trial().kept());
    EXPECT_TRUE(test::waitFor([&] { return made == 1; }, 30000)) << "the kept action runs instead of the wizard";
    // Adopting imports both shots into the active project under their own names and empties the
    // list. Neither T1 nor its file comes back, hence two photos.
    library->cameraUse()->adoptTrialShots();
    ASSERT_EQ(library->photoCount(), 2);
    EXPECT_EQ(library->catalog().items()[0]->url, goc / "T2.JPG");
    EXPECT_EQ(projectPhotos().size(), 2u);
    EXPECT_TRUE(library->cameraUse()->trial().shots().empty());
}

// Keeping imports the shots at once, so nothing stays marked as kept afterwards. With an empty
// series the call changes nothing and the camera stays in trial use.
TEST_F(LibraryCameraTest, KeepingTestShotsEndsTheSeriesWithTheShotsImported) {
    camera().setAutoImport(false);
    library->navigation()->setScreen(Screen::Home);
    library->cameraUse()->openLiveView({});
    library->cameraUse()->keepTrialShots();
    EXPECT_EQ(library->cameraUse()->remoteUse(), CameraUse::RemoteUse::Trial) << "no shots: the series goes on";

    shoot("T1.JPG");
    library->cameraUse()->keepTrialShots();
    EXPECT_EQ(library->cameraUse()->remoteUse(), CameraUse::RemoteUse::Control);
    EXPECT_FALSE(camera().autoImport()) << "the photographer's choice returns";
    ASSERT_EQ(library->photoCount(), 1);
    EXPECT_EQ(library->catalog().items()[0]->url, goc / "T1.JPG");
    EXPECT_TRUE(std::filesystem::exists(goc / "T1.JPG"));
    EXPECT_EQ(projectPhotos().size(), 1u);
    EXPECT_TRUE(library->cameraUse()->trial().shots().empty());
    EXPECT_FALSE(library->cameraUse()->trial().kept());
}

TEST_F(LibraryCameraTest, TheOpenProjectOrTetherPanelReceivesTheCamera) {
    // With a project open there is a receiver for the shots, so the live view is plain control and
    // not a trial, with or without an action passed in.
    library->navigation()->openProject(project);
    library->cameraUse()->openLiveView({});
    EXPECT_EQ(library->cameraUse()->remoteUse(), CameraUse::RemoteUse::Control);
    library->cameraUse()->openLiveView([] {});
    library->cameraUse()->closeCameraRemote();
    EXPECT_EQ(library->cameraUse()->remoteUse(), CameraUse::RemoteUse::Control);

    // Without test shots the wizard opens at its first step.
    library->navigation()->setScreen(Screen::Home);
    library->cameraUse()->openLiveView({});
    ASSERT_EQ(library->cameraUse()->remoteUse(), CameraUse::RemoteUse::Trial);
    // No shot was taken, so there is nothing to keep, and with no action given the wizard is
    // requested instead, at step 1.
    library->cameraUse()->createSessionFromTrial();
    EXPECT_FALSE(library->cameraUse()->trial().kept());
    EXPECT_TRUE(test::waitFor([&] { return library->cameraUse()->sessionWizard(); }, 30000));
    EXPECT_EQ(library->cameraUse()->wizardStepRequest(), 1);
}

}  // namespace
}  // namespace velmora
