import QtQuick
import QtQuick.Controls
import Velmora.Kit
import Velmora.Workspace

// The toolbar frame of the project workspace: the back button and the caller's leading content,
// the project tabs in the middle, and the caller's trailing content.
Rectangle {
    id: bar
    // The back button goes home; the tabs switch and close the open projects.
    required property Navigation navigation
    required property SelectionState selectionState
    // The caller's contents: one item on the left, the trailing items on the right.
    property alias leading: leadingFrame.data
    default property alias trailing: trailingRow.data
    readonly property alias compact: trailingRow.compact

    implicitHeight: 52
    color: Theme.panel

    BarLayout {
        objectName: "barLayout"
        anchors.fill: parent
        anchors.leftMargin: 12
        anchors.rightMargin: 12

        Item {
            id: leadingGroup
            objectName: "barLeading"
            // The empty space, the back button and the gaps; the caller's content takes 60 to 230 more.
            readonly property real fixedWidth: 62 + 10 + back.implicitWidth + 10
            readonly property real minimumWidth: fixedWidth + 60
            implicitWidth: fixedWidth + Math.max(60, Math.min(230, leadingFrame.contentWidth))
            implicitHeight: Math.max(back.implicitHeight, leadingFrame.implicitHeight)

            PillButton {
                id: back
                objectName: "backButton"
                x: 62
                anchors.verticalCenter: parent.verticalCenter
                symbol: "chevron.left"
                onClicked: bar.navigation.goHome()
                ToolTip.visible: hovered
                ToolTip.text: qsTr("Về danh sách dự án (%1)").arg(KeyNames.shortcut("Ctrl+Shift+0"))
                ToolTip.delay: 700
            }
            Item {
                id: leadingFrame
                readonly property real contentWidth: children.length > 0 ? children[0].implicitWidth : 0
                x: leadingGroup.fixedWidth
                anchors.verticalCenter: parent.verticalCenter
                width: Math.max(60, Math.min(230, leadingGroup.width - leadingGroup.fixedWidth))
                implicitHeight: children.length > 0 ? children[0].implicitHeight : 0
                height: implicitHeight
                clip: true
            }
        }

        ProjectTabs {
            objectName: "projectTabs"
            navigation: bar.navigation
            selectionState: bar.selectionState
        }

        TrailingRow {
            id: trailingRow
            objectName: "barTrailing"
        }
    }
}
