import QtQuick
import QtQuick.Templates as T
import Velmora.Kit

// The bar of the Nimbra trash while photos are selected outside the pick mode.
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
        Text {
            objectName: "photoBarCount"
            anchors.verticalCenter: parent.verticalCenter
            width: row.width - clearButton.width - restoreButton.width - purgeButton.width - 3 * row.spacing
            text: qsTr("%n ảnh đã chọn", "", root.count)
            color: Theme.text
            elide: Text.ElideRight
            font.family: Theme.fontFamily
            font.pixelSize: 13
            font.weight: Font.DemiBold
        }
        T.Button {
            id: clearButton
            objectName: "photoBarClear"
            anchors.verticalCenter: parent.verticalCenter
            text: qsTr("Bỏ chọn")
            implicitWidth: implicitContentWidth
            implicitHeight: implicitContentHeight
            contentItem: Text {
                text: clearButton.text
                color: Theme.accent
                font.family: Theme.fontFamily
                font.pixelSize: 12
            }
            onClicked: root.clear()
        }
        PillButton {
            id: restoreButton
            objectName: "photoBarRestore"
            prominent: true
            text: qsTr("Khôi phục")
            onClicked: root.restore()
        }
        PillButton {
            id: purgeButton
            objectName: "photoBarPurge"
            destructive: true
            text: qsTr("Xoá vĩnh viễn…")
            onClicked: root.purge()
        }
    }
}
