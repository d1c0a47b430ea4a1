/*
 * Runs the whole application in its phone layout and checks it from two sides: what the screens
 * show, and what the library and the saved catalog file hold. A test calls start(), usually adds
 * pictures with addJpeg(), then drives the screens by calling named methods on their state objects
 * or by sending mouse events. Rendering, loading and layout finish in the event loop, so checks
 * that depend on them poll through eventually(). The derived fixture switches the language before
 * the application starts, walks through the edit screen's levels looking for Vietnamese letters,
 * and switches the language back afterwards.
 */
#include "CullingFixture.h"
#include "ScreenTexts.h"
#include "ShellTesting.h"
#include "library/BrowsingState.h"
#include "library/CatalogKeeper.h"
#include "library/Editing.h"
#include "library/Library.h"
#include "library/Navigation.h"
#include "library/PhotoCatalog.h"
#include "library/PhotoItem.h"
#include "library/Rendering.h"
#include "library/SelectionState.h"
#include "shell/AppLanguage.h"
#include "util/UserDefaults.h"

#include <nlohmann/json.hpp>

#include <QAbstractItemModel>
#include <QImage>
#include <QTest>

#include <fstream>

namespace velmora::test {
namespace {

// Milliseconds, six times the default limit of eventually(). It is an upper bound: the wait ends
// as soon as the render is done.
constexpr int kPortraitRenderWait = 120000;

namespace fs = std::filesystem;

// The application started with "--phone" over its own catalog, drawn at a phone's size.
class PhoneLayoutTest : public testing::Test {
protected:
    // Returns void because ASSERT_TRUE can only be used in a function that does.
    void start(QStringList arguments) {
        // The directory takes the running test's name, so tests with different names do not share
        // a catalog.
        folder = freshDirectory(testing::UnitTest::GetInstance()->current_test_info()->name());
        // Set before the application is constructed. Tests that read the stored catalog back build
        // the same path from `folder`, so the file name has to match in both places.
        setenv("VELMORA_CATALOG", (folder / "catalog.glintcat.json").c_str(), 1);
        app = std::make_unique<VelmoraApp>(appOptions(arguments));
        // The spy is connected before start(), but wait() only counts signals that arrive while it
        // is running. The signal therefore has to come from the event loop after start() has
        // returned, not from inside start().
        QSignalSpy startedUp(app.get(), &VelmoraApp::startedUp);
        ASSERT_TRUE(app->start());
        ASSERT_TRUE(startedUp.wait(30000));
        // A window may take its new size some time after resize() returns, hence the poll. The
        // height check accepts anything from 780, so up to 64 pixels less than the 844 asked for
        // still passes.
        app->mainWindow()->resize(390, 844);
        ASSERT_TRUE(eventually([&] { return app->mainWindow()->contentItem()->height() >= 780; }))
            << "the window takes the phone's size";
    }
    void TearDown() override {
        // The application goes first, so the variable still names the test's catalog while the
        // application is being destroyed.
        app.reset();
        unsetenv("VELMORA_CATALOG");
    }

    Library& lib() { return app->library(); }
    // Looks the item up anew on each call. Polling conditions call it again instead of keeping a
    // pointer, since items come and go as screens and levels change.
    QQuickItem* find(const char* name) const { return child(app->mainWindow(), name); }

    // One JPEG in a project, current and selected: a copy of `source`, else a generated picture.
    PhotoRef addJpeg(const std::optional<fs::path>& source = std::nullopt) {
        // The name is fixed, so a second call in one test would replace the same file. Tests that
        // need another photo build it themselves as IMG_0002.JPG.
        const fs::path file = folder / "IMG_0001.JPG";
        if (source) {
            EXPECT_TRUE(fs::copy_file(*source, file, fs::copy_options::overwrite_existing));
        } else {
            QImage image(600, 400, QImage::Format_RGB32);
            image.fill(QColor(150, 120, 100));
            EXPECT_TRUE(image.save(QString::fromStdString(file.string()), "JPEG", 92));
        }
        // The order matters: the photo is registered and the visible list refreshed before its id
        // becomes current and selected, so the selection refers to a photo the library already
        // knows.
        auto photo = std::make_shared<PhotoItem>(Uuid::random(), file, EditSettings::neutral(), false);
        lib().catalog().registerPhoto(photo);
        lib().browsing()->refreshVisible(false);
        lib().navigation()->setScreen(Screen::Project);
        lib().selectionState()->setCurrentID(photo->id);
        lib().selectionState()->setSelection({photo->id});
        return photo;
    }

