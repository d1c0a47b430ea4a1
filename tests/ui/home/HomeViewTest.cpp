#include "AnimationClock.h"
#include "CatalogViewFixture.h"
#include "QmlHarness.h"
#include "ScopedTimeZone.h"
#include "camera/CameraStatus.h"
#include "home/AlbumListModel.h"
#include "home/HomeState.h"
#include "home/UnfiledState.h"
#include "library/CameraUse.h"
#include "library/Library.h"
#include "library/MainWindowRequests.h"
#include "library/Screens.h"

#include "library/BrowsingState.h"
#include "library/Navigation.h"
#include "library/Projects.h"
#include "library/Questions.h"
#include "library/ThumbnailStore.h"
#include "library/TrashBin.h"
#include "library/Upkeep.h"

#include <gtest/gtest.h>

#include <QImage>
#include <QLocale>
#include <QQmlContext>
#include <QQmlEngine>
#include <QQmlError>
#include <QQuickItem>
#include <QTest>

#include <cstdlib>
#include <ctime>
#include <memory>
#include <optional>
#include <string>

namespace velmora::test {
namespace {

using ui::AlbumListModel;
using ui::HomeState;
using ui::UnfiledState;

// The string form in which the states take and return ids, so that results can be compared with
// the fixture's Uuids.
QString text(const Uuid& id) { return QString::fromStdString(id.string()); }

// Pins the default locale to Vietnamese and the local time zone to Vietnam's (UTC+7, no daylight
// saving) for one test, so that dates read the same on every machine.
class VietnameseDates {
public:
    // Members are built before this body runs, so m_locale, default-constructed, has already
    // captured the previous default locale when setDefault replaces it. The destructor puts that
    // one back.
    VietnameseDates() { QLocale::setDefault(QLocale(QLocale::Vietnamese, QLocale::Vietnam)); }
    ~VietnameseDates() { QLocale::setDefault(m_locale); }
    // A copy would restore the locale a second time when it is destroyed, so copying is ruled out.
    VietnameseDates(const VietnameseDates&) = delete;
    VietnameseDates& operator=(const VietnameseDates&) = delete;

private:
    ScopedTimeZone m_zone{"Asia/Ho_Chi_Minh"};
    QLocale m_locale;
};

// The fixture catalog with two more projects ("Đà Lạt", "Cưới 10", "Cưới 2", in that order of
// creation) and, on request, photos that belong to no project.
class HomeTest : public CatalogViewFixture {
protected:
    void SetUp() override {
        CatalogViewFixture::SetUp();
        // A failed ASSERT in the base SetUp returns from that function alone. Without this check
        // the code below would go on with a library that may not be set up.
        if (HasFatalFailure()) return;
        std::vector<Album> albums = library->albums();
        for (const char* name : {"Đà Lạt", "Cưới 10", "Cưới 2"}) {
            Album album;
            album.id = Uuid::random();
            album.name = name;
            album.kind = Album::Kind::session((folder / "Projects" / name).string());
            // The date grows with the list, so each new project is later than the one before. The
            // fixture brings four albums, which gives Đà Lạt 700'000'104, Cưới 10 700'000'105 and
            // Cưới 2 700'000'106; CardCountsDatesAndTooltips relies on the first.
            album.created = Date{700'000'100.0 + double(albums.size())};
            albums.push_back(album);
        }
        library->setAlbums(albums);
        // Indexes 4 to 6 are the three projects just added behind the fixture's four albums.
        // Another album in the fixture would shift them, and the totals of 7 expected further down
        // as well.
        daLat = library->albums()[4].id;
        ten = library->albums()[5].id;
        two = library->albums()[6].id;
    }

    // A photo of no project, with a real JPEG file so that its thumbnail can be made.
    PhotoRef addUnfiled(int i) {
        // The number keeps file names apart; a second call with the same number would overwrite
        // the first file while still registering another photo.
        const auto file = folder / "loose" / ("LOOSE_" + std::to_string(i) + ".jpg");
        std::filesystem::create_directories(file.parent_path());
        writeJpeg(file, Qt::darkCyan);
        auto item = std::make_shared<PhotoItem>(Uuid::random(), file, EditSettings::neutral(), false);
        library->registerPhoto(item);
        // Emitted by hand once the photo is registered, so that a listener that recounts on the
        // signal finds it.
        Q_EMIT library->itemsChanged();
        return item;
    }

    // Returns void because ASSERT_TRUE needs a function without a return value. addUnfiled returns
    // a photo and so could not use the assertion itself.
    static void writeJpeg(const std::filesystem::path& file, QColor colour) {
        QImage image(320, 240, QImage::Format_RGB888);
        image.fill(colour);
        ASSERT_TRUE(image.save(QString::fromStdString(file.string()), "JPG"));
    }

    // Builds a new state on each call, with nothing carried over except what the library and its
    // stored defaults keep; SortIsStoredAndNamesCompareNumbers uses this to imitate reopening the
    // screen. Launch arguments are left to the tests that need them.
    std::unique_ptr<HomeState> homeState() {
        auto state = std::make_unique<HomeState>();
        state->setCatalog(&library->catalog());
        state->setBrowsing(library->browsing());
        state->setNavigation(library->navigation());
        state->setProjects(library->projects());
        state->setCameraUse(library->cameraUse());
        state->setTrashBin(library->trashBin());
        state->setQuestions(library->questions());
        state->setUpkeep(library->upkeep());
        state->setWindowRequests(library->windowRequests());
        state->setEditing(library->editing());
        return state;
    }

    // An album's card as the home screen's lists show it, once the queued refresh has run.
    static std::optional<AlbumListModel::Card> cardOf(HomeState& state, const Uuid& id) {
        // Changes to the library reach the card lists through a queued refresh, so without this
        // call the models could still hold the old rows. The card is returned by value: after a
        // later change it must be fetched again.
        QCoreApplication::processEvents();
        for (AlbumListModel* model : {state.projectCards(), state.albumCards()})
            for (int row = 0; row < model->count(); ++row)
                if (model->card(row).id == id) return model->card(row);
        return std::nullopt;
    }
    // Does not run the event loop, so call cardOf or waitForThumbnails first. A null image can
    // mean an unknown id as well as a card without a cover.
    static QImage coverOf(HomeState& state, const Uuid& id) {
        for (AlbumListModel* model : {state.projectCards(), state.albumCards()})
            for (int row = 0; row < model->count(); ++row)
                if (model->card(row).id == id) return model->cover(row);
        return {};
    }

