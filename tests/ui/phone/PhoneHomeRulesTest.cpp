/*
 * Checks the rules and states behind the phone's home, its project strips and its account page.
 * The plain rule functions are tested with tables of inputs. The state objects are handed the
 * parts of a real library, and the tests run commands on them, then read the result from the
 * library or from another state sharing the same navigation. Some results arrive only at a later
 * turn of the event loop, so those tests wait for them.
 */
#include "CatalogViewFixture.h"
#include "home/AlbumIds.h"
#include "library/BrowsingState.h"
#include "library/CameraUse.h"
#include "library/Desktop.h"
#include "library/Exports.h"
#include "library/Importer.h"
#include "library/Library.h"
#include "library/Navigation.h"
#include "library/PhotoCatalog.h"
#include "phone/PhoneHomeRules.h"
#include "phone/PhoneHomeState.h"
#include "phone/PhoneMeRules.h"
#include "phone/PhoneMeState.h"
#include "phone/PhoneSessionsState.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QSignalSpy>
#include <QTest>

namespace velmora::test {
namespace {

using ui::MePage;
using ui::PhoneTab;
using ui::SessionBadge;

TEST(PhoneHomeRulesTest, SessionBadgesAndPromoTargets) {
    const struct {
        bool missing, active, cameraOpen;
        SessionBadge want;
        const char* why;
    } badges[] = {
        {true, true, true, SessionBadge::MissingFolder, "the missing folder wins over the state badge"},
        {false, true, true, SessionBadge::Shooting, "the active project with a camera session"},
        {false, true, false, SessionBadge::Receiving, "the active project without a camera session"},
        {false, false, true, SessionBadge::None, "any other project"},
    };
    // The flags are weighed in order. A missing folder decides alone, then an inactive project
    // gets no badge even with a camera open, and only for the active project does the camera
    // choose between the last two.
    for (const auto& c : badges) EXPECT_EQ(ui::sessionBadge(c.missing, c.active, c.cameraOpen), c.want) << c.why;

    const struct {
        const char* target;
        bool opens;
    } promos[] = {
        {"community", true},   {"community:abc", true},    {"::community", true}, {":community:", true},
        {"communityx", false}, {"other:community", false}, {"", false},           {":::", false},
    };
    // The first non-empty part between colons decides. "::community" skips two empty parts and
    // opens, "other:community" stops at "other" and does not, and ":::" has no part at all.
    for (const auto& c : promos) EXPECT_EQ(ui::promoOpensCommunity(c.target), c.opens) << '"' << c.target << '"';
}

TEST(PhoneMeRulesTest, PagesRowsAndVersionLine) {
    EXPECT_EQ(ui::mePageFrom("services"), MePage::Services);
    EXPECT_EQ(ui::mePageFrom("webSignIn"), MePage::WebSignIn);
    EXPECT_EQ(ui::mePageFrom("studio"), MePage::Studio);
    EXPECT_FALSE(ui::mePageFrom(""));
    // Names match by exact case, so "Studio" finds no page although "studio" does.
    EXPECT_FALSE(ui::mePageFrom("Studio"));

    const auto signedOut = ui::meNavigationRows(false);
    ASSERT_EQ(signedOut.size(), 1u) << "signed out, card 1 holds only the photo library";
    EXPECT_STREQ(signedOut[0].title, "Thư viện ảnh");
    EXPECT_TRUE(signedOut[0].last);
    const auto signedIn = ui::meNavigationRows(true);
    ASSERT_EQ(signedIn.size(), 5u);
    const char* commands[] = {"nimbra", "export", "studio", "services", "library"};
    // The order is fixed by the command list, and only the final row, index 4 of 5, is marked
    // last.
    for (std::size_t i = 0; i < signedIn.size(); ++i) {
        EXPECT_STREQ(signedIn[i].command, commands[i]);
        EXPECT_EQ(signedIn[i].last, i + 1 == signedIn.size());
    }

    EXPECT_EQ(ui::meVersionLine("1.2", "34"), "Velmora Photo 1.2 (34)");
    EXPECT_EQ(ui::meVersionLine("1.2", ""), "Velmora Photo 1.2") << "no build number: no parentheses";
    // An empty version leaves the trailing space in place.
    EXPECT_EQ(ui::meVersionLine("", ""), "Velmora Photo ");
}

// A file chooser that answers what the test set.
class ChosenDesktop final : public Desktop {
public:
    Chosen answer;
    // Answers within the call itself. Until a test fills `answer` it is a default Chosen, which
    // stands for a chooser closed without a choice.
    void chooseFilesOrFolders(const FileChoice&, std::function<void(Chosen)> done) override { done(answer); }
    void reveal(const std::filesystem::path&) override {}
};

class PhoneSessionsTest : public CatalogViewFixture {
protected:
    // `count` projects in all (the fixture has two), newest first.
    void addProjects(int count) {
        library->catalog().editAlbums([&](std::vector<Album>& albums) {
            // Starts at 2 to count the fixture's own projects, so a count of 2 adds none and 11
            // adds nine.
            for (int i = 2; i < count; ++i) {
                Album project;
                project.id = Uuid::random();
                project.name = "Dự án " + std::to_string(i);
                project.kind = Album::Kind::session((folder / "Projects" / project.name).string());
                // One second apart and rising, so a project added later is also newer and the
                // order has no ties.
                project.created = Date{710'000'000.0 + i};
                albums.push_back(project);
            }
            return true;
        });
    }
    static void settle() { QCoreApplication::processEvents(); }
    // The parts the phone home hands its project strips.
    void handParts(ui::PhoneSessionsState& sessions) {
        sessions.setCatalog(library->photoCatalog());
        sessions.setBrowsing(library->browsing());
        sessions.setUpkeep(library->upkeep());
        sessions.setEditing(library->editing());
        sessions.setProjects(library->projects());
        sessions.setNavigation(library->navigation());
        sessions.setCameraUse(library->cameraUse());
        sessions.setImporter(library->importer());
    }
};

TEST_F(PhoneSessionsTest, TheStripsShowTenAndEightNewestProjects) {
    const struct {
        int projects;
        int recent, feed;
        bool more;
    } cases[] = {{2, 2, 2, false}, {9, 9, 8, false}, {10, 10, 8, false}, {11, 10, 8, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.projects);
        // Each case needs a catalog with just the fixture's two projects. Without the restart, the
        // case for 10 would add eight to the nine already there and end with 17.
        TearDown();
        SetUp();
        addProjects(c.projects);
        // Declared inside the loop, so it is gone before the next round tears its library down.
        ui::PhoneSessionsState sessions;
        handParts(sessions);
        // Fills the strip now instead of waiting for a scheduled refresh, so the counts can be
        // read on the next lines.
        sessions.recent()->refreshNow();
        ASSERT_EQ(int(library->browsing()->sessions().size()), c.projects);
        EXPECT_EQ(sessions.recent()->count(), c.recent);
        EXPECT_EQ(sessions.feedProjects()->count(), c.feed);
        EXPECT_EQ(sessions.hasMore(), c.more) << "\"Tất cả\" shows only past ten";
        EXPECT_EQ(sessions.recent()->albumIds().front(), library->browsing()->sessions().front().id) << "newest first";
    }
}

TEST_F(PhoneSessionsTest, TheTileMenuFollowsTheLiveAlbumAndTheActiveProject) {
    ui::PhoneSessionsState sessions;
    handParts(sessions);
    // Reads the first section of the menu and marks each disabled entry with "×", so one list
    // comparison covers titles, order and enabled state.
    const auto titles = [&](const Uuid& id) {
        QStringList shown;
        for (const QVariant& entry : sessions.menu(ui::idText(id)).front().toList())
            shown.append(entry.toMap().value("title").toString() +
                         (entry.toMap().value("enabled").toBool() ? "" : "×"));
        return shown;
    };
    EXPECT_EQ(titles(wedding),
              (QStringList{"Mở", "Chụp tiếp vào phiên này", "Tạo album & mã QR…", "Ảnh chụp có dây vào phiên này"}));
    library->catalog().editAlbums([&](std::vector<Album>& albums) {
        // Giving the album a live gallery is what turns the "create album" entry into the delivery
        // one; the other titles stay.
        albums[0].live = LiveGallery{.id = "live-1"};
        return true;
    });
    library->setActiveSessionID(wedding);
    EXPECT_EQ(titles(wedding), (QStringList{"Mở", "Chụp tiếp vào phiên này", "Giao khách: mã QR, ngày xoá, PIN…",
                                            "Ảnh chụp có dây vào phiên này×"}))
        << "the active project cannot be made the target again";

    // Starts with the wedding active, so the change of the active project can only come from this
    // command.
    sessions.run("tether", ui::idText(portrait));
    EXPECT_EQ(library->activeSessionID(), portrait);
    sessions.run("deliver", ui::idText(portrait));
    // Delivery has no screen of its own here: the command opens the tether screen on its Deliver
    // tab.
    EXPECT_TRUE(library->cameraUse()->showTether());
    EXPECT_EQ(library->cameraUse()->sessionTab(), CameraUse::SessionTab::Deliver);
}

TEST_F(PhoneSessionsTest, ACancelledEditPickTakesTheMarkBack) {
    // Its answer is left untouched, which makes the pick below a cancelled one.
    auto desktop = std::make_shared<ChosenDesktop>();
    library->setDesktop(desktop);
    ui::PhoneSessionsState sessions;
    handParts(sessions);
    sessions.pickToEdit();
    // The mark may be taken back only after pickToEdit() has returned, so the test polls instead
    // of checking once.
    ASSERT_TRUE(QTest::qWaitFor([&] { return !library->importer()->pendingPickToEdit(); }, 5000))
        << "a later import must not start editing";
}

class PhoneMeStateTest : public CatalogViewFixture {
protected:
    void SetUp() override {
        CatalogViewFixture::SetUp();
        // The chosen tab is written to the defaults, which do not belong to one library. The key
        // is removed before and after each test, so a stored "cloud" cannot reach the next one.
        Library::defaults().remove(ui::kPhoneTabKey);
    }
    void TearDown() override {
        Library::defaults().remove(ui::kPhoneTabKey);
        CatalogViewFixture::TearDown();
    }
};

TEST_F(PhoneMeStateTest, RowsSwitchTheHomeTabOrCloseTheAccountSheetFirst) {
    ui::PhoneHomeState home;
    home.setNavigation(library->navigation());
    home.setCameraUse(library->cameraUse());
    ui::PhoneMeState tab;
    tab.setExports(library->exports());
    tab.setNavigation(library->navigation());
    tab.setQuestions(library->questions());
    // Gives the page a home whose tab it can switch. The sheet further down gets none and has to
    // go through the navigation.
    tab.setTabs(&home);
    EXPECT_EQ(tab.places()->count(), 1);
    tab.setHasAccount(true);
    EXPECT_EQ(tab.places()->count(), 5);

    tab.run("nimbra");
    EXPECT_EQ(home.tab(), PhoneTab::Cloud);
    // The switch is also stored, so the tab can be read back from the defaults.
    EXPECT_EQ(Library::defaults().string(ui::kPhoneTabKey), "cloud");
    tab.run("library");
    EXPECT_EQ(home.tab(), PhoneTab::Projects);
    tab.run("studio");
    EXPECT_EQ(tab.page(), MePage::Studio);
    // An empty name matches no page and so closes the open one.
    tab.openPage("");
    EXPECT_EQ(tab.page(), MePage::None);

    tab.run("export");
    // The sheet's tab is set at once but its showing is put off, so the two are checked on either
    // side of a wait.
    EXPECT_EQ(library->exports()->exportSheetTab(), Exports::ExportSheetTab::Nimbra);
    EXPECT_FALSE(library->exports()->showExportJobs()) << "the sheet opens at the next turn";
    EXPECT_TRUE(QTest::qWaitFor([&] { return library->exports()->showExportJobs(); }, 2000));
    // Put back by hand, because the second half of the test uses the same flag.
    library->exports()->setShowExportJobs(false);

    ui::PhoneMeState sheet;
    sheet.setExports(library->exports());
    sheet.setNavigation(library->navigation());
    sheet.setQuestions(library->questions());
    sheet.setInSheet(true);
    sheet.setHasAccount(true);
    QSignalSpy closed(&sheet, &ui::PhoneMeState::closeRequested);
    // Opened on purpose, so the check after the command proves that the command closed it.
    library->exports()->setShowExportJobs(true);
    sheet.run("nimbra");
    EXPECT_EQ(closed.count(), 1);
    EXPECT_FALSE(library->exports()->showExportJobs());
    // `home` was not touched directly; it follows because both states share the library's
    // navigation.
    EXPECT_EQ(home.tab(), PhoneTab::Cloud) << "the Nimbra screen, which the phone home shows as its tab";
    sheet.run("library");
    // The spy counts from its creation, so 2 means one more close request for this command.
    EXPECT_EQ(closed.count(), 2);
    EXPECT_EQ(library->navigation()->screen(), Screen::Home);
}

}  // namespace
}  // namespace velmora::test
