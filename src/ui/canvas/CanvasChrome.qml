pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Velmora.Kit
import Velmora.Canvas

// The chrome over the canvas: the phone's position counter, the name box with the analysis
// notes, the engine's badge, the bottom row (undo and redo or the name box, the library's
// message, the before button) and the big countdown of a timed capture.
Item {
    id: chrome
    required property CanvasState canvas

    component NameBox: Rectangle {
        id: box
        property string title
        property string notes
        implicitWidth: nameColumn.implicitWidth + 16
        implicitHeight: nameColumn.implicitHeight + 10
        radius: 6
        color: Qt.rgba(0, 0, 0, 0.45)
        Column {
            id: nameColumn
            x: 8
            y: 5
            spacing: 2
            Text {
                text: box.title
                textFormat: Text.PlainText
                color: Theme.text
                font.family: Theme.fontFamily
                font.pixelSize: 11
                font.weight: Font.DemiBold
            }
            Text {
                text: box.notes
                textFormat: Text.PlainText
                color: Theme.secondary
                font.family: Theme.fontFamily
                font.pixelSize: 10
            }
        }
    }
    component CornerButton: AbstractButton {
        id: corner
        property string symbol
        implicitWidth: 40
        implicitHeight: 40
        Accessible.name: text
        background: Rectangle {
            radius: 20
            color: Qt.rgba(0, 0, 0, 0.35)
        }
        contentItem: Symbol {
            symbol: corner.symbol
            size: 15
            weight: Font.Medium
            color: "white"
            opacity: corner.enabled ? 1 : 0.35
        }
    }

    Rectangle {
        objectName: "positionCounter"
        visible: chrome.canvas.counter !== ""
        x: 10
        y: 10
        width: counterText.implicitWidth + 18
        height: 24
        radius: 12
        color: Qt.rgba(0, 0, 0, 0.55)
        Text {
            id: counterText
            anchors.centerIn: parent
            text: chrome.canvas.counter
            color: "white"
            font.family: Theme.monoFontFamily
            font.pixelSize: 12
            font.weight: Font.DemiBold
        }
    }

    NameBox {
        objectName: "topNameBox"
        title: chrome.canvas.name
        notes: chrome.canvas.notes
        visible: chrome.canvas.nameBoxPlace === 1 || chrome.canvas.nameBoxPlace === 2
        x: chrome.canvas.nameBoxPlace === 2 ? chrome.width - width - 10 : 10
        y: 10
    }

    ColumnLayout {
        anchors.fill: parent
        spacing: 0
        Item { Layout.fillHeight: true }
        RowLayout {
            visible: chrome.canvas.workStatus !== ""
            Layout.fillWidth: true
            Layout.leftMargin: 10
            Layout.rightMargin: 10
            Item { Layout.fillWidth: true }
            Rectangle {
                objectName: "workStatus"
                implicitWidth: statusRow.implicitWidth + 20
                implicitHeight: statusRow.implicitHeight + 10
                radius: height / 2
                color: Qt.rgba(0, 0, 0, 0.6)
                Row {
                    id: statusRow
                    anchors.centerIn: parent
                    spacing: 6
                    BusyIndicator {
                        anchors.verticalCenter: parent.verticalCenter
                        implicitWidth: 14
                        implicitHeight: 14
                        running: parent.visible
                    }
                    Text {
                        objectName: "workStatusText"
                        anchors.verticalCenter: parent.verticalCenter
                        text: chrome.canvas.workStatus
                        textFormat: Text.PlainText
                        color: "white"
                        font.family: Theme.fontFamily
                        font.pixelSize: 11
                        font.weight: Font.Medium
                    }
                }
            }
        }
        RowLayout {
            Layout.fillWidth: true
            Layout.margins: 10
            spacing: 8
            Row {
                visible: chrome.canvas.undoRedo
                spacing: 6
                CornerButton {
                    objectName: "undoButton"
                    symbol: "arrow.uturn.backward"
                    text: qsTr("Hoàn tác")
                    enabled: chrome.canvas.canUndo
                    onClicked: chrome.canvas.undo()
                }
                CornerButton {
                    objectName: "redoButton"
                    symbol: "arrow.uturn.forward"
                    text: qsTr("Làm lại")
                    enabled: chrome.canvas.canRedo
                    onClicked: chrome.canvas.redo()
                }
            }
            NameBox {
                objectName: "bottomNameBox"
                title: chrome.canvas.name
                notes: chrome.canvas.notes
                visible: chrome.canvas.nameBoxPlace === 3
                Layout.alignment: Qt.AlignBottom
            }
            Item { Layout.fillWidth: true }
            Rectangle {
                objectName: "messageCapsule"
                visible: chrome.canvas.message !== ""
                Layout.alignment: Qt.AlignBottom
                implicitWidth: messageText.implicitWidth + 20
                implicitHeight: messageText.implicitHeight + 10
                radius: height / 2
                color: Theme.panelRaised
                Text {
                    id: messageText
                    anchors.centerIn: parent
                    text: chrome.canvas.message
                    textFormat: Text.PlainText
                    color: Theme.text
                    font.family: Theme.fontFamily
                    font.pixelSize: 11
                }
            }
            ComponentLoader {
                objectName: "canvasBeforeSlot"
                active: chrome.canvas.beforeButton !== 0
                visible: active
                Layout.alignment: Qt.AlignBottom
                sourceComponent: BeforeButton {
                    objectName: "canvasBeforeButton"
                    editTools: chrome.canvas.editTools
                    iconOnly: chrome.canvas.beforeButton === 1
                }
            }
        }
    }

    Text {
        objectName: "countdown"
        anchors.centerIn: parent
        visible: scale > 0.01
        scale: chrome.canvas.countdown >= 1 ? 1 : 0.01
        Behavior on scale { NumberAnimation { duration: 200; easing.type: Easing.OutBack } }
        text: chrome.canvas.countdown >= 1 ? chrome.canvas.countdown : ""
        color: Theme.accent
        font.family: Theme.fontFamily
        font.pixelSize: 120
        font.weight: Font.Black
    }
}
