import QtQuick
import Velmora.Kit

// A numbered step card of the originals copy sheet: its badge turns to a check mark when done.
Rectangle {
    id: root
    required property int number
    required property string title
    required property bool done
    default property alias content: body.data

    implicitHeight: column.implicitHeight + 28
    radius: 10
    color: Qt.alpha(Theme.panelRaised, 0.6)
    border.width: 1
    border.color: Theme.stroke

    Column {
        id: column
        x: 14
        y: 14
        width: root.width - 28
        spacing: 10
        Row {
            spacing: 8
            Rectangle {
                objectName: "stepBadge" + root.number
                width: 20
                height: 20
                radius: 10
                color: root.done ? Theme.success : Theme.accent
                Symbol {
                    anchors.centerIn: parent
                    visible: root.done
                    symbol: "checkmark"
                    size: 10
                    weight: Font.Black
                    color: "white"
                }
                Text {
                    anchors.centerIn: parent
                    visible: !root.done
                    text: root.number
                    color: "white"
                    font.family: Theme.fontFamily
                    font.pixelSize: 11
                    font.bold: true
                }
            }
            Text {
                anchors.verticalCenter: parent.verticalCenter
                text: root.title
                color: Theme.text
                font.family: Theme.fontFamily
                font.pixelSize: 13
                font.weight: Font.DemiBold
            }
        }
        Column {
            id: body
            width: parent.width
            spacing: 8
        }
    }
}
