/*
 * Shows three pill rows in one scene and checks selection, sizing and text fitting. The first two
 * are bound to the same root property and write picks back to it, so a tap in one also changes the
 * other. The third has a fixed narrow width to force a long title to shrink and be cut.
 */
#include "QmlHarness.h"

#include <gtest/gtest.h>

#include <QQuickItem>

using velmora::test::QmlHarness;

namespace {

constexpr const char* kPills = R"(
    Rectangle {
        color: Theme.window
        property var sel: "none"
        property int writes: 0
        property bool roomy: false
        ColumnLayout {
            x: 20; y: 20; width: 360; spacing: 12
            Environment.roomy: roomy
            SegmentedPills {
                objectName: "natural"
                selection: sel
                options: [{ value: "a", title: "Tự động", icon: "wand.and.stars" },
                          { value: "b", title: "Thủ công" }, { value: "c", title: "Tắt" }]
                onPicked: (v) => { sel = v; writes++; }
            }
            SegmentedPills {
                objectName: "filled"
                fill: true
                selection: sel
                options: [{ value: "a", title: "A" }, { value: "b", title: "B" }, { value: "c", title: "C" }]
                onPicked: (v) => { sel = v; writes++; }
            }
            SegmentedPills {
                objectName: "narrow"
                Layout.fillWidth: false
                Layout.preferredWidth: 130
                fill: true
                selection: "x"
                options: [{ value: "x", title: "Một tiêu đề rất dài không vừa" }, { value: "y", title: "Ngắn" }]
            }
        }
    })";

}  // namespace

// The initial selection matches no option, so no pill begins selected.
TEST(SegmentedPills, TapSelectsAndRewritesTheSameValue) {
    QmlHarness ui(QSize(400, 200));
    ui.load(kPills);
    QQuickItem* natural = ui.item("natural");
    // Pills are numbered from 0 within each row and the names repeat across rows, so a lookup
    // starts from the row.
    for (int i = 0; i < 3; ++i) EXPECT_FALSE(ui.item(natural, QString("pill%1").arg(i))->property("selected").toBool());

    ui.click(ui.item(natural, "pill1"));
    EXPECT_EQ(ui.rootProperty("sel").toString(), "b");
    EXPECT_TRUE(ui.item(natural, "pill1")->property("selected").toBool());
    // This row was never clicked: it follows because the pick went through the shared root
    // property.
    EXPECT_TRUE(ui.item(ui.item("filled"), "pill1")->property("selected").toBool());

    ui.click(ui.item(natural, "pill1"), {2, 2});  // the transparent corner is part of the pill
    // Tapping the selected pill is not swallowed, so an owner's onPicked handler must cope with
    // receiving the value it already has.
    EXPECT_EQ(ui.rootProperty("writes").toInt(), 2) << "a tap on the selected pill writes again";

    // Sampled at the left edge, 3 points in and halfway down a 26-point pill, to read the
    // background rather than the title.
    const QColor selected = ui.pixel(ui.item(natural, "pill1"), {3, 13});
    const QColor idle = ui.pixel(ui.item(natural, "pill2"), {3, 13});
    EXPECT_GT(selected.blue(), idle.blue() + 40) << "selected pill is filled with the accent";
    ui.screenshot("segmented-pills");
}

TEST(SegmentedPills, FillSharesTheWidthAndNaturalHugsItsPills) {
    QmlHarness ui(QSize(400, 200));
    ui.load(kPills);
    QQuickItem* filled = ui.item("filled");
    QQuickItem* natural = ui.item("natural");
    EXPECT_DOUBLE_EQ(filled->width(), 360);
    for (int i = 0; i < 3; ++i)
        EXPECT_NEAR(ui.item(filled, QString("pill%1").arg(i))->width(), (360 - 4 - 4) / 3.0, 0.01);
    EXPECT_LT(natural->width(), 360);
    // In the same 360-wide column, the row without fill keeps the width its pills ask for instead
    // of stretching.
    EXPECT_DOUBLE_EQ(natural->width(), natural->implicitWidth());
    EXPECT_DOUBLE_EQ(ui.item(natural, "pill0")->height(), 26);

    // The scene binds Environment.roomy to this property. The layout gets time to settle before
    // the height is read again, now 34 instead of 26.
    ui.root()->setProperty("roomy", true);
    ui.settle();
    EXPECT_DOUBLE_EQ(ui.item(natural, "pill0")->height(), 34);
}

// Checks the order of remedies for a title that does not fit: a smaller font first, down to a
// limit, and then cutting the text, without ever wrapping.
TEST(SegmentedPills, LongTitleShrinksThenTruncatesOnOneLine) {
    QmlHarness ui(QSize(400, 200));
    ui.load(kPills);
    QQuickItem* text = ui.item(ui.item(ui.item("narrow"), "pill0"), "labelText");
    // fontInfo reports the font really in use, so it shows the shrunken size. With whole pixels,
    // the two bounds allow 10 or 11.
    const auto fontInfo = text->property("fontInfo").toMap();
    EXPECT_GE(fontInfo.value("pixelSize").toInt(), 10) << "shrinks no further than 80 %";
    EXPECT_LT(fontInfo.value("pixelSize").toInt(), 12);
    EXPECT_LE(text->property("contentWidth").toDouble(), text->width() + 0.5) << "cut off inside the pill";
    // The full title still wants more room than it has, so shrinking alone was not enough and the
    // pill really exercises the cut.
    EXPECT_GT(text->property("implicitWidth").toDouble(), text->width());
    ui.screenshot("segmented-pills-narrow");
    EXPECT_EQ(text->property("lineCount").toInt(), 1);
}
