import QtQuick
import QtQuick.Controls
import Velmora.Kit
import Velmora.Camera

// The 48-point discs of the autofocus and video buttons.
Item {
    id: button
    required property string help
    default property alias content: disc.data
    signal clicked

    implicitWidth: 48
    implicitHeight: 48
    Accessible.role: Accessible.Button
    Accessible.name: help

    Rectangle {
        id: disc
        anchors.fill: parent
        radius: width / 2
        color: Qt.rgba(1, 1, 1, tap.pressed ? 0.2 : 0.1)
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
