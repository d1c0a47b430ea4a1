#include "ProjectFixture.h"
#include "edit/Preset.h"
#include "library/BrowsingState.h"
#include "library/CameraUse.h"
#include "library/CatalogKeeper.h"
#include "library/Editing.h"
#include "library/ImportSettings.h"
#include "library/Importer.h"
#include "library/LibraryParts.h"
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

TEST_F(LibraryProjectsTest, AFolderTwiceOpensTheProjectItMadeFirst) {
    writePhoto("Shoot/IMG_2.jpg");
    writePhoto("Shoot/IMG_1.jpg");
    writePhoto("Shoot/raw/IMG_3.dng");

    projectsOf(*library).newProject(folder / "Shoot");
    settleImport();

    ASSERT_EQ(catalogOf(*library).albums().size(), 1u);
    const Album project = catalogOf(*library).albums().front();
    EXPECT_EQ(project.name, "Shoot");
    EXPECT_EQ(*project.kind.sessionPath(), (folder / "Shoot").string());
    EXPECT_EQ(memberNames(project), (std::vector<std::string>{"IMG_1.jpg", "IMG_2.jpg", "IMG_3.dng"}));
    EXPECT_EQ(browsingOf(*library).source(), LibrarySource::album(project.id));
    EXPECT_EQ(navigationOf(*library).screen(), Screen::Project);
    EXPECT_FALSE(catalogOf(*library).activeSessionID()) << "browsing a folder project does not make it active";
    EXPECT_FALSE(fs::exists(folder / "Shoot" / "Goc")) << "a folder project creates nothing on disk";

    navigationOf(*library).goHome();
    projectsOf(*library).newProject(folder / "Shoot" / "raw" / ".." / "");
    settleImport();
    EXPECT_EQ(catalogOf(*library).albums().size(), 1u) << "the same folder, written another way";
    EXPECT_EQ(catalogOf(*library).items().size(), 3u) << "known files are not added twice";
    EXPECT_EQ(catalogOf(*library).albums().front().photoIDs.size(), 3u);
    EXPECT_EQ(navigationOf(*library).screen(), Screen::Project);
}

// With no project active, an import would make today's dated project and show it: a folder
// project's photos must still land in the folder project, with nothing made under the root.
TEST_F(LibraryProjectsTest, AFolderProjectHoldsItsPhotosWhenNoProjectIsActive) {
    writePhoto("Shoot/IMG_1.jpg");
    writePhoto("Shoot/IMG_2.jpg");
    writePhoto("Opened/IMG_3.jpg");
    DatedProjects dated;
    const struct {
        const char* folder;
        std::function<void(const fs::path&)> make;
        const char* why;
    } roads[] = {
        {"Shoot", [&](const fs::path& f) { projectsOf(*library).newProject(f); }, "the new-project sheet's one folder"},
        {"Opened",
         [&](const fs::path& f) {
             importerOf(*library).openFromSystem({QUrl::fromLocalFile(QString::fromStdString(f.string()))});
             ASSERT_TRUE(importerOf(*library).systemOpen());
             importerOf(*library).addSystemOpen(*importerOf(*library).systemOpen(), std::string());
         },
         "a folder opened from the file manager"},
    };
    for (const auto& road : roads) {
        SCOPED_TRACE(road.why);
        ASSERT_FALSE(catalogOf(*library).activeSessionID());
        road.make(folder / road.folder);
        settleImport();
        const Album& project = albumNamed(road.folder);
        EXPECT_EQ(memberNames(project).size(), std::string(road.folder) == "Shoot" ? 2u : 1u);
        EXPECT_EQ(browsingOf(*library).source(), LibrarySource::album(project.id));
        EXPECT_FALSE(catalogOf(*library).activeSessionID());
    }
    EXPECT_EQ(catalogOf(*library).albums().size(), 2u) << "no dated project";
    EXPECT_FALSE(fs::exists(projectsRoot())) << "nothing made under the projects folder";
}

TEST_F(LibraryProjectsTest, AFolderWithoutPhotosStillBecomesAProject) {
    fs::create_directories(folder / "Empty");
    projectsOf(*library).newProject(folder / "Empty");
    settleImport();
    ASSERT_EQ(catalogOf(*library).albums().size(), 1u);
    EXPECT_EQ(navigationOf(*library).lastMessage(), "Không có ảnh mới");
}

