/*
 * Checks the sheets that create and rename projects, first through the static naming and folder
 * rules, then through real clicks and keys on QML loaded into a harness window. Each sheet works
 * on the fixture's library, so a test notes the albums before an action and compares count, names
 * or ids afterwards. The file chooser is replaced by a fake that hands back a prepared answer,
 * which has to be set before the click that opens the chooser. Loading a sheet deletes the
 * previous QML root, so items looked up earlier must be looked up again.
 */
#include "CatalogViewFixture.h"
#include "QmlHarness.h"
#include "home/ProjectSheetActions.h"
#include "library/Album.h"
#include "library/BrowsingState.h"
#include "library/CameraUse.h"
#include "library/Desktop.h"
#include "library/Importer.h"
#include "library/Library.h"
#include "library/PhotoCatalog.h"

#include <gtest/gtest.h>

#include <QDate>
#include <QQuickItem>
#include <QTest>

#include <cstdlib>
#include <fstream>

namespace velmora::test {
namespace {

using ui::ProjectSheetActions;
namespace fs = std::filesystem;

// A chooser that answers what the test set, and remembers what it was asked.
class FakeDesktop final : public Desktop {
public:
    // Left unset it reaches the sheet as nullopt, which is how a test plays a cancelled chooser.
    // It is not cleared after use, so a second click gets the same paths again.
    std::optional<std::vector<fs::path>> answer;
    std::vector<FileChoice> asked;
    std::vector<fs::path> revealed;

    // Calls done before returning, so the sheet has its answer within the click itself and no test
    // has to wait for a dialog. The request is recorded first, so it is kept whatever the callback
    // does.
    void chooseFilesOrFolders(const FileChoice& choice, std::function<void(Chosen)> done) override {
        asked.push_back(choice);
        done(answer);
    }
    void reveal(const fs::path& folder) override { revealed.push_back(folder); }
};

// Seconds are cut off, not rounded: 15:20:59 gives 15h20, not 15h21. The second case pins the
// leading zeros, as 2 January at 3:04 becomes 02-01-2027 03h04.
TEST(ProjectSheetNames, AutomaticNameIsPrefixDateAndTime) {
    const QDateTime moment(QDate(2026, 10, 25), QTime(15, 20, 59));
    EXPECT_EQ(ProjectSheetActions::autoName("Phiên chụp", moment), "Phiên chụp 25-10-2026 15h20");
    EXPECT_EQ(ProjectSheetActions::autoName("Album", QDateTime(QDate(2027, 1, 2), QTime(3, 4))),
              "Album 02-01-2027 03h04");
}

// Only the two ends of the typed text are trimmed, and the automatic name steps in when nothing is
// left. Line breaks count as text, so a name made of them and a letter comes back unchanged.
TEST(ProjectSheetNames, ChosenNameTrimsSpacesAndTabsOnly) {
    const QDateTime moment(QDate(2026, 10, 25), QTime(15, 20));
    const struct {
        QString typed;
        QString want;
        const char* why;
    } cases[] = {
        {"", "Album 25-10-2026 15h20", "empty takes the automatic name"},
        {"   \t ", "Album 25-10-2026 15h20", "only spaces and tabs counts as empty"},
        {"  Tiệc cưới  ", "Tiệc cưới", "surrounding spaces go"},
        {"\tA  B\t", "A  B", "inner spaces stay"},
        {"\nA\n", "\nA\n", "line breaks are not trimmed"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.why);
        EXPECT_EQ(ProjectSheetActions::chosenName(c.typed, "Album", moment), c.want);
    }
}

// The items are looked up on disk, so the folder and the photo are really created, while "gone" is
// deliberately left missing. The doubled folder shows that entries are counted, not distinct
// paths.
TEST(ProjectSheetNames, OnlyOneRealFolderTakesTheFolderRoad) {
    const fs::path root = freshDirectory("SingleFolder");
    fs::create_directories(root / "Cưới");
    std::ofstream(root / "IMG_1.JPG") << "x";
    const struct {
        std::vector<fs::path> items;
        bool folder;
        const char* why;
    } cases[] = {
        {{root / "Cưới"}, true, "exactly one folder"},
        {{root / "IMG_1.JPG"}, false, "one photo file"},
        {{root / "Cưới", root / "IMG_1.JPG"}, false, "a folder and a photo together"},
        {{root / "Cưới", root / "Cưới"}, false, "two items, even the same folder"},
        {{root / "gone"}, false, "a path whose flag cannot be read"},
        {{}, false, "nothing"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.why);
        EXPECT_EQ(ProjectSheetActions::isSingleFolder(c.items), c.folder);
    }
}

class ProjectSheetsTest : public CatalogViewFixture {
protected:
    // The base set-up comes first because the library and the folder used here come from it. The
    // fake desktop and the exposed library must be in place before a sheet loads, since the QML
    // refers to testLibrary and a click may open the chooser at once.
    void SetUp() override {
        CatalogViewFixture::SetUp();
        desktop = std::make_shared<FakeDesktop>();
        library->setDesktop(desktop);
        expose(ui);
        std::ofstream(folder / "IMG_9.JPG") << "not decoded here";
        fs::create_directories(folder / "Đà Lạt");
    }

