/*
 * Checks how files and folders are chosen at three levels: the list model alone, the chooser
 * window driven by simulated clicks and keys, and the whole application with its main window. The
 * fixtures lay out a small set of folders and files before the test body runs. In most window
 * tests a driver is queued first with whenChooserShows and a request is then made through choose,
 * whose waiting runs the event loop in which the window shows and the driver fires. Answers come
 * back through callbacks, so the two steps cannot be swapped: choose would wait with nobody at the
 * window.
 */
#include "AnimationClock.h"
#include "QmlHarness.h"
#include "ShellTesting.h"
#include "TestEnvironment.h"
#include "library/Desktop.h"
#include "library/Exports.h"
#include "library/Library.h"
#include "library/Navigation.h"
#include "shell/FileChooserModel.h"
#include "shell/WindowedDesktop.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QGuiApplication>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTest>
#include <QTimer>

#include <fstream>

// GoogleTest finds this overload by argument-dependent lookup, so it has to sit in the global
// namespace beside QString. Failed comparisons then print the text itself.
static void PrintTo(const QString& text, std::ostream* os) { *os << '"' << text.toStdString() << '"'; }

namespace velmora::test {
namespace {

using ui::FileChooserModel;
namespace fs = std::filesystem;

class FileChooserTest : public testing::Test {
protected:
    void SetUp() override {
        // The folder takes the name of the running test, which keeps the files of two tests apart.
        root = freshDirectory(testing::UnitTest::GetInstance()->current_test_info()->name());
        for (const char* sub : {"Album 10", "Album 2"}) fs::create_directories(root / sub);
        // The names cover the cases the listing must tell apart: 9 against 10, extensions in upper
        // and lower case, a movie, a text file, a dot file with a photo extension and a name with
        // no extension.
        for (const char* file : {"B 10.jpg", "B 9.JPG", "x.CR2", "note.txt", "clip.mp4", ".hidden.jpg", "noextension"})
            std::ofstream(root / file) << "x";
    }

    // An empty name stands for root itself. cleanPath brings the result into the form that the
    // tests compare with folder() and chosen().
    QString path(const char* name) const {
        return QDir::cleanPath(QString::fromStdString((name[0] ? root / name : root).string()));
    }

    // Reads the rows through index() and data(), as a view would, so the tests see both the order
    // and the role.
    static QStringList names(const FileChooserModel& model) {
        QStringList out;
        for (int row = 0; row < model.rowCount(); ++row)
            out.push_back(model.data(model.index(row), FileChooserModel::NameRole).toString());
        return out;
    }

