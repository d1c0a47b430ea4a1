#include "QmlHarness.h"

#include <gtest/gtest.h>

#include <QFont>
#include <QQuickItem>

using velmora::test::near;
using velmora::test::QmlHarness;

TEST(PillButton, SizesFollowFillAndTheEnvironment) {
    QmlHarness ui(QSize(400, 120));
    ui.load(R"(
        Rectangle {
            color: Theme.window
            property bool roomy: false
            property bool touch: false
            property bool fill: false
            Item {
                x: 20; y: 20; width: 360; height: 80
                Environment.roomy: roomy
                Environment.touchIcons: touch
                PillButton { objectName: "pill"; text: "Lưu"; fill: parent.parent.fill }
            }
        })");
    const struct {
        bool roomy, touch, fill;
        int fontSize;
        bool semibold;
        double sideInset, endInset, minimumHeight, minimumScale;
        const char* why;
    } cases[] = {
        {false, false, false, 12, false, 12, 6, 0, 1.0, "plain"},
        {true, false, false, 16, true, 16, 12, 50, 0.8, "roomy, not filling"},
        {false, true, true, 15, true, 12, 12, 44, 0.8, "touch and fill"},
        {false, true, false, 15, false, 12, 6, 44, 1.0, "touch alone"},
        {true, true, false, 16, true, 16, 12, 50, 0.8, "roomy wins over touch"},
    };
    QQuickItem* pill = ui.item("pill");
    for (const auto& c : cases) {
        SCOPED_TRACE(c.why);
        ui.root()->setProperty("roomy", c.roomy);
        ui.root()->setProperty("touch", c.touch);
        ui.root()->setProperty("fill", c.fill);
        const QFont font = pill->property("font").value<QFont>();
        EXPECT_EQ(font.pixelSize(), c.fontSize);
        EXPECT_EQ(font.weight(), c.semibold ? QFont::DemiBold : QFont::Medium);
        EXPECT_DOUBLE_EQ(pill->property("leftPadding").toDouble(), c.sideInset);
        EXPECT_DOUBLE_EQ(pill->property("topPadding").toDouble(), c.endInset);
        EXPECT_DOUBLE_EQ(pill->property("minimumHeight").toDouble(), c.minimumHeight);
        EXPECT_GE(pill->height(), c.minimumHeight);
        EXPECT_DOUBLE_EQ(pill->property("minimumScale").toDouble(), c.minimumScale);
        EXPECT_LT(pill->width(), 200) << "no stretching outside a layout that asks for it";
    }
}

TEST(PillButton, OpacityForDisabledAndPressedAndTheDestructiveProminentLook) {
    QmlHarness ui(QSize(400, 120));
    ui.load(R"(
        Rectangle {
            color: Theme.window
            property int clicks: 0
            Row {
                x: 20; y: 20; spacing: 10
                PillButton { objectName: "off"; text: "Tắt"; enabled: false }
                PillButton { objectName: "on"; text: "Bật"; onClicked: clicks++ }
                PillButton {
                    objectName: "danger"; text: "Xóa vĩnh viễn"; prominent: true; destructive: true; width: 160
                }
            }
        })");
    EXPECT_DOUBLE_EQ(ui.item("off")->opacity(), 0.4);
    QQuickItem* on = ui.item("on");
    EXPECT_DOUBLE_EQ(on->opacity(), 1.0);
    ui.press(on);
    EXPECT_DOUBLE_EQ(on->opacity(), 0.75);
    ui.release(on, {on->width() / 2, on->height() / 2});
    EXPECT_DOUBLE_EQ(on->opacity(), 1.0);
    EXPECT_EQ(ui.rootProperty("clicks").toInt(), 1);

    QQuickItem* danger = ui.item("danger");
    EXPECT_TRUE(ui.item(danger, "pillGradient")->isVisible());
    const QColor left = ui.pixel(danger, {8, danger->height() / 2});
    const QColor right = ui.pixel(danger, {danger->width() - 8, danger->height() / 2});
    EXPECT_GT(left.blue(), left.red()) << "gradient starts at the accent";
    EXPECT_GT(right.red(), right.blue()) << "and ends at the second accent";
    const QColor border = ui.pixel(danger, {0.6, danger->height() / 2});
    EXPECT_GT(border.red(), 150) << "danger border";
    EXPECT_EQ(ui.item(danger, "labelText")->property("color").value<QColor>().rgb(),
              QColor::fromRgbF(1.0f, 0.36f, 0.36f).rgb());
    ui.hover(on);
    ui.screenshot("pill-buttons");
}

