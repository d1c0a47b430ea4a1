/*
 * Tests the inspector, its crop panel and the sheet that copies settings or syncs them to other
 * photos. The first tests drive the state objects alone; those named InspectorViewTest load QML on
 * the same fixture and work by clicks and drags. What a state shows derives from the current
 * photo, the selection and the stored defaults, so a test sets these before it gives a state its
 * parts or opens a sheet. For a sync, the first selected photo is the source and the others are
 * the targets.
 */
#include "QmlHarness.h"
#include "WorkspaceFixture.h"
#include "account/OnboardingSettings.h"
#include "basic/CropPanelState.h"
#include "inspector/InspectorState.h"
#include "io/Jpeg.h"
#include "library/BrowsingState.h"
#include "library/EditModule.h"
#include "library/EditToolState.h"
#include "library/Editing.h"
#include "library/Library.h"
#include "library/MainWindowRequests.h"
#include "library/Navigation.h"
#include "library/PhotoLoading.h"
#include "library/PresetUse.h"
#include "library/Screens.h"
#include "library/SelectionState.h"
#include "library/SettingsPart.h"
#include "sheets/CopySheetState.h"

#include <gtest/gtest.h>

#include <QClipboard>
#include <QGuiApplication>
#include <QQuickItem>
#include <QSignalSpy>
#include <QTest>

#include <cmath>
#include <numbers>

namespace velmora::test {
namespace {

using ui::CopySheetState;
using ui::InspectorState;

// Photo 5 is current throughout unless a test changes it. It lies beyond the fixture's three
// edited photos, so it starts with no edits and any change on it was made by the test.
class InspectorTest : public WorkspaceFixture {
protected:
    void SetUp() override {
        showBurstsUnstacked();
        CatalogViewFixture::SetUp();
        // An open preset list or a remembered choice of parts would change what the states show
        // first. Both keys for the parts are cleared, since the older one is read when the newer
        // is absent.
        for (const char* key : {InspectorState::kPresetsOpenKey, CopySheetState::kStoredKey, CopySheetState::kOlderKey})
            Library::defaults().remove(key);
        browse(wedding);
        photos = library->browsing()->visible();
        // Tests reach as far as photos[9] and count candidates from 12, so a shorter list must
        // stop them here.
        ASSERT_EQ(photos.size(), 12u);
        library->selectionState()->setCurrentID(photos[5]->id);
    }

    void TearDown() override {
        QGuiApplication::clipboard()->clear();  // a copy lands on the clipboard every test shares
        for (const char* key : {InspectorState::kPresetsOpenKey, CopySheetState::kStoredKey, CopySheetState::kOlderKey})
            Library::defaults().remove(key);
        WorkspaceFixture::TearDown();
    }

    // Finds a module's row by name, not by position, so the order of the rail may change. An
    // unknown name gives an empty map, whose entries read as false: a misspelt name would satisfy
    // an EXPECT_FALSE.
    QVariantMap tile(const InspectorState& inspector, const QString& module) const {
        for (const QVariant& row : inspector.modules())
            if (row.toMap()[QStringLiteral("module")] == module) return row.toMap();
        return {};
    }

    // The library's parts the copy and sync sheet works with.
    void giveParts(CopySheetState& sheet) const {
        sheet.setSelectionState(library->selectionState());
        sheet.setBrowsing(library->browsing());
        sheet.setEditing(library->editing());
        sheet.setPresetUse(library->presetUse());
        sheet.setWindowRequests(library->windowRequests());
    }

    // The library's parts the inspector works with.
    void giveParts(InspectorState& inspector) const {
        inspector.setSelectionState(library->selectionState());
        inspector.setEditing(library->editing());
        inspector.setEditTools(library->editTools());
        inspector.setPresetUse(library->presetUse());
        inspector.setWindowRequests(library->windowRequests());
    }

