/*
 * Plays pointer and keyboard input against sliders in a QML scene and reads the result from the
 * scene's root. The slider reports edits through onEdited and the owner writes them back into the
 * bound value, so a test sees a number only after that full round trip. Expected values follow
 * from strip geometry: x minus 100 is the value, before rounding and clamping.
 */
#include "QmlHarness.h"

#include <gtest/gtest.h>

#include <QQuickItem>

using velmora::test::near;
using velmora::test::QmlHarness;

namespace {

// Two sliders over -100…100 (step 1, default 0) whose owner stores every edit; the strip is 200 wide,
// so x = 100 is the middle and each point is one unit.
constexpr const char* kSliders = R"(
    Rectangle {
        color: Theme.window
        property real v: 0
        property real w: 10
        property int edits: 0
        property int starts: 0
        property int ends: 0
        Column {
            x: 20; y: 20; spacing: 20
            ProSlider {
                objectName: "slider"
                width: 200
                title: "Phơi sáng"
                from: -100; to: 100; step: 1; defaultValue: 0
                value: v
                onEdited: (x) => { v = x; edits++; }
                onDragStarted: starts++
                onDragEnded: ends++
            }
            ProSlider {
                objectName: "other"
                width: 200
                title: "Độ tương phản"
                from: -100; to: 100; step: 1; defaultValue: 10
                value: w
                onEdited: (x) => w = x
            }
        }
    })";

// Both sliders contain parts with the same object names, so the strip is looked up inside its own
// slider.
struct SliderFixture : ::testing::Test {
    QmlHarness ui{QSize(300, 160)};
    QQuickItem* slider = nullptr;
    QQuickItem* strip = nullptr;

    void SetUp() override {
        ASSERT_TRUE(ui.load(kSliders));
        slider = ui.item("slider");
        strip = ui.item(slider, "sliderStrip");
    }
    // Reads the owner's stored property rather than the slider's, so an edit that was never
    // reported would show up as an unchanged value.
    double value() const { return ui.rootProperty("v").toDouble(); }
    void setValue(double v) { ui.root()->setProperty("v", v); }
    // A fixed height on the strip, so tests deal in x alone.
    QPointF at(double x) const { return {x, 7}; }
};

}  // namespace

// The knob starts at x = 100, so a press at 150 is off it and jumps to 50. The drag ends at 180.4,
// which is 80.4 and rounds to the step 80. Two moves still make one start and one end.
TEST_F(SliderFixture, PressAwayFromTheKnobJumpsThenFollowsTheDragAsOneGesture) {
    ui.press(strip, at(150));
    EXPECT_DOUBLE_EQ(value(), 50);
    EXPECT_TRUE(slider->property("dragging").toBool());
    ui.moveTo(strip, at(165));
    ui.moveTo(strip, at(180.4));
    EXPECT_DOUBLE_EQ(value(), 80);
    ui.release(strip, at(180.4));
    EXPECT_FALSE(slider->property("dragging").toBool());
    EXPECT_EQ(ui.rootProperty("starts").toInt(), 1);
    EXPECT_EQ(ui.rootProperty("ends").toInt(), 1);

    // The knob is now at 180, so this press at 100 is a jump to 0 and not a grab.
    ui.drag(strip, at(100), at(100));
    EXPECT_DOUBLE_EQ(value(), 0) << "the exact middle is the middle of the range";
}

TEST_F(SliderFixture, PressOnTheKnobKeepsItUnderThePointer) {
    setValue(20);              // knob at x = 120
    ui.press(strip, at(126));  // 6 points right of the knob centre: no jump
    EXPECT_DOUBLE_EQ(value(), 20);
    EXPECT_TRUE(slider->property("startedOnKnob").toBool());
    // The offset is knob minus pointer, 120 - 126 = -6, and is added to later positions: 146 - 6 =
    // 140, which is 40. Without it the value would jump to 46.
    EXPECT_DOUBLE_EQ(slider->property("grabOffset").toDouble(), -6);
    ui.moveTo(strip, at(146));
    EXPECT_DOUBLE_EQ(value(), 40);
    ui.release(strip, at(146));
}

// Setting the property does not clamp, but edits do. The pointer ends at 270, or 170 as a value,
// and is held to 100; then at -15, or -115, and is held to -100.
TEST_F(SliderFixture, DragPastTheEndsClampsAndAnOutsideValueComesBackIn) {
    setValue(150);
    EXPECT_DOUBLE_EQ(slider->property("knobX").toDouble(), 250) << "an outside value is drawn outside the track";
    ui.drag(strip, at(150), at(270));
    EXPECT_DOUBLE_EQ(value(), 100);
    ui.drag(strip, at(100), at(-15));
    EXPECT_DOUBLE_EQ(value(), -100);
}

// The threshold is inclusive: with step 1, a distance of 0.4 from the default keeps the quiet
// colour and 0.5 changes it, even though both display as 0.
TEST_F(SliderFixture, ValueTextTurnsAccentHalfAStepFromTheDefault) {
    QQuickItem* text = ui.item(slider, "sliderValue");
    const QColor secondary = text->property("color").value<QColor>();
    setValue(0.4);
    EXPECT_EQ(text->property("color").value<QColor>(), secondary);
    setValue(0.5);
    const QColor accent = text->property("color").value<QColor>();
    EXPECT_NE(accent, secondary);
    EXPECT_EQ(text->property("text").toString(), "0") << "printf rounds 0.5 to even";
    setValue(-37);
    EXPECT_EQ(text->property("text").toString(), "-37");
}

