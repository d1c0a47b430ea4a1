import QtQuick
import QtQuick.Templates as T
import Velmora.Kit
import Velmora.Browse

// The toast of the library's undo offer: its message and "Hoàn tác" for six seconds, floating
// 90 points above the bottom of the window. Draws nothing without an offer.
Item {
    id: root
    objectName: "undoToast"

    property TrashBin trashBin
    // The width the host offers (its window); the toast takes at most 520 of it.
    property real availableWidth: 552
    // Milliseconds an offer stays; tests shorten it.
    property alias withdrawDelay: toastState.withdrawDelay
    readonly property alias shown: toastState.shown

    // What the toast last showed, kept through the fade-out after the offer is gone.
    property string shownMessage: ""

    implicitWidth: Math.max(0, Math.min(520, availableWidth - 32)) + 32
    implicitHeight: toast.implicitHeight + 90
    width: implicitWidth
    height: implicitHeight
    visible: toast.opacity > 0

    UndoToastState {
        id: toastState
        objectName: "undoToastState"
        trashBin: root.trashBin
        onChanged: if (toastState.shown) root.shownMessage = toastState.message
        Component.onCompleted: if (toastState.shown) root.shownMessage = toastState.message
    }

    Rectangle {
        id: toast
        objectName: "undoToastBox"
        x: 16
        width: root.width - 32
        implicitHeight: row.implicitHeight + 24
        height: implicitHeight
        y: toastState.shown ? 0 : root.height   // slides in from and out to the bottom edge
        opacity: toastState.shown ? 1 : 0
        radius: 14
        color: Theme.panelRaised
        border.width: 1
        border.color: Theme.stroke

        Behavior on y { NumberAnimation { duration: 200; easing.type: Easing.OutCubic } }
        Behavior on opacity { NumberAnimation { duration: 200; easing.type: Easing.OutCubic } }

        Rectangle {
            // The shadow: black at 40 %, 6 points down, softened by two wider layers.
            z: -1
            anchors.fill: parent
            anchors.topMargin: 6
            anchors.bottomMargin: -6
            radius: parent.radius
            color: Qt.rgba(0, 0, 0, 0.25)
            Rectangle {
                anchors.fill: parent
                anchors.margins: -4
                radius: parent.radius + 4
                color: Qt.rgba(0, 0, 0, 0.1)
            }
        }

        Item {
            id: row
            x: 16
            y: 12
            width: parent.width - 32
            implicitHeight: Math.max(messageText.implicitHeight, undoButton.implicitHeight)
            height: implicitHeight
            Symbol {
                id: icon
                anchors.verticalCenter: parent.verticalCenter
                symbol: "trash"
                size: 14
                color: Theme.secondary
            }
            Text {
                id: messageText
                objectName: "undoToastMessage"
                anchors.verticalCenter: parent.verticalCenter
                x: icon.width + 12
                // At least 6 points of room before the button, 12 between items.
                width: undoButton.x - 12 - 6 - x
                text: root.shownMessage
                textFormat: Text.PlainText
                color: Theme.text
                wrapMode: Text.Wrap
                maximumLineCount: 2
                elide: Text.ElideRight
                font.family: Theme.fontFamily
                font.pixelSize: Math.round(13.5)
                font.weight: Font.Medium
            }
            T.AbstractButton {
                id: undoButton
                objectName: "undoButton"
                anchors.verticalCenter: parent.verticalCenter
                anchors.right: parent.right
                implicitWidth: contentItem.implicitWidth + 8
                implicitHeight: contentItem.implicitHeight + 8
                enabled: toastState.shown
                contentItem: Text {
                    text: qsTr("Hoàn tác")
                    color: Theme.accent
                    horizontalAlignment: Text.AlignHCenter
                    verticalAlignment: Text.AlignVCenter
                    font.family: Theme.fontFamily
                    font.pixelSize: 14
                    font.weight: Font.Bold
                }
                onClicked: toastState.undo()
            }
        }
    }
}
