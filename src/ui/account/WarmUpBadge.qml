import QtQuick
import QtQuick.Controls.Basic
import Velmora.Kit
import Velmora.Account

// The capsule in the window's bottom-right corner while the warm-up outlasts the splash.
Item {
    id: root
    objectName: "warmUpBadge"
    required property WarmUpState warmUp

    implicitWidth: capsule.width + 32
    implicitHeight: capsule.height + 32

    Rectangle {
        id: capsule
        x: 16
        y: 16
        width: row.implicitWidth + 24
        height: row.implicitHeight + 14
        radius: height / 2
        color: Qt.rgba(0, 0, 0, 0.55)
        border.width: 1
        border.color: Qt.rgba(1, 1, 1, 0.1)

        HoverHandler { id: hover }
        ToolTip.visible: hover.hovered
        ToolTip.delay: 500
        ToolTip.text: qsTr("Nạp mô hình AI và bộ xử lý ảnh. Lần đầu sau khi cài hoặc cập nhật có thể mất khoảng 20 giây; ảnh mở trong lúc này sẽ chậm hơn một chút.")

        Row {
            id: row
            anchors.centerIn: parent
            spacing: 8
            BusyIndicator {
                anchors.verticalCenter: parent.verticalCenter
                width: 14
                height: 14
                running: root.visible
            }
            Text {
                objectName: "warmUpBadgeText"
                anchors.verticalCenter: parent.verticalCenter
                text: root.warmUp.badgeText
                textFormat: Text.PlainText
                color: Qt.rgba(1, 1, 1, 0.85)
                font.family: Theme.fontFamily
                font.pixelSize: 11
            }
        }
    }
}
