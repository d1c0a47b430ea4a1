pragma ComponentBehavior: Bound
import QtQuick
import Velmora.Camera

// A scrolling row of chips for a fixed list of choices; the one whose value equals `selected` is
// highlighted, and none when no value does.
Flickable {
    id: chips
    // A ListModel with roles chipLabel and chipValue, values of one comparable kind.
    required property ListModel choices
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
                id: chip
                required property string chipLabel
                required property var chipValue
                label: chip.chipLabel
                current: chips.selected === chip.chipValue
                onPicked: chips.picked(chip.chipValue)
            }
        }
    }
}
