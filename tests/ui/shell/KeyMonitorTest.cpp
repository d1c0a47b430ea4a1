/*
 * Sends key events to the main window of a running application and checks what they change in the
 * library: flags, ratings, labels, selection, view, retouch areas and open sheets. The fixture
 * prepares the photos and the grid, and its helpers turn a letter or digit into a press and a
 * release. Delivery is synchronous, so a test can read the library state on the line after a key.
 * The later tests check the opposite case, where a text field or a modal popup must keep the keys
 * from the library, and a tooltip must not.
 */
#include "AnimationClock.h"
#include "ShellTesting.h"
#include "TestEnvironment.h"
#include "library/BrowsingState.h"
#include "library/EditModule.h"
#include "library/EditOperations.h"
#include "library/EditToolState.h"
#include "library/Library.h"
#include "library/MainWindowRequests.h"
#include "library/Navigation.h"
#include "library/PresetUse.h"
#include "library/Questions.h"
#include "library/Screens.h"
#include "library/SelectionState.h"
#include "shell/KeyMonitor.h"

#include <QKeyEvent>
#include <QQmlApplicationEngine>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QSignalSpy>
#include <QTest>

#include <cstdlib>

namespace velmora {
namespace {

// The application with five photos in the grid of the project screen, photo 0 current. Keys go
// to the main window through the application's event filter, as typed keys do.
class KeyMonitorTest : public test::ShellFixture {
protected:
    void SetUp() override {
        ShellFixture::SetUp();
        // A fatal failure in the base SetUp returns from that function alone. Without this check
        // the lines below would go on with an application that may not have started.
        if (HasFatalFailure()) return;
        Library& lib = library();
        LibraryFilter everything;
        everything.flag = LibraryFilter::FlagFilter::All;  // rejected photos stay in view
        lib.browsing()->setFilter(everything);
        addPhotos(5, 600.0);  // far apart: no bursts
        // Two columns fix the row step that the arrow test counts on: Down from photo 0 leads to
        // photo 2.
        lib.browsing()->setGridColumns(2);
        window()->requestActivate();
    }

    Library& library() { return app->library(); }
    QQuickWindow* window() { return app->mainWindow(); }

    // Down and up of one key, as the window receives them.
    void key(int code, const QString& text = {}, Qt::KeyboardModifiers modifiers = {}) {
        press(code, text, modifiers);
        release(code, text, modifiers);
    }
    // sendEvent delivers before it returns and passes through the application's event filters. The
    // event can live on the stack for that reason.
    void press(int code, const QString& text = {}, Qt::KeyboardModifiers modifiers = {}, bool autoRepeat = false) {
        QKeyEvent event(QEvent::KeyPress, code, modifiers, text, autoRepeat);
        QCoreApplication::sendEvent(window(), &event);
    }
    void release(int code, const QString& text = {}, Qt::KeyboardModifiers modifiers = {}) {
        QKeyEvent event(QEvent::KeyRelease, code, modifiers, text);
        QCoreApplication::sendEvent(window(), &event);
    }
    // Takes lower-case 'a' to 'z': 'p' is 15 after 'a', which gives Qt::Key_P, and the text stays
    // "p" as it would without Shift.
    void letter(char c) { key(Qt::Key_A + (c - 'a'), QString(QChar(c))); }
    void digit(int d) { key(Qt::Key_0 + d, QString::number(d)); }

    // The snippet needs no imports of its own, as they are put in front of it. The caller owns the
    // object; the tests hold it in a unique_ptr.
    QObject* create(const char* qml) {
        QQmlComponent component(&app->engine());
        component.setData(QByteArray("import QtQuick\nimport QtQuick.Controls\n") + qml, QUrl());
        QObject* object = component.create();
        EXPECT_NE(object, nullptr) << component.errorString().toStdString();
        return object;
    }

