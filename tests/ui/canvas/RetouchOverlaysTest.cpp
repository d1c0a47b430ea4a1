/*
 * Plays pointer gestures on the retouch, slim, height and zoom overlays and checks what ends up in
 * the photo's manual settings. Most tests call an overlay state directly with positions on a 600 ×
 * 400 surface, while the settings keep fractions of that surface. The state objects and the
 * assertions share one library, so a gesture goes in through the overlay and is read back from the
 * photo or from the selected ids. Time is driven by hand: overlays made by brush() get timers that
 * run only when a test ticks them. The last two tests load QML scenes and send the gestures to the
 * drawn items instead.
 */
#include "CatalogViewFixture.h"
#include "CullingFixture.h"
#include "QmlHarness.h"
#include "canvas/HeightOverlayState.h"
#include "canvas/RetouchOverlayState.h"
#include "canvas/SlimOverlayState.h"
#include "canvas/ToolOverlayChoice.h"
#include "canvas/ZoomOverlayState.h"
#include "library/BrowsingState.h"
#include "library/EditModule.h"
#include "library/EditOperations.h"
#include "library/EditToolState.h"
#include "library/Library.h"
#include "library/Navigation.h"
#include "library/PhotoCatalog.h"
#include "library/Rendering.h"
#include "library/Screens.h"
#include "library/SelectionState.h"

#include <gtest/gtest.h>

#include <QQuickItem>
#include <QTest>

#include <cmath>
#include <filesystem>
#include <numbers>

namespace velmora::test {
namespace {

using ui::ToolTimer;

// Timers the test fires by hand: the held-still repeat (60 ms) and the selection highlight (1 s).
struct ManualTimers {
    // Each timer keeps a raw pointer to its ManualTimers and lists itself there from construction
    // to destruction. The ManualTimers must therefore outlive the overlays that own the timers; as
    // a fixture member it does, because overlays are locals of the test bodies.
    struct Timer final : ToolTimer {
        ManualTimers* owner;
        std::chrono::milliseconds interval{};
        bool repeating = false;
        bool running = false;
        std::function<void()> fire;
        explicit Timer(ManualTimers* o) : owner(o) { owner->live.push_back(this); }
        ~Timer() override { std::erase(owner->live, this); }
        // Starting a timer that already runs replaces its interval, mode and callback; no second
        // entry appears in the list.
        void start(std::chrono::milliseconds i, bool r, std::function<void()> f) override {
            interval = i, repeating = r, running = true, fire = std::move(f);
        }
        // The callback is kept on purpose: a callback may stop its own timer, and clearing the
        // function here would destroy it while it runs.
        void stop() override { running = false; }
        bool active() const override { return running; }
    };
    std::vector<Timer*> live;

    // The factory captures this object's address, so the object must stay in place while the
    // factory or its timers are in use.
    ui::ToolTimerFactory factory() {
        return [this] { return std::make_unique<Timer>(this); };
    }
    // Fires every running timer of that interval `times` times; false when none runs.
    bool tick(std::chrono::milliseconds interval, int times = 1) {
        bool any = false;
        // Each round walks a copy of the list, because a callback may create a timer and so grow
        // the original during the loop.
        for (int i = 0; i < times; ++i)
            for (Timer* t : std::vector<Timer*>(live))
                if (t->running && t->interval == interval) {
                    any = true;
                    // A one-shot is marked as stopped before its callback runs. The other way
                    // round, a callback that starts the timer again would have its restart wiped
                    // out.
                    if (!t->repeating) t->running = false;
                    t->fire();
                }
        // True if a timer fired in at least one round, even if it stopped itself before the last
        // one.
        return any;
    }
};

// With this size the point (300, 200) is (0.5, 0.5) in the settings, and one point is 1/600 across
// but 1/400 down.
constexpr double kW = 600, kH = 400;

class RetouchOverlaysTest : public CatalogViewFixture {
protected:
    // The order counts: browsing fills the visible list from which the photo is taken, and the
    // list must not be empty. The photo is then made current, so overlay edits land in the object
    // that manual() reads.
    void SetUp() override {
        CatalogViewFixture::SetUp();
        browse(wedding);
        photo = library->browsing()->visible().front();
        library->navigation()->setViewMode(ViewMode::Edit);
        library->selectionState()->setCurrentID(photo->id);
        library->editTools()->setEditTab(EditModule::Retouch);
    }

