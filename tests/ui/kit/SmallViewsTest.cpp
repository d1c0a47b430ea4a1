/*
 * Renders the logo and the pick badge and samples single pixels to check their shape and colours,
 * then sends real clicks to check which keyboard modifiers are remembered. Colours are compared
 * loosely or against each other, so small rendering differences do not fail the tests.
 */
#include "QmlHarness.h"
#include "kit/KeyModifiers.h"

#include <gtest/gtest.h>

#include <QQuickItem>

using velmora::test::near;
using velmora::test::QmlHarness;
using velmora::ui::KeyModifiers;

TEST(VelmoraLogo, GradientSquareWithRoundedCornersWithoutArtwork) {
    QmlHarness ui(QSize(120, 80));
    ui.load(R"(Rectangle { color: "black"; VelmoraLogo { objectName: "logo"; x: 20; y: 20; size: 40 } })");
    QQuickItem* logo = ui.item("logo");
    EXPECT_DOUBLE_EQ(logo->property("cornerRadius").toDouble(), 9);
    EXPECT_DOUBLE_EQ(logo->width(), 40);
    // Half a pixel in from the corner lies outside the arc of radius 9, so the black background
    // must show through there.
    EXPECT_TRUE(near(ui.pixel(logo, {0.5, 0.5}), Qt::black, 20)) << "corner clipped";
    // Both samples sit on the diagonal, 11 away from the centre at 20 on either side, which
    // compares the two ends of the gradient.
    const QColor topLeading = ui.pixel(logo, {9, 9});
    const QColor bottomTrailing = ui.pixel(logo, {31, 31});
    EXPECT_GT(topLeading.red(), bottomTrailing.red()) << "coral at the top leading corner";
    EXPECT_GT(bottomTrailing.blue(), topLeading.blue()) << "violet at the bottom trailing corner";
}

TEST(PickBadge, CheckMarkScalesWithTheBadge) {
    QmlHarness ui(QSize(80, 60));
    ui.load(R"(Rectangle { color: Theme.canvas; PickBadge { objectName: "badge"; x: 20; y: 20; size: 20 } })");
    QQuickItem* badge = ui.item("badge");
    // The check mark is 0.48 of the badge: 20 * 0.48 = 9.6.
    EXPECT_DOUBLE_EQ(ui.item(badge, "pickCheck")->property("size").toDouble(), 9.6);
    const QColor fill = ui.pixel(badge, {4, 10});
    EXPECT_GT(fill.blue(), 200);
    EXPECT_LT(fill.red(), 60) << "the standard blue, not the theme accent";
    // A sample 0.7 below the top edge lands on the thin border and not on the fill.
    const QColor rim = ui.pixel(badge, {10, 0.7});
    EXPECT_GT(rim.red(), fill.red() + 60) << "white border";
}

TEST(KeyModifiers, RemembersTheModifiersOfTheLastLeftPress) {
    KeyModifiers& modifiers = KeyModifiers::shared();
    modifiers.watchClicks();
    // The second call is deliberate: asking again must leave the shared object watching, and the
    // presses below must still be recorded correctly.
    modifiers.watchClicks();
    EXPECT_TRUE(modifiers.watching());

    QmlHarness ui(QSize(100, 100));
    ui.load(R"(Rectangle { objectName: "area"; color: Theme.window; MouseArea { anchors.fill: parent } })");
    QQuickItem* area = ui.item("area");
    ui.click(area, velmora::test::kCentre, Qt::LeftButton, Qt::ShiftModifier);
    EXPECT_EQ(modifiers.atMouseDown(), int(Qt::ShiftModifier));
    EXPECT_TRUE(modifiers.shiftHeld());
    EXPECT_FALSE(modifiers.commandHeld());

    ui.click(area, velmora::test::kCentre, Qt::RightButton, Qt::ControlModifier);
    EXPECT_EQ(modifiers.atMouseDown(), int(Qt::ShiftModifier)) << "only left presses count";

    // The value is replaced on a left press and not merged, so no modifiers means 0.
    ui.click(area);
    EXPECT_EQ(modifiers.atMouseDown(), 0) << "a plain click clears the earlier shift";
    EXPECT_FALSE(modifiers.shiftHeld());
}
