/*
 * Launches the whole application with phone arguments over a fresh catalog folder and drives it
 * through its QML object tree, finding items by object name. The tab and the receive page are read
 * and written as properties of the object named phoneHomeState. A test calls start() before the
 * other helpers, since they go through the app it creates; projects and photos are then put
 * straight into the running catalog. Content that loads or renders later is polled with
 * eventually(). The stored tab outlives an app instance, so it is cleared around each test, and a
 * second start() inside a test plays the next run.
 */
#include "ScreenTexts.h"
#include "ShellTesting.h"
#include "TestService.h"
#include "library/BrowsingState.h"
#include "library/Library.h"
#include "library/Navigation.h"
#include "library/PhotoCatalog.h"
#include "library/PhotoItem.h"
#include "library/SelectionState.h"
#include "phone/PhoneHomeState.h"
#include "phone/PhoneTab.h"
#include "shell/AppIdentity.h"
#include "shell/AppLanguage.h"

#include <QAbstractItemModel>
#include <QCoreApplication>
#include <QTest>

#include <tuple>

namespace velmora::test {
namespace {

namespace fs = std::filesystem;
using ui::PhoneTab;

// The application started with "--phone" over its own catalog at a phone's size: the home's
// tabs as the launch arguments and the stored tab choose them.
class PhoneHomeScreensTest : public testing::Test {
protected:
    // A tab left in the defaults by an earlier run would otherwise decide what a launch without
    // "--phone-tab" opens.
    void SetUp() override { Library::defaults().remove(ui::kPhoneTabKey); }
    void TearDown() override {
        // The app goes while its catalog variable is still set, and the key is removed last so
        // that a tab the app stored goes too.
        app.reset();
        unsetenv("VELMORA_CATALOG");
        Library::defaults().remove(ui::kPhoneTabKey);
    }

    // May be called again within a test: the previous app is destroyed before the folder and the
    // variable change. The folder takes the running test's name unless one is given, so a second
    // run passes a name to get a folder of its own. A failed ASSERT here returns from start()
    // alone; the test body goes on.
    void start(QStringList arguments, const std::string& name = {}) {
        app.reset();
        folder = freshDirectory(name.empty() ? testing::UnitTest::GetInstance()->current_test_info()->name() : name);
        setenv("VELMORA_CATALOG", (folder / "catalog.glintcat.json").c_str(), 1);
        app = std::make_unique<VelmoraApp>(appOptions(arguments));
        QSignalSpy startedUp(app.get(), &VelmoraApp::startedUp);
        ASSERT_TRUE(app->start());
        // wait() counts only emissions that come after it is entered, so this relies on startedUp
        // arriving from the event loop once start() has returned.
        ASSERT_TRUE(startedUp.wait(30000));
        app->mainWindow()->resize(390, 844);
        // The new size reaches the content item through the event loop. The bound of 780 accepts
        // content up to 64 pixels shorter than the 844 asked for.
        ASSERT_TRUE(eventually([&] { return app->mainWindow()->contentItem()->height() >= 780; }))
            << "the window takes the phone's size";
        // tab() and the tests use homeState() without a null check, so the object has to exist
        // before start() ends.
        ASSERT_TRUE(eventually([&] { return homeState() != nullptr; })) << "the phone home shows";
    }

    Library& lib() { return app->library(); }
    QQuickItem* find(const char* name) const { return child(app->mainWindow(), name); }
    QObject* homeState() const { return app->mainWindow()->findChild<QObject*>("phoneHomeState"); }
    PhoneTab tab() const { return PhoneTab(homeState()->property("tab").toInt()); }
    // Runs the event loop between checks for up to 20 seconds, so loading and queued work go on
    // while the test waits.
    bool eventually(const std::function<bool()>& condition) { return QTest::qWaitFor(condition, 20000); }
    // The loaded content of a tab's page.
    QQuickItem* page(const char* name) const {
        // Null when the loader is not found and also while it has no item yet, so waiting for a
        // non-null page waits for the load.
        QQuickItem* loader = find(name);
        return loader ? qobject_cast<QQuickItem*>(loader->property("item").value<QObject*>()) : nullptr;
    }
    // True when the item exists and neither it nor an ancestor is hidden. Position plays no part:
    // an item scrolled out of view still counts as shown.
    bool shown(const char* name) const {
        QQuickItem* item = find(name);
        if (!item) return false;
        for (QQuickItem* it = item; it; it = it->parentItem())
            if (!it->isVisible()) return false;
        return true;
    }

