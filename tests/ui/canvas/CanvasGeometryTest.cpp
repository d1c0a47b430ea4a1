/*
 * Checks the arithmetic behind the photo canvas without opening a window: how a photo is laid out
 * in its pane, how zoom, pinch and drag change the pan, what part is visible, where loupe and face
 * boxes go, and which labels and status texts show. The functions under test turn plain values
 * into plain values, so a case needs no set-up beyond its inputs. Many tests run a table whose why
 * text goes into the failure trace. Pointer positions count from the top left and pans from the
 * centred position, while the visible part, detail and face rectangles are fractions from the
 * photo's bottom left.
 */
#include "canvas/ChromeLayout.h"
#include "canvas/OnPhoto.h"
#include "canvas/PaneLayout.h"
#include "canvas/ZoomPan.h"

#include <gtest/gtest.h>

#include <QCoreApplication>

#include <algorithm>
#include <cmath>
#include <numbers>

namespace velmora::ui::canvas {
namespace {

void expectSize(SizeD got, SizeD want, const char* what) {
    EXPECT_NEAR(got.width, want.width, 1e-6) << what;
    EXPECT_NEAR(got.height, want.height, 1e-6) << what;
}

void expectPoint(PointD got, PointD want, const char* what) {
    EXPECT_NEAR(got.x, want.x, 1e-6) << what;
    EXPECT_NEAR(got.y, want.y, 1e-6) << what;
}

// A 3000 × 2000 photo in a 1000 × 800 pane with 16 points kept free: 968 × 645.33 fitted.
PaneInput landscape() {
    // The inset comes off both sides: 1000 − 2 × 16 = 968 wide and 800 − 2 × 16 = 768 high. Scaled
    // to 968 wide the 3:2 photo is 645.33 high, below 768, so the width sets the scale.
    PaneInput in;
    in.box = {1000, 800};
    in.inset = 16;
    in.picture = {3000, 2000};
    return in;
}

TEST(PaneLayout, FitsTheTurnedPhotoIntoTheExchangedBox) {
    // An odd turn exchanges the box to 800 × 1000, which leaves 768 × 968 inside the inset; the
    // 3:2 photo is then 768 × 512. The angle follows the remainder of the turns divided by four
    // with its sign kept: 5 gives 1 and 90°, −1 stays −1 and −90°. In the last two rows a turn
    // changes neither box nor angle.
    const struct {
        const char* why;
        bool cropTab;
        bool main;
        std::int64_t turns;
        SizeD fitBox;
        SizeD fit;
        double angle;
    } cases[] = {
        {"no turn: the pane as it is", true, true, 0, {1000, 800}, {968, 968.0 / 1.5}, 0},
        {"a quarter turn on the crop tab fits as if the pane were portrait",
         true,
         true,
         1,
         {800, 1000},
         {768, 512},
         90},
        {"a turn to the left keeps its sign", true, true, -1, {800, 1000}, {768, 512}, -90},
        {"a half turn keeps the box", true, true, 2, {1000, 800}, {968, 968.0 / 1.5}, 180},
        {"five turns are one", true, true, 5, {800, 1000}, {768, 512}, 90},
        {"turns show only while a tool frames the photo", false, true, 1, {1000, 800}, {968, 968.0 / 1.5}, 0},
        {"the unedited pane never turns", true, false, 1, {1000, 800}, {968, 968.0 / 1.5}, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.why);
        PaneInput in = landscape();
        in.cropEditing = c.cropTab;
        in.main = c.main;
        in.crop.quarterTurns = c.turns;
        const PaneLayout out = layoutPane(in);
        expectSize(out.fitBox, c.fitBox, "fit box");
        expectSize(out.fit, c.fit, "fitted size");
        expectSize(out.drawn, c.fit, "drawn at zoom 1");
        EXPECT_EQ(out.turnAngle(), c.angle);
    }
}

TEST(PaneLayout, CropOnScreenFillsThePaneWithTheCropAndCentresIt) {
    PaneInput in = landscape();
    in.retouchEditing = true;
    in.cropOnScreen = true;
    in.crop.x = 0.1;
    in.crop.y = 0.2;
    in.crop.width = 0.5;
    in.crop.height = 0.5;
    in.crop.angle = 5;
    in.crop.flipH = true;
    in.fillScale = 1.2;
    const PaneLayout out = layoutPane(in);
    ASSERT_TRUE(out.cropOnScreen);
    // The 1500 × 1000 crop fills the room; the whole photo is twice that.
    expectSize(out.bounds, {968, 968.0 / 1.5}, "the crop fitted");
    expectSize(out.fit, {1936, 1936.0 / 1.5}, "the photo at the crop's scale");
    EXPECT_DOUBLE_EQ(out.scaleX, -1.2) << "flipped and enlarged by the fill scale";
    EXPECT_DOUBLE_EQ(out.scaleY, 1.2);
    EXPECT_DOUBLE_EQ(out.cropAngle, 5);
    // The crop's centre is at 0.1 + 0.25 = 0.35 and 0.2 + 0.25 = 0.45 of the photo. It lies 0.15 ×
    // 1936 = 290.4 points left of the photo's centre, so the photo shifts that far right; along y
    // the shift is 0.05 × 1290.67 = 64.5. Neither the flip nor the fill scale enters the offset.
    expectPoint(out.offset, {(0.5 - 0.35) * 1936, (0.5 - 0.45) * 1936.0 / 1.5}, "the crop's centre at the pane's");

    // The input still asks for cropOnScreen; with the retouch tools closed the result drops it,
    // and scale and offset go back to neutral with it.
    in.retouchEditing = false;
    const PaneLayout closed = layoutPane(in);
    EXPECT_FALSE(closed.cropOnScreen) << "only the retouch tools keep the crop on screen";
    EXPECT_DOUBLE_EQ(closed.scaleX, 1);
    expectPoint(closed.offset, {0, 0}, "no centring");
}

TEST(PaneLayout, ZoomScalesTheDrawnSizeAndPanningNeedsAFreeCanvas) {
    // The threshold is inclusive: at 1.001 the pan stays off, at 1.0011 it is on. In the last
    // three rows the zoom would allow a pan, but one open tool is enough to switch it off. The
    // drawn width follows the zoom in those rows too.
    const struct {
        const char* why;
        double zoom;
        bool crop, retouch, maskCanvas;
        bool pans;
    } cases[] = {
        {"zoomed in, nothing open", 2, false, false, false, true},
        {"1.001 counts as fitted", 1.001, false, false, false, false},
        {"just above it is zoomed", 1.0011, false, false, false, true},
        {"the crop tab takes the drag", 2, true, false, false, false},
        {"the retouch tools take the drag", 2, false, true, false, false},
        {"a mask drawn on the canvas takes the drag", 2, false, false, true, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.why);
        PaneInput in = landscape();
        in.zoom = c.zoom;
        in.cropEditing = c.crop;
        in.retouchEditing = c.retouch;
        in.maskCanvasActive = c.maskCanvas;
        const PaneLayout out = layoutPane(in);
        EXPECT_NEAR(out.drawn.width, 968 * c.zoom, 1e-6);
        EXPECT_EQ(out.panEnabled, c.pans);
    }
    PaneInput empty = landscape();
    empty.picture = {0, 2000};
    const PaneLayout none = layoutPane(empty);
    expectSize(none.drawn, {0, 0}, "a picture without width is not drawn");
}

TEST(ZoomPan, OneToOneAndTheLargestZoom) {
    // 1:1 means one file pixel per screen pixel: 6000 / (1000 × 2) = 3, and the largest zoom is
    // four times that, 12. For 1600 px it is 0.8; the double click then goes to 1.5 and the limit
    // is 4 rather than 3.2. Without a file width or a fitted width there is no ratio to work out,
    // and 2 and 8 stand in.
    const struct {
        const char* why;
        double fitWidth, fileWidth, scale;
        double doubleClickZoom, maximum;
    } cases[] = {
        {"6000 px fitted 1000 pt wide on a 2x screen: 1:1 is 3", 1000, 6000, 2, 3, 12},
        {"a small photo whose 1:1 is 0.8 zooms to 1.5 and pinches to 4", 1000, 1600, 2, 1.5, 4},
        {"no file size: 2 and 8", 1000, 0, 2, 2, 8},
        {"nothing fitted: 2 and 8", 0, 6000, 2, 2, 8},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.why);
        const auto real = oneToOneZoom(c.fitWidth, c.fileWidth, c.scale);
        const ZoomPan zoomed = toggleZoom({}, {500, 400}, {1000, 800}, {c.fitWidth, 600}, real);
        EXPECT_NEAR(zoomed.zoom, c.doubleClickZoom, 1e-9);
        EXPECT_NEAR(maxZoom(c.fitWidth, c.fileWidth, c.scale), c.maximum, 1e-9);
        EXPECT_NEAR(
            pinch({}, 100, {500, 400}, {1000, 800}, {c.fitWidth, 600}, maxZoom(c.fitWidth, c.fileWidth, c.scale)).zoom,
            c.maximum, 1e-9)
            << "a pinch stops at the largest zoom";
    }
}

TEST(ZoomPan, GesturesKeepThePointUnderThePointer) {
    const SizeD box{1000, 800};
    const SizeD bounds{968, 645};
    // At zoom 1 the pointer 250 pt right of the centre is over the photo point 250 pt right of its
    // centre; at zoom 2 that point sits 500 pt right of the photo's centre, so the pan is −250.
    const ZoomPan pinched = pinch({1, {0, 0}}, 2, {750, 400}, box, bounds, 8);
    // At zoom 2 the pan may reach (968 × 2 − 1000) / 2 = 468 points, so 250 passes unclamped.
    EXPECT_EQ(pinched, (ZoomPan{2, {-250, 0}}));
    const ZoomPan clicked = toggleZoom({1, {0, 0}}, {750, 400}, box, bounds, 2.0);
    EXPECT_EQ(clicked, pinched) << "the double click zooms about the click the same way";

    EXPECT_EQ(toggleZoom({1.001, {0, 0}}, {500, 400}, box, bounds, 3.0).zoom, 3) << "1.001 counts as fitted";
    EXPECT_EQ(toggleZoom({1.5, {30, 40}}, {500, 400}, box, bounds, 3.0), (ZoomPan{1, {0, 0}})) << "zoomed: back to fit";
    // 2 × 0.4 = 0.8 is below 1, so the zoom becomes 1 and the pan is dropped with it.
    EXPECT_EQ(pinch({2, {100, 50}}, 0.4, {500, 400}, box, bounds, 8), (ZoomPan{1, {0, 0}}))
        << "pinching below fitted snaps back while the fingers still move";

    // Keeping the corner under the pointer would take a pan of 500 × (4 − 1) = 1500 by 400 × 3 =
    // 1200. The photo at zoom 4 is 3872 × 2580, so the pan is held at 1436 and 890, where the
    // photo's edges meet the pane's.
    const ZoomPan corner = pinch({1, {0, 0}}, 4, {0, 0}, box, bounds, 8);
    EXPECT_NEAR(corner.pan.x, (968 * 4 - 1000) / 2.0, 1e-9) << "the pan stays inside the zoomed photo";
    EXPECT_NEAR(corner.pan.y, (645 * 4 - 800) / 2.0, 1e-9);
}

TEST(ZoomPan, DoubleClickEaseStartsWhereThePhotoWasAndEndsOnTheNewLayout) {
    // A photo point sits at turn(pan) + zoom × v from the pane's centre, v its place at zoom 1
    // (already turned). The ease, applied over the new layout, must put it on the old place at
    // the start, halfway between at 0.5, and leave the new layout alone at the end.
    const struct {
        const char* why;
        ZoomPan from, to;
        double turn;
    } cases[] = {
        {"fitted to 1:1 about a point", {1, {0, 0}}, {3, {250, -120}}, 0},
        {"zoomed back to fitted", {2.5, {-300, 80}}, {1, {0, 0}}, 0},
        {"a quarter-turned pane turns the pan with the photo", {1, {0, 0}}, {2, {100, 40}}, 90},
        {"three quarters", {1.5, {20, -10}}, {1, {0, 0}}, 270},
    };
    const PointD v{130, -75};
    // The place of the point for a given zoom and pan, worked out apart from the code under test.
    // The pan is rotated by the turn; v is not, since it is given already turned. A pan of (100,
    // 40) at 90° becomes (−40, 100), and at zoom 2 the point is at (−40 + 260, 100 − 150) = (220,
    // −50).
    const auto placed = [&](const ZoomPan& zp, double turn) {
        const double a = turn * std::numbers::pi / 180;
        const PointD pan{zp.pan.x * std::cos(a) - zp.pan.y * std::sin(a),
                         zp.pan.x * std::sin(a) + zp.pan.y * std::cos(a)};
        return PointD{pan.x + zp.zoom * v.x, pan.y + zp.zoom * v.y};
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.why);
        const PointD now = placed(c.to, c.turn);
        // The ease is a scale and a shift laid over the final layout. For the first row at
        // progress 0 a scale of 1 / 3 and a shift of (−83.3, 40) fit: a third of (250 + 3 × 130,
        // −120 − 3 × 75) plus that shift is (130, −75), where the point was at zoom 1 with no pan.
        const auto eased = [&](double progress) {
            const ZoomSettle e = zoomSettle(c.from, c.to, progress, c.turn);
            return PointD{e.scale * now.x + e.shift.x, e.scale * now.y + e.shift.y};
        };
        expectPoint(eased(0), placed(c.from, c.turn), "the start shows the old zoom and pan");
        // Zoom and pan are averaged separately, so the ease has to be linear in both.
        const ZoomPan half{(c.from.zoom + c.to.zoom) / 2,
                           {(c.from.pan.x + c.to.pan.x) / 2, (c.from.pan.y + c.to.pan.y) / 2}};
        expectPoint(eased(0.5), placed(half, c.turn), "halfway");
        EXPECT_EQ(zoomSettle(c.from, c.to, 1, c.turn), ZoomSettle{}) << "the end is the layout itself";
    }
    EXPECT_EQ(zoomSettle({0, {}}, {2, {}}, 0, 0), ZoomSettle{}) << "no zoom to ease from";
}