TEST_F(LibraryProjectsTest, ThePhotosRoadShowsTheNewProjectAndKeepsTheActiveOne) {
    const fs::path a = writePhoto("Picked/a.jpg"), b = writePhoto("Picked/b.jpg");
    projectsOf(*library).newSession("Tiec");
    const Uuid active = *catalogOf(*library).activeSessionID();

    projectsOf(*library).newProject({a, b}, "Cuoi");
    settleImport();

    const Album& made = albumNamed("Cuoi");
    EXPECT_EQ(browsingOf(*library).source(), LibrarySource::album(made.id));
    EXPECT_EQ(catalogOf(*library).activeSessionID(), active) << "camera shots still go to the project active before";
    EXPECT_EQ(memberNames(made), (std::vector<std::string>{"a.jpg", "b.jpg"}));
    EXPECT_TRUE(fs::is_directory(projectsRoot() / "Cuoi" / "Goc"));
    EXPECT_TRUE(albumNamed("Tiec").photoIDs.empty());
    for (const PhotoRef& photo : catalogOf(*library).items())
        EXPECT_EQ(photo->url.parent_path(), folder / "Picked") << "referenced";
}

TEST_F(LibraryProjectsTest, ThePhotosRoadCopiesIntoTheNewProjectWhenImportsCopy) {
    const fs::path a = writePhoto("Picked/a.jpg");
    ImportSettings settings = importerOf(*library).importSettings();
    settings.copyOnImport = true;
    importerOf(*library).setImportSettings(settings);

    projectsOf(*library).newProject({a}, "Cuoi");
    settleImport();

    EXPECT_FALSE(catalogOf(*library).activeSessionID()) << "with no project active before, none is active afterwards";
    ASSERT_EQ(catalogOf(*library).items().size(), 1u);
    EXPECT_EQ(catalogOf(*library).items().front()->url, projectsRoot() / "Cuoi" / "Goc" / "a.jpg");
    EXPECT_TRUE(fs::exists(projectsRoot() / "Cuoi" / "Goc" / "a.jpg"));
}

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
    for (const auto& c : cases) {
        SCOPED_TRACE(c.why);
        projectsOf(*library).newSession(c.name);
        const Album* active = browsingOf(*library).activeSession();
        ASSERT_NE(active, nullptr);
        EXPECT_EQ(active->name, c.folder);
        const fs::path made(*active->kind.sessionPath());
        EXPECT_EQ(made.parent_path(), projectsRoot());
        EXPECT_EQ(made.filename(), c.folder);
        EXPECT_TRUE(fs::is_directory(made / "Goc"));
    }
    EXPECT_FALSE(fs::exists(folder / "etc"));
}

TEST_F(LibraryProjectsTest, ASameNameGetsACounterUntilTheProjectIsDeleted) {
    projectsOf(*library).newSession("Phien");
    const Uuid first = *catalogOf(*library).activeSessionID();
    projectsOf(*library).newSession("Phien");
    EXPECT_EQ(browsingOf(*library).activeSession()->name, "Phien (2)");
    projectsOf(*library).deleteAlbum(first);
    projectsOf(*library).newSession("Phien");
    EXPECT_EQ(browsingOf(*library).activeSession()->name, "Phien") << "a folder of no project is taken over";
}