    void addProjects(int count) {
        // Each project is a session album with a real directory under the run's folder. Numbering
        // restarts at 1 on each call, so a second call in the same run would repeat names and
        // directories.
        lib().catalog().editAlbums([&](std::vector<Album>& albums) {
            for (int i = 0; i < count; ++i) {
                Album project;
                project.id = Uuid::random();
                project.name = "Buổi chụp " + std::to_string(i + 1);
                project.kind = Album::Kind::session((folder / project.name).string());
                fs::create_directories(folder / project.name);
                // Rising dates give the projects a definite order: the eleventh is 10000 later
                // than the first.
                project.created = Date{720'000'000.0 + i * 1000};
                albums.push_back(project);
            }
            return true;
        });
    }
    // Stops the moving picture so that a screenshot does not depend on the moment it is taken.
    // Where the item is absent, only the pending events run.
    void still() {
        if (QQuickItem* art = find("beforeAfterArt")) art->setProperty("sweeping", false);
        QCoreApplication::processEvents();
    }

    // The current run's directory, replaced by each start(): it holds the catalog, the projects'
    // directories and the test photo.
    fs::path folder;
    // Null until start(). Everything found through it, items and state objects alike, dies with it
    // at the next start().
    std::unique_ptr<VelmoraApp> app;
};

TEST_F(PhoneHomeScreensTest, TetherOpensTheReceivePageWithTenRecentSessions) {
    start({"velmora", "--phone", "--phone-tab", "tether"});
    // Eleven is the smallest number that can show a limit of ten.
    addProjects(11);
    // Tether does not stay a tab of its own: the launch argument ends as Projects with tetherOpen
    // set, which is why the page is checked apart from the tab.
    EXPECT_EQ(tab(), PhoneTab::Projects);
    EXPECT_EQ(Library::defaults().string(ui::kPhoneTabKey), "projects") << "\"tether\" is stored as the projects tab";
    ASSERT_TRUE(eventually([&] { return shown("tetherPage"); }));
    EXPECT_EQ(find("tetherPageTitle")->property("text").toString(), "Kết nối máy ảnh");
    ASSERT_TRUE(eventually([&] {
        QQuickItem* tiles = find("recentSessionTiles");
        return tiles && tiles->property("count").toInt() == 10;
    })) << "eleven sessions show ten tiles";
    EXPECT_TRUE(shown("recentSeeAll")) << "and \"Tất cả\"";
    saveScreenshot(app->mainWindow(), "phone-tab-tether");

    QQuickItem* seeAll = find("recentSeeAll");
    // The checks after this do not poll, so the page has to hide and the list to show as soon as
    // the property changes.
    homeState()->setProperty("tetherOpen", false);
    EXPECT_FALSE(shown("tetherPage")) << "\"Tất cả\" goes back to the project list";
    EXPECT_TRUE(shown("homeView"));
    (void)seeAll;
}

TEST_F(PhoneHomeScreensTest, CloudSelectsTheAlbumManagersTabAndBogusShowsHome) {
    start({"velmora", "--phone", "--phone-tab", "cloud"});
    EXPECT_EQ(tab(), PhoneTab::Cloud);
    ASSERT_TRUE(eventually([&] { return page("cloudTab") != nullptr; }));
    // The name belongs to the loaded item, not to its loader, so it is read through page() and not
    // find().
    EXPECT_EQ(page("cloudTab")->objectName(), "nimbraManager");
    EXPECT_EQ(page("cloudTab")->property("style").toInt(), 2) << "the manager's tab style";
    saveScreenshot(app->mainWindow(), "phone-tab-cloud");

    // An unusable argument leaves the stored tab in force. With the first launch's tab still
    // stored, the second run could open there and Home would prove nothing.
    Library::defaults().remove(ui::kPhoneTabKey);
    start({"velmora", "--phone", "--phone-tab", "bogus"}, "bogus-run");
    EXPECT_EQ(tab(), PhoneTab::Home);
    EXPECT_TRUE(eventually([&] { return shown("phoneFeed"); }));
}

TEST_F(PhoneHomeScreensTest, TheFeedShowsEightOfNineProjects) {
    // The application's own pictures, as the installed program finds them beside itself.
    ScopedEnvironment resources("VELMORA_RESOURCES", VELMORA_UI_SOURCE_DIR "/../../resources");
    start({"velmora", "--phone"});
    // Nine is one more than the feed's eight cards. They are added after the launch, so the count
    // has to follow the live catalog.
    addProjects(9);
    ASSERT_TRUE(eventually([&] {
        QQuickItem* cards = find("feedProjectCards");
        return cards && cards->property("count").toInt() == 8;
    }));
    EXPECT_TRUE(shown("recentProjects"));
    EXPECT_EQ(find("tetherStatus")->property("text").toString(), "Cáp · Wi-Fi · Live view");
    still();
    saveScreenshot(app->mainWindow(), "phone-tab-home");

    // Writing Tether to the property takes the same turn as the launch argument: the tab reads
    // back as Projects and tetherOpen becomes true.
    homeState()->setProperty("tab", int(PhoneTab::Tether));
    EXPECT_EQ(tab(), PhoneTab::Projects) << "the camera card opens the receive-shots page";
    EXPECT_TRUE(homeState()->property("tetherOpen").toBool());
    // The tab is Projects already, so tetherOpen is what shows that the call did its work.
    QMetaObject::invokeMethod(homeState(), "openProjects");
    EXPECT_FALSE(homeState()->property("tetherOpen").toBool());
    saveScreenshot(app->mainWindow(), "phone-tab-projects");
}

TEST_F(PhoneHomeScreensTest, SignedOutTheAccountTabHasOnlyTheLibraryAndTheBuildsVersion) {
    // As main() names the process before anything else.
    QCoreApplication::setApplicationVersion(QString::fromUtf8(applicationVersion()));
    start({"velmora", "--phone", "--phone-tab", "me"});
    ASSERT_TRUE(eventually([&] { return shown("mePlaces"); }));
    QObject* me = app->mainWindow()->findChild<QObject*>("phoneMeState");
    ASSERT_NE(me, nullptr);
    auto* places = me->property("places").value<QAbstractItemModel*>();
    ASSERT_NE(places, nullptr);
    ASSERT_EQ(places->rowCount(), 1);
    EXPECT_FALSE(shown("meSignOut"));
    EXPECT_FALSE(shown("meRow_webSignIn"));
    EXPECT_EQ(find("meVersion")->property("text").toString(),
              QStringLiteral("Velmora Photo ") + QString::fromUtf8(applicationVersion()));
    // The version belongs to the process and not to the app object, so it is emptied again for the
    // tests that follow.
    QCoreApplication::setApplicationVersion({});
    saveScreenshot(app->mainWindow(), "phone-tab-me");

    // Runs the library row by its id. The account tab's state has to move the home's state for the
    // tab to change here.
    QMetaObject::invokeMethod(me, "run", Q_ARG(QString, "library"));
    EXPECT_EQ(tab(), PhoneTab::Projects);
}

TEST_F(PhoneHomeScreensTest, ATabChosenInOneRunIsTheTabOfTheNext) {
    start({"velmora", "--phone"});
    EXPECT_EQ(tab(), PhoneTab::Home);
    homeState()->setProperty("tab", int(PhoneTab::Community));
    ASSERT_TRUE(eventually([&] { return page("communityTab") != nullptr; }));
    saveScreenshot(app->mainWindow(), "phone-tab-community");
    // The second run gets another folder and so another catalog; what the two runs share is the
    // defaults, and the tab can only have come from there.
    start({"velmora", "--phone"}, "second-run");
    EXPECT_EQ(tab(), PhoneTab::Community);
}

TEST_F(PhoneHomeScreensTest, TheLUTModuleOpensTheLooksPanelOnTheEditScreen) {
    // The shipped LUTs, as the installed program finds them beside itself.
    ScopedEnvironment resources("VELMORA_RESOURCES", VELMORA_UI_SOURCE_DIR "/../../resources");
    // The module is asked for at launch, when there is no photo yet, so the request has to last
    // until enterEdit() below.
    start({"velmora", "--phone", "--phone-open", "lut"});
    const fs::path file = folder / "IMG_0001.JPG";
    QImage image(600, 400, QImage::Format_RGB32);
    // A gradient gives the LUTs varied colours to work on. Red runs from 60 to 209 (60 + 599 / 4)
    // and green from 90 to 189, so no channel leaves the range 0 to 255.
    for (int y = 0; y < 400; ++y)
        for (int x = 0; x < 600; ++x) image.setPixelColor(x, y, QColor(60 + x / 4, 90 + y / 4, 140));
    ASSERT_TRUE(image.save(QString::fromStdString(file.string()), "JPEG", 92));
    auto photo = std::make_shared<PhotoItem>(Uuid::random(), file, EditSettings::neutral(), false);
    // The order follows a user's way in: the photo is registered and the visible list refreshed
    // before the project screen opens, and it is made the current photo before editing starts.
    lib().catalog().registerPhoto(photo);
    lib().browsing()->refreshVisible(false);
    lib().navigation()->setScreen(Screen::Project);
    lib().selectionState()->setCurrentID(photo->id);
    lib().navigation()->enterEdit();
    ASSERT_TRUE(eventually([&] { return shown("lookPanel"); })) << "the LUT module shows the looks panel";
    auto* looks = app->mainWindow()->findChild<QObject*>("lookPanelState");
    ASSERT_NE(looks, nullptr);
    EXPECT_TRUE(looks->property("lutMode").toBool());
    EXPECT_EQ(looks->property("folder").toString(), "builtIn");
    QQuickItem* panel = find("lookPanel");
    // The panel may reach its height only after some layout passes. The tolerance is strict: 258.5
    // would pass, 260 would not.
    ASSERT_TRUE(eventually([&] { return std::abs(panel->height() - 259) < 1; }))
        << "390 × 844 without the slider; state " << looks->property("panelHeight").toDouble() << " screen "
        << looks->property("screenHeight").toDouble();
    // Counts the cells that exist at this moment and already have a picture. Two are enough, so
    // the test does not wait for the whole set; a missing grid or content item just means another
    // try.
    ASSERT_TRUE(eventually([&] {
        QQuickItem* grid = find("lookGrid");
        auto* content = grid ? grid->property("contentItem").value<QQuickItem*>() : nullptr;
        if (!content) return false;
        int pictures = 0;
        for (QQuickItem* cell : content->childItems())
            if (cell->objectName() == "lookCell" && cell->property("hasPicture").toBool()) ++pictures;
        return pictures >= 2;
    })) << "the built-in LUTs are rendered on the photo; proxy "
        << photo->proxy.has_value() << " analysis " << bool(photo->analysis) << " cells "
        << looks->property("cells").value<QObject*>()->property("count").toInt();
    saveScreenshot(app->mainWindow(), "phone-looks-panel");
}

TEST_F(PhoneHomeScreensTest, InEnglishNoTabShowsAVietnameseLetter) {
    // With no stored choice, the language has to come from the list passed to applyAtStartUp().
    UserDefaults::standard().remove(AppLanguage::kChoiceKey);
    ASSERT_EQ(AppLanguage::shared().applyAtStartUp({"en-US"}, VELMORA_TRANSLATIONS), AppLanguage::Choice::En);
    start({"velmora", "--phone"});
    // Content is either a loader or a plain item. A loader can be visible while still empty, and
    // an empty page has no text to object to, so a loader counts as ready only when page() returns
    // its item.
    const auto expectEnglish = [&](const char* screen, const char* content) {
        ASSERT_TRUE(eventually([&] {
            return shown(content) && (page(content) || !find(content)->inherits("QQuickLoader"));
        })) << screen
            << " shows its content";
        QCoreApplication::processEvents();
        std::map<QString, QString> texts;
        collectTexts(app->mainWindow()->contentItem(), QString(), texts);
        std::string vietnamese;
        // The language's own name, "Tiếng Việt", is allowed in English too. Offending texts are
        // gathered first, so that one failure lists them all with their places.
        for (const auto& [text, where] : texts)
            if (hasVietnameseLetter(text) && text != QStringLiteral("Tiếng Việt"))
                vietnamese += "\n  \"" + text.toStdString() + "\" at " + where.toStdString();
        EXPECT_TRUE(vietnamese.empty()) << screen << " shows Vietnamese:" << vietnamese;
        saveScreenshot(app->mainWindow(), QStringLiteral("english-phone-") + QLatin1String(screen));
    };
    still();
    expectEnglish("home", "feedTab");
    for (const auto& [tab, name, content] : {std::tuple{PhoneTab::Community, "community", "communityTab"},
                                             {PhoneTab::Projects, "projects", "projectsTab"},
                                             {PhoneTab::Cloud, "cloud", "cloudTab"},
                                             {PhoneTab::Me, "me", "meTab"}}) {
        homeState()->setProperty("tab", int(tab));
        expectEnglish(name, content);
    }
    // Done apart from the loop because no tab page answers to it: the value opens tetherPage under
    // Projects.
    homeState()->setProperty("tab", int(PhoneTab::Tether));
    expectEnglish("tether", "tetherPage");
    // The language is shared by the process, and other tests here compare Vietnamese texts, so it
    // is set back once the English app is gone.
    app.reset();
    AppLanguage::shared().applyAtStartUp({"vi"}, VELMORA_TRANSLATIONS);
}

}  // namespace
}  // namespace velmora::test