    Uuid daLat, ten, two;
};

// Waits for the thumbnail store's background reads and their main-thread completions.
void waitForThumbnails() {
    // Waiting comes first: the reads post their completions to the main thread, and delivering
    // events before the reads end would miss the late ones.
    ThumbnailStore::shared().waitUntilIdle();
    settleWindow(nullptr);  // delivers the completions the reads posted
}

TEST_F(HomeTest, SearchFoldsMarksCaseAndDButNeverHidesAlbums) {
    const auto state = homeState();
    // Two projects from the fixture and the three added in SetUp. The fixture's other two entries
    // are albums and are counted by albumIds().
    EXPECT_EQ(state->projectIds().size(), 5);
    const struct {
        const char* search;
        int count;
        const char* why;
    } cases[] = {
        {"da lat", 1, "no marks, no đ"},
        {"DA LAT", 1, "capitals"},
        {"Đà Lạt", 1, "as written"},
        {"đà lat", 1, "đ typed in lower case"},
        {"  da lat\t", 1, "trimmed at both ends"},
        {"cuoi", 3, "all three weddings"},
        {"   ", 5, "blank: every project"},
        {"saigon", 0, "no match"},
    };
    // One state goes through all the cases, so each search must fully replace the one before: the
    // blank case has to come back to 5 after "cuoi" left 3.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.why);
        state->setSearch(QString::fromUtf8(c.search));
        EXPECT_EQ(state->projectIds().size(), c.count);
        EXPECT_EQ(state->albumIds().size(), 2) << "the search leaves the other albums alone";
    }
    state->setSearch(QStringLiteral("da lat"));
    EXPECT_EQ(state->projectIds(), QStringList{text(daLat)});
}

TEST_F(HomeTest, SortIsStoredAndNamesCompareNumbers) {
    {
        const auto state = homeState();
        // Nothing has been stored yet, so this is the default order. The inner block then destroys
        // this state, and the next one can learn the order from the stored value alone.
        EXPECT_EQ(state->sort(), int(HomeSort::Newest));
        state->setSort(int(HomeSort::Name));
        const QStringList ids = state->projectIds();
        // Compared character by character, "Cưới 10" would come first, since 1 sorts before 2. The
        // expected order needs the digits read as the numbers 2 and 10.
        EXPECT_LT(ids.indexOf(text(two)), ids.indexOf(text(ten))) << "Cưới 2 before Cưới 10";
        // The stored value is the Vietnamese word itself. Changing that word would make orders
        // stored earlier unknown, and an unknown value falls back to Newest, as the end of this
        // test shows with "name".
        EXPECT_EQ(Library::defaults().string("homeSort"), std::optional<std::string>("Tên"));
    }
    EXPECT_EQ(homeState()->sort(), int(HomeSort::Name)) << "a new screen reads the stored order";
    Library::defaults().setString("homeSort", "name");
    EXPECT_EQ(homeState()->sort(), int(HomeSort::Newest)) << "an unknown stored value reads as Mới nhất";
}

TEST_F(HomeTest, ShiftClicksPickRangesInTheShownOrder) {
    const auto state = homeState();
    state->setSort(int(HomeSort::Name));
    const QStringList order = state->projectIds();  // Chân dung, Cưới 2, Cưới 10, Cưới Lan & Minh, Đà Lạt
    ASSERT_EQ(order.size(), 5);

    // The arguments after the id are the shift key and then the command key. With nothing picked
    // there is no anchor, so this shift-click picks one project and makes it the anchor.
    state->click(order[1], true, false);
    EXPECT_EQ(state->picked(), QStringList{order[1]}) << "no anchor: only the clicked project";
    EXPECT_EQ(state->anchor(), order[1]);
    // The anchor is at index 1 and the click at 3, so 1, 2 and 3 are picked. The next shift-click,
    // on index 2, falls inside that range and leaves the count at 3.
    state->click(order[3], true, false);
    EXPECT_EQ(state->picked().size(), 3) << "from the anchor to the click, both included";
    state->click(order[2], true, false);
    EXPECT_EQ(state->picked().size(), 3) << "a shift-click inside the range removes nothing";
    EXPECT_FALSE(state->picking()) << "shift-clicks do not switch pick mode on";
    EXPECT_TRUE(state->pickBarShown());

    // The anchor filtered out by the search: only the clicked project is added.
    state->clearPicked();
    // The command-click makes the wedding the anchor. The search then hides it, so the shift-click
    // on Đà Lạt has no shown start for a range and adds one project: 1 + 1 = 2 picks. The hidden
    // wedding stays picked.
    state->click(text(wedding), false, true);
    state->setSearch(QStringLiteral("da lat"));
    state->click(text(daLat), true, false);
    EXPECT_EQ(state->picked().size(), 2);
}

TEST_F(HomeTest, CommandClicksToggleAndPlainClicksOpen) {
    const auto state = homeState();
    state->click(text(wedding), false, true);
    state->click(text(portrait), false, true);
    EXPECT_EQ(state->picked().size(), 2);
    EXPECT_FALSE(state->picking());
    // Command-clicks must not navigate; the plain click below is the first one to leave the home
    // screen.
    EXPECT_EQ(library->navigation()->screen(), Screen::Home);
    state->click(text(portrait), false, true);
    EXPECT_EQ(state->picked(), QStringList{text(wedding)}) << "a second command-click unpicks";

    state->click(text(portrait), false, false);
    EXPECT_TRUE(state->picked().isEmpty()) << "a plain click empties the picks first";
    EXPECT_EQ(library->navigation()->screen(), Screen::Project);
    EXPECT_EQ(library->browsing()->source(), LibrarySource::album(portrait));

    // In pick mode a plain click toggles, on albums too; shift picks no range among albums.
    library->navigation()->setScreen(Screen::Home);
    // Pick mode changes what a plain click means: it toggles a card and the screen stays at Home.
    // The three clicks that follow each add one pick, and the shift on the last one makes no
    // range.
    state->togglePicking();
    EXPECT_TRUE(state->picking());
    state->click(text(wedding), false, false);
    state->clickAlbum(text(picks), false, false);
    state->clickAlbum(text(fiveStars), true, false);
    EXPECT_EQ(state->picked().size(), 3);
    EXPECT_EQ(library->navigation()->screen(), Screen::Home);
    state->togglePicking();
    EXPECT_FALSE(state->picking());
    EXPECT_TRUE(state->picked().isEmpty()) << "leaving pick mode empties the picks";

    // With pick mode off again, an album opens the way a project does: the same Project screen,
    // with the album as its source.
    state->clickAlbum(text(picks), false, false);
    EXPECT_EQ(library->navigation()->screen(), Screen::Project);
    EXPECT_EQ(library->browsing()->source(), LibrarySource::album(picks));
}

// Flattens the menu's sections into one list of titles. The section borders are lost, so a test
// that cares about them checks the size of the menu itself.
QStringList titles(const QVariantList& sections) {
    QStringList all;
    for (const QVariant& section : sections)
        for (const QVariant& entry : section.toList()) all.append(entry.toMap()[QStringLiteral("title")].toString());
    return all;
}

QVariantMap entryTitled(const QVariantList& sections, const QString& title) {
    for (const QVariant& section : sections)
        for (const QVariant& entry : section.toList())
            if (entry.toMap()[QStringLiteral("title")] == title) return entry.toMap();
    // ADD_FAILURE marks the test as failed without returning, which a function with a return value
    // needs. The empty map then reads as false for "enabled", so a missing entry cannot slip
    // through an EXPECT_FALSE unnoticed.
    ADD_FAILURE() << "no entry " << title.toStdString();
    return {};
}

TEST_F(HomeTest, MenusOfProjectsAlbumsAndGroups) {
    const auto state = homeState();
    const QVariantList projectMenu = state->menu(text(wedding));
    // Two sections, which together hold the five entries compared next.
    ASSERT_EQ(projectMenu.size(), 2);
    EXPECT_EQ(titles(projectMenu),
              (QStringList{"Mở", "Đổi tên…", "Ảnh chụp có dây vào dự án này", "Mở thư mục dự án", "Xóa dự án…"}));
    EXPECT_EQ(entryTitled(projectMenu, "Xóa dự án…")["role"], QStringLiteral("destructive"));
    EXPECT_TRUE(entryTitled(projectMenu, "Ảnh chụp có dây vào dự án này")["enabled"].toBool());

    // Taking the tethered shots makes the project the active one; the entry is then disabled.
    state->run(QStringLiteral("tether"), text(wedding), {});
    EXPECT_EQ(library->activeSessionID(), wedding);
    EXPECT_EQ(state->activeProjectName(), QStringLiteral("Cưới Lan & Minh"));
    // The menu is asked for again, because the list built before the command ran still describes
    // the project as not active.
    EXPECT_FALSE(entryTitled(state->menu(text(wedding)), "Ảnh chụp có dây vào dự án này")["enabled"].toBool());

    EXPECT_EQ(titles(state->albumMenu(text(picks))), (QStringList{"Đổi tên…", "Xóa album…"}));

    // One picked card shows its own menu; two picked show the group menu on either of them.
    state->click(text(wedding), false, true);
    // Again the two sections of the project's own menu: a single pick does not bring up the group
    // menu.
    EXPECT_EQ(state->menu(text(wedding)).size(), 2);
    state->clickAlbum(text(picks), false, true);
    // Both cards must give the same one-entry menu whichever of them is clicked. Its entry carries
    // the two picked ids, so the command does not depend on the card that opened it.
    for (const QVariantList& menu : {state->menu(text(wedding)), state->albumMenu(text(picks))}) {
        EXPECT_EQ(titles(menu), QStringList{"Xóa 2 mục…"});
        EXPECT_EQ(entryTitled(menu, "Xóa 2 mục…")["ids"].toStringList().size(), 2);
    }
    EXPECT_EQ(titles(state->menu(text(portrait))).size(), 5) << "an unpicked card keeps its own menu";

    state->run(QStringLiteral("rename"), text(picks), {});
    // The rename command changes no name. It puts the id and the current name into the state, from
    // which the screen opens its rename sheet, and endRenaming clears the id.
    EXPECT_EQ(state->renamingId(), text(picks));
    EXPECT_EQ(state->renamingName(), QStringLiteral("Chọn lọc"));
    state->endRenaming();
    EXPECT_TRUE(state->renamingId().isEmpty());
}

TEST_F(HomeTest, DeletingProjectsWithAlbumsAsksOnceAndKeepsPickMode) {
    const auto state = homeState();
    const struct {
        QStringList ids;
        const char* ownTitle;  // empty: the library asks with its own alert (or nothing)
    } cases[] = {
        {{text(wedding), text(picks), text(fiveStars)}, "Xóa 1 dự án và 2 album?"},
        {{text(picks), text(fiveStars), "not an id", text(Uuid::random())}, "Xóa 2 album?"},
        {{text(wedding), text(portrait)}, ""},
        {{text(picks)}, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.ownTitle);
        // The second case mixes in a string that is no id and an id that no album has. Both are
        // dropped before counting, so the title speaks of 2 albums and not 4. Lists of projects
        // alone, or of one album, do not get the home screen's own alert.
        state->deletePicked(c.ids);
        const auto& alert = library->questions()->alert();
        if (*c.ownTitle) {
            ASSERT_TRUE(alert);
            EXPECT_EQ(alert->title, c.ownTitle);
            EXPECT_EQ(alert->message,
                      "Chuyển vào Thùng rác, khôi phục được trong 30 ngày. File ảnh gốc trên ổ đĩa vẫn giữ nguyên.");
            EXPECT_EQ(alert->confirmButton, "Chuyển vào Thùng rác");
            EXPECT_EQ(alert->cancelButton, "Hủy");
            EXPECT_TRUE(alert->warning);
        } else {
            EXPECT_TRUE(!alert || !alert->title.starts_with("Xóa 1 dự án")) << "no alert of the home screen";
        }
        // Answered with no after each case, so that the albums are still there for the next one
        // and no question stays open.
        library->questions()->answerAlert(false);
    }

    // Cancelling changes nothing; confirming drops the deleted ids from the picks, pick mode stays.
    state->togglePicking();
    // In pick mode plain clicks toggle, so this picks four cards; click takes the album ids here
    // too. Three of them are then deleted, which leaves portrait to show that the picks are
    // trimmed and not emptied.
    for (const Uuid& id : {wedding, picks, fiveStars, portrait}) state->click(text(id), false, false);
    const QStringList chosen{text(wedding), text(picks), text(fiveStars)};
    state->deletePicked(chosen);
    library->questions()->answerAlert(false);
    EXPECT_EQ(state->picked().size(), 4);
    EXPECT_EQ(library->albums().size(), 7u);
    state->deletePicked(chosen);
    library->questions()->answerAlert(true);
    EXPECT_EQ(state->picked(), QStringList{text(portrait)});
    EXPECT_TRUE(state->picking());

    // Seven albums less the three deleted leaves 4, and the trash holds those 3. The single undo
    // offer has to cover all of them to bring the count back to 7.
    EXPECT_EQ(library->albums().size(), 4u);
    EXPECT_EQ(library->trash().size(), 3u);
    ASSERT_TRUE(library->trashBin()->undoOffer());
    library->trashBin()->undoOffer()->undo();
    EXPECT_EQ(library->albums().size(), 7u) << "one undo brings back the project and both albums";
}

TEST_F(HomeTest, PicksFollowTheAlbumsOfTheLibrary) {
    const auto state = homeState();
    state->togglePicking();
    state->clickAlbum(text(picks), false, false);
    state->click(text(wedding), false, false);
    std::vector<Album> albums = library->albums();
    std::erase_if(albums, [&](const Album& a) { return a.id == picks; });
    // The album disappears through the library's list and not through deletePicked, so the picks
    // have to follow the catalog's own change. The other pick and pick mode must survive it.
    library->setAlbums(albums);
    EXPECT_EQ(state->picked(), QStringList{text(wedding)});
    EXPECT_TRUE(state->picking());
    library->setAlbums({});
    EXPECT_TRUE(state->picked().isEmpty());
    EXPECT_FALSE(state->picking()) << "with no album left pick mode ends";
}

TEST_F(HomeTest, DeleteKeyBelongsToTheShownHomeScreen) {
    auto state = homeState();
    state->setLaunchArguments({"velmora"});
    // shown() registers the Delete key with the window under the owner name "home" and reads the
    // launch arguments. These hold just the program name, so no new-project sheet is asked for.
    state->shown();
    ASSERT_TRUE(library->windowRequests()->listKeys());
    EXPECT_EQ(library->windowRequests()->listKeys()->owner, "home");
    EXPECT_FALSE(state->newProject());

    // Calls the registered handler the way a key press would. With no picks it must raise no
    // question; after two command-clicks on albums the same handler asks about both.
    library->windowRequests()->listKeys()->remove();
    EXPECT_FALSE(library->questions()->alert()) << "nothing picked: the key does nothing";
    state->clickAlbum(text(picks), false, true);
    state->clickAlbum(text(fiveStars), false, true);
    library->windowRequests()->listKeys()->remove();
    ASSERT_TRUE(library->questions()->alert());
    EXPECT_EQ(library->questions()->alert()->title, "Xóa 2 album?");
    library->questions()->answerAlert(false);

    state.reset();
    EXPECT_FALSE(library->windowRequests()->listKeys()) << "removed: the registration goes with it";

    state = homeState();
    state->shown();
    // Another owner replaces the registration while the state still lives. When the state is then
    // destroyed it must compare the owner first, since clearing blindly would take away the other
    // screen's key.
    library->windowRequests()->setListKeys(MainWindowRequests::ListKeys{"nimbra", [] {}});
    state.reset();
    ASSERT_TRUE(library->windowRequests()->listKeys()) << "a later owner keeps its key";
    EXPECT_EQ(library->windowRequests()->listKeys()->owner, "nimbra");
}

TEST_F(HomeTest, NewProjectLaunchFlagOpensTheSheetEachTimeTheScreenShows) {
    const auto state = homeState();
    state->setLaunchArguments({"velmora", "--new-project"});
    state->shown();
    EXPECT_TRUE(state->newProject());
    // Closing the sheet resets the flag in the state but not the launch arguments, so the next
    // shown() turns it on again.
    state->setNewProject(false);
    state->shown();
    EXPECT_TRUE(state->newProject());
}

TEST_F(HomeTest, AnnouncementTargetsOpenTheCommunity) {
    const auto state = homeState();
    // This target must leave the community unset. The next one names the community and is expected
    // to open its "browse" page.
    state->openTarget(QStringLiteral("::settings"));
    EXPECT_FALSE(state->community().isSet());
    state->openTarget(QStringLiteral(":community::lut"));
    EXPECT_EQ(state->community().identity(), QStringLiteral("browse"));
}

TEST_F(HomeTest, CameraChipOpensTheSessionPanelOfTheActiveProject) {
    const auto state = homeState();
    state->openCameraPanel();
    EXPECT_FALSE(library->cameraUse()->showTether()) << "no active project: nothing happens";
    // The project is made active in the library and not through the state, so openCameraPanel has
    // to look it up at the moment of the call. It then also moves browsing to that project.
    library->setActiveSessionID(portrait);
    state->openCameraPanel();
    EXPECT_TRUE(library->cameraUse()->showTether());
    EXPECT_EQ(library->cameraUse()->sessionTab(), CameraUse::SessionTab::Camera);
    EXPECT_EQ(library->browsing()->source(), LibrarySource::album(portrait));
}

TEST(CardDate, IsTheLocalDayInTheUsersLocale) {
    // Must be in place before any date is formatted: the expected texts depend on both the locale
    // and the time zone.
    const VietnameseDates pinned;
    const struct {
        double secondsSince2001;
        const char* want;
        const char* why;
    } cases[] = {
        {799'952'340.0, "8 thg 5 2026", "23:59 on 8 May in Vietnam (16:59 UTC)"},
        {799'954'200.0, "9 thg 5 2026", "00:30 on 9 May in Vietnam, still 8 May in UTC"},
        {0.0, "1 thg 1 2001", "the reference date, 07:00 in Vietnam"},
    };
    for (const auto& c : cases) EXPECT_EQ(ui::cardDate(c.secondsSince2001), QString::fromUtf8(c.want)) << c.why;
}

TEST_F(HomeTest, CardCountsDatesAndTooltips) {
    const VietnameseDates pinned;
    const auto state = homeState();
    auto card = cardOf(*state, wedding);
    ASSERT_TRUE(card);
    EXPECT_EQ(card->name, QStringLiteral("Cưới Lan & Minh"));
    EXPECT_EQ(card->kind, QStringLiteral("session"));
    EXPECT_EQ(card->photoCount, 12);
    EXPECT_EQ(card->editedCount, 3);
    EXPECT_EQ(card->exportedCount, 2);
    // Two checks on one text: this one ties it to the capture time 800'000'000, the next one fixes
    // the written form, so a fault in cardDate itself would not go unnoticed.
    EXPECT_EQ(card->dateText, ui::cardDate(800'000'000.0)) << "the earliest capture date";
    EXPECT_EQ(card->dateText, QStringLiteral("9 thg 5 2026")) << "06:13 UTC, 13:13 in Vietnam";
    EXPECT_EQ(card->tooltip.toStdString(), (folder / "Projects" / "Cưới Lan & Minh").string());
    EXPECT_FALSE(card->activeProject);
    library->setActiveSessionID(wedding);
    // Fetched again because the earlier card is a copy from before the project became active.
    EXPECT_TRUE(cardOf(*state, wedding)->activeProject);

    card = cardOf(*state, daLat);
    ASSERT_TRUE(card);
    EXPECT_EQ(card->photoCount, 0);
    // The value is the one SetUp gave: 700'000'100 plus the 4 albums in the list when Đà Lạt was
    // added.
    EXPECT_EQ(card->dateText, ui::cardDate(700'000'104.0)) << "no photos: the creation date";
    EXPECT_EQ(card->dateText, QStringLiteral("9 thg 3 2023")) << "20:28 UTC on 8 March, past midnight in Vietnam";
    EXPECT_TRUE(coverOf(*state, daLat).isNull());

    card = cardOf(*state, fiveStars);
    ASSERT_TRUE(card);
    EXPECT_EQ(card->kind, QStringLiteral("smart"));
    // A project's tooltip is its folder, while this smart album has no folder and shows its name.
    EXPECT_EQ(card->tooltip, QStringLiteral("Năm sao"));
    card = cardOf(*state, picks);
    ASSERT_TRUE(card);
    EXPECT_EQ(card->kind, QStringLiteral("manual"));
    EXPECT_EQ(card->photoCount, 2);

    // Renaming shows on the card with the next refresh.
    library->projects()->rename(picks, "Chọn lọc cho cô dâu");
    EXPECT_EQ(cardOf(*state, picks)->name, QStringLiteral("Chọn lọc cho cô dâu"));
}

TEST_F(HomeTest, AProjectWhoseFolderIsGoneStaysWithItsCounts) {
    std::filesystem::remove_all(folder / "Projects" / "Chân dung");
    // Announces that the application came to the front, after the folder was removed and before
    // the state is made; the card is then expected to be marked missing. The order matters, as the
    // folder must be gone by this call.
    library->upkeep()->applicationBecameActive();
    const auto state = homeState();
    const auto card = cardOf(*state, portrait);
    ASSERT_TRUE(card);
    EXPECT_TRUE(card->missing);
    // The photos are still in the catalog, so the count does not drop with the folder.
    EXPECT_EQ(card->photoCount, 3);
    EXPECT_EQ(card->tooltip, QStringLiteral("Thư mục của dự án đã bị xóa khỏi ổ đĩa"));

    // "Mở" stays enabled for a missing project and the refusal comes later, when it is opened. The
    // two entries that need the folder on disk are disabled at once.
    const QVariantList menu = state->menu(text(portrait));
    EXPECT_TRUE(entryTitled(menu, "Mở")["enabled"].toBool());
    EXPECT_FALSE(entryTitled(menu, "Ảnh chụp có dây vào dự án này")["enabled"].toBool());
    EXPECT_FALSE(entryTitled(menu, "Mở thư mục dự án")["enabled"].toBool());
    state->click(text(portrait), false, false);
    EXPECT_EQ(library->navigation()->screen(), Screen::Home) << "the library refuses to open it";
}

TEST_F(HomeTest, CardCoverIsTheThumbnailOfTheCoverPhoto) {
    // The cover can come from any photo of the project as far as this test knows, so each one gets
    // a file of the same colour. The files are written before the state exists, so that its first
    // read finds them.
    const auto photos = library->browsing()->photos(LibrarySource::album(portrait));
    for (const PhotoRef& photo : photos) {
        std::filesystem::create_directories(photo->url.parent_path());
        writeJpeg(photo->url, Qt::darkRed);
    }
    const auto state = homeState();
    waitForThumbnails();
    const QImage cover = coverOf(*state, portrait);
    ASSERT_FALSE(cover.isNull());
    const QColor centre = cover.pixelColor(cover.width() / 2, cover.height() / 2);
    // JPEG compression and scaling shift colours a little, hence a tolerance of 12 and a pixel
    // from the centre, away from the edges.
    EXPECT_TRUE(near(centre, QColor(Qt::darkRed), 12)) << centre.name().toStdString();
}

TEST_F(HomeTest, UnfiledPhotosOpenCountAndGoToTheTrashAsked) {
    const auto state = homeState();
    EXPECT_FALSE(state->showUnfiled());
    // The returned reference keeps the photo object alive, so its id and url can still be read at
    // the end, after the library has dropped it.
    const PhotoRef loose = addUnfiled(1);
    EXPECT_TRUE(state->showUnfiled());
    state->setSearch(QStringLiteral("x"));
    // The photo is still unfiled; the search text alone hides the card.
    EXPECT_FALSE(state->showUnfiled()) << "only while the search is empty";

    // The unfiled card has a state of its own, wired to the same library as the home state. It
    // reads the photo added above.
    UnfiledState unfiled;
    unfiled.setCatalog(&library->catalog());
    unfiled.setBrowsing(library->browsing());
    unfiled.setNavigation(library->navigation());
    unfiled.setProjects(library->projects());
    unfiled.setQuestions(library->questions());
    unfiled.setTrashBin(library->trashBin());
    EXPECT_EQ(unfiled.photoCount(), 1);
    const QVariantList menu = unfiled.menu();
    EXPECT_EQ(titles(menu), (QStringList{"Mở", "Gom thành dự án theo thư mục", "Bỏ 1 ảnh khỏi thư viện…"}));
    const QVariantMap trash = entryTitled(menu, "Bỏ 1 ảnh khỏi thư viện…");
    EXPECT_EQ(trash["role"], QStringLiteral("destructive"));

    // The command and the ids are taken from the menu entry, as the screen does it, so the test
    // also covers that the entry carries what run() needs.
    unfiled.run(trash["command"].toString(), trash["ids"].toStringList());
    ASSERT_TRUE(library->questions()->alert());
    EXPECT_EQ(library->questions()->alert()->title, "Bỏ 1 ảnh khỏi thư viện?");
    library->questions()->answerAlert(false);
    EXPECT_TRUE(library->photo(loose->id)) << "Hủy leaves the library alone";

    // The cover is the quick thumbnail of the first unfiled photo.
    waitForThumbnails();
    EXPECT_TRUE(unfiled.hasCover());

    // "Mở" leaves the edit view for the grid of the unfiled photos.
    library->navigation()->setViewMode(ViewMode::Edit);
    unfiled.run(QStringLiteral("open"), {});
    // Opening sets three things: the source, the grid view and the Project screen. The view mode
    // was put to Edit just before, so the Grid expected next shows a real change.
    EXPECT_EQ(library->browsing()->source(), LibrarySource::fixed(LibrarySource::Kind::Unfiled));
    EXPECT_EQ(library->navigation()->viewMode(), ViewMode::Grid);
    EXPECT_EQ(library->navigation()->screen(), Screen::Project);

    // The entry saved earlier can be used again because the first attempt was cancelled and its
    // photo is still in the library. This time the answer is yes.
    unfiled.run(trash["command"].toString(), trash["ids"].toStringList());
    library->questions()->answerAlert(true);
    EXPECT_FALSE(library->photo(loose->id));
    EXPECT_TRUE(std::filesystem::exists(loose->url)) << "the file stays on the disk";
}

// The camera status the home screen reads, set by the test instead of a connected camera.
class StandInCamera final : public ui::CameraStatus {
public:
    bool sessionOpen() const override { return m_sessionOpen; }
    bool wifiConnected() const override { return m_wifiConnected; }
    bool liveViewSupported() const override { return m_liveViewSupported; }
    QString deviceName() const override { return m_deviceName; }