TEST(ZoomPan, DragPanStaysWithinThePhoto) {
    // The limit along an axis is half of what the drawn photo exceeds the pane by: (2000 − 1000) /
    // 2 = 500 and (1400 − 800) / 2 = 300. So 400 + 300 stops at 500. A photo lower than the pane,
    // 600 against 800, leaves no room to move, and the pan there is 0.
    const struct {
        const char* why;
        PointD start, translation;
        SizeD drawn;
        PointD want;
    } cases[] = {
        {"inside the limit", {0, 0}, {100, -50}, {2000, 1400}, {100, -50}},
        {"held at the right edge", {400, 0}, {300, 0}, {2000, 1400}, {500, 0}},
        {"held at the top edge", {0, 0}, {0, 999}, {2000, 1400}, {0, 300}},
        {"narrower than the pane along y: centred there", {0, 0}, {50, 80}, {2000, 600}, {50, 0}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.why);
        expectPoint(dragPan(c.start, c.translation, c.drawn, {1000, 800}), c.want, "pan");
    }
}

TEST(ZoomPan, ViewportIsTheVisiblePartWithTheOriginAtTheBottom) {
    const SizeD box{1000, 800};
    // The photo is smaller than the pane both ways, so the visible part is clipped to the whole
    // photo rather than reaching beyond it. The screen width is in pixels: 968 points × 2.
    const auto fitted = visiblePart(box, {968, 645}, {0, 0}, 6000, 2);
    ASSERT_TRUE(fitted);
    EXPECT_NEAR(fitted->rect.x, 0, 1e-9);
    EXPECT_NEAR(fitted->rect.width, 1, 1e-9);
    EXPECT_NEAR(fitted->rect.height, 1, 1e-9);
    EXPECT_NEAR(fitted->screenWidth, 1936, 1e-9);

    // The photo moved 100 pt right and 200 pt down: the view's left edge is 400 pt into the
    // photo, the photo's top 45 pt above the view's.
    const auto moved = visiblePart(box, {2000, 1290}, {100, 200}, 6000, 1);
    ASSERT_TRUE(moved);
    EXPECT_NEAR(moved->rect.x, 400.0 / 2000, 1e-9);
    EXPECT_NEAR(moved->rect.width, 1000.0 / 2000, 1e-9);
    EXPECT_NEAR(moved->rect.y, 1 - 845.0 / 1290, 1e-9) << "measured from the bottom";
    EXPECT_NEAR(moved->rect.height, 800.0 / 1290, 1e-9);

    EXPECT_FALSE(visiblePart(box, {968, 645}, {0, 0}, 0, 2)) << "no file width";
    EXPECT_FALSE(visiblePart(box, {0, 0}, {0, 0}, 6000, 2)) << "nothing drawn";
    // With a pan of 5000 the photo's left edge is at 500 + 5000 − 484 = 5016, beyond the 1000 wide
    // pane.
    EXPECT_FALSE(visiblePart(box, {968, 645}, {5000, 0}, 6000, 2)) << "moved out of sight";
}

