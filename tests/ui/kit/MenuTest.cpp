/*
 * Loads small QML scenes into a harness, drives them with real clicks and compares the menus that
 * result with expected text, counts and visibility. Most tests share one scene, where a button and
 * a context menu call the same sections() function on the root, and counters there record how
 * often it ran and which actions fired. Layout rules are checked without opening a menu, by
 * turning the laid-out items into one string. Opening tests follow a fixed order: set root
 * properties, click the trigger, then look rows up through the menu's itemAt.
 */
#include "QmlHarness.h"

#include <gtest/gtest.h>

#include <QtQuickTest/quicktest.h>
#include <QQuickItem>
#include <QTest>

using velmora::test::QmlHarness;

namespace {

// `describe` writes the items a menu shows as text: kind(title,symbol,flags)[children].
constexpr const char* kMenus = R"qml(
    Rectangle {
        color: Theme.window
        property int opened: 0
        property int picks: 0
        property int forbidden: 0
        property bool exportChecked: true
        property string longTitle: ""
        function describe(sections) { return MenuActions.layout(sections).map(describeItem).join(" "); }
        function describeItem(i) {
            if (i.kind === "divider") return "|";
            let text = i.kind + "(" + i.title + "," + i.symbol + (i.enabled ? "" : ",off") +
                       (i.destructive ? ",danger" : "") + ")";
            if (i.kind === "submenu") text += "[" + i.children.map(describeItem).join(" ") + "]";
            return text;
        }
        function e(fields) { return MenuActions.entry(fields); }
        function sections() {
            opened++;
            return [[e({ title: "Mở", icon: "folder", action: () => picks++ }),
                     e({ title: "Xuất", icon: "square.and.arrow.up", checked: exportChecked })],
                    [MenuActions.info("Đã chọn 3 ảnh", "photo"),
                     e({ title: "Xóa", role: "destructive", enabled: false, action: () => forbidden++ })]]
                   .concat(longTitle !== "" ? [[e({ title: longTitle })]] : []);
        }
        AppMenuButton {
            objectName: "menuButton"
            x: 20; y: 20
            sections: parent.sections
            label: Component { PillButton { text: "Thêm" } }
        }
        Rectangle {
            objectName: "contextTarget"
            x: 20; y: 200; width: 120; height: 60; color: Theme.panel
            AppContextMenu { sections: parent.parent.sections }
        }
    })qml";

// Holds a 360 by 320 window with the shared scene freshly loaded for each test, so counters start
// at zero. A scene that fails to load is a fatal failure in SetUp, and the test body is then
// skipped.
struct MenuFixture : ::testing::Test {
    QmlHarness ui{QSize(360, 320)};
    void SetUp() override { ASSERT_TRUE(ui.load(kMenus)); }
    // The argument is JavaScript source, not data: it is pasted into a call to the scene's
    // describe(), so it can use e() and MenuActions. The items come back joined by single spaces,
    // and an empty layout gives an empty string.
    std::string describe(const QString& sections) {
        return ui.evaluate("describe(" + sections + ")").toString().toStdString();
    }
};

}  // namespace

// Dividers follow the number of sections, not their contents: two empty sections still give one
// "|". In the expected text the slot after the comma is the symbol, so "button(A,)" has none, and
// "button(D,,off,danger)" is a disabled, destructive entry without a symbol.
TEST_F(MenuFixture, SectionsBecomeItemsWithDividersBetween) {
    const struct {
        const char* sections;
        const char* want;
        const char* why;
    } cases[] = {
        {"[]", "", "no sections, no items"},
        {"[[], []]", "|", "two empty sections leave one divider"},
        {"[[], [e({title: 'A'})]]", "| button(A,)", "an empty first section still puts a divider first"},
        {"[[e({title: 'A'}), e({title: 'B'})], [e({title: 'C'})]]", "button(A,) button(B,) | button(C,)", "order kept"},
        {"[[e({title: 'S', isInfo: true, children: [e({title: 'x'})]})]]", "submenu(S,)[button(x,)]",
         "children win over info"},
        {"[[e({title: 'S', role: 'destructive', children: [e({title: 'x'})]})]]", "submenu(S,)[button(x,)]",
         "a destructive entry with children is an ordinary submenu"},
        {"[[e({title: 'S', enabled: false, children: [e({title: 'x'})]})]]", "submenu(S,,off)[button(x,)]",
         "dimmed submenu"},
        {"[[e({title: 'A', icon: 'folder', checked: true})]]", "button(A,checkmark)",
         "the check mark replaces the icon"},
        {"[[e({title: 'A', icon: 'folder', checked: false})]]", "button(A,folder)", "unchecked shows the icon"},
        {"[[e({title: 'A', checked: false})]]", "button(A,)", "title alone"},
        {"[[MenuActions.info('Thông tin', 'photo')]]", "info(Thông tin,,off)", "an info line shows its title only"},
        {"[[e({title: 'D', role: 'destructive', enabled: false})]]", "button(D,,off,danger)", "dimmed and destructive"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.why);
        // The literals hold UTF-8 text such as 'Thông tin', so they are decoded explicitly before
        // being evaluated as script.
        EXPECT_EQ(describe(QString::fromUtf8(c.sections)), c.want);
    }
}