    // qWaitFor() keeps processing events between checks, which lets renders and screen changes go
    // on. It returns true as soon as the condition holds and false at the time limit. The
    // condition may run many times, so it must bear being repeated.
    bool eventually(const std::function<bool()>& condition, int milliseconds = 20000) {
        return QTest::qWaitFor(condition, milliseconds);
    }

    // A drag with the mouse between two points of the window, in fractions of a pixel.
    void drag(QPointF from, QPointF to) {
        QQuickWindow* window = app->mainWindow();
        // QTest's mouse functions take whole pixels, so the events are built here from QPointF.
        // sendEvent() delivers synchronously, which is why an event on the stack is enough.
        const auto send = [&](QEvent::Type type, QPointF at, Qt::MouseButton button, Qt::MouseButtons buttons) {
            QMouseEvent event(type, at, window->mapToGlobal(at), button, buttons, {});
            QCoreApplication::sendEvent(window, &event);
        };
        send(QEvent::MouseButtonPress, from, Qt::LeftButton, Qt::LeftButton);
        // Eight equal steps, the last of which (i = 8) lands exactly on `to`. A move names no
        // button of its own but reports the left one as held; the release then reports none held.
        for (int i = 1; i <= 8; ++i) send(QEvent::MouseMove, from + (to - from) * i / 8, Qt::NoButton, Qt::LeftButton);
        send(QEvent::MouseButtonRelease, to, Qt::LeftButton, Qt::NoButton);
    }