    // Gives the position in photos rather than an id, so the tests can speak of steps. Without a
    // current photo, or with one that is not in photos, the result is -1.
    int currentIndex() {
        for (std::size_t i = 0; i < photos.size(); ++i)
            if (library().selectionState()->currentID() == photos[i]->id) return int(i);
        return -1;
    }
    // No message at all reads as an empty string.
    std::string message() { return library().navigation()->lastMessage().value_or(""); }
};

TEST_F(KeyMonitorTest, MarkKeysChangeTheCurrentPhoto) {
    letter('p');
    EXPECT_EQ(photos[0]->flag(), PhotoFlag::Pick);
    EXPECT_EQ(message(), "Đã gắn cờ chọn");
    EXPECT_EQ(currentIndex(), 0) << "the grid does not advance";
    letter('p');
    EXPECT_EQ(photos[0]->flag(), PhotoFlag::None) << "the same flag again toggles it off";
    letter('x');
    EXPECT_EQ(photos[0]->flag(), PhotoFlag::Reject);
    EXPECT_EQ(message(), "Đã đánh dấu loại");
    letter('u');
    EXPECT_EQ(photos[0]->flag(), PhotoFlag::None);

    // The cases run in order on one photo, and each starts from what the one before left. The 0
    // after the 5 clears the rating, so 6 to 9 show that a colour key leaves the rating at 0. The
    // second 9 finds Blue already set and takes it off.
    const struct {
        int digit;
        long long rating;
        ColorLabel label;
    } cases[] = {
        {3, 3, ColorLabel::None},   {5, 5, ColorLabel::None},  {0, 0, ColorLabel::None}, {6, 0, ColorLabel::Red},
        {7, 0, ColorLabel::Yellow}, {8, 0, ColorLabel::Green}, {9, 0, ColorLabel::Blue}, {9, 0, ColorLabel::None},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.digit);
        digit(c.digit);
        EXPECT_EQ(photos[0]->rating(), c.rating);
        EXPECT_EQ(photos[0]->label(), c.label);
    }
    digit(4);
    EXPECT_EQ(message(), "★ 4");
    EXPECT_TRUE(library().savePending());
}

TEST_F(KeyMonitorTest, FlagsApplyToASelectionAndAdvanceOnlyInTheEditView) {
    // The selection leaves out photo 0, which stays current. That tells apart a flag set on the
    // selection from one set on the current photo.
    library().selectionState()->setSelection({photos[1]->id, photos[2]->id});
    letter('p');
    EXPECT_EQ(photos[0]->flag(), PhotoFlag::None) << "the current photo is not a target of a selection";
    EXPECT_EQ(photos[1]->flag(), PhotoFlag::Pick);
    EXPECT_EQ(photos[2]->flag(), PhotoFlag::Pick);

    library().selectionState()->setSelection({photos[0]->id});
    letter('e');
    EXPECT_EQ(library().navigation()->viewMode(), ViewMode::Edit);
    letter('x');
    EXPECT_EQ(photos[0]->flag(), PhotoFlag::Reject);
    // Photo 0 takes the flag first and the step to photo 1 follows. The selection moves along, so
    // a further mark key would act on photo 1.
    EXPECT_EQ(currentIndex(), 1) << "the edit view moves on to the next photo";
    EXPECT_EQ(library().selectionState()->selection(), std::set<Uuid>{photos[1]->id});
}

TEST_F(KeyMonitorTest, ArrowsStepThroughTheVisibleList) {
    key(Qt::Key_Right);
    EXPECT_EQ(currentIndex(), 1);
    key(Qt::Key_Left);
    // The second Left starts from photo 0 already and must stay there.
    key(Qt::Key_Left);
    EXPECT_EQ(currentIndex(), 0) << "stepping stops at the first photo";
    key(Qt::Key_Down);
    EXPECT_EQ(currentIndex(), 2) << "the grid moves by a row of two";
    key(Qt::Key_Down);
    // The steps are 0, 2, 4, and then 6, which is past the last of five photos, so the current
    // photo remains 4.
    key(Qt::Key_Down);
    EXPECT_EQ(currentIndex(), 4) << "and stops at the last photo";
    key(Qt::Key_Up);
    EXPECT_EQ(currentIndex(), 2);
    EXPECT_EQ(library().selectionState()->selection(), std::set<Uuid>{photos[2]->id});

    key(Qt::Key_Return);
    EXPECT_EQ(library().navigation()->viewMode(), ViewMode::Edit);
    key(Qt::Key_Down);
    EXPECT_EQ(currentIndex(), 2) << "with the filmstrip at the bottom, Down belongs to the focused view";
    // With the filmstrip at the left, Up and Down step through it by one photo, 2 to 3 and back,
    // not by a grid row.
    Library::defaults().setString("filmstripPlacement", "left");
    key(Qt::Key_Down);
    EXPECT_EQ(currentIndex(), 3);
    key(Qt::Key_Up);
    EXPECT_EQ(currentIndex(), 2);
}

TEST_F(KeyMonitorTest, NavigationKeysMoveBetweenEditGridAndHome) {
    letter('d');
    EXPECT_EQ(library().navigation()->viewMode(), ViewMode::Edit);
    // G goes back one level per press: from the edit view to the grid of the same project, and
    // from the grid to the home screen.
    letter('g');
    EXPECT_EQ(library().navigation()->viewMode(), ViewMode::Grid);
    EXPECT_EQ(library().navigation()->screen(), Screen::Project);
    letter('g');
    EXPECT_EQ(library().navigation()->screen(), Screen::Home);
}

TEST_F(KeyMonitorTest, CommandKeysOfTheProjectScreen) {
    key(Qt::Key_A, "a", Qt::ControlModifier);
    EXPECT_EQ(library().selectionState()->selection().size(), 5u);
    EXPECT_EQ(message(), "Đã chọn 5 ảnh");
    EXPECT_EQ(library().selectionState()->currentID(), photos[0]->id);

    key(Qt::Key_C, "c", Qt::ControlModifier);
    EXPECT_EQ(library().windowRequests()->copySheet(), MainWindowRequests::CopySheetMode::Copy);
    // The request is cleared by hand so that the next Ctrl+C can be seen to set nothing.
    library().windowRequests()->setCopySheet(std::nullopt);
    library().selectionState()->setCurrentID(std::nullopt);
    key(Qt::Key_C, "c", Qt::ControlModifier);
    EXPECT_EQ(library().windowRequests()->copySheet(), std::nullopt)
        << "without a current photo Ctrl+C is the system's copy";

    library().navigation()->setScreen(Screen::Home);
    // Emptied first, since the five photos selected above would hide whether Ctrl+A had acted
    // again.
    library().selectionState()->setSelection({});
    key(Qt::Key_A, "a", Qt::ControlModifier);
    EXPECT_TRUE(library().selectionState()->selection().empty())
        << "on the home screen Ctrl+A belongs to the focused control";
}

TEST_F(KeyMonitorTest, KeysWithModifiersPassThrough) {
    // Had the modifiers been ignored, P would leave a pick flag, 1 a rating and Right a current
    // index of 1.
    key(Qt::Key_P, "P", Qt::ShiftModifier);
    key(Qt::Key_1, "1", Qt::AltModifier);
    key(Qt::Key_U, "u", Qt::MetaModifier);
    key(Qt::Key_Right, {}, Qt::ShiftModifier);
    EXPECT_EQ(photos[0]->flag(), PhotoFlag::None);
    EXPECT_EQ(photos[0]->rating(), 0);
    EXPECT_EQ(currentIndex(), 0);
}

TEST_F(KeyMonitorTest, HoldingBackslashOrSpaceShowsTheBeforeImage) {
    press(Qt::Key_Backslash, "\\");
    EXPECT_TRUE(library().editTools()->showBefore());
    library().editTools()->setShowBefore(true);
    // A held key repeats its press event. The before image must stay on through the repeats and go
    // off at the release.
    press(Qt::Key_Backslash, "\\", {}, true);
    EXPECT_TRUE(library().editTools()->showBefore()) << "auto-repeat changes nothing";
    release(Qt::Key_Backslash, "\\");
    EXPECT_FALSE(library().editTools()->showBefore());

    press(Qt::Key_Space, " ");
    EXPECT_FALSE(library().editTools()->showBefore()) << "Space in the grid passes through";
    release(Qt::Key_Space, " ");
    // Space shows the before image in the edit view alone, while the backslash worked in the grid
    // above.
    library().navigation()->setViewMode(ViewMode::Edit);
    press(Qt::Key_Space, " ");
    EXPECT_TRUE(library().editTools()->showBefore());
    release(Qt::Key_Space, " ");
    EXPECT_FALSE(library().editTools()->showBefore());
}

TEST_F(KeyMonitorTest, DeleteOnListScreensRunsTheRegisteredAction) {
    library().navigation()->setScreen(Screen::Home);
    int runs = 0;
    // No list has registered an action yet, so the key has nothing to run.
    key(Qt::Key_Backspace);
    EXPECT_EQ(runs, 0);
    library().windowRequests()->setListKeys(MainWindowRequests::ListKeys{"home", [&] { ++runs; }});
    key(Qt::Key_Backspace);
    key(Qt::Key_Delete);
    EXPECT_EQ(runs, 2);

    // The action registered for "home" is still in place here, so it is the change of screen that
    // must keep it from running.
    library().navigation()->setScreen(Screen::Project);
    key(Qt::Key_Backspace);
    EXPECT_EQ(runs, 2) << "Delete never removes through a list while the project screen shows";
    EXPECT_EQ(library().photoCount(), 5);
}

TEST_F(KeyMonitorTest, ForwardDeleteRemovesTheSelectionDeleteNever) {
    // In the messages of this test "Delete" is Qt::Key_Backspace and "Forward Delete" is
    // Qt::Key_Delete.
    key(Qt::Key_Backspace);
    EXPECT_FALSE(library().questions()->alert()) << "Delete never removes photos";
    library().navigation()->setViewMode(ViewMode::Edit);
    // The retouch tab turns Forward Delete over to the tool, so no question about photos may come
    // up. Back in the grid the same key asks for the removal.
    library().editTools()->setEditTab(EditModule::Retouch);
    key(Qt::Key_Delete);
    EXPECT_FALSE(library().questions()->alert()) << "while a retouch tool edits, Forward Delete is the tool's";
    library().navigation()->setViewMode(ViewMode::Grid);
    key(Qt::Key_Delete);
    ASSERT_TRUE(library().questions()->alert()) << "out of the library asks first";
    // Nothing leaves the library before this answer. A yes removes photo 0, the selected one, and
    // the count goes from 5 to 4.
    library().questions()->answerAlert(true);
    EXPECT_EQ(library().photoCount(), 4);
    EXPECT_FALSE(library().photo(photos[0]->id));
}

TEST_F(KeyMonitorTest, DeleteRemovesTheSelectedRetouchOfTheTool) {
    library().navigation()->setViewMode(ViewMode::Edit);
    library().editTools()->setEditTab(EditModule::Retouch);
    EditOperations& operations = EditOperations::of(library());
    operations.addHealSpot(0.3, 0.3);
    operations.addHealSpot(0.6, 0.6);
    library().editTools()->setRetouchTool(EditToolState::RetouchTool::Slim);
    operations.addSlimArea(0.5, 0.5);
    library().editTools()->setRetouchTool(EditToolState::RetouchTool::Zoom);
    operations.addZoomArea(0.5, 0.4);
    const ManualRetouch& manual = photos[0]->settings().manual;
    ASSERT_EQ(std::tuple(manual.heal.size(), manual.slim.size(), manual.zoom.size()), std::tuple(2u, 1u, 1u));
    // The id is copied because the spot itself is deleted below and the remaining one is compared
    // with it.
    const Uuid secondSpot = manual.heal[1].id;

    // Zoom was the last tool set, so the key acts on the zoom area and must leave the slim area
    // and both heal spots alone.
    key(Qt::Key_Backspace);
    EXPECT_TRUE(photos[0]->settings().manual.zoom.empty()) << "the zoom tool deletes its area";
    EXPECT_EQ(photos[0]->settings().manual.slim.size(), 1u);
    library().editTools()->setRetouchTool(EditToolState::RetouchTool::Slim);
    key(Qt::Key_Delete);
    EXPECT_TRUE(photos[0]->settings().manual.slim.empty()) << "Forward Delete in a retouch tool is Delete";
    EXPECT_EQ(photos[0]->settings().manual.heal.size(), 2u);

    library().editTools()->setRetouchTool(EditToolState::RetouchTool::Heal);
    // Unlike the slim and zoom areas above, a heal spot is picked explicitly here. Deleting it
    // clears the pick, which is why the second Backspace finds nothing to delete.
    operations.setHealSelectedID(secondSpot);
    key(Qt::Key_Backspace);
    ASSERT_EQ(photos[0]->settings().manual.heal.size(), 1u);
    EXPECT_NE(photos[0]->settings().manual.heal[0].id, secondSpot) << "only the selected spot goes";
    EXPECT_FALSE(operations.healSelectedID());
    key(Qt::Key_Backspace);
    EXPECT_EQ(photos[0]->settings().manual.heal.size(), 1u) << "no spot selected: nothing is deleted";
    EXPECT_EQ(library().photoCount(), 5);
    EXPECT_FALSE(library().questions()->alert());
}

TEST_F(KeyMonitorTest, CommandVPastesTheCopiedSettings) {
    EditSettings brighter = photos[0]->settings();
    brighter.basic.exposure = 1;
    library().setSettings(brighter, photos[0]);
    // The Basic part is copied while photo 0 is current. Current photo and selection then both
    // move to photo 1, so the paste has a different target from its source.
    library().presetUse()->copySettings({SettingsPart::Basic});
    library().selectionState()->setCurrentID(photos[1]->id);
    library().selectionState()->setSelection({photos[1]->id});
    key(Qt::Key_V, "v", Qt::ControlModifier);
    EXPECT_EQ(photos[1]->settings().basic.exposure, 1);
}

TEST_F(KeyMonitorTest, NothingFiresWhileATextFieldHasFocus) {
    std::unique_ptr<QObject> field(create("TextField { objectName: \"probeField\"; width: 200 }"));
    auto* item = qobject_cast<QQuickItem*>(field.get());
    ASSERT_NE(item, nullptr);
    // A created item belongs to no window. It has to join the window's scene before it can take
    // the active focus.
    item->setParentItem(window()->contentItem());
    item->forceActiveFocus();
    ASSERT_TRUE(item->hasActiveFocus());

    letter('p');
    digit(1);
    key(Qt::Key_Right);
    key(Qt::Key_Backspace);
    key(Qt::Key_A, "a", Qt::ControlModifier);
    EXPECT_EQ(photos[0]->flag(), PhotoFlag::None);
    EXPECT_EQ(photos[0]->rating(), 0);
    EXPECT_EQ(currentIndex(), 0);
    // Ctrl+A in the library would have selected all five photos.
    EXPECT_EQ(library().selectionState()->selection().size(), 1u);
    // The field receives "p" and "1", Right has nowhere to go at the end of the text, and
    // Backspace takes the "1" away again.
    EXPECT_EQ(item->property("text").toString(), "p") << "typed, deleted and selected in the field itself";

    // The same key as before now sets the flag, which shows that the focus was what held it back.
    item->setFocus(false);
    window()->contentItem()->forceActiveFocus();
    letter('p');
    EXPECT_EQ(photos[0]->flag(), PhotoFlag::Pick);
}

TEST_F(KeyMonitorTest, NothingFiresWhileASheetIsOpen) {
    std::unique_ptr<QObject> sheet(create("Popup { modal: true; width: 200; height: 100 }"));
    ASSERT_NE(sheet, nullptr);
    // A Popup is not an Item, so it is placed through its parent property and not with
    // setParentItem.
    sheet->setProperty("parent", QVariant::fromValue<QObject*>(window()->contentItem()));
    QMetaObject::invokeMethod(sheet.get(), "open");
    test::settleWindow(window());
    // Guards the checks below: with a sheet that never opened they would test nothing about
    // sheets.
    ASSERT_TRUE(sheet->property("opened").toBool() || sheet->property("visible").toBool());

    letter('p');
    digit(3);
    key(Qt::Key_Right);
    key(Qt::Key_A, "a", Qt::ControlModifier);
    press(Qt::Key_Backslash, "\\");
    EXPECT_EQ(photos[0]->flag(), PhotoFlag::None);
    EXPECT_EQ(photos[0]->rating(), 0);
    EXPECT_EQ(currentIndex(), 0);
    EXPECT_EQ(library().selectionState()->selection().size(), 1u);
    EXPECT_FALSE(library().editTools()->showBefore());

    QMetaObject::invokeMethod(sheet.get(), "close");
    test::settleWindow(window());  // the close transition
    letter('p');
    EXPECT_EQ(photos[0]->flag(), PhotoFlag::Pick);
}

// A tooltip left showing (over the button of a menu just closed with Escape) holds no keys.
TEST_F(KeyMonitorTest, AToolTipOnTheOverlayLetsTheKeysThrough) {
    // A timeout of -1 keeps the tooltip from hiding by itself before the key is sent.
    std::unique_ptr<QObject> tip(create("ToolTip { text: \"Lọc\"; timeout: -1 }"));
    ASSERT_NE(tip, nullptr);
    tip->setProperty("parent", QVariant::fromValue<QObject*>(window()->contentItem()));
    QMetaObject::invokeMethod(tip.get(), "open");
    test::settleWindow(window());
    // The tooltip must really be showing, as E would open the editor without it in any case.
    ASSERT_TRUE(tip->property("visible").toBool());
    letter('e');
    EXPECT_EQ(library().navigation()->viewMode(), ViewMode::Edit) << "E opens the editor under a tooltip";
}

}  // namespace
}  // namespace velmora