TEST(IconButton, ActiveBackgroundWinsOverHoverAndTouchWidensTheTarget) {
    QmlHarness ui(QSize(300, 100));
    ui.load(R"(
        Rectangle {
            color: Theme.window
            Row {
                x: 20; y: 20; spacing: 10
                IconButton {
                    objectName: "active"; systemImage: "slider.horizontal.3"; active: true; help: "Điều chỉnh"
                }
                IconButton { objectName: "idle"; systemImage: "trash" }
                IconButton { objectName: "touch"; systemImage: "trash"; Environment.touchIcons: true }
            }
        })");
    QQuickItem* active = ui.item("active");
    QQuickItem* idle = ui.item("idle");
    const QColor accentSoft = ui.item(active, "iconButtonFrame")->property("color").value<QColor>();
    ui.hover(active);
    EXPECT_EQ(ui.item(active, "iconButtonFrame")->property("color").value<QColor>(), accentSoft);
    EXPECT_EQ(active->property("toolTipText").toString(), QString::fromUtf8("Điều chỉnh"));

    EXPECT_EQ(ui.item(idle, "iconButtonFrame")->property("color").value<QColor>().alpha(), 0);
    ui.hover(idle);
    EXPECT_NEAR(ui.item(idle, "iconButtonFrame")->property("color").value<QColor>().alphaF(), 0.06, 0.01);

    EXPECT_EQ(QSizeF(idle->width(), idle->height()), QSizeF(28, 26));
    QQuickItem* touch = ui.item("touch");
    EXPECT_EQ(QSizeF(touch->width(), touch->height()), QSizeF(44, 44));
    QQuickItem* frame = ui.item(touch, "iconButtonFrame");
    EXPECT_EQ(QSizeF(frame->width(), frame->height()), QSizeF(32, 40));
}

TEST(SmallKitViews, EmptyStateKeyCapHoverAndCheckerboard) {
    QmlHarness ui(QSize(420, 320));
    ui.load(R"(
        Rectangle {
            color: Theme.window
            EmptyStateView {
                objectName: "empty"
                x: 0; y: 0; width: 420; height: 240
                systemImage: "photo.on.rectangle"
                title: "Chưa có ảnh nào"
                PillButton { text: "Nhập ảnh"; prominent: true }
            }
            KeyCap { objectName: "cap"; x: 20; y: 260; key: "Ctrl+Alt+A" }
            Item {
                objectName: "hoverable"; x: 100; y: 250; width: 80; height: 30
                HoverHighlight { objectName: "highlight"; cornerRadius: 6 }
                MouseArea { anchors.fill: parent; hoverEnabled: true }   // the view's own hover does not hide it
            }
            Checkerboard { objectName: "board"; x: 300; y: 260; width: 25; height: 15 }
        })");
    QQuickItem* empty = ui.item("empty");
    EXPECT_FALSE(ui.item(empty, "emptyStateMessage")->isVisible());
    EXPECT_TRUE(ui.item(empty, "emptyStateTitle")->isVisible());
    EXPECT_EQ(ui.item(empty, "emptyStateActions")->childItems().size(), 1);
    EXPECT_DOUBLE_EQ(ui.item(empty, "emptyStateCircle")->width(), 84);

    EXPECT_DOUBLE_EQ(ui.item("cap")->height(), 16);

    EXPECT_FALSE(ui.property("highlight", "hover").toBool());
    ui.hover(ui.item("hoverable"));
    EXPECT_TRUE(ui.property("highlight", "hover").toBool());

    QQuickItem* board = ui.item("board");
    const QColor light = ui.pixel(board, {5, 5});
    const QColor dark = ui.pixel(board, {15, 5});
    EXPECT_GT(light.red(), dark.red() + 15) << "the top-left square is light";
    EXPECT_TRUE(near(ui.pixel(board, {22, 5}), light, 3)) << "(20, 0) is light, cut at the edge";
    EXPECT_TRUE(near(ui.pixel(board, {5, 12}), dark, 3));
    EXPECT_TRUE(near(ui.pixel(board, {15, 12}), light, 3)) << "(10, 10) is light";
    EXPECT_TRUE(near(dark, QColor::fromRgbF(0.2f, 0.2f, 0.2f), 3));
    ui.screenshot("small-kit-views");
}