TEST_F(SliderFixture, KnobDoubleClickResetsButTrackClicksDoNot) {
    setValue(30);  // knob at x = 130
    ui.click(strip, at(130));
    ui.click(strip, at(131));
    EXPECT_DOUBLE_EQ(value(), 0) << "two knob clicks within the double-click interval reset";

    // The knob is at 100 after the reset, so 170 jumps to 70. The next click at 20 is far from the
    // new knob position and jumps to -80.
    ui.click(strip, at(170));
    ui.click(strip, at(20));
    EXPECT_DOUBLE_EQ(value(), -80) << "each track click jumps; no reset";

    // The drag moves the knob from 130 to 150. If the earlier click still counted, the last click
    // would complete a double click and reset the value to 0 instead of leaving 50.
    setValue(30);
    ui.click(strip, at(130));          // knob click…
    ui.drag(strip, at(130), at(150));  // …then a drag clears it…
    ui.click(strip, at(150));          // …so this click on the knob is a first click
    EXPECT_DOUBLE_EQ(value(), 50);
}

// The knob sits at 100.4 and is grabbed 0.4 to its right. Taking the offset off gives 0.4 again,
// which snaps to 0; the raw pointer position of 0.8 would have snapped to 1.
TEST_F(SliderFixture, SingleKnobClickSnapsToTheStepGrid) {
    setValue(0.4);
    ui.click(strip, at(100.8));
    EXPECT_DOUBLE_EQ(value(), 0);
}

TEST_F(SliderFixture, TitleRowDoubleClickWritesTheDefault) {
    setValue(64);
    ui.doubleClick(ui.item(slider, "sliderTitle"));
    EXPECT_DOUBLE_EQ(value(), 0);
}

// Cases share one slider, so step and value are set anew in each pass. Starting from 7 makes a
// rejected entry visible as an unchanged 7.
TEST_F(SliderFixture, TypedEntries) {
    const struct {
        double step;
        const char* typed;
        double want;
        const char* why;
    } cases[] = {
        {0.1, "1,5", 1.5, "comma as decimal point"},
        {1, "+12 %", 12, "plus, blank and percent dropped"},
        {1, "abc", 7, "letters leave the value"},
        {1, "-250", -100, "clamped to the range"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.why);
        slider->setProperty("step", c.step);
        setValue(7);
        ui.click(ui.item(slider, "sliderValue"));
        ASSERT_TRUE(slider->property("typing").toBool());
        EXPECT_EQ(ui.property("sliderField", "text").toString(), "7");
        ui.type(QString::fromUtf8(c.typed));  // the field's text was selected: typing replaces it
        ui.key(Qt::Key_Return);
        EXPECT_FALSE(slider->property("typing").toBool());
        // A tolerance is used because multiples of 0.1 are not exact in binary.
        EXPECT_NEAR(value(), c.want, 1e-9);
    }
}

TEST_F(SliderFixture, EscapeDiscardsAndClickingElsewhereApplies) {
    setValue(7);
    ui.click(ui.item(slider, "sliderValue"));
    ui.type("55");
    ui.key(Qt::Key_Escape);
    EXPECT_FALSE(slider->property("typing").toBool());
    EXPECT_DOUBLE_EQ(value(), 7);

    ui.click(ui.item(slider, "sliderValue"));
    ui.type("55");
    // The other slider starts at 10, with its knob at x = 110. One click at 100 therefore does two
    // things: it commits the typed 55 here and moves the other value to 0.
    ui.click(ui.item(ui.item("other"), "sliderStrip"), at(100));
    EXPECT_FALSE(slider->property("typing").toBool());
    EXPECT_DOUBLE_EQ(value(), 55);
    EXPECT_DOUBLE_EQ(ui.rootProperty("w").toDouble(), 0);
}

// At -50 the knob is at x = 50 and the default 0 at x = 100, so the fill starts at 50 and is 50
// wide. Pixels at 75 and 125 sample inside and outside it.
TEST_F(SliderFixture, FillRunsFromTheDefaultToTheKnob) {
    setValue(-50);
    QQuickItem* fill = ui.item(slider, "sliderFill");
    EXPECT_DOUBLE_EQ(fill->x(), 50);
    EXPECT_DOUBLE_EQ(fill->width(), 50);
    const QColor between = ui.pixel(strip, at(75));
    const QColor beyond = ui.pixel(strip, at(125));
    EXPECT_GT(between.blue(), between.red() + 60) << "accent fill between knob and default";
    EXPECT_LT(beyond.blue(), 80) << "plain track on the other side";
    ui.screenshot("pro-slider");
}

// The owner holds a fraction while the inner slider shows percent: 0.35 reads as 35. The knob is
// at x = 70, so the press at 20 jumps, and ending at 100 of 200 stores 0.5.
TEST(StrengthSlider, ShowsPercentAndStoresFractions) {
    QmlHarness ui(QSize(260, 80));
    ui.load(R"(
        Rectangle {
            color: Theme.window
            property real s: 0.35
            StrengthSlider {
                objectName: "strength"
                x: 20; y: 20; width: 200
                title: "Độ mạnh"
                value: s
                defaultValue: 0.35
                onEdited: (x) => s = x
            }
        })");
    QQuickItem* inner = ui.item("strengthInner");
    EXPECT_EQ(ui.item(inner, "sliderValue")->property("text").toString(), "35");
    ui.drag(ui.item(inner, "sliderStrip"), {20, 7}, {100, 7});
    EXPECT_DOUBLE_EQ(ui.rootProperty("s").toDouble(), 0.5);
    ui.doubleClick(ui.item(inner, "sliderTitle"));
    // Compared exactly, without the few units of rounding EXPECT_DOUBLE_EQ allows, so a default
    // altered by a trip through percent would fail.
    EXPECT_EQ(ui.rootProperty("s").toDouble(), 0.35) << "the reset stores the default exactly";
}