TEST_F(MenuFixture, EntriesGetFreshIdsAndDefaults) {
    // Both calls pass equal fields, so the ids can differ only if entry() makes a new one per
    // call.
    EXPECT_EQ(ui.evaluate("e({title: 'A'}).id !== e({title: 'A'}).id").toBool(), true);
    // Going through JSON checks the types along with the values: a default left undefined would
    // print as null, and the text "true" would keep its quotes.
    EXPECT_EQ(ui.evaluate("JSON.stringify([e({title: 'A'}).role, e({title: 'A'}).enabled, e({title: 'A'}).isInfo])")
                  .toString(),
              "[\"normal\",true,false]");
}

// Follows one menu through opening, a click on a disabled row, a click on an enabled row, closing
// and reopening. The steps depend on each other: the second click needs the menu still open after
// the first.
TEST_F(MenuFixture, ButtonOpensTheSectionsAndRunsPickedEntries) {
    QQuickItem* button = ui.item("menuButton");
    QObject* menu = ui.object("appMenu");
    ui.click(button);
    EXPECT_TRUE(menu->property("visible").toBool());
    // sections() increments this counter whenever it runs, so 1 means a single opening asks for
    // the sections once.
    EXPECT_EQ(ui.rootProperty("opened").toInt(), 1);
    EXPECT_EQ(menu->property("count").toInt(), 5) << "two entries, a divider, an info line and an entry";
    ui.screenshot("app-menu");

    QObject* open = nullptr;
    QObject* remove = nullptr;
    QObject* info = nullptr;
    // Rows are found by title rather than by index. The divider takes an index too, and an item
    // without a text property yields an empty string, which matches none of the three titles.
    for (int i = 0; i < menu->property("count").toInt(); ++i) {
        QQuickItem* item = nullptr;
        QMetaObject::invokeMethod(menu, "itemAt", Q_RETURN_ARG(QQuickItem*, item), Q_ARG(int, i));
        const QString text = item->property("text").toString();
        if (text == QString::fromUtf8("Mở")) open = item;
        if (text == QString::fromUtf8("Xóa")) remove = item;
        if (text == QString::fromUtf8("Đã chọn 3 ảnh")) info = item;
    }
    // Stops here if a title was not found, since the pointers are dereferenced below.
    ASSERT_TRUE(open && remove && info);
    EXPECT_FALSE(remove->property("enabled").toBool());
    EXPECT_TRUE(remove->property("destructive").toBool());
    EXPECT_FALSE(info->property("enabled").toBool());

    // The disabled row goes first because picking an enabled one closes the menu. Its action would
    // raise forbidden, so a count of 0 shows that the click did not run it.
    ui.click(qobject_cast<QQuickItem*>(remove));
    EXPECT_EQ(ui.rootProperty("forbidden").toInt(), 0) << "a disabled entry never runs";
    ui.click(qobject_cast<QQuickItem*>(open));
    EXPECT_EQ(ui.rootProperty("picks").toInt(), 1);
    // The menu's closing is checked after the scene has settled, not straight after the click.
    ui.settle();
    EXPECT_FALSE(menu->property("visible").toBool());

    // The flag is read inside sections(), so a change made while the menu is closed reaches it at
    // the next opening, which the counter moving from 1 to 2 confirms.
    ui.root()->setProperty("exportChecked", false);
    ui.click(button);
    EXPECT_EQ(ui.rootProperty("opened").toInt(), 2) << "the sections are built again for each opening";
}

// A title longer than the menu's least width widens the menu: the list would clip it.
TEST_F(MenuFixture, TheMenuIsAsWideAsItsLongestTitle) {
    // Must be set before the click: a non-empty longTitle makes sections() append a third section,
    // and the sections are built on opening.
    ui.root()->setProperty("longTitle", QStringLiteral("Remove from Library (Keep Files) and everything it holds…"));
    QObject* menu = ui.object("appMenu");
    ui.click(ui.item("menuButton"));
    ui.settle();
    QQuickItem* longest = nullptr;
    for (int i = 0; i < menu->property("count").toInt(); ++i) {
        QQuickItem* item = nullptr;
        QMetaObject::invokeMethod(menu, "itemAt", Q_RETURN_ARG(QQuickItem*, item), Q_ARG(int, i));
        // The prefix is enough to pick out the row, as no other title in the scene begins with it.
        if (item && item->property("text").toString().startsWith(u"Remove")) longest = item;
    }
    ASSERT_NE(longest, nullptr);
    // Guards the next check: with a title that fitted in 200 anyway, the width comparison would
    // prove nothing about widening.
    EXPECT_GT(longest->implicitWidth(), 200);
    // implicitWidth is what the row needs for its content and width is what the menu gave it.
    EXPECT_GE(longest->width(), longest->implicitWidth()) << "the row shows its whole title";
    ui.screenshot("app-menu-long-title");
}