    fs::path folder;
    std::unique_ptr<VelmoraApp> app;
};

// The value of the first "profileAmount" anywhere in the stored catalog.
std::optional<double> storedProfileAmount(const fs::path& catalog) {
    std::ifstream in(catalog);
    // The last argument turns exceptions off: a missing or malformed file gives a discarded value,
    // which is neither object nor array, so the function returns an empty optional.
    const nlohmann::json json = nlohmann::json::parse(in, nullptr, false);
    std::optional<double> found;
    // A std::function instead of `auto`, because the lambda has to call itself by name. A
    // "profileAmount" that is not a number is walked into like any other value.
    std::function<void(const nlohmann::json&)> walk = [&](const nlohmann::json& j) {
        if (found) return;
        if (j.is_object()) {
            for (auto it = j.begin(); it != j.end(); ++it) {
                if (it.key() == "profileAmount" && it->is_number()) found = it->get<double>();
                else walk(*it);
            }
        } else if (j.is_array()) {
            for (const auto& e : j) walk(e);
        }
    };
    walk(json);
    return found;
}

TEST_F(PhoneLayoutTest, HomeIsThePhoneHome) {
    start({"velmora", "--phone"});
    QQuickItem* root = find("compactLayout");
    ASSERT_NE(root, nullptr) << "--phone shows the phone layout";
    EXPECT_EQ(find("regularLayout"), nullptr);
    QQuickItem* screen = find("phoneScreen");
    ASSERT_NE(screen, nullptr);
    // The `item` property holds the screen now loaded. The cast gives null both when nothing is
    // loaded and when the object is not a visual item, so the assertion below covers both cases.
    QQuickItem* home = qobject_cast<QQuickItem*>(screen->property("item").value<QObject*>());
    ASSERT_NE(home, nullptr);
    EXPECT_EQ(home->objectName(), "compactHome");
}

TEST_F(PhoneLayoutTest, GridBarCountsTheSelectionAndEntersEditThroughTheLibrary) {
    start({"velmora", "--phone"});
    const PhotoRef first = addJpeg();
    // No file is written at this path. The test looks at counts and selection, for which the
    // catalog entry is enough.
    auto second = std::make_shared<PhotoItem>(Uuid::random(), folder / "IMG_0002.JPG", EditSettings::neutral(), false);
    lib().catalog().registerPhoto(second);
    lib().browsing()->refreshVisible(false);
    ASSERT_TRUE(eventually([&] { return find("phoneGrid") != nullptr; }));
    QObject* rootState = app->mainWindow()->findChild<QObject*>("phoneRoot");
    ASSERT_NE(rootState, nullptr);
    EXPECT_EQ(rootState->property("selectLabel").toString(), "Chọn");
    // The object lives in the test's own thread, so invokeMethod() calls it directly and the new
    // state can be checked on the next line without waiting.
    QMetaObject::invokeMethod(rootState, "toggleMultiSelect");
    EXPECT_TRUE(lib().selectionState()->picking());
    // The selection is changed in the library, not through the screen, so the label's "(2)" shows
    // that the bar follows the library's state.
    lib().selectionState()->setSelection({first->id, second->id});
    EXPECT_EQ(rootState->property("selectLabel").toString(), "Xong (2)");
    EXPECT_TRUE(rootState->property("exportEnabled").toBool());
    saveScreenshot(app->mainWindow(), "phone-grid");
    QMetaObject::invokeMethod(rootState, "toggleMultiSelect");
    EXPECT_FALSE(lib().selectionState()->picking());
    // Guards the dereference of the optional in the next check.
    ASSERT_TRUE(lib().selectionState()->currentID());
    EXPECT_EQ(lib().selectionState()->selection(), std::set<Uuid>{*lib().selectionState()->currentID()})
        << "only the current photo stays selected";

    // The view mode has to change at once, while the edit view itself may be created later and is
    // waited for.
    QMetaObject::invokeMethod(rootState, "chooseEdit");
    EXPECT_EQ(lib().navigation()->viewMode(), ViewMode::Edit);
    ASSERT_TRUE(eventually([&] { return find("compactEditView") != nullptr; }));
}

// The edit screen's export follows the catalog: usable once it holds a photo, not after the last
// one has gone.
TEST_F(PhoneLayoutTest, TheEditScreensExportFollowsThePhotoCount) {
    start({"velmora", "--phone"});
    lib().navigation()->setScreen(Screen::Project);
    lib().navigation()->enterEdit();
    ASSERT_TRUE(eventually([&] { return find("editExport") != nullptr; }));
    // Finds the button again on each call, so the same condition serves before the photo is added,
    // after it, and after its removal.
    const auto usable = [&] { return find("editExport")->property("usable").toBool(); };
    EXPECT_FALSE(usable());
    const PhotoRef photo = addJpeg();
    EXPECT_TRUE(eventually(usable));
    lib().catalog().removePhotos({photo->id});
    EXPECT_TRUE(eventually([&] { return !usable(); }));
}

TEST_F(PhoneLayoutTest, ProfileAmountDragIsStoredAndUndone) {
    // The last two arguments name the level to open, here before there is any photo. The slider is
    // expected once the edit screen has been entered.
    start({"velmora", "--phone", "--phone-open", "color:Profile"});
    const PhotoRef photo = addJpeg();
    lib().navigation()->enterEdit();
    ASSERT_TRUE(eventually([&] { return find("bigSlider") != nullptr && find("bigSlider")->isVisible(); }));
    QQuickItem* value = find("bigSliderValue");
    ASSERT_NE(value, nullptr);
    EXPECT_EQ(value->property("text").toString(), "100");
    QQuickItem* title = find("levelTitle");
    ASSERT_NE(title, nullptr);
    // The profiles and their amount open in place, under the colour module's title.
    EXPECT_EQ(title->property("text").toString(), "Điều chỉnh");
    // The photo drawn before the review screenshot.
    EXPECT_TRUE(eventually([&] { return lib().rendering()->preview() != nullptr && !lib().rendering()->rendering(); }));
    saveScreenshot(app->mainWindow(), "phone-edit-slider");

    // A drag on the track to three quarters of 0…200.
    QQuickItem* track = find("bigSliderTrack");
    ASSERT_NE(track, nullptr);
    const double w = track->width();
    // The press lands at a tenth of the track, not on the knob at 100. The expected 150 is the
    // value under the pointer at the end: 0.75 × 200. If the distance counted instead, 0.65 × 200
    // = 130 would be added to 100 and overshoot the range.
    const QPoint start = track->mapToScene({w * 0.1, track->height() / 2}).toPoint();
    const QPoint end = track->mapToScene({w * 0.75, track->height() / 2}).toPoint();
    QTest::mousePress(app->mainWindow(), Qt::LeftButton, {}, start);
    for (int i = 1; i <= 8; ++i) QTest::mouseMove(app->mainWindow(), start + (end - start) * i / 8);
    QTest::mouseRelease(app->mainWindow(), Qt::LeftButton, {}, end);
    EXPECT_EQ(photo->settings().basic.extra.profileAmount, 150);
    EXPECT_EQ(value->property("text").toString(), "150");

    // The file is read on the very next line without a wait, so the save has to be complete when
    // this call returns.
    lib().catalogKeeper()->saveBeforeQuit();
    // Compares the optional itself, so a catalog without the value fails the check and nothing
    // empty is dereferenced.
    EXPECT_EQ(storedProfileAmount(folder / "catalog.glintcat.json"), 150.0);
    // One undo has to bring back 100, which means that the press, the eight moves and the release
    // together form a single undo step.
    lib().editing()->undo();
    EXPECT_EQ(photo->settings().basic.extra.profileAmount, 100);
    EXPECT_TRUE(eventually([&] { return value->property("text").toString() == "100"; }));

    // The edit screen's top level.
    QObject* state = app->mainWindow()->findChild<QObject*>("phoneEdit");
    ASSERT_NE(state, nullptr);
    QMetaObject::invokeMethod(state, "done");
    // The tool bar stays in the item tree and is merely hidden, so its visibility is polled and
    // not its existence.
    EXPECT_TRUE(eventually([&] { return !find("toolBar")->isVisible(); }));
    saveScreenshot(app->mainWindow(), "phone-edit-top");
}

// The skin group opened from the command line over the group photo: a finish chosen on the strip
// goes to every selected photo and into the stored catalog; the people level shows each face's
// thumbnail; the crop's straightening slider, dragged by 2.5, reads its angle with a sign.
TEST_F(PhoneLayoutTest, SkinFinishGoesToEveryTargetAndTheAngleReadsSigned) {
    start({"velmora", "--phone", "--phone-open", "portrait:Da"});
    const fs::path group = testPhoto("sample1.jpg");
    // The sample photo is optional. Without it addJpeg() generates a plain picture, and the faces
    // needed further down are supplied by the test.
    const PhotoRef first = addJpeg(fs::exists(group) ? std::optional(group) : std::nullopt);
    const fs::path file = folder / "IMG_0002.JPG";
    // QFile::copy() refuses to overwrite and returns false if the target exists, so this relies on
    // IMG_0002.JPG not being in the folder yet.
    ASSERT_TRUE(QFile::copy(QString::fromStdString(first->url.string()), QString::fromStdString(file.string())));
    auto second = std::make_shared<PhotoItem>(Uuid::random(), file, EditSettings::neutral(), false);
    lib().catalog().registerPhoto(second);
    lib().browsing()->refreshVisible(false);
    // Both photos are selected before the edit screen is entered, while the first stays current.
    // That makes the second a target that is changed without being the one on screen.
    lib().selectionState()->setSelection({first->id, second->id});
    lib().navigation()->enterEdit();
    QObject* state = app->mainWindow()->findChild<QObject*>("phoneEdit");
    ASSERT_NE(state, nullptr);
    // The strip object is kept for the whole test while its content changes with the level: 14
    // tiles here, 7 in the light group, 4 among the body tools. The count is therefore used to
    // tell that a new level has arrived.
    QObject* strip = state->property("strip").value<QObject*>();
    ASSERT_TRUE(eventually([&] { return strip->property("count").toInt() == 14; }));
    EXPECT_EQ(state->property("levelTitle").toString(), "Da");
    // The finish tile lies past the strip's visible end: tapped through the strip's row.
    int row = -1;
    // `row` stays at -1 if the call cannot be made, and the assertion below then stops the test
    // before a tile is tapped.
    QMetaObject::invokeMethod(strip, "rowOf", Q_RETURN_ARG(int, row), Q_ARG(QString, QStringLiteral("Kiểu da")));
    ASSERT_GE(row, 0);
    QMetaObject::invokeMethod(state, "tapStrip", Q_ARG(int, row));
    ASSERT_TRUE(eventually([&] { return find("pick:finish2") != nullptr && find("pick:finish2")->isVisible(); }));
    // The search starts at this tile, so the picture of another finish cannot satisfy the check.
    QQuickItem* finishArt = findItem(find("pick:finish2"), QStringLiteral("pickArt"));
    ASSERT_NE(finishArt, nullptr);
    EXPECT_TRUE(finishArt->isVisible()) << "a finish shows its picture";
    QObject* picker = state->property("picker").value<QObject*>();
    QMetaObject::invokeMethod(picker, "choose", Q_ARG(int, 2));
    EXPECT_EQ(first->settings().beauty.extra.skinFinish, 2);
    EXPECT_EQ(second->settings().beauty.extra.skinFinish, 2);
    // A portrait render of the group photo: its faces are found first, which a loaded machine
    // can stretch well past the other waits.
    EXPECT_TRUE(eventually([&] { return lib().rendering()->preview() != nullptr && !lib().rendering()->rendering(); },
                           kPortraitRenderWait));
    saveScreenshot(app->mainWindow(), "phone-edit-portrait");
    lib().catalogKeeper()->saveBeforeQuit();
    {
        std::ifstream in(folder / "catalog.glintcat.json");
        const nlohmann::json json = nlohmann::json::parse(in, nullptr, false);
        int finishes = 0;
        std::function<void(const nlohmann::json&)> walk = [&](const nlohmann::json& j) {
            if (j.is_object()) {
                for (auto it = j.begin(); it != j.end(); ++it) {
                    // Counts across the whole tree without stopping early, so the total must be
                    // exactly two: one photo left out gives 1, and a further copy anywhere in the
                    // file gives 3.
                    if (it.key() == "skinFinish" && it->is_number() && it->get<double>() == 2) ++finishes;
                    else walk(*it);
                }
            } else if (j.is_array()) {
                for (const auto& e : j) walk(e);
            }
        };
        walk(json);
        EXPECT_EQ(finishes, 2) << "both photos stored with the finish";
    }

    // The people of the photo: the detector's faces, or two placed by the test without its models.
    if (!first->analysis || first->analysis->faces.empty()) {
        auto analysis = std::make_shared<PhotoAnalysis>();
        analysis->faces.resize(2);
        analysis->faces[0].bounds = {0.3, 0.45, 0.12, 0.18};
        analysis->faces[1].bounds = {0.6, 0.45, 0.12, 0.18};
        first->analysis = std::move(analysis);
    }
    // Takes a list in the form of the command line, so the running application can be sent to
    // another level without a restart. The same call opens the colour, crop and body levels below.
    QMetaObject::invokeMethod(state, "appear",
                              Q_ARG(QStringList, (QStringList{"velmora", "--phone-open", "portrait:Từng người"})));
    // The face tiles lead the strip (their titles are not Latin-1: found by their text).
    const QString personTile = QStringLiteral("tile:") + QString::fromUtf8("Người 1");
    QQuickItem* person = nullptr;
    // The condition also stores what it finds, so after the wait `person` is the item from the
    // successful lookup.
    ASSERT_TRUE(
        eventually([&] { return (person = findItem(app->mainWindow()->contentItem(), personTile)) != nullptr; }));
    QQuickItem* thumb = findItem(person, QStringLiteral("tileFace"));
    ASSERT_NE(thumb, nullptr);
    EXPECT_TRUE(thumb->isVisible());
    EXPECT_TRUE(eventually([&] { return thumb->property("loaded").toBool(); })) << "the face's crop arrives";
    saveScreenshot(app->mainWindow(), "phone-edit-people");

    // A colour level: the light group with its exposure slider open.
    QMetaObject::invokeMethod(state, "appear",
                              Q_ARG(QStringList, (QStringList{"velmora", "--phone-open", "color:Ánh sáng"})));
    // The new level's tiles have to be in place before rowOf() is asked, since a row number means
    // something only for the tiles now on the strip.
    ASSERT_TRUE(eventually([&] { return strip->property("count").toInt() == 7; }));
    QMetaObject::invokeMethod(strip, "rowOf", Q_RETURN_ARG(int, row), Q_ARG(QString, QStringLiteral("Phơi sáng")));
    QMetaObject::invokeMethod(state, "tapStrip", Q_ARG(int, row));
    ASSERT_TRUE(eventually([&] { return find("bigSlider") != nullptr && find("bigSlider")->isVisible(); }));
    // At neutral settings the exposure is shown with a sign and two decimals even at zero.
    EXPECT_EQ(find("bigSliderValue")->property("text").toString(), "+0.00");
    EXPECT_TRUE(eventually([&] { return lib().rendering()->preview() != nullptr && !lib().rendering()->rendering(); }));
    saveScreenshot(app->mainWindow(), "phone-edit-colour");

    QMetaObject::invokeMethod(state, "appear", Q_ARG(QStringList, (QStringList{"velmora", "--phone-open", "crop"})));
    ASSERT_TRUE(eventually([&] { return find("bigSlider") != nullptr && find("bigSlider")->isVisible(); }));
    auto* slider = state->property("slider").value<QObject*>();
    ASSERT_NE(slider, nullptr);
    EXPECT_EQ(slider->property("title").toString(), "Góc xoay");
    // The track's width and scene position are read next, so the layout has to be at rest by then.
    settleWindow(app->mainWindow());
    // From the knob at 0 by 2.5 of the −45…45 track.
    QQuickItem* track = find("bigSliderTrack");
    ASSERT_NE(track, nullptr);
    const double w = track->width(), y = track->height() / 2;
    // The track spans 90 degrees with 0 in its middle, so 2.5 degrees is 2.5/90 of the width. On a
    // track 360 pixels wide that is 10 pixels, but on one of 340 it is 9.44; rounded to 9 pixels
    // it would mean about 2.38 degrees. That is why the fixture's own drag() is used here and not
    // QTest's mouse functions.
    drag(track->mapToScene({w / 2, y}), track->mapToScene({w / 2 + w * 2.5 / 90, y}));
    EXPECT_TRUE(eventually([&] { return find("bigSliderValue")->property("text").toString() == "+2.5°"; }))
        << find("bigSliderValue")->property("text").toString().toStdString();
    // Stricter than the label: an angle of 2.46 rounded to one decimal would also read 2.5, but
    // fails here.
    EXPECT_NEAR(lib().selectionState()->current()->settings().crop.angle, 2.5, 1e-9);

    // The body's manual tools: the tools on the strip, the modes and the height band as chips.
    QMetaObject::invokeMethod(state, "appear",
                              Q_ARG(QStringList, (QStringList{"velmora", "--phone-open", "body:Thủ công"})));
    // The slider object is the one fetched on the crop level. Its title changes with the level,
    // which makes it the sign that the body tools are open.
    ASSERT_TRUE(eventually([&] { return slider->property("title").toString() == "Kéo giãn"; }));
    EXPECT_EQ(strip->property("count").toInt(), 4);
    EXPECT_TRUE(eventually([&] { return lib().rendering()->preview() != nullptr && !lib().rendering()->rendering(); }));
    saveScreenshot(app->mainWindow(), "phone-edit-body");
}

// Every sheet a tile opens draws its desktop panel in the sheet, none of them empty.
TEST_F(PhoneLayoutTest, EverySheetShowsItsPanel) {
    start({"velmora", "--phone"});
    addJpeg();
    lib().navigation()->enterEdit();
    ASSERT_TRUE(eventually([&] { return app->mainWindow()->findChild<QObject*>("phoneEdit") != nullptr; }));
    QObject* state = app->mainWindow()->findChild<QObject*>("phoneEdit");
    for (const char* panel : {"local", "background", "retouch", "pointColor", "lens", "calibration"}) {
        SCOPED_TRACE(panel);
        state->setProperty("panel", QString::fromLatin1(panel));
        ASSERT_EQ(state->property("panel").toString(), QString::fromLatin1(panel));
        ASSERT_TRUE(eventually([&] { return find("panelSheetContent") != nullptr; }));
        // Fetched again for each panel, because the content item of the previous sheet may be
        // gone.
        QQuickItem* content = find("panelSheetContent");
        ASSERT_TRUE(eventually([&] { return content->property("item").value<QObject*>() != nullptr; }))
            << "an empty sheet";
        const auto* item = qobject_cast<QQuickItem*>(content->property("item").value<QObject*>());
        ASSERT_NE(item, nullptr);
        // The panel may be laid out after it is loaded, so its height and children are polled too.
        // Both are required: a sized item without children still counts as empty.
        EXPECT_TRUE(eventually([&] { return item->height() > 0 && !item->childItems().isEmpty(); }));
        // Through string_view the characters are compared; `==` between a const char* and a
        // literal would compare addresses.
        if (std::string_view(panel) == "retouch") saveScreenshot(app->mainWindow(), "phone-edit-retouch-sheet");
        state->setProperty("panel", QString());
        // A sheet counts as closed whether it is destroyed or merely hidden. Waiting here keeps
        // this panel from overlapping with the opening of the next one.
        EXPECT_TRUE(eventually(
            [&] { return find("panelSheetContent") == nullptr || !find("panelSheetContent")->isVisible(); }));
    }
}

// In English the phone screens show no Vietnamese letter: the grid, the edit screen's top level
// in both modes, and every module and group it opens (the looks, whose names are the user's or
// the built-in looks', aside).
class PhoneEnglishTest : public PhoneLayoutTest {
protected:
    void SetUp() override {
        // Choices stored by an earlier run are removed, so the language follows from the "en-US"
        // passed below. SetUp() runs before the test body, hence before start() creates the
        // application.
        UserDefaults::standard().remove(AppLanguage::kChoiceKey);
        UserDefaults::standard().remove(AppLanguage::kPreferredKey);
        ASSERT_EQ(AppLanguage::shared().applyAtStartUp({"en-US"}, VELMORA_TRANSLATIONS), AppLanguage::Choice::En);
    }
    void TearDown() override {
        // The application is destroyed first, then the language goes back to Vietnamese.
        // AppLanguage is shared by the whole process, and the other tests here compare against
        // Vietnamese labels.
        PhoneLayoutTest::TearDown();
        AppLanguage::shared().applyAtStartUp({"vi"}, VELMORA_TRANSLATIONS);
    }

