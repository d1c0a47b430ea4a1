// The harness's clicks land where they say: a press its item would not get is a failure that names
// what takes it, so a covered button does not pass for one that ignores its click.
#include "QmlHarness.h"

#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

#include <QQuickItem>

namespace velmora::test {
namespace {

constexpr const char* kButtons = R"(
    import QtQuick.Controls
    Item {
        property int presses: 0
        property alias tip: tip
        MouseArea {
            objectName: "labelled"
            x: 20; y: 20; width: 120; height: 40
            onClicked: presses += 1
            Text { anchors.centerIn: parent; text: "Save" }
        }
        MouseArea {
            objectName: "underDecoration"
            x: 20; y: 80; width: 120; height: 40
            onClicked: presses += 1
        }
        Rectangle { x: 20; y: 80; width: 120; height: 40; opacity: 0.5 }
        MouseArea {
            objectName: "underTip"
            x: 20; y: 140; width: 120; height: 40
            onClicked: presses += 1
        }
        ToolTip { id: tip; objectName: "coveringTip"; x: 0; y: 130; width: 200; height: 60; text: "A hint" }
    }
)";

TEST(QmlHarnessTest, AClickReachesItsItemThroughItsChildrenAndDecorationsButNotThroughAPopup) {
    QmlHarness ui;
    QQuickItem* root = ui.load(QString::fromLatin1(kButtons));
    ui.click(ui.item(QStringLiteral("labelled")));
    ui.click(ui.item(QStringLiteral("underDecoration")));
    EXPECT_EQ(root->property("presses").toInt(), 2) << "the label and a shape without input let it through";

    root->property("tip").value<QObject*>()->setProperty("visible", true);
    ui.settle();
    EXPECT_NONFATAL_FAILURE(ui.click(ui.item(QStringLiteral("underTip"))), "\"coveringTip\" (A hint)");
    EXPECT_EQ(root->property("presses").toInt(), 2) << "the tool tip took it";
}

}  // namespace
}  // namespace velmora::test
