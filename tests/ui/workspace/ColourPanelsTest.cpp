/*
 * Drives the colour panels of the editor against a test library and checks that what the user does
 * on screen reaches the photo's stored settings, and that stored settings show up on screen. The
 * fixture makes the sixth visible photo current; tests then load single sections or the whole
 * workspace, act by pointer, by menu action or by calling a control's signal, let the interface
 * settle, and read back settings or item properties. The first test uses ColorPanelState directly,
 * without QML.
 */
#include "QmlHarness.h"
#include "RawPhotoFixture.h"
#include "WorkspaceFixture.h"
#include "account/OnboardingSettings.h"
#include "basic/ColorPanelState.h"
#include "io/Jpeg.h"
#include "library/BrowsingState.h"
#include "library/EditModule.h"
#include "library/EditOperations.h"
#include "library/EditToolState.h"
#include "library/Library.h"
#include "library/Navigation.h"
#include "library/PhotoCatalog.h"
#include "library/Screens.h"
#include "library/SelectionState.h"

#include <gtest/gtest.h>

#include <QJSValue>
#include <QQuickItem>
#include <QTest>

namespace velmora::test {
namespace {

using ui::ColorPanelState;

class ColourPanelsTest : public WorkspaceFixture {
protected:
    void SetUp() override {
        showBurstsUnstacked();
        CatalogViewFixture::SetUp();
        // The chosen grading view is kept in the shared defaults, not in the photo. It is removed
        // here and again in TearDown, because the wheel test stores 4 there and expects to start
        // with the three wheels.
        Library::defaults().remove(ColorPanelState::kGradingViewKey);
        browse(wedding);
        photos = library->browsing()->visible();
        // Later tests index photos 4 to 6 directly, so a wrong count has to stop the test here.
        ASSERT_EQ(photos.size(), 12u);
        library->selectionState()->setCurrentID(photos[5]->id);
    }

    void TearDown() override {
        Library::defaults().remove(ColorPanelState::kGradingViewKey);
        WorkspaceFixture::TearDown();
    }

    // A RAW photo of the given file name whose analysis found that as-shot white balance.
    PhotoRef rawPhoto(const std::string& name, std::optional<PhotoAnalysis::AsShot> asShot) {
        // Only the path is made up; no file is written. The name's extension is enough for the
        // photo to count as RAW.
        auto item = std::make_shared<PhotoItem>(Uuid::random(), folder / name, EditSettings::neutral(), false);
        auto analysis = std::make_shared<PhotoAnalysis>();
        // With nullopt the photo has been analysed but has no as-shot value, which leaves it RAW
        // without kelvin controls. The analysis is attached before the photo is registered, so the
        // library never sees it without one.
        analysis->rawAsShot = asShot;
        item->analysis = std::move(analysis);
        library->catalog().registerPhoto(item);
        return item;
    }

    // The named colour sections on their own, opened, in a panel-wide column.
    void loadSections(QmlHarness& ui, const QString& sections) {
        // The QML below binds to testLibrary, so the library is exposed before the text is loaded.
        expose(ui);
        // The sections passed in take the place of %1 and can bind to the ids `inspector` and
        // `colour` declared here. Both objects follow the same selection as the test library, so a
        // test changes the photo shown through selectionState.
        ui.load(QStringLiteral(R"(
            import Velmora.Inspector
            import Velmora.Basic
            Rectangle {
                color: Theme.panel
                InspectorState { id: inspector; selectionState: testLibrary.selectionState; editing: testLibrary.editing; editTools: testLibrary.editTools; presetUse: testLibrary.presetUse; windowRequests: testLibrary.windowRequests }
                ColorPanelState { id: colour; objectName: "colour"; selectionState: testLibrary.selectionState; editing: testLibrary.editing }
                Column {
                    x: 10; y: 10
                    width: 376
                    spacing: 10
                    %1
                }
            })")
                    .arg(sections));
        ui.settle();
    }