TEST(OnPhoto, LoupeSitsAboveThePointerOrBesideItNearTheTop) {
    const SizeD drawn{1000, 800};
    // The loupe is 112 across and its centre stands 106 from the pointer. Above the pointer it
    // needs 106 + 56 = 162 points, so at y = 162 its top edge just touches 0. Nearer than that it
    // moves sideways by the same 106, and its centre is held at y = 56 or lower down: 161 stays,
    // 10 becomes 56.
    const struct {
        const char* why;
        PointD pointer, want;
    } cases[] = {
        {"room above: 106 up", {300, 400}, {300, 294}},
        {"exactly 162 from the top still fits above", {300, 162}, {300, 56}},
        {"nearer than 162, left half: to the right", {300, 161}, {406, 161}},
        {"nearer than 162, right half: to the left", {700, 120}, {594, 120}},
        {"at the very top the loupe stays inside", {700, 10}, {594, 56}},
        {"the middle counts as the right half", {500, 10}, {394, 56}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.why);
        expectPoint(loupeCentre(c.pointer, drawn), c.want, "centre");
    }
    // Valid picks run from 0 to the size minus 1, so (1000, 800) becomes (999, 799).
    expectPoint(clampPick({1000, 800}, drawn), {999, 799}, "the last pixel, not the edge");
    expectPoint(clampPick({-4, -9}, drawn), {0, 0}, "the first pixel");
}

