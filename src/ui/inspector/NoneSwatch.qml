import QtQuick
import Velmora.Kit

// A circular swatch that stands for no colour: a red bar across an empty disc.
Item {
    id: swatch
    property bool selected: false
    property real size: 22
    width: size
    height: size

    Rectangle {
        anchors.fill: parent
        radius: width / 2
        color: Theme.panelRaised
        border.width: swatch.selected ? 2 : 1
        border.color: swatch.selected ? "white" : Theme.withAlpha(Theme.secondary, 0.6)
    }
    Rectangle {
        anchors.centerIn: parent
        width: swatch.size * 0.95
        height: 2
        rotation: 45
        color: Qt.rgba(1, 0, 0, 0.85)
    }
}