TEST_F(LibraryProjectsTest, DeletingLetsGoOfTheActiveProjectAndTheSource) {
    const PhotoRef photo = add({"a.jpg"});
    projectsOf(*library).newSession("Tiec");
    const Uuid id = *catalogOf(*library).activeSessionID();
    Album project = *catalogOf(*library).album(id);
    project.photoIDs = {photo->id};
    catalogOf(*library).setAlbums({project});
    ASSERT_EQ(browsingOf(*library).source(), LibrarySource::album(id));

    projectsOf(*library).deleteAlbum(id);
    EXPECT_TRUE(catalogOf(*library).albums().empty());
    EXPECT_FALSE(catalogOf(*library).activeSessionID());
    EXPECT_EQ(browsingOf(*library).source(), LibrarySource::fixed(LibrarySource::Kind::All));
    EXPECT_EQ(catalogOf(*library).photo(photo->id), photo) << "its photos stay in the library";
    EXPECT_TRUE(fs::is_directory(projectsRoot() / "Tiec")) << "nothing on disk is touched";

    const Album album = projectsOf(*library).newAlbum("", std::nullopt, {photo});
    EXPECT_EQ(album.name, "Album mới");
    EXPECT_TRUE(album.kind.isManual());
    projectsOf(*library).openAlbum(album.id);
    projectsOf(*library).deleteAlbum(Uuid::random());
    EXPECT_EQ(browsingOf(*library).source(), LibrarySource::album(album.id)) << "an unknown id changes nothing";
    EXPECT_TRUE(catalogOf(*library).savePending());
}

TEST_F(LibraryProjectsTest, AShootingSessionStaysActiveAndInheritsThePreviousShot) {
    ImportSettings settings = importerOf(*library).importSettings();
    settings.nextEffect = ImportSettings::NextEffect::Preset;
    importerOf(*library).setImportSettings(settings);
    projectsOf(*library).newShootingSession("Studio");
    EXPECT_EQ(browsingOf(*library).activeSession()->name, "Studio");
    EXPECT_EQ(browsingOf(*library).source(), LibrarySource::album(*catalogOf(*library).activeSessionID()));
    EXPECT_EQ(navigationOf(*library).screen(), Screen::Project);
    EXPECT_EQ(importerOf(*library).importSettings().nextEffect, ImportSettings::NextEffect::SyncPrevious);
    EXPECT_FALSE(importerOf(*library).tetherPreset());
}

TEST_F(LibraryProjectsTest, MissingProjectsAreReportedOnceAndClearedWhenBack) {
    projectsOf(*library).newSession("A");
    const Uuid a = *catalogOf(*library).activeSessionID();
    projectsOf(*library).newSession("B");
    const Uuid b = *catalogOf(*library).activeSessionID();
    navigationOf(*library).openProject(b);
    navigationOf(*library).setLastMessage(std::nullopt);

    fs::rename(projectsRoot() / "B", folder / "B-away");
    upkeepOf(*library).applicationBecameActive();
    EXPECT_EQ(upkeepOf(*library).missingProjects(), std::set<Uuid>{b});
    EXPECT_EQ(navigationOf(*library).lastMessage(), "Thư mục của dự án “B” đã bị xóa khỏi ổ đĩa");
    EXPECT_FALSE(catalogOf(*library).activeSessionID());
    EXPECT_EQ(navigationOf(*library).screen(), Screen::Home);

    navigationOf(*library).setLastMessage(std::nullopt);
    upkeepOf(*library).applicationBecameActive();
    EXPECT_FALSE(navigationOf(*library).lastMessage()) << "reported once";
    navigationOf(*library).openProject(b);
    EXPECT_EQ(navigationOf(*library).screen(), Screen::Home);
    EXPECT_EQ(navigationOf(*library).lastMessage(),
              "Thư mục của dự án “B” đã bị xóa khỏi ổ đĩa. Xóa dự án để bỏ khỏi danh sách.");

    fs::rename(folder / "B-away", projectsRoot() / "B");
    upkeepOf(*library).applicationBecameActive();
    EXPECT_TRUE(upkeepOf(*library).missingProjects().empty());

    fs::remove_all(projectsRoot() / "A");
    fs::remove_all(projectsRoot() / "B");
    upkeepOf(*library).applicationBecameActive();
    EXPECT_EQ(upkeepOf(*library).missingProjects(), (std::set<Uuid>{a, b}));
    EXPECT_EQ(navigationOf(*library).lastMessage(), "Thư mục của 2 dự án đã bị xóa khỏi ổ đĩa");
}

TEST_F(LibraryProjectsTest, AProjectOnAnAbsentDiskIsNotMissing) {
    Album project;
    project.id = Uuid::random();
    project.name = "Card";
    project.kind = Album::Kind::session((folder / "NotMounted" / "Card").string());
    catalogOf(*library).setAlbums({project});
    upkeepOf(*library).applicationBecameActive();
    EXPECT_TRUE(upkeepOf(*library).missingProjects().empty());
}

