import QtQuick
import Velmora.Kit
import Velmora.Camera

// The "Live view" capsule of the banner: white, with black text and symbol.
Rectangle {
    implicitWidth: label.implicitWidth + 28
    implicitHeight: 34
    radius: height / 2
    color: Theme.text
    SymbolLabel {
        id: label
        anchors.centerIn: parent
        symbol: "camera.viewfinder"
        symbolSize: 14
        symbolWeight: Font.DemiBold
        text: "Live view"
        color: "black"
        font.family: Theme.fontFamily
        font.pixelSize: 14
        font.weight: Font.DemiBold
    }
}
