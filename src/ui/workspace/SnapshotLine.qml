import QtQuick
import Velmora.Kit

// One saved snapshot: its symbol, its name cut to the room left, and "đang dùng" at the right end
// while the photo uses it.
Item {
    id: line
    property string name
    property bool inUse: false

    implicitHeight: row.implicitHeight

    Row {
        id: row
        x: 8
        width: parent.width - 16
        anchors.verticalCenter: parent.verticalCenter
        spacing: 8
        Symbol {
            anchors.verticalCenter: parent.verticalCenter
            symbol: "camera.on.rectangle"
            size: 11
        }
        Text {
            anchors.verticalCenter: parent.verticalCenter
            width: parent.width - 19 - (tag.visible ? tag.implicitWidth + 8 : 0)
            text: line.name
            textFormat: Text.PlainText
            elide: Text.ElideRight
            maximumLineCount: 1
            color: Theme.text
            font.family: Theme.fontFamily
            font.pixelSize: 12
        }
        Text {
            id: tag
            objectName: "snapshotInUse"
            anchors.verticalCenter: parent.verticalCenter
            visible: line.inUse
            text: qsTr("đang dùng")
            color: Theme.accent
            font.family: Theme.fontFamily
            font.pixelSize: 10
            font.weight: Font.DemiBold
        }
    }
}
