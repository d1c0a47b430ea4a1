import QtQuick
import QtQuick.Controls
import Velmora.Kit
import Velmora.Camera

// "HD": larger live view frames (off: smoother). Absent while live view comes over Wi-Fi.
Item {
    id: button
    objectName: "sharpButton"
    required property CameraStatus status
    property bool backdrop: false

    visible: !status.overWiFi
    implicitWidth: visible ? 44 : 0
    implicitHeight: 44
    Accessible.role: Accessible.Button
    Accessible.name: qsTr("Live view nét")

    readonly property color tint: status.liveViewSharp ? Theme.accent : Qt.rgba(1, 1, 1, 0.6)
    Rectangle {
        visible: button.backdrop
        anchors.fill: parent
        anchors.margins: 4
        radius: width / 2
        color: Qt.rgba(0, 0, 0, 0.45)
    }
    Rectangle {
        anchors.centerIn: parent
        width: hd.implicitWidth + 10
        height: hd.implicitHeight + 4
        radius: 3
        color: "transparent"
        border.width: 1.5
        border.color: button.tint
        Text {
            id: hd
            anchors.centerIn: parent
            text: "HD"
            color: button.tint
            font.family: Theme.fontFamily
            font.pixelSize: 12
            font.weight: Font.Black
        }
    }
    HoverHandler { id: hover }
    TapHandler { onTapped: button.status.liveViewSharp = !button.status.liveViewSharp }
    ToolTip.visible: hover.hovered
    ToolTip.text: qsTr("Live view nét (tắt: mượt hơn)")
    ToolTip.delay: 700
}
