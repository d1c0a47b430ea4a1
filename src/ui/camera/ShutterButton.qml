import QtQuick
import QtQuick.Controls
import Velmora.Kit
import Velmora.Camera

// The round shutter: a ring and a disc, the disc dimmed to 25 % and the button off while no
// camera is connected. Ctrl+Return is the menu's "Chụp", which releases this shutter while the
// remote is open.
Item {
    id: button
    objectName: "shutterButton"
    readonly property string help: qsTr("Chụp (%1)").arg(KeyNames.shortcut("Ctrl+Return"))
    required property CameraStatus status
    signal clicked

    implicitWidth: 70
    implicitHeight: 70
    enabled: status.connected
    Accessible.role: Accessible.Button
    Accessible.name: qsTr("Chụp")

    Rectangle {
        anchors.fill: parent
        radius: width / 2
        color: "transparent"
        border.width: 3
        border.color: Qt.rgba(1, 1, 1, 0.9)
    }
    Rectangle {
        objectName: "shutterDisc"
        anchors.centerIn: parent
        width: 56
        height: 56
        radius: 28
        color: "white"
        opacity: button.status.connected ? (tap.pressed ? 0.7 : 0.9) : 0.25
    }
    HoverHandler { id: hover }
    TapHandler {
        id: tap
        onTapped: button.clicked()
    }
    ToolTip.visible: hover.hovered
    ToolTip.text: help
    ToolTip.delay: 700
}