    // Each setter stores its value before it emits changed(), so bindings that read back during
    // the signal get the new value. The signal carries no value and goes out even if nothing
    // differs.
    void setSessionOpen(bool open) {
        m_sessionOpen = open;
        Q_EMIT changed();
    }
    void setWifiConnected(bool connected) {
        m_wifiConnected = connected;
        Q_EMIT changed();
    }
    void setLiveViewSupported(bool supported) {
        m_liveViewSupported = supported;
        Q_EMIT changed();
    }
    void setDeviceName(const QString& name) {
        m_deviceName = name;
        Q_EMIT changed();
    }

private:
    // The defaults describe no camera at all, the starting point of the camera tests on the drawn
    // screen.
    bool m_sessionOpen = false;
    bool m_wifiConnected = false;
    bool m_liveViewSupported = false;
    QString m_deviceName;
};

// The whole screen, drawn.
class HomeViewTest : public HomeTest {
protected:
    // The library's parts the screen takes.
    static constexpr const char* kParts =
        "catalog: testLibrary.catalog; browsing: testLibrary.browsing; navigation: testLibrary.navigation; "
        "projects: testLibrary.projects; cameraUse: testLibrary.cameraUse; trashBin: testLibrary.trashBin; "
        "questions: testLibrary.questions; upkeep: testLibrary.upkeep; windowRequests: testLibrary.windowRequests; "
        "editing: testLibrary.editing; presetUse: testLibrary.presetUse; selectionState: testLibrary.selectionState; "
        "rendering: testLibrary.rendering";

