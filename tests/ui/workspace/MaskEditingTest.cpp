/*
 * Drives mask editing the way the interface does and checks what ends up stored on the photo. The
 * base fixture selects one photo and attaches an overlay to its library; presses, moves and
 * releases on that overlay become strokes, gradient geometry, colour samples or pans, which the
 * tests read back through the selected mask and component. The panel tests load QML over the same
 * library, click or swipe in it and compare both the stored settings and what the items show. Undo
 * steps depend on a clock that moves only when a test advances it, so waits are placed between
 * edits that must stay separate.
 */
#include "CatalogViewFixture.h"
#include "QmlHarness.h"
#include "WaitFor.h"
#include "analysis/PhotoAnalysis.h"
#include "library/BrowsingState.h"
#include "library/EditModule.h"
#include "library/EditOperations.h"
#include "library/EditToolState.h"
#include "library/Editing.h"
#include "library/Library.h"
#include "library/Navigation.h"
#include "library/PhotoCatalog.h"
#include "library/Rendering.h"
#include "library/Screens.h"
#include "library/SelectionState.h"
#include "masks/LocalPanelState.h"
#include "masks/MaskComponentState.h"
#include "masks/MaskOverlayState.h"

#include <gtest/gtest.h>

#include <QPointer>
#include <QQuickItem>
#include <QTest>

namespace velmora::test {
namespace {

using Kind = MaskComponent::Kind;
using ui::LocalPanelState;
using ui::MaskComponentState;
using ui::MaskOverlayState;
using Handle = MaskOverlayState::Handle;

// Milliseconds, as the QTRY macros take them.
constexpr int kMaskLoadTimeout = 60000;  // a photo's decode and analysis on a busy machine
// Stored positions are fractions of the photo, so a pointer at 250, 100 is stored as 0.25, 0.2.
// The drawing is twice as wide as high, so one point along y is twice the fraction of one point
// along x; mixing up the axes therefore shows in the results.
constexpr double kWidth = 1000;          // the drawn photo in the overlay tests, points
constexpr double kHeight = 500;

// The fixture catalog's library on a clock the test moves, with a wedding photo current and a
// mask overlay over a 1000 × 500 point drawing of it.
class MaskEditingTest : public CatalogViewFixture {
protected:
    // The base fixture's library is released and replaced by one that reads the test's clock. The
    // overlay is wired only after that, since it must hold the objects of the new library.
    void SetUp() override {
        CatalogViewFixture::SetUp();
        library.reset();
        LibraryOptions options;
        // Captures the fixture and reads the field on each call, so a change to the time takes
        // effect at once without any real delay.
        options.clock = [this] { return now; };
        library = makeTestLibrary(options);
        browse(wedding);
        // Fatal on purpose: taking the front of an empty list below would be undefined.
        ASSERT_FALSE(library->browsing()->visible().empty());
        photo = library->browsing()->visible().front();
        library->selectionState()->setCurrentID(photo->id);
        overlay.setSelectionState(library->selectionState());
        overlay.setEditTools(library->editTools());
        overlay.setEditOperations(library->editOperations());
        overlay.setRendering(library->rendering());
        overlay.setWidth(kWidth);
        overlay.setHeight(kHeight);
    }
    // The overlay is a member and is destroyed only after TearDown has run, so it is detached from
    // the library's objects before the base fixture tears down.
    void TearDown() override {
        overlay.setSelectionState(nullptr);
        overlay.setEditTools(nullptr);
        overlay.setEditOperations(nullptr);
        overlay.setRendering(nullptr);
        CatalogViewFixture::TearDown();
    }

    EditOperations& ops() { return *library->editOperations(); }
    // Moves the fake clock only; nothing sleeps. Tests call it to put an edit into an undo step of
    // its own.
    void wait(double seconds) { now.secondsSince2001 += seconds; }
    // The selected component of the selected mask, as stored.
    const MaskComponent& component() const {
        // Looks the component up afresh in the current settings on each call, by the two selected
        // ids. It returns a reference, so tests that compare before and after an edit keep a copy
        // of the component.
        for (const LocalAdjustment& mask : photo->settings().local)
            if (mask.id == library->editTools()->selectedLocalID())
                for (const MaskComponent& c : mask.components)
                    if (c.id == library->editTools()->selectedComponentID()) return c;
        // A fatal assertion cannot be used in a function that returns a value, so the failure is
        // recorded and the test goes on with an empty component. It is static because the returned
        // reference must outlive the call.
        ADD_FAILURE() << "no selected component";
        static const MaskComponent none;
        return none;
    }
    // A drag on the empty overlay through the points, in overlay points (the pane the same).
    void drag(std::initializer_list<QPointF> points, int modifiers = 0) {
        // Needs at least one point, because the first is read without a check. With a single point
        // there is no move at all, only a press and a release at the same place, which is what a
        // click is here.
        const QPointF* p = points.begin();
        overlay.press(*p, *p, modifiers);
        for (++p; p != points.end(); ++p) overlay.move(*p, *p, modifiers);
        overlay.release(*(points.end() - 1), *(points.end() - 1), modifiers);
    }
    void click(QPointF at, int modifiers = 0) { drag({at}, modifiers); }