    // Returns with the sheet already open and settled. The extra text is pasted into the sheet's
    // declaration as QML, so it can add handlers, and these reach the sessions and sessionName
    // counters through the id host.
    QQuickItem* loadNewProjectSheet(const QString& extra = {}) {
        delete ui.root();  // one sheet at a time
        QQuickItem* root = ui.load(QStringLiteral(R"(
            import QtQuick.Controls
            import Velmora.Home
            Item {
                id: host
                property alias sheet: sheet
                property int sessions: 0
                property string sessionName
                NewProjectSheet { id: sheet; projects: testLibrary.projects; cameraUse: testLibrary.cameraUse; %1 }
            })")
                                       .arg(extra));
        ui.evaluate("sheet.open()");
        ui.settle();
        return root;
    }

    bool sheetOpen(const char* name) { return ui.property(name, "visible").toBool(); }
    void setName(const char* field, const QString& text) { ui.object(field)->setProperty("text", text); }
    QString nameField(const char* field) { return ui.property(field, "text").toString(); }
    // Gives the first album with exactly this name, or null, so it also serves as a yes or no
    // check. The pointer leads into the album list; look it up again after anything that changes
    // that list.
    const Album* albumNamed(const std::string& name) {
        for (const Album& a : library->catalog().albums())
            if (a.name == name) return &a;
        return nullptr;
    }