TEST_F(LibraryProjectsTest, LoosePhotosAreGroupedByFolder) {
    const PhotoRef late = add({"B/late.jpg", 20});
    const PhotoRef inGoc = add({"A/Goc/x.jpg", 5});
    const PhotoRef undated = add({"B/undated.jpg", std::nullopt});
    const PhotoRef early = add({"B/early.jpg", 10});
    const PhotoRef filed = add({"C/filed.jpg", 1});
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
    catalogOf(*library).setAlbums({project, manual});

    projectsOf(*library).groupLooseIntoProjects();
    ASSERT_EQ(catalogOf(*library).albums().size(), 4u);
    const Album& a = catalogOf(*library).albums()[2];
    const Album& b = catalogOf(*library).albums()[3];
    EXPECT_EQ(a.name, "A") << "a Goc folder is named after its parent";
    EXPECT_EQ(*a.kind.sessionPath(), (folder / "A" / "Goc").string());
    EXPECT_EQ(a.photoIDs, std::vector<Uuid>{inGoc->id});
    EXPECT_EQ(b.name, "B");
    EXPECT_EQ(b.photoIDs, (std::vector<Uuid>{early->id, undated->id, late->id})) << "undated photos go by added time";
    EXPECT_EQ(b.created, Date{100});
    EXPECT_EQ(navigationOf(*library).lastMessage(), "Đã gom 4 ảnh thành 2 dự án theo thư mục");

    navigationOf(*library).setLastMessage(std::nullopt);
    projectsOf(*library).groupLooseIntoProjects();
    EXPECT_EQ(catalogOf(*library).albums().size(), 4u);
    EXPECT_FALSE(navigationOf(*library).lastMessage());
}

TEST_F(LibraryProjectsTest, AutomaticSendingIsSwitchedOnOnceForProjectsThatSentAutomatically) {
    ImportSettings settings = importerOf(*library).importSettings();
    settings.autoExport = false;
    importerOf(*library).setImportSettings(settings);
    Album project;
    project.id = Uuid::random();
    project.name = "Drive";
    project.kind = Album::Kind::session((folder / "Drive").string());
    project.googleDriveAuto = true;
    catalogOf(*library).setAlbums({project});
    ASSERT_TRUE(catalogKeeperOf(*library).saveCatalogNow());
    libraryDefaults().remove("autoSendParentMigrated");

    library = makeLibrary(fastOptions());
    EXPECT_TRUE(importerOf(*library).importSettings().autoExport);

    settings = importerOf(*library).importSettings();
    settings.autoExport = false;
    importerOf(*library).setImportSettings(settings);
    library = makeLibrary(fastOptions());
    EXPECT_FALSE(importerOf(*library).importSettings().autoExport) << "it never runs a second time";
}

TEST_F(LibraryProjectsTest, RevealAndChooserGoThroughTheDesktop) {
    projectsOf(*library).revealSession();
    EXPECT_TRUE(desktop->revealed.empty()) << "no project, nothing shown";
    projectsOf(*library).newSession("Tiec");
    projectsOf(*library).revealSession();
    const Album manual = projectsOf(*library).newAlbum("Chọn", std::nullopt, {});
    projectsOf(*library).revealSession(manual);
    EXPECT_EQ(desktop->revealed, std::vector<fs::path>{projectsRoot() / "Tiec"});

    const auto pick = [&](const std::string& prompt, bool videos) {
        std::optional<Desktop::Chosen> answer;
        pickPhotosOrFolders(*library, prompt, videos, [&](Desktop::Chosen chosen) { answer = std::move(chosen); });
        EXPECT_TRUE(answer) << "the fake chooser answers at once";
        return answer.value_or(std::nullopt);
    };
    EXPECT_FALSE(pick("Nhập", false)) << "cancelled";
    desktop->chosen = std::vector<fs::path>{};
    EXPECT_FALSE(pick("Nhập", true)) << "confirmed with nothing chosen";
    desktop->chosen = std::vector<fs::path>{folder / "a.jpg"};
    EXPECT_EQ(pick("Tạo", true), desktop->chosen);
    ASSERT_EQ(desktop->asked.size(), 3u);
    EXPECT_EQ(desktop->asked[0].message, "Chọn ảnh, thư mục, hoặc cả hai (giữ Ctrl để chọn nhiều)");
    EXPECT_EQ(desktop->asked[2].message, "Chọn ảnh, video, thư mục, hoặc cả hai (giữ Ctrl để chọn nhiều)");
    EXPECT_EQ(desktop->asked[2].prompt, "Tạo");
    EXPECT_TRUE(desktop->asked[2].videos);
}

