import QtQuick
import Velmora.Kit

// The round check mark over a chosen photo's tile.
Item {
    id: root
    property real size: 20

    implicitWidth: size
    implicitHeight: size

    ShadowedCircle {
        anchors.fill: parent
        color: "#007aff"   // the platform's standard blue, not the theme accent
        borderColor: "white"
        borderWidth: 1.5
        shadowColor: Qt.rgba(0, 0, 0, 0.3)
        shadowBlur: 2
        shadowOffsetY: 1
    }
    Symbol {
        objectName: "pickCheck"
        anchors.centerIn: parent
        symbol: "checkmark"
        size: 0.48 * root.size
        weight: Font.Bold
        color: "white"
    }
}