    // Wires any overlay state to the shared library and gives it the surface size, which it needs
    // to turn points into fractions. Tests pick the tool beforehand.
    template <class State>
    std::unique_ptr<State> overlay() {
        auto state = std::make_unique<State>();
        state->setSelectionState(library->selectionState());
        state->setEditTools(library->editTools());
        state->setEditOperations(library->editOperations());
        state->setEditing(library->editing());
        state->setWidth(kW);
        state->setHeight(kH);
        return state;
    }
    // Selects the tool before building the state and swaps in the manual timers before the first
    // press, so no repeat or highlight depends on real time.
    std::unique_ptr<ui::RetouchOverlayState> brush(EditToolState::RetouchTool tool) {
        library->editTools()->setRetouchTool(tool);
        auto state = overlay<ui::RetouchOverlayState>();
        state->setTimers(timers.factory());
        return state;
    }
    // Reads the fixture's photo only; a test that edits another photo must look at that photo's
    // own settings. Call it again after an edit rather than hold on to an element, since the lists
    // inside can change.
    const ManualRetouch& manual() const { return photo->settings().manual; }
    EditOperations& ops() { return *library->editOperations(); }

    PhotoRef photo;
    ManualTimers timers;
};

// Covers both sides of the 4 point limit between a click and a path, and the limit itself, which
// yields nothing.
TEST_F(RetouchOverlaysTest, HealClickAddsASpotAndADragAPath) {
    const struct {
        double dx;
        std::size_t spots;
        bool path;
        const char* why;
    } cases[] = {
        {3, 1, false, "a click that slipped 3 points is one spot"},
        {4, 0, false, "exactly 4 points is neither a click nor a path"},
        {30, 1, true, "a 30 point drag brushes a path"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.why);
        EditSettings clean = photo->settings();
        // The cases share one photo, so the spots of the case before must go or the counts would
        // add up.
        clean.manual.heal.clear();
        library->setSettings(clean, photo);
        auto heal = brush(EditToolState::RetouchTool::Heal);
        heal->press(300, 200, false);
        // Six even steps, the last one on the release point: for 30 points the pointer visits 305,
        // 310 and so on to 330.
        for (int step = 1; step <= 6; ++step) heal->drag(300 + c.dx * step / 6, 200, false);
        heal->ended(300 + c.dx, 200);
        ASSERT_EQ(manual().heal.size(), c.spots);
        // With no spot stored, back() below would read from an empty list.
        if (c.spots == 0) continue;
        const HealSpot& spot = manual().heal.back();
        EXPECT_EQ(!spot.path.empty(), c.path);
        EXPECT_EQ(ops().healSelectedID(), spot.id) << "a new spot is selected";
        if (!c.path) {
            // For the 3 point slip this is 303 / 600 = 0.505, not the 0.5 of the press.
            EXPECT_NEAR(spot.x, (300 + c.dx) / kW, 1e-9) << "the spot sits where the click ended";
            EXPECT_NEAR(spot.y, 0.5, 1e-9);
        } else {
            EXPECT_NEAR(spot.points().front().x, 0.5, 1e-9) << "the path starts at the press";
            EXPECT_NEAR(spot.points().back().x, 330 / kW, 1e-9);
        }
    }
}

TEST_F(RetouchOverlaysTest, OptionDragPansAndHealsNothing) {
    // Starting from a pan other than zero shows that the drag adds to it: (5, 7) plus the move of
    // (40, 30) gives (45, 37).
    library->editTools()->setPan({5, 7});
    auto heal = brush(EditToolState::RetouchTool::Heal);
    heal->press(100, 100, true);
    // Whether the gesture pans is settled at the press, so the false passed here must not turn it
    // into a heal stroke.
    heal->drag(140, 130, false);  // Option let go: the drag stays a pan
    heal->ended(140, 130);
    EXPECT_TRUE(manual().heal.empty());
    EXPECT_EQ(library->editTools()->pan(), (PointD{45, 37}));
}

TEST_F(RetouchOverlaysTest, BloatHeldStillGrowsEveryTickUpTo400Points) {
    library->editTools()->setLiquifyMode(LiquifyStroke::Mode::Bloat);
    auto liquify = brush(EditToolState::RetouchTool::Liquify);
    liquify->press(300, 100, false);
    ASSERT_EQ(manual().liquify.size(), 1u) << "an in-place tool is stored at the press";
    const LiquifyStroke& stroke = manual().liquify.front();
    EXPECT_EQ(stroke.mode, LiquifyStroke::Mode::Bloat);
    EXPECT_DOUBLE_EQ(stroke.pressure, 0.5 * LiquifyStroke::pressureScale);
    // The press stored one point and each tick adds another at the same place, hence 1 + 50 = 51.
    // The assertion also proves that the press started a repeating timer.
    ASSERT_TRUE(timers.tick(ui::RetouchOverlayState::kRepeat, 50));
    EXPECT_EQ(manual().liquify.front().points.size(), 51u);
    EXPECT_EQ(manual().liquify.front().points.back(), (LiquifyStroke::Point{0.5, 0.25}));
    // 349 of these rounds fill the stroke from 51 to 400 points; the other 151 must add nothing.
    timers.tick(ui::RetouchOverlayState::kRepeat, 500);
    EXPECT_EQ(manual().liquify.front().points.size(), 400u) << "a resting stroke stops at 400 points";
    liquify->ended(300, 100);
    EXPECT_FALSE(timers.tick(ui::RetouchOverlayState::kRepeat)) << "the release stops the repeats";
    // The stroke was stored at the press, so the release must not store it a second time.
    EXPECT_EQ(manual().liquify.size(), 1u);
}

TEST_F(RetouchOverlaysTest, PushIsStoredOnlyOnceThePointerHasMoved) {
    // 0.15 × the 0.08 brush = 0.012 of the width = 7.2 points.
    auto liquify = brush(EditToolState::RetouchTool::Liquify);
    liquify->press(300, 200, false);
    liquify->ended(300, 200);
    EXPECT_TRUE(manual().liquify.empty()) << "press and release without moving";

    // The same state object is used again, so this also checks that the empty gesture above left
    // nothing behind.
    liquify->press(300, 200, false);
    liquify->drag(307, 200, false);
    EXPECT_TRUE(manual().liquify.empty()) << "still within 0.15 brush radii";
    EXPECT_FALSE(timers.tick(ui::RetouchOverlayState::kRepeat)) << "push never repeats";
    // 10 points from the press is beyond 7.2, so the stroke is stored now. It has two points, so
    // the 7 point move was not kept as one of its own.
    liquify->drag(310, 200, false);
    ASSERT_EQ(manual().liquify.size(), 1u);
    EXPECT_EQ(manual().liquify.front().points.size(), 2u);
    // Were Option to take over here, the pan would change and this move would add no point.
    // Instead 320 and 330 each lie 10 points on from the last, which makes four.
    liquify->drag(320, 200, true);  // Option in the middle of a stroke changes nothing
    liquify->drag(330, 200, false);
    EXPECT_EQ(manual().liquify.front().points.size(), 4u);
    EXPECT_EQ(library->editTools()->pan(), (PointD{0, 0}));
    liquify->ended(330, 200);
}

// A spot is marked for one of three reasons: it is new, the pointer is over it, or the overlay
// switch is on. The steps turn the others off to test each alone.
TEST_F(RetouchOverlaysTest, MarksFollowThePointerTheSwitchAndTheSelection) {
    auto heal = brush(EditToolState::RetouchTool::Heal);
    heal->press(300, 200, false);
    heal->ended(300, 200);
    ASSERT_EQ(manual().heal.size(), 1u);
    EXPECT_EQ(heal->marks().size(), 1) << "a new spot is marked for a while";
    // Stands for the second passing; the highlight has to be over before the pointer can be tested
    // on its own.
    ASSERT_TRUE(timers.tick(ui::RetouchOverlayState::kRecent));
    heal->pointerAt(100, 100);
    EXPECT_TRUE(heal->marks().isEmpty()) << "after a second, away from the pointer";
    EXPECT_EQ(heal->markAt(300, 200), -1) << "with the marks off, clicks reach the surface";
    heal->pointerAt(302, 201);
    EXPECT_EQ(heal->marks().size(), 1) << "the pointer over the spot marks it";

    library->editTools()->setHealOverlay(true);
    // The pointer leaves the spot again, so only the switch can account for the mark.
    heal->pointerAt(100, 100);
    EXPECT_EQ(heal->marks().size(), 1) << "the switch marks every spot";
    // The new spot was already selected, so the selection is cleared to prove that selectSpot()
    // sets it.
    ops().setHealSelectedID(std::nullopt);
    // The result is the index of the spot under the point, here 3 points off its centre, or -1 for
    // none.
    EXPECT_EQ(heal->markAt(303, 200), 0);
    heal->selectSpot(0);
    EXPECT_EQ(ops().healSelectedID(), manual().heal.front().id);
    EXPECT_TRUE(heal->marks().front().toMap()[QStringLiteral("selected")].toBool());
    heal->deleteSpot(0);
    EXPECT_TRUE(manual().heal.empty());
}

TEST_F(RetouchOverlaysTest, SlimBandsPlaceMoveSizeAndTurn) {
    library->editTools()->setRetouchTool(EditToolState::RetouchTool::Slim);
    auto slim = overlay<ui::SlimOverlayState>();
    EXPECT_TRUE(slim->showHint());
    // 650 / 600 would be about 1.08, so x has to be cut to 1. The tap also selects the new band,
    // which is why the next tap moves it.
    slim->tap(kW + 50, kH);  // past the edge
    ASSERT_EQ(manual().slim.size(), 1u);
    EXPECT_EQ(manual().slim[0].x, 1.0) << "clicks are clamped to the photo";
    EXPECT_EQ(manual().slim[0].y, 1.0);
    slim->tap(300, 200);
    ASSERT_EQ(manual().slim.size(), 1u) << "with a band selected a click moves it";
    EXPECT_EQ(manual().slim[0].x, 0.5);

    // Gives the band equal half sizes and no turn, so the results of the drags and of the turn
    // below can be worked out by hand.
    EditSettings square = photo->settings();
    square.manual.slim[0].halfWidth = square.manual.slim[0].halfLength = 0.1;
    square.manual.slim[0].angle = 0;
    library->setSettings(square, photo);
    ops().setSlimSelectedID(std::nullopt);
    const EditSettings before = photo->settings();
    // The offsets count from the press and are not steps to add up: 0, then 2, then 60 points end
    // at 0.5 + 60 / 600 = 0.6, where a sum would give 62 points. Down the photo it is 0.5 - 40 /
    // 400 = 0.4.
    slim->moveBand(0, 0, 0);
    slim->moveBand(0, 2, 0);
    EXPECT_EQ(ops().slimSelectedID(), manual().slim[0].id) << "a press selects";
    EXPECT_EQ(photo->settings(), before) << "and moves nothing within 2 points";
    slim->moveBand(0, 60, -40);
    slim->endMove();
    EXPECT_NEAR(manual().slim[0].x, 0.6, 1e-9);
    EXPECT_NEAR(manual().slim[0].y, 0.4, 1e-9);

    // The moved centre in points: 0.6 × 600 and 0.4 × 400.
    const double cx = 360, cy = 160;
    // This pointer is 5 points from the centre, where a tiny move would swing the angle wildly.
    slim->turn(cx + 3, cy - 4);
    EXPECT_EQ(manual().slim[0].angle, 0) << "within 6 points of the centre";
    // Straight above is -π/2 with y pointing down. Equal half sizes put the turning handle π/4 off
    // the band's axis, so the angle is -π/2 - π/4 = -3π/4.
    slim->turn(cx, cy - 100);
    EXPECT_NEAR(manual().slim[0].angle, -3 * std::numbers::pi / 4, 1e-9) << "pointer straight above, hw = hl";

    // The far pointers lie on the diagonals because the band is now turned by -3π/4. Only the
    // offset along the band's own width or length counts: (5000, 5000) runs along its width and
    // would give a length of nearly nothing.
    const struct {
        bool width;
        double x, y;
        double want;
        const char* why;
    } sizes[] = {
        {true, cx, cy, 0.012, "width at the centre"},
        {true, cx + 5000, cy + 5000, 0.5, "width far out"},
        {false, cx, cy, 0.015, "length at the centre"},
        {false, cx + 5000, cy - 5000, 0.6, "length far out along the turned band"},
    };
    for (const auto& c : sizes) {
        SCOPED_TRACE(c.why);
        c.width ? slim->resizeWidth(c.x, c.y) : slim->resizeLength(c.x, c.y);
        EXPECT_NEAR(c.width ? manual().slim[0].halfWidth : manual().slim[0].halfLength, c.want, 1e-12);
    }
    EXPECT_FALSE(slim->showHint());
}

TEST_F(RetouchOverlaysTest, TurnedBandTakesItsWidthFromAVerticalDrag) {
    library->editTools()->setRetouchTool(EditToolState::RetouchTool::Slim);
    EditSettings turned = photo->settings();
    // The copy put into the settings keeps this band's id, so selecting band.id below selects the
    // stored band.
    SlimArea band{.x = 0.5, .y = 0.5, .halfWidth = 0.05, .halfLength = 0.1, .angle = std::numbers::pi / 2};
    turned.manual.slim = {band};
    library->setSettings(turned, photo);
    ops().setSlimSelectedID(band.id);
    auto slim = overlay<ui::SlimOverlayState>();
    const QPointF handle = slim->widthHandles().front().toPointF();
    EXPECT_NEAR(handle.x(), 300, 1e-9);
    // A quarter turn points the width axis down: 200 + 0.05 × 600 = 230.
    EXPECT_NEAR(handle.y(), 230, 1e-9) << "below the centre";
    slim->resizeWidth(300, 260);
    // Half sizes are fractions of the photo's width in every direction, so 60 points down give 60
    // / 600 = 0.1 and not 60 / 400.
    EXPECT_NEAR(manual().slim[0].halfWidth, 60 / kW, 1e-12);
}

TEST_F(RetouchOverlaysTest, HeightLinesKeepTheirGap) {
    library->editTools()->setEditTab(EditModule::Body);
    library->editTools()->setRetouchTool(EditToolState::RetouchTool::Height);
    auto height = overlay<ui::HeightOverlayState>();
    // Asks for 0.9, which is below the bottom line at 0.85, so the top is held at 0.82.
    height->moveTop(0.9 * kH);
    EXPECT_NEAR(manual().height.top, 0.85 - 0.03, 1e-12) << "the top stops 0.03 above the bottom";
    // The gap now works from the other side: the bottom is pulled to 0 but stops at 0.85, and the
    // top line is not pushed along.
    height->moveBottom(0);
    EXPECT_NEAR(manual().height.bottom, 0.82 + 0.03, 1e-12);
    height->moveTop(-50);
    EXPECT_EQ(manual().height.top, 0);
    height->moveBottom(kH + 50);
    EXPECT_EQ(manual().height.bottom, 1);
    // The settings hold fractions, while top() and bottom() give points on the surface, here 0 and
    // 400.
    EXPECT_NEAR(height->top(), 0, 1e-9);
    EXPECT_NEAR(height->bottom(), kH, 1e-9);
}

TEST_F(RetouchOverlaysTest, ZoomCirclesPlaceMoveAndResizeWithinLimits) {
    library->editTools()->setRetouchTool(EditToolState::RetouchTool::Zoom);
    auto zoom = overlay<ui::ZoomOverlayState>();
    zoom->tap(150, 100);
    ASSERT_EQ(manual().zoom.size(), 1u);
    EXPECT_EQ(ops().zoomSelectedID(), manual().zoom[0].id);
    EXPECT_EQ(manual().zoom[0].x, 0.25);
    zoom->tap(300, 200);
    ASSERT_EQ(manual().zoom.size(), 1u) << "the selected circle jumps to the tap";
    EXPECT_EQ(manual().zoom[0].x, 0.5);
    // The radius is the distance from the centre over the width. About 2.2 points would be 0.004,
    // so the lower limit of 0.02 applies; 4000 points hit the upper limit of 0.5, and 60 points
    // give 0.1.
    zoom->resize(302, 201);
    EXPECT_EQ(manual().zoom[0].radius, 0.02);
    zoom->resize(300 + 4000, 200);
    EXPECT_EQ(manual().zoom[0].radius, 0.5);
    zoom->resize(360, 200);
    EXPECT_NEAR(manual().zoom[0].radius, 0.1, 1e-12);
    zoom->moveCircle(0, 0, 0);
    // 0.5 + 900 / 600 = 2 and 0.5 - 900 / 400 = -1.75, so both coordinates run past their edge.
    zoom->moveCircle(0, 900, -900);
    zoom->endMove();
    EXPECT_EQ(manual().zoom[0].x, 1.0) << "a centre dragged past the edge stops there";
    EXPECT_EQ(manual().zoom[0].y, 0.0);
    library->editTools()->setTwoFingers(true);
    // The centre is now at (600, 0), about 336 points away, so a resize that went through would
    // change the radius from 0.1 to 0.5.
    zoom->resize(330, 200);
    EXPECT_EQ(manual().zoom[0].radius, 0.1) << "a two-finger gesture leaves the circle alone";
}

TEST_F(RetouchOverlaysTest, TheCanvasChoosesTheToolOfTheTabAndMode) {
    using Tool = EditToolState::RetouchTool;
    // An empty name means no overlay. The manual flag matters on the Body tab only, heal belongs
    // to Retouch, liquify to both tabs, and Color has none even with a body tool chosen.
    const struct {
        EditModule tab;
        bool manual;
        Tool tool;
        const char* want;
    } cases[] = {
        {EditModule::Retouch, false, Tool::Heal, "heal"}, {EditModule::Retouch, false, Tool::Liquify, "liquify"},
        {EditModule::Body, false, Tool::Liquify, ""},     {EditModule::Body, true, Tool::Liquify, "liquify"},
        {EditModule::Body, true, Tool::Heal, ""},         {EditModule::Body, true, Tool::Slim, "slim"},
        {EditModule::Body, true, Tool::Height, "height"}, {EditModule::Body, true, Tool::Zoom, "zoom"},
        {EditModule::Color, true, Tool::Slim, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.want);
        // The library is shared by the cases, so each one sets all three values and inherits
        // nothing.
        library->editTools()->setEditTab(c.tab);
        library->editTools()->setBodyManual(c.manual);
        library->editTools()->setRetouchTool(c.tool);
        EXPECT_STREQ(ui::retouchToolOverlay(*library->editTools()), c.want);
    }
}

// Drags on the drawn overlays of a 600 × 400 photo reach its settings.
TEST_F(RetouchOverlaysTest, DragsOnTheOverlaysEditThePhoto) {
    // The window has the size used by the other tests, so points turn into fractions in the same
    // way.
    QmlHarness ui(QSize(600, 400));
    expose(ui);
    ui.load(QStringLiteral(R"(
        import Velmora.Canvas
        Rectangle {
            color: "#556070"
            RetouchTools {
                objectName: "tools"
                anchors.fill: parent
                selectionState: testLibrary.selectionState
                editTools: testLibrary.editTools
                editOperations: testLibrary.editOperations
                editing: testLibrary.editing
                tool: "heal"
            }
        })"));
    ui.settle();
    QQuickItem* tools = ui.item(QStringLiteral("tools"));
    ui.drag(ui.item(QStringLiteral("retouchSurface")), {100, 100}, {220, 140}, 10);
    ui.settle();
    ASSERT_EQ(manual().heal.size(), 1u);
    EXPECT_FALSE(manual().heal[0].path.empty()) << "the drag brushed a path";

    library->editTools()->setRetouchTool(EditToolState::RetouchTool::Slim);
    // The scene gives the tool as a plain string and does not bind it to the library, so both have
    // to be changed.
    tools->setProperty("tool", QStringLiteral("slim"));
    ui.settle();
    ui.click(ui.item(QStringLiteral("slimSurface")), {150, 200});
    ui.settle();
    ASSERT_EQ(manual().slim.size(), 1u);
    EXPECT_NEAR(manual().slim[0].x, 0.25, 1e-9);
    // Inside the band, clear of its handles; positions in the overlay's space.
    ui.drag(ui.item(QStringLiteral("slimSurface")), {100, 150}, {400, 150}, 8);
    ui.settle();
    // The click put the band at 150 / 600 = 0.25, and the 300 point drag adds 0.5.
    EXPECT_NEAR(manual().slim[0].x, 0.75, 1e-6) << "the band moved with the pointer";
    // Adds a second band so that the screenshot shows more than one.
    ops().addBodyArea();
    ui.settle();
    ASSERT_EQ(manual().slim.size(), 2u);
    ui.screenshot(QStringLiteral("canvas-slim-bands"));

    // Only the property changes this time; the property decides which overlay is drawn, and the
    // library's tool is left as set above.
    tools->setProperty("tool", QStringLiteral("zoom"));
    ui.settle();
    ui.click(ui.item(QStringLiteral("zoomSurface")), {450, 100});
    ui.settle();
    ASSERT_EQ(manual().zoom.size(), 1u);
    EXPECT_NEAR(manual().zoom[0].x, 0.75, 1e-9);
    EXPECT_NEAR(manual().zoom[0].y, 0.25, 1e-9);
}

// A heal path brushed over a real photo in the editor.
TEST_F(RetouchOverlaysTest, HealPathOverARealPhoto) {
    const auto file = testPhoto("sample1.jpg");
    if (!std::filesystem::exists(file)) GTEST_SKIP() << "the test photos are missing: run scripts/install-deps";
    // This photo replaces the fixture's one for the test, so the checks below read
    // item->settings() and not manual().
    auto item = std::make_shared<PhotoItem>(Uuid::random(), file, EditSettings::neutral(), false);
    library->catalog().registerPhoto(item);
    library->selectionState()->setCurrentID(item->id);
    library->navigation()->enterEdit();
    library->editTools()->setEditTab(EditModule::Retouch);
    library->editTools()->setRetouchTool(EditToolState::RetouchTool::Heal);
    library->editTools()->setHealOverlay(true);
    QmlHarness ui(QSize(900, 640));
    expose(ui);
    ui.load(QStringLiteral(
        "import Velmora.Canvas\nCanvasView { selectionState: testLibrary.selectionState; navigation: "
        "testLibrary.navigation; browsing: testLibrary.browsing; cameraUse: testLibrary.cameraUse; editTools: "
        "testLibrary.editTools; rendering: testLibrary.rendering; editing: testLibrary.editing; editOperations: "
        "testLibrary.editOperations; importer: testLibrary.importer }"));
    // Decoding and rendering a real photo takes time, so the gestures wait, for up to a minute,
    // until a preview exists and no render is running.
    QTRY_VERIFY_WITH_TIMEOUT(library->rendering()->preview() != nullptr && !library->rendering()->rendering(), 60000);
    ui.settle();
    QQuickItem* surface = ui.item(QStringLiteral("retouchSurface"));
    // The canvas decides how large the photo is drawn, so the gestures use fractions of the
    // surface instead of fixed points.
    const double w = surface->width(), h = surface->height();
    ui.drag(surface, {w * 0.3, h * 0.4}, {w * 0.6, h * 0.55}, 14);
    ui.settle();
    ASSERT_EQ(item->settings().manual.heal.size(), 1u);
    // The button stays down until after the screenshot, which thus shows a path still being
    // brushed beside the finished one. The release then completes the second spot.
    ui.press(surface, {w * 0.2, h * 0.7});
    ui.moveTo(surface, {w * 0.3, h * 0.72});
    ui.moveTo(surface, {w * 0.4, h * 0.68});
    ui.settle();
    ui.screenshot(QStringLiteral("canvas-heal-path"));
    ui.release(surface, {w * 0.4, h * 0.68});
    ui.settle();
    EXPECT_EQ(item->settings().manual.heal.size(), 2u);
}

}  // namespace
}  // namespace velmora::test