    // The texts on screen and every caption of the strip and chip lists, scrolled out or not.
    void expectEnglish(const QString& screen) {
        settleWindow(app->mainWindow());
        // Maps a text to the place where it was found. A text seen twice is kept once, and because
        // emplace() does not overwrite, a caption also visible on screen keeps its place on
        // screen.
        std::map<QString, QString> texts;
        collectTexts(app->mainWindow()->contentItem(), QString(), texts);
        // The grid is checked before the edit screen is entered, so a missing state object is no
        // error; the check then covers just the texts on screen.
        if (QObject* state = app->mainWindow()->findChild<QObject*>("phoneEdit"))
            for (const char* list : {"strip", "chips"})
                if (auto* model = state->property(list).value<QAbstractItemModel*>()) {
                    // Roles are known to the test by name, so the number is looked up in the
                    // reverse direction. kindAt() and titleAt() do the same.
                    const int caption = model->roleNames().key("caption");
                    for (int row = 0; row < model->rowCount(); ++row)
                        texts.emplace(model->index(row, 0).data(caption).toString(), QString::fromLatin1(list));
                }
        // All offending texts are gathered into one message, so a single run reports them
        // together. The one text let through is the Vietnamese language's own name.
        std::string vietnamese;
        for (const auto& [text, where] : texts)
            if (hasVietnameseLetter(text) && text != QStringLiteral("Tiếng Việt"))
                vietnamese += "\n  \"" + text.toStdString() + "\" at " + where.toStdString();
        EXPECT_TRUE(vietnamese.empty()) << screen.toStdString() << " shows Vietnamese:" << vietnamese;
        saveScreenshot(app->mainWindow(), QStringLiteral("english-phone-") + screen);
    }