TEST(OnPhoto, LoupeMagnifiesAboutThePointAndDrawsOnlyThePictureUnderItsRing) {
    const SizeD drawn{1000, 800};
    // The frame's origin is half the loupe minus the point times the magnification: 56 − 100 × 4 =
    // −344 and 56 − 50 × 4 = −144.
    EXPECT_EQ(loupePictureFrame({100, 50}, drawn, 4, 112), (RectD{56 - 400, 56 - 200, 4000, 3200}))
        << "the point lands on the centre";

    // Every spot of the picture inside the ring's inner edge is drawn; nothing beyond its outer
    // edge or off the picture is.
    const struct {
        const char* why;
        PointD point;
    } cases[] = {
        {"inside the picture", {500, 400}},
        {"on the top-left corner: the rest shows the background", {0, 0}},
        {"on the last pixel", {999, 799}},
        {"on the left edge", {0, 400}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.why);
        const RectD frame = loupePictureFrame(c.point, drawn, 4, 112);
        const std::vector<RectD> bands = loupeBands(frame, 112);
        // Samples at quarter offsets, 224 each way, keep off whole and half coordinates, so an
        // edge there cannot decide one. Between the ring's inner edge and the radius of 56 either
        // answer passes. The bool named drawn hides the size of that name, and ASSERT stops at the
        // first wrong sample rather than listing thousands.
        for (double y = 0.25; y < 112; y += 0.5)
            for (double x = 0.25; x < 112; x += 0.5) {
                const bool drawn = std::any_of(bands.begin(), bands.end(), [&](const RectD& b) {
                    return x >= b.x && x < b.maxX() && y >= b.y && y < b.maxY();
                });
                const double r = std::hypot(x - 56, y - 56);
                const bool onPicture = x >= frame.x && x < frame.maxX() && y >= frame.y && y < frame.maxY();
                if (r < 56 - kLoupeRing && onPicture) {
                    ASSERT_TRUE(drawn) << x << ", " << y;
                }
                if (r > 56 || !onPicture) {
                    ASSERT_FALSE(drawn) << x << ", " << y;
                }
            }
    }
    EXPECT_TRUE(loupeBands({200, 200, 50, 50}, 112).empty()) << "a picture out of reach draws nothing";
}

