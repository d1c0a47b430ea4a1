/*
 * Exercises the states and views around the photo being edited, over a library whose time the
 * tests control. Tests hand a state object the library's parts, act through the state or the
 * library, then check both the photo's settings and what the state shows. The photo's settings and
 * undo stack are the shared ground: a write through one object has to appear in the others.
 * Because undo steps are grouped by time, tests move the clock between edits that must stay
 * separate. The later tests load the workspace's QML and drive it by clicks, with the library made
 * current before the window is loaded.
 */
#include "QmlHarness.h"
#include "WorkspaceFixture.h"
#include "edit/EditSettings.h"
#include "inspector/SettingsBinding.h"
#include "io/Jpeg.h"
#include "library/BrowsingState.h"
#include "library/EditModule.h"
#include "library/EditToolState.h"
#include "library/Editing.h"
#include "library/Library.h"
#include "library/Navigation.h"
#include "library/PhotoCatalog.h"
#include "library/PhotoLoading.h"
#include "library/Rendering.h"
#include "library/Screens.h"
#include "library/SelectionState.h"
#include "workspace/EditBarState.h"
#include "workspace/EditCentreState.h"
#include "workspace/EditHistoryState.h"
#include "workspace/ProjectTabsState.h"
#include "workspace/RatingBarState.h"
#include "workspace/SnapshotListState.h"
#include "workspace/ViewControlsState.h"

#include <gtest/gtest.h>

#include <QDateTime>
#include <QQuickItem>
#include <QSignalSpy>
#include <QTest>

#include <memory>
#include <optional>
#include <vector>

namespace velmora::test {
namespace {

using ui::EditBarState;
using ui::EditCentreState;
using ui::EditHistoryState;
using ui::SettingsBinding;

// The fixture catalog behind a library whose undo grouping runs on the test's own clock, with the
// wedding project browsed and its third photo current.
class EditWorkspaceTest : public WorkspaceFixture {
protected:
    // Each test starts from a new library with photo 2 of the wedding project current. The order
    // matters: the stored keys are cleared before the library is made, and the photos are read
    // from that library after the project is browsed.
    void SetUp() override {
        showBurstsUnstacked();
        CatalogViewFixture::SetUp();
        // Stored defaults are reached through a static call and outlive a test, so a tool or strip
        // side kept by an earlier run would otherwise decide what the first read gives.
        for (const char* key : {EditCentreState::kToolKey, EditCentreState::kWideKey, EditCentreState::kTallKey})
            Library::defaults().remove(key);
        // The clock lambda captures `this` and reads `now` at each call, so a later advance()
        // takes effect without making the library again.
        library = makeTestLibrary(LibraryOptions{.clock = [this] { return now; }});
        browse(wedding);
        photos = library->browsing()->visible();
        // A fatal failure here keeps googletest from running the test body, which indexes this
        // list directly and expects texts such as "3 / 12".
        ASSERT_EQ(photos.size(), 12u);
        library->selectionState()->setCurrentID(photos[2]->id);
    }

    void TearDown() override {
        // Cleared again so that a strip side or an open tool chosen in the test does not reach
        // tests of other fixtures that read the same defaults.
        for (const char* key : {EditCentreState::kToolKey, EditCentreState::kWideKey, EditCentreState::kTallKey})
            Library::defaults().remove(key);
        WorkspaceFixture::TearDown();
    }

    // A binding on the library's current photo, as the inspector's views give it the parts.
    void show(SettingsBinding& binding) const {
        // Tests call this both before and after setPath, so a binding has to accept its parts and
        // its path in either order.
        binding.setSelectionState(library->selectionState());
        binding.setEditing(library->editing());
        binding.setRendering(library->rendering());
    }

    // Moves the test's clock only; nothing waits. The grouping of undo steps sees the gap as if
    // the time had passed.
    void advance(double seconds) { now = Date{now.secondsSince2001 + seconds}; }

    // Starts from the current photo's settings, so the result differs from them in exposure alone.
    // It dereferences current() and therefore needs a current photo.
    EditSettings exposed(double exposure) const {
        EditSettings settings = library->selectionState()->current()->settings();
        settings.basic.exposure = exposure;
        return settings;
    }

