/*
 * Drives project handling through the parts of a Library: projects are created from folders,
 * picked photos or a name, then browsed, deleted, grouped, revealed and checked against the disk.
 * Each test acts through `library`, on real files below the fixture's `folder`, and reads the
 * result back from the catalog, the browsing source, the current screen and the last message.
 * Imports finish later than the call that starts them, so `settleImport` has to run before their
 * photos are counted. The active project, which receives camera shots, and the browsed source are
 * separate states, and many checks here pin down which of the two an action changes.
 */
#include "ProjectFixture.h"
#include "edit/Preset.h"
#include "library/BrowsingState.h"
#include "library/CameraUse.h"
#include "library/CatalogKeeper.h"
#include "library/Editing.h"
#include "library/ImportSettings.h"
#include "library/Importer.h"
#include "library/Library.h"
#include "library/Navigation.h"
#include "library/PhotoCatalog.h"
#include "library/Projects.h"
#include "library/Screens.h"
#include "library/SelectionState.h"
#include "library/Upkeep.h"

#include <QDateTime>
#include <QUrl>

#include <functional>

#include <gtest/gtest.h>

namespace velmora {
namespace {

namespace fs = std::filesystem;

class LibraryProjectsTest : public test::ProjectFixture {};

// The overload of `newProject` that takes a single path ties the project to that folder: the name
// is the folder's own name and the session path is the folder itself, with no subfolder made.
TEST_F(LibraryProjectsTest, AFolderTwiceOpensTheProjectItMadeFirst) {
    writePhoto("Shoot/IMG_2.jpg");
    writePhoto("Shoot/IMG_1.jpg");
    writePhoto("Shoot/raw/IMG_3.dng");

    library->projects()->newProject(folder / "Shoot");
    settleImport();

    ASSERT_EQ(library->catalog().albums().size(), 1u);
    // Taken by value, so the id and name compared below do not depend on what later calls do to
    // the album list.
    const Album project = library->catalog().albums().front();
    EXPECT_EQ(project.name, "Shoot");
    EXPECT_EQ(*project.kind.sessionPath(), (folder / "Shoot").string());
    // Members come back in name order, not in the order written (IMG_2 before IMG_1), and the
    // search goes into subfolders, which is how `raw/IMG_3.dng` gets in.
    EXPECT_EQ(memberNames(project), (std::vector<std::string>{"IMG_1.jpg", "IMG_2.jpg", "IMG_3.dng"}));
    EXPECT_EQ(library->browsing()->source(), LibrarySource::album(project.id));
    EXPECT_EQ(library->navigation()->screen(), Screen::Project);
    EXPECT_FALSE(library->catalog().activeSessionID()) << "browsing a folder project does not make it active";
    EXPECT_FALSE(fs::exists(folder / "Shoot" / "Goc")) << "a folder project creates nothing on disk";

    library->navigation()->goHome();
    // `Shoot/raw/../` names the same directory as `Shoot`. A plain comparison of path text would
    // miss that and create a second project holding the same three photos.
    library->projects()->newProject(folder / "Shoot" / "raw" / ".." / "");
    settleImport();
    EXPECT_EQ(library->catalog().albums().size(), 1u) << "the same folder, written another way";
    EXPECT_EQ(library->catalog().items().size(), 3u) << "known files are not added twice";
    EXPECT_EQ(library->catalog().albums().front().photoIDs.size(), 3u);
    EXPECT_EQ(library->navigation()->screen(), Screen::Project);
}

// With no project active, an import would make today's dated project and show it: a folder
// project's photos must still land in the folder project, with nothing made under the root.
TEST_F(LibraryProjectsTest, AFolderProjectHoldsItsPhotosWhenNoProjectIsActive) {
    writePhoto("Shoot/IMG_1.jpg");
    writePhoto("Shoot/IMG_2.jpg");
    writePhoto("Opened/IMG_3.jpg");
    // While this object lives, `ensureActiveSession` is able to make a dated project, as the dated
    // project test below shows. Without it, the check that no dated project appears would prove
    // nothing.
    DatedProjects dated;
    const struct {
        const char* folder;
        std::function<void(const fs::path&)> make;
        const char* why;
    } roads[] = {
        {"Shoot", [&](const fs::path& f) { library->projects()->newProject(f); }, "the new-project sheet's one folder"},
        {"Opened",
         [&](const fs::path& f) {
             // Opening from the system only leaves a request in `systemOpen()`; nothing is
             // imported until that request is passed to `addSystemOpen`. A failed ASSERT here
             // leaves the lambda only, not the whole test.
             library->importer()->openFromSystem({QUrl::fromLocalFile(QString::fromStdString(f.string()))});
             ASSERT_TRUE(library->importer()->systemOpen());
             library->importer()->addSystemOpen(*library->importer()->systemOpen(), std::string());
         },
         "a folder opened from the file manager"},
    };
    for (const auto& road : roads) {
        SCOPED_TRACE(road.why);
        // Both roads must start with no active project. If the first one left its project active,
        // the second would no longer exercise the case this test is about.
        ASSERT_FALSE(library->catalog().activeSessionID());
        road.make(folder / road.folder);
        settleImport();
        const Album& project = albumNamed(road.folder);
        // `Shoot` was given two files and `Opened` one, so photos that landed in the wrong project
        // would show up in either count.
        EXPECT_EQ(memberNames(project).size(), std::string(road.folder) == "Shoot" ? 2u : 1u);
        EXPECT_EQ(library->browsing()->source(), LibrarySource::album(project.id));
        EXPECT_FALSE(library->catalog().activeSessionID());
    }
    EXPECT_EQ(library->catalog().albums().size(), 2u) << "no dated project";
    EXPECT_FALSE(fs::exists(projectsRoot())) << "nothing made under the projects folder";
}

// The project is kept even though the import finds nothing; the message saying there are no new
// photos is the only sign of the empty result.
TEST_F(LibraryProjectsTest, AFolderWithoutPhotosStillBecomesAProject) {
    fs::create_directories(folder / "Empty");
    library->projects()->newProject(folder / "Empty");
    settleImport();
    ASSERT_EQ(library->catalog().albums().size(), 1u);
    EXPECT_EQ(library->navigation()->lastMessage(), "Không có ảnh mới");
}

// The overload of `newProject` that takes files and a name makes a directory of its own below the
// projects root, with a `Goc` subfolder, unlike the single folder overload, which makes nothing on
// disk.
TEST_F(LibraryProjectsTest, ThePhotosRoadShowsTheNewProjectAndKeepsTheActiveOne) {
    const fs::path a = writePhoto("Picked/a.jpg"), b = writePhoto("Picked/b.jpg");
    library->projects()->newSession("Tiec");
    // The id is copied before the second project is made, so the later comparison is with the
    // state from before the call.
    const Uuid active = *library->catalog().activeSessionID();

    library->projects()->newProject({a, b}, "Cuoi");
    settleImport();

    const Album& made = albumNamed("Cuoi");
    EXPECT_EQ(library->browsing()->source(), LibrarySource::album(made.id));
    EXPECT_EQ(library->catalog().activeSessionID(), active) << "camera shots still go to the project active before";
    EXPECT_EQ(memberNames(made), (std::vector<std::string>{"a.jpg", "b.jpg"}));
    EXPECT_TRUE(fs::is_directory(projectsRoot() / "Cuoi" / "Goc"));
    EXPECT_TRUE(albumNamed("Tiec").photoIDs.empty());
    // The import settings are left as the fixture has them here, and the photos keep pointing at
    // `Picked`. The next test turns copying on and gets paths inside `Goc` instead.
    for (const PhotoRef& photo : library->catalog().items())
        EXPECT_EQ(photo->url.parent_path(), folder / "Picked") << "referenced";
}

TEST_F(LibraryProjectsTest, ThePhotosRoadCopiesIntoTheNewProjectWhenImportsCopy) {
    const fs::path a = writePhoto("Picked/a.jpg");
    // Reads the settings, changes one field and writes the whole struct back, so the other import
    // settings keep their values. This has to happen before `newProject`, which starts the import.
    ImportSettings settings = library->importer()->importSettings();
    settings.copyOnImport = true;
    library->importer()->setImportSettings(settings);

    library->projects()->newProject({a}, "Cuoi");
    settleImport();

    EXPECT_FALSE(library->catalog().activeSessionID()) << "with no project active before, none is active afterwards";
    ASSERT_EQ(library->catalog().items().size(), 1u);
    EXPECT_EQ(library->catalog().items().front()->url, projectsRoot() / "Cuoi" / "Goc" / "a.jpg");
    EXPECT_TRUE(fs::exists(projectsRoot() / "Cuoi" / "Goc" / "a.jpg"));
}

// The cases share one library and their order matters. "." falls back to "Phien", ".." finds that
// taken and gets "Phien (2)", and the name of only spaces, much later, gets "Phien (3)". Moving or
// removing a row changes the expected counters of the others.
TEST_F(LibraryProjectsTest, ProjectNamesNeverClimbOutOfOrHideInTheProjectsFolder) {
    const struct {
        std::string name;
        std::string folder;
        const char* why;
    } cases[] = {
        {".", "Phien", "the folder itself"},
        {"..", "Phien (2)", "the parent folder; the first Phien is taken"},
        {"../../etc", "-..-etc", "slashes become dashes, leading dots go"},
        {".hidden", "hidden", "a leading dot would hide the folder"},
        {" . Tiec", "Tiec", "spaces around a leading dot"},
        {"Cuoi\nAnh\tDung", "Cuoi Anh Dung", "control characters become spaces"},
        {std::string("\x01\x7f", 2) + "Le", "Le", "control characters at the start are trimmed away"},
        {"   ", "Phien (3)", "only spaces"},
        {"Tiệc/Cưới", "Tiệc-Cưới", "the slash of an ordinary name"},
    };
    // Slashes are replaced before leading dots are cut: "../../etc" becomes "..-..-etc" and then
    // "-..-etc". The dots in the middle may stay, because without a slash they no longer form a
    // path step.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.why);
        library->projects()->newSession(c.name);
        const Album* active = library->browsing()->activeSession();
        ASSERT_NE(active, nullptr);
        EXPECT_EQ(active->name, c.folder);
        const fs::path made(*active->kind.sessionPath());
        // A parent equal to the projects root proves that the cleaned name is a single path
        // component, so it neither climbs out nor creates nested folders.
        EXPECT_EQ(made.parent_path(), projectsRoot());
        EXPECT_EQ(made.filename(), c.folder);
        EXPECT_TRUE(fs::is_directory(made / "Goc"));
    }
    EXPECT_FALSE(fs::exists(folder / "etc"));
}

// The counter looks at existing projects, not at directories. Deleting a project leaves its
// directory on disk, yet "Phien" is free again, while "Phien (2)" still exists beside it.
TEST_F(LibraryProjectsTest, ASameNameGetsACounterUntilTheProjectIsDeleted) {
    library->projects()->newSession("Phien");
    // The id must be read now, because the next `newSession` makes its own project the active one.
    const Uuid first = *library->catalog().activeSessionID();
    library->projects()->newSession("Phien");
    EXPECT_EQ(library->browsing()->activeSession()->name, "Phien (2)");
    library->projects()->deleteAlbum(first);
    library->projects()->newSession("Phien");
    EXPECT_EQ(library->browsing()->activeSession()->name, "Phien") << "a folder of no project is taken over";
}

TEST_F(LibraryProjectsTest, DeletingLetsGoOfTheActiveProjectAndTheSource) {
    const PhotoRef photo = add({"a.jpg"});
    library->projects()->newSession("Tiec");
    const Uuid id = *library->catalog().activeSessionID();
    // The photo is filed by editing a copy of the album and assigning the whole list again, which
    // avoids running an import. `setAlbums` replaces every album, so the list must contain all
    // that should remain.
    Album project = *library->catalog().album(id);
    project.photoIDs = {photo->id};
    library->catalog().setAlbums({project});
    // `newSession` also makes the project the browsed source. The fallback to the All source after
    // deletion is only meaningful if this holds first.
    ASSERT_EQ(library->browsing()->source(), LibrarySource::album(id));

    library->projects()->deleteAlbum(id);
    EXPECT_TRUE(library->catalog().albums().empty());
    EXPECT_FALSE(library->catalog().activeSessionID());
    EXPECT_EQ(library->browsing()->source(), LibrarySource::fixed(LibrarySource::Kind::All));
    EXPECT_EQ(library->catalog().photo(photo->id), photo) << "its photos stay in the library";
    EXPECT_TRUE(fs::is_directory(projectsRoot() / "Tiec")) << "nothing on disk is touched";

    const Album album = library->projects()->newAlbum("", std::nullopt, {photo});
    EXPECT_EQ(album.name, "Album mới");
    EXPECT_TRUE(album.kind.isManual());
    library->projects()->openAlbum(album.id);
    // Deleting an id that no album has must leave the browsed source alone; resetting the source
    // on each delete call would throw the user out of the open album.
    library->projects()->deleteAlbum(Uuid::random());
    EXPECT_EQ(library->browsing()->source(), LibrarySource::album(album.id)) << "an unknown id changes nothing";
    EXPECT_TRUE(library->catalog().savePending());
}

TEST_F(LibraryProjectsTest, AShootingSessionStaysActiveAndInheritsThePreviousShot) {
    ImportSettings settings = library->importer()->importSettings();
    // Starts from Preset, a different value from the one expected at the end, so the switch to
    // SyncPrevious has to come from `newShootingSession`.
    settings.nextEffect = ImportSettings::NextEffect::Preset;
    library->importer()->setImportSettings(settings);
    library->projects()->newShootingSession("Studio");
    EXPECT_EQ(library->browsing()->activeSession()->name, "Studio");
    EXPECT_EQ(library->browsing()->source(), LibrarySource::album(*library->catalog().activeSessionID()));
    EXPECT_EQ(library->navigation()->screen(), Screen::Project);
    EXPECT_EQ(library->importer()->importSettings().nextEffect, ImportSettings::NextEffect::SyncPrevious);
    EXPECT_FALSE(library->importer()->tetherPreset());
}

TEST_F(LibraryProjectsTest, MissingProjectsAreReportedOnceAndClearedWhenBack) {
    library->projects()->newSession("A");
    const Uuid a = *library->catalog().activeSessionID();
    library->projects()->newSession("B");
    const Uuid b = *library->catalog().activeSessionID();
    library->navigation()->openProject(b);
    // Clears the message so that the one read after the check can only come from that check. The
    // same is done before the second check, where no message is expected.
    library->navigation()->setLastMessage(std::nullopt);

    // Only the project's own directory moves away. The projects root stays in place, which is what
    // lets the check tell a deleted folder from a disk that is not there.
    fs::rename(projectsRoot() / "B", folder / "B-away");
    library->upkeep()->applicationBecameActive();
    EXPECT_EQ(library->upkeep()->missingProjects(), std::set<Uuid>{b});
    EXPECT_EQ(library->navigation()->lastMessage(), "Thư mục của dự án “B” đã bị xóa khỏi ổ đĩa");
    EXPECT_FALSE(library->catalog().activeSessionID());
    EXPECT_EQ(library->navigation()->screen(), Screen::Home);

    library->navigation()->setLastMessage(std::nullopt);
    // B is still missing, but it was already in the missing set, so this check gives no second
    // message. Without that memory, each switch back to the application would repeat the warning.
    library->upkeep()->applicationBecameActive();
    EXPECT_FALSE(library->navigation()->lastMessage()) << "reported once";
    // Opening a missing project is refused: the screen stays at Home and the message is longer,
    // adding the advice to delete the project from the list.
    library->navigation()->openProject(b);
    EXPECT_EQ(library->navigation()->screen(), Screen::Home);
    EXPECT_EQ(library->navigation()->lastMessage(),
              "Thư mục của dự án “B” đã bị xóa khỏi ổ đĩa. Xóa dự án để bỏ khỏi danh sách.");

    // Putting the directory back empties the missing set on the next check, which also means a
    // later disappearance of B counts as new and is reported again.
    fs::rename(folder / "B-away", projectsRoot() / "B");
    library->upkeep()->applicationBecameActive();
    EXPECT_TRUE(library->upkeep()->missingProjects().empty());

    // Two projects vanish between checks and yield one message with the number 2 in place of a
    // name.
    fs::remove_all(projectsRoot() / "A");
    fs::remove_all(projectsRoot() / "B");
    library->upkeep()->applicationBecameActive();
    EXPECT_EQ(library->upkeep()->missingProjects(), (std::set<Uuid>{a, b}));
    EXPECT_EQ(library->navigation()->lastMessage(), "Thư mục của 2 dự án đã bị xóa khỏi ổ đĩa");
}

// The parent directory `NotMounted` does not exist either, so the absence says nothing about the
// project itself. Treating it as deleted would drop projects from use whenever a card or drive is
// unplugged.
TEST_F(LibraryProjectsTest, AProjectOnAnAbsentDiskIsNotMissing) {
    Album project;
    project.id = Uuid::random();
    project.name = "Card";
    project.kind = Album::Kind::session((folder / "NotMounted" / "Card").string());
    library->catalog().setAlbums({project});
    library->upkeep()->applicationBecameActive();
    EXPECT_TRUE(library->upkeep()->missingProjects().empty());
}

TEST_F(LibraryProjectsTest, LoosePhotosAreGroupedByFolder) {
    // Four of these five photos are loose. `filed` belongs to project C and is left there, while
    // `early` is in a manual album only, which does not count as being filed in a project.
    const PhotoRef late = add({"B/late.jpg", 20});
    const PhotoRef inGoc = add({"A/Goc/x.jpg", 5});
    const PhotoRef undated = add({"B/undated.jpg", std::nullopt});
    const PhotoRef early = add({"B/early.jpg", 10});
    const PhotoRef filed = add({"C/filed.jpg", 1});
    // The added time takes the place of the missing capture time. Its offset of 15 sorts `undated`
    // between `early` at 10 and `late` at 20, which gives the order checked for B.
    undated->added = Date{800'000'000 + 15};
    late->added = Date{100};
    Album project;
    project.id = Uuid::random();
    project.name = "C";
    project.kind = Album::Kind::session((folder / "C").string());
    project.photoIDs = {filed->id};
    Album manual;
    manual.id = Uuid::random();
    manual.name = "Chọn";
    manual.photoIDs = {early->id};
    library->catalog().setAlbums({project, manual});

    library->projects()->groupLooseIntoProjects();
    ASSERT_EQ(library->catalog().albums().size(), 4u);
    // New projects are appended after the two existing albums, folder A before folder B, so they
    // sit at indexes 2 and 3.
    const Album& a = library->catalog().albums()[2];
    const Album& b = library->catalog().albums()[3];
    EXPECT_EQ(a.name, "A") << "a Goc folder is named after its parent";
    // Only the name skips `Goc`. The session path still points at the directory that actually
    // holds the photo.
    EXPECT_EQ(*a.kind.sessionPath(), (folder / "A" / "Goc").string());
    EXPECT_EQ(a.photoIDs, std::vector<Uuid>{inGoc->id});
    EXPECT_EQ(b.name, "B");
    EXPECT_EQ(b.photoIDs, (std::vector<Uuid>{early->id, undated->id, late->id})) << "undated photos go by added time";
    // The expected date is the one set on `late->added`, although `late` is the last member by
    // capture time, so the creation date does not simply follow the first photo.
    EXPECT_EQ(b.created, Date{100});
    EXPECT_EQ(library->navigation()->lastMessage(), "Đã gom 4 ảnh thành 2 dự án theo thư mục");

    library->navigation()->setLastMessage(std::nullopt);
    // After the first run every photo is in a project, so a second run finds nothing loose, adds
    // no album and stays silent.
    library->projects()->groupLooseIntoProjects();
    EXPECT_EQ(library->catalog().albums().size(), 4u);
    EXPECT_FALSE(library->navigation()->lastMessage());
}

TEST_F(LibraryProjectsTest, AutomaticSendingIsSwitchedOnOnceForProjectsThatSentAutomatically) {
    ImportSettings settings = library->importer()->importSettings();
    settings.autoExport = false;
    library->importer()->setImportSettings(settings);
    Album project;
    project.id = Uuid::random();
    project.name = "Drive";
    project.kind = Album::Kind::session((folder / "Drive").string());
    project.googleDriveAuto = true;
    library->catalog().setAlbums({project});
    // The next Library reads its albums from the saved catalog, so the project with
    // `googleDriveAuto` must be on disk before that Library is made.
    ASSERT_TRUE(library->catalogKeeper()->saveCatalogNow());
    // Removes the marker that says the switch has already been done; with it present, the new
    // Library would leave `autoExport` off.
    Library::defaults().remove("autoSendParentMigrated");

    // Replacing the Library stands for a restart. The importer belongs to the new object from here
    // on, so it is fetched through `library` again.
    library = makeLibrary(fastOptions());
    EXPECT_TRUE(library->importer()->importSettings().autoExport);

    settings = library->importer()->importSettings();
    settings.autoExport = false;
    library->importer()->setImportSettings(settings);
    // The project still has `googleDriveAuto` set, so only the stored marker keeps this start from
    // turning sending on again. The user's choice to switch it off therefore lasts.
    library = makeLibrary(fastOptions());
    EXPECT_FALSE(library->importer()->importSettings().autoExport) << "it never runs a second time";
}

TEST_F(LibraryProjectsTest, RevealAndChooserGoThroughTheDesktop) {
    // Of the three reveal calls only the second reaches the desktop: the first has no project to
    // show, and the manual album in the third has no folder of its own.
    library->projects()->revealSession();
    EXPECT_TRUE(desktop->revealed.empty()) << "no project, nothing shown";
    library->projects()->newSession("Tiec");
    library->projects()->revealSession();
    const Album manual = library->projects()->newAlbum("Chọn", std::nullopt, {});
    library->projects()->revealSession(manual);
    EXPECT_EQ(desktop->revealed, std::vector<fs::path>{projectsRoot() / "Tiec"});

    const auto pick = [&](const std::string& prompt, bool videos) {
        // Two levels of optional: the outer one tells whether the callback ran at all, the inner
        // one whether the user chose something. The final `value_or` merges both into a plain
        // "nothing chosen" after the EXPECT has recorded a missing answer.
        std::optional<Desktop::Chosen> answer;
        library->pickPhotosOrFolders(prompt, videos, [&](Desktop::Chosen chosen) { answer = std::move(chosen); });
        EXPECT_TRUE(answer) << "the fake chooser answers at once";
        return answer.value_or(std::nullopt);
    };
    EXPECT_FALSE(pick("Nhập", false)) << "cancelled";
    // Confirming an empty list is reported to the caller in the same way as cancelling, so callers
    // have a single case to handle.
    desktop->chosen = std::vector<fs::path>{};
    EXPECT_FALSE(pick("Nhập", true)) << "confirmed with nothing chosen";
    desktop->chosen = std::vector<fs::path>{folder / "a.jpg"};
    EXPECT_EQ(pick("Tạo", true), desktop->chosen);
    // Cancelled and empty answers still count as questions asked. Entry 0 was asked without videos
    // and entry 2 with them, which is why their messages differ.
    ASSERT_EQ(desktop->asked.size(), 3u);
    EXPECT_EQ(desktop->asked[0].message, "Chọn ảnh, thư mục, hoặc cả hai (giữ Ctrl để chọn nhiều)");
    EXPECT_EQ(desktop->asked[2].message, "Chọn ảnh, video, thư mục, hoặc cả hai (giữ Ctrl để chọn nhiều)");
    EXPECT_EQ(desktop->asked[2].prompt, "Tạo");
    EXPECT_TRUE(desktop->asked[2].videos);
}

TEST_F(LibraryProjectsTest, TheSessionWizardOpensAtTheAskedStep) {
    library->cameraUse()->openSessionWizard(0);
    EXPECT_TRUE(library->cameraUse()->sessionWizard());
    EXPECT_EQ(library->cameraUse()->wizardStepRequest(), 0) << "no camera is connected";
    // Asking again while the wizard is already open replaces the requested step, here 0 with 2.
    library->cameraUse()->openSessionWizard(2);
    EXPECT_EQ(library->cameraUse()->wizardStepRequest(), 2);
}

TEST_F(LibraryProjectsTest, ThePanelShowsTheBrowsedProjectElseTheActiveOne) {
    EXPECT_EQ(library->projects()->panelSession(), nullptr);
    library->projects()->newSession("A");
    const Uuid a = *library->catalog().activeSessionID();
    library->projects()->newSession("B");
    // Browsing A does not activate it: B, made last, stays active. The panel shows A because the
    // browsed project wins, then goes back to B once a manual album, which is not a project, is
    // opened.
    library->navigation()->openProject(a);
    EXPECT_EQ(library->projects()->panelSession()->name, "A");
    const Album manual = library->projects()->newAlbum("Chọn", std::nullopt, {});
    library->projects()->openAlbum(manual.id);
    EXPECT_EQ(library->projects()->panelSession()->name, "B");
}

TEST_F(LibraryProjectsTest, ADatedProjectIsMadeOnlyWithoutACatalogOverride) {
    // With no `DatedProjects` object alive, the call returns null and creates nothing, so the
    // catalog must still be empty.
    EXPECT_EQ(library->projects()->ensureActiveSession(), nullptr);
    EXPECT_TRUE(library->catalog().albums().empty());
    const std::string today = QDateTime::currentDateTime().toString("yyyy-MM-dd").toStdString();
    {
        DatedProjects dated;
        ASSERT_NE(library->projects()->ensureActiveSession(), nullptr);
        EXPECT_EQ(library->projects()->ensureActiveSession()->name, today) << "the active project is kept";
        // Clearing the active id leaves today's project in the catalog. The next call does not
        // pick it up again but makes another one, whose name gets the counter.
        library->setActiveSessionID(std::nullopt);
        EXPECT_EQ(library->projects()->ensureActiveSession()->name, today + " (2)");
    }
    EXPECT_EQ(library->catalog().albums().size(), 2u);
}

TEST_F(LibraryProjectsTest, RevertingHistoryUndoesDownToTheChosenEntry) {
    const auto exposed = [](double ev) {
        EditSettings settings = EditSettings::neutral();
        settings.basic.exposure = ev;
        return settings;
    };
    const PhotoRef photo = add({"a.jpg"});
    // History entries are numbered from the oldest undo state: 0 to 2 are the stack and 3 is the
    // current state, so reverting to 3 is no step at all.
    photo->undoStack = {exposed(0), exposed(1), exposed(2)};
    photo->setSettings(exposed(3));
    library->selectionState()->setCurrentID(photo->id);

    library->editing()->revertHistory(3);
    EXPECT_EQ(photo->settings(), exposed(3)) << "the entry on screen changes nothing";
    // Reverting to 0 equals three undo steps. Each moves the current state onto the redo stack,
    // first 3, then 2, then 1, so the nearest state ends up at the back and `redo` takes it from
    // there.
    library->editing()->revertHistory(0);
    EXPECT_EQ(photo->settings(), exposed(0));
    EXPECT_TRUE(photo->undoStack.empty());
    EXPECT_EQ(photo->redoStack, (std::vector<EditSettings>{exposed(3), exposed(2), exposed(1)}));
    library->editing()->redo();
    EXPECT_EQ(photo->settings(), exposed(1)) << "redo steps forward one state at a time";
}

TEST_F(LibraryProjectsTest, SessionTextsAreTheVietnameseOnes) {
    EXPECT_EQ(CameraUse::title(CameraUse::SessionTab::Camera), "Máy ảnh");
    EXPECT_EQ(CameraUse::title(CameraUse::SessionTab::Session), "Phiên");
    EXPECT_EQ(CameraUse::title(CameraUse::SessionTab::Deliver), "Giao khách");
    EXPECT_EQ(Importer::importTitle(), "Nhập ảnh / thư mục…");
}

}  // namespace
}  // namespace velmora
