/*
 * Loads the shortcuts list and its popover button in a QML harness and checks what a user would
 * see: group titles, row count and alignment, key column width, and an open state that follows
 * clicks and Escape. Rows are found by objectName with a recursive walk over the item tree, so the
 * expected titles and the index checks depend on tree order matching reading order.
 */
#include "QmlHarness.h"

#include <gtest/gtest.h>

#include <QQuickItem>

#include <set>

using velmora::test::QmlHarness;

namespace {

// Walks depth first: a matching child is listed before the matches inside it, and siblings keep
// the order of childItems(). The starting item itself is not tested.
std::vector<QQuickItem*> named(QQuickItem* from, const QString& name) {
    std::vector<QQuickItem*> found;
    for (QQuickItem* child : from->childItems()) {
        if (child->objectName() == name) found.push_back(child);
        const auto below = named(child, name);
        found.insert(found.end(), below.begin(), below.end());
    }
    return found;
}

}  // namespace

TEST(ShortcutsList, FourGroupsOfAlignedRowsWithUpperCaseTitles) {
    QmlHarness ui(QSize(460, 640));
    ui.load(R"(Rectangle { color: Theme.panel; ShortcutsList { objectName: "list"; width: 420 } })");
    QQuickItem* list = ui.item("list");

    std::vector<QString> titles;
    for (QQuickItem* title : named(list, "shortcutGroupTitle")) titles.push_back(title->property("text").toString());
    const std::vector<QString> want = {QString::fromUtf8("DI CHUYỂN"), QString::fromUtf8("CHỌN LỌC"),
                                       QString::fromUtf8("CHỈNH SỬA"), QString::fromUtf8("XUẤT & CHỤP")};
    EXPECT_EQ(titles, want);

    const auto descriptions = named(list, "shortcutDescription");
    ASSERT_EQ(descriptions.size(), 21u);
    // Positions are mapped into the list's own coordinates, so nesting does not matter. The set
    // shrinks to one element only if all 21 x values are exactly equal.
    std::set<double> starts;
    for (QQuickItem* description : descriptions) starts.insert(description->mapToItem(list, QPointF(0, 0)).x());
    EXPECT_EQ(starts.size(), 1u) << "every description starts at the same place";
    for (QQuickItem* column : named(list, "shortcutKeyColumn")) {
        EXPECT_DOUBLE_EQ(column->width(), 160);
        // Has to stop the test here, because front() on an empty child list is undefined.
        ASSERT_EQ(column->childItems().size(), 1);
        EXPECT_LE(column->childItems().front()->width(), column->width()) << "the key names fit their column";
    }

    EXPECT_EQ(descriptions.front()->property("text").toString(), QString::fromUtf8("Trang ảnh của dự án"));
    EXPECT_EQ(descriptions.back()->property("text").toString(), QString::fromUtf8("Bảng chụp có dây"));
    const auto keyColumns = named(list, "shortcutKeyColumn");
    // The index below is 6 + 4 + 6 = 16: six rows of the first group, four of the second, then
    // zero-based row 6. The size is asserted first so that this stays in range.
    ASSERT_EQ(keyColumns.size(), 21u);
    // The seventh row of the third group.
    const QString zoomKeys = keyColumns[6 + 4 + 6]->childItems().front()->property("key").toString();
    EXPECT_EQ(zoomKeys, QStringLiteral("Ctrl+0 / Ctrl+= / Ctrl+-")) << "Linux key names";
    ui.screenshot("shortcuts-list");
}

TEST(ShortcutsButton, TogglesThePopoverAndFollowsItsDismissal) {
    QmlHarness ui(QSize(440, 660));
    ui.load(R"(Rectangle { color: Theme.window; ShortcutsButton { objectName: "button"; x: 200; y: 10 } })");
    QQuickItem* button = ui.item("button");
    EXPECT_EQ(button->property("toolTipText").toString(), QString::fromUtf8("Phím tắt"));
    QObject* popover = ui.object("shortcutsPopover");

    ui.click(button);
    EXPECT_TRUE(button->property("shown").toBool());
    EXPECT_TRUE(popover->property("visible").toBool());
    EXPECT_DOUBLE_EQ(popover->property("width").toDouble(), 420);
    ui.screenshot("shortcuts-popover");

    ui.click(button);
    EXPECT_FALSE(button->property("shown").toBool());
    // The button's state flips at once, while the popover's visibility is read only after the
    // scene has settled.
    ui.settle();
    EXPECT_FALSE(popover->property("visible").toBool());

    ui.click(button);
    // Escape closes the popover without going through the button, so the button has to learn of it
    // from the popover.
    ui.key(Qt::Key_Escape);
    EXPECT_FALSE(button->property("shown").toBool()) << "dismissed by the platform";
}