TEST(OnPhoto, DetailFramesAndFaceBoxesFlipTheVerticalAxis) {
    const SizeD drawn{1000, 800};
    // Going from a bottom origin to a top one, the top is 1 − y − height. The second row gives 1 −
    // 0.5 − 0.5 = 0; the face further down gives 1 − 0.5 − 0.25 = 0.25, which is 200 of 800
    // points.
    const struct {
        const char* why;
        RectD rect, want;
    } details[] = {
        {"the right quarter", {0.75, 0, 0.25, 1}, {750, 0, 250, 800}},
        {"the top-left quarter lies at the rectangle's top", {0, 0.5, 0.5, 0.5}, {0, 0, 500, 400}},
        {"the whole photo", {0, 0, 1, 1}, {0, 0, 1000, 800}},
    };
    for (const auto& c : details) {
        SCOPED_TRACE(c.why);
        const RectD got = detailFrame(c.rect, drawn);
        EXPECT_NEAR(got.x, c.want.x, 1e-9);
        EXPECT_NEAR(got.y, c.want.y, 1e-9);
        EXPECT_NEAR(got.width, c.want.width, 1e-9);
        EXPECT_NEAR(got.height, c.want.height, 1e-9);
    }
    // A face 200 × 200 pt with its top 200 pt down, grown by 24 pt each way.
    const RectD box = faceBox({0.4, 0.5, 0.2, 0.25}, drawn);
    EXPECT_NEAR(box.x, 376, 1e-9);
    EXPECT_NEAR(box.y, 176, 1e-9);
    EXPECT_NEAR(box.width, 248, 1e-9);
    EXPECT_NEAR(box.height, 248, 1e-9);
}

