#include "QmlHarness.h"

#include <gtest/gtest.h>

#include <QQuickItem>

using velmora::test::QmlHarness;

TEST(LayoutEnvironment, FlagsInheritDownTheTreeAndDefaultToFalse) {
    QmlHarness ui;
    ui.load(R"(
        Item {
            Item {
                objectName: "outside"
                readonly property bool roomy: Environment.roomy
                readonly property bool touch: Environment.touchIcons
                readonly property bool standalone: Environment.inspectorSectionStandalone
            }
            Item {
                objectName: "host"
                Environment.roomy: true
                Item {
                    Item {
                        objectName: "deep"
                        readonly property bool roomy: Environment.roomy
                        readonly property bool touch: Environment.touchIcons
                    }
                }
                Item {
                    objectName: "override"
                    Environment.roomy: false
                    Item { objectName: "belowOverride"; readonly property bool roomy: Environment.roomy }
                }
            }
        })");
    for (const char* flag : {"roomy", "touch", "standalone"})
        EXPECT_FALSE(ui.property("outside", flag).toBool()) << flag;
    EXPECT_TRUE(ui.property("deep", "roomy").toBool());
    EXPECT_FALSE(ui.property("deep", "touch").toBool());
    EXPECT_FALSE(ui.property("belowOverride", "roomy").toBool());
}

TEST(LayoutEnvironment, ChangesAndReparentingReachBindings) {
    QmlHarness ui;
    ui.load(R"(
        Item {
            property bool flag: false
            Item {
                objectName: "host"
                Environment.touchIcons: parent.flag
                Item { Item { objectName: "deep"; readonly property bool touch: Environment.touchIcons } }
            }
            Item { objectName: "other"; Environment.touchIcons: true }
        })");
    EXPECT_FALSE(ui.property("deep", "touch").toBool());
    ui.root()->setProperty("flag", true);
    EXPECT_TRUE(ui.property("deep", "touch").toBool());

    ui.root()->setProperty("flag", false);
    QQuickItem* deep = ui.item("deep");
    deep->setParentItem(ui.item("other"));
    EXPECT_TRUE(ui.property("deep", "touch").toBool());
}