    std::vector<PhotoRef> photos;
};

// A tile's mark comes from comparing that module's part of the settings with its reset. One write
// that touches two modules therefore marks two tiles and leaves the rest.
TEST_F(InspectorTest, RailMarksTheModulesThePhotoHasEditsIn) {
    InspectorState inspector;
    giveParts(inspector);
    ASSERT_EQ(inspector.modules().size(), 10);
    for (const QVariant& row : inspector.modules()) EXPECT_FALSE(row.toMap()[QStringLiteral("changed")].toBool());
    EXPECT_FALSE(inspector.editChanged());

    EditSettings settings = photos[5]->settings();
    settings.basic.exposure = 1;
    settings.crop.x = 0.2;
    library->setSettings(settings, photos[5]);
    EXPECT_TRUE(tile(inspector, "color")[QStringLiteral("changed")].toBool());
    EXPECT_TRUE(tile(inspector, "crop")[QStringLiteral("changed")].toBool());
    EXPECT_FALSE(tile(inspector, "local")[QStringLiteral("changed")].toBool());

    // Photo 5 keeps its edits, but without a current photo the rail has nothing to compare and
    // shows no marks.
    library->selectionState()->setCurrentID(std::nullopt);
    EXPECT_FALSE(inspector.hasCurrent());
    EXPECT_FALSE(tile(inspector, "color")[QStringLiteral("changed")].toBool());
}

// The list and the module tiles exclude each other: while the list is open no tile is selected,
// and any choice of module closes it, even the one already current.
TEST_F(InspectorTest, PresetListOpensDeferredAndClosesOnAnyModuleChange) {
    InspectorState inspector;
    giveParts(inspector);
    library->editTools()->setEditTab(EditModule::Crop);
    inspector.openPresets();
    // The module changes at once, while the list waits for the event loop. Between the two the
    // list is still closed, which the next check pins down.
    EXPECT_EQ(library->editTools()->editTab(), EditModule::Color) << "the crop module gives way to colour";
    EXPECT_FALSE(inspector.presetsOpen()) << "the list opens on the next turn of the event loop";
    // qWaitFor runs the event loop, which the deferred opening needs; a plain check here would
    // never see the list open.
    ASSERT_TRUE(QTest::qWaitFor([&] { return inspector.presetsOpen(); }, 30000));
    EXPECT_TRUE(Library::defaults().boolean(InspectorState::kPresetsOpenKey));
    EXPECT_FALSE(tile(inspector, "color")[QStringLiteral("selected")].toBool());

    // From a module that may stay, the module stays; pressing again leaves the list open.
    library->editTools()->setEditTab(EditModule::Effects);
    EXPECT_FALSE(inspector.presetsOpen()) << "a module change from outside closes the list";
    inspector.openPresets();
    ASSERT_TRUE(QTest::qWaitFor([&] { return inspector.presetsOpen(); }, 30000));
    EXPECT_EQ(library->editTools()->editTab(), EditModule::Effects);

    // Effects is already the current module, so no module change happens and the click itself has
    // to close the list.
    inspector.chooseModule(QStringLiteral("effects"));
    EXPECT_FALSE(inspector.presetsOpen());
    EXPECT_TRUE(tile(inspector, "effects")[QStringLiteral("selected")].toBool());
}

// The bypass lives in the edit tools and not in the photo. Holding and releasing must leave both
// the settings and the undo stack as they were.
TEST_F(InspectorTest, BypassLastsWhileHeldAndNeverTouchesTheSettings) {
    InspectorState inspector;
    giveParts(inspector);
    library->editTools()->setEditTab(EditModule::Color);
    const EditSettings before = photos[5]->settings();
    inspector.holdBypass(true);
    EXPECT_EQ(library->editTools()->bypassedModule(), EditModule::Color);
    EXPECT_TRUE(inspector.bypassed());
    inspector.holdBypass(false);
    EXPECT_FALSE(library->editTools()->bypassedModule().has_value());
    EXPECT_EQ(photos[5]->settings(), before);
    EXPECT_TRUE(photos[5]->undoStack.empty());
}

// Presets are numbered from the length of the list, so with n presets the proposed name carries n
// + 1. The test reads n first and does not assume an empty list.
TEST_F(InspectorTest, FooterNamesAndSyncLabel) {
    InspectorState inspector;
    giveParts(inspector);
    const std::size_t presets = library->presetUse()->presets().size();
    EXPECT_EQ(inspector.proposedPresetName(), QStringLiteral("Preset %1").arg(presets + 1));
    // No name at all takes the proposed one; the name of spaces further down is a name and is
    // kept.
    inspector.savePreset(QString());
    ASSERT_EQ(library->presetUse()->presets().size(), presets + 1);
    EXPECT_EQ(library->presetUse()->presets().back().name, QStringLiteral("Preset %1").arg(presets + 1).toStdString());
    inspector.savePreset(QStringLiteral("  "));
    EXPECT_EQ(library->presetUse()->presets().back().name, "  ") << "a name of spaces is kept as typed";

    // The label counts targets, not selected photos: 3 selected are one source and 2 targets. With
    // 0 or 1 selected there is no target to count and the number is left out.
    const struct {
        int selected;
        const char* label;
    } cases[] = {{0, "Đồng bộ"}, {1, "Đồng bộ"}, {3, "Đồng bộ 2"}};
    for (const auto& c : cases) EXPECT_EQ(InspectorState::syncLabel(c.selected), QString::fromUtf8(c.label));
}

// Runs the panel without a view. Turns are kept as 0 to 3, and the reset has to clear the stored
// aspect as well as the frame and the flips.
TEST_F(InspectorTest, CropPanelTurnsFlipsAndResets) {
    ui::CropPanelState crop;
    crop.setSelectionState(library->selectionState());
    crop.setEditing(library->editing());
    // The photo's file is not loaded here, so its size is set by hand; the panel needs the pixel
    // ratio to turn an aspect into a frame.
    photos[5]->fullSize = {6000, 4000};
    // One turn back from 0 wraps to 3 and not to -1; one forward from 3 wraps to 0.
    crop.turn(-1);
    EXPECT_EQ(photos[5]->settings().crop.quarterTurns, 3);
    crop.turn(1);
    EXPECT_EQ(photos[5]->settings().crop.quarterTurns, 0);

    crop.chooseAspect(1);  // the photo's own ratio
    // Two entries are selected at once: 6000 by 4000 is 3:2, so the photo's own ratio and the
    // fixed 3:2 describe the same frame.
    EXPECT_TRUE(crop.aspects()[1].toMap()[QStringLiteral("selected")].toBool());
    EXPECT_TRUE(crop.aspects()[6].toMap()[QStringLiteral("selected")].toBool()) << "3:2 matches a 3:2 photo";
    EXPECT_TRUE(crop.isIdentity()) << "a stored aspect with the full frame is still the identity";

    // A square on a 3:2 photo takes the full height, so its width is 4000 / 6000 = 2/3 of the
    // frame.
    crop.chooseAspect(2);
    EXPECT_NEAR(photos[5]->settings().crop.width, 2.0 / 3, 1e-9);
    crop.toggleFlip(true);
    EXPECT_TRUE(crop.flipH());
    EXPECT_FALSE(crop.isIdentity());
    crop.clear();
    EXPECT_TRUE(crop.isIdentity());
    // isIdentity() is true even with an aspect stored, as seen above, so the aspect needs a check
    // of its own.
    EXPECT_FALSE(photos[5]->settings().crop.aspect.has_value());
}

// Reads the remembered parts from two keys. The newer key wins when present. The older list is
// widened on reading: basic brings effects with it, and beauty brings body and clothes.
TEST_F(InspectorTest, StoredPartsAndTheirDefaults) {
    using P = SettingsPart;
    // In the last two rows unknown, blank and repeated names are dropped. A newer list with no
    // known name gives no parts at all and does not fall back to the defaults.
    const struct {
        std::optional<std::string> older;
        std::optional<std::string> stored;
        std::set<P> parts;
    } cases[] = {
        {std::nullopt, std::nullopt, {P::Basic, P::Beauty, P::Body, P::Effects, P::Background, P::Clothes}},
        {"basic", std::nullopt, {P::Basic, P::Effects}},
        {"beauty,crop", std::nullopt, {P::Beauty, P::Crop, P::Body, P::Clothes}},
        {"basic", "local,zebra,,basic", {P::Basic, P::Local}},
        {std::nullopt, "zebra", {}},
    };
    for (const auto& c : cases) {
        // Both keys are removed for each row, because a row without a value must not see that of
        // the row before.
        Library::defaults().remove(CopySheetState::kStoredKey);
        Library::defaults().remove(CopySheetState::kOlderKey);
        if (c.older) Library::defaults().setString(CopySheetState::kOlderKey, *c.older);
        if (c.stored) Library::defaults().setString(CopySheetState::kStoredKey, *c.stored);
        EXPECT_EQ(CopySheetState::storedParts(), c.parts) << c.older.value_or("-") << " / " << c.stored.value_or("-");
    }
    // The names come out in alphabetical order whatever order the parts were given in, so equal
    // choices are stored as equal text.
    EXPECT_EQ(CopySheetState::joined({P::Local, P::Basic, P::Background}), "background,basic,local");
}

// Choices live in the sheet until copy() runs. Closing drops them, so a cancelled sheet must not
// change what the next one starts with.
TEST_F(InspectorTest, CopyRemembersPartsOnlyWhenItRuns) {
    CopySheetState sheet;
    giveParts(sheet);
    sheet.begin(false);
    sheet.setAllParts(false);
    sheet.setPart(QStringLiteral("local"), true);
    sheet.close();
    EXPECT_FALSE(Library::defaults().string(CopySheetState::kStoredKey).has_value()) << "cancel stores nothing";

    // A new begin() reads the remembered parts again. Nothing was stored, so the defaults apply,
    // and these leave out crop and local.
    sheet.begin(false);
    EXPECT_FALSE(sheet.allParts());
    sheet.setAllParts(false);
    sheet.setPart(QStringLiteral("basic"), true);
    sheet.setPart(QStringLiteral("local"), true);
    // The request is what keeps the sheet open in the window. It is set here so that the test can
    // see copy() take it away.
    library->windowRequests()->setCopySheet(MainWindowRequests::CopySheetMode::Copy);
    sheet.copy();
    EXPECT_EQ(Library::defaults().string(CopySheetState::kStoredKey), "basic,local");
    EXPECT_FALSE(library->windowRequests()->copySheet().has_value());
    ASSERT_TRUE(library->presetUse()->clipboard().has_value());
}

// A plain click toggles one photo and makes it the anchor; a Shift click gives the whole range
// between anchor and target the anchor's state. That state may be picked or not, so Shift can
// clear as well as add.
TEST_F(InspectorTest, ShiftRangesTakeTheAnchorsState) {
    CopySheetState sheet;
    giveParts(sheet);
    // Only the source is selected, so the sheet opens with no target picked and the positions
    // below come from the clicks alone.
    library->selectionState()->setSelection({photos[5]->id});
    library->selectionState()->setSelectionAnchor(photos[5]->id);
    sheet.begin(true);
    // `others` leaves out the sync source (photo 5): positions below are in that list.
    std::vector<PhotoRef> others = photos;
    // Taking out index 5 moves the later photos down by one: position 5 in `others` is photo 6.
    others.erase(others.begin() + 5);
    const auto id = [&](int i) { return QString::fromStdString(others[std::size_t(i)]->id.string()); };
    const auto picked = [&] {
        std::vector<int> on;
        const QVariantList rows = sheet.others()->rows();
        for (int i = 0; i < rows.size(); ++i)
            if (rows[i].toMap()[QStringLiteral("picked")].toBool()) on.push_back(i);
        return on;
    };

    sheet.click(id(4), true);  // no anchor yet: a plain click
    EXPECT_EQ(picked(), (std::vector<int>{4}));
    // Toggles 4 off again so that 2 is the only picked photo when the range is made.
    sheet.click(id(4), false);
    sheet.click(id(2), false);
    // The anchor, 2, is picked, so 2 to 6 become picked.
    sheet.click(id(6), true);
    EXPECT_EQ(picked(), (std::vector<int>{2, 3, 4, 5, 6}));
    sheet.click(id(4), true);
    EXPECT_EQ(picked(), (std::vector<int>{2, 3, 4, 5, 6})) << "beyond the range nothing changes";
    // The target lies before the anchor here; a range has to work in both directions.
    sheet.click(id(0), true);
    EXPECT_EQ(picked(), (std::vector<int>{0, 1, 2, 3, 4, 5, 6})) << "a range before the anchor";

    // An unpicked anchor clears its range.
    sheet.click(id(3), false);
    // Position 3 was just toggled off, so 3, 4 and 5 are cleared, while 6 lies outside the range
    // and stays.
    sheet.click(id(5), true);
    EXPECT_EQ(picked(), (std::vector<int>{0, 1, 2, 6}));
    sheet.click(id(3), true);
    EXPECT_EQ(picked(), (std::vector<int>{0, 1, 2, 6})) << "Shift on the anchor itself keeps its state";
}

// The source differs in three parts and only one is chosen, so a sync that carried the whole
// settings would show in the crop or the clothes of a target.
TEST_F(InspectorTest, SyncCarriesExactlyTheChosenParts) {
    EditSettings source = photos[5]->settings();
    source.basic.exposure = 1.75;
    source.crop.x = 0.3;
    source.beauty.clothesSmooth = 0.6;
    library->setSettings(source, photos[5]);
    // Four photos are selected. The anchor is the source, which leaves 3 targets, the number in
    // the button's label.
    library->selectionState()->setSelection({photos[5]->id, photos[7]->id, photos[8]->id, photos[9]->id});
    library->selectionState()->setSelectionAnchor(photos[5]->id);
    library->windowRequests()->setCopySheet(MainWindowRequests::CopySheetMode::Sync);

    CopySheetState sheet;
    giveParts(sheet);
    sheet.begin(true);
    EXPECT_EQ(sheet.pickedCount(), 3);
    EXPECT_EQ(sheet.startLabel(), QStringLiteral("Bắt đầu đồng bộ (3)"));
    EXPECT_TRUE(sheet.sourceLine().endsWith(QStringLiteral(" (ảnh chọn đầu tiên)")));
    sheet.setAllParts(false);
    sheet.setPart(QStringLiteral("basic"), true);
    // Photo 6 lies between the source and the targets but is not selected, so a sync over a range
    // of photos would be caught.
    const EditSettings untouched = photos[6]->settings();
    sheet.start();

    for (int i : {7, 8, 9}) {
        SCOPED_TRACE(i);
        EXPECT_DOUBLE_EQ(photos[std::size_t(i)]->settings().basic.exposure, 1.75);
        EXPECT_DOUBLE_EQ(photos[std::size_t(i)]->settings().crop.x, 0);
        EXPECT_DOUBLE_EQ(photos[std::size_t(i)]->settings().beauty.clothesSmooth, 0);
    }
    EXPECT_EQ(photos[6]->settings(), untouched);
    EXPECT_FALSE(library->windowRequests()->copySheet().has_value());
}

// The two check boxes are worked out from the picks. The one for unedited photos governs just
// those, so clearing it must leave the picks made by hand on edited photos.
TEST_F(InspectorTest, SelectChecksFollowEditedAndUneditedPhotos) {
    CopySheetState sheet;
    giveParts(sheet);
    library->selectionState()->setSelection({});
    sheet.begin(true);
    // The fixture's first three wedding photos are edited; 11 candidates without the source.
    EXPECT_EQ(sheet.uneditedCount(), 8);
    // This picks 8 of the 11 candidates, so the check for unedited photos is on and the one for
    // all photos is not.
    sheet.setUneditedPicked(true);
    EXPECT_TRUE(sheet.uneditedPicked());
    EXPECT_FALSE(sheet.allPicked());
    // Photo 0 is one of the three edited photos, which the check for unedited photos does not
    // touch.
    sheet.click(QString::fromStdString(photos[0]->id.string()), false);
    sheet.setUneditedPicked(false);
    EXPECT_EQ(sheet.pickedCount(), 1) << "a hand-picked edited photo stays";
    sheet.setAllPicked(true);
    EXPECT_TRUE(sheet.allPicked());
    sheet.setAllPicked(false);
    // With nothing picked the label drops its count and does not show a 0.
    EXPECT_EQ(sheet.startLabel(), QStringLiteral("Bắt đầu đồng bộ"));
}

using InspectorViewTest = InspectorTest;

// The fixture is the same class under a second name, so the tests that load QML can be run as a
// suite of their own.
TEST_F(InspectorViewTest, RailCropPanelAndHoldToBypass) {
    library->navigation()->setViewMode(ViewMode::Edit);
    EditSettings settings = photos[5]->settings();
    settings.basic.exposure = 0.8;
    library->setSettings(settings, photos[5]);
    library->editTools()->setEditTab(EditModule::Color);
    QmlHarness ui(QSize(1440, 900));
    loadWorkspace(ui);
    EXPECT_TRUE(ui.property("histogram", "visible").toBool());
    ui.screenshot(QStringLiteral("inspector-rail"));

    QQuickItem* bypass = ui.item("bypassControl");
    // Press and release are sent apart, because the bypass exists only between them; a click would
    // be over before it could be checked.
    ui.press(bypass);
    EXPECT_EQ(library->editTools()->bypassedModule(), EditModule::Color);
    ui.release(bypass, bypass->boundingRect().center());
    EXPECT_FALSE(library->editTools()->bypassedModule().has_value());

    ui.click(ui.item("moduleTile_crop"));
    ui.settle();
    EXPECT_EQ(library->editTools()->editTab(), EditModule::Crop);
    EXPECT_FALSE(ui.property("viewControls", "visible").toBool()) << "the view controls give way to cropping";
    // Set before the aspect is clicked: the square is worked out from the photo's pixel size,
    // again 4000 / 6000 = 2/3 of the width.
    photos[5]->fullSize = {6000, 4000};
    ui.click(ui.item("aspect_1:1"));
    ui.settle();
    EXPECT_NEAR(photos[5]->settings().crop.width, 2.0 / 3, 1e-9);
    EXPECT_FALSE(ui.property("histogram", "visible").toBool());
    // Both positions are taken in scene coordinates, since the two items may have different
    // parents. Hiding the histogram must also give back its height, which a check of visibility
    // would miss.
    EXPECT_NEAR(ui.item("moduleContent")->mapToScene({}).y(), ui.item("inspectorTitle")->mapToScene({}).y() + 48, 12)
        << "the panel starts under the header, where the histogram was";
    ui.screenshot(QStringLiteral("inspector-crop-panel"));

    library->selectionState()->setCurrentID(std::nullopt);
    ui.settle();
    EXPECT_TRUE(ui.property("inspectorEmpty", "visible").toBool());
}

// Soft stripes whose lines rise `degrees` to the right, as a horizon leaning that much would.
RgbImage tiltedLines(int width, int height, double degrees) {
    RgbImage picture(width, height);
    // The maths functions take radians, so 3.2 degrees becomes about 0.0559.
    const double theta = degrees * std::numbers::pi / 180;
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            // The distance at right angles to the lines, constant along each of them. Image rows
            // count downwards, so height - y turns y upwards; without this the lines would fall to
            // the right instead of rising.
            const double across = -x * std::sin(theta) + (height - y) * std::cos(theta);
            // One stripe pair takes 36 pixels. The tanh flattens the sine towards bands with soft
            // edges, and the levels stay near 0.1 to 0.9, bytes 26 to 229, so nothing is clipped.
            const double level = 0.5 + 0.4 * std::tanh(3 * std::sin(2 * std::numbers::pi * across / 36));
            std::uint8_t* p = picture.row(y) + std::size_t(x) * 3;
            p[0] = p[1] = p[2] = std::uint8_t(std::lround(level * 255));
        }
    return picture;
}

// "Tự cân bằng" on a photo whose lines lean 3.2°: the crop angle levels it, the note says by how
// much, one undo step takes it back and the full reset clears the note.
TEST_F(InspectorViewTest, AutoLevelStraightensATiltedPhoto) {
    const std::filesystem::path file = folder / "lines" / "IMG_LINES.JPG";
    std::filesystem::create_directories(file.parent_path());
    // The lean is a whole number of tenths, the precision the note shows, so text and angle can be
    // compared with one exact value.
    ASSERT_TRUE(jpeg::writeFile(tiltedLines(640, 480, 3.2), file, 95));
    auto photo = std::make_shared<PhotoItem>(Uuid::random(), file, EditSettings::neutral(), false);
    library->catalog().registerPhoto(photo);
    library->selectionState()->setCurrentID(photo->id);
    library->navigation()->setViewMode(ViewMode::Edit);
    library->editTools()->setEditTab(EditModule::Crop);
    bool loaded = false;
    library->loading()->ensureLoaded(photo, true, [&] { loaded = true; });
    // The callback alone is not enough: the test also waits for the proxy and the analysis, so the
    // search has a picture ready when the button is pressed.
    ASSERT_TRUE(QTest::qWaitFor([&] { return loaded && photo->proxy && photo->analysis; }, 60000));

    QmlHarness ui(QSize(1440, 900));
    loadWorkspace(ui);
    QQuickItem* button = ui.item("autoLevel");
    ASSERT_NE(button, nullptr);
    EXPECT_FALSE(ui.property("levelNote", "visible").toBool());
    // The notes in the order shown: a quick search may already have ended when the click returns.
    QSignalSpy notes(ui.item("levelNote"), SIGNAL(textChanged(QString)));
    ui.click(button);
    // Waits for the final note and not for a change of the angle, then prints the note it did find
    // if the time runs out.
    ASSERT_TRUE(QTest::qWaitFor(
        [&] { return ui.property("levelNote", "text").toString() == QStringLiteral("Đã cân bằng: +3.2°"); }, 30000))
        << ui.property("levelNote", "text").toString().toStdString();
    // Checked first because first() on an empty list is not allowed.
    ASSERT_FALSE(notes.isEmpty());
    EXPECT_EQ(notes.first().first().toString(), QStringLiteral("Đang tìm đường chân trời…"));
    // The tolerance is far below a tenth of a degree, so the stored angle has to be the same
    // number that the note shows.
    EXPECT_NEAR(photo->settings().crop.angle, 3.2, 1e-9);
    ui.settle();
    ui.screenshot(QStringLiteral("inspector-crop-auto-level"));

    // One undo returns to 0, so the whole search wrote a single step; redo then brings the angle
    // back for the reset to clear.
    library->editing()->undo();
    EXPECT_EQ(photo->settings().crop.angle, 0);
    library->editing()->redo();
    // The signal is invoked directly because a mouse click cannot reach a button that is scrolled
    // out of view.
    QMetaObject::invokeMethod(ui.item("clearCrop"), "clicked");  // below the fold of the inspector
    EXPECT_EQ(photo->settings().crop, CropSettings{});
    EXPECT_FALSE(ui.property("levelNote", "visible").toBool());
}

// A drag moves the frame on screen many times but may write the settings once, at release. The
// undo stack shows this: one step after the resize and two after the move.
TEST_F(InspectorViewTest, CropFrameDragsWriteOnceAtTheEnd) {
    library->navigation()->setViewMode(ViewMode::Edit);
    library->editTools()->setEditTab(EditModule::Crop);
    // The frame is laid out from this size, so it is set before the window is loaded and given the
    // proportions that the check on the box expects.
    photos[5]->fullSize = {1600, 1067};
    QmlHarness ui(QSize(1440, 900));
    expose(ui);
    // The context property is set before the load, so the image's source resolves when the QML is
    // created.
    ui.engine().rootContext()->setContextProperty(
        QStringLiteral("samplePhoto"),
        QUrl::fromLocalFile(QStringLiteral(VELMORA_UI_SOURCE_DIR "/../../resources/samples/sample.jpg")));
    // A still image takes the place of the drawn canvas, so the frame can be tested without
    // rendering. Its margin of 16 and its fit mode put the picture where the crop frame is
    // expected.
    ui.load(R"(
        import Velmora.Inspector
        import Velmora.Basic
        import Velmora.Sheets
        import Velmora.Workspace
        RowLayout {
            spacing: 0
            EditWorkspaceCentre {
                Layout.fillWidth: true
                Layout.fillHeight: true
                selectionState: testLibrary.selectionState
                editing: testLibrary.editing
                editTools: testLibrary.editTools
                rendering: testLibrary.rendering
                navigation: testLibrary.navigation
                culling: testLibrary.culling
                snapshots: testLibrary.snapshots
                canvas: Component {
                    Rectangle {
                        color: Theme.canvas
                        Image {
                            anchors.fill: parent; anchors.margins: 16; source: samplePhoto
                            fillMode: Image.PreserveAspectFit
                        }
                    }
                }
            }
            AdjustPanel {
                Layout.fillHeight: true
                Layout.preferredWidth: 396
                library: testLibrary
                selectionState: testLibrary.selectionState
                editing: testLibrary.editing
                editTools: testLibrary.editTools
                editOperations: testLibrary.editOperations
                rendering: testLibrary.rendering
                navigation: testLibrary.navigation
                presetUse: testLibrary.presetUse
                windowRequests: testLibrary.windowRequests
            }
        })");
    ui.settle();
    QQuickItem* frame = ui.item("cropFrame");
    // The parent is the photo's box, which stays still during a drag, unlike the frame itself.
    QQuickItem* box = frame->parentItem();
    EXPECT_NEAR(box->width() / box->height(), 1600.0 / 1067, 0.01) << "the frame sits on the photo's box";
    EXPECT_NEAR(frame->width(), box->width(), 0.5);

    // Resize by the bottom-right corner, then move: each drag is one settings write.
    // Positions in the photo's box: the handles and the frame move while they are dragged.
    const QPointF corner(box->width(), box->height());
    // Pulling the corner in by a quarter on both axes leaves 0.75 of the width and of the height.
    ui.drag(box, corner, corner - QPointF(box->width() / 4, box->height() / 4));
    ui.settle();
    EXPECT_NEAR(photos[5]->settings().crop.width, 0.75, 0.02);
    EXPECT_NEAR(photos[5]->settings().crop.height, 0.75, 0.02);
    EXPECT_EQ(photos[5]->undoStack.size(), 1u);
    photos[5]->lastUndoPush = Date{-1e18};  // the next gesture is a step of its own
    const QPointF inside(box->width() / 3, box->height() / 3);
    // The drag asks for a full box width, but a frame 0.75 wide has only 0.25 of room, so x stops
    // there.
    ui.drag(box, inside, inside + QPointF(box->width(), 0));
    ui.settle();
    EXPECT_NEAR(photos[5]->settings().crop.x, 0.25, 0.02) << "a move stops at the photo's edge";
    EXPECT_EQ(photos[5]->undoStack.size(), 2u);
    // The width is checked again because a move against the edge must stop the frame, not squeeze
    // it.
    EXPECT_NEAR(photos[5]->settings().crop.width, 0.75, 0.02);
    ui.screenshot(QStringLiteral("inspector-crop-overlay"));
}

// The canvas turns the photo by its quarter turns; the crop frame turns with it and stays on the
// picture instead of keeping the unturned, wider box.
TEST_F(InspectorViewTest, TheCropFrameTurnsWithThePhoto) {
    library->navigation()->setViewMode(ViewMode::Edit);
    library->editTools()->setEditTab(EditModule::Crop);
    // A ratio of exactly 1.5, so a quarter turn gives 1 / 1.5 and a frame that failed to turn is
    // easy to tell.
    photos[5]->fullSize = {1500, 1000};
    QmlHarness ui(QSize(1440, 900));
    expose(ui);
    ui.load(R"(
        import Velmora.Inspector
        import Velmora.Basic
        import Velmora.Sheets
        import Velmora.Workspace
        EditWorkspaceCentre {
            width: 1000; height: 800
            selectionState: testLibrary.selectionState
            editing: testLibrary.editing
            editTools: testLibrary.editTools
            rendering: testLibrary.rendering
            navigation: testLibrary.navigation
            culling: testLibrary.culling
            snapshots: testLibrary.snapshots
            canvas: Component { Rectangle { color: Theme.canvas } }
        })");
    ui.settle();
    QQuickItem* slot = ui.item("cropOverlaySlot");
    QQuickItem* area = ui.item("canvasArea");
    // The slot and the canvas are both mapped to the scene, so their rectangles can be compared
    // directly.
    const QRectF canvas = area->mapRectToScene(area->boundingRect());
    // Odd turns swap width and height; even turns leave the ratio as it was, so 2 must look like
    // 0.
    const struct {
        int turns;
        double ratio;  // of the frame as drawn
    } cases[] = {{0, 1.5}, {1, 1 / 1.5}, {2, 1.5}, {3, 1 / 1.5}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.turns);
        EditSettings turned = photos[5]->settings();
        turned.crop.quarterTurns = c.turns;
        library->setSettings(turned, photos[5], false);
        ui.settle();
        const QRectF frame = slot->mapRectToScene(slot->boundingRect());
        EXPECT_NEAR(frame.width() / frame.height(), c.ratio, 0.01);
        // Half a unit on each side allows for rounding in the layout.
        EXPECT_TRUE(canvas.adjusted(-0.5, -0.5, 0.5, 0.5).contains(frame)) << "the frame stays on the canvas";
        // The larger of the two ratios must be 1: the frame touches the limit along one axis and
        // fits within it along the other. The 32 is the space left free along each axis.
        EXPECT_NEAR(std::max(frame.width() / (canvas.width() - 32), frame.height() / (canvas.height() - 32)), 1, 0.01)
            << "and fills it as the photo does";
    }
    ui.screenshot(QStringLiteral("inspector-crop-frame-turned"));
}

