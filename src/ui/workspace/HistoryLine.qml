import QtQuick
import Velmora.Kit

// One step of the edit history: a dot (accent for the present step, faint for the steps undone),
// the step's name cut to the room left, and "hiện tại" at the right end on the present step.
Item {
    id: line
    property string label
    property int place: 0   // 0 the present step, above 0 undone, below 0 done

    implicitHeight: row.implicitHeight

    Row {
        id: row
        x: 8
        width: parent.width - 16
        anchors.verticalCenter: parent.verticalCenter
        spacing: 8
        Rectangle {
            objectName: "historyDot"
            anchors.verticalCenter: parent.verticalCenter
            width: 7
            height: 7
            radius: 3.5
            color: line.place === 0 ? Theme.accent
                 : line.place > 0 ? Qt.rgba(Theme.secondary.r, Theme.secondary.g, Theme.secondary.b, 0.3)
                 : Theme.secondary
        }
        Text {
            anchors.verticalCenter: parent.verticalCenter
            width: parent.width - 15 - (tag.visible ? tag.implicitWidth + 8 : 0)
            text: line.label
            elide: Text.ElideRight
            maximumLineCount: 1
            color: line.place > 0 ? Theme.secondary : Theme.text
            font.family: Theme.fontFamily
            font.pixelSize: 12
        }
        Text {
            id: tag
            objectName: "historyPresentTag"
            anchors.verticalCenter: parent.verticalCenter
            visible: line.place === 0
            text: qsTr("hiện tại")
            color: Theme.accent
            font.family: Theme.fontFamily
            font.pixelSize: 10
            font.weight: Font.DemiBold
        }
    }
}