// The same point, inside the 120 by 60 target, is clicked with both buttons, so the button alone
// decides whether the menu opens. The count of 5 matches the button's menu because both use the
// root's sections().
TEST_F(MenuFixture, SecondaryClickOpensTheContextMenu) {
    QObject* menu = ui.object("contextMenu");
    ui.click(ui.item("contextTarget"), {30, 20}, Qt::LeftButton);
    EXPECT_FALSE(menu->property("visible").toBool());
    ui.click(ui.item("contextTarget"), {30, 20}, Qt::RightButton);
    EXPECT_TRUE(menu->property("visible").toBool());
    EXPECT_EQ(menu->property("count").toInt(), 5);
}

// Uses its own scene with a single section, so there is no divider and the two entries sit at
// indexes 0 and 1.
TEST(AppMenuButton, SubmenusShowTheirEntriesAndADisabledOneStaysShut) {
    QmlHarness ui(QSize(360, 240));
    ui.load(R"(
        Rectangle {
            color: Theme.window
            AppMenuButton {
                objectName: "button"
                x: 20; y: 20
                sections: () => [[
                    MenuActions.entry({ title: "Xuất sang", icon: "square.and.arrow.up",
                                        children: [MenuActions.entry({ title: "Thư mục" }),
                                                   MenuActions.entry({ title: "Drive" })] }),
                    MenuActions.entry({ title: "Khóa", enabled: false,
                                        children: [MenuActions.entry({ title: "x" })] })]]
                label: Component { PillButton { text: "Thêm" } }
            }
        })");
    ui.click(ui.item("button"));
    // The menu lays its items out on the next frame: a click before that lands outside it and shuts it.
    ASSERT_TRUE(QQuickTest::qWaitForPolish(ui.window()));
    QObject* menu = ui.object("appMenu");
    ASSERT_EQ(menu->property("count").toInt(), 2);
    QQuickItem* open = nullptr;
    QQuickItem* locked = nullptr;
    QMetaObject::invokeMethod(menu, "itemAt", Q_RETURN_ARG(QQuickItem*, open), Q_ARG(int, 0));
    QMetaObject::invokeMethod(menu, "itemAt", Q_RETURN_ARG(QQuickItem*, locked), Q_ARG(int, 1));
    ASSERT_TRUE(open && locked);
    EXPECT_EQ(open->property("symbol").toString(), "square.and.arrow.up");
    // The row exposes its nested menu as a property; it is read as a plain QObject so the test
    // needs no menu type.
    auto* submenu = open->property("subMenu").value<QObject*>();
    ASSERT_TRUE(submenu);
    EXPECT_EQ(submenu->property("count").toInt(), 2);
    EXPECT_FALSE(locked->isEnabled());

    // The locked entry is clicked while no submenu is open. The menu staying visible rules out a
    // click that merely missed, which would also have left the submenu shut.
    ui.click(locked);
    EXPECT_TRUE(menu->property("visible").toBool()) << "the click landed on the entry, not outside the menu";
    EXPECT_FALSE(locked->property("subMenu").value<QObject*>()->property("visible").toBool());
    ui.click(open);
    // The submenu opens on a later turn of the event loop, later still on a loaded machine.
    EXPECT_TRUE(QTest::qWaitFor([&] { return submenu->property("visible").toBool(); }, 30000));
    ui.screenshot("app-submenu");
}

// The host is itself the root here. Though isPresented is true and sections are supplied, its one
// child item is the content given to it, and isPresented keeps its value.
TEST(AppMenuSheetHost, ShowsItsContentAndNothingElse) {
    QmlHarness ui(QSize(200, 100));
    ui.load(R"(
        AppMenuSheetHost {
            isPresented: true
            title: "Đồng ý"
            sections: () => [[MenuActions.entry({ title: "A" })]]
            Rectangle { objectName: "content"; width: 50; height: 50; color: "red" }
        })");
    EXPECT_TRUE(ui.item("content")->isVisible());
    EXPECT_EQ(ui.root()->childItems().size(), 1);
    EXPECT_TRUE(ui.rootProperty("isPresented").toBool());
}