TEST(OnPhoto, FaceBoxesNeedTheAnalysedGeometry) {
    const auto crop = [](auto change) {
        CropSettings c;
        change(c);
        return c;
    };
    // Offsets of 0.0005 still count as the full frame, 0.0006 and 0.001 do not, and an angle of
    // −0.01 is already too much. Face rectangles are fractions of the analysed photo, so on a
    // frame that has moved, turned or flipped they would mark the wrong place.
    const struct {
        const char* why;
        CropSettings crop;
        bool keeps;
    } cases[] = {
        {"untouched", CropSettings{}, true},
        {"within 0.0005 of the full frame", crop([](CropSettings& c) {
             c.x = 0.0005;
             c.width = 0.9995;
         }),
         true},
        {"moved off the frame", crop([](CropSettings& c) { c.x = 0.0006; }), false},
        {"narrower", crop([](CropSettings& c) { c.height = 0.999; }), false},
        {"turned", crop([](CropSettings& c) { c.angle = -0.01; }), false},
        {"flipped", crop([](CropSettings& c) { c.flipV = true; }), false},
        {"quarter-turned", crop([](CropSettings& c) { c.quarterTurns = 3; }), false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.why);
        EXPECT_EQ(cropKeepsGeometry(c.crop), c.keeps);
    }
}

TEST(OnPhoto, SplitHandleHoldsTheDividerOnThePhoto) {
    // The results are optionals: comparing with 0.0 requires a value, so the left edge is told
    // apart from the empty result for a width of 0, which EXPECT_FALSE checks.
    EXPECT_EQ(splitFraction(-50, 400), 0.0);
    EXPECT_EQ(splitFraction(900, 400), 1.0);
    EXPECT_EQ(splitFraction(100, 400), 0.25);
    EXPECT_FALSE(splitFraction(100, 0)) << "a photo without width moves nothing";
}