    QmlHarness ui{QSize(900, 640)};
    std::shared_ptr<FakeDesktop> desktop;
};

TEST_F(ProjectSheetsTest, SheetShowsBothRoadsAndTheNamingHint) {
    loadNewProjectSheet();
    EXPECT_TRUE(sheetOpen("newProjectSheet"));
    EXPECT_EQ(nameField("projectName"), "") << "the name starts empty";
    const QString hint = ui.property("nameHint", "text").toString();
    EXPECT_TRUE(hint.contains("“Chọn ảnh / thư mục” → Album ")) << "the card's own title: " << hint.toStdString();
    EXPECT_TRUE(hint.contains("“Phiên chụp ảnh” → Phiên chụp ")) << hint.toStdString();
    // The height is only a lower bound, while the two widths must match, so the cards may grow but
    // have to stay equal partners in the row.
    EXPECT_GE(ui.item("photosOption")->height(), 190);
    EXPECT_DOUBLE_EQ(ui.item("photosOption")->width(), ui.item("sessionOption")->width()) << "the cards share the row";
    ui.screenshot("new-project-sheet");
}

// No answer is set on the fake desktop, so the chooser reports nullopt. The sheet must then stay
// open with the typed name, letting the user try again without retyping.
TEST_F(ProjectSheetsTest, CancelledChooserKeepsTheSheetAndTheName) {
    loadNewProjectSheet();
    setName("projectName", "Tiệc");
    const auto before = library->catalog().albums().size();
    ui.click(ui.item("photosOption"));
    ui.settle();
    EXPECT_TRUE(sheetOpen("newProjectSheet"));
    EXPECT_EQ(nameField("projectName"), "Tiệc");
    EXPECT_EQ(library->catalog().albums().size(), before);
}

TEST_F(ProjectSheetsTest, CancelAndEscapeCloseWithoutCreating) {
    // Counted before the first sheet opens, so the one comparison at the end covers both the
    // cancel button and Escape.
    const auto before = library->catalog().albums().size();
    loadNewProjectSheet();
    ui.click(ui.item("cancelButton"));
    ui.settle();
    EXPECT_FALSE(sheetOpen("newProjectSheet"));

    // Opens the same sheet object a second time instead of loading a fresh one, so its state has
    // to be reset by the sheet itself.
    ui.evaluate("sheet.open()");
    ui.settle();
    EXPECT_EQ(nameField("projectName"), "") << "every presentation starts with an empty name";
    ui.key(Qt::Key_Escape);
    ui.settle();
    EXPECT_FALSE(sheetOpen("newProjectSheet"));
    EXPECT_EQ(library->catalog().albums().size(), before);
    EXPECT_FALSE(library->cameraUse()->sessionWizard());
}

// The session wizard is not built yet: without the presenter's own session road the card is
// disabled and a click leaves the sheet as it was.
TEST_F(ProjectSheetsTest, SessionRoadRunsThePresentersActionAndWaitsForTheWizard) {
    loadNewProjectSheet();
    setName("projectName", "không dùng");
    const auto before = library->catalog().albums().size();
    EXPECT_FALSE(ui.item("sessionOption")->isEnabled());
    ui.click(ui.item("sessionOption"));
    ui.settle();
    EXPECT_TRUE(sheetOpen("newProjectSheet"));
    EXPECT_FALSE(library->cameraUse()->sessionWizard()) << "no empty wizard";
    EXPECT_EQ(library->catalog().albums().size(), before);

    // Giving the sheet an onSession handler is what enables the card. The handler only counts the
    // call and keeps the name, so the checks below see both that it ran once and what it was
    // given.
    loadNewProjectSheet("onSession: (name) => { host.sessions += 1; host.sessionName = name; }");
    EXPECT_TRUE(ui.item("sessionOption")->isEnabled());
    setName("projectName", "Tiệc tối");
    ui.click(ui.item("sessionOption"));
    ui.settle();
    EXPECT_FALSE(sheetOpen("newProjectSheet"));
    EXPECT_EQ(ui.rootProperty("sessions").toInt(), 1);
    EXPECT_EQ(ui.rootProperty("sessionName").toString(), QStringLiteral("Tiệc tối")) << "the typed name goes along";
    EXPECT_FALSE(library->cameraUse()->sessionWizard()) << "the presenter's action replaces the wizard";
}

// A single folder names its project itself, so the typed name must not turn up on any album. The
// active session is noted first because making or reopening the project must leave it alone.
TEST_F(ProjectSheetsTest, OneFolderTakesTheFolderRoadAndIgnoresTheName) {
    const auto active = library->catalog().activeSessionID();
    const auto before = library->catalog().albums().size();
    desktop->answer = std::vector<fs::path>{folder / "Đà Lạt"};
    loadNewProjectSheet();
    setName("projectName", "Tên gõ vào");
    ui.click(ui.item("photosOption"));
    ui.settle();

    // Fatal, because the next lines index the first request.
    ASSERT_EQ(desktop->asked.size(), 1u);
    EXPECT_EQ(desktop->asked[0].prompt, "Tạo dự án");
    EXPECT_FALSE(desktop->asked[0].videos);
    EXPECT_FALSE(sheetOpen("newProjectSheet"));
    EXPECT_EQ(library->catalog().albums().size(), before + 1);
    EXPECT_TRUE(albumNamed("Đà Lạt")) << "the project takes the folder's name";
    EXPECT_FALSE(albumNamed("Tên gõ vào"));

    // The same folder again opens the project made the first time.
    loadNewProjectSheet();
    // The fake still holds the folder as its answer, so this click repeats the first choice. The
    // count stays at before + 1, which means one project after two rounds.
    ui.click(ui.item("photosOption"));
    ui.settle();
    EXPECT_EQ(library->catalog().albums().size(), before + 1);
    EXPECT_EQ(library->catalog().activeSessionID(), active);
}

// The sheet's promise for one folder: the project of its name holds its photos, left where they
// are. With no project active the import used to make and fill today's dated project instead.
TEST_F(ProjectSheetsTest, AOneFolderProjectHoldsTheFolderPhotos) {
    for (const char* name : {"IMG_1.JPG", "IMG_2.JPG"}) std::ofstream(folder / "Đà Lạt" / name) << "not decoded here";
    // With no active session there is no project the photos could fall into by default, so they
    // can only reach the folder's project if the import is told to use it.
    library->setActiveSessionID(std::nullopt);
    const auto before = library->catalog().albums().size();
    desktop->answer = std::vector<fs::path>{folder / "Đà Lạt"};
    loadNewProjectSheet();
    {
        // Dated projects are only made without a catalog override; it is back before any save.
        const std::string catalog = std::getenv("VELMORA_CATALOG");
        unsetenv("VELMORA_CATALOG");
        ui.click(ui.item("photosOption"));
        ui.settle();
        // The import has to end while the variable is still unset, so the wait stays inside this
        // block. The check is not fatal on purpose: returning here would skip the setenv and leave
        // later tests without their catalog override.
        EXPECT_TRUE(QTest::qWaitFor([&] { return !library->importer()->importRunning(); }, 30000));
        setenv("VELMORA_CATALOG", catalog.c_str(), 1);
    }
    const Album* project = albumNamed("Đà Lạt");
    // Fatal, since the checks below read through the pointer.
    ASSERT_NE(project, nullptr);
    ASSERT_EQ(project->photoIDs.size(), 2u) << "the folder's project holds its photos";
    for (const Uuid& id : project->photoIDs)
        EXPECT_EQ(library->catalog().photo(id)->url.parent_path(), folder / "Đà Lạt") << "left where they are";
    EXPECT_EQ(library->catalog().albums().size(), before + 1) << "no dated project beside it";
    EXPECT_EQ(library->browsing()->source(), LibrarySource::album(project->id));
    const std::string today = QDate::currentDate().toString("yyyy-MM-dd").toStdString();
    EXPECT_FALSE(fs::exists(folder / "Projects" / today)) << "no empty \"Goc\" folder made elsewhere";
}

// The cases run one after another on the same library, so each takes its own count and album ids
// before it acts.
TEST_F(ProjectSheetsTest, MixedOrSingleFileChoicesTakeThePhotosRoad) {
    const auto active = library->catalog().activeSessionID();
    const struct {
        std::vector<fs::path> chosen;
        QString typed;
        const char* why;
    } cases[] = {
        {{folder / "Đà Lạt", folder / "IMG_9.JPG"}, "  Tiệc cưới  ", "a folder and a photo: the typed name, trimmed"},
        {{folder / "IMG_9.JPG"}, "   ", "one photo: a blank name takes Album and the time"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.why);
        const auto before = library->catalog().albums().size();
        // The new album is recognised by an id not seen before. Its name cannot serve for that,
        // because the name is the very thing being checked.
        std::set<Uuid> known;
        for (const Album& a : library->catalog().albums()) known.insert(a.id);
        desktop->answer = c.chosen;
        loadNewProjectSheet();
        setName("projectName", c.typed);
        // Worked out just before the click, and once more after it. A blank name clicked at 15:20
        // and stored at 15:21 then matches the second value instead of failing the test.
        const QString expected = ProjectSheetActions::chosenName(c.typed, "Album", QDateTime::currentDateTime());
        ui.click(ui.item("photosOption"));
        ui.settle();
        EXPECT_FALSE(sheetOpen("newProjectSheet"));
        ASSERT_EQ(library->catalog().albums().size(), before + 1);
        std::string made;
        for (const Album& a : library->catalog().albums())
            if (!known.contains(a.id)) made = a.name;
        // Across a minute boundary the automatic name may be one minute later.
        const QString later = ProjectSheetActions::chosenName(c.typed, "Album", QDateTime::currentDateTime());
        EXPECT_TRUE(made == expected.toStdString() || made == later.toStdString()) << made;
        EXPECT_EQ(library->catalog().activeSessionID(), active) << "the tether project stays";
    }
}

class RenameSheetTest : public ProjectSheetsTest {
protected:
    // The two-argument arg() fills both places in one pass, so a percent sign in the name is not
    // replaced again. The name lands between QML quotes, so it must not contain a double quote or
    // a backslash.
    void openRenameSheet(const Uuid& album, const std::string& name) {
        delete ui.root();
        ui.load(QStringLiteral(R"(
            import QtQuick.Controls
            import Velmora.Home
            Item {
                property alias sheet: sheet
                RenameProjectSheet { id: sheet; projects: testLibrary.projects; albumId: "%1"; albumName: "%2" }
            })")
                    .arg(QString::fromStdString(album.string()), QString::fromStdString(name)));
        ui.evaluate("sheet.open()");
        ui.settle();
    }
    // A missing album gives the text "<gone>", so a failed comparison shows what happened instead
    // of reading through null.
    std::string nameOf(const Uuid& id) {
        return library->catalog().album(id) ? library->catalog().album(id)->name : "<gone>";
    }
};

TEST_F(RenameSheetTest, OpensWithTheNameAndSavesItAsTyped) {
    // Copied before the rename so that it can be compared afterwards. The dereference relies on
    // the wedding album being a session with a path.
    const std::string folderBefore = *library->catalog().album(wedding)->kind.sessionPath();
    openRenameSheet(wedding, "Cưới Lan & Minh");
    EXPECT_EQ(nameField("renameField"), "Cưới Lan & Minh");
    ui.screenshot("rename-project-sheet");

    setName("renameField", "  Lan & Minh 2026 ");
    ui.click(ui.item("okButton"));
    ui.settle();
    EXPECT_FALSE(sheetOpen("renameProjectSheet"));
    // Unlike the name of a new project, which is trimmed, a renamed project keeps the spaces
    // exactly as typed.
    EXPECT_EQ(nameOf(wedding), "  Lan & Minh 2026 ") << "spaces typed around the name stay";
    EXPECT_EQ(*library->catalog().album(wedding)->kind.sessionPath(), folderBefore)
        << "the folder keeps its name and place";
    EXPECT_TRUE(fs::is_directory(folderBefore));
}

TEST_F(RenameSheetTest, ReturnSavesLikeOk) {
    openRenameSheet(portrait, "Chân dung");
    setName("renameField", "Chân dung studio");
    // Keys go to the item with active focus, so the field is focused first for Return to reach it.
    ui.item("renameField")->forceActiveFocus();
    ui.key(Qt::Key_Return);
    ui.settle();
    EXPECT_FALSE(sheetOpen("renameProjectSheet"));
    EXPECT_EQ(nameOf(portrait), "Chân dung studio");
}

// Three ways to end without a change: an empty name confirmed, a new name abandoned with Escape,
// and a name confirmed for an album that no longer exists. The sheet closes in each of them.
TEST_F(RenameSheetTest, EmptyNameCancelAndRemovedAlbumChangeNothing) {
    openRenameSheet(picks, "Chọn lọc");
    setName("renameField", "");
    ui.click(ui.item("okButton"));
    ui.settle();
    EXPECT_FALSE(sheetOpen("renameProjectSheet"));
    EXPECT_EQ(nameOf(picks), "Chọn lọc") << "an empty name is not refused, and changes nothing";

    openRenameSheet(picks, "Chọn lọc");
    setName("renameField", "Khác");
    ui.key(Qt::Key_Escape);
    ui.settle();
    EXPECT_FALSE(sheetOpen("renameProjectSheet"));
    EXPECT_EQ(nameOf(picks), "Chọn lọc");

    openRenameSheet(fiveStars, "Năm sao");
    // Removes the album from a copy and puts the copy back while the sheet is open, so the sheet
    // is left holding an id that finds nothing when OK is clicked.
    auto albums = library->catalog().albums();
    std::erase_if(albums, [&](const Album& a) { return a.id == fiveStars; });
    library->catalog().setAlbums(albums);
    setName("renameField", "Bốn sao");
    ui.click(ui.item("okButton"));
    ui.settle();
    EXPECT_FALSE(sheetOpen("renameProjectSheet"));
    // Of the four albums, wedding, portrait and picks remain.
    EXPECT_EQ(library->catalog().albums().size(), 3u) << "the removed album is not recreated";
    EXPECT_FALSE(albumNamed("Bốn sao"));
}

}  // namespace
}  // namespace velmora::test
