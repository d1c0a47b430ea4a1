import QtQuick
import Velmora.Kit

// The capsule buttons of the picture viewers' top bars: symbol and label in white on black at
// 55 % (or on the accent colour), the capsule the click area.
Item {
    id: button
    required property string text
    required property string symbol
    property bool accent: false
    property real buttonHeight: 40
    signal clicked

    implicitWidth: label.implicitWidth + 28
    implicitHeight: buttonHeight
    Accessible.role: Accessible.Button
    Accessible.name: text

    Rectangle {
        anchors.fill: parent
        radius: height / 2
        color: button.accent ? Theme.accent : Qt.rgba(0, 0, 0, 0.55)
        opacity: tap.pressed ? 0.75 : 1
    }
    SymbolLabel {
        id: label
        anchors.centerIn: parent
        symbol: button.symbol
        symbolSize: 15
        text: button.text
        color: "white"
        font.family: Theme.fontFamily
        font.pixelSize: 15
        font.weight: Font.DemiBold
    }
    TapHandler {
        id: tap
        onTapped: button.clicked()
    }
}