    QAbstractItemModel* strip(QObject* state) const { return state->property("strip").value<QAbstractItemModel*>(); }
    // Reads the strip as it is now, so the answer depends on the level that is open. A row that
    // yields no value reads as 0, which is not kLevelKind and so is skipped by the walk.
    int kindAt(QObject* state, int row) const {
        QAbstractItemModel* model = strip(state);
        return model->index(row, 0).data(model->roleNames().key("kind")).toInt();
    }
    QString titleAt(QObject* state, int row) const {
        QAbstractItemModel* model = strip(state);
        return model->index(row, 0).data(model->roleNames().key("title")).toString();
    }
    // The model hands the kind over as a plain int, so the compiler cannot tie this number to the
    // enum; the two have to be kept equal by hand.
    static constexpr int kLevelKind = 4;  // TileKinds::Kind::Level

    // Opens every category of the top level and every group tile it shows, checking each.
    void walkCategories(QObject* state, const QString& where) {
        const int categories = strip(state)->rowCount();
        for (int top = 0; top < categories; ++top) {
            if (kindAt(state, top) != kLevelKind) continue;
            // Read before the tap, since afterwards the strip holds the tiles of the opened
            // category.
            const QString title = titleAt(state, top);
            SCOPED_TRACE(title.toStdString());
            QMetaObject::invokeMethod(state, "tapStrip", Q_ARG(int, top));
            if (!state->property("looksShown").toBool()) {
                const QString category = where + "-" + QString::number(top);
                expectEnglish(category);
                // Counted after the tap, so this is the number of tiles inside the category, not
                // of the categories.
                const int groups = strip(state)->rowCount();
                for (int row = 0; row < groups; ++row) {
                    // "leading" may go back past the category to the top level. The category is
                    // then opened again, because `row` refers to its tiles; if the screen is still
                    // at the top level after that, the row is skipped.
                    if (state->property("atCategories").toBool())
                        QMetaObject::invokeMethod(state, "tapStrip", Q_ARG(int, top));
                    if (state->property("atCategories").toBool() || kindAt(state, row) != kLevelKind) continue;
                    QMetaObject::invokeMethod(state, "tapStrip", Q_ARG(int, row));
                    expectEnglish(category + "-" + QString::number(row));
                    QMetaObject::invokeMethod(state, "leading");
                }
            }
            // Also runs for the looks, whose content is not checked. The assertion matters for the
            // next round, where `top` is again used as a row of the top level's strip.
            QMetaObject::invokeMethod(state, "done");
            ASSERT_TRUE(state->property("atCategories").toBool());
        }
    }
};

TEST_F(PhoneEnglishTest, PhoneScreensShowNoVietnameseText) {
    start({"velmora", "--phone"});
    addJpeg();
    lib().navigation()->setViewMode(ViewMode::Grid);
    expectEnglish("grid");
    lib().navigation()->enterEdit();
    ASSERT_TRUE(eventually([&] { return app->mainWindow()->findChild<QObject*>("phoneEdit") != nullptr; }));
    QObject* state = app->mainWindow()->findChild<QObject*>("phoneEdit");
    expectEnglish("edit");
    walkCategories(state, "edit");
    // The walk has just returned to the top level, so the second mode starts there as well. Its
    // strip is read anew, and its number of categories may differ.
    QMetaObject::invokeMethod(state, "switchMode");
    expectEnglish("beauty");
    walkCategories(state, "beauty");
}

}  // namespace
}  // namespace velmora::test
