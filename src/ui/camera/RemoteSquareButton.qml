import QtQuick
import QtQuick.Controls
import Velmora.Kit
import Velmora.Camera

// A symbol in a 44-point square that takes clicks as a whole; the help text is its tooltip and
// accessible name.
Item {
    id: button
    property string symbol
    property string help
    property color color: Qt.rgba(1, 1, 1, 0.7)
    property real size: 15
    property int weight: Font.Normal
    property bool backdrop: false  // a disc of black at 45 % behind the symbol
    signal clicked

    implicitWidth: 44
    implicitHeight: 44
    Accessible.role: Accessible.Button
    Accessible.name: help
    opacity: enabled ? (tap.pressed ? 0.7 : 1) : 0.35

    Rectangle {
        visible: button.backdrop
        anchors.centerIn: parent
        width: 36
        height: 36
        radius: 18
        color: Qt.rgba(0, 0, 0, 0.45)
    }
    Symbol {
        anchors.centerIn: parent
        symbol: button.symbol
        size: button.size
        weight: button.weight
        color: button.color
    }
    HoverHandler { id: hover }
    TapHandler {
        id: tap
        onTapped: button.clicked()
    }
    ToolTip.visible: hover.hovered && help !== ""
    ToolTip.text: help
    ToolTip.delay: 700
}