    void loadHome(QmlHarness& ui, const QString& extra = {}) {
        // The library and the camera must be in the QML context before the scene loads, because
        // the bindings in the text refer to testLibrary and testCamera by name.
        expose(ui);
        // The camera belongs to the fixture; the context just gets a pointer. The harness is a
        // local of each test and so ends before the camera does.
        ui.engine().rootContext()->setContextProperty(QStringLiteral("testCamera"), &camera);
        ui.load(QStringLiteral(R"(
            import Velmora.Home
            HomeView {
                id: root
                %1
                launchArguments: ["velmora"]
                camera: testCamera
                %2
            })")
                    .arg(QLatin1String(kParts), extra));
        // The two-argument form of arg() fills both places in one pass, so a percent sign in the
        // first text would not be taken for a place. The scene then settles, so tests can read the
        // items straight away.
        ui.settle();
    }

    static QList<QQuickItem*> cards(QmlHarness& ui, const QString& grid) {
        QList<QQuickItem*> found;
        // Filters by object name because the grid's parent may hold other items too, and by
        // visibility to skip cards that are not shown. The result follows the order of the child
        // items, so tests look for a given album by its albumId.
        for (QQuickItem* child : ui.item(grid)->childItems())
            if (child->objectName() == QStringLiteral("projectCard") && child->isVisible()) found.append(child);
        return found;
    }