// The user's level decides which colour sections are shown, while the edit decides which rows
// appear within them. The end of the test writes one colour band into a short list.
TEST_F(InspectorViewTest, ColourModuleSectionsFollowTheLevelAndTheEdit) {
    library->navigation()->setViewMode(ViewMode::Edit);
    library->editTools()->setEditTab(EditModule::Color);
    // The onboarding settings are shared by the whole process, so the level is kept here and put
    // back after the loop.
    const std::string level = ui::OnboardingSettings::shared().uiLevel();
    QmlHarness ui(QSize(1440, 1400));
    loadWorkspace(ui);
    const QStringList advanced{"profileSection", "curvesSection", "gradingSection", "lensSection",
                               "calibrationSection"};
    // Only "basic" hides the advanced sections. A level that is not known shows them, so nobody
    // loses controls through an unexpected value.
    const struct {
        const char* level;
        bool shown;
    } levels[] = {{"basic", false}, {"pro", true}, {"", true}, {"expert", true}};
    for (const auto& c : levels) {
        ui::OnboardingSettings::shared().setUILevel(c.level);
        ui.settle();
        for (const QString& slot : advanced)
            EXPECT_EQ(ui.property(slot, "visible").toBool(), c.shown) << c.level << " " << slot.toStdString();
    }
    ui::OnboardingSettings::shared().setUILevel(level);

    // Exposure reads with a sign and two decimals; sharpening reveals its three rows and keeps them.
    EditSettings settings = photos[5]->settings();
    settings.basic.exposure = 0.35;
    settings.basic.sharpness = 1;
    library->setSettings(settings, photos[5]);
    // The section is opened by hand, so that the row's visibility below depends on the sharpness
    // and not on a closed section.
    ui.item("detailSection")->setProperty("expanded", true);
    ui.settle();
    EXPECT_EQ(ui.property("exposureSlider", "valueText").toString(), QStringLiteral("+0.35"));
    EXPECT_TRUE(ui.property("sharpenRadius", "visible").toBool());
    // At 0 the radius has no effect to adjust, so its row goes again.
    settings.basic.sharpness = 0;
    library->setSettings(settings, photos[5]);
    ui.settle();
    EXPECT_FALSE(ui.property("sharpenRadius", "visible").toBool());

    // A band written from a short stored list fills the missing bands with 0.
    settings.basic.hslLuminance = {5};
    library->setSettings(settings, photos[5]);
    ui.item("mixerSection")->setProperty("expanded", true);
    ui.settle();
    QQuickItem* pills = ui.item("hslModePills");
    // A click at 5/6 of the width falls in the middle of the last third, the luminance mode, as
    // the list checked below shows.
    ui.click(pills, {pills->width() * 5 / 6, pills->height() / 2});
    ui.settle();
    // Sends the slider's own signal with the value, so the test does not depend on where a mouse
    // would land on the track.
    QMetaObject::invokeMethod(ui.item("hslBand3"), "edited", Q_ARG(double, 40.0));
    // The stored list had one entry. Writing band 3 extends it to all eight, keeps the 5 and fills
    // the rest with 0.
    EXPECT_EQ(photos[5]->settings().basic.hslLuminance, (std::vector<double>{5, 0, 0, 40, 0, 0, 0, 0}));
    ui.screenshot(QStringLiteral("inspector-colour"));
}

