import QtQuick
import Velmora.Kit

// The hint of an on-image tool with nothing placed yet: white on a dark capsule near the top.
Rectangle {
    id: hint
    property alias text: label.text
    anchors.horizontalCenter: parent.horizontalCenter
    y: 12
    width: label.implicitWidth + 24
    height: label.implicitHeight + 14
    radius: height / 2
    color: Qt.rgba(0, 0, 0, 0.55)
    Text {
        id: label
        anchors.centerIn: parent
        color: "white"
        font.family: Theme.fontFamily
        font.pixelSize: 12
        font.weight: Font.Medium
    }
}
