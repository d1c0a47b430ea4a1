import QtQuick
import Velmora.Kit

// The bar of a trash while several items are picked: their number and the bulk actions, all
// inert while nothing is picked.
Rectangle {
    id: root
    property int count: 0
    signal clear()
    signal restore()
    signal purge()

    implicitHeight: row.implicitHeight + 24
    color: Theme.panel

    Rectangle {
        anchors.top: parent.top
        width: parent.width
        height: 1
        color: Theme.stroke
    }
    Row {
        id: row
        x: 12
        y: 12
        width: parent.width - 24
        spacing: 10
        enabled: root.count > 0
        Text {
            id: countText
            objectName: "pickCount"
            anchors.verticalCenter: parent.verticalCenter
            width: row.width - clearButton.width - restoreButton.width - purgeButton.width - 3 * row.spacing
            text: qsTr("%1 đã chọn").arg(root.count)
            color: Theme.text
            elide: Text.ElideRight
            font.family: Theme.fontFamily
            font.pixelSize: 13
            font.weight: Font.DemiBold
        }
        PillButton {
            id: clearButton
            objectName: "pickClear"
            text: qsTr("Bỏ chọn")
            onClicked: root.clear()
        }
        PillButton {
            id: restoreButton
            objectName: "pickRestore"
            prominent: true
            text: qsTr("Khôi phục")
            onClicked: root.restore()
        }
        PillButton {
            id: purgeButton
            objectName: "pickPurge"
            destructive: true
            text: qsTr("Xoá vĩnh viễn…")
            onClicked: root.purge()
        }
    }
}
