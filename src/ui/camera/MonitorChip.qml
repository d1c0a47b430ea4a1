import QtQuick
import Velmora.Kit
import Velmora.Camera

// One capsule chip of the monitor tools: white while it is the selected one.
Rectangle {
    id: chip
    required property string label
    required property bool current
    signal picked

    objectName: "chip_" + label
    width: chipText.implicitWidth + 24
    height: 40
    radius: 20
    color: current ? "white" : Qt.rgba(1, 1, 1, 0.1)
    Accessible.role: Accessible.Button
    Accessible.name: label
    Text {
        id: chipText
        anchors.centerIn: parent
        text: chip.label
        color: chip.current ? "black" : "white"
        font.family: Theme.fontFamily
        font.pixelSize: 14
        font.weight: chip.current ? Font.DemiBold : Font.Normal
    }
    TapHandler { onTapped: chip.picked() }
}
