import QtQuick
import QtQuick.Controls
import Velmora.Kit
import Velmora.Camera

// "Chưa có phiên": the shots taken now belong to no project yet.
Rectangle {
    objectName: "trialBadge"
    implicitWidth: label.implicitWidth + 16
    implicitHeight: 22
    radius: 11
    color: Theme.warning
    Text {
        id: label
        anchors.centerIn: parent
        text: qsTr("Chưa có phiên")
        color: "black"
        font.family: Theme.fontFamily
        font.pixelSize: 12
        font.weight: Font.DemiBold
    }
    HoverHandler { id: hover }
    ToolTip.visible: hover.hovered
    ToolTip.text: qsTr("Ảnh chụp chưa vào dự án nào — đóng màn này để tạo phiên chụp với chúng")
    ToolTip.delay: 500
}
