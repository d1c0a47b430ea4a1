import QtQuick
import QtQuick.Layouts
import Velmora.Kit
import Velmora.Home

// The bar under the grid while picking: how many are picked, "Bỏ chọn" and "Xóa".
Rectangle {
    id: root
    objectName: "pickBar"
    required property HomeState homeState

    implicitHeight: row.implicitHeight + 20
    color: Theme.panel

    Rectangle {
        width: parent.width
        height: 1
        color: Theme.stroke
    }
    RowLayout {
        id: row
        anchors.fill: parent
        anchors.leftMargin: 16
        anchors.rightMargin: 16
        anchors.topMargin: 10
        anchors.bottomMargin: 10
        spacing: 10

        Text {
            objectName: "pickCount"
            text: qsTr("%n đã chọn", "", root.homeState.picked.length)
            color: Theme.text
            font.family: Theme.fontFamily
            font.pixelSize: 13
            font.weight: Font.DemiBold
        }
        Item {
            Layout.fillWidth: true
            Layout.minimumWidth: 4
        }
        PillButton {
            objectName: "pickClear"
            text: qsTr("Bỏ chọn")
            enabled: root.homeState.picked.length > 0
            onClicked: root.homeState.clearPicked()
        }
        PillButton {
            objectName: "pickDelete"
            text: qsTr("Xóa")
            symbol: "trash"
            destructive: true
            enabled: root.homeState.picked.length > 0
            onClicked: root.homeState.deletePicked(root.homeState.picked)
        }
    }
}