    // A fixed start keeps times the same from run to run. The value counts seconds since 2001, as
    // the field that advance() adds to.
    Date now{800'000'000};
    // The order shown when SetUp ran. A later filter changes what is visible but not this list, so
    // an index keeps meaning the same photo.
    std::vector<PhotoRef> photos;
};

// The binding holds no photo of its own: it resolves the current one at each read and write. The
// test moves the current photo under a live binding and then tries writes that must leave no
// trace.
TEST_F(EditWorkspaceTest, BindingReadsAndWritesTheCurrentPhotoOnly) {
    SettingsBinding binding;
    binding.setPath(QStringLiteral("basic.exposure"));
    show(binding);
    EXPECT_DOUBLE_EQ(binding.value().toDouble(), library->selectionState()->current()->settings().basic.exposure);

    // Made while photo 2 was current, used after photo 5 became current: it writes photo 5.
    const EditSettings before2 = photos[2]->settings();
    // The binding is not told of the change directly; it has to learn of it from the selection
    // state it was given.
    library->selectionState()->setCurrentID(photos[5]->id);
    binding.write(1.25);
    EXPECT_DOUBLE_EQ(photos[5]->settings().basic.exposure, 1.25);
    EXPECT_EQ(photos[2]->settings(), before2);
    EXPECT_DOUBLE_EQ(binding.value().toDouble(), 1.25);

    // The value it holds already: no undo step.
    const auto steps = photos[5]->undoStack.size();
    // Five seconds put the next write outside the undo grouping. Without the gap a needless write
    // could join the previous step, and the unchanged stack size would prove nothing.
    advance(5);
    binding.write(1.25);
    EXPECT_EQ(photos[5]->undoStack.size(), steps);

    // A whole group replaces that group and keeps the rest of the document.
    SettingsBinding crop;
    // The parts are given before the path here, the reverse of the first binding.
    show(crop);
    crop.setPath(QStringLiteral("crop"));
    // The whole group is read, one entry is changed and the whole map goes back, so the other crop
    // values return as they were. Exposure lies outside the group and must still be 1.25
    // afterwards.
    QVariantMap frame = crop.value().toMap();
    frame[QStringLiteral("x")] = 0.25;
    crop.write(frame);
    EXPECT_DOUBLE_EQ(photos[5]->settings().crop.x, 0.25);
    EXPECT_DOUBLE_EQ(photos[5]->settings().basic.exposure, 1.25);

    // Paths that name nothing, and values of the wrong kind, change nothing.
    const EditSettings kept = photos[5]->settings();
    // The cases differ: no path, a group that cannot take a number, an unknown field, a step past
    // a number, and a path with the wrong separator. Each gets 3.0, a value that would show if it
    // landed anywhere.
    for (const char* path : {"", "basic", "no.such.field", "basic.exposure.deeper", "/basic/exposure"}) {
        SettingsBinding bad;
        show(bad);
        bad.setPath(QString::fromLatin1(path));
        bad.write(3.0);
    }
    // Here the path is good and the value is wrong: text for a number. The comparison below covers
    // this write and the five before it at once.
    binding.write(QStringLiteral("bright"));
    EXPECT_EQ(photos[5]->settings(), kept);
}

// Guards the cost of a slider drag. A tick must not encode or decode the edit document, and it
// must signal only the binding whose number moved, since each signal makes the views bound to it
// evaluate again.
TEST_F(EditWorkspaceTest, ASliderTickCodesNoDocumentAndWakesOnlyItsOwnBindings) {
    // The bindings of an open inspector, numbers and other fields.
    std::vector<std::unique_ptr<SettingsBinding>> bindings;
    // Exposure comes first because the ticks go to bindings[0]. The others stay in the same group,
    // sit in its nested part or belong to another module, so a signal sent per group would be
    // caught.
    for (const char* path : {"basic.exposure", "basic.contrast", "basic.autoTone", "basic.curveRed", "crop",
                             "basic.hslHue", "beauty.extra.eyeEnlargeR", "basic.extra.profile"}) {
        // Held by pointer because a QObject cannot be copied or moved, and because the spies below
        // keep the object's address.
        auto binding = std::make_unique<SettingsBinding>();
        binding->setPath(QString::fromLatin1(path));
        show(*binding);
        bindings.push_back(std::move(binding));
    }
    // The spies are made after every binding has its path and parts, so signals from the setting
    // up are not counted.
    std::vector<std::unique_ptr<QSignalSpy>> woken;
    for (const auto& binding : bindings)
        woken.push_back(std::make_unique<QSignalSpy>(binding.get(), &SettingsBinding::valueChanged));

    // Taken after the set-up, which may code documents. The counter belongs to this thread, so
    // work elsewhere does not disturb the comparison.
    const int codings = editDocumentCodingsOnThisThread();
    for (double exposure : {0.5, 0.55, 0.6}) {
        // A tenth of a second between ticks, as in a drag, keeps the writes within one undo group.
        advance(0.1);
        bindings[0]->write(exposure);
        // The read is part of what is measured: it happens before the counter is compared, so a
        // read that coded the document would fail the test too.
        EXPECT_DOUBLE_EQ(bindings[0]->value().toDouble(), exposure);
    }
    EXPECT_EQ(editDocumentCodingsOnThisThread(), codings) << "a tick reads and writes the number in place";
    EXPECT_DOUBLE_EQ(photos[2]->settings().basic.exposure, 0.6);
    // Three different values give three signals, one for each tick.
    EXPECT_EQ(woken[0]->count(), 3);
    for (std::size_t i = 1; i < woken.size(); ++i)
        EXPECT_EQ(woken[i]->count(), 0) << bindings[i]->path().toStdString() << " woke on an exposure tick";

    // Another current photo wakes every binding.
    library->selectionState()->setCurrentID(photos[5]->id);
    // At least one signal is asked for, not an exact number, since changing the photo may tell a
    // binding more than once.
    for (const auto& spy : woken) EXPECT_GE(spy->count(), 1);
}

// Sliders take their range, step and reset value from the binding. No library part is given here,
// so all four must follow from the path alone, with no photo involved.
TEST_F(EditWorkspaceTest, BindingsGiveTheirSlidersTheScaleOfTheirNumber) {
    // One row for each slider. The rows that differ from the common -100 to 100 by 1 with default
    // 0 matter most: crop.scale, for example, runs from 50 to 150 and rests at 100, so a default
    // of 0 would fall outside its range.
    const struct {
        const char* path;
        double from, to, step, defaultValue;
    } cases[] = {
        {"basic.temperature", -100, 100, 1, 0},
        {"basic.tint", -100, 100, 1, 0},
        {"basic.exposure", -4, 4, 0.05, 0},
        {"basic.contrast", -100, 100, 1, 0},
        {"basic.highlights", -100, 100, 1, 0},
        {"basic.shadows", -100, 100, 1, 0},
        {"basic.whites", -100, 100, 1, 0},
        {"basic.blacks", -100, 100, 1, 0},
        {"basic.texture", -100, 100, 1, 0},
        {"basic.clarity", -100, 100, 1, 0},
        {"basic.dehaze", -100, 100, 1, 0},
        {"basic.vibrance", -100, 100, 1, 0},
        {"basic.saturation", -100, 100, 1, 0},
        {"basic.vignette", -100, 100, 1, 0},
        {"basic.sharpness", 0, 100, 1, 0},
        {"basic.noiseReduction", 0, 100, 1, 0},
        {"basic.extra.sharpenRadius", 0.5, 3, 0.1, 1},
        {"basic.extra.sharpenDetail", 0, 100, 1, 25},
        {"basic.extra.sharpenMasking", 0, 100, 1, 0},
        {"basic.extra.noiseDetail", 0, 100, 1, 50},
        {"basic.extra.colorNoise", 0, 100, 1, 0},
        {"basic.extra.shadowTint", -100, 100, 1, 0},
        {"basic.extra.redHue", -100, 100, 1, 0},
        {"basic.extra.greenSat", -100, 100, 1, 0},
        {"basic.extra.blueHue", -100, 100, 1, 0},
        {"basic.extra.shadowsHue", 0, 360, 1, 0},
        {"basic.extra.midSat", 0, 100, 1, 0},
        {"basic.extra.highLum", -100, 100, 1, 0},
        {"basic.extra.globalLum", -100, 100, 1, 0},
        {"basic.extra.gradeBlend", 0, 100, 1, 50},
        {"basic.extra.gradeBalance", -100, 100, 1, 0},
        {"crop.angle", -45, 45, 0.1, 0},
        {"crop.vertical", -100, 100, 1, 0},
        {"crop.horizontal", -100, 100, 1, 0},
        {"crop.stretch", -100, 100, 1, 0},
        {"crop.scale", 50, 150, 1, 100},
        {"crop.offsetX", -100, 100, 1, 0},
        {"crop.offsetY", -100, 100, 1, 0},
        {"basic.extra.vignetteMidpoint", 0, 100, 1, 50},
        {"basic.extra.vignetteRoundness", -100, 100, 1, 0},
        {"basic.extra.vignetteFeather", 0, 100, 1, 50},
        {"basic.extra.vignetteHighlights", 0, 100, 1, 0},
        {"basic.extra.glow", 0, 100, 1, 0},
        {"basic.extra.halation", 0, 100, 1, 0},
        {"basic.extra.grain", 0, 100, 1, 0},
        {"basic.extra.grainSize", 0, 100, 1, 25},
        {"basic.extra.grainRoughness", 0, 100, 1, 50},
        {"basic.extra.distortion", -100, 100, 1, 0},
        {"basic.extra.defringe", 0, 100, 1, 0},
        {"basic.extra.lensVignette", -100, 100, 1, 0},
        {"basic.extra.lensVignetteMidpoint", 0, 100, 1, 50},
        {"basic.extra.flash", 0, 100, 1, 0},
        {"basic.extra.sun", 0, 100, 1, 0},
        {"basic.extra.shadow", 0, 100, 1, 0},
        {"basic.extra.profileAmount", 0, 200, 1, 100},
        {"basic.rawTemperature", 2000, 12000, 50, 0},  // optional: the view gives the as-shot default
        {"basic.rawTint", -150, 150, 1, 0},
    };
    for (const auto& c : cases) {
        // Names the path in a failure message, which would otherwise show two numbers without the
        // row they came from.
        SCOPED_TRACE(c.path);
        SettingsBinding binding;
        binding.setPath(QString::fromLatin1(c.path));
        // EXPECT_DOUBLE_EQ allows a few units in the last place, so steps such as 0.05 and 0.1,
        // which have no exact binary form, compare well.
        EXPECT_DOUBLE_EQ(binding.from(), c.from);
        EXPECT_DOUBLE_EQ(binding.to(), c.to);
        EXPECT_DOUBLE_EQ(binding.step(), c.step);
        EXPECT_DOUBLE_EQ(binding.defaultValue(), c.defaultValue);
    }
    // The colour bands: one scale for each number of the list.
    SettingsBinding bands;
    // The path names the list itself, without an index, and still answers with the range of one
    // entry.
    bands.setPath(QStringLiteral("basic.hslLuminance"));
    EXPECT_DOUBLE_EQ(bands.from(), -100);
    EXPECT_DOUBLE_EQ(bands.to(), 100);
}

// With nothing current a panel still needs something to show, so a read falls back to the defaults
// of a new EditSettings, while a write has no target and is dropped.
TEST_F(EditWorkspaceTest, BindingWithoutCurrentPhotoReadsDefaultsAndDropsWrites) {
    library->selectionState()->setCurrentID(std::nullopt);
    SettingsBinding binding;
    show(binding);
    binding.setPath(QStringLiteral("basic.autoTone"));
    // Compared with a new EditSettings and not with a literal, so the test holds if the default
    // itself is changed.
    EXPECT_EQ(binding.value().toBool(), EditSettings{}.basic.autoTone);
    // The signal and the undo stacks are checked together, so a write that reached some other
    // visible photo would show as well as one announced for no photo.
    QSignalSpy saved(library->editing(), &Editing::photoEdited);
    binding.write(false);
    EXPECT_EQ(saved.count(), 0);
    for (const PhotoRef& photo : photos) EXPECT_TRUE(photo->undoStack.empty());
}

// Steps are counted across four clicks: the first makes one, the click 0.3 s later joins it, the
// click after 5 s makes the second and the one 1 s later the third. The grouping gap thus lies
// between 0.3 s and 1 s.
TEST_F(EditWorkspaceTest, AutoToneClicksGroupByTheirDistanceInTime) {
    EditBarState bar;
    bar.setSelectionState(library->selectionState());
    bar.setEditing(library->editing());
    const bool initial = bar.autoToneOn();

    bar.toggleAutoTone();
    advance(0.3);
    bar.toggleAutoTone();
    // The two clicks cancel out, yet the step they share stays on the stack: grouping looks at the
    // time between the edits, not at whether they end where they began.
    EXPECT_EQ(bar.autoToneOn(), initial);
    EXPECT_EQ(photos[2]->undoStack.size(), 1u) << "two clicks 0.3 s apart are one step";

    advance(5);
    bar.toggleAutoTone();
    advance(1);
    bar.toggleAutoTone();
    EXPECT_EQ(photos[2]->undoStack.size(), 3u) << "clicks 1 s apart are two steps";
    EXPECT_TRUE(bar.canUndo());
    EXPECT_FALSE(bar.canRedo());
    // Undo leaves two steps behind and puts one up for redo, which was refused just before.
    bar.undo();
    EXPECT_TRUE(bar.canRedo());
}

// The line is built from the selection and the browsed list. The position counts from 1 within the
// visible photos, so index 2 reads as 3, and 0 means that the current photo is not among them.
TEST_F(EditWorkspaceTest, EditBarPositionLine) {
    EXPECT_EQ(EditBarState::positionLine(*library->selectionState(), *library->browsing()),
              QStringLiteral("3 / 12 · IMG_2.JPG"));
    // Without a current photo the separator stays and the name is left out, while the total still
    // counts the visible photos.
    library->selectionState()->setCurrentID(std::nullopt);
    EXPECT_EQ(EditBarState::positionLine(*library->selectionState(), *library->browsing()),
              QStringLiteral("0 / 12 · "));

    // A current photo the filter hides keeps its name at position 0.
    library->selectionState()->setCurrentID(photos[2]->id);
    LibraryFilter picked;
    picked.flag = LibraryFilter::FlagFilter::Picked;
    // The flag is set before the filter, so one photo passes it and the total becomes 1.
    photos[0]->setFlag(PhotoFlag::Pick);
    library->browsing()->setFilter(picked);
    // Made current again after the filter, so that the line is read with photo 2 current whatever
    // the filter change did to the selection.
    library->selectionState()->setCurrentID(photos[2]->id);
    EXPECT_EQ(EditBarState::positionLine(*library->selectionState(), *library->browsing()),
              QStringLiteral("0 / 1 · IMG_2.JPG"));
}

// The label comes from comparing the settings before and after a step, not from anything stored
// with it. Changes in two modules give two names joined by a comma, and equal settings give a
// general name.
TEST_F(EditWorkspaceTest, HistoryLabelsNameTheModulesAStepTouched) {
    const EditSettings base = EditSettings::neutral();
    EditSettings exposureAndCrop = base;
    exposureAndCrop.basic.exposure = 1;
    exposureAndCrop.crop.x = 0.1;
    EditSettings masked = base;
    masked.local.push_back(LocalAdjustment{});
    // The rows hold references to the settings above, which live until the end of the test; a
    // temporary in their place would dangle.
    const struct {
        const EditSettings& after;
        const char* label;
    } cases[] = {
        {exposureAndCrop, "Điều chỉnh, Cắt & xoay"},
        {masked, "Mặt nạ"},
        {base, "Chỉnh sửa"},
    };
    // The labels are UTF-8 bytes with Vietnamese letters, so they go through fromUtf8; fromLatin1
    // would turn each byte into a character of its own.
    for (const auto& c : cases) EXPECT_EQ(EditHistoryState::label(base, c.after), QString::fromUtf8(c.label));
}

// The rows are the opening state followed by one row for each step, done or undone. Activating a
// row walks the undo and redo stacks until that row is the present one.
TEST_F(EditWorkspaceTest, HistoryRowsFollowUndoAndRedo) {
    EditHistoryState history;
    history.setSelectionState(library->selectionState());
    history.setEditing(library->editing());
    // A photo without edits still has one row, the state it was opened in, so row numbers are one
    // ahead of the steps.
    ASSERT_EQ(history.rows().size(), 1);
    EXPECT_EQ(history.rows()[0].toMap()[QStringLiteral("label")].toString(), QStringLiteral("Lúc mở ảnh"));

    for (double exposure : {0.1, 0.2, 0.3}) {
        // Two seconds apart, the three edits stay three steps; closer together they could merge
        // and the row count below would fall.
        advance(2);
        library->setSettings(exposed(exposure), photos[2]);
    }
    // Three steps and the opening state make four rows, with the newest, index 3, present.
    ASSERT_EQ(history.rows().size(), 4);
    EXPECT_EQ(history.presentIndex(), 3);

    // From row 3 this takes two undos. Row 1 is the state after the first edit, hence exposure
    // 0.1.
    history.activate(1);
    EXPECT_EQ(history.presentIndex(), 1);
    EXPECT_DOUBLE_EQ(photos[2]->settings().basic.exposure, 0.1);
    // `place` tells a view how to draw a row: -1 for a state before the present one, 0 for the
    // present, 1 for an undone state that can still be redone.
    const auto places = [&] {
        std::vector<int> out;
        for (const QVariant& row : history.rows()) out.push_back(row.toMap()[QStringLiteral("place")].toInt());
        return out;
    };
    // With row 1 present, the opening row lies before it and the edits to 0.2 and 0.3 after it.
    EXPECT_EQ(places(), (std::vector<int>{-1, 0, 1, 1}));

    // The undone rows are still there, so a later one can be activated, this time by redoing.
    history.activate(3);
    EXPECT_EQ(history.presentIndex(), 3);
    EXPECT_DOUBLE_EQ(photos[2]->settings().basic.exposure, 0.3);

    // A new edit while an earlier state is present drops the later rows.
    history.activate(0);
    advance(2);
    library->setSettings(exposed(0.9), photos[2]);
    // The opening state and the new edit remain; the three undone steps are gone because a new
    // edit clears what could be redone.
    EXPECT_EQ(history.rows().size(), 2);
}

// Checks the steps, the limit, the pan and the text. No photo is drawn here, so the text falls
// back to the zoom factor itself.
TEST_F(EditWorkspaceTest, ZoomStepsAroundTheCentre) {
    ui::ViewControlsState view;
    view.setEditTools(library->editTools());
    view.setRendering(library->rendering());
    view.setSelectionState(library->selectionState());
    EXPECT_EQ(view.zoomText(), QStringLiteral("Vừa"));
    QStringList texts;
    // Each step multiplies by 1.5: 1.5, 2.25, 3.375 and so on to 11.39. The next would be 17.09
    // but stops at 16, so the last two texts are equal. 337.5 reads as 337.
    for (int i = 0; i < 8; ++i) {
        view.zoomIn();
        texts << view.zoomText();
    }
    EXPECT_EQ(texts.join(' '), QStringLiteral("150% 225% 337% 506% 759% 1139% 1600% 1600%"));

    library->editTools()->setPan({10, -4});
    // The zoom goes from 16 to 8, so the pan is halved too, from (10, -4) to (5, -2). That keeps
    // the same point of the photo in the centre.
    library->editTools()->zoomAroundCenter(8);
    EXPECT_DOUBLE_EQ(library->editTools()->pan().x, 5);
    EXPECT_DOUBLE_EQ(library->editTools()->pan().y, -2);

    library->editTools()->zoomAroundCenter(1.5);
    // One step down from 1.5 is 1, the fitted photo, where the pan must return to 0 because the
    // photo lies centred again.
    view.zoomOut();
    EXPECT_EQ(view.zoomText(), QStringLiteral("Vừa"));
    EXPECT_DOUBLE_EQ(library->editTools()->pan().x, 0);
    // Where a drawn scale is known, the text comes from it and not from the zoom: 3.3 reads as
    // 100% or 200% according to the pixels. The fitted text wins over both, as the 1.001 row with
    // scale 0.4 shows.
    const struct {
        double zoom;
        std::optional<double> screenPerFilePixel;
        const char* want;
        const char* why;
    } cases[] = {
        {1.0, std::nullopt, "Vừa", "fitted"},
        {1.001, 0.4, "Vừa", "fitted, within the tolerance"},
        {1.0015, std::nullopt, "100%", "without a drawn photo the zoom itself"},
        {3.3, 0.9999999, "100%", "one file pixel per screen pixel, through the layout's rounding"},
        {3.3, 2.0, "200%", "a file pixel covers two device pixels (a 2x screen at 1:1 of points)"},
        {1.5, 0.5, "50%", "a large file zoomed in a little is still shrunk"},
    };
    for (const auto& t : cases) {
        SCOPED_TRACE(t.why);
        EXPECT_EQ(ui::ViewControlsState::zoomText(t.zoom, t.screenPerFilePixel), QString::fromUtf8(t.want));
    }
}

// A double click on the fitted photo goes to 1:1, one pixel of the file on one screen pixel, and
// the zoom text says 100%.
TEST_F(EditWorkspaceTest, TheZoomTextReadsOneHundredPercentAtOneToOne) {
    const std::filesystem::path file = folder / "big" / "IMG_2400.JPG";
    std::filesystem::create_directories(file.parent_path());
    // At 2400 pixels wide the picture is larger than the window, so the fitted photo is shrunk and
    // 1:1 is a real step up.
    RgbImage picture(2400, 1600);
    for (int y = 0; y < picture.height; ++y)
        for (int x = 0; x < picture.width; ++x) {
            // Rows hold three bytes for each pixel. The index is widened to size_t before it is
            // multiplied.
            std::uint8_t* p = picture.row(y) + std::size_t(x) * 3;
            p[0] = std::uint8_t(x % 256), p[1] = std::uint8_t(y % 256), p[2] = 128;
        }
    ASSERT_TRUE(jpeg::writeFile(picture, file, 90));
    auto photo = std::make_shared<PhotoItem>(Uuid::random(), file, EditSettings::neutral(), false);
    // Registered before it is made current, because the selection knows photos by id and has to
    // find this one in the catalog.
    library->catalog().registerPhoto(photo);
    library->editTools()->setEditTab(EditModule::Color);
    library->selectionState()->setCurrentID(photo->id);
    library->navigation()->enterEdit();
    bool loaded = false;
    library->loading()->ensureLoaded(photo, true, [&] { loaded = true; });
    // Waits for the load callback, for the file's true size and for a rendered preview. The 1:1
    // zoom is worked out from the full size, so a double click before it is known would go
    // elsewhere.
    ASSERT_TRUE(QTest::qWaitFor(
        [&] { return loaded && photo->fullSize.width == 2400 && library->rendering()->preview(); }, 60000));

    QmlHarness ui(QSize(1440, 900));
    loadWorkspace(ui);
    // The viewport appears once the views have laid the photo out; the check below dereferences
    // it.
    ASSERT_TRUE(QTest::qWaitFor([&] { return library->rendering()->viewport().has_value(); }, 30000));
    EXPECT_EQ(ui.property("zoomText", "text").toString(), QStringLiteral("Vừa"));
    QQuickItem* pane = ui.item("singlePane");
    ASSERT_NE(pane, nullptr);
    ui.doubleClick(pane, {pane->width() / 2, pane->height() / 2});
    ui.settle();
    // The window fits the photo at 1440 wide at the most, so at one device pixel per unit 1:1 is
    // at least 2400 / 1440 = 1.67 times the fitted size.
    ASSERT_GT(library->editTools()->zoom(), 1.5) << "a file this large has its 1:1 beyond 1.5";
    // The drawn width equals the file's 2400 pixels, the ratio of 1 that the text shows as 100%.
    EXPECT_NEAR(library->rendering()->viewport()->screenWidth, 2400, 0.5) << "one device pixel per file pixel";
    EXPECT_EQ(ui.property("zoomText", "text").toString(), QStringLiteral("100%"));
    ui.screenshot(QStringLiteral("edit-workspace-zoom-1to1"));
}

// The side of the strip is stored under two keys, and the centre's shape picks the key in use.
// Only the tall key is set here, so the wide shape shows its default, the bottom.
TEST_F(EditWorkspaceTest, StripPlacementIsKeptApartForWideAndTall) {
    Library::defaults().setString(EditCentreState::kTallKey, "left");
    EditCentreState centre;
    // 1200 by 800 is wide and its key is empty; 600 by 900 is tall and reads the stored left side.
    centre.setSize(1200, 800);
    EXPECT_EQ(centre.placement(), QStringLiteral("bottom"));
    centre.setSize(600, 900);
    EXPECT_EQ(centre.placement(), QStringLiteral("left"));
    centre.setSize(900, 900);
    EXPECT_EQ(centre.placement(), QStringLiteral("bottom")) << "a square centre counts as wide";

    centre.setSize(600, 900);
    // The toggle writes the key of the present shape alone. The wide key still has no value, so
    // the choice for one shape does not carry over to the other.
    centre.togglePlacement();
    EXPECT_EQ(Library::defaults().string(EditCentreState::kTallKey), "bottom");
    EXPECT_FALSE(Library::defaults().string(EditCentreState::kWideKey).has_value());

    centre.toggleTool(QStringLiteral("history"));
    EXPECT_TRUE(centre.historyOpen());
    centre.toggleTool(QStringLiteral("history"));
    EXPECT_EQ(Library::defaults().string(EditCentreState::kToolKey), "");

    // A stored tool name the state does not know must read as closed and must not block opening
    // history afterwards. A new state is made so that the value is met as on a start.
    Library::defaults().setString(EditCentreState::kToolKey, "brushes");
    EditCentreState stale;
    EXPECT_FALSE(stale.historyOpen());
    stale.toggleTool(QStringLiteral("history"));
    EXPECT_TRUE(stale.historyOpen());
}

// A snapshot counts as in use while the photo's settings equal it. The mark is worked out from
// that comparison, so it goes on any edit and comes back when the settings match again.
TEST_F(EditWorkspaceTest, SnapshotsKeepTheirMarkWhileTheEditMatches) {
    ui::SnapshotListState snapshots;
    snapshots.setSelectionState(library->selectionState());
    snapshots.setSnapshots(library->snapshots());
    snapshots.setEditing(library->editing());
    // A name of spaces counts as no name, so the list makes one from a number and the time.
    snapshots.save(QStringLiteral("   "));
    ASSERT_EQ(snapshots.rows().size(), 1);
    // A copy of the row: its id is still needed after edits have changed the list's answers.
    QVariantMap row = snapshots.rows()[0].toMap();
    // The expected time comes from the test's clock, turned into Unix seconds for Qt and then into
    // local time, so the check holds in any time zone.
    const QString when = QDateTime::fromSecsSinceEpoch(qint64(now.unixSeconds())).toLocalTime().toString("dd/MM HH:mm");
    EXPECT_EQ(row[QStringLiteral("name")].toString(), QStringLiteral("Snapshot 1 · ") + when);
    EXPECT_TRUE(row[QStringLiteral("inUse")].toBool());

    const EditSettings snapped = photos[2]->settings();
    // Puts the edit in a step of its own, as the advance before apply() does; otherwise the undo
    // at the end could take back both together.
    advance(2);
    library->setSettings(exposed(2), photos[2]);
    EXPECT_FALSE(snapshots.rows()[0].toMap()[QStringLiteral("inUse")].toBool());

    advance(2);
    snapshots.apply(row[QStringLiteral("id")].toString());
    EXPECT_EQ(photos[2]->settings(), snapped);
    EXPECT_TRUE(snapshots.rows()[0].toMap()[QStringLiteral("inUse")].toBool());
    library->editing()->undo();
    EXPECT_DOUBLE_EQ(photos[2]->settings().basic.exposure, 2) << "applying is one undoable edit";
}

// The bar reads one photo, the current one, and writes to the whole selection. The two photos
// start with different ratings so that a toggle decided per photo would be seen.
TEST_F(EditWorkspaceTest, RatingBarShowsTheCurrentPhotoAndMarksEveryTarget) {
    ui::RatingBarState marks;
    marks.setSelectionState(library->selectionState());
    marks.setCulling(library->culling());
    photos[2]->setRating(3);
    photos[3]->setRating(5);
    library->selectionState()->setSelection({photos[2]->id, photos[3]->id});
    library->selectionState()->setCurrentID(photos[2]->id);

    // The shown photo has 3 stars, so pressing 3 clears. Photo 3 is cleared along with it,
    // although a decision of its own would have taken it from 5 to 3.
    marks.star(3);
    EXPECT_EQ(photos[2]->rating(), 0);
    EXPECT_EQ(photos[3]->rating(), 0) << "the toggle is decided on the shown photo";
    // The shown photo now has no stars, so 4 is set on both.
    marks.star(4);
    EXPECT_EQ(photos[3]->rating(), 4);
    EXPECT_EQ(marks.rating(), 4);

    photos[2]->setFlag(PhotoFlag::Pick);
    // Photo 2 was picked and loses the flag, while photo 3 ends up picked: the two need not end
    // alike, unlike with the stars.
    marks.pick();
    EXPECT_EQ(photos[2]->flag(), PhotoFlag::None);
    EXPECT_EQ(photos[3]->flag(), PhotoFlag::Pick);
    // Marking must not move on to another photo here.
    EXPECT_EQ(library->selectionState()->currentID(), photos[2]->id);

    marks.chooseLabel(int(ColorLabel::Green));
    EXPECT_EQ(marks.label(), int(ColorLabel::Green));
    // Choosing the label the photo already has takes it off, which reads as 0.
    marks.chooseLabel(int(ColorLabel::Green));
    EXPECT_EQ(marks.label(), 0);
    EXPECT_EQ(marks.swatches().size(), 5);
}

// Runs the loaded workspace against the library in both directions: library edits must reach the
// views, and clicks must reach the photo. settle() follows an action wherever a view is read next.
TEST_F(EditWorkspaceTest, ViewsFollowTheLibrary) {
    library->navigation()->setViewMode(ViewMode::Edit);
    QmlHarness ui(QSize(1440, 900));
    loadWorkspace(ui);
    EXPECT_EQ(ui.property("editPosition", "text").toString(), QStringLiteral("3 / 12 · IMG_2.JPG"));
    EXPECT_FALSE(ui.property("undoButton", "enabled").toBool());
    EXPECT_FALSE(ui.property("pasteButton", "enabled").toBool());

    // History opens from the rail and lists each edit.
    for (double exposure : {0.4, 0.8}) {
        // Keeps the two edits apart, so that history has rows 0, 1 and 2 for the clicks below.
        advance(2);
        library->setSettings(exposed(exposure), photos[2]);
    }
    ui.click(ui.item("historyToolButton"));
    ui.settle();
    EXPECT_TRUE(ui.property("toolPanel", "visible").toBool());
    EXPECT_TRUE(ui.property("undoButton", "enabled").toBool());
    // Row 0 is the opening state, so both steps are undone and wait for redo.
    ui.click(ui.item("historyRow0"));
    ui.settle();
    EXPECT_EQ(photos[2]->undoStack.size(), 0u);
    EXPECT_TRUE(ui.property("redoButton", "enabled").toBool());
    // Row 2 is the second edit; reaching it takes two redos and gives exposure 0.8.
    ui.click(ui.item("historyRow2"));
    ui.settle();
    EXPECT_DOUBLE_EQ(photos[2]->settings().basic.exposure, 0.8);
    ui.screenshot(QStringLiteral("edit-workspace-history-1440x900"));

    // Zoom and stars through the view controls; the before button goes with compare modes.
    ui.click(ui.item("zoomIn"));
    ui.settle();
    EXPECT_EQ(ui.property("zoomText", "text").toString(), QStringLiteral("150%"));
    ui.click(ui.item("star4"));
    EXPECT_EQ(photos[2]->rating(), 4);
    ui.click(ui.item("compareSplit"));
    ui.settle();
    EXPECT_FALSE(ui.property("beforeButton", "visible").toBool());

    // The editor tab needs a current photo.
    library->navigation()->setViewMode(ViewMode::Grid);
    // The grid is shown first, so the failed click on the editor tab can be told from a view that
    // was already open.
    library->selectionState()->setCurrentID(std::nullopt);
    ui.settle();
    EXPECT_FALSE(ui.property("editorTab", "enabled").toBool());
    // Clicked although disabled: the view mode must stay the grid, not merely look unavailable.
    ui.click(ui.item("editorTab"));
    EXPECT_EQ(library->navigation()->viewMode(), ViewMode::Grid);
}

// The same rule as for the centre's state, seen through the window: the slot shown follows the
// centre's shape after the side panels have taken their width, not the shape of the window.
TEST_F(EditWorkspaceTest, NarrowTallWindowPutsTheStripLeft) {
    Library::defaults().setString(EditCentreState::kTallKey, "left");
    library->navigation()->setViewMode(ViewMode::Edit);
    QmlHarness ui(QSize(1440, 900));
    loadWorkspace(ui);
    EXPECT_TRUE(ui.property("bottomStripSlot", "visible").toBool());

    ui.window()->resize(1000, 900);
    // The root item is given the window's new size by hand before the layout settles; the slots
    // are read after that.
    ui.root()->setSize(ui.window()->size());
    ui.settle();
    EXPECT_TRUE(ui.property("leftStripSlot", "visible").toBool());
    EXPECT_FALSE(ui.property("bottomStripSlot", "visible").toBool());
    ui.screenshot(QStringLiteral("edit-workspace-tall-1000x900"));
}

}  // namespace
}  // namespace velmora::test