TEST(ChromeLayout, PlacesTheNameBoxBeforeButtonAndCounter) {
    using NameBox = ChromeLayout::NameBox;
    using Before = ChromeLayout::Before;
    // The base case has a current photo, the first of five visible ones. The counter 1/5 is
    // currentIndex + 1 over visibleCount; it needs the phone layout, no comparison, more than one
    // visible photo and an index other than −1.
    const auto input = [](auto change) {
        ChromeInput in;
        in.hasCurrent = true;
        in.currentIndex = 0;
        in.visibleCount = 5;
        change(in);
        return in;
    };
    const struct {
        const char* why;
        ChromeInput in;
        NameBox nameBox;
        Before before;
        QString counter;
    } cases[] = {
        {"desktop without a bar below: name bottom left, before button in the canvas",
         input([](ChromeInput&) {}),
         NameBox::BottomLeading,
         Before::Labelled,
         {}},
        {"bar below: name at the top, the bar holds the before button",
         input([](ChromeInput& in) { in.barBelow = true; }),
         NameBox::TopLeading,
         Before::None,
         {}},
        {"side by side with the bar below: top right",
         input([](ChromeInput& in) {
             in.barBelow = true;
             in.sideBySide = true;
             in.compareOff = false;
         }),
         NameBox::TopTrailing,
         Before::None,
         {}},
        {"side by side while a tool is open: top left again",
         input([](ChromeInput& in) {
             in.barBelow = true;
             in.sideBySide = true;
             in.compareOff = false;
             in.toolOpen = true;
         }),
         NameBox::TopLeading,
         Before::None,
         {}},
        {"phone: counter and round before button, no name box", input([](ChromeInput& in) { in.phoneChrome = true; }),
         NameBox::None, Before::IconOnly, QStringLiteral("1/5")},
        {"phone comparing: neither counter nor before button",
         input([](ChromeInput& in) {
             in.phoneChrome = true;
             in.compareOff = false;
         }),
         NameBox::None,
         Before::None,
         {}},
        {"phone, one visible photo: no counter",
         input([](ChromeInput& in) {
             in.phoneChrome = true;
             in.visibleCount = 1;
         }),
         NameBox::None,
         Before::IconOnly,
         {}},
        {"phone, current photo not visible: no counter",
         input([](ChromeInput& in) {
             in.phoneChrome = true;
             in.currentIndex = -1;
         }),
         NameBox::None,
         Before::IconOnly,
         {}},
        {"no photo: nothing", input([](ChromeInput& in) { in.hasCurrent = false; }), NameBox::None, Before::None, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.why);
        const ChromeLayout out = chromeLayout(c.in);
        EXPECT_EQ(out.nameBox, c.nameBox);
        EXPECT_EQ(out.before, c.before);
        EXPECT_EQ(out.counter, c.counter);
        EXPECT_EQ(out.undoRedo, c.in.phoneChrome);
    }
}

TEST(ChromeLayout, WorkStatusTexts) {
    using Kind = PhotoItem::Status::Kind;
    const auto work = [](auto change) {
        WorkInput in;
        change(in);
        return in;
    };
    // The rows set an order: reading or analysing the photo wins over a render, and a quiet render
    // gives nothing. An idle photo whose unedited picture is present already counts as being
    // analysed. nullopt stands for no badge.
    const struct {
        const char* why;
        WorkInput in;
        std::optional<QString> want;
    } cases[] = {
        {"loading without a picture yet", work([](WorkInput& in) { in.status = Kind::Loading; }),
         QStringLiteral("Đọc ảnh")},
        {"loading with the unedited picture: the analysis runs", work([](WorkInput& in) {
             in.status = Kind::Idle;
             in.hasBefore = true;
         }),
         QStringLiteral("Phân tích ảnh")},
        {"loading wins over a render", work([](WorkInput& in) {
             in.status = Kind::Loading;
             in.rendering = true;
         }),
         QStringLiteral("Đọc ảnh")},
        {"a render of named changes", work([](WorkInput& in) {
             in.status = Kind::Ready;
             in.rendering = true;
             in.renderingWhat = "Phơi sáng";
         }),
         QStringLiteral("Áp dụng: Phơi sáng")},
        {"a render of nothing named", work([](WorkInput& in) {
             in.status = Kind::Ready;
             in.rendering = true;
         }),
         QStringLiteral("Dựng ảnh xem trước")},
        {"a quiet render shows nothing", work([](WorkInput& in) {
             in.status = Kind::Ready;
             in.rendering = true;
             in.quietRender = true;
         }),
         std::nullopt},
        {"a failed load shows no reading badge", work([](WorkInput& in) { in.status = Kind::Failed; }), std::nullopt},
        {"no photo, no render", work([](WorkInput&) {}), std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.why);
        EXPECT_EQ(workStatus(c.in), c.want);
    }
}

}  // namespace
}  // namespace velmora::ui::canvas