TEST_F(LibraryProjectsTest, TheSessionWizardOpensAtTheAskedStep) {
    cameraUseOf(*library).openSessionWizard(0);
    EXPECT_TRUE(cameraUseOf(*library).sessionWizard());
    EXPECT_EQ(cameraUseOf(*library).wizardStepRequest(), 0) << "no camera is connected";
    cameraUseOf(*library).openSessionWizard(2);
    EXPECT_EQ(cameraUseOf(*library).wizardStepRequest(), 2);
}

TEST_F(LibraryProjectsTest, ThePanelShowsTheBrowsedProjectElseTheActiveOne) {
    EXPECT_EQ(projectsOf(*library).panelSession(), nullptr);
    projectsOf(*library).newSession("A");
    const Uuid a = *catalogOf(*library).activeSessionID();
    projectsOf(*library).newSession("B");
    navigationOf(*library).openProject(a);
    EXPECT_EQ(projectsOf(*library).panelSession()->name, "A");
    const Album manual = projectsOf(*library).newAlbum("Chọn", std::nullopt, {});
    projectsOf(*library).openAlbum(manual.id);
    EXPECT_EQ(projectsOf(*library).panelSession()->name, "B");
}

TEST_F(LibraryProjectsTest, ADatedProjectIsMadeOnlyWithoutACatalogOverride) {
    EXPECT_EQ(projectsOf(*library).ensureActiveSession(), nullptr);
    EXPECT_TRUE(catalogOf(*library).albums().empty());
    const std::string today = QDateTime::currentDateTime().toString("yyyy-MM-dd").toStdString();
    {
        DatedProjects dated;
        ASSERT_NE(projectsOf(*library).ensureActiveSession(), nullptr);
        EXPECT_EQ(projectsOf(*library).ensureActiveSession()->name, today) << "the active project is kept";
        setActiveSessionID(*library, std::nullopt);
        EXPECT_EQ(projectsOf(*library).ensureActiveSession()->name, today + " (2)");
    }
    EXPECT_EQ(catalogOf(*library).albums().size(), 2u);
}

TEST_F(LibraryProjectsTest, RevertingHistoryUndoesDownToTheChosenEntry) {
    const auto exposed = [](double ev) {
        EditSettings settings = EditSettings::neutral();
        settings.basic.exposure = ev;
        return settings;
    };
    const PhotoRef photo = add({"a.jpg"});
    photo->undoStack = {exposed(0), exposed(1), exposed(2)};
    photo->setSettings(exposed(3));
    selectionStateOf(*library).setCurrentID(photo->id);

    editingOf(*library).revertHistory(3);
    EXPECT_EQ(photo->settings(), exposed(3)) << "the entry on screen changes nothing";
    editingOf(*library).revertHistory(0);
    EXPECT_EQ(photo->settings(), exposed(0));
    EXPECT_TRUE(photo->undoStack.empty());
    EXPECT_EQ(photo->redoStack, (std::vector<EditSettings>{exposed(3), exposed(2), exposed(1)}));
    editingOf(*library).redo();
    EXPECT_EQ(photo->settings(), exposed(1)) << "redo steps forward one state at a time";
}

TEST_F(LibraryProjectsTest, SessionTextsAreTheVietnameseOnes) {
    EXPECT_EQ(CameraUse::title(CameraUse::SessionTab::Camera), "Máy ảnh");
    EXPECT_EQ(CameraUse::title(CameraUse::SessionTab::Session), "Phiên");
    EXPECT_EQ(CameraUse::title(CameraUse::SessionTab::Deliver), "Giao khách");
    EXPECT_EQ(libraryImportTitle(), "Nhập ảnh / thư mục…");
}

}  // namespace
}  // namespace velmora