    // Returns a reference into the photo; tests that want to change something copy it first and
    // hand the copy to setSettings().
    const EditSettings& settings(int i) const { return photos[std::size_t(i)]->settings(); }

    std::vector<PhotoRef> photos;
};

TEST_F(ColourPanelsTest, RawWhiteBalanceNamesItsModeFromTheStoredKelvin) {
    const PhotoRef raw = rawPhoto("DSC_0042.NEF", PhotoAnalysis::AsShot{4650, 7});
    library->selectionState()->setCurrentID(raw->id);
    ColorPanelState colour;
    colour.setSelectionState(library->selectionState());
    colour.setEditing(library->editing());
    ASSERT_TRUE(colour.hasRawControls());
    EXPECT_EQ(colour.rawModeName(), QStringLiteral("Như lúc chụp"))
        << "the photo's own white balance without automatic tone";
    EditSettings automatic = raw->settings();
    automatic.basic.autoTone = true;
    library->setSettings(automatic, raw);
    EXPECT_EQ(colour.rawModeName(), QStringLiteral("Tự động"));
    // Writing the automatic tone above is an edit too. Clearing the stack starts the count at
    // zero, and the time far in the past keeps the next edit from joining that earlier burst. The
    // preset and the tint that follow must then share a single undo step.
    raw->undoStack.clear();
    raw->lastUndoPush = Date{-1e18};  // what follows is a burst of its own
    EXPECT_EQ(colour.asShotText(), QStringLiteral("Lúc chụp: 4650 K / +7"));

    // Entry 5 is 5500 K with tint 0. The tint of 10 set next keeps the temperature but moves the
    // name to another preset, since the name is read from the values each time.
    colour.chooseRawPreset(5);
    EXPECT_EQ(raw->settings().basic.rawTemperature, 5500);
    EXPECT_EQ(raw->settings().basic.rawTint, 0);
    EXPECT_EQ(colour.rawModeName(), QStringLiteral("Flash"));
    colour.setRawTint(10);
    EXPECT_EQ(colour.rawModeName(), QStringLiteral("Ánh nắng"));
    EXPECT_EQ(raw->undoStack.size(), 1u) << "one step for the burst";

    colour.setRawTemperature(20000);
    EXPECT_EQ(raw->settings().basic.rawTemperature, 12000) << "a typed kelvin keeps to the slider's range";

    // No as-shot value, or no RAW file: the relative sliders, and the kelvin writes go nowhere.
    const PhotoRef unknown = rawPhoto("DSC_0043.NEF", std::nullopt);
    library->selectionState()->setCurrentID(unknown->id);
    EXPECT_TRUE(colour.isRaw());
    EXPECT_FALSE(colour.hasRawControls());
    // The photo is RAW, but without an as-shot value the preset is ignored and the temperature
    // stays absent.
    colour.chooseRawPreset(0);
    EXPECT_FALSE(unknown->settings().basic.rawTemperature);
    library->selectionState()->setCurrentID(photos[5]->id);
    EXPECT_FALSE(colour.isRaw());
    EXPECT_FALSE(colour.hasRawControls());
}

TEST_F(ColourPanelsTest, ColourModuleShowsTheKelvinControlsOfARawPhoto) {
    library->navigation()->setViewMode(ViewMode::Edit);
    library->editTools()->setEditTab(EditModule::Color);
    // Registered now but not selected: the workspace first opens on the JPEG made current in
    // SetUp, then the same loaded panel has to swap one set of sliders for the other.
    const PhotoRef raw = rawPhoto("DSC_0042.nef", PhotoAnalysis::AsShot{4650, 7});
    QmlHarness ui(QSize(1440, 1000));
    loadWorkspace(ui);
    EXPECT_TRUE(ui.property("relativeWhiteBalance", "visible").toBool()) << "a JPEG";
    EXPECT_FALSE(ui.property("rawWhiteBalance", "visible").toBool());

    library->selectionState()->setCurrentID(raw->id);
    ui.settle();
    EXPECT_TRUE(ui.property("rawWhiteBalance", "visible").toBool());
    EXPECT_FALSE(ui.property("relativeWhiteBalance", "visible").toBool());
    EXPECT_EQ(ui.property("rawModeName", "text").toString(), QStringLiteral("Như lúc chụp"));
    // Nothing has been written to the photo, so the sliders show its as-shot pair, 4650 and +7.
    EXPECT_EQ(ui.property("rawTemperature", "valueText").toString(), QStringLiteral("4650 K"));
    EXPECT_EQ(ui.property("rawTint", "valueText").toString(), QStringLiteral("+7"));
}

TEST_F(ColourPanelsTest, RealRawPhotoWithItsHistogram) {
    const auto sample = jpeg::decodeFile(VELMORA_UI_SOURCE_DIR "/../../resources/samples/sample.jpg");
    ASSERT_TRUE(sample) << "the sample photo";
    const std::filesystem::path file = folder / "wedding" / "IMG_7001.DNG";
    // The DNG goes into a subfolder of the test folder, which must exist before the file is
    // written.
    std::filesystem::create_directories(file.parent_path());
    writeMosaicDng(file, *sample, {0.48, 1.0, 0.62});
    // Unlike rawPhoto(), this attaches no analysis. The as-shot value must come from analysing the
    // real file, which is why the test waits for it below.
    auto item = std::make_shared<PhotoItem>(Uuid::random(), file, EditSettings::neutral(), false);
    library->catalog().registerPhoto(item);

    library->navigation()->setViewMode(ViewMode::Edit);
    library->editTools()->setEditTab(EditModule::Color);
    library->selectionState()->setCurrentID(item->id);
    library->navigation()->enterEdit();
    QmlHarness ui(QSize(1440, 1000));
    loadWorkspace(ui);
    // The analysis and the histogram arrive on their own time, so each is polled for up to a
    // minute. The asserts end the test on a timeout instead of reading a panel that is still
    // empty.
    ASSERT_TRUE(QTest::qWaitFor([&] { return ui.property("colourState", "hasRawControls").toBool(); }, 60000));
    ASSERT_TRUE(QTest::qWaitFor([&] { return !ui.property("histogramView", "empty").toBool(); }, 60000));
    ui.settle();
    // Only the label is compared, as the kelvin and tint after it are worked out from the file.
    EXPECT_TRUE(ui.property("asShotText", "text").toString().startsWith(QStringLiteral("Lúc chụp: ")));
    ui.screenshot(QStringLiteral("inspector-raw-colour"));
}

TEST_F(ColourPanelsTest, WheelPressesSetHueAndSaturationAndDoubleClickCentres) {
    QmlHarness ui(QSize(400, 640));
    loadSections(ui, QStringLiteral(R"(ColorGradingSection {
        objectName: "grading"; width: parent.width; expanded: true
        inspector: inspector; selectionState: testLibrary.selectionState; editing: testLibrary.editing; rendering: testLibrary.rendering; colour: colour })"));
    QQuickItem* wheel = ui.item("wheel_mid");
    // The radius is half the smaller side, the same rule the wheel uses, so r / 2 to the right of
    // the centre must give 0° and 50 whatever size the layout chose.
    const double r = std::min(wheel->width(), wheel->height()) / 2;
    ui.click(wheel, {wheel->width() / 2 + r / 2, wheel->height() / 2});
    ui.settle();
    EXPECT_EQ(settings(5).basic.extra.midHue, 0);
    EXPECT_EQ(settings(5).basic.extra.midSat, 50);
    EXPECT_EQ(ui.property("readout_mid", "text").toString(), QStringLiteral("0° · 50"));
    // Looked up inside this wheel, because the section holds several wheels. Its centre is
    // compared, so half its own size is added to x and y, with one point allowed for rounding.
    QQuickItem* knob = ui.item(wheel, "wheelKnob");
    EXPECT_NEAR(knob->x() + knob->width() / 2, wheel->width() / 2 + r / 2, 1) << "the knob sits where it was pressed";
    EXPECT_NEAR(knob->y() + knob->height() / 2, wheel->height() / 2, 1);

    ui.click(wheel, {wheel->width() / 2, wheel->height() / 2 - r});
    ui.settle();
    EXPECT_EQ(settings(5).basic.extra.midHue, 90);
    EXPECT_EQ(ui.property("readout_mid", "text").toString(), QStringLiteral("90° · 100"));
    ui.screenshot(QStringLiteral("inspector-grading-wheels"));

    // As a plain press this place would give 315° and a saturation of 47, since √2 / 3 is about
    // 0.47. Reading 0 and 0 afterwards shows that the reset has the last word over the presses
    // that make up the double click.
    ui.doubleClick(wheel, {wheel->width() / 2 + r / 3, wheel->height() / 2 + r / 3});
    ui.settle();
    EXPECT_EQ(settings(5).basic.extra.midHue, 0);
    EXPECT_EQ(settings(5).basic.extra.midSat, 0);
    EXPECT_EQ(ui.property("readout_mid", "text").toString(), QStringLiteral("—"));

    // One range alone: a large wheel and its hue slider, the choice kept for every photo.
    ui.click(ui.item("gradingMode4"));
    ui.settle();
    EXPECT_EQ(Library::defaults().integer(ColorPanelState::kGradingViewKey), 4);
    EXPECT_FALSE(ui.property("threeWheels", "visible").toBool());
    EXPECT_EQ(ui.item("wheel_global")->width(), 170);
    // Calls the slider's signal directly, as if it had been dragged to 212.7; the text cuts the
    // fraction off.
    QMetaObject::invokeMethod(ui.item("singleHue"), "edited", Q_ARG(double, 212.7));
    ui.settle();
    EXPECT_EQ(ui.property("singleHue", "valueText").toString(), QStringLiteral("212°"));
    ui.screenshot(QStringLiteral("inspector-grading-global"));
}

TEST_F(ColourPanelsTest, CurvePressAddsAPointAndDraggingItOutRemovesIt) {
    QmlHarness ui(QSize(400, 560));
    loadSections(ui, QStringLiteral(R"(CurvesSection {
        objectName: "curves"; width: parent.width
        inspector: inspector; selectionState: testLibrary.selectionState; editing: testLibrary.editing; rendering: testLibrary.rendering; colour: colour })"));
    QQuickItem* box = ui.item("curveBox");
    const double side = box->width();
    // A tenth of the way down the box is y = 0.9 on the curve, yet the point is added at (0.5,
    // 0.5).
    ui.press(box, {side / 2, side * 0.1});
    ui.settle();
    EXPECT_EQ(settings(5).basic.curveMaster, (Curve{{0, 0}, {0.5, 0.5}, {1, 1}}))
        << "the new point lies on the curve whatever the pointer's height";
    // 0.2 of the side above the box is y = 1.2, past the 1.1 at which a point is marked for
    // removal. The button stays down, so the point is still there and can be examined.
    ui.moveTo(box, {side / 2, -0.2 * side});
    ui.settle();
    // Index 1 is the added point, between the two end points 0 and 2.
    QQuickItem* dragged = ui.item("curvePoint1");
    EXPECT_EQ(dragged->property("color").value<QColor>(), ui.evaluate("Theme.warning").value<QColor>());
    EXPECT_NEAR(dragged->x() + dragged->width() / 2, side / 2, 1) << "drawn at y = 1, in the warning colour";
    EXPECT_NEAR(dragged->y() + dragged->height() / 2, 0, 1);
    ui.screenshot(QStringLiteral("inspector-curve-removing"));
    // Released outside the box, where the mark still holds; the curve returns to its two end
    // points.
    ui.release(box, {side / 2, -0.2 * side});
    ui.settle();
    EXPECT_EQ(settings(5).basic.curveMaster, ToneCurve::identity());

    // A preset on the blue channel changes the blue curve alone; the channel reset brings it back.
    ui.click(ui.item("curveChannel3"));
    ui.settle();
    // The menu's sections are a function that builds the list, so it is called and the entry's
    // action run without opening the menu: first section, fourth entry.
    QJSValue sections = ui.item("curvePresets")->property("sections").value<QJSValue>();
    sections.call().property(0).property(3).property("action").call();
    ui.settle();
    EXPECT_EQ(settings(5).basic.curveBlue, (Curve{{0, 0.08}, {0.3, 0.3}, {0.75, 0.78}, {1, 0.95}}));
    EXPECT_EQ(settings(5).basic.curveMaster, ToneCurve::identity());
    // The curve channels and the histogram channels are numbered differently: blue is 3 in the
    // first and 2 in the second.
    EXPECT_EQ(ui.property("curveEditor", "histogramChannel").toInt(), 2);
    ui.screenshot(QStringLiteral("inspector-curve-fade"));
    // No settle() is needed before the next check, which reads the library and not an item.
    ui.click(ui.item("curveChannelReset"));
    EXPECT_EQ(settings(5).basic.curveBlue, ToneCurve::identity());
}

TEST_F(ColourPanelsTest, ProfileShowsItsStrengthAndTheGreyMixOfMonochrome) {
    QmlHarness ui(QSize(400, 760));
    loadSections(ui, QStringLiteral(R"(ProfileSection {
        objectName: "profile"; width: parent.width
        inspector: inspector; selectionState: testLibrary.selectionState; editing: testLibrary.editing; rendering: testLibrary.rendering; colour: colour })"));
    EXPECT_FALSE(ui.property("profileAmount", "visible").toBool()) << "the standard profile shows its row only";
    EXPECT_EQ(ui.property("profileName", "text").toString(), QStringLiteral("Màu chuẩn"));

    const auto choose = [&](int profile) {
        // The list is built anew for each choice. An entry's place in the first section equals its
        // profile number, so choose(5) runs the action of the sixth entry.
        QJSValue sections = ui.item("profileMenu")->property("sections").value<QJSValue>();
        const QJSValue entry = sections.call().property(0).property(quint32(profile));
        entry.property("action").call();
        ui.settle();
        return entry;
    };
    choose(1);
    EXPECT_EQ(ui.property("profileAmount", "title").toString(), QStringLiteral("Mức áp dụng"));
    EXPECT_EQ(ui.property("profileAmount", "value").toDouble(), 100);
    EXPECT_FALSE(ui.property("grayMixCaption", "visible").toBool());
    // Set while profile 1 is chosen and checked after the change to 5: both share one amount,
    // which changes its title but not its value.
    QMetaObject::invokeMethod(ui.item("profileAmount"), "edited", Q_ARG(double, 150.0));
    choose(5);
    // Fetched again after the choice, because the check marks belong to the list as it was when
    // built.
    const QJSValue entries = ui.item("profileMenu")->property("sections").value<QJSValue>().call().property(0);
    for (quint32 i = 0; i < 8; ++i)
        EXPECT_EQ(entries.property(i).property("checked").toBool(), i == 5)
            << "the menu marks the profile shown: " << i;
    EXPECT_EQ(ui.property("profileAmount", "title").toString(), QStringLiteral("Độ tương phản"));
    EXPECT_EQ(ui.property("profileAmount", "value").toDouble(), 150) << "the amount above 100 is kept";
    EXPECT_TRUE(ui.property("grayMix7", "visible").toBool());
    QMetaObject::invokeMethod(ui.item("grayMix2"), "edited", Q_ARG(double, -40.0));
    // Moving one slider stores all eight values, with the untouched ones at 0.
    EXPECT_EQ(settings(5).basic.extra.grayMix, (std::vector<double>{0, 0, -40, 0, 0, 0, 0, 0}));
    ui.screenshot(QStringLiteral("inspector-profile-mono"));

    choose(7);
    EXPECT_FALSE(ui.property("grayMixCaption", "visible").toBool());
    EXPECT_EQ(settings(5).basic.extra.grayMix[2], -40) << "hidden values stay";

    // The section's reset object is asked through its signal, which carries the section's title,
    // in place of a click.
    QMetaObject::invokeMethod(ui.item("profile")->property("reset").value<QObject*>(), "requested",
                              Q_ARG(QString, QStringLiteral("Profile")));
    ui.settle();
    EXPECT_EQ(settings(5).basic.extra.profile, 0);
    EXPECT_EQ(settings(5).basic.extra.profileAmount, 100);
    // The reset also clears the mix that profile 7 had hidden. It leaves eight zeros and not an
    // empty list, which would compare as different.
    EXPECT_EQ(settings(5).basic.extra.grayMix, std::vector<double>(8, 0.0));
    EXPECT_FALSE(ui.property("profileAmount", "visible").toBool());
}

TEST_F(ColourPanelsTest, LensMidpointAndRawNoteAndCalibrationReset) {
    QmlHarness ui(QSize(400, 900));
    loadSections(ui, QStringLiteral(R"(
        LensSection { objectName: "lens"; width: parent.width; expanded: true
                      inspector: inspector; selectionState: testLibrary.selectionState; editing: testLibrary.editing; rendering: testLibrary.rendering; colour: colour }
        CalibrationSection { objectName: "calibration"; width: parent.width; expanded: true
                             inspector: inspector; selectionState: testLibrary.selectionState; editing: testLibrary.editing; rendering: testLibrary.rendering })"));
    EXPECT_FALSE(ui.property("rawLensNote", "visible").toBool()) << "a JPEG";
    // Both spellings of the extension must count as RAW. Neither photo has an as-shot value, so
    // the note does not depend on one.
    for (const char* name : {"DSC_1.NEF", "DSC_2.nef"}) {
        library->selectionState()->setCurrentID(rawPhoto(name, std::nullopt)->id);
        ui.settle();
        EXPECT_TRUE(ui.property("rawLensNote", "visible").toBool()) << name;
    }
    library->selectionState()->setCurrentID(photos[5]->id);
    ui.settle();

    const struct {
        double vignette;
        bool midpoint;
    } cases[] = {{0.5, false}, {-0.6, true}, {0.6, true}, {0, false}};
    for (const auto& c : cases) {
        EditSettings edited = settings(5);
        edited.basic.extra.lensVignette = c.vignette;
        library->setSettings(edited, photos[5]);
        ui.settle();
        EXPECT_EQ(ui.property("lensMidpoint", "visible").toBool(), c.midpoint) << c.vignette;
    }

    EditSettings calibrated = settings(5);
    // Walks over pointers into the copy, so one loop sets all seven calibration values; the photo
    // changes only when the copy is handed to setSettings().
    for (double* field :
         {&calibrated.basic.extra.shadowTint, &calibrated.basic.extra.redHue, &calibrated.basic.extra.redSat,
          &calibrated.basic.extra.greenHue, &calibrated.basic.extra.greenSat, &calibrated.basic.extra.blueHue,
          &calibrated.basic.extra.blueSat})
        *field = 30;
    // A value outside the section, there to show that the reset leaves the rest alone.
    calibrated.basic.exposure = 0.7;
    library->setSettings(calibrated, photos[5]);
    ui.settle();
    ui.screenshot(QStringLiteral("inspector-lens-calibration"));
    QObject* reset = ui.item("calibration")->property("reset").value<QObject*>();
    ASSERT_TRUE(reset->property("changed").toBool());
    QMetaObject::invokeMethod(reset, "requested", Q_ARG(QString, QStringLiteral("Hiệu chuẩn màu")));
    // The expected settings are the same copy with the seven set to 0. Comparing whole settings
    // also catches a reset that touches any other field.
    EditSettings want = calibrated;
    want.basic.extra.shadowTint = want.basic.extra.redHue = want.basic.extra.redSat = 0;
    want.basic.extra.greenHue = want.basic.extra.greenSat = want.basic.extra.blueHue = want.basic.extra.blueSat = 0;
    EXPECT_EQ(settings(5), want) << "the seven back to 0, the exposure kept";
    ui.settle();
    EXPECT_FALSE(reset->property("changed").toBool());
}

TEST_F(ColourPanelsTest, ColourSyncCountsTheOtherSelectedPhotosAndStaysWhileItsMatchRuns) {
    QmlHarness ui(QSize(400, 900));
    loadSections(ui, QStringLiteral("BasicPanel { width: 376; selectionState: testLibrary.selectionState; editing: "
                                    "testLibrary.editing; rendering: testLibrary.rendering; editOperations: "
                                    "testLibrary.editOperations; inspector: inspector; colour: colour }"));
    // isVisible() is also false when a parent item is hidden, so this tells what is really on
    // screen.
    const auto shown = [&](const char* name) { return ui.item(QString::fromLatin1(name))->isVisible(); };
    library->selectionState()->setSelection({photos[5]->id});
    ui.settle();
    EXPECT_FALSE(shown("colorSyncBlock")) << "one photo has nothing to match";

    library->selectionState()->setSelection({photos[4]->id, photos[5]->id, photos[6]->id});
    ui.settle();
    ASSERT_TRUE(shown("colorSyncBlock"));
    // Three photos are selected and the current one is the reference, which leaves 2 to match.
    // With the reference alone selected further down, the same text counts 0.
    EXPECT_EQ(ui.property("colorSyncButton", "text").toString(), QStringLiteral("Đồng bộ màu 2 ảnh theo ảnh này"));
    EXPECT_TRUE(ui.property("colorSyncButton", "enabled").toBool());
    EXPECT_FALSE(shown("colorSyncProgress"));

    // The reference is still loading: the match waits at its first step until cancelled. A load
    // the selection started must be over first, or its end would run the match's next step.
    ASSERT_TRUE(QTest::qWaitFor([&] { return photos[5]->status().kind != PhotoItem::Status::Kind::Loading; }, 60000));
    // Set by hand, so nothing will finish this load and the match cannot run on while the test
    // looks at the progress.
    photos[5]->setStatus({PhotoItem::Status::Kind::Loading, {}});
    ui.click(ui.item("colorSyncButton"));
    ui.settle();
    // A reference to the live object, so each call below reads the progress of that moment: a text
    // while a match runs, empty once it is cancelled.
    const EditOperations& ops = *library->editOperations();
    ASSERT_TRUE(ops.colorMatchProgress()) << "the match started";
    EXPECT_FALSE(ui.property("colorSyncButton", "enabled").toBool()) << "one match at a time";
    ASSERT_TRUE(shown("colorSyncProgress"));
    EXPECT_EQ(ui.property("colorSyncProgress", "text").toString(), QString::fromStdString(*ops.colorMatchProgress()));

    // Changing the selection does not stop the match. The block is now held open by the running
    // match alone, and its cancel button stays within reach.
    library->selectionState()->setSelection({photos[5]->id});
    ui.settle();
    EXPECT_TRUE(shown("colorSyncBlock")) << "a running match keeps its block";
    EXPECT_EQ(ui.property("colorSyncButton", "text").toString(), QStringLiteral("Đồng bộ màu 0 ảnh theo ảnh này"));
    ui.click(ui.item("colorSyncCancel"));
    ui.settle();
    EXPECT_FALSE(ops.colorMatchProgress());
    EXPECT_FALSE(shown("colorSyncBlock")) << "cancelled, the single selection hides it again";
}

}  // namespace
}  // namespace velmora::test
