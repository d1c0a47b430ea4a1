/*
 * Checks the plain functions behind the colour controls without loading any QML: pointer position
 * to hue and saturation, curve gestures, RAW white balance values and their names, profile numbers
 * and histogram outlines. The wheel, white balance, profile and histogram tests pass values in and
 * compare what comes back. The curve tests share a fixture whose CurveEditing object remembers the
 * grabbed point and the last tap, so within one test the order of the gestures and their times
 * change the result.
 */
#include "basic/ColorPanelState.h"
#include "basic/ColorWheelMath.h"
#include "basic/CurveEditing.h"
#include "basic/RawWhiteBalanceRules.h"
#include "inspector/HistogramView.h"

#include <gtest/gtest.h>

#include <cmath>

namespace velmora::ui {
namespace {

TEST(ColorWheel, PointerGivesWholeHueAndCappedSaturation) {
    // A 200-point wheel: R = 100, the centre at (100, 100), y down.
    const struct {
        QPointF at;
        WheelValue want;
        const char* why;
    } cases[] = {
        {{150, 100}, {0, 50}, "right of the centre at R/2"},
        {{100, 0}, {90, 100}, "straight above at the rim"},
        {{75, 100}, {180, 25}, "straight left at a quarter radius"},
        {{100, 150}, {270, 50}, "straight below"},
        {{150, 100.001}, {360, 50}, "a hair below 3 o'clock rounds to 360, the same colour as 0"},
        {{900, 100}, {0, 100}, "far outside the rim stays at 100"},
        {{100, 100}, {0, 0}, "the centre"},
        {{100 + 70.71, 100 - 70.71}, {45, 100}, "halves and near-integers round to the nearest whole"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.why);
        // For (75, 100) the pointer is 25 left of the centre, so the hue is 180 and the saturation
        // 25 / 100 = 25 %. For (150, 100.001) the angle is about -0.001°, which wraps to 359.999
        // and rounds up, so a stored hue can be 360 as well as 0.
        EXPECT_EQ(wheelValue(c.at, 200, 200), c.want);
    }
    // In a 200 by 100 box the centre is (100, 50) and R is 50, so 25 points to the right give a
    // saturation of 50.
    EXPECT_EQ(wheelValue({125, 50}, 200, 100), (WheelValue{0, 50})) << "R is half the smaller side";
    // The centre is then (0, 0) and (5, 5) lies below and to the right of it, hence 315°. The hue
    // still follows the angle while the saturation falls back to 0.
    EXPECT_EQ(wheelValue({5, 5}, 0, 0), (WheelValue{315, 0})) << "a wheel of no size never divides by zero";
}

TEST(ColorWheel, Readout) {
    const struct {
        double hue, saturation;
        const char* want;
    } cases[] = {
        {0, 50, "0° · 50"}, {212.7, 35.2, "212° · 35"}, {359.9, 99.9, "359° · 99"},
        {120, 0.4, "—"},    {120, 0.5, "120° · 0"},     {0, 0, "—"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(gradingReadout(c.hue, c.saturation), QString::fromUtf8(c.want)) << c.hue << " " << c.saturation;
    EXPECT_EQ(ColorWheelMath::degrees(212.7), QStringLiteral("212°"));
}

// Curves equal within rounding of the pointer's way there and back.
testing::AssertionResult sameCurve(const Curve& got, const Curve& want) {
    // The sizes are compared first because the loop indexes both curves by the length of one; a
    // difference in length skips the loop and goes straight to the failure text.
    bool same = got.size() == want.size();
    for (std::size_t i = 0; same && i < got.size(); ++i)
        same = std::fabs(got[i].x - want[i].x) < 1e-9 && std::fabs(got[i].y - want[i].y) < 1e-9;
    if (same) return testing::AssertionSuccess();
    auto failure = testing::AssertionFailure() << "got";
    for (const CurvePoint& p : got) failure << " (" << p.x << ", " << p.y << ")";
    return failure;
}

// The curve editor on a 200-point box, not over a photo (hit radius 14).
class CurveEditingTest : public testing::Test {
protected:
    static constexpr double kSide = 200;
    // Turns a curve position into a pointer position by flipping y: at(0.5, 0.9) is (100, 20),
    // near the top of the box.
    static QPointF at(double x, double y) { return {x * kSide, (1 - y) * kSide}; }

    // A press, moves to the given curve positions, and the release at `seconds`.
    Curve gesture(const Curve& start, std::initializer_list<QPointF> positions, double seconds = 0) {
        // Plays the part of the control's owner: each step receives the curve the step before
        // wrote, and an empty result leaves it as it was. The first position is the press, with a
        // translation of zero, so the list must hold at least one. `seconds` reaches only the
        // release, where taps are timed.
        Curve bound = start;
        const QPointF pressed = at(positions.begin()->x(), positions.begin()->y());
        for (const QPointF& p : positions) {
            const QPointF location = at(p.x(), p.y());
            if (auto written = editing.change(bound, location, location - pressed, {kSide, kSide})) bound = *written;
        }
        if (auto written = editing.end(bound, seconds)) bound = *written;
        return bound;
    }

    // Lives for one test, since gtest builds a new fixture for each. Within a test a recorded tap
    // carries over from one gesture to the next.
    CurveEditing editing;
    const Curve identity = ToneCurve::identity();
};

TEST_F(CurveEditingTest, PressOnTheIdentityAddsAPointOnTheCurveAndDragOutRemovesIt) {
    // The pointer's height does not matter: the new point lies on the present curve.
    auto written = editing.change(identity, at(0.5, 0.9), {}, {kSide, kSide});
    ASSERT_TRUE(written);
    EXPECT_EQ(*written, (Curve{{0, 0}, {0.5, 0.5}, {1, 1}}));
    EXPECT_EQ(editing.active(), 1);

    // Dragged above 1.1 it is drawn at y = 1 and marked; released there it goes.
    auto above = editing.change(*written, at(0.5, 1.15), {0, -100}, {kSide, kSide});
    ASSERT_TRUE(above);
    EXPECT_EQ((*above)[1], (CurvePoint{0.5, 1}));
    EXPECT_TRUE(editing.removing());
    // The release returns a curve only when it has something to write; here that is the curve
    // without the marked point, and the active index is cleared with it.
    EXPECT_EQ(editing.end(*above, 0), (std::optional<Curve>(Curve{{0, 0}, {1, 1}})));
    EXPECT_FALSE(editing.active());

    // Back inside before the release, it stays.
    const Curve threePoints{{0, 0}, {0.5, 0.5}, {1, 1}};
    // At 1.15 the point is marked for removal, and the move down to 0.8 takes the mark off again,
    // so only the position at the release decides.
    EXPECT_TRUE(sameCurve(gesture(threePoints, {{0.5, 0.5}, {0.5, 1.15}, {0.5, 0.8}}), {{0, 0}, {0.5, 0.8}, {1, 1}}));
}

TEST_F(CurveEditingTest, GrabbedPointsJumpToThePointerWithinTheirLimits) {
    const Curve points{{0, 0}, {0.3, 0.3}, {0.6, 0.6}, {1, 1}};
    const struct {
        // Curve positions, not pointer points; gesture() converts them. In the first case (0.32,
        // 0.33) is 4 points across and 6 up from (0.3, 0.3), about 7.2 away and so within the hit
        // radius. A press at x = 0.015 is near the left edge but 100 points above the end point,
        // so it grabs nothing.
        std::initializer_list<QPointF> moves;
        Curve want;
        const char* why;
    } cases[] = {
        {{{0.32, 0.33}},
         {{0, 0}, {0.32, 0.33}, {0.6, 0.6}, {1, 1}},
         "grabbed within 14 points, it jumps to the pointer"},
        {{{0.3, 0.3}, {0.9, 0.3}},
         {{0, 0}, {0.59, 0.3}, {0.6, 0.6}, {1, 1}},
         "stops 0.01 short of its right neighbour"},
        {{{0.3, 0.3}, {0.1, -0.05}}, {{0, 0}, {0.1, 0}, {0.6, 0.6}, {1, 1}}, "y is clamped to 0…1"},
        {{{0, 0}, {0.2, 0.1}}, {{0, 0.1}, {0.3, 0.3}, {0.6, 0.6}, {1, 1}}, "the first point only moves up and down"},
        {{{1, 1}, {0.7, 1.5}}, {{0, 0}, {0.3, 0.3}, {0.6, 0.6}, {1, 1}}, "the last point is never removed"},
        {{{0.015, 0.5}}, {{0, 0}, {0.3, 0.3}, {0.6, 0.6}, {1, 1}}, "no point is added at x ≤ 0.02"},
        {{{0.985, 0.5}}, {{0, 0}, {0.3, 0.3}, {0.6, 0.6}, {1, 1}}, "nor at x ≥ 0.98"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.why);
        // The cases share one editor and one release time, so their order matters. The first case
        // is a press in place and is recorded as a tap; the second is not taken as a double tap
        // only because it travels. A second press in place on an inner point right after the first
        // case would remove that point.
        EXPECT_TRUE(sameCurve(gesture(points, c.moves, 100), c.want));
    }
}

TEST_F(CurveEditingTest, TiesGoToTheEarlierPointAndFullCurvesTakeNoMore) {
    const Curve close{{0, 0}, {0.45, 0.5}, {0.55, 0.5}, {1, 1}};
    ASSERT_TRUE(editing.change(close, at(0.5, 0.5), {}, {kSide, kSide}));
    EXPECT_EQ(editing.active(), 1) << "both 10 points away: the one earlier in x wins";
    // Ends the gesture, so that the next change() is a new press and not a further move of the
    // grabbed point.
    editing.end(close, 0);

    Curve full;
    // Spreads the points along the diagonal from 0 to 13 / 13 = 1. The press at (0.5, 0.1) is
    // about 57 points from that line, far beyond the hit radius, so it could only add a point.
    for (int i = 0; i < CurveEditing::kMaxPoints; ++i) full.push_back({i / 13.0, i / 13.0});
    EXPECT_FALSE(editing.change(full, at(0.5, 0.1), {}, {kSide, kSide}))
        << "14 points: a press away from all adds none";
}

TEST_F(CurveEditingTest, TwoTapsInPlaceRemoveAnInteriorPoint) {
    const Curve points{{0, 0}, {0.5, 0.6}, {1, 1}};
    EXPECT_EQ(gesture(points, {{0.5, 0.6}}, 10.0), points) << "one tap only records";
    EXPECT_EQ(gesture(points, {{0.5, 0.6}}, 10.3), (Curve{{0, 0}, {1, 1}})) << "the second within 0.4 s removes";

    EXPECT_EQ(gesture(points, {{0.5, 0.6}}, 20.0), points);
    // 0.5 s have passed since the first tap, so this one takes its place, and the tap at 20.7 is
    // measured from 20.5 and removes the point.
    EXPECT_EQ(gesture(points, {{0.5, 0.6}}, 20.5), points) << "after 0.4 s the second tap is a new first one";
    EXPECT_EQ(gesture(points, {{0.5, 0.6}}, 20.7), (Curve{{0, 0}, {1, 1}}));

    EXPECT_EQ(gesture(points, {{0.5, 0.6}}, 30.0), points);
    // The pointer ends where it started, so the curve is unchanged, but on the way it was 0.2 ×
    // 200 = 40 points off. The farthest travel counts, not the distance at the release.
    const Curve moved = gesture(points, {{0.5, 0.6}, {0.5, 0.8}, {0.5, 0.6}}, 30.1);
    EXPECT_EQ(moved, points) << "a press that travelled more than 4 points is no tap";
    // 30.2 is within 0.4 s of the tap at 30.0, so the point would go if the drag between them had
    // not cleared that tap.
    EXPECT_EQ(gesture(moved, {{0.5, 0.6}}, 30.2), moved) << "and it cleared the first tap";

    const Curve ends{{0, 0}, {1, 1}};
    EXPECT_EQ(gesture(ends, {{0, 0}}, 40.0), ends);
    EXPECT_EQ(gesture(ends, {{0, 0}}, 40.1), ends) << "an end point survives a double tap";
}

// The mode is not stored; its name is worked out from the two values and the automatic tone. With
// both values absent, autoTone alone chooses between as shot and automatic. Once they equal the
// as-shot pair the name is as shot, even with autoTone on.
TEST(RawWhiteBalance, ModeNameFollowsTheStoredValues) {
    const RawWhiteBalanceRules::AsShot asShot{4800, 5};
    BasicAdjustments basic;
    basic.autoTone = false;
    EXPECT_EQ(RawWhiteBalanceRules::modeName(basic, asShot), "Như lúc chụp");
    basic.autoTone = true;
    EXPECT_EQ(RawWhiteBalanceRules::modeName(basic, asShot), "Tự động");

    // "Như lúc chụp" makes both values explicit and keeps the automatic tone.
    basic = RawWhiteBalanceRules::asShotMode(basic, asShot);
    EXPECT_EQ(basic.rawTemperature, 4800);
    EXPECT_EQ(basic.rawTint, 5);
    EXPECT_TRUE(basic.autoTone);
    EXPECT_EQ(RawWhiteBalanceRules::modeName(basic, asShot), "Như lúc chụp");

    const auto& presets = BasicAdjustments::rawWhiteBalancePresets();
    basic = RawWhiteBalanceRules::presetMode(basic, presets.back());
    EXPECT_EQ(basic.rawTemperature, 5500);
    EXPECT_EQ(basic.rawTint, 0);
    EXPECT_EQ(RawWhiteBalanceRules::modeName(basic, asShot), "Flash");
    // Only the tint changes, yet the name does too: 5500 K with tint 0 reads Flash and with tint
    // 10 "Ánh nắng" (daylight). At 5000 K with tint 10 no preset fits and the name is "Tùy chỉnh"
    // (custom).
    basic = RawWhiteBalanceRules::withTint(basic, 10, asShot);
    EXPECT_EQ(RawWhiteBalanceRules::modeName(basic, asShot), "Ánh nắng") << "the first preset in table order";
    basic = RawWhiteBalanceRules::withTemperature(basic, 5000, asShot);
    EXPECT_EQ(RawWhiteBalanceRules::modeName(basic, asShot), "Tùy chỉnh");

    basic = RawWhiteBalanceRules::automaticMode(basic);
    EXPECT_FALSE(basic.rawTemperature);
    EXPECT_FALSE(basic.rawTint);
    EXPECT_TRUE(basic.autoTone);
}

TEST(RawWhiteBalance, ASliderMoveLeavesBothValuesExplicit) {
    const RawWhiteBalanceRules::AsShot asShot{4800, 5};
    // The empty braces are settings with neither value stored. Writing one fills the other from
    // the as-shot pair, so a photo is not left with half a white balance: tint 12 stores 4800 K
    // beside it.
    const BasicAdjustments tinted = RawWhiteBalanceRules::withTint({}, 12, asShot);
    EXPECT_EQ(tinted.rawTemperature, 4800) << "moving only the tint stores the as-shot temperature";
    EXPECT_EQ(tinted.rawTint, 12);
    const BasicAdjustments warmer = RawWhiteBalanceRules::withTemperature({}, 6100, asShot);
    EXPECT_EQ(warmer.rawTint, 5);
    EXPECT_EQ(RawWhiteBalanceRules::shownTemperature({}, asShot), 4800) << "absent shows as shot";

    EXPECT_EQ(RawWhiteBalanceRules::presetEntry(BasicAdjustments::rawWhiteBalancePresets()[3]), "Đèn sợi đốt  (2850K)");
    EXPECT_EQ(ColorPanelState::kelvinText(5549.9), QStringLiteral("5549 K"));
    EXPECT_EQ(ColorPanelState::signedText(10), QStringLiteral("+10"));
    EXPECT_EQ(ColorPanelState::signedText(-3.4), QStringLiteral("-3"));
}

TEST(ColorPanelState, ProfilesOutsideTheListShowAsStandard) {
    const struct {
        // The stored value may be a double, an integer, text or nothing. Only whole numbers from 0
        // to 7 are kept; 8, -1, 2.5, NaN and text show as 0.
        QVariant stored;
        int shown;
        bool monochrome;
    } cases[] = {{0.0, 0, false},
                 {1.0, 1, false},
                 {qlonglong(5), 5, true},
                 {6.0, 6, true},
                 {7.0, 7, false},
                 {8.0, 0, false},
                 {-1.0, 0, false},
                 {2.5, 0, false},
                 {NAN, 0, false},
                 {QVariant(), 0, false},
                 {QStringLiteral("x"), 0, false}};
    for (const auto& c : cases) {
        EXPECT_EQ(ColorPanelState::shownProfile(c.stored), c.shown) << c.stored.toString().toStdString();
        // Asks about the profile shown, not the one stored, so a value that falls back to 0 is not
        // monochrome.
        EXPECT_EQ(ColorPanelState::isMonochromeProfile(c.shown), c.monochrome) << c.stored.toString().toStdString();
    }
}

TEST(HistogramView, SeriesAreAreasUnderTheirBins) {
    const float one[] = {0.5f};
    EXPECT_TRUE(HistogramView::area(one, 100, 50).isEmpty()) << "a single bin is not drawn";
    const float two[] = {0, 1};
    // The outline starts and ends on the base line, y = 50, with one point per bin between. A bin
    // of 1 lies at 50 - 0.95 × 50 = 2.5, since y points down.
    EXPECT_EQ(HistogramView::area(two, 100, 50), (QPolygonF{{0, 50}, {0, 50}, {100, 2.5}, {100, 50}}))
        << "a bin of 1 reaches 95 % of the height";
    const float broken[] = {NAN, 0.5f, INFINITY};
    const QPolygonF area = HistogramView::area(broken, 100, 50);
    for (const QPointF& p : area) EXPECT_TRUE(std::isfinite(p.y())) << "a bin that is no number draws as empty";
}

}  // namespace
}  // namespace velmora::ui
