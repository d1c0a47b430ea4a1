/*
 * Checks what is drawn over the live picture and the state behind its movable parts: guide frames,
 * grid and graticules, floating boxes and the swipe pager. Painted items are rendered into a
 * QImage and judged by single pixels. The box and pager rules are static functions checked with
 * tables of cases; the state objects, once given their area, base size, page count or width, apply
 * them to gestures. One test sends mouse and wheel events to a box loaded from QML. The box tests
 * store under keys that begin with testBox, which their fixture removes before and after each
 * test.
 */
#include "QmlHarness.h"
#include "camera/FloatingBoxState.h"
#include "camera/MonitorGuides.h"
#include "camera/SwipePagerState.h"
#include "util/UserDefaults.h"

#include <QPainter>
#include <QQuickItem>
#include <QQuickWindow>
#include <QWheelEvent>

#include <gtest/gtest.h>

namespace velmora::ui {
namespace {

// Allows a tiny difference, since a ratio such as 16 / 9 has no exact binary value.
void expectRect(QRectF got, QRectF want) {
    EXPECT_NEAR(got.x(), want.x(), 1e-9);
    EXPECT_NEAR(got.y(), want.y(), 1e-9);
    EXPECT_NEAR(got.width(), want.width(), 1e-9);
    EXPECT_NEAR(got.height(), want.height(), 1e-9);
}

// Paints an item into a grey image the size of `size`, as the scene graph would.
template <class Item>
QImage painted(Item& item, QSize size, QColor under = QColor(200, 200, 200)) {
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    // Pixels the item does not touch keep this known colour, so a test can tell them from painted
    // ones.
    image.fill(under);
    item.setSize(size);
    QPainter painter(&image);
    item.paint(&painter);
    return image;
}

TEST(MonitorGuides, FitsTheLargestRectangleOfTheRatio) {
    // For 16:9 in 1000 x 1000 the width is the limit: the height is 1000 x 9 / 16 = 562.5, and
    // half of the remaining 437.5 gives y = 218.75. For 9:16 in 1600 x 900 the height is the
    // limit: the width is 506.25 and x is (1600 - 506.25) / 2 = 546.875.
    const struct {
        double aspect;
        QRectF in, want;
        const char* why;
    } cases[] = {
        {16.0 / 9, {0, 0, 1000, 1000}, {0, 218.75, 1000, 562.5}, "a wide ratio in a square: bands above and below"},
        {9.0 / 16, {0, 0, 1600, 900}, {546.875, 0, 506.25, 900}, "a tall ratio in a wide picture, centred"},
        {1, {100, 50, 400, 200}, {200, 50, 200, 200}, "the rectangle's origin is kept"},
        {1, {0, 0, 0, 300}, {0, 0, 0, 300}, "an empty rectangle is returned as it is"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.why);
        expectRect(MonitorGuides::fit(c.aspect, c.in), c.want);
    }
}

TEST(MonitorGuides, ASquareGuideDarkensTheSideBandsAndTheGridDividesTheFrame) {
    MonitorGuides guides;
    MonitorTools tools;
    tools.guide = "1:1";
    tools.grid = true;
    guides.setTools(tools);
    guides.setRect({0, 0, 1600, 900});
    const QImage image = painted(guides, {1600, 900});

    const auto grey = [&](int x, int y) { return qGray(image.pixel(x, y)); };
    // The square is 900 wide and centred, from x = 350 to 1250, so the samples at 340 and 360 and
    // at 1240 and 1260 lie on either side of its edges. The mask leaves 45 % of the ground: 200
    // becomes 90.
    for (const int x : {10, 200, 340, 1260, 1590}) EXPECT_NEAR(grey(x, 450), 0.45 * 200, 2) << x;
    // Row 100 is clear of the horizontal grid lines at 300 and 600, and these columns are clear of
    // the vertical ones at 650 and 950.
    for (const int x : {360, 500, 800, 1100, 1240}) EXPECT_EQ(grey(x, 100), 200) << "inside the frame " << x;
    // Grid lines at a third and two thirds of the 900-wide frame, not of the picture.
    for (const int x : {650, 950}) EXPECT_GT(grey(x, 100), 210) << x;
    // 1600 / 3 is 533, the column where a line does appear further down, once there is no guide.
    EXPECT_EQ(grey(1600 / 3, 100), 200) << "no line at a third of the whole picture";
    for (const int y : {300, 600}) EXPECT_GT(grey(500, y), 210) << y;

    tools.guide = "3:2";  // not a guide of the table: no mask, the grid divides the whole picture
    guides.setTools(tools);
    const QImage plain = painted(guides, {1600, 900});
    EXPECT_EQ(qGray(plain.pixel(100, 450)), 200);
    EXPECT_GT(qGray(plain.pixel(533, 100)), 210);
}

TEST(MonitorGuides, TheGraticulesPlaceTheirLevelsAndCircle) {
    // Level 1023 would sit at the top edge and 0 at the bottom: (1 - 940 / 1023) x 100 = 8.11 and
    // (1 - 64 / 1023) x 100 = 93.74.
    EXPECT_NEAR(WaveformGraticule::levelY(940, 100), 8.11, 0.01);
    EXPECT_NEAR(WaveformGraticule::levelY(64, 100), 93.74, 0.01);
    // 59 is half of the shorter side, 120, less 1.
    EXPECT_DOUBLE_EQ(VectorscopeGraticule::radius(140, 120), 59);

    // The 940 level is a red dashed line of dashes 4 long with gaps of 3, starting at the left.
    WaveformGraticule waveform;
    const QImage image = painted(waveform, {200, 100}, Qt::black);
    // The level lies at 8.11 in an item 100 high, so row 8 carries the line. Dashes cover 0 to 4
    // and 7 to 11, with a gap between them. Low green is required too, so a white or grey line
    // would not pass.
    const auto redAt = [&](int x) { return qRed(image.pixel(x, 8)) > 120 && qGreen(image.pixel(x, 8)) < 100; };
    EXPECT_TRUE(redAt(1));
    EXPECT_TRUE(redAt(2));
    EXPECT_FALSE(redAt(5)) << "a gap";
    EXPECT_TRUE(redAt(8)) << "the next dash";
}

TEST(FloatingBoxRules, KeepTheBoxInsideTheAreaWithAMargin) {
    const QSizeF area(800, 600);
    // The centre keeps half the box plus 10 points from each edge: a 180 x 76 box may have x from
    // 100 to 700 and y from 48 to 552. A box 720 wide has x from 370 to 430. At 790 wide only 5
    // points are left on each side, so x can only be 400, and a box wider than the area is
    // centred.
    const struct {
        QPointF centre;
        QSizeF box;
        QSizeF area;
        QPointF want;
        const char* why;
    } cases[] = {
        {{400, 300}, {180, 76}, area, {400, 300}, "inside: unchanged"},
        {{2000, 300}, {180, 76}, area, {700, 300}, "past the right edge: 10 points in"},
        {{-50, -50}, {180, 76}, area, {100, 48}, "past the top-left corner"},
        {{100, 300}, {900, 304}, area, {400, 300}, "wider than the area: its middle, no margin"},
        {{100, 300}, {720, 304}, area, {370, 300}, "a large box keeps the full margin while it can"},
        {{100, 300}, {790, 76}, area, {400, 300}, "a margin shrinks when the box nearly fills the area"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.why);
        EXPECT_EQ(FloatingBoxState::clamped(c.centre, c.box, c.area), c.want);
    }
    EXPECT_EQ(FloatingBoxState::startCentre({0, 0}, {180, 76}, area), QPointF(100, 48));
    // The first argument names the corner, {1, 0} being the top right: x is 800 - 10 - 70 = 720
    // and y is 10 + 70 = 80.
    EXPECT_EQ(FloatingBoxState::startCentre({1, 0}, {140, 140}, area), QPointF(720, 80));
    EXPECT_EQ(FloatingBoxState::clampScale(10), 4);
    EXPECT_EQ(FloatingBoxState::clampScale(0.1), 0.5);
}

class FloatingBoxTest : public testing::Test {
protected:
    void SetUp() override { forget(); }
    void TearDown() override { forget(); }
    static void forget() {
        for (const char* key : {"testBoxX", "testBoxY", "testBoxScale"}) UserDefaults::shared().remove(key);
    }
    // A missing key reads as -100, far outside the fractions and scales that are stored here.
    static double stored(const char* key) { return UserDefaults::shared().real(key, -100); }
};

TEST_F(FloatingBoxTest, AMoveOrAResizeStoresItsPlaceAndScale) {
    FloatingBoxState box;
    box.setArea({800, 600});
    box.setBase({180, 76});
    // The key is the stem of three stored names, ending in X, Y and Scale.
    box.setKey("testBox");
    EXPECT_EQ(box.centre(), QPointF(100, 48)) << "never placed: the start corner";

    box.move({2000, 0});
    EXPECT_EQ(box.centre().x(), 700) << "a move in progress is clamped too";
    box.endMove({2000, 0});
    // The place is stored as a fraction of the area, not in points: 700 / 800 = 0.875 and 48 / 600
    // = 0.08.
    EXPECT_DOUBLE_EQ(stored("testBoxX"), (800 - 10 - 90) / 800.0);
    EXPECT_DOUBLE_EQ(stored("testBoxY"), 48 / 600.0);

    // The 90 across alone would give 270 / 180 = 1.5, but the width grows by 60, to 240 / 180 =
    // 4/3.
    box.dragCorner({90, 30});
    EXPECT_NEAR(box.liveScale(), 4.0 / 3, 1e-12);
    box.endCorner({90, 30});
    EXPECT_NEAR(stored("testBoxScale"), 4.0 / 3, 1e-12);

    box.pinch(10);
    EXPECT_EQ(box.liveScale(), 4) << "clamped while pinching";
    box.endPinch(10);
    EXPECT_EQ(stored("testBoxScale"), 4);
    box.endPinch(0.01);
    EXPECT_EQ(stored("testBoxScale"), 0.5);

    FloatingBoxState again;
    again.setKey("testBox");
    EXPECT_EQ(again.scale(), 0.5) << "the next showing finds the stored scale";

    FloatingBoxState flat;
    // Dividing by a width of 0 would give an infinity or a NaN, and that would be stored as the
    // box's place.
    flat.setArea({0, 600});
    flat.setKey("testBox");
    flat.endMove({50, 0});
    EXPECT_TRUE(std::isfinite(stored("testBoxX"))) << "a zero-wide area is divided by 1";
}

TEST_F(FloatingBoxTest, TheBoxMovesAndResizesByMouseAndCtrlWheel) {
    test::QmlHarness harness({800, 600});
    harness.load(R"(
        import Velmora.Camera
        Item {
            FloatingBox {
                objectName: "box"
                key: "testBox"
                base: Qt.size(180, 76)
                Rectangle { anchors.fill: parent; anchors.margins: 6; color: "steelblue" }
            }
        })");
    QQuickItem* box = harness.item("box");
    QQuickItem* area = harness.root();
    // The start centre (100, 48) less half of 180 x 76 is (10, 10).
    EXPECT_EQ(box->position(), QPointF(10, 10));
    // The corner handle: a drag of (+90, +30) on the 180-wide box grows it by a third.
    harness.press(area, {178, 74});
    for (int i = 1; i <= 6; ++i) harness.moveTo(area, {178 + 15.0 * i, 74 + 5.0 * i});
    harness.release(area, {268, 104});
    harness.settle();
    // The tight tolerance means that the whole distance from the press counts; points lost at the
    // start of the drag would show in the scale.
    EXPECT_NEAR(stored("testBoxScale"), 4.0 / 3, 1e-9);
    EXPECT_NEAR(box->width(), 240, 0.5);

    harness.press(area, {100, 40});
    for (int i = 1; i <= 6; ++i) harness.moveTo(area, {100 + 300.0 * i, 40});
    harness.release(area, {1900, 40});
    harness.settle();
    // The box is now 240 wide, so its centre stops at 800 - 10 - 120 = 670.
    EXPECT_DOUBLE_EQ(stored("testBoxX"), (800 - 10 - 120) / 800.0) << "stopped 10 points inside the right edge";
    EXPECT_EQ(box->x() + box->width(), 790);

    const QPointF inside = box->mapToScene({box->width() / 2, 20});
    // 120 is the angle delta of one notch of a common mouse wheel.
    QWheelEvent wheel(inside, inside, {}, {0, 120}, Qt::NoButton, Qt::ControlModifier, Qt::NoScrollPhase, false);
    QCoreApplication::sendEvent(harness.window(), &wheel);
    harness.settle();
    EXPECT_GT(stored("testBoxScale"), 4.0 / 3) << "Ctrl and the wheel grow the box";
    harness.screenshot("camera-floating-box");
}

TEST(SwipePagerRules, AReleasePastAQuarterTurnsThePage) {
    const double w = 800;
    // Moving left is negative and leads to the next page. With w = 800 a page turns when the drag
    // passes 200 or the predicted end passes 400, and reaching the limit is not enough: a drag of
    // 201 turns and 200 does not; a drag of 80 turns with a prediction of 480 but not with 400.
    const struct {
        double dx, predicted;
        int want;
        const char* why;
    } cases[] = {
        {-w / 4, -w / 4, 0, "exactly a quarter to the left springs back"},
        {-w / 4 - 1, -w / 4 - 1, 1, "a point more turns to the next page"},
        {w / 4, w / 4, 0, "exactly a quarter to the right springs back"},
        {w / 4 + 1, w / 4 + 1, -1, "a point more turns back"},
        {-0.1 * w, -0.6 * w, 1, "a quick flick"},
        {0.1 * w, 0.5 * w, 0, "a projection of exactly half does not"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.why);
        EXPECT_EQ(SwipePagerState::releaseStep(c.dx, c.predicted, w), c.want);
    }
    // Where no page lies in the direction of the pull, the offset is cut to a quarter, 100 to 25.
    EXPECT_EQ(SwipePagerState::rubberBand(100, 0, 12), 25) << "right on the first page";
    EXPECT_EQ(SwipePagerState::rubberBand(-100, 11, 12), -25) << "left on the last page";
    EXPECT_EQ(SwipePagerState::rubberBand(100, 11, 12), 100) << "right on the last page moves one for one";
    EXPECT_EQ(SwipePagerState::rubberBand(-100, 0, 1), -25) << "a single page is both ends";

    SwipePagerState pager;
    pager.setCount(12);
    pager.setIndex(0);
    pager.setWidth(w);
    // The prediction is 0, so the drag of a whole width turns the page by itself.
    EXPECT_EQ(pager.release(-w, 0), 1);
    EXPECT_EQ(pager.release(w, 0), 0) << "no page before the first";
    pager.setLocked(true);
    pager.drag(-300);
    EXPECT_EQ(pager.offset(), 0) << "a locked pager does not move";
    // The same release gave 1 before the lock.
    EXPECT_EQ(pager.release(-w, 0), 0);
}

}  // namespace
}  // namespace velmora::ui
