#include "AnimationClock.h"
#include "ScreenTexts.h"
#include "ShellTesting.h"
#include "library/BrowsingState.h"
#include "library/CameraUse.h"
#include "library/Exports.h"
#include "library/Library.h"
#include "library/Navigation.h"
#include "library/Projects.h"
#include "library/Rendering.h"
#include "library/Screens.h"
#include "library/SelectionState.h"
#include "shell/AppLanguage.h"
#include "shell/MenuCommands.h"
#include "util/UserDefaults.h"

#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>
#include <QQuickItem>
#include <QTest>

#include <filesystem>
#include <map>
#include <set>

namespace velmora::test {
namespace {

namespace fs = std::filesystem;

constexpr int kWorkTimeout = 120000;  // decodes, analyses and renders on a busy machine

// The names of the languages in their own language, as every language choice shows them.
bool isLanguageName(const QString& text) { return text == QStringLiteral("Tiếng Việt"); }

// The English table is installed before the application starts, as main() does for a user who
// chose English; the screens of a photographer's first project then show no Vietnamese text.
class EnglishScreensTest : public ShellFixture {
protected:
    static constexpr const char* kExportKeys[] = {"exportSettings", "exportHistory"};

    void SetUp() override {
        UserDefaults::standard().remove(AppLanguage::kChoiceKey);
        UserDefaults::standard().remove(AppLanguage::kPreferredKey);
        for (const char* key : kExportKeys) Library::defaults().remove(key);
        ASSERT_EQ(AppLanguage::shared().applyAtStartUp({"en-US"}, VELMORA_TRANSLATIONS), AppLanguage::Choice::En);
        ASSERT_EQ(QCoreApplication::translate("Velmora", "Màn hình khách"), "Client Screen") << "the English table";
        ShellFixture::SetUp();
        if (HasFatalFailure()) return;
        window()->resize(1440, 900);
        settle();
    }
    void TearDown() override {
        ShellFixture::TearDown();
        for (const std::string& key : m_openedGroups) UserDefaults::shared().remove(key);
        for (const char* key : kExportKeys) Library::defaults().remove(key);
        AppLanguage::shared().applyAtStartUp({"vi"}, VELMORA_TRANSLATIONS);
    }

    QQuickWindow* window() const { return app->mainWindow(); }
    Library& lib() const { return app->library(); }
    QQuickItem* find(const char* name) const { return child(window(), name); }
    void settle() const { settleWindow(window()); }
    void click(QQuickItem* item) {
        QTest::mouseClick(window(), Qt::LeftButton, {},
                          item->mapToScene({item->width() / 2, item->height() / 2}).toPoint());
        settle();
    }
    bool eventually(const std::function<bool()>& condition) {
        const bool met = QTest::qWaitFor(condition, kWorkTimeout);
        settle();
        return met;
    }

    // Fails with every Vietnamese text on screen and where it is; saves the screen for review.
    void expectEnglish(const QString& screen) { expectEnglishIn(window(), screen); }
    void expectEnglishIn(QQuickWindow* shown, const QString& screen) {
        std::map<QString, QString> texts;
        collectTexts(shown->contentItem(), QString(), texts);
        EXPECT_GT(texts.size(), 5u) << screen.toStdString() << " shows texts";
        std::string vietnamese;
        for (const auto& [text, where] : texts)
            if (hasVietnameseLetter(text) && !isLanguageName(text))
                vietnamese += "\n  \"" + text.toStdString() + "\" at " + where.toStdString();
        EXPECT_TRUE(vietnamese.empty()) << screen.toStdString() << " shows Vietnamese:" << vietnamese;
        saveScreenshot(shown, QStringLiteral("english-") + screen);
    }

    // Opens every collapsed section and advanced group on screen, so their rows show too. An
    // advanced group keeps its open state in the user defaults; TearDown removes what this wrote.
    void expandAll(QQuickItem* item) {
        if (!item->isVisible()) return;
        if (item->property("expanded").typeId() == QMetaType::Bool && !item->property("expanded").toBool())
            item->setProperty("expanded", true);
        const QString groupKey = item->property("defaultsKey").toString();
        if (!groupKey.isEmpty() && !item->property("open").toBool())
            for (QObject* flag : item->children())
                if (flag->property("key").toString() == groupKey) {
                    m_openedGroups.push_back(groupKey.toStdString());
                    flag->setProperty("value", true);
                }
        for (QQuickItem* child : item->childItems()) expandAll(child);
    }

    // Names of the rail's module tiles, in order.
    std::vector<QString> moduleTiles(QQuickItem* item) const {
        std::vector<QString> names;
        if (item->objectName().startsWith(u"moduleTile_") && item->isVisible()) names.push_back(item->objectName());
        for (QQuickItem* child : item->childItems())
            for (QString& name : moduleTiles(child)) names.push_back(std::move(name));
        return names;
    }

    std::vector<std::string> m_openedGroups;

