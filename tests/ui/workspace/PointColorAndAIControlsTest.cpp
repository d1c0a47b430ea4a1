/*
 * Opens a generated JPEG in a real library's editor, loads inspector controls written as a QML
 * snippet, and checks that the controls and the photo's settings agree. Tests act from both sides:
 * clicks and "edited" signals go through the controls, while picks and whole settings are handed
 * straight to the library. Controls follow the library through bindings, so a test settles the
 * view before it reads a control after a change. The AI tests add a local service that can hold
 * back its reply, which makes the running state observable.
 */
#include "QmlHarness.h"
#include "TestEnvironment.h"
#include "TestService.h"
#include "WorkspaceFixture.h"
#include "analysis/AIResultStore.h"
#include "io/Jpeg.h"
#include "library/EditOperations.h"
#include "library/Library.h"
#include "library/MainWindowRequests.h"
#include "library/Navigation.h"
#include "library/PhotoCatalog.h"
#include "library/PhotoLoading.h"
#include "library/Rendering.h"
#include "library/Screens.h"
#include "library/SelectionState.h"

#include <gtest/gtest.h>

#include <QQuickItem>
#include <QTest>

namespace velmora::test {
namespace {

// A photo of the fixture's folder made from the picture, current and open in the editor.
class EditedPhotoFixture : public WorkspaceFixture {
protected:
    EditOperations& ops() { return *library->editOperations(); }

    // Returns the same item that the catalog holds, so a test can read the effect of later edits
    // through it. The photo is registered before it is made current by id. A failed write or wait
    // is recorded, but the item is still returned.
    PhotoRef openPhoto(const RgbImage& picture, const EditSettings& settings = EditSettings::neutral()) {
        const std::filesystem::path file = folder / "wedding" / "IMG_0100.JPG";
        std::filesystem::create_directories(file.parent_path());
        EXPECT_TRUE(jpeg::writeFile(picture, file, 95));
        auto item = std::make_shared<PhotoItem>(Uuid::random(), file, settings, false);
        library->catalog().registerPhoto(item);
        library->navigation()->setViewMode(ViewMode::Edit);
        library->selectionState()->setCurrentID(item->id);
        library->navigation()->enterEdit();
        bool loaded = false;
        library->loading()->ensureLoaded(item, true, [&] { loaded = true; });
        // Loading and rendering end separately, so this waits for the load callback, an existing
        // preview and no render in progress. The wait keeps processing events, which lets queued
        // callbacks run, and gives up after 30 seconds.
        EXPECT_TRUE(QTest::qWaitFor(
            [&] { return loaded && bool(library->rendering()->preview()) && !library->rendering()->rendering(); },
            30000));
        return item;
    }

    // The snippet replaces %1 inside the Column, so several controls can be passed as siblings and
    // refer to each other by id. The column ends at x = 386, which fits the 400 pixel wide windows
    // used here.
    void loadControls(QmlHarness& ui, const QString& controls) {
        expose(ui);
        ui.load(QStringLiteral(R"(
            import Velmora.Inspector
            import Velmora.Basic
            Rectangle {
                color: Theme.panel
                Column { x: 10; y: 10; width: 376; spacing: 10; %1 }
            })")
                    .arg(controls));
        ui.settle();
    }