    fs::path root;
};

TEST_F(FileChooserTest, ListsFoldersThenPhotosInNumberOrderAndMoviesOnlyWhenAsked) {
    FileChooserModel model;
    model.setFolder(path(""));
    // Plain text order would put "Album 10" before "Album 2" and "B 10" before "B 9", because '1'
    // sorts before '2' and '9'. The dot file stays out although it ends in .jpg.
    EXPECT_EQ(names(model), (QStringList{"Album 2", "Album 10", "B 9.JPG", "B 10.jpg", "x.CR2"}));
    model.setVideos(true);
    EXPECT_EQ(names(model), (QStringList{"Album 2", "Album 10", "B 9.JPG", "B 10.jpg", "clip.mp4", "x.CR2"}));
    // With movies on, clip.mp4 takes row 4 and x.CR2 moves down to row 5.
    EXPECT_TRUE(model.data(model.index(4), FileChooserModel::MovieRole).toBool());
    EXPECT_TRUE(model.data(model.index(0), FileChooserModel::FolderRole).toBool());

    model.setFolder(path("missing"));
    EXPECT_EQ(model.rowCount(), 0) << "a folder that cannot be read lists nothing";
}

TEST_F(FileChooserTest, ChoosesFoldersAndFilesTogetherInClickOrder) {
    FileChooserModel model;
    model.setFolder(path(""));
    // The arguments of click are the row, Ctrl and Shift. With movies off the rows are 0 Album 2,
    // 1 Album 10, 2 B 9.JPG, 3 B 10.jpg and 4 x.CR2.
    model.click(3, false, false);  // B 10.jpg
    model.click(0, true, false);   // + Album 2
    EXPECT_EQ(model.chosen(), (QStringList{path("B 10.jpg"), path("Album 2")}));
    model.click(3, true, false);
    EXPECT_EQ(model.chosen(), QStringList{path("Album 2")}) << "Ctrl-click takes an entry out again";
    // The Ctrl-click on row 3 took that entry out, yet it still counts as the last click. The
    // range therefore runs from 3 to 1, in that direction, and replaces the earlier choice of
    // Album 2.
    model.click(1, false, true);
    EXPECT_EQ(model.chosen(), (QStringList{path("B 10.jpg"), path("B 9.JPG"), path("Album 10")}))
        << "Shift: from the last click to this one";
    model.click(4, false, false);
    EXPECT_EQ(model.chosen(), QStringList{path("x.CR2")}) << "a plain click chooses only that entry";

    model.enter(3);
    EXPECT_EQ(model.folder(), path("")) << "files are not entered";
    model.enter(1);
    EXPECT_EQ(model.folder(), path("Album 10"));
    EXPECT_EQ(model.chosenCount(), 0) << "a new folder starts without a choice";
    model.goUp();
    EXPECT_EQ(model.folder(), path(""));
}

// What a chooser answered, once it has closed; the call itself returns at once.
Desktop::Chosen choose(Desktop& desktop, const Desktop::FileChoice& choice) {
    // Two levels of optional keep two cases apart: an empty outer one means no answer has come
    // yet, an empty inner one means the chooser answered with nothing chosen. After a timeout the
    // caller gets the same value as for a cancel, but the expectation has already failed the test.
    std::optional<Desktop::Chosen> answer;
    desktop.chooseFilesOrFolders(choice, [&](Desktop::Chosen chosen) { answer = std::move(chosen); });
    EXPECT_TRUE(QTest::qWaitFor([&] { return answer.has_value(); }, 10000)) << "the chooser never answered";
    return answer.value_or(std::nullopt);
}

// Drives the chooser window once it shows.
void whenChooserShows(const std::function<void(QQuickWindow&)>& drive) {
    // The timer lives on the heap because this function returns before the window exists. It fires
    // later, while the test waits in an event loop.
    auto* poll = new QTimer;
    poll->setInterval(20);
    // drive is captured by copy, since the function object passed in may be a temporary that is
    // gone by the first tick.
    QObject::connect(poll, &QTimer::timeout, [poll, drive] {
        for (QWindow* window : QGuiApplication::topLevelWindows()) {
            auto* chooser = qobject_cast<QQuickWindow*>(window);
            if (!chooser || chooser->objectName() != "fileChooser" || !chooser->isExposed()) continue;
            // Stopped before drive runs: drive may process events itself, and another tick would
            // then drive the same window a second time. deleteLater is used because this code runs
            // inside the timer's own signal.
            poll->stop();
            poll->deleteLater();
            drive(*chooser);
            return;
        }
    });
    poll->start();
}

// A missing item fails the test but does not end it. The null result can go straight to clickOn,
// which then skips the click.
QQuickItem* named(QQuickWindow& window, const QString& name) {
    QQuickItem* found = findItem(window.contentItem(), name);
    EXPECT_TRUE(found) << name.toStdString();
    return found;
}

void clickOn(QQuickWindow& window, QQuickItem* item, Qt::KeyboardModifiers modifiers = {}) {
    // Pending layout has to finish first, or the centre computed below could belong to an old
    // position.
    settleWindow(&window);
    if (!item) return;
    // The click needs window coordinates, so the item's own centre, (50, 20) for an item of 100 by
    // 40, is mapped to the scene.
    const QPointF centre = item->mapToScene(QPointF(item->width() / 2, item->height() / 2));
    QTest::mouseClick(&window, Qt::LeftButton, modifiers, centre.toPoint());
}

class WindowedDesktopTest : public FileChooserTest {
protected:
    void SetUp() override {
        FileChooserTest::SetUp();
        engine.addImportPath(QStringLiteral("qrc:/qt/qml"));
    }
    // The callbacks capture the fixture, which outlives a desktop held in a test body. What they
    // record in opened and failed can be read after the calls.
    ui::WindowedDesktop desktop() {
        return ui::WindowedDesktop({.engine = &engine,
                                    .parentWindow = {},
                                    .openUrl =
                                        [this](const QUrl& url) {
                                            opened.push_back(url);
                                            return fileManager;
                                        },
                                    .startFolder = path(""),
                                    .revealFailed = [this](const fs::path& folder) { failed.push_back(folder); }});
    }
    QQmlEngine engine;
    std::vector<QUrl> opened;
    bool fileManager = true;  // whether a file manager takes the folders
    std::vector<fs::path> failed;
};

TEST_F(WindowedDesktopTest, ReturnsAFolderAndAPhotoChosenTogether) {
    QString confirmText;
    whenChooserShows([&](QQuickWindow& window) {
        settleWindow(&window);
        // Read while the window is up, because the confirm click below ends the request. The title
        // must equal the prompt.
        confirmText = window.property("title").toString();
        clickOn(window, named(window, "chooserEntry_Album 2"));
        clickOn(window, named(window, "chooserEntry_x.CR2"), Qt::ControlModifier);
        clickOn(window, named(window, "chooserConfirm"));
    });
    auto chooser = desktop();
    const auto chosen = choose(chooser, {.prompt = "Tạo dự án", .message = "Chọn ảnh", .videos = false});
    ASSERT_TRUE(chosen);
    EXPECT_EQ(*chosen, (std::vector<fs::path>{root / "Album 2", root / "x.CR2"}));
    EXPECT_EQ(confirmText, "Tạo dự án");
}

// The path line takes a typed folder: Enter goes there; a folder that is not there is said so
// and changes nothing.
TEST_F(WindowedDesktopTest, APathTypedIntoThePathLineOpensThatFolder) {
    std::ofstream(root / "Album 2" / "IMG_1.JPG") << "x";
    bool missingShown = false;
    QString folderAfterMissing;
    whenChooserShows([&](QQuickWindow& window) {
        settleWindow(&window);
        QQuickItem* line = named(window, "chooserFolder");
        // Select-all makes the first typed character replace the path shown. Characters pass
        // through toLatin1, so a path outside Latin-1 could not be typed this way.
        const auto type = [&](const QString& text) {
            line->forceActiveFocus();
            QMetaObject::invokeMethod(line, "selectAll");
            for (const QChar c : text) QTest::keyClick(&window, c.toLatin1());
            QTest::keyClick(&window, Qt::Key_Return);
            settleWindow(&window);
        };
        type(path("nowhere"));
        // Both states are taken before the second path is typed, since going to Album 2 changes
        // the folder.
        missingShown = named(window, "chooserFolderMissing")->isVisible();
        folderAfterMissing = window.property("folder").toString();
        type(path("Album 2"));
        clickOn(window, named(window, "chooserEntry_IMG_1.JPG"));
        clickOn(window, named(window, "chooserConfirm"));
    });
    auto chooser = desktop();
    const auto chosen = choose(chooser, {.prompt = "Nhập", .message = {}, .videos = false});
    EXPECT_TRUE(missingShown) << "a folder that is not there is said so";
    EXPECT_EQ(folderAfterMissing, path("")) << "and the chooser stays where it was";
    ASSERT_TRUE(chosen);
    EXPECT_EQ(*chosen, std::vector<fs::path>{root / "Album 2" / "IMG_1.JPG"});
}

TEST_F(WindowedDesktopTest, CancelOrCloseChoosesNothing) {
    whenChooserShows([&](QQuickWindow& window) {
        clickOn(window, named(window, "chooserEntry_B 9.JPG"));
        clickOn(window, named(window, "chooserCancel"));
    });
    auto chooser = desktop();
    EXPECT_FALSE(choose(chooser, {.prompt = "Nhập", .message = {}, .videos = true}));

    // The same desktop takes a second request, so a cancelled chooser must not block the next one.
    // Closing the window has to produce an answer too, otherwise choose fails after ten seconds.
    whenChooserShows([&](QQuickWindow& window) {
        clickOn(window, named(window, "chooserEntry_B 9.JPG"));
        window.close();
    });
    EXPECT_FALSE(choose(chooser, {.prompt = "Nhập", .message = {}, .videos = true}));
}

TEST_F(WindowedDesktopTest, ChoosingReturnsAtOnceAndASecondRequestWhileOneIsOpenGetsNothing) {
    auto chooser = desktop();
    std::optional<Desktop::Chosen> first;
    chooser.chooseFilesOrFolders({.prompt = "Nhập", .message = {}, .videos = false},
                                 [&](Desktop::Chosen chosen) { first = std::move(chosen); });
    EXPECT_FALSE(first) << "no nested event loop: the call returns before the chooser closes";
    // No driver is queued yet, so this answer cannot come from a click. The first chooser stays
    // open and is answered further down.
    EXPECT_FALSE(choose(chooser, {.prompt = "Nhập", .message = {}, .videos = false})) << "one chooser at a time";

    whenChooserShows([&](QQuickWindow& window) {
        clickOn(window, named(window, "chooserEntry_x.CR2"));
        clickOn(window, named(window, "chooserConfirm"));
    });
    ASSERT_TRUE(QTest::qWaitFor([&] { return first.has_value(); }, 10000));
    EXPECT_EQ(*first, (std::vector<fs::path>{root / "x.CR2"}));
}

TEST(WindowedDesktopInstall, TheApplicationsLibraryChoosesOverTheMainWindow) {
    VelmoraApp app(appOptions({"velmora", "--window"}));
    ASSERT_TRUE(app.start());
    QWindow* parent = nullptr;
    whenChooserShows([&](QQuickWindow& window) {
        // Taken while the chooser is open; the comparison with the main window follows after it
        // has closed.
        parent = window.transientParent();
        clickOn(window, named(window, "chooserCancel"));
    });
    EXPECT_FALSE(choose(app.library().desktop(), {.prompt = "Tạo dự án", .message = {}, .videos = false}));
    EXPECT_EQ(parent, app.mainWindow());
}

// The export folder's chooser is the system's folder dialog over the main window: it shows, and
// its cancel chooses nothing and leaves the status line alone.
TEST(WindowedDesktopInstall, TheExportFolderDialogOpensOverTheMainWindow) {
    VelmoraApp app(appOptions({"velmora", "--window"}));
    ASSERT_TRUE(app.start());
    // The library hands out the general Desktop, while folderChooser is reached through
    // WindowedDesktop.
    auto* desktop = dynamic_cast<ui::WindowedDesktop*>(&app.library().desktop());
    ASSERT_TRUE(desktop);
    const auto folderBefore = app.library().exports()->exportSettings().folderPath;
    app.library().exports()->chooseExportFolder();
    QObject* dialog = desktop->folderChooser();
    ASSERT_TRUE(dialog) << "the chooser is up";
    EXPECT_TRUE(dialog->property("visible").toBool());
    EXPECT_EQ(app.library().navigation()->lastMessage(), std::nullopt);
    saveScreenshot(app.mainWindow(), "shell-export-folder-dialog");
    QMetaObject::invokeMethod(dialog, "reject");
    // The dialog goes away through the event loop, so its end is awaited before the export folder
    // is compared with the copy taken earlier.
    ASSERT_TRUE(QTest::qWaitFor([&] { return desktop->folderChooser() == nullptr; }, 10000));
    EXPECT_EQ(app.library().exports()->exportSettings().folderPath, folderBefore);
}

// Without a window to show over, the system's folder dialog cannot open: the chooser gives up at
// once, chooses nothing and says so, rather than leaving the user waiting on nothing.
TEST_F(WindowedDesktopTest, AFolderDialogThatCannotOpenSaysSo) {
    int failures = 0;
    // Here parentWindow is set but returns null, unlike in desktop(), where the callback itself is
    // empty.
    ui::WindowedDesktop chooser({.engine = &engine,
                                 .parentWindow = [] { return static_cast<QWindow*>(nullptr); },
                                 .openUrl = {},
                                 .startFolder = path(""),
                                 .revealFailed = {},
                                 .chooserFailed = [&] { ++failures; }});
    std::optional<std::optional<fs::path>> answer;
    chooser.chooseFolder("Chọn", [&](std::optional<fs::path> chosen) { answer = std::move(chosen); });
    // No event loop runs between the request and this check, so the callback must have been called
    // inside chooseFolder.
    ASSERT_TRUE(answer) << "answered at once";
    EXPECT_FALSE(*answer);
    EXPECT_EQ(failures, 1);
    EXPECT_EQ(chooser.folderChooser(), nullptr);
}

TEST_F(WindowedDesktopTest, RevealOpensTheFolderInTheFileManagerOrSaysItCouldNot) {
    auto services = desktop();
    services.reveal(root / "Album 2");
    ASSERT_EQ(opened.size(), 1u);
    EXPECT_EQ(opened[0], QUrl::fromLocalFile(path("Album 2")));
    EXPECT_TRUE(failed.empty());

    // From here openUrl returns false, which must lead to revealFailed with the folder that was
    // asked for.
    fileManager = false;
    services.reveal(root / "Album 2");
    EXPECT_EQ(failed, std::vector<fs::path>{root / "Album 2"}) << "no file manager: the failure is reported";
}

}  // namespace
}  // namespace velmora::test
