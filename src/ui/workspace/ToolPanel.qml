pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import Velmora.Kit
import Velmora.Workspace

// The floating panel of an edit-centre tool: a header with the tool's title and a close button,
// then the tool's content in a scroll area. At most 620 high.
Rectangle {
    id: panel
    required property SelectionState selectionState
    required property Editing editing
    required property PhotoSnapshots snapshots
    signal closeRequested()

    implicitHeight: Math.min(620, header.height + 1 + content.implicitHeight + 20)
    radius: 12
    color: Qt.rgba(Theme.panel.r, Theme.panel.g, Theme.panel.b, 0.97)
    border.width: 1
    border.color: Theme.stroke

    // The shadow: black at 45%, blurred about 16 and 6 down, drawn as soft rings behind the panel.
    Repeater {
        model: 8
        delegate: Rectangle {
            required property int index
            readonly property real spread: (index + 1) * 2
            z: -1
            x: -spread
            y: 6 - spread
            width: panel.width + 2 * spread
            height: panel.height + 2 * spread
            radius: panel.radius + spread
            color: "transparent"
            border.width: 2
            border.color: Qt.rgba(0, 0, 0, 0.45 * (1 - index / 8) / 4)
        }
    }

    Item {
        id: header
        width: parent.width
        height: 38
        Row {
            anchors.left: parent.left
            anchors.leftMargin: 12
            anchors.verticalCenter: parent.verticalCenter
            spacing: 6
            Symbol {
                anchors.verticalCenter: parent.verticalCenter
                symbol: "clock.arrow.circlepath"
                size: 13
            }
            Text {
                anchors.verticalCenter: parent.verticalCenter
                text: qsTr("Lịch sử")
                color: Theme.text
                font.family: Theme.fontFamily
                font.pixelSize: 13
                font.weight: Font.DemiBold
            }
        }
        AbstractButton {
            objectName: "toolPanelClose"
            anchors.right: parent.right
            anchors.rightMargin: 12
            anchors.verticalCenter: parent.verticalCenter
            implicitWidth: 20
            implicitHeight: 20
            contentItem: Symbol {
                symbol: "xmark"
                size: 12
                color: Theme.secondary
            }
            background: Item {}
            onClicked: panel.closeRequested()
        }
    }
    Rectangle {
        id: divider
        anchors.top: header.bottom
        width: parent.width
        height: 1
        color: Theme.stroke
    }
    ScrollView {
        id: scroll
        objectName: "toolPanelScroll"
        anchors.top: divider.bottom
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        anchors.bottomMargin: panel.radius / 2
        clip: true
        contentWidth: availableWidth
        ScrollBar.vertical.policy: ScrollBar.AsNeeded

        HistoryPanel {
            id: content
            x: 10
            y: 10
            width: scroll.availableWidth - 20
            selectionState: panel.selectionState
            editing: panel.editing
            snapshots: panel.snapshots
        }
    }
}