    // Two photos of one shoot, with plain ASCII names, so nothing Vietnamese comes from the files.
    fs::path makeShoot() {
        const fs::path shoot = folder / "Wedding";
        fs::create_directories(shoot);
        for (const auto& [name, colour] :
             {std::pair{"IMG_0001.JPG", QColor(150, 120, 100)}, std::pair{"IMG_0002.JPG", QColor(90, 90, 95)}}) {
            QImage image(900, 600, QImage::Format_RGB32);
            image.fill(colour);
            QPainter painter(&image);
            painter.fillRect(300, 200, 300, 200, colour.darker(140));
            painter.end();
            EXPECT_TRUE(image.save(QString::fromStdString((shoot / name).string()), "JPEG", 95)) << name;
        }
        return shoot;
    }
};

TEST_F(EnglishScreensTest, HomeGridEditorAndExportShowNoVietnameseText) {
    expectEnglish(QStringLiteral("home-empty"));

    lib().projects()->newProject(makeShoot());
    ASSERT_TRUE(eventually([&] { return lib().browsing()->visible().size() == 2; }))
        << "the folder's photos were not imported";
    const Uuid project = lib().browsing()->source().albumID;
    lib().navigation()->setScreen(Screen::Home);
    settle();
    expectEnglish(QStringLiteral("home"));

    lib().navigation()->openProject(project);
    ASSERT_TRUE(eventually(
        [&] { return lib().navigation()->screen() == Screen::Project && lib().browsing()->visible().size() == 2; }));
    lib().navigation()->setViewMode(ViewMode::Grid);
    settle();
    expectEnglish(QStringLiteral("grid"));

    // The editor, module by module, each with its sections opened.
    lib().selectionState()->setCurrentID(lib().browsing()->visible().front()->id);
    lib().selectionState()->setSelection({lib().browsing()->visible().front()->id});
    lib().navigation()->setViewMode(ViewMode::Edit);
    ASSERT_TRUE(eventually([&] { return lib().rendering()->preview() != nullptr && !lib().rendering()->rendering(); }));
    const auto tiles = moduleTiles(window()->contentItem());
    ASSERT_GT(tiles.size(), 5u) << "the inspector's rail";
    for (const QString& tile : tiles) {
        SCOPED_TRACE(tile.toStdString());
        QQuickItem* item = findItem(window()->contentItem(), tile);
        ASSERT_NE(item, nullptr);
        click(item);
        expandAll(window()->contentItem());
        settle();
        expectEnglish(QStringLiteral("editor-") + tile.mid(QStringLiteral("moduleTile_").size()));
    }
    click(find("presetTile"));
    expectEnglish(QStringLiteral("editor-presets"));

    // The export sheet, with its advanced settings and upload choices open.
    lib().navigation()->setViewMode(ViewMode::Grid);
    app->commands().post(QStringLiteral("velmora.showExport"));
    settle();
    QObject* sheetState = window()->findChild<QObject*>(QStringLiteral("exportSheetState"));
    ASSERT_NE(sheetState, nullptr) << "the export sheet";
    sheetState->setProperty("uploadAfter", true);
    expandAll(window()->contentItem());
    settle();
    expectEnglish(QStringLiteral("export-sheet"));

    // One photo exported: the queue opens on its finished record.
    sheetState->setProperty("uploadAfter", false);
    settle();
    auto* sheet = qobject_cast<QQuickItem*>(sheetState->parent());
    ASSERT_NE(sheet, nullptr);
    QQuickItem* exportButton = findItem(sheet, QStringLiteral("exportButton"));
    ASSERT_NE(exportButton, nullptr);
    click(exportButton);
    ASSERT_TRUE(eventually([&] {
        return lib().exports()->exportJobs().empty() && !lib().exports()->exportHistory().empty();
    })) << "the export did not finish";
    ASSERT_TRUE(eventually([&] { return find("finishedList") != nullptr && find("finishedList")->isVisible(); }));
    expectEnglish(QStringLiteral("export-queue"));
}

// The album manager as a screen, for an account without albums: its bar, usage card, chips, the
// new-album row, the empty text and the overview.
TEST_F(EnglishScreensTest, TheAlbumManagerShowsNoVietnameseText) {
    lib().navigation()->openNimbra(std::nullopt);
    ASSERT_TRUE(eventually([&] { return find("nimbraManager") != nullptr; }));
    expectEnglish(QStringLiteral("nimbra-manager"));
}

// The home screen puts the photographer's projects before the community's strips; its new-project
// sheet names its cards as they read.
TEST_F(EnglishScreensTest, HomeShowsProjectsFirstAndTheNewProjectSheetInEnglish) {
    lib().projects()->newProject(makeShoot());
    ASSERT_TRUE(eventually([&] { return lib().browsing()->visible().size() == 2; }));
    lib().navigation()->setScreen(Screen::Home);
    settle();
    QQuickItem* projects = find("projectGrid");
    QQuickItem* strip = find("communityStrip");
    ASSERT_NE(projects, nullptr);
    ASSERT_NE(strip, nullptr);
    ASSERT_TRUE(strip->isVisible()) << "signed-in home shows the community";
    EXPECT_LT(projects->mapToScene({0, 0}).y(), strip->mapToScene({0, 0}).y()) << "projects first";

    QObject* home = window()->findChild<QObject*>(QStringLiteral("homeState"));
    ASSERT_NE(home, nullptr);
    home->setProperty("newProject", true);
    ASSERT_TRUE(eventually([&] { return find("nameHint") != nullptr && find("nameHint")->isVisible(); }));
    const QString hint = find("nameHint")->property("text").toString();
    EXPECT_TRUE(hint.contains(QStringLiteral("“Choose Photos / Folders” → Album "))) << hint.toStdString();
    EXPECT_TRUE(hint.contains(QStringLiteral("“Shooting Session” → Session "))) << hint.toStdString();
    expectEnglish(QStringLiteral("new-project-sheet"));
}

// The screens around a shoot: the settings window's account page, the quick start guide page by
// page, the session wizard, the camera remote without a camera, the community store and its share
// form, and the undo toast of a delete.
TEST_F(EnglishScreensTest, SettingsGuideSessionCameraAndUndoShowNoVietnameseText) {
    QQuickWindow* settings = app->showSettingsWindow();
    ASSERT_NE(settings, nullptr);
    settleWindow(settings);
    expectEnglishIn(settings, QStringLiteral("settings-account"));
    settings->close();

    const auto sheetOpen = [&](const char* name) {
        auto* sheet = window()->findChild<QObject*>(QLatin1String(name));
        return sheet && (sheet->property("opened").toBool() || sheet->property("visible").toBool());
    };
    const auto closeSheet = [&](const char* name) {
        QMetaObject::invokeMethod(window()->findChild<QObject*>(QLatin1String(name)), "close");
        settle();
    };
    app->commands().post(QStringLiteral("velmora.showGuide"));
    ASSERT_TRUE(eventually([&] { return sheetOpen("guideSheet") && find("guideNext") != nullptr; }));
    for (int page = 1;; ++page) {
        expectEnglish(QStringLiteral("guide-%1").arg(page));
        QQuickItem* next = find("guideNext");
        if (!next || !next->isVisible() || page == 8) break;
        click(next);
    }
    closeSheet("guideSheet");

    // The wizard's three steps, each with its sections opened; the last one offers the sign-in.
    lib().cameraUse()->setSessionWizard(true);
    ASSERT_TRUE(eventually([&] { return sheetOpen("sessionWizardSheet") && find("wizardNext") != nullptr; }));
    for (int step = 1; step <= 3; ++step) {
        expandAll(window()->contentItem());
        settle();
        expectEnglish(QStringLiteral("session-wizard-%1").arg(step));
        if (step < 3) {
            ASSERT_TRUE(find("wizardNext")->isVisible()) << step;
            click(find("wizardNext"));
        }
    }
    closeSheet("sessionWizardSheet");

    lib().cameraUse()->setCameraRemote(true);
    ASSERT_TRUE(eventually([&] { return sheetOpen("cameraRemoteSheet") && find("cameraRemoteView") != nullptr; }));
    expectEnglish(QStringLiteral("camera-remote"));
    closeSheet("cameraRemoteSheet");

    // The community store from the home screen, and its share form.
    click(find("communityButton"));
    ASSERT_TRUE(eventually([&] { return find("communityBrowse") && find("communityBrowse")->isVisible(); }));
    expectEnglish(QStringLiteral("community"));
    if (QQuickItem* share = find("communityShare"); share && share->isVisible() && share->isEnabled()) {
        click(share);
        expectEnglish(QStringLiteral("community-share"));
    }
    QTest::keyClick(window(), Qt::Key_Escape);
    settle();
    QTest::keyClick(window(), Qt::Key_Escape);
    settle();

    lib().projects()->newProject(makeShoot());
    ASSERT_TRUE(eventually([&] { return lib().browsing()->visible().size() == 2; }));
    lib().navigation()->setViewMode(ViewMode::Grid);
    lib().selectionState()->setSelection({lib().browsing()->visible().front()->id});
    settle();
    QTest::keyClick(window(), Qt::Key_Delete);
    ASSERT_TRUE(eventually([&] { return find("undoToastMessage") && find("undoToastMessage")->isVisible(); }));
    expectEnglish(QStringLiteral("undo-toast"));
}

TEST(EnglishScreens, VietnameseLettersAreTold) {
    const struct {
        const char* text;
        bool vietnamese;
    } cases[] = {
        {"Photo Library", false}, {"Thư viện ảnh", true}, {"đ", true},   {"Tông màu", true},
        {"Ctrl+Shift+Z", false},  {"90° ←", false},       {"Ảnh", true}, {"“Wedding” · 2 photos", false},
    };
    for (const auto& c : cases) EXPECT_EQ(hasVietnameseLetter(QString::fromUtf8(c.text)), c.vietnamese) << c.text;
}

}  // namespace
}  // namespace velmora::test