    Date now{800'000'000};
    // component() reads from this photo, so a test that selects another one must assign it here
    // too.
    PhotoRef photo;
    MaskOverlayState overlay;
};

TEST_F(MaskEditingTest, AClickIsOneOnePointStrokeWithTheBrushOfThatMoment) {
    ops().addMask(Kind::Brush);
    // The size belongs to the tool state while the other brush values go through the edit
    // operations; a new stroke has to gather both.
    library->editTools()->setMaskBrushSize(0.05);
    ops().setMaskBrushFeather(0.3);
    ops().setMaskBrushFlow(0.7);
    ops().setMaskBrushErase(true);
    ops().setMaskBrushAuto(true);
    EXPECT_EQ(overlay.kind(), QStringLiteral("brush"));
    click({250, 100});
    ASSERT_EQ(component().strokes.size(), 1u);
    // The click at 250, 100 gives the single point 250 / 1000 = 0.25, 100 / 500 = 0.2. The other
    // fields are the values set above, and comparing the whole stroke catches one that was not
    // carried over.
    const MaskStroke expected{
        .erase = true, .radius = 0.05, .feather = 0.3, .flow = 0.7, .autoMask = true, .points = {{0.25, 0.2}}};
    EXPECT_EQ(component().strokes[0], expected);

    library->editTools()->setMaskBrushSize(0.1);
    ops().setMaskBrushErase(false);
    EXPECT_EQ(component().strokes[0], expected) << "a drawn stroke keeps its brush";
    click({500, 250});
    ASSERT_EQ(component().strokes.size(), 2u);
    EXPECT_EQ(component().strokes[1].radius, 0.1);
    EXPECT_FALSE(component().strokes[1].erase);
}

TEST_F(MaskEditingTest, BrushPointsAreThinnedByTheSizeAndClampedToTheEdge) {
    ops().addMask(Kind::Brush);
    // The spacing limit is 0.15 of the brush size: 0.15 × 0.04 = 0.006.
    library->editTools()->setMaskBrushSize(0.04);  // points closer than 0.006 of the photo add nothing
    overlay.press({500, 250}, {500, 250}, 0);
    // Distances count from the last stored point, in fractions of the photo. From x 500, 505.9 is
    // 0.0059 away and adds nothing, while 507 is 0.007 away and does, though it is close to the
    // event before it. Along y, 252.9 is 2.9 / 500 = 0.0058 and 254 is 4 / 500 = 0.008. Positions
    // outside the photo are clamped first, so the last two moves both give 0, 1 and the second is
    // dropped as a repeat.
    const struct {
        QPointF at;
        bool added;
        LiquifyStroke::Point stored;  // the last point after the move
    } moves[] = {
        {{505, 250}, false, {0.5, 0.5}},     {{505.9, 250}, false, {0.5, 0.5}},
        {{507, 250}, true, {0.507, 0.5}},     // the pointer's own position, not an interpolated one
        {{507, 252.9}, false, {0.507, 0.5}},  // along y the same distance is half the points
        {{507, 254}, true, {0.507, 0.508}},  {{1400, 600}, true, {1, 1}},
        {{-50, 600}, true, {0, 1}},          {{-80, 700}, false, {0, 1}},  // still the same clamped point
    };
    // The rows depend on their order, since each is measured against the point the earlier ones
    // left.
    for (const auto& move : moves) {
        const EditSettings before = photo->settings();
        const std::size_t undoSteps = photo->undoStack.size();
        overlay.move(move.at, move.at, 0);
        const auto& points = component().strokes.back().points;
        EXPECT_NEAR(points.back().x, move.stored.x, 1e-12) << move.at.x();
        EXPECT_NEAR(points.back().y, move.stored.y, 1e-12) << move.at.y();
        if (!move.added) {
            EXPECT_EQ(photo->settings(), before) << "no point, no write";
        }
        // Holds for the moves that add a point as well: they join the step that is already open.
        EXPECT_EQ(photo->undoStack.size(), undoSteps);
    }
    overlay.release({-80, 700}, {-80, 700}, 0);
    // The press plus the four moves marked as added. The release repeats the last clamped position
    // and adds none.
    EXPECT_EQ(component().strokes.back().points.size(), 5u);
    EXPECT_TRUE(overlay.livePath().size() == 5) << "the stroke is drawn as it was painted";
}

TEST_F(MaskEditingTest, OneContinuousDragIsOneUndoStep) {
    ops().addMask(Kind::Brush);
    // Sets the drag apart from the adding of the mask, so that the count taken next belongs to the
    // drag alone.
    wait(1);
    const std::size_t before = photo->undoStack.size();
    overlay.press({100, 100}, {100, 100}, 0);
    // The drag lasts 20 × 0.1 = 2 seconds, longer than the one-second pause that splits steps
    // further down, and must still be one step. A limit on the total length of a step would fail
    // here.
    for (int i = 1; i <= 20; ++i) {
        wait(0.1);  // the events of one drag, a tenth of a second apart
        overlay.move({100.0 + 20 * i, 100}, {100.0 + 20 * i, 100}, 0);
    }
    overlay.release({500, 100}, {500, 100}, 0);
    EXPECT_EQ(photo->undoStack.size(), before + 1);
    // The press and 20 moves. They lie 20 / 1000 = 0.02 apart, far enough not to be thinned out,
    // and the release at the last position adds nothing.
    EXPECT_EQ(component().strokes[0].points.size(), 21u);

    wait(1);
    drag({{100, 300}, {200, 300}, {300, 300}});
    EXPECT_EQ(photo->undoStack.size(), before + 2) << "a pause begins another step";
    // Each undo takes back a whole stroke, not a point. After the second the mask itself is still
    // there, because adding it was an earlier step; otherwise component() would report a failure.
    library->editing()->undo();
    EXPECT_EQ(component().strokes.size(), 1u);
    library->editing()->undo();
    EXPECT_TRUE(component().strokes.empty());
}

TEST_F(MaskEditingTest, GradientDragsOfThreePointsOrLessWriteNothing) {
    // The limit is the straight length of the drag in overlay points, not in fractions. 503 is
    // exactly 3 points away and writes nothing, 502, 252 is √8 ≈ 2.8 away, and 503.5 is enough.
    const struct {
        Kind kind;
        QPointF to;
        bool writes;
    } cases[] = {
        {Kind::Linear, {503, 250}, false},  {Kind::Linear, {502, 252}, false}, {Kind::Linear, {500, 247}, false},
        {Kind::Linear, {503.5, 250}, true}, {Kind::Linear, {700, 400}, true},  {Kind::Radial, {503, 250}, false},
        {Kind::Radial, {502, 252}, false},  {Kind::Radial, {600, 250}, true},  {Kind::Radial, {500, 450}, true},
    };
    // Masks pile up on the photo from case to case. Adding one selects it, so component() is the
    // new mask's component each time.
    for (const auto& c : cases) {
        ops().addMask(c.kind);
        wait(1);
        const EditSettings before = photo->settings();
        // A copy, because the drag rewrites the geometry in place while the feather has to survive
        // it.
        const MaskComponent original = component();
        drag({{500, 250}, c.to});
        if (!c.writes) {
            EXPECT_EQ(photo->settings(), before) << c.to.x() << "," << c.to.y();
            continue;
        }
        const MaskComponent& drawn = component();
        if (c.kind == Kind::Linear) {
            // The press becomes the first end and the release the second: a drag to 700, 400
            // stores 0.7, 0.8 for the latter.
            EXPECT_EQ(drawn.x0, 0.5);
            EXPECT_EQ(drawn.y0, 0.5);
            EXPECT_EQ(drawn.x1, c.to.x() / kWidth);
            EXPECT_EQ(drawn.y1, c.to.y() / kHeight);
        } else {
            // The press becomes the centre, and the distance along each axis gives that axis its
            // radius, with a floor of 0.01. A drag to 600, 250 gives 100 / 1000 = 0.1 across and 0
            // down, which is raised to 0.01, so a level drag still leaves an ellipse with some
            // height.
            EXPECT_EQ(drawn.centerX, 0.5);
            EXPECT_EQ(drawn.centerY, 0.5);
            EXPECT_NEAR(drawn.radiusX, std::max(std::abs(c.to.x() - 500) / kWidth, 0.01), 1e-12);
            EXPECT_NEAR(drawn.radiusY, std::max(std::abs(c.to.y() - 250) / kHeight, 0.01), 1e-12);
            EXPECT_EQ(drawn.feather, original.feather);
        }
    }
}

TEST_F(MaskEditingTest, ColourClicksReplaceOrWithShiftAddUpToFive) {
    ops().addMask(Kind::Color);
    click({100, 100});
    click({200, 100});
    ASSERT_EQ(component().samples.size(), 1u) << "a plain click replaces";
    EXPECT_EQ(component().samples[0].x, 0.2);
    // One sample is already there, so the fifth of these clicks would be the sixth sample. The
    // last one kept is the fourth click, at 300 + 3 × 50 = 450, hence 0.45 below.
    for (int i = 0; i < 5; ++i) click({300.0 + 50 * i, 200}, Qt::ShiftModifier);
    ASSERT_EQ(component().samples.size(), 5u) << "the sixth is ignored";
    EXPECT_EQ(component().samples[4].x, 0.45);

    drag({{100, 400}, {104, 400}});  // 4 points: a drag, no sample
    EXPECT_EQ(component().samples.size(), 5u);
    // The sample is taken where the pointer is released, not where it was pressed: 103.9 / 1000 =
    // 0.1039. Without Shift it replaces the five from before.
    drag({{100, 400}, {103.9, 400}});
    ASSERT_EQ(component().samples.size(), 1u) << "under 4 points is still a click";
    EXPECT_NEAR(component().samples[0].x, 0.1039, 1e-12);

    // The samples are now at 0.1039, 0.5 and 0.6. Removing index 1 takes the middle one, and index
    // 7 is past the end and must be ignored.
    click({500, 100}, Qt::ShiftModifier);
    click({600, 100}, Qt::ShiftModifier);
    overlay.removeSample(1);
    overlay.removeSample(7);  // a list that changed since the menu was built
    ASSERT_EQ(component().samples.size(), 2u);
    EXPECT_NEAR(component().samples[0].x, 0.1039, 1e-12);
    EXPECT_EQ(component().samples[1].x, 0.6);
}

TEST_F(MaskEditingTest, AltOrTheMiddleButtonPansInsteadOfDrawing) {
    for (Kind kind : {Kind::Brush, Kind::Linear, Kind::Radial, Kind::Color}) {
        ops().addMask(kind);
        library->editTools()->setPan({10, 20});
        const EditSettings before = photo->settings();
        // The overlay and pane positions differ on purpose. The pane moves by 50, 30, which takes
        // the pan from 10, 20 to 60, 50; the overlay positions moved by 50, 20 and would give 60,
        // 40.
        overlay.press({100, 100}, {300, 300}, Qt::AltModifier);
        overlay.move({150, 120}, {350, 330}, Qt::AltModifier);
        EXPECT_EQ(library->editTools()->pan(), (PointD{60, 50})) << "the start plus the pointer's way on screen";
        // Whether a drag pans is settled at the press, so the missing modifier here changes
        // nothing. The pan is again the start plus the whole way: 10 + 100 and 20 + 40.
        overlay.move({200, 140}, {400, 340}, 0);
        EXPECT_EQ(library->editTools()->pan(), (PointD{110, 60})) << "letting go of Alt keeps panning";
        overlay.release({200, 140}, {400, 340}, 0);
        EXPECT_EQ(photo->settings(), before) << MaskComponent::title(kind);
    }
    library->editTools()->setPan({0, 0});
    // The last argument marks the middle button. It is given at the press only, and the move after
    // it goes on panning without any modifier.
    overlay.press({100, 100}, {100, 100}, 0, true);
    overlay.move({130, 100}, {130, 100}, 0);
    overlay.release({130, 100}, {130, 100}, 0);
    EXPECT_EQ(library->editTools()->pan(), (PointD{30, 0})) << "the middle button";

    // The reverse case: a stroke begun without Alt stays a stroke. The pan expected below is the
    // one left by the middle button, and the two points are the press and the move.
    ops().addMask(Kind::Brush);
    overlay.press({100, 100}, {100, 100}, 0);
    overlay.move({200, 100}, {200, 100}, Qt::AltModifier);
    overlay.release({200, 100}, {200, 100}, 0);
    EXPECT_EQ(library->editTools()->pan(), (PointD{30, 0})) << "Alt during a stroke does not stop it";
    EXPECT_EQ(component().strokes[0].points.size(), 2u);
}

TEST_F(MaskEditingTest, HandlesMoveFromTheGeometryBeforeTheDrag) {
    ops().addMask(Kind::Radial);
    const MaskComponent base = component();
    wait(1);
    const std::size_t steps = photo->undoStack.size();
    // The offsets are totals since the drag began, not steps. The second call therefore ends at
    // 200 / 1000 = 0.2 from the base, where adding the calls up would give 0.3. Ending the drag
    // lets the next one start from the geometry stored by then.
    overlay.dragHandle(Handle::RadialMove, 100, 50);
    overlay.dragHandle(Handle::RadialMove, 200, 100);
    overlay.endHandleDrag();
    EXPECT_NEAR(component().centerX, base.centerX + 0.2, 1e-12) << "no drift between events";
    EXPECT_NEAR(component().centerY, base.centerY + 0.2, 1e-12);
    EXPECT_EQ(photo->undoStack.size(), steps + 1);

    // An offset counts as growth when it leads away from the centre: 100 to the right widens from
    // the right edge and narrows from the left one, and 50 up adds 50 / 500 = 0.1 at the top. A
    // pull beyond the centre stops at 0.01 instead of turning the radius negative. The move above
    // changed only the centre, so the base radii still hold.
    const struct {
        Handle handle;
        double dx, dy;
        double rx, ry;
    } edges[] = {
        {Handle::RadialRight, 100, 0, base.radiusX + 0.1, base.radiusY},
        {Handle::RadialLeft, 100, 0, base.radiusX - 0.1, base.radiusY},
        {Handle::RadialLeft, 900, 0, 0.01, base.radiusY},  // past the centre
        {Handle::RadialBottom, 0, -400, base.radiusX, 0.01},
        {Handle::RadialTop, 0, -50, base.radiusX, base.radiusY + 0.1},
    };
    for (const auto& e : edges) {
        overlay.dragHandle(e.handle, e.dx, e.dy);
        overlay.endHandleDrag();
        EXPECT_NEAR(component().radiusX, e.rx, 1e-12);
        EXPECT_NEAR(component().radiusY, e.ry, 1e-12);
        // Puts the base radii back for the next row; the wait after it keeps the rows' undo steps
        // apart.
        library->editing()->undo();
        wait(1);
    }

    ops().addMask(Kind::Linear);
    const MaskComponent line = component();
    // −900 / 1000 shifts the end by −0.9 unclamped, unlike brush points, which are held between 0
    // and 1.
    overlay.dragHandle(Handle::LinearStart, -900, 0);
    overlay.endHandleDrag();
    EXPECT_NEAR(component().x0, line.x0 - 0.9, 1e-12) << "handles are not held inside the photo";
    // Moves both ends by the same amount, so one coordinate of each is checked: 100 / 1000 on the
    // second end's x and 50 / 500 on the first end's y.
    overlay.dragHandle(Handle::LinearMove, 100, 50);
    overlay.endHandleDrag();
    EXPECT_NEAR(component().x1, line.x1 + 0.1, 1e-12);
    EXPECT_NEAR(component().y0, line.y0 + 0.1, 1e-12);
}

TEST_F(MaskEditingTest, ComponentsNotDrawnOnThePhotoLeaveTheOverlayEmpty) {
    ops().addMask(Kind::Sky);
    // An empty kind means the overlay has nothing to draw. It then ignores an Alt drag as well,
    // which would pan if a drawn component were selected.
    EXPECT_EQ(overlay.kind(), QString());
    const EditSettings before = photo->settings();
    drag({{100, 100}, {300, 300}}, Qt::AltModifier);
    EXPECT_EQ(photo->settings(), before);
    EXPECT_EQ(library->editTools()->pan(), (PointD{0, 0})) << "the canvas's own gestures take the drag";
    ops().addComponent(Kind::Luminance, MaskComponent::Op::Add);
    EXPECT_EQ(overlay.kind(), QString());
    // The kind follows the selected component and not the mask: the new colour component is
    // selected as it is added, and the overlay comes back although the mask began as a sky.
    ops().addComponent(Kind::Color, MaskComponent::Op::Subtract);
    EXPECT_EQ(overlay.kind(), QStringLiteral("color"));
}

TEST_F(MaskEditingTest, ComponentSettingsFollowTheStoredComponentByItsId) {
    ops().addMask(Kind::Radial);
    ops().addComponent(Kind::Brush, MaskComponent::Op::Subtract);
    // The brush was added last and is the selected component, so the writes below can reach the
    // radial one only through its id.
    const Uuid radial = photo->settings().local[0].components[0].id;
    MaskComponentState settings;
    settings.setSelectionState(library->selectionState());
    settings.setEditTools(library->editTools());
    settings.setEditOperations(library->editOperations());
    settings.setKind(QStringLiteral("radial"));
    settings.setComponentID(QString::fromStdString(radial.string()));
    settings.setValue(QStringLiteral("feather"), 0.2);
    settings.setValue(QStringLiteral("invert"), true);
    EXPECT_EQ(photo->settings().local[0].components[0].feather, 0.2);
    EXPECT_TRUE(photo->settings().local[0].components[0].invert);
    EXPECT_FALSE(photo->settings().local[0].invert) << "the component's, not the mask's";
    EXPECT_EQ(settings.values().value(QStringLiteral("feather")).toDouble(), 0.2);

    // Gone from the selected mask: defaults of its kind, and writes change nothing.
    library->editTools()->setSelectedLocalID(std::nullopt);
    // The component is still stored with a feather of 0.2. Getting 0.5 shows that the lookup goes
    // through the selected mask, and none is selected now.
    EXPECT_EQ(settings.values().value(QStringLiteral("feather")).toDouble(), 0.5);
    EXPECT_FALSE(settings.values().value(QStringLiteral("invert")).toBool());
    const EditSettings before = photo->settings();
    settings.setValue(QStringLiteral("feather"), 0.9);
    EXPECT_EQ(photo->settings(), before);

    // The brush as the sliders show it; strokes drawn keep theirs.
    EXPECT_EQ(settings.brushSize(), 40);
    // Sizes are shown in thousandths of the stored fraction and flow in hundredths, so 300 stores
    // 0.3 and 5 stores 0.05.
    settings.setBrushSize(300);
    EXPECT_DOUBLE_EQ(library->editTools()->maskBrushSize(), 0.3);
    settings.setBrushFlow(5);
    EXPECT_DOUBLE_EQ(ops().maskBrushFlow(), 0.05);
    EXPECT_EQ(MaskComponentState::brushText(12.6), QStringLiteral("13"));
    EXPECT_EQ(MaskComponentState::brushText(4), QStringLiteral("4"));

    // Clicks paint into the selected component, and the selection was cleared above, so the mask
    // and then its brush are selected again. The three clicks store points at x 0.1, 0.2 and 0.3,
    // and removing the last stroke leaves 0.2 at the end.
    library->editTools()->setSelectedLocalID(photo->settings().local[0].id);
    const Uuid brush = photo->settings().local[0].components[1].id;
    library->editTools()->setSelectedComponentID(brush);
    for (int i = 0; i < 3; ++i) click({100.0 + 100 * i, 100});
    settings.setKind(QStringLiteral("brush"));
    settings.setComponentID(QString::fromStdString(brush.string()));
    EXPECT_EQ(settings.strokeCount(), 3);
    settings.removeLastStroke();
    ASSERT_EQ(component().strokes.size(), 2u);
    EXPECT_EQ(component().strokes[1].points[0].x, 0.2) << "the first two stay";
    settings.clearStrokes();
    EXPECT_EQ(settings.strokeCount(), 0);
}

TEST_F(MaskEditingTest, LinearEndsSwapTogetherAndBack) {
    ops().addMask(Kind::Linear);
    MaskComponentState settings;
    settings.setSelectionState(library->selectionState());
    settings.setEditTools(library->editTools());
    settings.setEditOperations(library->editOperations());
    settings.setKind(QStringLiteral("linear"));
    settings.setComponentID(QString::fromStdString(component().id.string()));
    // A copy, needed because the swap overwrites the ends. Writing one end before keeping the
    // other would leave both equal, which the four checks below would show.
    const MaskComponent before = component();
    settings.swapEnds();
    EXPECT_EQ(component().x0, before.x1);
    EXPECT_EQ(component().y0, before.y1);
    EXPECT_EQ(component().x1, before.x0);
    EXPECT_EQ(component().y1, before.y0);
    settings.swapEnds();
    // Compares the whole component, so two swaps must also leave the id and the other settings as
    // they were.
    EXPECT_EQ(component(), before);
}

// The panel itself, in a panel-wide column.
class LocalPanelTest : public MaskEditingTest {
protected:
    void loadPanel(QmlHarness& ui) {
        // Comes before the load because the QML text refers to testLibrary in its bindings.
        expose(ui);
        ui.load(R"(
            import Velmora.Masks
            Rectangle {
                color: Theme.panel
                Flickable {
                    anchors.fill: parent
                    contentHeight: panel.height + 20
                    LocalPanel { id: panel; objectName: "localPanel"; x: 10; y: 10; width: 376; selectionState: testLibrary.selectionState; editTools: testLibrary.editTools; editOperations: testLibrary.editOperations }
                }
            })");
        ui.settle();
    }
};

TEST_F(LocalPanelTest, TilesTheAnalysisCannotOfferAreDimmedWithTheReason) {
    // Set by hand before the panel loads, in place of a computed analysis. It has a skin parse,
    // but a default-constructed one, which leaves the subject and background tiles without
    // anything to offer while the other tiles stay available.
    auto analysis = std::make_shared<PhotoAnalysis>();
    analysis->skinParse = std::make_shared<Bitmap8>();
    photo->analysis = analysis;
    QmlHarness ui(QSize(400, 1400));
    loadPanel(ui);
    const struct {
        const char* tile;
        bool available;
        QString help;
    } tiles[] = {
        {"maskTile_subject", false, QStringLiteral("AI không tìm thấy vùng này trong ảnh")},
        {"maskTile_background", false, QStringLiteral("AI không tìm thấy vùng này trong ảnh")},
        {"maskTile_sky", true, QStringLiteral("Mặt nạ mới: Bầu trời")},
        {"maskTile_brush", true, QStringLiteral("Mặt nạ mới: Cọ")},
        {"maskTile_luminance", true, QStringLiteral("Mặt nạ mới: Dải sáng")},
    };
    for (const auto& t : tiles) {
        EXPECT_EQ(ui.property(QString::fromLatin1(t.tile), "opacity").toDouble(), t.available ? 1.0 : 0.4) << t.tile;
        EXPECT_EQ(ui.property(QString::fromLatin1(t.tile), "help").toString(), t.help) << t.tile;
    }
    // A dimmed tile can still be clicked, so the click itself has to be without effect.
    ui.click(ui.item(QStringLiteral("maskTile_subject")));
    ui.settle();
    EXPECT_TRUE(photo->settings().local.empty()) << "a dimmed tile adds nothing";
    EXPECT_FALSE(ui.property(QStringLiteral("peopleMenuButton"), "enabled").toBool()) << "no person found";
    EXPECT_TRUE(ui.item(QStringLiteral("noMasksText"))->isVisible());
    ui.screenshot(QStringLiteral("local-panel-empty"));
}

TEST_F(LocalPanelTest, ABrushTileMakesMaskOneShownAndAnExposureChangeHidesIt) {
    QmlHarness ui(QSize(400, 1800));
    loadPanel(ui);
    // Turned off first, so that finding it on below proves that adding the mask did it.
    library->editTools()->setShowMask(false);
    ui.click(ui.item(QStringLiteral("maskTile_brush")));
    ui.settle();
    ASSERT_EQ(photo->settings().local.size(), 1u);
    const LocalAdjustment& mask = photo->settings().local[0];
    EXPECT_EQ(mask.name, "Mặt nạ 1");
    EXPECT_EQ(library->editTools()->selectedLocalID(), mask.id);
    EXPECT_TRUE(library->editTools()->showMask());
    EXPECT_EQ(ui.item(ui.item(QStringLiteral("maskRow0")), QStringLiteral("maskName"))->property("text").toString(),
              QStringLiteral("Mặt nạ 1"));
    EXPECT_TRUE(ui.item(QStringLiteral("maskUnadjusted"))->isVisible());
    EXPECT_FALSE(ui.property(QStringLiteral("resetMaskValues"), "enabled").toBool());
    EXPECT_TRUE(ui.item(QStringLiteral("componentSection"))->isVisible());
    EXPECT_EQ(ui.property(QStringLiteral("componentSection"), "title").toString(), QStringLiteral("Cọ"));
    EXPECT_EQ(ui.property(QStringLiteral("maskSlider_exposure"), "valueText").toString(), QStringLiteral("+0.00"));
    EXPECT_EQ(ui.property(QStringLiteral("maskSlider_noise"), "from").toDouble(), 0);

    // Invoked by name with an exact value, so no slider geometry decides what is stored. The
    // argument type has to match the declared one for the call to be found.
    QMetaObject::invokeMethod(ui.item(QStringLiteral("maskSlider_exposure")), "edited", Q_ARG(double, 0.5));
    ui.settle();
    EXPECT_EQ(photo->settings().local[0].exposure, 0.5);
    EXPECT_FALSE(library->editTools()->showMask()) << "the change shows on the photo, not under the tint";
    EXPECT_FALSE(ui.item(QStringLiteral("maskUnadjusted"))->isVisible());
    EXPECT_TRUE(ui.property(QStringLiteral("resetMaskValues"), "enabled").toBool());
    ui.screenshot(QStringLiteral("local-panel-brush-mask"));

    ui.click(ui.item(QStringLiteral("resetMaskValues")));
    ui.settle();
    EXPECT_EQ(photo->settings().local[0].exposure, 0);

    // "Hiện vùng chọn": a click on the box itself turns the tint on, and again off.
    QQuickItem* check = ui.item(QStringLiteral("showMaskCheck"));
    QQuickItem* box = check->property("indicator").value<QQuickItem*>();
    ASSERT_NE(box, nullptr);
    // Relies on the tint being off at this point, as the exposure change left it: the first click
    // turns it on, the second off.
    for (const bool want : {true, false}) {
        // The click position is relative to the check, so the centre of the box is mapped from the
        // box's own coordinates.
        ui.click(check, box->mapToItem(check, box->boundingRect().center()));
        ui.settle();
        EXPECT_EQ(library->editTools()->showMask(), want);
    }
}

TEST_F(LocalPanelTest, TheInvertBoxesAmountAndLuminanceRangeShowTheStoredValues) {
    QmlHarness ui(QSize(400, 1800));
    loadPanel(ui);
    ops().addMask(Kind::Luminance);
    ui.settle();
    // Looked up once and read again after the edits, so the same item must pick up the new range
    // through its bindings.
    QQuickItem* marker = ui.item(QStringLiteral("luminanceMarker"));
    EXPECT_EQ(marker->property("low").toDouble(), 0.6);
    EXPECT_EQ(marker->property("high").toDouble(), 1.0);
    EXPECT_FALSE(ui.property(QStringLiteral("maskInvertCheck"), "checked").toBool());
    EXPECT_FALSE(ui.property(QStringLiteral("componentInvert"), "checked").toBool());
    EXPECT_EQ(ui.property(QStringLiteral("maskAmount"), "value").toDouble(), 1.0);

    // The values are changed through the operations and not in the panel, so the panel has to
    // follow the stored state. The mask and its component each have an invert flag of their own,
    // and both are set.
    ops().setMaskInvert(true);
    ops().setMaskValue("amount", 0.4);
    ops().updateComponent(photo->settings().local[0].components[0].id, [](MaskComponent& c) {
        c.lumLow = 0.25;
        c.lumHigh = 0.75;
        c.invert = true;
    });
    ui.settle();
    EXPECT_EQ(marker->property("low").toDouble(), 0.25);
    EXPECT_EQ(marker->property("high").toDouble(), 0.75);
    EXPECT_TRUE(ui.property(QStringLiteral("maskInvertCheck"), "checked").toBool());
    EXPECT_TRUE(ui.property(QStringLiteral("componentInvert"), "checked").toBool());
    EXPECT_EQ(ui.property(QStringLiteral("maskAmount"), "value").toDouble(), 0.4);
}

TEST_F(LocalPanelTest, RowsShowNamesOperationsAndTheShownComponent) {
    ops().addMask(Kind::Sky);
    ops().addComponent(Kind::Brush, MaskComponent::Op::Subtract);
    ops().addMask(Kind::Radial);
    ops().flipMaskInvert(photo->settings().local[1].id);
    LocalPanelState state;
    state.setSelectionState(library->selectionState());
    state.setEditTools(library->editTools());
    state.setEditOperations(library->editOperations());
    library->editTools()->setSelectedLocalID(photo->settings().local[0].id);
    library->editTools()->setSelectedComponentID(Uuid::random());  // names nothing: the first is shown
    const QVariantList masks = state.masks();
    ASSERT_EQ(masks.size(), 2);
    const QVariantMap first = masks[0].toMap();
    // The subtitle joins the titles of the components with the sign of the operation, here a minus
    // for Subtract, and then says that nothing has been adjusted yet.
    EXPECT_EQ(first.value(QStringLiteral("subtitle")).toString(), QStringLiteral("Bầu trời − Cọ · chưa chỉnh"));
    EXPECT_EQ(masks[1].toMap().value(QStringLiteral("name")).toString(), QStringLiteral("Mặt nạ 2 (đảo)"));
    const QVariantList parts = first.value(QStringLiteral("components")).toList();
    ASSERT_EQ(parts.size(), 2);
    EXPECT_TRUE(parts[0].toMap().value(QStringLiteral("selected")).toBool());
    EXPECT_EQ(parts[0].toMap().value(QStringLiteral("opSymbol")).toString(), QStringLiteral("circle.fill"));
    EXPECT_EQ(parts[1].toMap().value(QStringLiteral("opTitle")).toString(), QStringLiteral("Bớt"));
    EXPECT_EQ(state.componentKind(), QStringLiteral("sky"));

    // Hiding the other mask leaves the selection and the tint alone.
    library->editTools()->setShowMask(false);
    // The list was taken before this edit and is only used for its ids, which stay the same when a
    // mask is hidden.
    state.flipHidden(masks[1].toMap().value(QStringLiteral("id")).toString());
    EXPECT_TRUE(photo->settings().local[1].hidden);
    EXPECT_EQ(library->editTools()->selectedLocalID(), photo->settings().local[0].id);
    EXPECT_FALSE(library->editTools()->showMask());

    state.selectMask(masks[1].toMap().value(QStringLiteral("id")).toString());
    // Selecting a mask also selects its first component, replacing the random id set above.
    EXPECT_EQ(library->editTools()->selectedComponentID(), photo->settings().local[1].components[0].id);
    EXPECT_TRUE(library->editTools()->showMask()) << "another mask selected";
    state.addMask(QStringLiteral("skin"));
    state.addMask(QStringLiteral("subject"));
    EXPECT_EQ(photo->settings().local.size(), 2u) << "skin is offered nowhere; subject needs a person";
}

TEST_F(LocalPanelTest, PhoneRowsDeleteWithAFullLeftSwipeAndInvertWithARightOne) {
    ops().addMask(Kind::Brush);
    ops().addMask(Kind::Radial);
    QmlHarness ui(QSize(390, 900));
    expose(ui);
    ui.load(
        "import Velmora.Masks\nPhoneMaskList { selectionState: testLibrary.selectionState; editTools: "
        "testLibrary.editTools; editOperations: testLibrary.editOperations }");
    // Every change makes the rows anew, the photo's load arriving too: gestures start once it has.
    using Status = PhotoItem::Status::Kind;
    ASSERT_TRUE(
        test::waitFor([&] { return photo->status().kind == Status::Ready || photo->status().kind == Status::Failed; }));
    ui.settle();
    EXPECT_EQ(ui.property(QStringLiteral("phoneMasksHeader"), "text").toString(), QStringLiteral("Mặt nạ (2)"));
    // A guarded pointer becomes null when the row is destroyed, which is how the check during the
    // swipe below can tell that the row went away.
    QPointer<QQuickItem> row = ui.item(QStringLiteral("phoneMaskRow0"));
    // Kept as plain numbers, because the rows are replaced while the size is still needed for
    // later gestures.
    const double w = row->width(), h = row->height();

    ui.drag(row, {8, h / 2}, {w - 8, h / 2}, 10);
    ui.settle();
    EXPECT_TRUE(photo->settings().local[0].invert) << "a right swipe inverts";
    // Part way and back: the action shows its label and does nothing. Every change makes the rows anew.
    row = ui.item(QStringLiteral("phoneMaskRow0"));
    ui.press(row, {8, h / 2});
    ui.moveTo(row, {w * 0.2, h / 2});
    ui.moveTo(row, {w * 0.3, h / 2});
    ui.settle();
    // Read while the button is still down. The mask is already inverted, so the label offers to
    // undo that. The release at 0.3 of the width falls short of a full swipe and must leave the
    // flag alone.
    EXPECT_EQ(ui.property(QStringLiteral("phoneInvertLabel"), "text").toString(), QStringLiteral("Bỏ đảo"));
    ASSERT_TRUE(row) << "the row went while it was swiped";
    ui.release(row, {w * 0.3, h / 2});
    ui.settle();
    EXPECT_TRUE(photo->settings().local[0].invert);
    ui.drag(ui.item(QStringLiteral("phoneMaskRow0")), {8, h / 2}, {w - 8, h / 2}, 10);
    ui.settle();
    EXPECT_FALSE(photo->settings().local[0].invert) << "and again restores it";

    // Taken before the deletion, since the second mask moves up to index 0 afterwards.
    const Uuid kept = photo->settings().local[1].id;
    ui.drag(ui.item(QStringLiteral("phoneMaskRow0")), {w * 0.7, h / 2}, {8, h / 2}, 10);  // clear of the eye
    ui.settle();
    ASSERT_EQ(photo->settings().local.size(), 1u) << "a full left swipe deletes";
    EXPECT_EQ(photo->settings().local[0].id, kept);
    ui.screenshot(QStringLiteral("phone-mask-list"));
}

// A real photo in the editor canvas with the overlay over it: strokes painted with the mouse.
TEST_F(MaskEditingTest, BrushedMaskOnARealPhoto) {
    auto item = std::make_shared<PhotoItem>(Uuid::random(), VELMORA_UI_SOURCE_DIR "/../../resources/samples/sample.jpg",
                                            EditSettings::neutral(), false);
    // Registered before its id is selected, so that the id can be found in the catalog.
    library->catalog().registerPhoto(item);
    library->navigation()->setViewMode(ViewMode::Edit);
    library->selectionState()->setCurrentID(item->id);
    library->navigation()->enterEdit();
    library->editTools()->setEditTab(EditModule::Local);
    // component() must read the new photo. The mouse goes to the overlay inside the canvas here,
    // not to the fixture's own overlay object.
    photo = item;
    QmlHarness ui(QSize(1100, 760));
    expose(ui);
    ui.load(R"(
        import Velmora.Canvas
        import Velmora.Masks
        CanvasView {
            selectionState: testLibrary.selectionState
            navigation: testLibrary.navigation
            browsing: testLibrary.browsing
            cameraUse: testLibrary.cameraUse
            editTools: testLibrary.editTools
            rendering: testLibrary.rendering
            editing: testLibrary.editing
            editOperations: testLibrary.editOperations
            importer: testLibrary.importer
            maskOverlay: Component { MaskCanvasOverlay { objectName: "maskCanvasOverlay"; selectionState: testLibrary.selectionState; editTools: testLibrary.editTools; editOperations: testLibrary.editOperations; rendering: testLibrary.rendering } }
        })");
    // Polls while events keep being processed. A preview alone is not enough: the rendering has to
    // be finished as well.
    QTRY_VERIFY_WITH_TIMEOUT(library->rendering()->preview() != nullptr && !library->rendering()->rendering(),
                             kMaskLoadTimeout);
    ops().addMask(Kind::Brush);
    library->editTools()->setMaskBrushSize(0.05);
    ui.settle();
    QQuickItem* input = ui.item(QStringLiteral("maskInput"));
    ASSERT_TRUE(input->isVisible());
    const double w = input->width(), h = input->height();
    ui.drag(input, {w * 0.2, h * 0.3}, {w * 0.6, h * 0.35}, 12);
    ui.drag(input, {w * 0.3, h * 0.6}, {w * 0.7, h * 0.7}, 12);
    ui.settle();
    ASSERT_EQ(component().strokes.size(), 2u);
    // Only a lower bound, because the exact count depends on the canvas size and on how the mouse
    // steps meet the thinning.
    EXPECT_GT(component().strokes[0].points.size(), 4u);
    // The tint for the strokes is produced by a later render, so it is waited for before the
    // screenshot.
    QTRY_VERIFY_WITH_TIMEOUT(ops().maskOverlay() != nullptr && !library->rendering()->rendering(), kMaskLoadTimeout);
    // Hovering without a button is what shows the outline of the brush.
    ui.hover(input, {w * 0.5, h * 0.5});
    ui.settle();
    EXPECT_TRUE(ui.item(QStringLiteral("brushPreview"))->isVisible());
    ui.screenshot(QStringLiteral("mask-brushed-real-photo"));
}

}  // namespace
}  // namespace velmora::test