    StandInCamera camera;
};

TEST_F(HomeViewTest, ShowsProjectsAlbumsAndTheUnfiledCard) {
    const VietnameseDates pinned;
    QmlHarness ui(QSize(1440, 900));
    // Added before the screen loads, so the unfiled card is there from the first frame.
    addUnfiled(1);
    // Real files behind two projects, so that their cards show covers.
    for (const auto& [project, colour] :
         {std::pair{wedding, QColor(156, 96, 72)}, std::pair{portrait, QColor(64, 96, 136)}})
        for (const PhotoRef& photo : library->browsing()->photos(LibrarySource::album(project))) {
            // The catalog's photos point at paths that may have no folder yet, and saving an image
            // does not create one.
            std::filesystem::create_directories(photo->url.parent_path());
            writeJpeg(photo->url, colour);
        }
    loadHome(ui);
    // The cards ask for their covers when the screen loads, so the wait comes after loadHome.
    // Settling once more lets the finished covers reach the drawn cards before the screenshot.
    waitForThumbnails();
    ui.settle();
    EXPECT_EQ(ui.property("projectCount", "text").toString(), QStringLiteral("5"));
    EXPECT_EQ(cards(ui, "projectGrid").size(), 5);
    EXPECT_EQ(cards(ui, "albumGrid").size(), 2);
    EXPECT_TRUE(ui.item("newProjectCard")->isVisible());
    EXPECT_TRUE(ui.item("unfiledCard")->isVisible());
    EXPECT_FALSE(ui.item("tetherRow")->isVisible()) << "the desktop screen has no tethering row";
    EXPECT_FALSE(ui.item("pickBar")->isVisible());

    // The wedding card: counts and its edited and exported labels.
    QQuickItem* weddingCard = nullptr;
    // Found by its id, so that the check does not depend on where the sort order puts the card.
    for (QQuickItem* card : cards(ui, "projectGrid"))
        if (card->property("albumId").toString() == text(wedding)) weddingCard = card;
    ASSERT_TRUE(weddingCard);
    EXPECT_EQ(ui.item(weddingCard, "cardCountLabel")->property("text").toString(), QStringLiteral("12"));
    EXPECT_EQ(ui.item(weddingCard, "cardEdited")->property("text").toString(), QStringLiteral("3 đã chỉnh"));
    EXPECT_EQ(ui.item(weddingCard, "cardExported")->property("text").toString(), QStringLiteral("2 đã xuất"));
    EXPECT_TRUE(ui.item(weddingCard, "cardProgress")->isVisible());
    EXPECT_EQ(ui.item(weddingCard, "cardDate")->property("text").toString(), ui::cardDate(800'000'000.0));
    EXPECT_EQ(ui.item(weddingCard, "cardDate")->property("text").toString(), QStringLiteral("9 thg 5 2026"));
    EXPECT_EQ(ui.item(weddingCard, "cardPlaceholder")->property("symbol").toString(), QStringLiteral("photo.stack"));

    ui.screenshot("home-1440x900");
}

TEST_F(HomeViewTest, SearchFiltersTheGridAndShowsItsNote) {
    QmlHarness ui(QSize(1440, 900));
    addUnfiled(1);
    loadHome(ui);
    // The click gives the field the keyboard focus that the typed keys need.
    ui.click(ui.item("homeSearchText"));
    ui.type(QStringLiteral("da lat"));
    ui.settle();
    EXPECT_EQ(ui.property("projectCount", "text").toString(), QStringLiteral("1"));
    EXPECT_EQ(ui.property("searchNote", "text").toString(), QStringLiteral("khớp “da lat”"));
    // While a search is on, the cards that are not results are hidden: the one for a new project
    // and the one for unfiled photos. The albums below stay, as the search covers projects.
    EXPECT_FALSE(ui.item("newProjectCard")->isVisible());
    EXPECT_FALSE(ui.item("unfiledCard")->isVisible());
    EXPECT_EQ(cards(ui, "albumGrid").size(), 2);

    ui.click(ui.item("homeSearchClear"));
    ui.settle();
    EXPECT_EQ(ui.property("projectCount", "text").toString(), QStringLiteral("5"));

    ui.click(ui.item("homeSearchText"));
    ui.type(QStringLiteral("saigon"));
    ui.settle();
    EXPECT_TRUE(ui.item("homeEmptyState")->isVisible());
    EXPECT_EQ(ui.property("emptyStateTitle", "text").toString(), QStringLiteral("Không có dự án khớp “saigon”"));
    // The second way to clear a search, offered inside the empty state itself; the button in the
    // field was used above.
    ui.click(ui.item("clearSearchButton"));
    ui.settle();
    EXPECT_FALSE(ui.item("homeEmptyState")->isVisible());
}

// Cards that leave the grid (a search, a project gone) are dropped without a script error: a
// card read its row as one object, which is null while the list lets go of it.
TEST_F(HomeViewTest, CardsLeaveTheGridWithoutScriptErrors) {
    QmlHarness ui(QSize(1440, 900));
    QStringList errors;
    // Connected before loadHome, so that warnings raised while the screen loads are collected too.
    // QML reports script errors as engine warnings and carries on, so without this list the test
    // would not notice them.
    QObject::connect(&ui.engine(), &QQmlEngine::warnings, &ui.engine(), [&](const QList<QQmlError>& warnings) {
        for (const QQmlError& warning : warnings) errors.append(warning.toString());
    });
    loadHome(ui);
    ui.click(ui.item("homeSearchText"));
    ui.type(QStringLiteral("da lat"));
    ui.settle();
    ui.click(ui.item("homeSearchClear"));
    ui.settle();
    // After the search, which takes cards away and brings them back, this removes a project for
    // good: the catalog loses the wedding, and 5 cards become 4.
    std::vector<Album> albums = library->catalog().albums();
    std::erase_if(albums, [&](const Album& album) { return album.id == wedding; });
    library->catalog().setAlbums(albums);
    ui.settle();
    EXPECT_EQ(ui.property("projectCount", "text").toString(), QStringLiteral("4"));
    EXPECT_TRUE(errors.isEmpty()) << errors.join('\n').toStdString();
}

TEST_F(HomeViewTest, EmptyLibraryInvitesTheFirstProject) {
    QmlHarness ui(QSize(1024, 700));
    // Emptied before loading, so the screen starts without a single album. A search with no match
    // shows another title in the same empty state.
    library->setAlbums({});
    loadHome(ui);
    EXPECT_EQ(ui.property("projectCount", "text").toString(), QStringLiteral("0"));
    EXPECT_FALSE(ui.item("pickToggle")->isVisible());
    EXPECT_EQ(ui.property("emptyStateTitle", "text").toString(), QStringLiteral("Chưa có dự án nào"));
    EXPECT_FALSE(ui.item("newProjectCard")->isVisible());
    ui.click(ui.item("firstProjectButton"));
    ui.settle();
    EXPECT_TRUE(ui.item("newProjectSheet")->property("visible").toBool());
}

TEST_F(HomeViewTest, ClicksPickAndOpen) {
    QmlHarness ui(QSize(1440, 900));
    loadHome(ui);
    const auto projectCards = cards(ui, "projectGrid");
    ASSERT_GE(projectCards.size(), 2);
    // Qt reports the Command key as ControlModifier on macOS, so this is the command-click of the
    // state tests.
    ui.click(projectCards[0], kCentre, Qt::LeftButton, Qt::ControlModifier);
    ui.click(projectCards[1], kCentre, Qt::LeftButton, Qt::ControlModifier);
    ui.settle();
    EXPECT_TRUE(ui.item("pickBar")->isVisible()) << "two picked ids show the pick bar";
    EXPECT_EQ(ui.property("pickCount", "text").toString(), QStringLiteral("2 đã chọn"));
    EXPECT_EQ(projectCards[0]->property("picked").toBool(), true);

    // Switching pick mode on drops the two earlier picks, which is why the bar stays but its
    // delete button is disabled.
    ui.click(ui.item("pickToggle"));
    ui.settle();
    EXPECT_TRUE(ui.item("pickBar")->isVisible()) << "pick mode shows the bar with nothing picked";
    EXPECT_FALSE(ui.item("pickDelete")->isEnabled());
    // In pick mode the card for a new project is dimmed. Opacity is a floating-point value, so it
    // is compared with a small margin.
    EXPECT_NEAR(ui.item("newProjectCard")->opacity(), 0.35, 1e-6);
    EXPECT_TRUE(ui.item(projectCards[0], "cardCheck")->isVisible());
    // Leaves pick mode again; otherwise the plain click below would pick the card and not open it.
    ui.click(ui.item("pickToggle"));
    ui.settle();

    ui.click(projectCards[0]);
    ui.settle();
    EXPECT_EQ(library->navigation()->screen(), Screen::Project);
    // The expected album is read from the clicked card, so the test holds whichever project the
    // order puts first.
    EXPECT_EQ(library->browsing()->source().albumID,
              Uuid(*Uuid::parse(projectCards[0]->property("albumId").toString().toStdString())));
}

TEST_F(HomeViewTest, SheetsOpenFromTheirStateAndResetItOnClose) {
    QmlHarness ui(QSize(1440, 900));
    loadHome(ui);
    ui.click(ui.item("newProjectButton"));
    ui.settle();
    QObject* newSheet = ui.object("newProjectSheet");
    EXPECT_TRUE(newSheet->property("visible").toBool());
    QMetaObject::invokeMethod(newSheet, "close");
    ui.settle();
    // Closing the sheet must write back to the state. If newProject stayed true, asking for the
    // sheet again would change nothing and it would not reopen.
    EXPECT_FALSE(ui.evaluate("root.homeState.newProject").toBool());

    ui.key(Qt::Key_N, Qt::ControlModifier);
    ui.settle();
    EXPECT_TRUE(newSheet->property("visible").toBool()) << "Command-N";
    QMetaObject::invokeMethod(newSheet, "close");

    // Started from the state, as a menu entry would do it. The sheet has to pick up the id and the
    // name from there.
    ui.evaluate(QStringLiteral("root.homeState.run('rename', '%1', [])").arg(text(picks)));
    ui.settle();
    QObject* renameSheet = ui.object("renameProjectSheet");
    EXPECT_TRUE(renameSheet->property("visible").toBool());
    EXPECT_EQ(renameSheet->property("albumId").toString(), text(picks));
    EXPECT_EQ(renameSheet->property("albumName").toString(), QStringLiteral("Chọn lọc"));
    QMetaObject::invokeMethod(renameSheet, "close");
    ui.settle();
    EXPECT_TRUE(ui.evaluate("root.homeState.renamingId").toString().isEmpty());
}

TEST_F(HomeViewTest, LaunchFlagOpensTheNewProjectSheet) {
    QmlHarness ui(QSize(1024, 700));
    expose(ui);
    ui.load(QStringLiteral(R"(
        import Velmora.Home
        HomeView {
            %1
            launchArguments: ["velmora", "--new-project"]
        })")
                .arg(QLatin1String(kParts)));
    ui.settle();
    EXPECT_TRUE(ui.object("newProjectSheet")->property("visible").toBool());
}

TEST_F(HomeViewTest, CameraChipFollowsTheCamera) {
    QmlHarness ui(QSize(1440, 900));
    loadHome(ui);
    QQuickItem* chip = ui.item("cameraChip");
    EXPECT_EQ(chip->property("accessibleLabel").toString(), QStringLiteral("Chưa cắm máy"));
    // The dash in quotes stands where the name of the active project goes, as none is active yet.
    EXPECT_EQ(chip->property("toolTipText").toString(),
              QStringLiteral("Chưa cắm máy ảnh · Chụp có dây: ảnh mới vào dự án “—”"));
    EXPECT_EQ(ui.item(chip, "cameraChipSymbol")->property("symbol").toString(),
              QStringLiteral("cable.connector.slash"));

    // The session opens before the camera has a name, so the label falls back to the general word
    // for a camera until setDeviceName delivers one.
    camera.setSessionOpen(true);
    library->setActiveSessionID(wedding);
    ui.settle();
    EXPECT_EQ(chip->property("accessibleLabel").toString(), QStringLiteral("Máy ảnh")) << "a session without a name";
    EXPECT_EQ(chip->property("toolTipText").toString(),
              QStringLiteral("Đã kết nối máy ảnh · Chụp có dây: ảnh mới vào dự án “Cưới Lan & Minh”"));
    camera.setDeviceName(QStringLiteral("Z 6II"));
    ui.settle();
    EXPECT_EQ(chip->property("accessibleLabel").toString(), QStringLiteral("Z 6II"));

    // The active project's card reads "Đang chụp" while the session is open.
    QQuickItem* activeCard = nullptr;
    // The badge needs both conditions set above, an open session and this project as the active
    // one.
    for (QQuickItem* card : cards(ui, "projectGrid"))
        if (card->property("albumId").toString() == text(wedding)) activeCard = card;
    ASSERT_TRUE(activeCard);
    EXPECT_EQ(ui.item(activeCard, "tetherBadgeLabel")->property("text").toString(), QStringLiteral("Đang chụp"));

    ui.click(chip);
    EXPECT_TRUE(library->cameraUse()->showTether());
}

TEST_F(HomeViewTest, TetherRowInThePhoneLayout) {
    QmlHarness ui(QSize(420, 800));
    // The extra text turns on the phone layout and adds a counter to the root object; tetherAction
    // raises it, so the test can read how often the row was triggered.
    loadHome(ui, QStringLiteral(R"(
        embedded: true
        property int tethers: 0
        tetherAction: function() { ++tethers })"));
    EXPECT_FALSE(ui.item("homeHeader")->isVisible()) << "no header in the phone layout";
    QQuickItem* row = ui.item("tetherRow");
    EXPECT_TRUE(row->isVisible());
    EXPECT_EQ(ui.property("tetherStatus", "text").toString(), QStringLiteral("Cáp · Wi-Fi · Live view"));
    EXPECT_FALSE(ui.item("liveViewPill")->isVisible());
    EXPECT_TRUE(ui.item("newProjectCard")->property("row").toBool());

    // Wi-Fi alone counts as connected here, as the session was not opened. The live view pill
    // needs the second flag as well, which is set a few lines below.
    camera.setWifiConnected(true);
    ui.settle();
    EXPECT_EQ(ui.property("tetherStatus", "text").toString(), QStringLiteral("Máy ảnh đã kết nối"));
    EXPECT_FALSE(ui.item("liveViewPill")->isVisible()) << "connected, but no live view";
    camera.setLiveViewSupported(true);
    ui.settle();
    EXPECT_TRUE(ui.item("liveViewPill")->isVisible());
    ui.click(ui.item("liveViewPill"));
    EXPECT_TRUE(library->cameraUse()->cameraRemote());

    // Clicks near the left end, away from the pill that is now shown in the row. A count of
    // exactly 1 also shows that the earlier click on the pill did not trigger the row.
    ui.click(row, QPointF(30, row->height() / 2));
    EXPECT_EQ(ui.rootProperty("tethers").toInt(), 1);
    ui.screenshot("home-phone");
}

TEST_F(HomeViewTest, NarrowWindowKeepsTheHeaderInOneRow) {
    QmlHarness ui(QSize(1024, 700));
    addUnfiled(1);
    loadHome(ui);
    EXPECT_TRUE(ui.evaluate("root.homeState !== null").toBool());
    QQuickItem* header = ui.item("homeHeader");
    EXPECT_DOUBLE_EQ(header->height(), 48);
    const QQuickItem* actions = ui.item("homeActions");
    // Maps the right edge of the actions into the header's own coordinates; a value above the
    // header's width would mean that buttons run off the window. The height of 48 above shows that
    // they did not wrap into a second row.
    EXPECT_LE(actions->mapToItem(header, QPointF(actions->width(), 0)).x(), header->width());
    ui.screenshot("home-1024x700");
}

}  // namespace
}  // namespace velmora::test