    // Reports effective visibility: an item whose parent is hidden counts as not shown, even if
    // its own flag is set.
    bool shown(QmlHarness& ui, const char* name) { return ui.item(QString::fromLatin1(name))->isVisible(); }
    double slider(QmlHarness& ui, const char* name) {
        return ui.property(QString::fromLatin1(name), "value").toDouble();
    }
};

// Red on the upper left, mid grey on the right.
RgbImage redAndGrey() {
    RgbImage picture(320, 200);
    for (int y = 0; y < picture.height; ++y)
        for (int x = 0; x < picture.width; ++x) {
            // Pixels are three interleaved bytes, so column x starts at byte 3x of its row.
            std::uint8_t* p = picture.row(y) + std::size_t(x) * 3;
            // Red fills x below 160 and y below 100; the other three quarters are grey. A pick at
            // (0.25, 0.25) lands near pixel (80, 50) and one at (0.75, 0.75) near (240, 150), both
            // far from the edges where JPEG blends colours.
            const bool red = x < picture.width / 2 && y < picture.height / 2;
            p[0] = red ? 230 : 128;
            p[1] = red ? 20 : 128;
            p[2] = red ? 20 : 128;
        }
    return picture;
}

using PointColorControlsTest = EditedPhotoFixture;

// Follows one point through its whole life: arming the eyedropper, a rejected pick, an accepted
// pick, an edit and the removal.
TEST_F(PointColorControlsTest, APickOnARedPatchAddsASelectedSwatchWithTheStartingShifts) {
    const PhotoRef photo = openPhoto(redAndGrey());
    QmlHarness ui(QSize(400, 500));
    loadControls(
        ui, QStringLiteral(
                "PointColorControls { width: 376; selectionState: testLibrary.selectionState; editing: "
                "testLibrary.editing; rendering: testLibrary.rendering; editOperations: testLibrary.editOperations }"));
    EXPECT_TRUE(shown(ui, "pointHint"));
    EXPECT_FALSE(shown(ui, "pointEditor"));

    ui.click(ui.item("pointEyedropper"));
    ui.settle();
    EXPECT_EQ(ops().colorPick(), EditOperations::ColorPick::Point);
    EXPECT_EQ(ui.property("pointEyedropper", "text").toString(), QStringLiteral("Bấm vào ảnh…"));

    // Picks are given as fractions of the picture's width and height. Grey has no hue to select,
    // so it adds no point and must leave the eyedropper armed for another try.
    ops().pickColor(0.75, 0.75);  // the grey
    ui.settle();
    EXPECT_TRUE(photo->settings().basic.extra.points.empty());
    EXPECT_EQ(ui.property("pointEyedropper", "text").toString(), QStringLiteral("Bấm vào ảnh…")) << "still picking";

    ops().pickColor(0.25, 0.25);  // the red
    ui.settle();
    ASSERT_EQ(photo->settings().basic.extra.points.size(), 1u);
    // Used only before the edits below, which may replace the list; later checks index into it
    // again.
    const PointColor& point = photo->settings().basic.extra.points[0];
    // Hue runs round a circle from 0 to 1 and red sits at the seam, so the distance is measured
    // both ways: 0.99 gives min(0.99, 0.01) = 0.01 and passes.
    EXPECT_LT(std::min(point.hue, 1 - point.hue), 0.02) << point.hue;
    EXPECT_GT(point.sat, 0.8);
    EXPECT_EQ(ops().selectedPointID(), point.id);
    EXPECT_FALSE(ops().colorPick()) << "one pick ends the eyedropper";
    EXPECT_EQ(ui.property("pointEyedropper", "text").toString(), QStringLiteral("Chọn màu"));
    const QColor accent = ui.evaluate("Theme.accent").value<QColor>();
    // The border is a grouped property, so it is read as an object first and its colour second.
    // The selected swatch is recognised by the theme's accent colour.
    EXPECT_EQ(ui.property("pointSwatch0", "border").value<QObject*>()->property("color").value<QColor>(), accent);
    EXPECT_FALSE(shown(ui, "pointHint"));
    ASSERT_TRUE(shown(ui, "pointEditor"));
    EXPECT_EQ(slider(ui, "pointHueShift"), 0);
    EXPECT_EQ(slider(ui, "pointSatShift"), 0);
    EXPECT_EQ(slider(ui, "pointLumShift"), 0);
    EXPECT_EQ(slider(ui, "pointRange"), 50);
    ui.screenshot(QStringLiteral("inspector-point-colour"));

    // Emits the slider's signal directly instead of dragging. On the same thread the handlers run
    // before the call returns, so the setting can be checked without settling.
    QMetaObject::invokeMethod(ui.item("pointHueShift"), "edited", Q_ARG(double, 30.0));
    EXPECT_EQ(photo->settings().basic.extra.points[0].hueShift, 30);
    ui.click(ui.item("pointRemove"));
    ui.settle();
    EXPECT_TRUE(photo->settings().basic.extra.points.empty());
    EXPECT_FALSE(ops().selectedPointID());
    EXPECT_TRUE(shown(ui, "pointHint"));
}

using WhiteBalanceEyedropperTest = EditedPhotoFixture;

// The point pick and the white balance pick share one colorPick value, so starting one replaces
// the other and at most one is armed.
TEST_F(WhiteBalanceEyedropperTest, TakesOverFromThePointPickAndAPickNeutralisesTheSpot) {
    RgbImage warmGrey(320, 200);
    for (int y = 0; y < warmGrey.height; ++y)
        for (int x = 0; x < warmGrey.width; ++x) {
            std::uint8_t* p = warmGrey.row(y) + std::size_t(x) * 3;
            // Every pixel has more red than blue, so the spot picked does not matter and
            // neutralising it must move the temperature towards blue.
            p[0] = 170, p[1] = 140, p[2] = 110;
        }
    const PhotoRef photo = openPhoto(warmGrey);
    QmlHarness ui(QSize(400, 900));
    loadControls(ui, QStringLiteral(R"(
        InspectorState { id: inspector; selectionState: testLibrary.selectionState; editing: testLibrary.editing; editTools: testLibrary.editTools; presetUse: testLibrary.presetUse; windowRequests: testLibrary.windowRequests }
        ColorPanelState { id: colour; selectionState: testLibrary.selectionState; editing: testLibrary.editing }
        BasicPanel { width: 376; selectionState: testLibrary.selectionState; editing: testLibrary.editing; rendering: testLibrary.rendering; editOperations: testLibrary.editOperations; inspector: inspector; colour: colour })"));
    // Reads the text anew on each call, since it changes with the picking state.
    const auto label = [&] { return ui.property("whiteBalanceEyedropper", "text").toString(); };
    EXPECT_EQ(label(), QStringLiteral("Chọn điểm trắng"));
    EXPECT_FALSE(ui.property("whiteBalanceEyedropper", "prominent").toBool());

    ops().setColorPick(EditOperations::ColorPick::Point);
    ui.settle();
    EXPECT_EQ(label(), QStringLiteral("Chọn điểm trắng")) << "the point pick is not this button's";
    ui.click(ui.item("whiteBalanceEyedropper"));
    ui.settle();
    EXPECT_EQ(ops().colorPick(), EditOperations::ColorPick::WhiteBalance) << "replaces the point pick";
    EXPECT_EQ(label(), QStringLiteral("Bấm vào vùng trắng / xám trên ảnh…"));
    EXPECT_TRUE(ui.property("whiteBalanceEyedropper", "prominent").toBool());
    ui.click(ui.item("whiteBalanceEyedropper"));
    ui.settle();
    EXPECT_FALSE(ops().colorPick()) << "a second press turns picking off";
    EXPECT_EQ(label(), QStringLiteral("Chọn điểm trắng"));

    ui.click(ui.item("whiteBalanceEyedropper"));
    // The click has already armed the pick in the edit operations; only the label needs the view
    // to settle.
    ops().pickColor(0.5, 0.5);
    ui.settle();
    // Zero is the unchanged balance on the relative scale, and negative values are cooler.
    EXPECT_LT(photo->settings().basic.temperature, 0) << "the warm grey is cooled";
    EXPECT_FALSE(photo->settings().basic.rawTemperature) << "a JPEG keeps the relative balance";
    EXPECT_FALSE(ops().colorPick()) << "one pick ends the eyedropper";
    EXPECT_EQ(label(), QStringLiteral("Chọn điểm trắng"));
    EXPECT_TRUE(shown(ui, "relativeWhiteBalance"));
    EXPECT_FALSE(shown(ui, "rawWhiteBalance"));
}

// The service's AI runs against the local test service, signed in and with consent given.
class AIControlsTest : public EditedPhotoFixture {
protected:
    // A failed assertion here skips the test body. The base set-up comes before the lines that use
    // its folder and library.
    void SetUp() override {
        ASSERT_TRUE(service.running()) << "the local test service did not start";
        EditedPhotoFixture::SetUp();
        AIResultStore::shared().setDirectory(folder / "AIResults");
        Library::defaults().setBoolean(std::string(MainWindowRequests::kCloudAIConsentKey), true);
        const std::string token = service.createUser("ai@example.test")["token"];
        // The token is captured by copy because the callback outlives this function's local
        // variable.
        ops().setCloudAIToken([token] { return std::optional(token); });
    }
    // The result store and the defaults are shared by the whole process, so both are put back to
    // keep consent and the directory from reaching later tests.
    void TearDown() override {
        EditedPhotoFixture::TearDown();
        AIResultStore::shared().setDirectory(std::nullopt);
        Library::defaults().remove(std::string(MainWindowRequests::kCloudAIConsentKey));
    }

    // Must be declared before api, whose initialiser reads the service's address. Members are
    // destroyed in reverse, so the environment override ends before the service does.
    TestService service;
    ScopedEnvironment api{"VELMORA_API", service.baseURL()};
};

// Style 1 is set before the run because the stored result counts only for the style it was made
// with.
TEST_F(AIControlsTest, ARunningSkyLocksTheSkinButtonAndItsResultFollowsTheStyle) {
    EditSettings settings = EditSettings::neutral();
    settings.background.skyStyle = 1;
    const PhotoRef photo = openPhoto(redAndGrey(), settings);
    QmlHarness ui(QSize(400, 300));
    loadControls(
        ui,
        QStringLiteral(
            "AISkinControl { width: 376; selectionState: testLibrary.selectionState; editing: testLibrary.editing; "
            "rendering: testLibrary.rendering; editOperations: testLibrary.editOperations }\n"
            "AISkyToggle { selectionState: testLibrary.selectionState; editOperations: testLibrary.editOperations }"));
    EXPECT_TRUE(ui.property("aiSkinButton", "enabled").toBool());
    EXPECT_FALSE(ui.property("aiSkySwitch", "checked").toBool());

    // The service answers only when the test has seen the running state: a quick reply would end it
    // while the view settles.
    service.hold("sky", "POST", "/v1/ai/image");
    ui.click(ui.item("aiSkySwitch"));
    // The run is marked busy within the click itself. Without a run the checks below would mean
    // nothing, so the test stops here.
    ASSERT_EQ(ops().cloudAIBusy(), CloudAITask::Sky);
    ui.settle();
    // One running task disables both controls, but the spinner and busy text appear only on the
    // control that started it.
    EXPECT_FALSE(ui.property("aiSkinButton", "enabled").toBool()) << "a busy sky locks the skin button";
    EXPECT_EQ(ui.property("aiSkinLabel", "text").toString(), QStringLiteral("Mịn da AI")) << "with its idle label";
    EXPECT_FALSE(shown(ui, "aiSkinSpinner"));
    EXPECT_FALSE(ui.property("aiSkySwitch", "enabled").toBool());
    EXPECT_EQ(ui.property("aiSkySwitch", "text").toString(), QStringLiteral("Đang vẽ trời bằng AI…"));
    EXPECT_TRUE(shown(ui, "aiSkySpinner"));
    EXPECT_FALSE(ui.property("aiSkySwitch", "checked").toBool()) << "on only once the result is stored";

    service.release("sky");
    // No longer being busy says only that the run ended. The stored result is checked separately,
    // with the library's last message shown if it is absent.
    ASSERT_TRUE(QTest::qWaitFor([&] { return !ops().cloudAIBusy(); }, 30000));
    ui.settle();
    ASSERT_TRUE(photo->settings().background.skyAI) << library->navigation()->lastMessage().value_or("");
    EXPECT_TRUE(ui.property("aiSkySwitch", "checked").toBool());
    EXPECT_TRUE(ui.property("aiSkinButton", "enabled").toBool());
    EXPECT_EQ(ui.property("aiSkySwitch", "text").toString(), QStringLiteral("Trời AI"));

    // Starts from the photo's current settings, so the stored sky result is carried along and only
    // the style changes.
    const auto withStyle = [&](std::int64_t style) {
        EditSettings edited = photo->settings();
        edited.background.skyStyle = style;
        library->setSettings(edited, photo);
        ui.settle();
        return ui.property("aiSkySwitch", "checked").toBool();
    };
    EXPECT_FALSE(withStyle(2)) << "made for another style";
    // Going back to style 1 turns the switch on again from the stored result, with no new run.
    EXPECT_TRUE(withStyle(1));
    EXPECT_FALSE(withStyle(0)) << "no style";
    EXPECT_TRUE(photo->settings().background.skyAI) << "the result stays stored";
}

TEST_F(AIControlsTest, SkinResultsShowTheirStrengthInsteadOfTheButton) {
    const PhotoRef photo = openPhoto(redAndGrey());
    QmlHarness ui(QSize(400, 300));
    loadControls(
        ui, QStringLiteral(
                "AISkinControl { width: 376; selectionState: testLibrary.selectionState; editing: testLibrary.editing; "
                "rendering: testLibrary.rendering; editOperations: testLibrary.editOperations }"));
    EXPECT_TRUE(shown(ui, "aiSkinButton"));
    EXPECT_FALSE(shown(ui, "aiSkinStrength"));

    EditSettings edited = photo->settings();
    // The result reference is written straight into the settings, so no service run is needed; a
    // non-empty list is what swaps the button for the strength slider.
    edited.beauty.extra.aiSkin = {AIResultRef{.id = "face-1"}};
    edited.beauty.extra.aiSmooth = 0.8;
    library->setSettings(edited, photo);
    ui.settle();
    EXPECT_FALSE(shown(ui, "aiSkinButton"));
    ASSERT_TRUE(shown(ui, "aiSkinStrength"));
    QQuickItem* inner = ui.item(ui.item("aiSkinStrength"), QStringLiteral("strengthInner"));
    // The setting is a fraction and the slider a percentage: 0.8 shows as 80, and an edit to 40 is
    // stored as 0.4.
    EXPECT_EQ(inner->property("value").toDouble(), 80);
    QMetaObject::invokeMethod(inner, "edited", Q_ARG(double, 40.0));
    EXPECT_DOUBLE_EQ(photo->settings().beauty.extra.aiSmooth, 0.4);
    // The default stays at 80 after the edit; it does not follow the current value.
    EXPECT_EQ(inner->property("defaultValue").toDouble(), 80);
}

}  // namespace
}  // namespace velmora::test