// Loads the sheet by itself in sync mode, without the inspector around it, then starts the sync
// with a click.
TEST_F(InspectorViewTest, SyncSheetFromTheFooter) {
    // One target photo's file is on disk: its cell shows its thumbnail, not only its name.
    std::filesystem::create_directories(photos[6]->url.parent_path());
    // Written before the sheet is loaded, so that the file is there when its thumbnail is asked
    // for.
    ASSERT_TRUE(jpeg::writeFile(tiltedLines(96, 64, 10), photos[6]->url, 90));
    library->navigation()->setViewMode(ViewMode::Edit);
    // Three photos are selected; without the source, photo 5, two targets remain for the label.
    library->selectionState()->setSelection({photos[5]->id, photos[6]->id, photos[7]->id});
    library->selectionState()->setSelectionAnchor(photos[5]->id);
    QmlHarness ui(QSize(1440, 900));
    expose(ui);
    ui.load(R"(
        import Velmora.Inspector
        import Velmora.Basic
        import Velmora.Sheets
        import Velmora.Workspace
        Rectangle {
            color: Theme.panel
            CopySettingsSheet {
                x: 20; y: 20
                width: 640
                catalog: testLibrary.catalog
                selectionState: testLibrary.selectionState
                browsing: testLibrary.browsing
                editing: testLibrary.editing
                presetUse: testLibrary.presetUse
                windowRequests: testLibrary.windowRequests
                syncMode: true
            }
        })");
    ui.settle();
    EXPECT_EQ(ui.property("syncStart", "text").toString(), QStringLiteral("Bắt đầu đồng bộ (2)"));
    ui.click(ui.item("partChip_crop"));
    QQuickItem* cell = ui.item(QStringLiteral("pickThumb_") + QString::fromStdString(photos[6]->name()));
    ASSERT_NE(cell, nullptr);
    // Looked up inside the cell, because each cell has a picture with the same name.
    QQuickItem* picture = ui.item(cell, QStringLiteral("pickPicture"));
    ASSERT_NE(picture, nullptr);
    EXPECT_EQ(picture->property("photoId").toString(), QString::fromStdString(photos[6]->id.string()));
    // Thumbnails are made in the background, so the cell exists before its picture is ready.
    EXPECT_TRUE(QTest::qWaitFor([&] { return picture->property("ready").toBool(); }, 30000)) << "the thumbnail arrives";
    ui.settle();
    ui.screenshot(QStringLiteral("sync-sheet"));
    // The sheet was loaded directly, so no request stands behind it. One is set here to show that
    // a start clears it, which closes the sheet in the real window.
    library->windowRequests()->setCopySheet(MainWindowRequests::CopySheetMode::Sync);
    ui.click(ui.item("syncStart"));
    EXPECT_FALSE(library->windowRequests()->copySheet().has_value());
}

}  // namespace
}  // namespace velmora::test
