pragma ComponentBehavior: Bound
import QtQuick
import Velmora.Camera

// A scrolling row of chips for a fixed list of choices; the one whose value equals `selected` is
// highlighted, and none when no value does.
Flickable {
    id: chips
    required property var choices  // [{ label, value }], values of one comparable kind
    required property var selected
    signal picked(var value)

    implicitHeight: 44
    contentWidth: row.width
    flickableDirection: Flickable.HorizontalFlick
    boundsBehavior: Flickable.StopAtBounds
    clip: true

    Row {
        id: row
        anchors.verticalCenter: parent.verticalCenter
        spacing: 6
        Repeater {
            model: chips.choices
            delegate: MonitorChip {
                required property var modelData
                label: modelData.label
                current: chips.selected === modelData.value
                onPicked: chips.picked(modelData.value)
            }
        }
    }
}
